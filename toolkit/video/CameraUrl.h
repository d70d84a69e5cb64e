#pragma once
// CameraUrl: a camera address of the form http://[user:password@]host[:port][/path] as
// the camera clients and the classic camera view read it, and the HTTP/1.0 request the
// clients send for it.
//
// Parsing: "http://" is found in any letter case (text in front of it is ignored); the
// path runs from the first '/' after it to the end (query included), "/" when there is
// none; user and password are split at the first ':' of the user information; a port
// that is not an unsigned 16-bit number gives 80. Nothing is percent-decoded. An IPv6
// literal stands in brackets ("http://[::1]:8080/"); the host is then the address alone
// and the Host line puts it back in brackets.
//
// A control character or a space in the host, the user, the password or the path makes
// the address malformed: such text would change the request lines.
#include <cstdint>
#include <string>
#include <string_view>

namespace kpl::Video {

struct CameraUrl {
    enum class EResult {
        Ok = 0,
        NoScheme = 1,  // no "http://"
        Malformed = 2, // "@" without ':' in front of it
        Unsafe = 3,    // a control character or a space in a part
    };

    EResult result = EResult::NoScheme;
    std::string host;
    std::uint16_t port = 80;
    std::string path;
    std::string user;
    std::string password;

    bool ok() const { return result == EResult::Ok; }
    // User and password are both given.
    bool hasCredentials() const { return !user.empty() && !password.empty(); }

    static CameraUrl Parse(std::string_view source);

    // The request, each line ended by CR LF: "GET <path> HTTP/1.0", "Host: <host>:<port>",
    // "Connection: keep-alive", "User-Agent: Mozilla/5.0", with credentials
    // "Authorization: Basic <base64 of user:password>", and the empty line. Empty for an
    // address that did not parse.
    std::string Request() const;

    // The address with its user information removed, for requests sent with the
    // credentials in a header: "http://u:p@cam/x" gives "http://cam/x".
    static std::string WithoutUserInfo(std::string_view source);

    // The text of `source` fit for a log line or an error text: without user information
    // (platform::RemoveUserInfo; also when the scheme is missing) and with control
    // characters shown as '?'.
    static std::string Redacted(std::string_view source);
};

std::string ToString(CameraUrl::EResult result);

} // namespace kpl::Video
