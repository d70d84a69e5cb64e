#pragma once
// Text that comes from outside (a server, a project file) made safe for one log line:
// every control character (below 0x20, 0x7F, and the C1 controls U+0080 to U+009F) and
// every byte that is no part of valid UTF-8 is written as \xNN per byte (upper-case
// hexadecimal), so such text can neither end a log line, forge another one nor reach a
// terminal as a control sequence. Valid UTF-8 of any other code point is kept as it is.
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
