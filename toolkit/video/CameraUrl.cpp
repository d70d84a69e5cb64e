#include "toolkit/video/CameraUrl.h"

#include "platform/Crypto.h"
#include "platform/StringCompare.h"
#include "platform/UrlUserInfo.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace kpl::Video {

namespace {

constexpr std::string_view kScheme = "http://";

bool IsUnsafe(std::string_view part) {
    return std::any_of(part.begin(), part.end(), [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return c < 0x20 || c == 0x7f || c == ' ';
    });
}

std::string_view TrimBlanks(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

std::uint16_t ParsePort(std::string_view text) {
    text = TrimBlanks(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty() || value > 65535) return 80;
    return static_cast<std::uint16_t>(value);
}

} // namespace

std::string ToString(CameraUrl::EResult result) {
    switch (result) {
    case CameraUrl::EResult::Ok: return "Ok";
    case CameraUrl::EResult::NoScheme: return "NoScheme";
    case CameraUrl::EResult::Malformed: return "Malformed";
    case CameraUrl::EResult::Unsafe: return "Unsafe";
    }
    return std::to_string(static_cast<int>(result));
}

CameraUrl CameraUrl::Parse(std::string_view source) {
    CameraUrl out;
    const std::size_t scheme = platform::IndexOfAsciiIgnoreCase(source, kScheme);
    if (scheme == std::string_view::npos) return out;
    out.result = EResult::Malformed;
    const std::string_view rest = source.substr(scheme + kScheme.size());
    const std::size_t slash = rest.find('/');
    const std::string_view authority = slash == std::string_view::npos ? rest : rest.substr(0, slash);
    const std::string_view path = slash == std::string_view::npos ? std::string_view("/") : rest.substr(slash);

    std::string_view hostPart = authority;
    std::string_view user, password;
    if (const std::size_t at = authority.find('@'); at != std::string_view::npos) {
        const std::size_t colon = authority.find(':');
        if (colon == std::string_view::npos || colon > at) return out;
        user = authority.substr(0, colon);
        password = authority.substr(colon + 1, at - colon - 1);
        hostPart = authority.substr(at + 1);
    }
    std::string_view host = hostPart;
    std::uint16_t port = 80;
    std::size_t colon = hostPart.find(':');
    if (!hostPart.empty() && hostPart.front() == '[') {
        // an IPv6 literal: "[::1]" or "[::1]:8080"
        const std::size_t close = hostPart.find(']');
        if (close == std::string_view::npos) return out;
        host = hostPart.substr(1, close - 1);
        colon = hostPart.find(':', close);
        if (colon != close + 1 && colon != std::string_view::npos) return out;
        if (colon != std::string_view::npos) port = ParsePort(hostPart.substr(colon + 1));
    } else if (colon != std::string_view::npos) {
        host = hostPart.substr(0, colon);
        port = ParsePort(hostPart.substr(colon + 1));
    }
    if (IsUnsafe(host) || IsUnsafe(user) || IsUnsafe(password) || IsUnsafe(path)) {
        out.result = EResult::Unsafe;
        return out;
    }
    out.result = EResult::Ok;
    out.host = host;
    out.port = port;
    out.path = path;
    out.user = user;
    out.password = password;
    return out;
}

std::string CameraUrl::Request() const {
    if (!ok()) return {};
    std::string r;
    r.reserve(160 + path.size() + host.size());
    r += "GET " + path + " HTTP/1.0\r\n";
    const bool literal6 = host.find(':') != std::string::npos;
    r += "Host: " + (literal6 ? "[" + host + "]" : host) + ":" + std::to_string(port) + "\r\n";
    r += "Connection: keep-alive\r\n";
    r += "User-Agent: Mozilla/5.0\r\n";
    if (hasCredentials()) r += "Authorization: Basic " + platform::Base64Encode(user + ":" + password) + "\r\n";
    r += "\r\n";
    return r;
}

std::string CameraUrl::WithoutUserInfo(std::string_view source) {
    const std::size_t scheme = platform::IndexOfAsciiIgnoreCase(source, kScheme);
    if (scheme == std::string_view::npos) return std::string(source);
    const std::size_t begin = scheme + kScheme.size();
    const std::size_t slash = source.find('/', begin);
    const std::size_t end = slash == std::string_view::npos ? source.size() : slash;
    const std::size_t at = source.substr(begin, end - begin).rfind('@');
    if (at == std::string_view::npos) return std::string(source);
    std::string out(source.substr(0, begin));
    out += source.substr(begin + at + 1);
    return out;
}

std::string CameraUrl::Redacted(std::string_view source) {
    std::string text = platform::RemoveUserInfo(source);
    if (text.find("://") == std::string::npos) {
        // No scheme: whatever stands before the last '@' of the first segment is taken
        // for user information.
        const std::size_t end = std::min(text.find('/'), text.size());
        const std::size_t at = text.substr(0, end).rfind('@');
        if (at != std::string::npos) text = text.substr(at + 1);
    }
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return text;
}

} // namespace kpl::Video
