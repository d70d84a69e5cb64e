#include "services/HttpWebRequest.h"

#include "engine/net/CurlTransfer.h"
#include "platform/StringCompare.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace {

struct MultiDeleter {
    void operator()(CURLM* m) const { curl_multi_cleanup(m); }
};

} // namespace

// ---------------------------------------------------------------------------

std::string HttpWebResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (platform::EqualsAsciiIgnoreCase(key, name)) return value;
    return {};
}

std::vector<std::string> HttpWebResponse::Headers(std::string_view name) const {
    std::vector<std::string> out;
    for (const auto& [key, value] : headers)
        if (platform::EqualsAsciiIgnoreCase(key, name)) out.push_back(value);
    return out;
}

// ---------------------------------------------------------------------------

void HttpCancellation::Cancel() {
    std::lock_guard lock(m_mutex);
    m_cancelled = true;
    for (void* multi : m_active) curl_multi_wakeup(static_cast<CURLM*>(multi));
}

bool HttpCancellation::isCancelled() const {
    std::lock_guard lock(m_mutex);
    return m_cancelled;
}

void HttpCancellation::attach(void* multi) {
    std::lock_guard lock(m_mutex);
    m_active.push_back(multi);
}

void HttpCancellation::detach(void* multi) {
    std::lock_guard lock(m_mutex);
    m_active.erase(std::remove(m_active.begin(), m_active.end(), multi), m_active.end());
}

// ---------------------------------------------------------------------------

HttpWebRequest::HttpWebRequest(HttpUrl url) : m_url(std::move(url)) {}

void HttpWebRequest::AddHeader(std::string name, std::string value) {
    m_headers.emplace_back(std::move(name), std::move(value));
}

HttpWebResponse HttpWebRequest::GetResponse() {
    engine::HttpRequestSettings settings;
    settings.url = m_url.wire();
    settings.method = m_method;
    settings.headers = m_headers;
    settings.contentType = m_contentType;
    settings.body = m_body;
    settings.maxResponseBytes = m_maxResponseBytes;
    settings.timeout = m_timeout;
    settings.uploadProgress = m_uploadProgress;
    std::unique_ptr<engine::CurlTransfer> transfer;
    try {
        transfer = std::make_unique<engine::CurlTransfer>(std::move(settings));
    } catch (const engine::HttpRequestError& e) {
        if (std::string_view(e.what()) == "The web client could not be created") throw WebException(e.what());
        throw kpl::kplException(kpl::EError::InvalidArgument, e.what());
    }
    if (m_cancellation && m_cancellation->isCancelled()) throw WebException("The request was cancelled", {}, true);

    std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    if (!multi) throw WebException("The web client could not be created");
    CURL* e = static_cast<CURL*>(transfer->easy());
    if (curl_multi_add_handle(multi.get(), e) != CURLM_OK) throw WebException("The web client could not be created");
    if (m_cancellation) m_cancellation->attach(multi.get());
    CURLcode result = CURLE_OK;
    bool cancelled = false;
    bool done = false;
    while (!done) {
        if (m_cancellation && m_cancellation->isCancelled()) {
            cancelled = true;
            break;
        }
        int running = 0;
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi.get(), &queued)) {
            if (msg->msg == CURLMSG_DONE) {
                result = msg->data.result;
                done = true;
            }
        }
        if (done || running == 0) break;
        curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
    }
    if (m_cancellation) m_cancellation->detach(multi.get());
    curl_multi_remove_handle(multi.get(), e);

    if (cancelled) throw WebException("The request was cancelled", {}, true);
    std::string error;
    std::optional<engine::HttpResponseData> data = transfer->Finish(result, error);
    if (!data) throw WebException(error);
    HttpWebResponse response;
    response.statusCode = data->statusCode;
    response.headers = std::move(data->headers);
    response.body = std::move(data->body);
    return response;
}
