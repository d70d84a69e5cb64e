#pragma once
// CurlTransfer: the one libcurl core of the code base. It checks a request (method,
// headers), makes the easy handle for it with the common settings (http and https only,
// no redirects followed, verified TLS, no signals, a bounded body, time limits, Basic
// credentials when given) and collects the response: status, headers, body. The engine's
// frame-stepped web request (engine::WebRequest) and the app's blocking one
// (HttpWebRequest) both drive it on libcurl's multi interface.
//
// process-wide: the one libcurl start, because libcurl starts once.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequestSettings {
    std::string url; // without user information: credentials go in `user` / `password` or headers
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string contentType;
    std::vector<std::uint8_t> body;
    // Sent as HTTP Basic (only), when the user is not empty.
    std::string user;
    std::string password;
    std::size_t maxResponseBytes = 8u * 1024u * 1024u;
    // The whole exchange's limit; none: 30 s to connect and 100 s in all.
    std::optional<std::chrono::milliseconds> timeout;
    // (sent, total) while the body goes out.
    std::function<void(std::int64_t, std::int64_t)> uploadProgress;
};

struct HttpResponseData {
    int statusCode = 0;
    std::vector<std::pair<std::string, std::string>> headers;
    std::vector<std::uint8_t> body;
};

// A request that cannot be made (a bad method or header): nothing was sent.
class HttpRequestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CurlTransfer {
public:
    // Throws HttpRequestError for a request that cannot be made, and for a client that
    // cannot be created.
    explicit CurlTransfer(HttpRequestSettings settings);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    // The easy handle (a CURL*), to add to a multi handle.
    void* easy() const;

    // After the handle finished with libcurl's result code `result` (a CURLcode): the
    // response, or the reason there is none in `error` (a body beyond the bound, a
    // transport failure or time-out).
    std::optional<HttpResponseData> Finish(int result, std::string& error);

    const HttpRequestSettings& settings() const { return m_settings; }

    // Initialises libcurl once for the process.
    static void EnsureGlobal();

private:
    struct Impl;
    HttpRequestSettings m_settings;
    std::unique_ptr<Impl> m_impl;
};

} // namespace engine
