/*
 * Answers HTTP requests on a loopback port from a table of routes keyed by path, with cpp-httplib
 * listening on its own thread. The registered handlers end in dispatch, which records the request
 * and copies its route under the lock, then answers from the copy. Test threads change routes,
 * read the records and wait for progress through the same mutex and condition variable. Slow
 * answers block a server thread until Release, so the destructor has to release them before it
 * stops the server.
 */
#include "tests/support/HttpStub.h"

#include "platform/Crypto.h"

#include <algorithm>
#include <cctype>

namespace tavtest {

namespace {

bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
    // The sizes are compared first because this form of std::equal reads as many characters from b
    // as a has. The unsigned char parameters keep negative values away from tolower.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

std::string Md5Hex(const std::string& s) { return platform::ToHexLower(platform::Md5(s)); }

std::string Trim(const std::string& s) {
    std::size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
    return s.substr(a, b - a);
}

// The parameters of a "Digest k=v, k=\"v\"" value; none when it is no Digest answer.
std::optional<std::map<std::string, std::string>> DigestParams(const std::string& value) {
    if (value.size() < 7 || !EqualsIgnoreCase(value.substr(0, 7), "Digest ")) return std::nullopt;
    // For example, Digest username="a,b", nc=00000001 gives username as a,b and nc as 00000001: a
    // comma inside quotes does not end the value.
    std::map<std::string, std::string> out;
    std::size_t i = 7;
    while (i < value.size()) {
        while (i < value.size() && (value[i] == ' ' || value[i] == ',')) ++i;
        const std::size_t eq = value.find('=', i);
        // Text without a further equals sign ends the parsing, and the parameters found so far are
        // kept.
        if (eq == std::string::npos) break;
        const std::string key = Trim(value.substr(i, eq - i));
        i = eq + 1;
        std::string v;
        if (i < value.size() && value[i] == '"') {
            ++i;
            while (i < value.size() && value[i] != '"') {
                // A backslash inside quotes is dropped and the character after it taken as it is,
                // so an escaped quote does not end the value.
                if (value[i] == '\\' && i + 1 < value.size()) ++i;
                v += value[i++];
            }
            // Steps over the closing quote. If there was none, i ends one past the size, which
            // still stops the outer loop.
            ++i;
        } else {
            while (i < value.size() && value[i] != ',') v += value[i++];
            v = Trim(v);
        }
        // emplace keeps the first value when a key comes twice.
        out.emplace(key, v);
    }
    return out;
}

} // namespace

// Returns the first match. An absent header and an empty one both give an empty string; HasHeader
// tells them apart.
std::string HttpStub::Request::Header(const std::string& name) const {
    for (const auto& [k, v] : headers)
        if (EqualsIgnoreCase(k, name)) return v;
    return {};
}

bool HttpStub::Request::HasHeader(const std::string& name) const {
    for (const auto& [k, v] : headers)
        if (EqualsIgnoreCase(k, name)) return true;
    return false;
}

std::string HttpStub::Digest::ChallengeText() const {
    // A scripted challenge replaces the whole header text, while DigestAccepts still checks
    // against the other fields.
    if (challenge) return *challenge;
    std::string text = "Digest realm=\"" + realm + "\", qop=\"" + qop + "\", nonce=\"" + nonce + "\"";
    if (opaque) text += ", opaque=\"" + *opaque + "\"";
    return text;
}

HttpStub::HttpStub() {
    const auto handler = [this](const httplib::Request& req, httplib::Response& res) { dispatch(req, res); };
    m_server.Get(".*", handler);
    m_server.Post(".*",
                  [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
                      // With a content reader the library leaves the body to the handler, and req
                      // is const, so the body is collected in a copy. Multipart content goes into
                      // `parts` instead and leaves the copy's body as it was.
                      httplib::Request copy = req;
                      std::vector<Part> parts;
                      bool multipartRead = false;
                      if (req.is_multipart_form_data()) {
                          // The first callback opens a part, the second adds to the newest one,
                          // since a part's content may come in several chunks. The reader's result
                          // tells whether the whole form could be read.
                          multipartRead = reader(
                              [&parts](const httplib::MultipartFormData& f) {
                                  parts.push_back({f.name, f.filename, f.content_type, {}});
                                  return true;
                              },
                              [&parts](const char* data, std::size_t n) {
                                  if (!parts.empty()) parts.back().content.append(data, n);
                                  return true;
                              });
                      } else {
                          reader([&copy](const char* data, std::size_t n) {
                              copy.body.append(data, n);
                              return true;
                          });
                      }
                      dispatch(copy, res, std::move(parts), multipartRead);
                  });
    m_server.Put(".*", handler);
    m_server.Delete(".*", handler);
    m_server.Patch(".*", handler);
    m_server.Options(".*", handler);
    // Binding happens before the thread starts, so the port is known and Url works as soon as the
    // constructor returns.
    m_port = m_server.bind_to_any_port("127.0.0.1");
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
    // A stop before the listening loop runs would be lost and the join would hang.
    while (!m_server.is_running()) std::this_thread::yield();
}

HttpStub::~HttpStub() {
    // A worker waiting in a slow answer would otherwise keep the listening thread from finishing,
    // and the join would hang.
    Release();
    m_server.stop();
    m_thread.join();
}

std::string HttpStub::Url(const std::string& path, const std::string& userInfo) const {
    return "http://" + (userInfo.empty() ? std::string() : userInfo + "@") + "127.0.0.1:" + std::to_string(m_port) +
           path;
}

void HttpStub::Answer(const std::string& path, int status, std::string body, std::string contentType) {
    std::lock_guard lock(m_mutex);
    Route& r = m_routes[path];
    r.status = status;
    r.body = std::move(body);
    r.contentType = std::move(contentType);
    // Clears the other kinds of answer for the path but leaves its digest, so protection and
    // answer can be set in either order.
    r.redirect = r.slow = r.endless = false;
    r.handler = nullptr;
}

void HttpStub::Redirect(const std::string& path, int status, std::string location) {
    std::lock_guard lock(m_mutex);
    Route& r = m_routes[path];
    r.status = status;
    r.redirect = true;
    // An empty location means that the redirect goes out without a Location header.
    r.location = location.empty() ? std::nullopt : std::optional<std::string>(std::move(location));
}

void HttpStub::ProtectWithDigest(const std::string& path, Digest digest) {
    std::lock_guard lock(m_mutex);
    m_routes[path].digest = std::move(digest);
}

void HttpStub::AnswerSlowly(const std::string& path, std::string body) {
    std::lock_guard lock(m_mutex);
    Route& r = m_routes[path];
    r.status = 200;
    r.body = std::move(body);
    r.slow = true;
}

void HttpStub::AnswerEndlessly(const std::string& path) {
    std::lock_guard lock(m_mutex);
    Route& r = m_routes[path];
    r.status = 200;
    r.endless = true;
}

void HttpStub::Handle(const std::string& path, Handler handler) {
    std::lock_guard lock(m_mutex);
    m_routes[path].handler = std::move(handler);
}

void HttpStub::Release() {
    std::lock_guard lock(m_mutex);
    // No method here clears the flag, so slow requests that come later are answered without
    // waiting.
    m_released = true;
    m_cv.notify_all();
}

std::vector<HttpStub::Request> HttpStub::requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

std::size_t HttpStub::requestCount() const {
    std::lock_guard lock(m_mutex);
    return m_requests.size();
}

bool HttpStub::WaitRequests(std::size_t n, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(m_mutex);
    // Counts the requests since the start, not since this call, so one that is already recorded
    // satisfies the wait at once. False means the timeout passed first.
    return m_cv.wait_for(lock, timeout, [&] { return m_requests.size() >= n; });
}

std::size_t HttpStub::endlessBytes() const {
    std::lock_guard lock(m_mutex);
    return m_endlessBytes;
}

bool HttpStub::WaitEndlessClosed(std::size_t n, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(m_mutex);
    // Counts ended endless streams, with the same rules as WaitRequests.
    return m_cv.wait_for(lock, timeout, [&] { return m_endlessClosed >= n; });
}

bool HttpStub::DigestAccepts(const Digest& digest, const httplib::Request& req) {
    const auto params = DigestParams(req.get_header_value("Authorization"));
    if (!params) return false;
    auto get = [&](const char* key) {
        auto it = params->find(key);
        return it == params->end() ? std::string() : it->second;
    };
    // The uri parameter must equal the full request target with its query: for /a?b=1, a uri of /a
    // is refused. A missing parameter reads as an empty string.
    if (get("username") != digest.user || get("realm") != digest.realm || get("nonce") != digest.nonce ||
        get("uri") != req.target)
        return false;
    if (digest.opaque && get("opaque") != *digest.opaque) return false;
    // The expected response is rebuilt from the configured password and the client's own nc,
    // cnonce and qop. For GET /a the second hash is taken over GET:/a. The result is lower-case
    // hex and compared exactly, so an upper-case response fails.
    const std::string ha1 = Md5Hex(digest.user + ":" + digest.realm + ":" + digest.password);
    const std::string ha2 = Md5Hex(req.method + ":" + get("uri"));
    const std::string expected =
        Md5Hex(ha1 + ":" + digest.nonce + ":" + get("nc") + ":" + get("cnonce") + ":" + get("qop") + ":" + ha2);
    return get("response") == expected;
}

void HttpStub::dispatch(const httplib::Request& req, httplib::Response& res, std::vector<Part> parts,
                        bool multipartRead) {
    Route route;
    bool known = false;
    {
        // Recording comes before any decision, so requests answered with 401 or 404 count too, and
        // a digest login shows up as two requests. The route is copied so that the answer can be
        // made without the lock and is not touched by later route changes.
        std::lock_guard lock(m_mutex);
        Request r{req.method, req.target, req.path, req.body, {}, std::move(parts), multipartRead};
        for (const auto& [k, v] : req.headers) r.headers.emplace_back(k, v);
        m_requests.push_back(std::move(r));
        m_cv.notify_all();
        // The lookup uses the path without the query, so /snap?x=1 finds the route /snap.
        if (auto it = m_routes.find(req.path); it != m_routes.end()) {
            route = it->second;
            known = true;
        }
    }
    if (!known) {
        res.status = 404;
        return;
    }
    // The order of the checks decides which setting wins: digest first, then handler, redirect,
    // slow and endless. A handler on a protected path therefore runs only after the login is
    // accepted.
    if (route.digest && !DigestAccepts(*route.digest, req)) {
        res.status = 401;
        res.set_header("WWW-Authenticate", route.digest->ChallengeText());
        return;
    }
    if (route.handler) {
        // Runs without the lock, so the handler may call the stub's own methods.
        route.handler(req, res);
        return;
    }
    if (route.redirect) {
        res.status = route.status;
        if (route.location) res.set_header("Location", *route.location);
        return;
    }
    if (route.slow) {
        std::unique_lock lock(m_mutex);
        // The wait gives up the mutex while it sleeps, so other requests are still recorded.
        // Afterwards the code goes on to the normal or endless answer.
        m_cv.wait(lock, [this] { return m_released; });
    }
    res.status = route.status;
    if (route.endless) {
        // The library calls the provider after dispatch has returned, so the callbacks capture
        // `this` and nothing of the local route.
        res.set_chunked_content_provider(
            "image/jpeg",
            [this](std::size_t, httplib::DataSink& sink) {
                static const std::string chunk(64 * 1024, 'x');
                // Returning false ends the stream once the client has gone. The lock is taken
                // after the write, so a slow client does not hold up other threads, and only
                // chunks that were written are counted: three of them make 196608 bytes.
                if (!sink.is_writable() || !sink.write(chunk.data(), chunk.size())) return false;
                std::lock_guard lock(m_mutex);
                m_endlessBytes += chunk.size();
                return true;
            },
            [this](bool) {
                // Runs when the library is done with the response, whether it succeeded or not,
                // and wakes WaitEndlessClosed.
                std::lock_guard lock(m_mutex);
                ++m_endlessClosed;
                m_cv.notify_all();
            });
        return;
    }
    res.set_content(route.body, route.contentType);
}

} // namespace tavtest
