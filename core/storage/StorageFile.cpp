#include "core/storage/StorageFile.h"

#include "core/Console.h"
#include "platform/Files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace kpl::Storage::detail {

void EnsureOwnerOnlyFile(const std::string& path) {
    if (path.empty()) throw std::runtime_error("no database path is set");
    // Without blocking: a FIFO in the file's place must not stall the app.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        // A read-only file is still readable: the write that follows reports itself.
        if (errno == EACCES || errno == EROFS || errno == EPERM) return;
        throw std::runtime_error("cannot create " + path + ": " + std::strerror(errno));
    }
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (regular && st.st_uid == ::geteuid() && (st.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        ::fchmod(fd, st.st_mode & S_IRWXU);
    ::close(fd);
    if (!regular) throw std::runtime_error(path + " is no regular file");
}

void RefuseIrregularFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) throw std::runtime_error(path + " is no regular file");
}

std::unique_ptr<SQLite::Database> Open(const std::string& path, OpenMode mode) {
    // A folder, FIFO or device is never handed to SQLite (a FIFO would block it).
    RefuseIrregularFile(path);
    const int flags = mode == OpenMode::ReadOnly ? SQLite::OPEN_READONLY : SQLite::OPEN_READWRITE;
    auto db = std::make_unique<SQLite::Database>(path, flags, 2000);
    return db;
}

std::optional<int> ColumnIndex(const SQLite::Statement& st, std::string_view name) {
    const int n = st.getColumnCount();
    for (int i = 0; i < n; ++i) {
        const char* c = st.getColumnName(i);
        if (!c) continue;
        std::string_view col(c);
        if (col.size() != name.size()) continue;
        bool same = true;
        for (std::size_t k = 0; k < col.size() && same; ++k) {
            auto lower = [](char ch) { return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch; };
            same = lower(col[k]) == lower(name[k]);
        }
        if (same) return i;
    }
    return std::nullopt;
}

void LogFailure(std::string_view operation, const std::exception& e) {
    kpl::Console::WriteLine(operation);
    kpl::Console::WriteLine(e);
}

std::string ListTables(SQLite::Database& db) {
    SQLite::Statement tables(db, "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE "
                                 "'sqlite\\_%' ESCAPE '\\' ORDER BY name LIMIT 4");
    std::string list;
    for (int n = 0; tables.executeStep(); ++n) {
        if (n == 3) {
            list += ", ...";
            break;
        }
        list += (n ? ", " : "") + tables.getColumn(0).getString();
    }
    return list;
}

bool MoveDatabaseAside(const std::string& path, std::string& aside, std::string& error) {
    namespace fs = std::filesystem;
    const fs::path moved = platform::DamagedAsideName(path);
    aside = moved.string();
    if (!platform::MoveFileIfAbsent(path, moved, &error)) return false;
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        const fs::path side = path + suffix;
        std::error_code ec;
        if (fs::symlink_status(side, ec).type() == fs::file_type::not_found) continue;
        std::string ignored;
        platform::MoveFileIfAbsent(side, aside + suffix, &ignored);
    }
    return true;
}

} // namespace kpl::Storage::detail
