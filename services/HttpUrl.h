#pragma once
// HttpUrl: an absolute http or https address, read with libcurl's URL parser. It keeps
// the user information apart: wire() is the address without it, which is all that is
// ever sent or logged.
#include <optional>
#include <string>
#include <string_view>

class HttpUrl {
public:
    // An absolute http or https URL; none (with the reason in `error`) otherwise.
    static std::optional<HttpUrl> Parse(std::string_view text, std::string* error = nullptr);
    // `reference` (absolute, or relative to this address, as a "Location" header gives
    // it) as an absolute address; none when it does not read.
    std::optional<HttpUrl> Resolve(std::string_view reference, std::string* error = nullptr) const;

    const std::string& scheme() const { return m_scheme; }
    const std::string& host() const { return m_host; }
    // The port, the scheme's default when none is written.
    int port() const { return m_port; }
    bool hasUserInfo() const { return m_hasUserInfo; }
    // The user information, percent-escapes decoded: the user is the text before the
    // first ':', the password everything after it.
    const std::string& user() const { return m_user; }
    const std::string& password() const { return m_password; }
    // Path and query as sent in the request line ("/" at least).
    const std::string& pathAndQuery() const { return m_pathAndQuery; }
    // The address without user information and fragment: what goes on the wire and into
    // log lines.
    const std::string& wire() const { return m_wire; }
    // Same scheme, host and port.
    bool SameOrigin(const HttpUrl& other) const;

    // `text` as one value of a query: every byte but letters, digits and "-_.~"
    // percent-encoded in upper-case hexadecimal.
    static std::string PercentEncode(std::string_view text);

private:
    HttpUrl() = default;

    std::string m_scheme, m_host, m_user, m_password, m_pathAndQuery, m_wire;
    int m_port = 0;
    bool m_hasUserInfo = false;
};
