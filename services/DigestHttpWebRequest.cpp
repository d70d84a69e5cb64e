/*
 * Sends HTTP requests and answers Digest challenges with a stored user and password. GetResponse
 * drives the exchange: prepare builds each request, a 401 goes through ChallengeOf to
 * ReadChallenge, and digest_header turns the stored challenge into the "Authorization" value for a
 * second try. The challenge stays in the object, so later calls to the same origin can send the
 * header at once while it is fresh. ReadChallenge has to come before digest_header, which hashes
 * whatever nonce and client nonce are stored and raises the nonce count on each call.
 */
#include "services/DigestHttpWebRequest.h"

#include "platform/StringCompare.h"
#include "services/vnUtility.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace {

constexpr const char* kFinalFailure =
    "Error: Either authentication failed, authorization failed or the resource doesn't exist";

// The text that decides where credentials may go. The host is lowered because host names ignore
// case, and the port is always written out, so two addresses match only when scheme, host and port
// all do.
std::string Origin(const HttpUrl& url) {
    return url.scheme() + "://" + platform::ToLowerAscii(url.host()) + ":" + std::to_string(url.port());
}

HttpUrl ParseOrThrow(const std::string& uri) {
    std::string error;
    auto url = HttpUrl::Parse(uri, &error);
    // The address itself is left out of the message: it may carry credentials.
    if (!url) throw kpl::kplException(kpl::EError::InvalidArgument, "The address is not valid: " + error);
    return *url;
}

WebException StatusError(HttpWebResponse response) {
    // The message is built first because the next line moves the response into the exception,
    // where the caller can still read it.
    const std::string message = "The server answered with status " + std::to_string(response.statusCode);
    return WebException(message, std::move(response));
}

// The Digest challenge among the response's "WWW-Authenticate" headers (else the first
// one, else none).
std::string ChallengeOf(const HttpWebResponse& response) {
    const std::vector<std::string> all = response.Headers("WWW-Authenticate");
    // A server may offer several schemes, each in its own header, so a Digest one is preferred
    // wherever it stands. The fallback lets ReadChallenge fail with the name of the missing
    // attribute.
    for (const std::string& value : all) {
        if (platform::StartsWithAsciiIgnoreCase(value, "digest")) return value;
    }
    return all.empty() ? std::string() : all.front();
}

// "auth" when the challenge offers it among others ("auth,auth-int"), else the text as
// it came.
std::string ChooseQop(const std::string& offered) {
    std::size_t start = 0;
    // Walks the comma-separated tokens and trims blanks: "auth-int, auth" gives "auth-int", then
    // "auth", which matches. Comparing whole tokens keeps "auth-int" from passing as "auth". At
    // the last token end is the size, so start moves past it and the loop stops.
    while (start <= offered.size()) {
        std::size_t end = offered.find(',', start);
        if (end == std::string::npos) end = offered.size();
        std::string_view token(offered.data() + start, end - start);
        while (!token.empty() && (token.front() == ' ' || token.front() == '\t')) token.remove_prefix(1);
        while (!token.empty() && (token.back() == ' ' || token.back() == '\t')) token.remove_suffix(1);
        if (token == "auth") return "auth";
        start = end + 1;
    }
    return offered;
}

// A quoted-string's content: quotes and backslashes escaped.
std::string Quoted(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        // For example, a"b becomes a\"b, so the quote cannot end the quoted string early.
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

} // namespace

DigestHttpWebRequest::DigestHttpWebRequest(std::string user, std::string password, platform::IClock* clock)
    : m_user(std::move(user)), m_password(std::move(password)), m_clock(clock ? clock : &platform::DefaultClock()) {}

DigestHttpWebRequest::DigestHttpWebRequest(std::string user, std::string password, std::string realm,
                                           platform::IClock* clock)
    : DigestHttpWebRequest(std::move(user), std::move(password), clock) {
    // This realm serves digest_header only until ReadChallenge replaces it with the server's.
    m_realm = std::move(realm);
}

std::string DigestHttpWebRequest::ComputeMd5Hash(std::string_view text) { return vnUtility::CalculateMD5Hash(text); }

std::string DigestHttpWebRequest::GetDigestHeaderAttribute(std::string_view attributeName,
                                                           std::string_view digestAuthHeader) {
    const std::string opening = std::string(attributeName) + "=\"";
    const std::size_t at = digestAuthHeader.find(opening);
    if (at != std::string_view::npos) {
        const std::size_t start = at + opening.size();
        // A later place of the name could only close at this same quote, so the first
        // place decides.
        const std::size_t end = digestAuthHeader.find('"', start);
        if (end != std::string_view::npos) return std::string(digestAuthHeader.substr(start, end - start));
    }
    throw kpl::kplException(kpl::EError::Failed, "Header " + std::string(attributeName) + " not found");
}

void DigestHttpWebRequest::ReadChallenge(std::string_view digestAuthHeader) {
    m_realm = GetDigestHeaderAttribute("realm", digestAuthHeader);
    m_nonce = GetDigestHeaderAttribute("nonce", digestAuthHeader);
    m_qop = ChooseQop(GetDigestHeaderAttribute("qop", digestAuthHeader));
    m_opaque = GetDigestHeaderAttribute("opaque", digestAuthHeader);
    // The count belongs to one nonce, so a new challenge starts it again and the next header
    // carries 1.
    m_nc = 0;
    if (m_cnonceSource) {
        m_cnonce = m_cnonceSource();
    } else {
        const platform::Bytes random = platform::RandomBytes(16);
        m_cnonce = platform::ToHexLower(random.data(), random.size());
    }
    // The age that challenge_is_fresh measures starts here, when the challenge is read.
    m_cnonceDate = m_clock->Now();
}

std::string DigestHttpWebRequest::ComputeDigestHeader(const std::string& uri) {
    return digest_header(ParseOrThrow(uri));
}

std::string DigestHttpWebRequest::digest_header(const HttpUrl& url) {
    ++m_nc;
    char nc[16];
    // Eight hexadecimal digits, so the first header after a challenge has 00000001 and the tenth
    // 0000000a. The same text goes into the hash and the header; the server recomputes the hash
    // from the header, so the two must agree.
    std::snprintf(nc, sizeof nc, "%08x", static_cast<unsigned>(m_nc));
    const std::string& path = url.pathAndQuery();
    // The hash takes the user name as it is; only the copy in the header is escaped.
    const std::string ha1 = ComputeMd5Hash(m_user + ":" + m_realm + ":" + m_password);
    // Method and path must be those of the request really sent, which is why prepare sets the
    // method from the same field and passes the same address.
    const std::string ha2 = ComputeMd5Hash(m_requestMethod + ":" + path);
    const std::string response =
        ComputeMd5Hash(ha1 + ":" + m_nonce + ":" + nc + ":" + m_cnonce + ":" + m_qop + ":" + ha2);
    return "Digest username=\"" + Quoted(m_user) + "\",realm=\"" + m_realm + "\",nonce=\"" + m_nonce + "\",uri=\"" +
           path + "\",cnonce=\"" + m_cnonce + "\",nc=" + nc + ",qop=" + m_qop + ",response=\"" + response +
           "\",opaque=\"" + m_opaque + "\"";
}

HttpWebRequest DigestHttpWebRequest::CreateHttpWebRequestObject(const std::string& uri, bool addAuthenticationHeader) {
    return prepare(ParseOrThrow(uri), addAuthenticationHeader);
}

HttpWebRequest DigestHttpWebRequest::prepare(const HttpUrl& url, bool addAuthenticationHeader) {
    HttpWebRequest request(url);
    request.set_Method(m_requestMethod);
    if (!m_contentType.empty()) request.set_ContentType(m_contentType);
    // Building the header uses up one nonce count, so a request made with it is meant to be sent
    // once.
    if (addAuthenticationHeader) request.AddHeader("Authorization", digest_header(url));
    // A POST without data sends "Content-Length: 0".
    if (!m_postData.empty()) request.set_Body(m_postData);
    request.set_maxResponseBytes(m_maxResponseBytes);
    request.set_cancellation(m_cancellation);
    return request;
}

HttpWebResponse DigestHttpWebRequest::send(HttpWebRequest& request) const { return request.GetResponse(); }

bool DigestHttpWebRequest::challenge_is_fresh(const std::string& origin) const {
    // An empty client nonce means that no challenge has been read yet.
    if (m_cnonce.empty() || m_challengeOrigin != origin) return false;
    // The age is counted in hours as a fraction: 59 minutes give about 0.98 and are fresh, 60
    // minutes give 1.0 and are not.
    const std::chrono::duration<double, std::ratio<3600>> age = m_clock->Now() - m_cnonceDate;
    return age.count() < 1.0;
}

HttpWebResponse DigestHttpWebRequest::GetResponse(const std::string& uri) {
    HttpUrl current = ParseOrThrow(uri);
    const std::string origin = Origin(current);
    int attempts = 0;
    for (int pass = 0; attempts < 2 && pass < kMaxPasses; ++pass) {
        // Compared with the first address, not the previous hop, so a redirect that leads back to
        // the first origin may carry credentials again.
        const bool sameOrigin = Origin(current) == origin;
        HttpWebRequest request = prepare(current, false);
        // Sending the header ahead saves the round trip of a 401 while the stored challenge is
        // fresh.
        if (sameOrigin && challenge_is_fresh(origin)) request.AddHeader("Authorization", digest_header(current));
        HttpWebResponse response = send(request);
        if (response.statusCode == 401 && sameOrigin) {
            // A 401 replaces even a fresh challenge, as the server may have dropped its nonce. The
            // origin is recorded only after the challenge has been read without an exception.
            ReadChallenge(ChallengeOf(response));
            m_challengeOrigin = origin;
            HttpWebRequest answered = prepare(current, true);
            ++attempts;
            response = send(answered);
            if (response.statusCode >= 400) throw StatusError(std::move(response));
        } else if (response.statusCode >= 400) {
            // An error status, or a challenge of another origin, which is not answered.
            throw StatusError(std::move(response));
        }
        // A status below 400 other than 200, 202, 301 and 302 ends the pass without a result, and
        // the next pass asks the same address again.
        if (response.statusCode == 200 || response.statusCode == 202) return response;
        if (response.statusCode == 301 || response.statusCode == 302) {
            const std::string location = response.Header("Location");
            if (location.empty())
                throw kpl::kplException(kpl::EError::Failed, "The server answered " +
                                                                 std::to_string(response.statusCode) +
                                                                 " without a Location header");
            std::string error;
            // Resolving against the current address lets "Location" be relative.
            auto next = current.Resolve(location, &error);
            if (!next) throw kpl::kplException(kpl::EError::Failed, "The redirect address is not valid: " + error);
            current = *next;
            // A redirect gives back the attempt its challenge used: a 401 raises the count from 0
            // to 1, the 302 after it returns it to 0, and the new address can be challenged too.
            // The pass limit is what ends a redirect loop.
            --attempts;
        }
    }
    throw kpl::kplException(kpl::EError::Failed, kFinalFailure);
}
