/*
 * Reads, moves, appends to and replaces files through POSIX calls, and decodes text by its
 * byte-order mark. The readers all start at OpenRegularFile and hand the descriptor to an Fd, so
 * that every later return closes it; ReadAllText is ReadAllBytes followed by DecodeText. The read
 * and write loops retry after a signal and carry on after a short transfer. Error texts are built
 * from errno, which has to be taken before another system call can overwrite it. Calls share no
 * state but a random generator per thread, used for temporary names.
 */
#include "platform/Files.h"

#include "platform/Utf8.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#ifndef RENAME_NOREPLACE
// Older headers lack this flag; the move below issues the system call directly, so it needs only
// the number.
#define RENAME_NOREPLACE (1 << 0)
#endif
#include <sys/syscall.h>

namespace platform {
namespace fs = std::filesystem;

namespace {

void SetError(std::string* error, const std::string& what) {
    if (error) *error = what;
}

// The error number comes in as an argument, so it is fixed before the string building here can
// disturb errno.
std::string ErrnoText(const char* op, const fs::path& p, int err) {
    return std::string(op) + " '" + p.string() + "': " + std::strerror(err);
}

// Closes its descriptor at the end of the scope; -1 means there is none. Keep it a local that is
// never copied, since two copies would close the same number twice.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

// A write may take only part of the data, so this advances by what was taken until nothing is
// left. On false, errno is still that of the failed write, and part of the data may already be in
// the file.
bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

bool FileExists(const fs::path& file) {
    std::error_code ec;
    return !file.empty() && fs::is_regular_file(file, ec);
}

bool DeleteFile(const fs::path& file, std::string* error) {
    if (file.empty()) {
        SetError(error, "delete: empty path");
        return false;
    }
    // ENOENT counts as success: the wanted state, no such file, is already reached.
    if (::unlink(file.c_str()) == 0 || errno == ENOENT) return true;
    SetError(error, ErrnoText("delete", file, errno));
    return false;
}

fs::path DamagedAsideName(const fs::path& file) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const fs::path base = fs::path(file.string() + ".damaged-" + stamp);
    // The first candidate has no number and later ones start at "-2". symlink_status does not
    // follow links, so a dangling link also counts as a taken name. The search ends at "-999" even
    // if that is taken, and nothing is reserved here: the caller still needs a move that refuses
    // an existing destination.
    fs::path candidate = base;
    std::error_code ec;
    for (int n = 2; fs::symlink_status(candidate, ec).type() != fs::file_type::not_found && n < 1000; ++n)
        candidate = fs::path(base.string() + "-" + std::to_string(n));
    return candidate;
}

bool MoveFileIfAbsent(const fs::path& from, const fs::path& to, std::string* error) {
    if (from.empty() || to.empty()) {
        SetError(error, "move: empty path");
        return false;
    }
    // renameat2 with RENAME_NOREPLACE never replaces a destination that appears meanwhile.
    long r = ::syscall(SYS_renameat2, AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
    if (r == 0) return true;
    int err = errno;
    if (err == EEXIST) {
        SetError(error, "move '" + from.string() + "' to '" + to.string() + "': the destination exists");
        return false;
    }
    // These three codes mean that the rename could not be done this way, not that the move itself
    // is wrong; any other code is reported as it is.
    if (err == ENOSYS || err == EINVAL || err == EXDEV) {
        // File systems without renameat2, or another device: copy without replacing.
        std::error_code ec;
        if (fs::exists(to, ec)) {
            SetError(error, "move '" + from.string() + "' to '" + to.string() + "': the destination exists");
            return false;
        }
        // A hard link fails when the destination exists, so it keeps the no-replace rule without
        // copying data. It cannot cross devices, hence the EXDEV test; if it fails, the copy below
        // is tried.
        if (err != EXDEV && ::link(from.c_str(), to.c_str()) == 0) {
            ::unlink(from.c_str());
            return true;
        }
        // copy_options::none makes an existing destination an error. The source is removed only
        // after the copy has succeeded, and a failure of that removal is not reported.
        if (!fs::copy_file(from, to, fs::copy_options::none, ec)) {
            SetError(error, "move '" + from.string() + "' to '" + to.string() + "': " + ec.message());
            return false;
        }
        fs::remove(from, ec);
        return true;
    }
    SetError(error, "move '" + from.string() + "' to '" + to.string() + "': " + std::strerror(err));
    return false;
}

TextEncoding DetectEncoding(const void* data, std::size_t size, std::size_t& bomSize) {
    const auto* b = static_cast<const unsigned char*>(data);
    // The UTF-32LE mark FF FE 00 00 begins with the UTF-16LE mark FF FE, so the four-byte test has
    // to come first; the other way round, such a file would be read as UTF-16 starting with a NUL.
    if (size >= 4 && b[0] == 0xFF && b[1] == 0xFE && b[2] == 0 && b[3] == 0) {
        bomSize = 4;
        return TextEncoding::Utf32LE;
    }
    if (size >= 4 && b[0] == 0 && b[1] == 0 && b[2] == 0xFE && b[3] == 0xFF) {
        bomSize = 4;
        return TextEncoding::Utf32BE;
    }
    if (size >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) {
        bomSize = 3;
        return TextEncoding::Utf8Bom;
    }
    if (size >= 2 && b[0] == 0xFF && b[1] == 0xFE) {
        bomSize = 2;
        return TextEncoding::Utf16LE;
    }
    if (size >= 2 && b[0] == 0xFE && b[1] == 0xFF) {
        bomSize = 2;
        return TextEncoding::Utf16BE;
    }
    bomSize = 0;
    return TextEncoding::Utf8;
}

std::string DecodeText(const void* data, std::size_t size) {
    std::size_t bom = 0;
    TextEncoding enc = DetectEncoding(data, size, bom);
    // The mark itself is skipped and never reaches the text.
    const auto* b = static_cast<const unsigned char*>(data) + bom;
    std::size_t n = size - bom;
    switch (enc) {
    case TextEncoding::Utf8:
    case TextEncoding::Utf8Bom: return RepairUtf8(std::string_view(reinterpret_cast<const char*>(b), n));
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE: {
        // Units are assembled byte by byte, so neither the host's byte order nor the alignment of
        // the data matters. Little-endian 41 00 and big-endian 00 41 both give 0x0041, "A". The
        // units are collected first and converted together, as a surrogate pair spans two of them.
        std::u16string u;
        u.reserve(n / 2);
        bool le = enc == TextEncoding::Utf16LE;
        for (std::size_t i = 0; i + 1 < n; i += 2)
            u.push_back(static_cast<char16_t>(le ? (b[i] | (b[i + 1] << 8)) : ((b[i] << 8) | b[i + 1])));
        std::string out = Utf16ToUtf8(u);
        if (n % 2) AppendUtf8(out, kReplacementChar); // odd trailing byte
        return out;
    }
    case TextEncoding::Utf32LE:
    case TextEncoding::Utf32BE: {
        std::string out;
        bool le = enc == TextEncoding::Utf32LE;
        for (std::size_t i = 0; i + 3 < n; i += 4) {
            // The top byte is widened to unsigned before the shift by 24, because a byte of 0x80
            // or more would not fit a signed int there.
            std::uint32_t c = le ? (b[i] | (b[i + 1] << 8) | (b[i + 2] << 16) | (std::uint32_t(b[i + 3]) << 24))
                                 : ((std::uint32_t(b[i]) << 24) | (b[i + 1] << 16) | (b[i + 2] << 8) | b[i + 3]);
            AppendUtf8(out, static_cast<char32_t>(c));
        }
        // One to three bytes left over at the end become a single replacement character.
        if (n % 4) AppendUtf8(out, kReplacementChar);
        return out;
    }
    }
    return {};
}

int OpenRegularFile(const fs::path& file, std::string* error) {
    // Without blocking: opening a FIFO for reading would wait for a writer for ever.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        SetError(error, ErrnoText("open", file, errno));
        return -1;
    }
    // The type is checked on the open descriptor, not on the path, so the file that was checked is
    // the one that gets read even if the path is replaced meanwhile.
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        SetError(error, ErrnoText("stat", file, errno));
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        SetError(error,
                 "read '" + file.string() + "': " + (S_ISDIR(st.st_mode) ? "is a folder" : "is no regular file"));
        ::close(fd);
        return -1;
    }
    // O_NONBLOCK was needed only for the open; the caller gets a descriptor in ordinary blocking
    // mode.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

std::optional<Bytes> ReadAllBytes(const fs::path& file, std::string* error, std::size_t maxBytes) {
    Fd f;
    f.fd = OpenRegularFile(file, error);
    if (f.fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(f.fd, &st) != 0) {
        SetError(error, ErrnoText("stat", file, errno));
        return std::nullopt;
    }
    // Refuses a file known to be too large before any memory is reserved for it.
    if (st.st_size > 0 && static_cast<std::uint64_t>(st.st_size) > maxBytes) {
        SetError(error, "read '" + file.string() + "': file too large");
        return std::nullopt;
    }
    Bytes out;
    out.reserve(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 0));
    unsigned char buf[65536];
    for (;;) {
        ssize_t n = ::read(f.fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            SetError(error, ErrnoText("read", file, errno));
            return std::nullopt;
        }
        if (n == 0) break;
        // The size from fstat is only a hint, as the file may grow while it is read, so the limit
        // is checked again before each block is added. Exactly maxBytes bytes still pass.
        if (out.size() + static_cast<std::size_t>(n) > maxBytes) {
            SetError(error, "read '" + file.string() + "': file too large");
            return std::nullopt;
        }
        out.insert(out.end(), buf, buf + n);
    }
    return out;
}

std::optional<std::string> ReadAllText(const fs::path& file, std::string* error, std::size_t maxBytes) {
    auto bytes = ReadAllBytes(file, error, maxBytes);
    if (!bytes) return std::nullopt;
    return DecodeText(bytes->data(), bytes->size());
}

std::optional<Bytes> ReadBytesAt(const fs::path& file, std::uint64_t offset, std::size_t count, std::string* error) {
    Fd f;
    f.fd = OpenRegularFile(file, error);
    if (f.fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(f.fd, &st) != 0) {
        SetError(error, ErrnoText("stat", file, errno));
        return std::nullopt;
    }
    std::uint64_t size = st.st_size > 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
    // An offset at or past the end is an empty result, not an error. The return also keeps the
    // subtraction below from wrapping around.
    if (offset >= size || count == 0) return Bytes{};
    // With a size of 10, an offset of 8 and a count of 5, this wants min(5, 2) = 2 bytes.
    // Comparing with size - offset avoids the sum offset + count, which could overflow.
    std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(count, size - offset));
    Bytes out(want);
    std::size_t got = 0;
    while (got < want) {
        ssize_t n = ::pread(f.fd, out.data() + got, want - got, static_cast<off_t>(offset + got));
        if (n < 0) {
            if (errno == EINTR) continue;
            SetError(error, ErrnoText("read", file, errno));
            return std::nullopt;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    // If the file shrank after fstat, the read ends early and the unused tail is cut off.
    out.resize(got);
    return out;
}

bool AppendToFile(const fs::path& file, std::string_view bytes, std::string* error) {
    Fd f;
    // O_APPEND makes the system place each write at the current end of the file, whoever else has
    // extended it.
    f.fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (f.fd < 0) {
        SetError(error, ErrnoText("open", file, errno));
        return false;
    }
    if (!WriteAll(f.fd, bytes.data(), bytes.size())) {
        SetError(error, ErrnoText("write", file, errno));
        return false;
    }
    return true;
}

bool WriteFileAtomic(const fs::path& file, std::string_view bytes, std::string* error, bool ownerOnly) {
    if (file.empty() || file.filename().empty()) {
        SetError(error, "write: empty path");
        return false;
    }
    static thread_local std::mt19937_64 rng{std::random_device{}()};
    // The temporary file must lie in the same folder, because rename cannot cross file systems.
    // Process id and random number keep concurrent writers apart, and O_EXCL below fails rather
    // than open a file that already has the name.
    fs::path tmp = file;
    tmp += ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(rng() & 0xFFFFFFFF);
    // The new file gets its mode from here, less the umask, and not from the file it replaces.
    mode_t mode = ownerOnly ? 0600 : 0644;
    {
        Fd f;
        f.fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (f.fd < 0) {
            SetError(error, ErrnoText("create", tmp, errno));
            return false;
        }
        // The data is flushed before the rename, so that the final name is not given to content
        // still waiting to be written. On failure the temporary file is removed and the old file
        // stays untouched.
        if (!WriteAll(f.fd, bytes.data(), bytes.size()) || ::fsync(f.fd) != 0) {
            int err = errno;
            ::unlink(tmp.c_str());
            SetError(error, ErrnoText("write", tmp, err));
            return false;
        }
    }
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        SetError(error, ErrnoText("replace", file, err));
        return false;
    }
    return true;
}

} // namespace platform
