#pragma once
// The protected key store: a per-user secret key that never leaves this module, and an
// authenticated cipher (AES-256-GCM) that seals and opens small secrets with it, such as
// the passwords of saved logins.
//
// The key lives in its own file in the user data folder (not in any database), created
// readable and writable by its owner only. A sealed value is
//   nonce (12 bytes) | cipher text | tag (16 bytes)
// and `context` is bound to it as associated data: a value opens only with the context
// it was sealed with, and any change to the bytes is detected.
//
// process-wide: the installed store and the lock of the key file, because the user has one key.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Crypto.h"

namespace platform {

class IKeyStore {
public:
    virtual ~IKeyStore() = default;
    // The sealed form of `plain`; nullopt when no key is available (`error` says why).
    virtual std::optional<Bytes> Seal(std::string_view plain, std::string_view context,
                                      std::string* error = nullptr) = 0;
    // The plain text of a sealed value; nullopt when it was sealed with another key or
    // context, was changed, or no key is available (`error` says why).
    virtual std::optional<std::string> Open(const Bytes& sealed, std::string_view context,
                                            std::string* error = nullptr) = 0;
};

// The key kept in a file. The file is made on first use (32 random bytes, mode 0600).
// A damaged file (of another size, or no regular file) opens nothing; the next Seal
// moves it aside as "<file>.damaged-<time>" (nothing is deleted), makes a fresh key and
// logs one line saying so, so that a password entered again is saved. What was sealed
// with the damaged key stays unreadable. A file that merely cannot be opened (its
// rights, a symbolic link) is never replaced.
class FileKeyStore final : public IKeyStore {
public:
    // An empty path means "<user data folder>/tav.key", looked up at each use.
    explicit FileKeyStore(std::filesystem::path keyFile = {});

    std::optional<Bytes> Seal(std::string_view plain, std::string_view context, std::string* error = nullptr) override;
    std::optional<std::string> Open(const Bytes& sealed, std::string_view context,
                                    std::string* error = nullptr) override;

    std::filesystem::path keyFile() const;
    static constexpr const char* kDefaultFileName = "tav.key";

private:
    // The key; a missing file is made first when `create` is set (sealing), never when
    // opening (a new key could not open anything).
    std::optional<Bytes> load_key(bool create, std::string* error) const;
    std::filesystem::path m_keyFile;
};

// The process's key store: a FileKeyStore in the user data folder unless replaced.
std::shared_ptr<IKeyStore> KeyStore();
// Replaces the process's key store (tests); null restores the default.
void SetKeyStore(std::shared_ptr<IKeyStore> store);

// AES-256-GCM with a random nonce; exposed for the key store's tests.
std::optional<Bytes> AesGcmSeal(const Bytes& key, std::string_view plain, std::string_view aad);
std::optional<std::string> AesGcmOpen(const Bytes& key, const Bytes& sealed, std::string_view aad);

} // namespace platform
