#pragma once
// File helpers. None throws: failures answer false / nullopt and, when `error` is
// given, say why there.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Bytes = std::vector<std::uint8_t>;

// True for an existing regular file (false for folders and on any error).
bool FileExists(const std::filesystem::path& file);
// Deletes a file; a missing file is no error.
bool DeleteFile(const std::filesystem::path& file, std::string* error = nullptr);
// Moves or renames a file; fails when the destination already exists (it is never
// replaced, even by a concurrent writer).
bool MoveFileIfAbsent(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error = nullptr);
// Where a damaged file is kept when a fresh one takes its place: "<file>.damaged-<local
// time>", with "-2", "-3", ... when that name is taken.
std::filesystem::path DamagedAsideName(const std::filesystem::path& file);

// The encoding of a text file, told by its byte-order mark.
enum class TextEncoding { Utf8, Utf8Bom, Utf16LE, Utf16BE, Utf32LE, Utf32BE };
// Detects the byte-order mark; `bomSize` receives its length (0 when none: UTF-8).
TextEncoding DetectEncoding(const void* data, std::size_t size, std::size_t& bomSize);
// Turns file bytes into UTF-8 text by their byte-order mark (UTF-8 when none);
// invalid sequences become U+FFFD.
std::string DecodeText(const void* data, std::size_t size);

// Opens an existing regular file for reading (a symbolic link to one too) and answers its
// descriptor, or -1 when it cannot be opened or is anything but a regular file (a folder,
// a FIFO, a device, a socket): such a file is refused before it is read, so it can never
// block the reader. The caller closes the descriptor. The readers below all open this way.
int OpenRegularFile(const std::filesystem::path& file, std::string* error = nullptr);

// The whole file as UTF-8 text (see DecodeText). Files larger than `maxBytes` fail.
std::optional<std::string> ReadAllText(const std::filesystem::path& file, std::string* error = nullptr,
                                       std::size_t maxBytes = std::size_t(1) << 30);
std::optional<Bytes> ReadAllBytes(const std::filesystem::path& file, std::string* error = nullptr,
                                  std::size_t maxBytes = std::size_t(1) << 30);
// Up to `count` bytes from `offset` (fewer at the end of the file, none past it).
std::optional<Bytes> ReadBytesAt(const std::filesystem::path& file, std::uint64_t offset, std::size_t count,
                                 std::string* error = nullptr);
// Appends bytes, creating the file when missing.
bool AppendToFile(const std::filesystem::path& file, std::string_view bytes, std::string* error = nullptr);
// Replaces the file's content atomically: written to a temporary file beside it, flushed,
// then renamed over it, so a reader sees the old or the new content, never a part.
// `ownerOnly` creates the file readable by its owner only.
bool WriteFileAtomic(const std::filesystem::path& file, std::string_view bytes, std::string* error = nullptr,
                     bool ownerOnly = false);

} // namespace platform
