#pragma once
// Digests and Base64 on OpenSSL's libcrypto.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Bytes = std::vector<std::uint8_t>;

std::array<std::uint8_t, 16> Md5(const void* data, std::size_t size);
std::array<std::uint8_t, 20> Sha1(const void* data, std::size_t size);
inline std::array<std::uint8_t, 16> Md5(std::string_view s) { return Md5(s.data(), s.size()); }
inline std::array<std::uint8_t, 20> Sha1(std::string_view s) { return Sha1(s.data(), s.size()); }

// Incremental MD5 (for files and downloads).
class Md5Stream {
public:
    Md5Stream();
    ~Md5Stream();
    Md5Stream(const Md5Stream&) = delete;
    Md5Stream& operator=(const Md5Stream&) = delete;
    void Update(const void* data, std::size_t size);
    std::array<std::uint8_t, 16> Final();

private:
    void* m_ctx;
};

// Lower-case hexadecimal text of bytes.
std::string ToHexLower(const std::uint8_t* data, std::size_t size);
template <std::size_t N>
std::string ToHexLower(const std::array<std::uint8_t, N>& a) {
    return ToHexLower(a.data(), N);
}

// Standard Base64 with '=' padding.
std::string Base64Encode(const void* data, std::size_t size);
inline std::string Base64Encode(std::string_view s) { return Base64Encode(s.data(), s.size()); }
// Strict decode: whitespace is ignored, anything else outside the alphabet, a wrong
// length or misplaced padding gives nullopt.
std::optional<Bytes> Base64Decode(std::string_view text);

// PBKDF2 with HMAC-SHA256: `length` bytes derived from `password` and `salt` in
// `iterations` rounds (at least 1).
Bytes Pbkdf2HmacSha256(std::string_view password, const Bytes& salt, std::uint32_t iterations, std::size_t length);

// Cryptographically strong random bytes.
Bytes RandomBytes(std::size_t n);

// Whether two secrets (codes, passwords) are equal, in a time that depends only on
// their lengths, not on where they first differ.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

} // namespace platform
