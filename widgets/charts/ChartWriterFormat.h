#pragma once
// The writing rules shared by the chart-writer objects: numbers in the general format with at most 15
// significant digits and "." as the decimal separator, coordinates rounded to four decimals, texts
// escaped for a JSON string, colour texts split into colour and alpha.
#include "platform/Culture.h"

#include <string>
#include <string_view>

namespace ZUrereRodaza::libs::Charts::detail {

// A copy of `culture` whose decimal separator is ".".
platform::Culture WithDotDecimal(const platform::Culture& culture);
// The calling thread's current culture with "." as the decimal separator.
const platform::Culture& CurrentWithDot();

// A double as the document writes it: general format, 15 significant digits, fixed notation for the
// decimal exponents -4 to 14, else a mantissa and a signed exponent of at least two digits.
std::string Num(double value);
// Rounded to four decimal places, halves away from zero, then written as Num.
std::string Num4(double value);
// The text's characters safe inside a JSON string: quote, backslash and control characters escaped,
// every other byte unchanged.
std::string Escape(std::string_view text);
// `"key":"value"` with the value escaped.
std::string Pair(std::string_view key, std::string_view value);

// A composite format with one argument ("{0:0}", "{0:N2} kW", "{0}"; "{{" and "}}" are braces) applied
// to value in the culture; a malformed format throws platform::FormatError.
std::string FormatComposite(std::string_view format, double value, const platform::Culture& culture);

// Splits a full colour RRGGBBAA into its first six and next two characters; a text shorter than eight
// characters throws kpl::kplException (OutOfRange) and leaves both outputs unchanged.
void SplitColor(const std::string& rgba, std::string& color, std::string& alpha);

} // namespace ZUrereRodaza::libs::Charts::detail
