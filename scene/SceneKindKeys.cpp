/*
 * Converts the texts and members of a node's JSON record into formats, colours, references and
 * numbers. Members are fetched through the scenejson readers, whose exceptions pass straight to
 * the caller. Bad colours and format entries throw, whereas LeadingFloat and TruncateToInt32
 * always return a number. The functions share no state beyond the vector that ReadTextFormats
 * fills for its caller.
 */
#include "scene/SceneKindKeys.h"

#include "core/kplException.h"
#include "platform/InvariantNumber.h"
#include "platform/NumberFormat.h"
#include "platform/StringCompare.h"
#include "scene/SceneJson.h"

#include <cmath>
#include <limits>

namespace kpl::Ruvo::scenekinds {

namespace sj = scenejson;

std::string FloatText(float value) { return platform::FormatNumber(value); }

void ReadTextFormats(const JsonObject& record, std::vector<SceneGraph::TextFormat>& formats) {
    const JsonValue* textFormat = record.find("textFormat");
    if (!textFormat) return;
    auto object = textFormat->asObject();
    if (!object) return;
    const JsonValue* format = object->find("format");
    if (!format) return;
    auto array = format->asArray();
    if (!array || array->empty()) return;
    // Entries are appended one at a time after what the vector already holds. If the third element
    // throws, the first two stay in it, so a caller that catches the exception must expect a
    // partial list.
    for (const auto& element : *array) {
        auto entry = element.asObject();
        if (!entry) throw kplException(EError::Failed, "Invalid textFormat element");
        SceneGraph::TextFormat f;
        f.decimals = sj::Byte(*entry, "decimals");
        f.digits = sj::Byte(*entry, "digits");
        const std::string div = sj::Text(*entry, "div");
        double divisor = 0;
        if (!platform::ParseInvariantReal(div, divisor))
            throw kplException(EError::Failed, "Invalid number for div: \"" + div + "\"");
        f.divisor = divisor;
        f.suffix = sj::Text(*entry, "suffix");
        formats.push_back(std::move(f));
    }
}

namespace {

// Returns an int rather than a byte so that -1 can mark a character that is no digit.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

// "#FF8000" gives 255, 128, 0 and alpha 255 in either mode. The modes differ for an inner hash:
// "12#3456" reads as 123456 when all are removed, but otherwise the hash stays and byteAt(2)
// throws.
SceneGraph::ColorByte ParseColorText(std::string_view text, bool removeAllHashes, std::string_view key) {
    std::string digits;
    if (removeAllHashes) {
        for (char c : text)
            if (c != '#') digits += c;
    } else {
        while (!text.empty() && text.front() == '#') text.remove_prefix(1);
        while (!text.empty() && text.back() == '#') text.remove_suffix(1);
        digits = std::string(text);
    }
    // Captures text by reference, so after trimming the message shows the text without its outer
    // hashes.
    auto fail = [&]() -> kplException {
        return kplException(EError::Failed,
                            "Invalid colour for " + std::string(key) + ": \"" + std::string(text) + "\"");
    };
    // Guarantees that byteAt can read index 5 for the blue pair.
    if (digits.size() < 6) throw fail();
    auto byteAt = [&](std::size_t i) {
        const int hi = HexDigit(digits[i]);
        const int lo = HexDigit(digits[i + 1]);
        if (hi < 0 || lo < 0) throw fail();
        return static_cast<std::uint8_t>(hi * 16 + lo);
    };
    SceneGraph::ColorByte color;
    color.r = byteAt(0);
    color.g = byteAt(2);
    color.b = byteAt(4);
    // Alpha needs both of its digits: with seven characters the seventh is not looked at and alpha
    // is 255. Characters past the eighth are ignored too.
    color.a = digits.size() >= 8 ? byteAt(6) : 255;
    return color;
}

std::optional<std::string> OptReference(const JsonObject& record, std::string_view key) {
    auto text = sj::OptText(record, key);
    // Only the comparison uses lower case; the returned text keeps its own letters.
    if (!text || text->empty() || platform::ToLowerInvariant(*text) == "none") return std::nullopt;
    return text;
}

float LeadingFloat(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // "12.5 kg" is cut to "12.5". Only a space cuts the text, not a tab.
    if (auto blank = text.find(' '); blank != std::string_view::npos) text = text.substr(0, blank);
    return sj::TryFloat(text).value_or(0.0f);
}

std::int32_t TruncateToInt32(float value) {
    // NaN must be caught first, because it fails both comparisons below and would reach the cast,
    // which is undefined for it.
    if (std::isnan(value)) return 0;
    if (value <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    // 2147483648 is exact as a float, while 2147483647 is not. The largest float below it is
    // 2147483520, so the final cast fits; -2.9 becomes -2.
    if (value >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

} // namespace kpl::Ruvo::scenekinds
