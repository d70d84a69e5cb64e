#pragma once
// Text that comes from outside (a server, a project file) made safe for one log line:
// every control character (below 0x20, and 0x7F) is written as \xNN (upper-case
// hexadecimal), so such text can neither end a log line nor forge another one.
// Everything else, UTF-8 sequences included, is kept as it is.
#include <string>
#include <string_view>

namespace platform {

std::string EscapeLogText(std::string_view text);

} // namespace platform
