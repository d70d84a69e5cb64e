#include "services/HttpUrl.h"
#include "platform/StringCompare.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace {

struct UrlDeleter {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlDeleter>;

struct CurlText {
    char* text = nullptr;
    ~CurlText() { curl_free(text); }
};

// The part, or none when it is absent.
std::optional<std::string> Part(CURLU* u, CURLUPart part, unsigned flags = 0) {
    CurlText t;
    if (curl_url_get(u, part, &t.text, flags) != CURLUE_OK || !t.text) return std::nullopt;
    return std::string(t.text);
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

} // namespace

std::optional<HttpUrl> HttpUrl::Parse(std::string_view text, std::string* error) {
    UrlHandle u(curl_url());
    if (!u) {
        SetError(error, "the URL parser could not be created");
        return std::nullopt;
    }
    const std::string copy(text);
    if (const CURLUcode rc = curl_url_set(u.get(), CURLUPART_URL, copy.c_str(), 0); rc != CURLUE_OK) {
        SetError(error, std::string("invalid URL (") + curl_url_strerror(rc) + ")");
        return std::nullopt;
    }
    HttpUrl url;
    url.m_scheme = platform::ToLowerAscii(Part(u.get(), CURLUPART_SCHEME).value_or(""));
    if (url.m_scheme != "http" && url.m_scheme != "https") {
        SetError(error, "not an http or https URL");
        return std::nullopt;
    }
    url.m_host = Part(u.get(), CURLUPART_HOST).value_or("");
    if (url.m_host.empty()) {
        SetError(error, "invalid URL (no host)");
        return std::nullopt;
    }
    const std::string port = Part(u.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT).value_or("0");
    url.m_port = std::atoi(port.c_str());
    const auto user = Part(u.get(), CURLUPART_USER, CURLU_URLDECODE);
    const auto password = Part(u.get(), CURLUPART_PASSWORD, CURLU_URLDECODE);
    url.m_hasUserInfo = user.has_value() || password.has_value();
    url.m_user = user.value_or("");
    url.m_password = password.value_or("");

    curl_url_set(u.get(), CURLUPART_USER, nullptr, 0);
    curl_url_set(u.get(), CURLUPART_PASSWORD, nullptr, 0);
    curl_url_set(u.get(), CURLUPART_FRAGMENT, nullptr, 0);
    url.m_wire = Part(u.get(), CURLUPART_URL).value_or("");
    url.m_pathAndQuery = Part(u.get(), CURLUPART_PATH).value_or(std::string());
    if (url.m_pathAndQuery.empty()) url.m_pathAndQuery.push_back('/');
    if (const auto query = Part(u.get(), CURLUPART_QUERY)) url.m_pathAndQuery += "?" + *query;
    if (url.m_wire.empty()) {
        SetError(error, "invalid URL");
        return std::nullopt;
    }
    return url;
}

std::optional<HttpUrl> HttpUrl::Resolve(std::string_view reference, std::string* error) const {
    UrlHandle u(curl_url());
    if (!u || curl_url_set(u.get(), CURLUPART_URL, m_wire.c_str(), 0) != CURLUE_OK) {
        SetError(error, "invalid URL");
        return std::nullopt;
    }
    const std::string copy(reference);
    if (const CURLUcode rc = curl_url_set(u.get(), CURLUPART_URL, copy.c_str(), 0); rc != CURLUE_OK) {
        SetError(error, std::string("invalid URL (") + curl_url_strerror(rc) + ")");
        return std::nullopt;
    }
    // Read back with its user information, which Parse keeps apart again.
    const auto text = Part(u.get(), CURLUPART_URL);
    if (!text) {
        SetError(error, "invalid URL");
        return std::nullopt;
    }
    return Parse(*text, error);
}

bool HttpUrl::SameOrigin(const HttpUrl& other) const {
    return m_scheme == other.m_scheme && platform::ToLowerAscii(m_host) == platform::ToLowerAscii(other.m_host) &&
           m_port == other.m_port;
}

std::string HttpUrl::PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}
