#pragma once
// Text that comes from outside (a server, a project file) made safe for one log line:
// every control character (below 0x20, and 0x7F) is written as \xNN (upper-case
// hexadecimal), so such text can neither end a log line nor forge another one.
// Everything else, UTF-8 sequences included, is kept as it is.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

std::string EscapeLogText(std::string_view text);

// The longest text from a file or the command line (a host, a user, a key, a path) that
// goes into a log line or a message whole, in code points.
inline constexpr std::size_t kLogTextLimit = 160;

// EscapeLogText of at most the first `maxCodePoints` code points of `text`, followed by
// "…" when the text was longer: a huge value cannot fill the log.
std::string BoundLogText(std::string_view text, std::size_t maxCodePoints = kLogTextLimit);

} // namespace platform
