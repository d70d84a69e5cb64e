#include "engine/net/WebRequest.h"

#include "engine/World.h"
#include "platform/Clock.h"
#include "platform/StringCompare.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

namespace engine {

WebRequest::WebRequest(HttpRequestSettings settings, std::optional<std::chrono::milliseconds> timeout,
                       platform::IClock* clock)
    : m_transfer(std::make_unique<CurlTransfer>(std::move(settings))), m_timeout(timeout),
      m_clock(clock ? clock : &World::current().clock()) {
    m_started = m_clock->Now();
    m_multi = curl_multi_init();
    if (!m_multi ||
        curl_multi_add_handle(static_cast<CURLM*>(m_multi), static_cast<CURL*>(m_transfer->easy())) != CURLM_OK) {
        m_done = true;
        m_error = "The web client could not be created";
        return;
    }
    m_added = true;
    m_frameHook = World::current().onFrameStage(EFrameStage::BeforeUpdate).Connect([this] { Step(); });
    Step();
}

WebRequest::~WebRequest() { Abandon(); }

std::unique_ptr<WebRequest> WebRequest::Get(std::string url, Fields headers) {
    HttpRequestSettings settings;
    settings.url = std::move(url);
    settings.headers = std::move(headers);
    return std::make_unique<WebRequest>(std::move(settings));
}

std::unique_ptr<WebRequest> WebRequest::PostForm(std::string url, const Fields& fields, Fields headers) {
    HttpRequestSettings settings;
    settings.url = std::move(url);
    settings.method = "POST";
    settings.headers = std::move(headers);
    settings.contentType = "application/x-www-form-urlencoded";
    const std::string body = FormEncode(fields);
    settings.body.assign(body.begin(), body.end());
    return std::make_unique<WebRequest>(std::move(settings));
}

std::string WebRequest::FormEncode(const Fields& fields) {
    auto escape = [](const std::string& s) {
        static const char* kHex = "0123456789ABCDEF";
        std::string out;
        for (unsigned char c : s) {
            if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
                out += static_cast<char>(c);
            } else if (c == ' ') {
                out += '+';
            } else {
                out += '%';
                out += kHex[c >> 4];
                out += kHex[c & 15];
            }
        }
        return out;
    };
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        body += escape(name) + "=" + escape(value);
    }
    return body;
}

const std::vector<std::uint8_t>& WebRequest::bytes() const {
    static const std::vector<std::uint8_t> kNone;
    return m_response ? m_response->body : kNone;
}

std::string WebRequest::responseHeader(const std::string& name) const {
    if (!m_response) return {};
    for (const auto& [key, value] : m_response->headers)
        if (platform::EqualsAsciiIgnoreCase(key, name)) return value;
    return {};
}

void WebRequest::Step() {
    if (m_done || !m_added) return;
    auto* multi = static_cast<CURLM*>(m_multi);
    int running = 0;
    if (curl_multi_perform(multi, &running) != CURLM_OK) {
        finish(CURLE_FAILED_INIT);
        return;
    }
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
        if (msg->msg == CURLMSG_DONE) {
            finish(msg->data.result);
            return;
        }
    }
    if (m_timeout && m_clock->Now() - m_started >= *m_timeout) {
        Abandon();
        m_error = "The request timed out after " + std::to_string(m_timeout->count()) + " ms";
    }
}

void WebRequest::finish(int result) {
    m_response = m_transfer->Finish(result, m_error);
    if (!m_response && m_error.empty()) m_error = "The request failed";
    m_done = true;
    m_frameHook.Disconnect();
    if (m_added) {
        curl_multi_remove_handle(static_cast<CURLM*>(m_multi), static_cast<CURL*>(m_transfer->easy()));
        m_added = false;
    }
}

void WebRequest::Abandon() {
    m_frameHook.Disconnect();
    if (m_added) {
        curl_multi_remove_handle(static_cast<CURLM*>(m_multi), static_cast<CURL*>(m_transfer->easy()));
        m_added = false;
    }
    if (m_multi) {
        curl_multi_cleanup(static_cast<CURLM*>(m_multi));
        m_multi = nullptr;
    }
    if (!m_done) {
        m_done = true;
        m_error = "abandoned";
    }
}

} // namespace engine
