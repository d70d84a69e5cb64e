#pragma once
// kpl::Ruvo::ProjectDatabaseFiles: where a server's project database lives in the
// user data folder, and the one way a download replaces it.
//
// The database of the server with serial S is "<user data folder>/S.ruvo"; a
// download goes to "S.tmp" beside it (readable by its owner only: a project describes the
// building). The serial comes from the server, so it is used only when it is a safe
// file-name component; any other serial is refused with a log line and no path.
//
// The downloaded file is flushed to the disk and renamed over the stored one in one step,
// so a crash at any moment leaves either the old project or the new one, never none.
// A stamp of the stored file (its size, times and digest) is kept beside it, so that a
// file replaced behind the app's back is noticed at the next start without reading it.
//
// process-wide: the tests' hook before a replace, because every download replaces through here.
#include "protocol/DownloadConfiguration.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace kpl::Ruvo {

class ProjectDatabaseFiles {
public:
    // "<user data folder>/<serial>.tmp", or none (logged) for an unsafe serial.
    static std::optional<std::filesystem::path> TempFile(std::string_view serial);
    // "<user data folder>/<serial>.ruvo", or none (logged) for an unsafe serial.
    static std::optional<std::filesystem::path> DatabaseFile(std::string_view serial);

    // Replaces the stored database of `serial` by the downloaded file, only when the
    // outcome is a complete download (end code 0, no error) into that server's temp
    // file and the file on disk still has the verified digest. Anything else leaves
    // the stored database as it is and answers false (logged).
    // A complete download that fails here (its file changed since, it cannot be flushed or
    // renamed) is removed.
    static bool ReplaceDatabase(const tcp_client_tav::IDownloadConfiguration& outcome, std::string_view serial);
    // Removes the file of a download that has ended, when it went to the temp file of
    // `serial`: a download that is not taken leaves nothing behind.
    static void DiscardDownload(const tcp_client_tav::IDownloadConfiguration& outcome, std::string_view serial);

    // What the stored database of a server is against the digest recorded for it.
    enum class EStored {
        Missing, // no regular file (or an unsafe serial)
        Same,    // the file that was stored with that digest
        Changed, // another content: it was replaced or changed behind the app's back
    };
    // Whether "<serial>.ruvo" is still the file recorded with digest `md5`. Cheap on the
    // usual start: when a download stores the file, its size, modification and change
    // times are kept beside it with its digest ("<serial>.ruvo.stamp"); only when they
    // differ, or no stamp is kept (a file stored by an older version), is the file's digest
    // read, and a match renews the stamp.
    static EStored CheckStored(std::string_view serial, std::string_view md5);
    // "<user data folder>/<serial>.ruvo.stamp", or none (logged) for an unsafe serial.
    static std::optional<std::filesystem::path> StampFile(std::string_view serial);

    // Tests: called after the downloaded file was verified and flushed, just before it is
    // renamed over the stored one (a test ends the process there). Empty: none.
    using ReplaceHook = std::function<void(const std::filesystem::path& temp, const std::filesystem::path& database)>;
    static void set_beforeReplaceHook(ReplaceHook hook);
};

} // namespace kpl::Ruvo
