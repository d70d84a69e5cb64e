#pragma once
// engine::WebRequest: the engine's web request. It runs on libcurl's multi interface
// without blocking: the frame loop steps it once a frame (a hook on the current world's
// BeforeUpdate stage), and the owner polls `isDone` from its own per-frame step. A GET
// or a form POST, custom headers, HTTP Basic credentials, a time-out on the world's
// clock, a bounded body; destroying it (or Abandon) drops a request still running and
// its answer. Main thread only.
#include "engine/net/CurlTransfer.h"
#include "platform/Delegate.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class IClock;
}

namespace engine {

class WebRequest {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    // Begins the request at once. Throws HttpRequestError for one that cannot be made.
    // `timeout` is measured on `clock` (the current world's when none).
    explicit WebRequest(HttpRequestSettings settings, std::optional<std::chrono::milliseconds> timeout = std::nullopt,
                        platform::IClock* clock = nullptr);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    static std::unique_ptr<WebRequest> Get(std::string url, Fields headers = {});
    // A POST of `fields` as "application/x-www-form-urlencoded".
    static std::unique_ptr<WebRequest> PostForm(std::string url, const Fields& fields, Fields headers = {});

    // Finished: with an answer (any status) or a failure (error()).
    bool isDone() const { return m_done; }
    // The HTTP status (0 before the end and after a failure).
    int responseCode() const { return m_response ? m_response->statusCode : 0; }
    bool succeeded() const { return responseCode() >= 200 && responseCode() <= 299; }
    const std::vector<std::uint8_t>& bytes() const;
    // The first response header of that name (any letter case), "" when none.
    std::string responseHeader(const std::string& name) const;
    // Why it failed ("" after an answer).
    const std::string& error() const { return m_error; }

    // One step without blocking (the frame loop calls it; owners need not).
    void Step();
    // Drops a request still running; it then reads done with the error "abandoned".
    void Abandon();

    static std::string FormEncode(const Fields& fields);

private:
    void finish(int result);

    std::unique_ptr<CurlTransfer> m_transfer;
    void* m_multi = nullptr;
    bool m_added = false;
    bool m_done = false;
    std::optional<HttpResponseData> m_response;
    std::string m_error;
    std::optional<std::chrono::milliseconds> m_timeout;
    platform::IClock* m_clock = nullptr;
    std::chrono::steady_clock::time_point m_started;
    kpl::ScopedConnection m_frameHook;
};

} // namespace engine
