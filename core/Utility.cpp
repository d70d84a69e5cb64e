#include "core/Utility.h"

#include "core/Console.h"
#include "core/kplException.h"
#include "platform/Crypto.h"
#include "platform/Files.h"
#include "platform/InvariantNumber.h"
#include "platform/Utf8.h"

#include <cstring>
#include <stdexcept>

namespace kpl {

namespace {

std::filesystem::path ToPath(std::string_view s) { return std::filesystem::path(std::string(s)); }

std::uint8_t XorOfDigest(const std::array<std::uint8_t, 16>& d) {
    std::uint8_t x = 0;
    for (auto b : d) x ^= b;
    return x;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

template <class T>
void AppendLE(Bytes& out, T v) {
    unsigned char raw[sizeof(T)];
    std::memcpy(raw, &v, sizeof(T));
    out.insert(out.end(), raw, raw + sizeof(T)); // the build targets are little-endian
}

} // namespace

bool Utility::StringToDouble(std::string_view s, double& val) {
    val = 0;
    std::size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b])) ++b;
    while (e > b && IsBlank(s[e - 1])) --e;
    std::string_view t = s.substr(b, e - b);
    std::size_t sp = 0;
    while (sp < t.size() && !IsBlank(t[sp])) ++sp;
    t = t.substr(0, sp);
    double d = 0;
    if (!platform::ParseInvariantReal(t, d, /*allowGroups=*/true)) return false;
    val = d;
    return true;
}

std::string Utility::SynthesizeException(const std::exception& e) {
    std::string m = e.what();
    while (!m.empty() && (m.back() == '\n' || m.back() == '\r')) m.pop_back();
    return m;
}

int Utility::Find(std::span<const std::uint8_t> array, std::span<const std::uint8_t> needle, int startIndex,
                  int sourceLength) {
    if (needle.empty()) throw std::invalid_argument("Find: empty needle");
    if (startIndex < 0 || sourceLength < 0 ||
        static_cast<std::size_t>(startIndex) + static_cast<std::size_t>(sourceLength) > array.size())
        throw std::out_of_range("Find: window outside the array");
    const std::size_t n = needle.size();
    std::size_t start = static_cast<std::size_t>(startIndex);
    std::size_t length = static_cast<std::size_t>(sourceLength);
    while (length >= n) {
        const void* hit = std::memchr(array.data() + start, needle[0], length - n + 1);
        if (!hit) return -1;
        std::size_t p = static_cast<std::size_t>(static_cast<const std::uint8_t*>(hit) - array.data());
        if (std::memcmp(array.data() + p, needle.data(), n) == 0) return static_cast<int>(p);
        length -= p - start + 1;
        start = p + 1;
    }
    return -1;
}

std::optional<Bytes> Utility::BinaryFormatter(const Value& obj) {
    try {
        if (auto* b = std::get_if<Bytes>(&obj)) return *b;
        if (IsNone(obj)) throw kplException(EError::InvalidArgument, "BinaryFormatter: no value to serialise");
        Bytes out;
        out.push_back(static_cast<std::uint8_t>(obj.index()));
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::string>) {
                    AppendLE(out, static_cast<std::uint32_t>(v.size()));
                    out.insert(out.end(), v.begin(), v.end());
                } else if constexpr (std::is_same_v<T, bool>) {
                    out.push_back(v ? 1 : 0);
                } else if constexpr (std::is_arithmetic_v<T>) {
                    AppendLE(out, v);
                }
            },
            obj);
        return out;
    } catch (const std::exception& e) {
        Console::WriteLine(e);
    }
    return std::nullopt;
}

bool Utility::FileExists(std::string_view strFile) {
    try {
        return platform::FileExists(ToPath(strFile));
    } catch (...) {
        return false;
    }
}

void Utility::FileDelete(std::string_view strFile) {
    std::string err;
    if (!platform::DeleteFile(ToPath(strFile), &err)) Console::WriteLine("FileDelete " + err);
}

void Utility::FileMove(std::string_view from, std::string_view to) {
    std::string err;
    if (!platform::MoveFileIfAbsent(ToPath(from), ToPath(to), &err)) Console::WriteLine("FileMove " + err);
}

const std::string& Utility::ZeroMD5() {
    static const std::string z(32, '0');
    return z;
}

std::string Utility::GetMD5String(std::string_view str) {
    try {
        return platform::ToHexLower(platform::Md5(str));
    } catch (const std::exception& e) {
        Console::WriteLine(e);
        return ZeroMD5();
    }
}

std::string Utility::GetMD5File(std::string_view strFile) {
    std::string err;
    FILE* f = std::fopen(std::string(strFile).c_str(), "rb");
    if (!f) {
        Console::WriteLine("GetMD5File '" + std::string(strFile) + "': " + std::strerror(errno));
        return ZeroMD5();
    }
    platform::Md5Stream md5;
    unsigned char buf[65536];
    bool ok = true;
    for (;;) {
        std::size_t n = std::fread(buf, 1, sizeof buf, f);
        if (n > 0) md5.Update(buf, n);
        if (n < sizeof buf) {
            ok = !std::ferror(f);
            break;
        }
    }
    std::fclose(f);
    if (!ok) {
        Console::WriteLine("GetMD5File '" + std::string(strFile) + "': read error");
        return ZeroMD5();
    }
    return platform::ToHexLower(md5.Final());
}

std::string Utility::GetFileContent(std::string_view strFile) {
    std::string err;
    auto text = platform::ReadAllText(ToPath(strFile), &err);
    if (!text) {
        Console::WriteLine("GetFileContent " + err);
        return {};
    }
    return std::move(*text);
}

bool Utility::SaveFileContent(std::string_view strFile, std::string_view strContent) {
    std::string err;
    if (!platform::WriteFileAtomic(ToPath(strFile), strContent, &err)) {
        Console::WriteLine("SaveFileContent " + err);
        return false;
    }
    return true;
}

std::string Utility::CryptMD5String(std::string_view strData) {
    try {
        auto digest = platform::Md5(strData);
        std::uint8_t x = XorOfDigest(digest);
        Bytes out(digest.begin(), digest.end());
        out.reserve(16 + strData.size());
        for (char c : strData) out.push_back(static_cast<std::uint8_t>(static_cast<std::uint8_t>(c) ^ x));
        return platform::Base64Encode(out.data(), out.size());
    } catch (const std::exception& e) {
        Console::WriteLine(e);
        return {};
    }
}

std::string Utility::DecryptMD5String(std::string_view strData) {
    auto bytes = platform::Base64Decode(strData);
    if (!bytes) {
        Console::WriteLine("DecryptMD5String: the text is no Base64");
        return {};
    }
    if (bytes->size() < 16) {
        Console::WriteLine("DecryptMD5String: the data is shorter than its digest");
        return {};
    }
    std::uint8_t x = 0;
    for (std::size_t i = 0; i < 16; ++i) x ^= (*bytes)[i];
    std::string plain;
    plain.reserve(bytes->size() - 16);
    for (std::size_t i = 16; i < bytes->size(); ++i) plain.push_back(static_cast<char>((*bytes)[i] ^ x));
    return platform::RepairUtf8(plain);
}

std::string Utility::Base64Encode(std::string_view plainText) { return platform::Base64Encode(plainText); }

std::string Utility::Base64Decode(std::string_view data) {
    auto bytes = platform::Base64Decode(data);
    if (!bytes) throw kplException(EError::InvalidArgument, "The input is not a valid Base64 text");
    return platform::RepairUtf8(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

} // namespace kpl
