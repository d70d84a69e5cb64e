#include "platform/LogText.h"

#include "platform/Utf8.h"

#include <algorithm>

namespace platform {

std::string EscapeLogText(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    auto plain = [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b >= 0x20 && b < 0x7F;
    };
    std::string out;
    out.reserve(text.size());
    auto escape = [&](std::string_view bytes) {
        for (const char c : bytes) {
            const auto b = static_cast<unsigned char>(c);
            out += "\\x";
            out += kHex[b >> 4];
            out += kHex[b & 0x0F];
        }
    };
    for (std::size_t at = 0; at < text.size();) {
        // Runs of printable ASCII are copied whole.
        const auto run = std::find_if_not(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(), plain);
        const auto end = static_cast<std::size_t>(run - text.begin());
        out.append(text.substr(at, end - at));
        at = end;
        if (at == text.size()) break;
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            escape(text.substr(at, 1));
            ++at;
            continue;
        }
        // A multi-byte sequence: kept when it is valid UTF-8 of a printable code point.
        // A byte that starts no valid sequence moves one byte on, and a C1 control
        // (U+0080 to U+009F: U+009B is a terminal's escape) is escaped like the others.
        std::size_t next = at;
        char32_t cp = 0;
        NextCodePoint(text, next, cp);
        const std::string_view sequence = text.substr(at, next - at);
        if (next == at + 1 || (cp >= 0x80 && cp <= 0x9F))
            escape(sequence);
        else
            out.append(sequence);
        at = next;
    }
    return out;
}

std::string BoundLogText(std::string_view text, std::size_t maxCodePoints) {
    const std::size_t keep = CodePointPrefixBytes(text, maxCodePoints);
    std::string out = EscapeLogText(text.substr(0, keep));
    if (keep < text.size()) out += "\xE2\x80\xA6"; // …
    return out;
}

} // namespace platform
