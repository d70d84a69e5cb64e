#include "platform/LogText.h"

#include "platform/Utf8.h"

#include <algorithm>

namespace platform {

std::string EscapeLogText(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    auto isControl = [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b < 0x20 || b == 0x7F;
    };
    std::string out;
    out.reserve(text.size());
    // Runs of plain characters are copied whole.
    for (auto at = text.begin(); at != text.end();) {
        const auto control = std::find_if(at, text.end(), isControl);
        out.append(at, control);
        if (control == text.end()) break;
        const auto b = static_cast<unsigned char>(*control);
        out += "\\x";
        out += kHex[b >> 4];
        out += kHex[b & 0x0F];
        at = control + 1;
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
