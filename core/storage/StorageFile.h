#pragma once
// Helpers shared by the storage accessors (not part of their interface).
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace kpl::Storage::detail {

// Makes sure a database file exists readable and writable by its owner only: a missing
// file is created empty with mode 0600 (SQLite takes an empty file as an empty
// database), an existing one of ours with a looser mode is narrowed to 0600. Throws
// std::runtime_error when the file cannot be made or is no regular file.
void EnsureOwnerOnlyFile(const std::string& path);

// Throws std::runtime_error when `path` names anything but a regular file (a folder, a
// FIFO, a device); a missing file is no error here.
void RefuseIrregularFile(const std::string& path);

enum class OpenMode { ReadOnly, ReadWrite };

// Opens an existing regular database file (never creates one). Throws SQLite::Exception,
// or std::runtime_error for a file that is no regular file.
std::unique_ptr<SQLite::Database> Open(const std::string& path, OpenMode mode);

// Index of a result column by name (SQLite compares column names without regard to
// ASCII case), or nullopt when the result has no such column.
std::optional<int> ColumnIndex(const SQLite::Statement& st, std::string_view name);

// Writes the failed operation's name, then the error, to the log.
void LogFailure(std::string_view operation, const std::exception& e);

} // namespace kpl::Storage::detail
