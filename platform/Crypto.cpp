/*
 * Wraps OpenSSL for digests, key derivation, random bytes and comparison, and converts bytes to
 * hex and Base64 with its own code. Failures surface in two ways: Base64Decode returns nullopt for
 * malformed text, while Pbkdf2HmacSha256 and RandomBytes throw.
 */
#include "platform/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace platform {

namespace {
// N must match the digest length of md, 16 for MD5 and 20 for SHA-1, because EVP_Digest writes the
// whole digest without knowing the array's size.
template <std::size_t N>
std::array<std::uint8_t, N> Digest(const EVP_MD* md, const void* data, std::size_t size) {
    std::array<std::uint8_t, N> out{};
    unsigned int len = 0;
    EVP_Digest(data, size, out.data(), &len, md, nullptr);
    return out;
}
} // namespace

std::array<std::uint8_t, 16> Md5(const void* data, std::size_t size) { return Digest<16>(EVP_md5(), data, size); }
std::array<std::uint8_t, 20> Sha1(const void* data, std::size_t size) { return Digest<20>(EVP_sha1(), data, size); }

Md5Stream::Md5Stream() : m_ctx(EVP_MD_CTX_new()) {
    EVP_DigestInit_ex(static_cast<EVP_MD_CTX*>(m_ctx), EVP_md5(), nullptr);
}
Md5Stream::~Md5Stream() { EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(m_ctx)); }
void Md5Stream::Update(const void* data, std::size_t size) {
    EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(m_ctx), data, size);
}
std::array<std::uint8_t, 16> Md5Stream::Final() {
    std::array<std::uint8_t, 16> out{};
    unsigned int len = 0;
    EVP_DigestFinal_ex(static_cast<EVP_MD_CTX*>(m_ctx), out.data(), &len);
    // A finalised context takes no more data, so it is set up again here; the next Update starts a
    // new digest.
    EVP_DigestInit_ex(static_cast<EVP_MD_CTX*>(m_ctx), EVP_md5(), nullptr);
    return out;
}

std::string ToHexLower(const std::uint8_t* data, std::size_t size) {
    static const char* digits = "0123456789abcdef";
    std::string s;
    s.resize(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        // The high four bits come first, so the byte 0xAF becomes "af".
        s[2 * i] = digits[data[i] >> 4];
        s[2 * i + 1] = digits[data[i] & 15];
    }
    return s;
}

std::string Base64Encode(const void* data, std::size_t size) {
    static const char* tbl = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const auto* p = static_cast<const std::uint8_t*>(data);
    std::string out;
    // Rounds up to whole groups of three: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((size + 2) / 3 * 4);
    std::size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for inputs of 0 or 1 byte.
    for (; i + 2 < size; i += 3) {
        std::uint32_t v = (p[i] << 16) | (p[i + 1] << 8) | p[i + 2];
        out += tbl[(v >> 18) & 63];
        out += tbl[(v >> 12) & 63];
        out += tbl[(v >> 6) & 63];
        out += tbl[v & 63];
    }
    // One byte left over gives two characters and two pads, "M" becoming "TQ=="; two bytes give
    // three and one pad, "Ma" becoming "TWE=".
    if (i + 1 == size) {
        std::uint32_t v = p[i] << 16;
        out += tbl[(v >> 18) & 63];
        out += tbl[(v >> 12) & 63];
        out += "==";
    } else if (i + 2 == size) {
        std::uint32_t v = (p[i] << 16) | (p[i + 1] << 8);
        out += tbl[(v >> 18) & 63];
        out += tbl[(v >> 12) & 63];
        out += tbl[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
    auto val = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    std::string clean;
    clean.reserve(text.size());
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        clean += c;
    }
    // Padding is required: "TQ" is refused although "TQ==" decodes. Empty or all-blank text passes
    // and gives an empty result, not nullopt.
    if (clean.size() % 4 != 0) return std::nullopt;
    Bytes out;
    out.reserve(clean.size() / 4 * 3);
    for (std::size_t i = 0; i < clean.size(); i += 4) {
        int v[4];
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            char c = clean[i + k];
            if (c == '=') {
                // Padding may stand only in the last two places of the final group.
                if (i + 4 != clean.size() || k < 2) return std::nullopt;
                v[k] = 0;
                ++pad;
            } else {
                if (pad) return std::nullopt; // data after padding
                v[k] = val(c);
                if (v[k] < 0) return std::nullopt;
            }
        }
        std::uint32_t n = (v[0] << 18) | (v[1] << 12) | (v[2] << 6) | v[3];
        out.push_back(static_cast<std::uint8_t>(n >> 16));
        // Each pad drops one output byte, so "TQ==" yields one byte and "TWE=" two.
        if (pad < 2) out.push_back(static_cast<std::uint8_t>(n >> 8));
        if (pad < 1) out.push_back(static_cast<std::uint8_t>(n));
    }
    return out;
}

Bytes Pbkdf2HmacSha256(std::string_view password, const Bytes& salt, std::uint32_t iterations, std::size_t length) {
    // OpenSSL takes these as int, so larger values are refused before the casts below.
    if (iterations == 0 || iterations > 0x7fffffffu || length > 0x7fffffffu)
        throw std::invalid_argument("PBKDF2: iterations or length out of range");
    Bytes out(length);
    if (length == 0) return out;
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), static_cast<int>(iterations), EVP_sha256(),
                          static_cast<int>(length), out.data()) != 1)
        throw std::runtime_error("PKCS5_PBKDF2_HMAC failed");
    return out;
}

Bytes RandomBytes(std::size_t n) {
    Bytes b(n);
    if (n && RAND_bytes(b.data(), static_cast<int>(n)) != 1) throw std::runtime_error("RAND_bytes failed");
    return b;
}

bool ConstantTimeEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Empty inputs are equal without touching their data pointers. Only the contents are compared
    // in constant time; unequal lengths have already returned.
    return a.empty() || CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace platform
