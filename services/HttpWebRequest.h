#pragma once
// HttpWebRequest: one HTTP exchange on libcurl, the app's web client. libcurl follows no
// redirect and answers no authentication on its own: the caller reads every status.
// Only the address without user information is sent; credentials travel only in
// headers the caller adds. An exchange may be cancelled from another thread
// (HttpCancellation), and its response body is bounded.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/kplException.h"
#include "platform/Crypto.h"
#include "services/HttpUrl.h"

// A received response: status, headers in the order received, body.
struct HttpWebResponse {
    int statusCode = 0;
    std::vector<std::pair<std::string, std::string>> headers;
    platform::Bytes body;

    // The first header of that name (any letter case), "" when there is none.
    std::string Header(std::string_view name) const;
    std::vector<std::string> Headers(std::string_view name) const;
};

// A failed exchange: no response (unreachable, cancelled, too large, time-out), or an
// error status, whose response it carries.
class WebException : public kpl::kplException {
public:
    explicit WebException(const std::string& message, std::optional<HttpWebResponse> response = std::nullopt,
                          bool cancelled = false)
        : kpl::kplException(kpl::EError::Failed, message), m_response(std::move(response)), m_cancelled(cancelled) {}
    const HttpWebResponse* response() const { return m_response ? &*m_response : nullptr; }
    int statusCode() const { return m_response ? m_response->statusCode : 0; }
    bool cancelled() const { return m_cancelled; }

private:
    std::optional<HttpWebResponse> m_response;
    bool m_cancelled;
};

// Ends the exchanges that use it, from any thread, at once; an exchange started after
// Cancel fails at once.
class HttpCancellation {
public:
    void Cancel();
    bool isCancelled() const;

private:
    friend class HttpWebRequest;
    void attach(void* multi);
    void detach(void* multi);

    mutable std::mutex m_mutex;
    bool m_cancelled = false;
    std::vector<void*> m_active;
};

class HttpWebRequest {
public:
    static constexpr std::size_t kDefaultMaxResponseBytes = 8u * 1024u * 1024u;

    explicit HttpWebRequest(HttpUrl url);

    const HttpUrl& url() const { return m_url; }
    // An HTTP token ("GET", "POST", ...); other text makes GetResponse fail.
    const std::string& Method() const { return m_method; }
    void set_Method(std::string method) { m_method = std::move(method); }
    // Sent as "Content-Type" when not empty.
    const std::string& ContentType() const { return m_contentType; }
    void set_ContentType(std::string contentType) { m_contentType = std::move(contentType); }
    // The request body; none sends none (a POST then sends "Content-Length: 0").
    void set_Body(platform::Bytes body) { m_body = std::move(body); }
    const platform::Bytes& Body() const { return m_body; }
    // Adds a header; a name or value with a line break makes GetResponse fail.
    void AddHeader(std::string name, std::string value);
    const std::vector<std::pair<std::string, std::string>>& RequestHeaders() const { return m_headers; }

    void set_maxResponseBytes(std::size_t n) { m_maxResponseBytes = n; }
    // The whole exchange's time limit (30 s to connect and 100 s in all unless set).
    void set_timeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }
    // Called on the exchange's thread with the bytes of the body sent so far and in
    // all, each time the client reports progress while sending.
    using UploadProgress = std::function<void(std::int64_t sent, std::int64_t total)>;
    void set_uploadProgress(UploadProgress progress) { m_uploadProgress = std::move(progress); }
    void set_cancellation(std::shared_ptr<HttpCancellation> cancellation) { m_cancellation = std::move(cancellation); }

    // Sends the request and returns the response, whatever its status. Throws
    // WebException when no response came (transport failure, time-out, cancellation, a
    // body beyond the bound) and kpl::kplException when the request cannot be made.
    HttpWebResponse GetResponse();

private:
    HttpUrl m_url;
    std::string m_method = "GET";
    std::string m_contentType;
    platform::Bytes m_body;
    std::vector<std::pair<std::string, std::string>> m_headers;
    std::size_t m_maxResponseBytes = kDefaultMaxResponseBytes;
    std::optional<std::chrono::milliseconds> m_timeout;
    std::shared_ptr<HttpCancellation> m_cancellation;
    UploadProgress m_uploadProgress;
};
