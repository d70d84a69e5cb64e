#include "platform/UrlUserInfo.h"

namespace platform {
namespace {

bool EndsAddress(char c) {
    switch (c) {
    case ' ':
    case '\t':
    case '\r':
    case '\n':
    case '"':
    case '\'':
    case '<':
    case '>': return true;
    default: return false;
    }
}

} // namespace

std::string RemoveUserInfo(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t mark = text.find("://", pos);
        if (mark == std::string_view::npos) break;
        const std::size_t start = mark + 3;
        std::size_t end = start;
        while (end < text.size() && !EndsAddress(text[end])) ++end;
        const std::size_t at = text.substr(start, end - start).rfind('@');
        out.append(text.substr(pos, start - pos));
        if (at == std::string_view::npos) {
            pos = start;
        } else {
            pos = start + at + 1;
        }
    }
    out.append(text.substr(pos));
    return out;
}

} // namespace platform
