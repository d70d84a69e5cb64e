#include "scene/SceneJson.h"

#include "core/kplException.h"
#include "platform/InvariantNumber.h"
#include "platform/Utf8.h"
#include "scene/TimerJson.h"

#include <cmath>
#include <limits>

#include <unicode/uchar.h>

namespace kpl::Ruvo::scenejson {

namespace {

[[noreturn]] void Fail(std::string message) { throw kplException(EError::Failed, message); }

std::string_view TrimBlanks(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

} // namespace

const JsonValue& Require(const JsonObject& o, std::string_view key) {
    const JsonValue* v = o.find(key);
    if (!v) Fail("Missing key \"" + std::string(key) + "\"");
    return *v;
}

std::string Text(const JsonObject& o, std::string_view key) {
    auto text = Require(o, key).TextForm();
    if (!text) Fail("Invalid " + std::string(key) + " value");
    return *text;
}

std::optional<std::string> OptText(const JsonObject& o, std::string_view key) {
    if (!o.contains(key)) return std::nullopt;
    return Text(o, key);
}

JsonObjectPtr Object(const JsonObject& o, std::string_view key) {
    auto p = Require(o, key).asObject();
    if (!p) Fail("Invalid " + std::string(key) + " object");
    return p;
}

JsonArrayPtr Array(const JsonObject& o, std::string_view key) {
    auto p = Require(o, key).asArray();
    if (!p) Fail("Invalid " + std::string(key) + " array");
    return p;
}

std::optional<bool> TryBool(std::string_view text) {
    std::string t = Lower(TrimBlanks(text));
    if (t == "true") return true;
    if (t == "false") return false;
    return std::nullopt;
}

bool ToBool(std::string_view text, std::string_view key) {
    auto b = TryBool(text);
    if (!b) Fail("Invalid boolean for " + std::string(key) + ": \"" + std::string(text) + "\"");
    return *b;
}

std::int32_t ToInt32(std::string_view text, std::string_view key) { return kpl::timerjson::ParseInt32(text, key); }

std::optional<std::int32_t> TryInt32(std::string_view text) {
    try {
        return kpl::timerjson::ParseInt32(text, "value");
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<std::uint32_t> TryUInt32(std::string_view text) {
    try {
        return kpl::timerjson::ParseUInt32(text, "value");
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::uint8_t ToByte(std::string_view text, std::string_view key) { return kpl::timerjson::ParseByte(text, key); }

std::optional<float> TryFloat(std::string_view text) {
    double d = 0;
    if (!platform::ParseInvariantReal(TrimBlanks(text), d, true)) return std::nullopt;
    if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(d);
}

float ToFloat(std::string_view text, std::string_view key) {
    auto f = TryFloat(text);
    if (!f) Fail("Invalid number for " + std::string(key) + ": \"" + std::string(text) + "\"");
    return *f;
}

bool Bool(const JsonObject& o, std::string_view key) { return ToBool(Text(o, key), key); }
std::int32_t Int32(const JsonObject& o, std::string_view key) { return ToInt32(Text(o, key), key); }
std::uint8_t Byte(const JsonObject& o, std::string_view key) { return ToByte(Text(o, key), key); }
float Float(const JsonObject& o, std::string_view key) { return ToFloat(Text(o, key), key); }

std::string Lower(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    char32_t cp = 0;
    while (pos < text.size()) {
        if (!platform::NextCodePoint(text, pos, cp)) break;
        platform::AppendUtf8(out, static_cast<char32_t>(u_tolower(static_cast<UChar32>(cp))));
    }
    return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return Lower(a) == Lower(b); }

} // namespace kpl::Ruvo::scenejson
