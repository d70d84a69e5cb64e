#pragma once
// DigestHttpWebRequest: one HTTP request against a server that may protect the resource
// with Digest access authentication (MD5, quality of protection "auth"). GetResponse
// answers a 401 challenge once with the user and password it holds, follows 301 and 302
// redirects itself and returns the 200 or 202 response.
//
// The challenge (realm, nonce, qop, opaque, client nonce and its time, nonce count)
// belongs to the object and is reused by its later calls for an hour, with a growing
// nonce count. Credentials go only to the scheme, host and port of the address a call
// first requested: a challenge from another origin reached by a redirect is not
// answered, and no header is sent there. One call at a time per object.
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Clock.h"
#include "platform/Crypto.h"
#include "services/HttpUrl.h"
#include "services/HttpWebRequest.h"

class DigestHttpWebRequest {
public:
    // The number of passes (exchanges, or an unauthenticated exchange and its answer)
    // a call makes at most before it gives up.
    static constexpr int kMaxPasses = 10;

    // The clock (the process default clock when null) measures the age of the client
    // nonce; it must outlive the object.
    DigestHttpWebRequest(std::string user, std::string password, platform::IClock* clock = nullptr);
    DigestHttpWebRequest(std::string user, std::string password, std::string realm, platform::IClock* clock = nullptr);

    const std::string& Method() const { return m_requestMethod; }
    void set_Method(std::string method) { m_requestMethod = std::move(method); }
    const std::string& ContentType() const { return m_contentType; }
    void set_ContentType(std::string contentType) { m_contentType = std::move(contentType); }
    const platform::Bytes& PostData() const { return m_postData; }
    void set_PostData(platform::Bytes data) { m_postData = std::move(data); }

    // The 200 or 202 response for `uri`. Throws WebException for a failed exchange or an
    // error status (the one of an answered challenge included) and kpl::kplException
    // for a challenge it cannot read, a redirect without "Location" and a call that
    // ends without a result.
    HttpWebResponse GetResponse(const std::string& uri);

    // A request for `uri` (its user information left out), with method, content type,
    // body and, when asked, the "Authorization" header.
    HttpWebRequest CreateHttpWebRequestObject(const std::string& uri, bool addAuthenticationHeader = false);
    // The "Authorization" value for `uri`; raises the nonce count first.
    std::string ComputeDigestHeader(const std::string& uri);
    // Reads realm, nonce, qop and opaque of a "WWW-Authenticate" value (in that order,
    // each replacing the stored one as it is read), then starts a new client nonce with
    // a count of 0. Throws "Header {name} not found" for the first one missing.
    void ReadChallenge(std::string_view digestAuthHeader);

    // MD5 of the text's ASCII form (a character outside ASCII counts as '?'), as 32
    // lower-case hexadecimal digits: vnUtility::CalculateMD5Hash.
    static std::string ComputeMd5Hash(std::string_view text);
    // The value of `attributeName="value"` at its first place in the header text.
    // Throws "Header {attributeName} not found".
    static std::string GetDigestHeaderAttribute(std::string_view attributeName, std::string_view digestAuthHeader);

    // Bounds and cancellation of the exchanges.
    void set_maxResponseBytes(std::size_t n) { m_maxResponseBytes = n; }
    void set_cancellation(std::shared_ptr<HttpCancellation> cancellation) { m_cancellation = std::move(cancellation); }
    // Where client nonces come from (16 random bytes in hex unless set): for tests.
    void set_clientNonceSource(std::function<std::string()> source) { m_cnonceSource = std::move(source); }

    int nc() const { return m_nc; }
    const std::string& cnonce() const { return m_cnonce; }
    const std::string& qop() const { return m_qop; }

private:
    HttpWebRequest prepare(const HttpUrl& url, bool addAuthenticationHeader);
    std::string digest_header(const HttpUrl& url);
    HttpWebResponse send(HttpWebRequest& request) const;
    // A stored challenge of `origin` made less than an hour ago.
    bool challenge_is_fresh(const std::string& origin) const;

    std::string m_user;
    std::string m_password;
    std::string m_realm;
    std::string m_nonce;
    std::string m_qop;
    std::string m_cnonce;
    std::string m_opaque;
    std::chrono::steady_clock::time_point m_cnonceDate;
    int m_nc = 0;
    std::string m_requestMethod = "GET";
    std::string m_contentType;
    platform::Bytes m_postData;

    platform::IClock* m_clock;
    std::string m_challengeOrigin; // scheme, host and port the stored challenge came from
    std::size_t m_maxResponseBytes = HttpWebRequest::kDefaultMaxResponseBytes;
    std::shared_ptr<HttpCancellation> m_cancellation;
    std::function<std::string()> m_cnonceSource;
};
