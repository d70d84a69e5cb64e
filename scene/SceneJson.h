#pragma once
// Readers of the project JSON keys for the scene graph and its kinds. Values are read
// through their text form: booleans are "true" or "false" in any letter case, numbers
// invariant-culture text. The readers of required keys throw kpl::kplException
// (Failed) naming the key, which ends the parsing of that component.
#include "core/kplJson.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kpl::Ruvo::scenejson {

// The value of a required key; throws when absent.
const JsonValue& Require(const JsonObject& o, std::string_view key);
// The text form of a required key; throws when absent or without text form.
std::string Text(const JsonObject& o, std::string_view key);
// The text form of a key when present (a present key without text form throws).
std::optional<std::string> OptText(const JsonObject& o, std::string_view key);
// The object or array of a required key; throws when absent or of another form.
JsonObjectPtr Object(const JsonObject& o, std::string_view key);
JsonArrayPtr Array(const JsonObject& o, std::string_view key);
// The object of a required key without taking a share of it (valid while `o` is).
const JsonObject& ObjectAt(const JsonObject& o, std::string_view key);
// The array of a required key without taking a share of it (valid while `o` is).
const JsonArray& ArrayAt(const JsonObject& o, std::string_view key);
// The object a value holds without taking a share of it; null when it holds none.
const JsonObject* ObjectIn(const JsonValue& v);

// "true" / "false" in any letter case, blanks around allowed; throws otherwise.
bool ToBool(std::string_view text, std::string_view key);
std::optional<bool> TryBool(std::string_view text);
std::int32_t ToInt32(std::string_view text, std::string_view key);
std::optional<std::int32_t> TryInt32(std::string_view text);
std::optional<std::uint32_t> TryUInt32(std::string_view text);
std::uint8_t ToByte(std::string_view text, std::string_view key);
float ToFloat(std::string_view text, std::string_view key);
std::optional<float> TryFloat(std::string_view text);

bool Bool(const JsonObject& o, std::string_view key);
std::int32_t Int32(const JsonObject& o, std::string_view key);
std::uint8_t Byte(const JsonObject& o, std::string_view key);
float Float(const JsonObject& o, std::string_view key);

// The same readers for a value already looked up (`found` null: the key is absent),
// with the same results and errors, for a record read in one walk over its members.
const JsonValue& Require(const JsonValue* found, std::string_view key);
std::string TextOf(const JsonValue& v, std::string_view key);
const JsonObject& ObjectOf(const JsonValue& v, std::string_view key);
bool BoolOf(const JsonValue& v, std::string_view key);
std::int32_t Int32Of(const JsonValue& v, std::string_view key);
std::uint8_t ByteOf(const JsonValue& v, std::string_view key);
float FloatOf(const JsonValue& v, std::string_view key);

} // namespace kpl::Ruvo::scenejson
