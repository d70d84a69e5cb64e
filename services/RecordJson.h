#pragma once
// Readers shared by the records that travel as JSON text between the app and the
// server's plug-ins (check-in, forced timers, irrigation, time intervals). Every value is
// read from its text form (JsonValue::TextForm), so a JSON number and a string of its
// digits read alike; dates and numbers are read in the invariant culture, whatever the
// device's language.
#include "core/kplJson.h"
#include "platform/DateTime.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// A JSON array of `count` objects, object `i` written by `write(i, writer)` between its
// braces, each with the space after its opening brace that the plug-ins' own writer leaves.
std::string WriteObjectArray(std::size_t count, const std::function<void(std::size_t, kpl::JsonWriter&)>& write);

// Reads an array of `record` objects (the name is for the log). Null elements are
// passed over; an element that is no object, or that holds one of `keys` as null, ends
// the read there (logged); an element without one of `keys` is skipped (logged).
// `read(i, values)` gets element i's values of `keys`, in their order.
void ReadObjectArray(std::string_view text, std::string_view record, std::initializer_list<const char*> keys,
                     const std::function<void(std::size_t, const std::vector<const kpl::JsonValue*>&)>& read);

} // namespace recordjson
