#include "scene/TimerJson.h"

#include "core/kplException.h"

#include <fmt/format.h>

#include <limits>

namespace kpl::timerjson {
namespace {

bool IsNumberSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view t) {
    while (!t.empty() && IsNumberSpace(t.front())) t.remove_prefix(1);
    while (!t.empty() && IsNumberSpace(t.back())) t.remove_suffix(1);
    return t;
}

// A short, printable excerpt of outside text for an error message.
std::string Excerpt(std::string_view text) {
    constexpr std::size_t kMax = 40;
    std::string out;
    for (char c : text.substr(0, kMax)) {
        unsigned char u = static_cast<unsigned char>(c);
        out += (u < 0x20 || u == 0x7F) ? '?' : c;
    }
    if (text.size() > kMax) out += "...";
    return out;
}

[[noreturn]] void Fail(std::string_view what, std::string_view key, std::string_view text) {
    throw kplException(EError::Failed, fmt::format("Invalid {} for {}: \"{}\"", what, key, Excerpt(text)));
}

// Optional sign, then decimal digits; the magnitude must not exceed `limit`.
bool ParseSigned(std::string_view text, std::uint64_t positiveLimit, std::uint64_t negativeLimit, bool& negative,
                 std::uint64_t& magnitude) {
    std::string_view t = Trim(text);
    negative = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    if (t.empty()) return false;
    std::uint64_t v = 0;
    std::uint64_t limit = negative ? negativeLimit : positiveLimit;
    for (char c : t) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + static_cast<std::uint64_t>(c - '0');
        if (v > limit) return false;
    }
    magnitude = v;
    return true;
}

template <class T>
T ParseUnsigned(std::string_view text, std::string_view key, std::string_view what) {
    bool negative = false;
    std::uint64_t v = 0;
    // "-0" reads as 0, as the platform's unsigned parsers accept it.
    if (!ParseSigned(text, std::numeric_limits<T>::max(), 0, negative, v)) Fail(what, key, text);
    return static_cast<T>(v);
}

} // namespace

std::uint32_t ParseUInt32(std::string_view text, std::string_view key) {
    return ParseUnsigned<std::uint32_t>(text, key, "number");
}

std::uint16_t ParseUInt16(std::string_view text, std::string_view key) {
    return ParseUnsigned<std::uint16_t>(text, key, "number");
}

std::uint8_t ParseByte(std::string_view text, std::string_view key) {
    return ParseUnsigned<std::uint8_t>(text, key, "number");
}

std::int32_t ParseInt32(std::string_view text, std::string_view key) {
    bool negative = false;
    std::uint64_t v = 0;
    if (!ParseSigned(text, 2147483647ull, 2147483648ull, negative, v)) Fail("number", key, text);
    return negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(v)) : static_cast<std::int32_t>(v);
}

std::uint8_t ParseHexByte(std::string_view text, std::string_view key) {
    std::string_view t = Trim(text);
    if (t.empty()) Fail("hexadecimal number", key, text);
    unsigned v = 0;
    for (char c : t) {
        unsigned d;
        if (c >= '0' && c <= '9')
            d = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            d = static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            d = static_cast<unsigned>(c - 'A' + 10);
        else
            Fail("hexadecimal number", key, text);
        v = v * 16 + d;
        if (v > 0xFF) Fail("hexadecimal number", key, text);
    }
    return static_cast<std::uint8_t>(v);
}

std::optional<std::uint8_t> TryParseByte(std::string_view text) {
    bool negative = false;
    std::uint64_t v = 0;
    if (!ParseSigned(text, 0xFF, 0, negative, v)) return std::nullopt;
    return static_cast<std::uint8_t>(v);
}

std::string EventKey(std::uint8_t hour, std::uint8_t minutes, std::uint8_t seconds, std::uint8_t daysMask) {
    return fmt::format("{:02}{:02}{:02}{:02X}", hour, minutes, seconds, daysMask);
}

EventTime ParseEventTime(std::string_view text) {
    if (text.size() < 8) throw kplException(EError::Failed, "Invalid time variable");
    EventTime t;
    t.hour = ParseByte(text.substr(0, 2), "time");
    t.minutes = ParseByte(text.substr(2, 2), "time");
    t.seconds = ParseByte(text.substr(4, 2), "time");
    t.daysMask = ParseHexByte(text.substr(6, 2), "time");
    return t;
}

std::string RequireText(const JsonObject& object, std::string_view key, const std::string& missingMessage) {
    const JsonValue* v = object.find(key);
    if (!v) throw kplException(EError::Failed, missingMessage);
    auto text = v->TextForm();
    if (!text) throw kplException(EError::Failed, fmt::format("Invalid {} value", key));
    return *text;
}

std::string DateKey(std::uint16_t year, std::uint8_t month, std::uint8_t day) {
    return fmt::format("{:04}{:02}{:02}", year, month, day);
}

DateParts ParseDateKey(std::string_view text) {
    if (text.size() < 8) Fail("date", "days", text);
    DateParts d;
    d.year = ParseUInt16(text.substr(0, 4), "days");
    d.month = ParseByte(text.substr(4, 2), "days");
    d.day = ParseByte(text.substr(6, 2), "days");
    return d;
}

void WriteDateKey(JsonWriter& writer, const std::string& key) {
    bool plain = key.size() == 8 && key.front() != '0';
    for (char c : key)
        if (c < '0' || c > '9') plain = false;
    if (plain)
        writer.Raw(key);
    else
        writer.String(key);
}

namespace {

void AppendJson(std::string& out, const JsonValue& value);

void AppendObject(std::string& out, const JsonObject& o) {
    out += '{';
    bool first = true;
    for (const auto& [key, item] : o) {
        if (!first) out += ',';
        first = false;
        out += JsonWriter::Quote(key);
        out += ':';
        AppendJson(out, item);
    }
    out += '}';
}

void AppendJson(std::string& out, const JsonValue& value) {
    struct V {
        std::string& out;
        void operator()(std::monostate) const { out += "null"; }
        void operator()(bool b) const { out += b ? "true" : "false"; }
        void operator()(std::int64_t i) const { out += std::to_string(i); }
        void operator()(const JsonDecimal& d) const { out += d.digits; }
        void operator()(double d) const {
            JsonWriter w;
            w.Double(d);
            out += w.str();
        }
        void operator()(const std::string& s) const { out += JsonWriter::Quote(s); }
        void operator()(const JsonArrayPtr& a) const {
            out += '[';
            bool first = true;
            if (a)
                for (const auto& item : *a) {
                    if (!first) out += ',';
                    first = false;
                    AppendJson(out, item);
                }
            out += ']';
        }
        void operator()(const JsonObjectPtr& o) const {
            if (o)
                AppendObject(out, *o);
            else
                out += "{}";
        }
    };
    std::visit(V{out}, value.storage());
}

} // namespace

std::string JsonText(const JsonValue& value) {
    std::string out;
    AppendJson(out, value);
    return out;
}

std::string JsonText(const JsonObject& object) {
    std::string out;
    AppendObject(out, object);
    return out;
}

} // namespace kpl::timerjson
