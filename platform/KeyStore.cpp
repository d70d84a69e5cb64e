#include "platform/KeyStore.h"

#include "platform/EngineLog.h"
#include "platform/Files.h"
#include "platform/LogText.h"
#include "platform/Paths.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace fs = std::filesystem;

namespace {
constexpr std::size_t kKeySize = 32;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

std::string Errno(const char* what, const fs::path& p) {
    return std::string(what) + " " + p.string() + ": " + std::strerror(errno);
}

struct Fd {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
};

bool ReadAll(int fd, std::uint8_t* out, std::size_t n) {
    std::size_t got = 0;
    while (got < n) {
        ssize_t r = ::read(fd, out + got, n - got);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        got += static_cast<std::size_t>(r);
    }
    return true;
}

bool WriteAll(int fd, const std::uint8_t* data, std::size_t n) {
    std::size_t done = 0;
    while (done < n) {
        ssize_t r = ::write(fd, data + done, n - done);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        done += static_cast<std::size_t>(r);
    }
    return true;
}

// A key file that can never hold a key: of the wrong size, or no regular file. Which one
// was found (its device and inode), so that only that file is moved aside.
struct Damage {
    bool found = false;
    std::string reason;
    dev_t device = 0;
    ino_t inode = 0;
};

// Reads an existing key file; nullopt with errno ENOENT when there is none. A file that
// cannot be a key is described in `damage`.
std::optional<Bytes> ReadKeyFile(const fs::path& p, std::string* error, Damage* damage = nullptr) {
    // Without blocking: a FIFO in the key's place must not stall the app (it is refused below).
    Fd f(::open(p.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (f.fd < 0) {
        int e = errno;
        if (e != ENOENT) SetError(error, Errno("cannot open the key file", p));
        errno = e;
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(f.fd, &st) != 0) {
        SetError(error, Errno("cannot read the key file", p));
        errno = EIO;
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode) || st.st_size != static_cast<off_t>(kKeySize)) {
        const std::string reason = S_ISREG(st.st_mode) ? "has the wrong size" : "is no regular file";
        SetError(error, "the key file " + p.string() + " " + reason);
        if (damage) *damage = {true, reason, st.st_dev, st.st_ino};
        errno = EINVAL;
        return std::nullopt;
    }
    const int flags = ::fcntl(f.fd, F_GETFL);
    if (flags >= 0) ::fcntl(f.fd, F_SETFL, flags & ~O_NONBLOCK);
    // Someone loosened the mode: the key is for its owner only.
    if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0 && st.st_uid == ::geteuid()) ::fchmod(f.fd, S_IRUSR | S_IWUSR);
    Bytes key(kKeySize);
    if (!ReadAll(f.fd, key.data(), key.size())) {
        SetError(error, Errno("cannot read the key file", p));
        errno = EIO;
        return std::nullopt;
    }
    return key;
}

// Writes a new key to a temporary file (mode 0600) and links it into place, so that no
// reader ever sees a half-written key and two processes agree on one key.
std::optional<Bytes> CreateKeyFile(const fs::path& p, std::string* error) {
    std::string tmpl = p.string() + ".XXXXXX";
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    int fd = ::mkstemp(buf.data()); // made with mode 0600
    if (fd < 0) {
        SetError(error, Errno("cannot create the key file", p));
        return std::nullopt;
    }
    fs::path tmp(buf.data());
    Bytes key;
    bool ok = false;
    {
        Fd f(fd);
        ::fchmod(f.fd, S_IRUSR | S_IWUSR);
        try {
            key = RandomBytes(kKeySize);
            ok = WriteAll(f.fd, key.data(), key.size()) && ::fsync(f.fd) == 0;
        } catch (const std::exception&) {
            ok = false;
        }
    }
    if (!ok) {
        SetError(error, Errno("cannot write the key file", p));
        ::unlink(tmp.c_str());
        return std::nullopt;
    }
    int linked = ::link(tmp.c_str(), p.c_str());
    int e = errno;
    ::unlink(tmp.c_str());
    if (linked == 0) return key;
    if (e == EEXIST) return ReadKeyFile(p, error); // another process was first
    errno = e;
    SetError(error, Errno("cannot create the key file", p));
    return std::nullopt;
}

// Moves the damaged key file aside ("<file>.damaged-<time>": nothing is deleted), so that
// a fresh key can take its place. False with the reason when it stays.
bool MoveDamagedAside(const fs::path& p, const Damage& damage, fs::path& aside, std::string* error) {
    aside = DamagedAsideName(p);
    std::string why;
    if (!MoveFileIfAbsent(p, aside, &why)) {
        SetError(error, "the key file " + p.string() + " " + damage.reason + " and cannot be moved aside: " + why);
        return false;
    }
    // Another process may have replaced the damaged file by a fresh key meanwhile: that
    // key is put back, and it is the one used.
    struct stat st {};
    if (::lstat(aside.c_str(), &st) == 0 && (st.st_dev != damage.device || st.st_ino != damage.inode)) {
        std::string ignored;
        MoveFileIfAbsent(aside, p, &ignored);
        aside.clear();
    }
    return true;
}

std::mutex g_storeMutex;
std::shared_ptr<IKeyStore> g_store;
// Serialises key creation within the process.
std::mutex g_keyMutex;
} // namespace

std::optional<Bytes> AesGcmSeal(const Bytes& key, std::string_view plain, std::string_view aad) {
    if (key.size() != kKeySize) return std::nullopt;
    Bytes out;
    try {
        out = RandomBytes(kNonceSize);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    if (!ctx) return std::nullopt;
    bool ok = false;
    out.resize(kNonceSize + plain.size() + kTagSize);
    int len = 0, total = 0;
    do {
        if (EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1) break;
        if (EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1) break;
        if (EVP_EncryptInit_ex(ctx, nullptr, nullptr, key.data(), out.data()) != 1) break;
        if (!aad.empty() && EVP_EncryptUpdate(ctx, nullptr, &len, reinterpret_cast<const unsigned char*>(aad.data()),
                                              static_cast<int>(aad.size())) != 1)
            break;
        if (!plain.empty() &&
            EVP_EncryptUpdate(ctx, out.data() + kNonceSize, &len, reinterpret_cast<const unsigned char*>(plain.data()),
                              static_cast<int>(plain.size())) != 1)
            break;
        total = plain.empty() ? 0 : len;
        if (EVP_EncryptFinal_ex(ctx, out.data() + kNonceSize + total, &len) != 1) break;
        total += len;
        if (static_cast<std::size_t>(total) != plain.size()) break;
        if (EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, kTagSize, out.data() + kNonceSize + total) != 1) break;
        ok = true;
    } while (false);
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) return std::nullopt;
    return out;
}

std::optional<std::string> AesGcmOpen(const Bytes& key, const Bytes& sealed, std::string_view aad) {
    if (key.size() != kKeySize || sealed.size() < kNonceSize + kTagSize) return std::nullopt;
    const std::size_t n = sealed.size() - kNonceSize - kTagSize;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    if (!ctx) return std::nullopt;
    std::string plain(n, '\0');
    Bytes tag(sealed.end() - kTagSize, sealed.end());
    bool ok = false;
    int len = 0, total = 0;
    do {
        if (EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1) break;
        if (EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1) break;
        if (EVP_DecryptInit_ex(ctx, nullptr, nullptr, key.data(), sealed.data()) != 1) break;
        if (!aad.empty() && EVP_DecryptUpdate(ctx, nullptr, &len, reinterpret_cast<const unsigned char*>(aad.data()),
                                              static_cast<int>(aad.size())) != 1)
            break;
        if (n > 0 && EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(plain.data()), &len,
                                       sealed.data() + kNonceSize, static_cast<int>(n)) != 1)
            break;
        total = n > 0 ? len : 0;
        if (EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) != 1) break;
        // The tag check: any change to nonce, cipher text, tag or context fails here.
        if (EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(plain.data()) + total, &len) != 1) break;
        ok = static_cast<std::size_t>(total + len) == n;
    } while (false);
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) return std::nullopt;
    return plain;
}

FileKeyStore::FileKeyStore(fs::path keyFile) : m_keyFile(std::move(keyFile)) {}

fs::path FileKeyStore::keyFile() const {
    if (!m_keyFile.empty()) return m_keyFile;
    return UserDataDir() / kDefaultFileName;
}

std::optional<Bytes> FileKeyStore::load_key(bool create, std::string* error) const {
    std::lock_guard lock(g_keyMutex);
    const fs::path p = keyFile();
    errno = 0;
    Damage damage;
    auto key = ReadKeyFile(p, error, &damage);
    if (key) return key;
    if (damage.found && create) {
        // What was sealed with the damaged key can never be opened again: the key is kept
        // aside for a look and a fresh one seals from now on.
        fs::path aside;
        if (!MoveDamagedAside(p, damage, aside, error)) return std::nullopt;
        key = aside.empty() ? ReadKeyFile(p, error) : CreateKeyFile(p, error);
        if (key && !aside.empty())
            EngineLog::Write("KeyStore: the key file " + BoundLogText(p.string(), 400) + " " + damage.reason +
                             ": it is kept as " + BoundLogText(aside.string(), 400) +
                             ", and a fresh key takes its place (passwords saved with the old key are to be "
                             "entered again)");
        return key;
    }
    if (errno != ENOENT) return std::nullopt;
    if (!create) {
        SetError(error, "there is no key file " + p.string());
        return std::nullopt;
    }
    return CreateKeyFile(p, error);
}

std::optional<Bytes> FileKeyStore::Seal(std::string_view plain, std::string_view context, std::string* error) {
    auto key = load_key(true, error);
    if (!key) return std::nullopt;
    auto sealed = AesGcmSeal(*key, plain, context);
    std::fill(key->begin(), key->end(), 0);
    if (!sealed) SetError(error, "encryption failed");
    return sealed;
}

std::optional<std::string> FileKeyStore::Open(const Bytes& sealed, std::string_view context, std::string* error) {
    auto key = load_key(false, error);
    if (!key) return std::nullopt;
    auto plain = AesGcmOpen(*key, sealed, context);
    std::fill(key->begin(), key->end(), 0);
    if (!plain) SetError(error, "the sealed value does not open with this key");
    return plain;
}

std::shared_ptr<IKeyStore> KeyStore() {
    std::lock_guard lock(g_storeMutex);
    if (!g_store) g_store = std::make_shared<FileKeyStore>();
    return g_store;
}

void SetKeyStore(std::shared_ptr<IKeyStore> store) {
    std::lock_guard lock(g_storeMutex);
    g_store = std::move(store);
}

} // namespace platform
