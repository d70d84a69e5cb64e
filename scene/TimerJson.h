#pragma once
// Shared reading and writing helpers of the week timers, their calendars and the
// recorders: strict invariant-culture number parsing (leading and trailing white
// space and a sign allowed, as the server's own readers accept), the eight-character
// event key, the yyyyMMdd date key and the compact text of a JSON value.
//
// The Parse* functions throw kpl::kplException (Failed) naming the key they read.
#include "core/kplJson.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kpl::timerjson {

std::uint32_t ParseUInt32(std::string_view text, std::string_view key);
std::int32_t ParseInt32(std::string_view text, std::string_view key);
std::uint16_t ParseUInt16(std::string_view text, std::string_view key);
std::uint8_t ParseByte(std::string_view text, std::string_view key);
std::uint8_t ParseHexByte(std::string_view text, std::string_view key);
std::optional<std::uint8_t> TryParseByte(std::string_view text);

// Hour, minutes and seconds as (at least) two decimal digits each, then the days
// mask as two upper-case hexadecimal digits: 07:30:00 on mask 0x85 is "07300085".
std::string EventKey(std::uint8_t hour, std::uint8_t minutes, std::uint8_t seconds, std::uint8_t daysMask);

struct EventTime {
    std::uint8_t hour = 0;
    std::uint8_t minutes = 0;
    std::uint8_t seconds = 0;
    std::uint8_t daysMask = 0;
};
// Reads the first eight characters of an event's "time" text; a shorter text or a
// field that does not parse throws.
EventTime ParseEventTime(std::string_view text);

// The text form of `object[key]`: throws `missingMessage` when the key is absent and
// "Invalid <key> value" when the value has no text form (null, object, array).
std::string RequireText(const JsonObject& object, std::string_view key, const std::string& missingMessage);

// yyyyMMdd.
std::string DateKey(std::uint16_t year, std::uint8_t month, std::uint8_t day);
struct DateParts {
    std::uint16_t year = 0;
    std::uint8_t month = 0;
    std::uint8_t day = 0;
};
// Year from characters 1-4, month 5-6, day 7-8; throws on a short text or bad digits.
DateParts ParseDateKey(std::string_view text);
// Appends a date key to a JSON array being written: as a bare number when the key is
// eight digits without a leading zero (the form the server reads), else as a string
// so that the text stays valid JSON and reads back to the same key.
void WriteDateKey(JsonWriter& writer, const std::string& key);

// The compact JSON text of a value (for log lines).
std::string JsonText(const JsonValue& value);
std::string JsonText(const JsonObject& object);

} // namespace kpl::timerjson
