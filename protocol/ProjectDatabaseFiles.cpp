#include "protocol/ProjectDatabaseFiles.h"

#include "core/Console.h"
#include "platform/Crypto.h"
#include "platform/LogText.h"
#include "platform/Paths.h"

#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <unistd.h>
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
    const auto digest = FileMd5(*tmp);
    if (!digest || outcome.clientMd5File().empty() || *digest != outcome.clientMd5File())
        return Refuse("The downloaded file " + tmp->string() + " no longer has the verified digest");
    // On the disk before it takes the old file's place: a crash after the rename finds
    // the whole new file.
    if (!Sync(*tmp, false)) return Refuse("Can not flush " + tmp->string() + " to the disk");
    ReplaceHook hook;
    {
        std::lock_guard lock(g_hookMutex);
        hook = g_beforeReplace;
    }
    if (hook) hook(*tmp, *db);
    std::error_code ec;
    std::filesystem::rename(*tmp, *db, ec); // replaces the stored file in one step
    if (ec) return Refuse("Can not move " + tmp->string() + " to " + db->string() + ": " + ec.message());
    // The rename itself on the disk (a failure here leaves the new file in place).
    if (!Sync(db->parent_path(), true)) kpl::Console::WriteLine("ReplaceDatabase: the folder could not be flushed");
    return true;
}

void ProjectDatabaseFiles::set_beforeReplaceHook(ReplaceHook hook) {
    std::lock_guard lock(g_hookMutex);
    g_beforeReplace = std::move(hook);
}

} // namespace kpl::Ruvo
