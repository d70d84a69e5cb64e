#pragma once
// Readers shared by the records that travel as JSON text between the app and the
// server's plug-ins (check-in, forced timers, irrigation, time intervals). Every value is
// read from its text form (JsonValue::TextForm), so a JSON number and a string of its
// digits read alike; dates and numbers are read in the invariant culture, whatever the
// device's language.
#include "core/kplJson.h"
#include "platform/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace recordjson {

// A date-time in one of the forms "MM/dd/yyyy HH:mm", "MM/dd/yyyy HH:mm:ss",
// "MM/dd/yyyy" (midnight) or ISO "yyyy-MM-ddTHH:mm:ss" with an optional fraction of up
// to seven digits and an optional zone designator ("Z", "+hh:mm", "-hhmm", "+hh"),
// which is read and ignored: the result is the wall-clock time as written. White space
// around the text is allowed.
std::optional<platform::DateTime> ParseDateTime(std::string_view text);

// A 32-bit signed decimal integer; white space around and a leading sign allowed.
std::optional<std::int32_t> ParseInt32(std::string_view text);

// "true" or "false" in any letter case, white space around allowed.
std::optional<bool> ParseFlag(std::string_view text);

// The text form of a value (strings as they are, numbers in invariant digits, booleans
// "True"/"False"); none for null, objects and arrays.
inline std::optional<std::string> Text(const kpl::JsonValue& value) { return value.TextForm(); }

// The written forms.
inline constexpr std::string_view kMinuteDateFormat = "MM/dd/yyyy HH:mm";
inline constexpr std::string_view kSecondDateFormat = "MM/dd/yyyy HH:mm:ss";
std::string FormatDateTime(const platform::DateTime& value, std::string_view format);
inline const char* FlagText(bool value) { return value ? "True" : "False"; }

} // namespace recordjson
