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

// The names of the database's own tables (SQLite's internal ones left out) as one text,
// "a, b, c" in name order, "a, b, c, ..." past three; empty for a database without
// tables. Throws SQLite::Exception.
std::string ListTables(SQLite::Database& db);

// Moves a database file that is not this app's (damaged, or another program's) aside as
// platform::DamagedAsideName gives, with its journal files (a journal left behind would be
// played into the fresh file made in its place). Nothing is deleted. False with the
// reason in `error` when the file itself stays where it is.
bool MoveDatabaseAside(const std::string& path, std::string& aside, std::string& error);

} // namespace kpl::Storage::detail
