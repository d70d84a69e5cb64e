#include "platform/LogText.h"

#include "platform/Utf8.h"

namespace platform {

std::string EscapeLogText(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) {
            out += "\\x";
            out += kHex[b >> 4];
            out += kHex[b & 0x0F];
        } else {
            out += c;
        }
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
