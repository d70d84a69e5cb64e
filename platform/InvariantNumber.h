#pragma once
// Culture-invariant reading and writing of real numbers ('.' as decimal point).
#include <string>
#include <string_view>

namespace platform {

// Parses [sign] digits [. digits] [e|E [sign] digits], also ".5" and "5."; with
// `allowGroups`, ',' group separators after the first digit of the integer part are
// skipped ("1,234.5"). "NaN", "Infinity" and "-Infinity" (any letter case) are read too.
// The whole text must be the number. Values beyond the range read as infinity, tiny
// ones as zero.
bool ParseInvariantReal(std::string_view text, double& value, bool allowGroups = false);

// The round-trip text of a double: the shortest digits that read back the same value,
// "." as decimal point; exponent form ("1E+15", "1E-05") when the integer part would
// need more places than max(digits, 15) or the first digit is at the fifth decimal place
// or later; "NaN", "Infinity", "-Infinity"; negative zero is "-0".
std::string FormatRoundTrip(double v);

} // namespace platform
