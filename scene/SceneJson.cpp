/*
 * Turns members of a JSON object into typed C++ values, and throws when a required one is absent
 * or unreadable. A read by key runs in stages: Require finds the member, a reader ending in Of
 * looks at the kind of value it holds, and a To function parses its text when no direct conversion
 * applies. The Try functions report bad text as an empty optional instead of throwing. No state is
 * kept between calls, so the readers can be used in any order.
 */
#include "scene/SceneJson.h"

#include "core/kplException.h"
#include "platform/InvariantNumber.h"
#include "platform/StringCompare.h"
#include "platform/Utf8.h"
#include "scene/TimerJson.h"

#include <cmath>
#include <limits>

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

// Takes the bare result of a lookup, so every required read turns absence into the same error. The
// reference is to the value the pointer named, not to a copy.
const JsonValue& Require(const JsonValue* found, std::string_view key) {
    if (!found) Fail("Missing key \"" + std::string(key) + "\"");
    return *found;
}

const JsonValue& Require(const JsonObject& o, std::string_view key) { return Require(o.find(key), key); }

std::string TextOf(const JsonValue& v, std::string_view key) {
    if (const std::string* s = v.asString()) return *s;
    auto text = v.TextForm();
    if (!text) Fail("Invalid " + std::string(key) + " value");
    return std::move(*text);
}

std::string Text(const JsonObject& o, std::string_view key) { return TextOf(Require(o, key), key); }

std::optional<std::string> OptText(const JsonObject& o, std::string_view key) {
    const JsonValue* v = o.find(key);
    // Only an absent key gives nullopt. A present value without text form throws below, so a
    // caller never mistakes a malformed member for a missing one.
    if (!v) return std::nullopt;
    if (const std::string* s = v->asString()) return *s;
    auto text = v->TextForm();
    if (!text) Fail("Invalid " + std::string(key) + " value");
    return text;
}

JsonObjectPtr Object(const JsonObject& o, std::string_view key) {
    auto p = Require(o, key).asObject();
    if (!p) Fail("Invalid " + std::string(key) + " object");
    return p;
}

const JsonObject& ObjectOf(const JsonValue& v, std::string_view key) {
    // Looks into the variant itself, so no shared pointer is copied and the result must not
    // outlive the value's hold on the object. Another kind and a null pointer both fail here,
    // before the dereference.
    const auto* p = std::get_if<JsonObjectPtr>(&v.storage());
    if (!p || !*p) Fail("Invalid " + std::string(key) + " object");
    return **p;
}

const JsonObject& ObjectAt(const JsonObject& o, std::string_view key) { return ObjectOf(Require(o, key), key); }

const JsonArray& ArrayAt(const JsonObject& o, std::string_view key) {
    const auto* p = std::get_if<JsonArrayPtr>(&Require(o, key).storage());
    if (!p || !*p) Fail("Invalid " + std::string(key) + " array");
    return **p;
}

const JsonObject* ObjectIn(const JsonValue& v) {
    const auto* p = std::get_if<JsonObjectPtr>(&v.storage());
    // Null covers two cases: the value is of another kind, or it holds an object pointer that is
    // itself null.
    return p ? p->get() : nullptr;
}

JsonArrayPtr Array(const JsonObject& o, std::string_view key) {
    auto p = Require(o, key).asArray();
    if (!p) Fail("Invalid " + std::string(key) + " array");
    return p;
}

std::optional<bool> TryBool(std::string_view text) {
    const std::string_view t = TrimBlanks(text);
    // Only "true" and "false" in any letter case are booleans: no other letter's lower
    // case is one of theirs, so the ASCII comparison decides.
    if (platform::EqualsAsciiIgnoreCase(t, "true")) return true;
    if (platform::EqualsAsciiIgnoreCase(t, "false")) return false;
    return std::nullopt;
}

bool ToBool(std::string_view text, std::string_view key) {
    auto b = TryBool(text);
    // Quotes the text as it came in, with the blanks that TryBool ignored.
    if (!b) Fail("Invalid boolean for " + std::string(key) + ": \"" + std::string(text) + "\"");
    return *b;
}

std::int32_t ToInt32(std::string_view text, std::string_view key) { return kpl::timerjson::ParseInt32(text, key); }

std::optional<std::int32_t> TryInt32(std::string_view text) {
    try {
        // The key is a filler: its only use would be in an error message, and the handler below
        // drops the exception. Callers learn that parsing failed, not why.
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
    // A finite double beyond float's range is refused, since casting it has no defined result:
    // 1e39 gives nullopt. Infinity and NaN skip this test and are cast as they are.
    if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(d);
}

float ToFloat(std::string_view text, std::string_view key) {
    auto f = TryFloat(text);
    if (!f) Fail("Invalid number for " + std::string(key) + ": \"" + std::string(text) + "\"");
    return *f;
}

// The typed readers take a value of the matching JSON kind as it stands and read every
// other value through its text form, which gives the same result (and the same error).
bool BoolOf(const JsonValue& v, std::string_view key) {
    if (const bool* b = v.asBool()) return *b;
    if (const std::string* s = v.asString()) return ToBool(*s, key);
    return ToBool(TextOf(v, key), key);
}

std::int32_t Int32Of(const JsonValue& v, std::string_view key) {
    // Only values from 0 to 2147483647 are cast directly. A negative number or 3000000000 goes on
    // through its text, so ToInt32 decides between a result and the error.
    if (const std::int64_t* i = v.asInt(); i && *i >= 0 && *i <= std::numeric_limits<std::int32_t>::max())
        return static_cast<std::int32_t>(*i);
    if (const std::string* s = v.asString()) return ToInt32(*s, key);
    return ToInt32(TextOf(v, key), key);
}

std::uint8_t ByteOf(const JsonValue& v, std::string_view key) {
    // 255 is the last value cast directly; 256 and negative numbers go through ToByte, which keeps
    // its error the one for text.
    if (const std::int64_t* i = v.asInt(); i && *i >= 0 && *i <= 255) return static_cast<std::uint8_t>(*i);
    if (const std::string* s = v.asString()) return ToByte(*s, key);
    return ToByte(TextOf(v, key), key);
}

float FloatOf(const JsonValue& v, std::string_view key) {
    // Integers of the model and doubles convert as their text would read (the text of
    // a double reads back the same double).
    if (const std::int64_t* i = v.asInt()) return static_cast<float>(static_cast<double>(*i));
    // Infinity, NaN and doubles too large for a float are left to the text path, where TryFloat's
    // rules apply.
    if (const double* d = v.asDouble(); d && std::isfinite(*d) && std::fabs(*d) <= std::numeric_limits<float>::max())
        return static_cast<float>(*d);
    if (const std::string* s = v.asString()) return ToFloat(*s, key);
    return ToFloat(TextOf(v, key), key);
}

// The shorthands by key can fail in two ways: Require reports a missing key, and the Of reader
// reports a value that does not convert.
bool Bool(const JsonObject& o, std::string_view key) { return BoolOf(Require(o, key), key); }
std::int32_t Int32(const JsonObject& o, std::string_view key) { return Int32Of(Require(o, key), key); }
std::uint8_t Byte(const JsonObject& o, std::string_view key) { return ByteOf(Require(o, key), key); }
float Float(const JsonObject& o, std::string_view key) { return FloatOf(Require(o, key), key); }

} // namespace kpl::Ruvo::scenejson
