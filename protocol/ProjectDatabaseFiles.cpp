#include "protocol/ProjectDatabaseFiles.h"

#include "core/Console.h"
#include "platform/Crypto.h"
#include "platform/Files.h"
#include "platform/LogText.h"
#include "platform/Paths.h"
#include "platform/StringCompare.h"

#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace kpl::Ruvo {

namespace {

std::optional<std::filesystem::path> PathFor(std::string_view serial, const char* extension) {
    if (!platform::IsSafeFileNameComponent(serial)) {
        kpl::Console::WriteLine("Project database refused the server serial \"" +
                                platform::EscapeLogText(serial.substr(0, 160)) + "\": it is no safe file name");
        return std::nullopt;
    }
    return platform::UserDataDir() / (std::string(serial) + extension);
}

std::optional<std::string> FileMd5(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    platform::Md5Stream md5;
    std::vector<char> chunk(1 << 20);
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        md5.Update(chunk.data(), static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) return std::nullopt;
    return platform::ToHexLower(md5.Final());
}

// What identifies a stored file without reading it: its size and its modification and
// change times (the change time cannot be set back by a copy that keeps the times).
struct Fingerprint {
    long long size = -1;
    long long mtimeSec = 0, mtimeNsec = 0, ctimeSec = 0, ctimeNsec = 0;
    bool operator==(const Fingerprint&) const = default;
};

std::optional<Fingerprint> FingerprintOf(const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return Fingerprint{static_cast<long long>(st.st_size), static_cast<long long>(st.st_mtim.tv_sec),
                       static_cast<long long>(st.st_mtim.tv_nsec), static_cast<long long>(st.st_ctim.tv_sec),
                       static_cast<long long>(st.st_ctim.tv_nsec)};
}

// The stamp: one line "<size> <mtime s> <mtime ns> <ctime s> <ctime ns> <digest>".
std::string StampText(const Fingerprint& f, std::string_view md5) {
    return std::to_string(f.size) + " " + std::to_string(f.mtimeSec) + " " + std::to_string(f.mtimeNsec) + " " +
           std::to_string(f.ctimeSec) + " " + std::to_string(f.ctimeNsec) + " " + platform::ToLowerInvariant(md5) +
           "\n";
}

std::optional<std::pair<Fingerprint, std::string>> ReadStamp(const std::filesystem::path& stamp) {
    const auto text = platform::ReadAllText(stamp, nullptr, 256);
    if (!text) return std::nullopt;
    std::istringstream in(*text);
    Fingerprint f;
    std::string md5;
    if (!(in >> f.size >> f.mtimeSec >> f.mtimeNsec >> f.ctimeSec >> f.ctimeNsec >> md5)) return std::nullopt;
    return std::make_pair(f, md5);
}

void WriteStamp(const std::filesystem::path& db, const std::filesystem::path& stamp, std::string_view md5) {
    const auto f = FingerprintOf(db);
    std::string error;
    if (!f || !platform::WriteFileAtomic(stamp, StampText(*f, md5), &error, true))
        kpl::Console::WriteLine("The stamp of the stored project " + platform::BoundLogText(db.string(), 400) +
                                " was not written (" + platform::BoundLogText(error) +
                                "): its digest is read at the next start");
}

std::mutex g_hookMutex;
ProjectDatabaseFiles::ReplaceHook g_beforeReplace;

// Flushes a file (or a folder's entries) to the disk; false when it cannot be.
bool Sync(const std::filesystem::path& path, bool folder) {
    const int fd = ::open(path.c_str(), (folder ? O_RDONLY | O_DIRECTORY : O_RDWR) | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool Refuse(const std::string& why) {
    kpl::Console::WriteLine("ReplaceDatabase");
    kpl::Console::WriteLine(why);
    return false;
}

} // namespace

std::optional<std::filesystem::path> ProjectDatabaseFiles::TempFile(std::string_view serial) {
    return PathFor(serial, ".tmp");
}

std::optional<std::filesystem::path> ProjectDatabaseFiles::DatabaseFile(std::string_view serial) {
    return PathFor(serial, ".ruvo");
}

std::optional<std::filesystem::path> ProjectDatabaseFiles::StampFile(std::string_view serial) {
    return PathFor(serial, ".ruvo.stamp");
}

ProjectDatabaseFiles::EStored ProjectDatabaseFiles::CheckStored(std::string_view serial, std::string_view md5) {
    const auto db = DatabaseFile(serial);
    const auto stamp = StampFile(serial);
    if (!db || !stamp) return EStored::Missing;
    const auto now = FingerprintOf(*db);
    if (!now) return EStored::Missing;
    const std::string recorded = platform::ToLowerInvariant(md5);
    if (const auto kept = ReadStamp(*stamp); kept && kept->first == *now && kept->second == recorded)
        return EStored::Same;
    // Touched, copied or stored by an older version: its content decides.
    const auto digest = FileMd5(*db);
    if (!digest || *digest != recorded) return EStored::Changed;
    WriteStamp(*db, *stamp, recorded);
    return EStored::Same;
}

bool ProjectDatabaseFiles::ReplaceDatabase(const tcp_client_tav::IDownloadConfiguration& outcome,
                                           std::string_view serial) {
    const auto tmp = TempFile(serial);
    const auto db = DatabaseFile(serial);
    if (!tmp || !db) return false;
    if (!outcome.isEnd() || outcome.error() != kpl::EError::NoError ||
        outcome.endCode() != static_cast<int>(tcp_client_tav::DownloadConfiguration::kCodeSent))
        return Refuse("The download did not end with a complete file: " + outcome.errorInfo());
    if (std::filesystem::path(outcome.clientFile()) != *tmp)
        return Refuse("The download went to " + outcome.clientFile() + ", not to " + tmp->string());
    // From here on the file is this download's: one that cannot be stored is removed.
    auto refuse = [&](const std::string& why) {
        DiscardDownload(outcome, serial);
        return Refuse(why);
    };
    const auto digest = FileMd5(*tmp);
    if (!digest || outcome.clientMd5File().empty() || *digest != outcome.clientMd5File())
        return refuse("The downloaded file " + tmp->string() + " no longer has the verified digest");
    // On the disk before it takes the old file's place: a crash after the rename finds
    // the whole new file.
    if (!Sync(*tmp, false)) return refuse("Can not flush " + tmp->string() + " to the disk");
    ReplaceHook hook;
    {
        std::lock_guard lock(g_hookMutex);
        hook = g_beforeReplace;
    }
    if (hook) hook(*tmp, *db);
    std::error_code ec;
    std::filesystem::rename(*tmp, *db, ec); // replaces the stored file in one step
    if (ec) return refuse("Can not move " + tmp->string() + " to " + db->string() + ": " + ec.message());
    // The rename itself on the disk (a failure here leaves the new file in place).
    if (!Sync(db->parent_path(), true)) kpl::Console::WriteLine("ReplaceDatabase: the folder could not be flushed");
    if (const auto stamp = StampFile(serial)) WriteStamp(*db, *stamp, *digest);
    return true;
}

void ProjectDatabaseFiles::DiscardDownload(const tcp_client_tav::IDownloadConfiguration& outcome,
                                           std::string_view serial) {
    if (!outcome.isEnd() || outcome.clientFile().empty()) return;
    const auto tmp = TempFile(serial);
    if (!tmp || std::filesystem::path(outcome.clientFile()) != *tmp) return;
    std::error_code ec;
    std::filesystem::remove(*tmp, ec);
    if (ec) kpl::Console::WriteLine("Can not remove " + tmp->string() + ": " + ec.message());
}

void ProjectDatabaseFiles::set_beforeReplaceHook(ReplaceHook hook) {
    std::lock_guard lock(g_hookMutex);
    g_beforeReplace = std::move(hook);
}

} // namespace kpl::Ruvo
