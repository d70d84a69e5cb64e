#pragma once
// Addresses in log lines: a camera or server URL may carry a user and a password in its
// user information ("rtsp://user:secret@camera/live"). Every line that may hold such a
// URL passes through RemoveUserInfo first.
#include <string>
#include <string_view>

namespace platform {

// `text` with the user information of every "scheme://" address removed: from the "//"
// up to the last '@' before the address ends (white space, a quote, '<', '>' or the end
// of the text), so a password holding '/', ':' or '@' goes whole. Other text is kept.
std::string RemoveUserInfo(std::string_view text);

} // namespace platform
