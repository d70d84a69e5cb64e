#include "services/HttpWebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace {

void EnsureCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

bool IsToken(std::string_view s) {
    if (s.empty()) return false;
    static constexpr std::string_view kSeparators = "()<>@,;:\\\"/[]?={} \t";
    return std::all_of(s.begin(), s.end(), [](unsigned char c) {
        return c > 32 && c < 127 && kSeparators.find(static_cast<char>(c)) == std::string_view::npos;
    });
}

bool HasLineBreakOrNul(std::string_view s) {
    return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

struct Sink {
    HttpWebResponse response;
    std::size_t maxBody = 0;
    bool tooLarge = false;
};

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t n = size * count;
    const std::string_view line(data, n);
    if (line.rfind("HTTP/", 0) == 0) {
        sink->response.headers.clear(); // a new response (after an interim one)
        return n;
    }
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return n;
    sink->response.headers.emplace_back(std::string(Trim(line.substr(0, colon))),
                                        std::string(Trim(line.substr(colon + 1))));
    return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t ultotal, curl_off_t ulnow) {
    const auto& progress = *static_cast<const HttpWebRequest::UploadProgress*>(user);
    // nothing thrown may cross libcurl
    try {
        if (ultotal > 0) progress(static_cast<std::int64_t>(ulnow), static_cast<std::int64_t>(ultotal));
    } catch (...) {}
    return 0;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t n = size * count;
    if (sink->response.body.size() + n > sink->maxBody) {
        sink->tooLarge = true;
        return 0; // ends the transfer
    }
    sink->response.body.insert(sink->response.body.end(), reinterpret_cast<const std::uint8_t*>(data),
                               reinterpret_cast<const std::uint8_t*>(data) + n);
    return n;
}

struct EasyDeleter {
    void operator()(CURL* e) const { curl_easy_cleanup(e); }
};
struct MultiDeleter {
    void operator()(CURLM* m) const { curl_multi_cleanup(m); }
};
struct ListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

} // namespace

// ---------------------------------------------------------------------------

std::string HttpWebResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (EqualsIgnoreCase(key, name)) return value;
    return {};
}

std::vector<std::string> HttpWebResponse::Headers(std::string_view name) const {
    std::vector<std::string> out;
    for (const auto& [key, value] : headers)
        if (EqualsIgnoreCase(key, name)) out.push_back(value);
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
    if (!IsToken(m_method)) throw kpl::kplException(kpl::EError::InvalidArgument, "Invalid HTTP method");
    for (const auto& [name, value] : m_headers)
        if (!IsToken(name) || HasLineBreakOrNul(value))
            throw kpl::kplException(kpl::EError::InvalidArgument, "Invalid HTTP header " + name);
    if (HasLineBreakOrNul(m_contentType)) throw kpl::kplException(kpl::EError::InvalidArgument, "Invalid content type");
    const bool bodyless = m_method == "GET" || m_method == "HEAD";
    if (bodyless && !m_body.empty())
        throw kpl::kplException(kpl::EError::InvalidArgument, "A " + m_method + " request carries no body");
    if (m_cancellation && m_cancellation->isCancelled()) throw WebException("The request was cancelled", {}, true);

    EnsureCurl();
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    if (!easy || !multi) throw WebException("The web client could not be created");

    std::unique_ptr<curl_slist, ListDeleter> headers;
    auto append = [&headers](const std::string& line) {
        curl_slist* next = curl_slist_append(headers.get(), line.c_str());
        if (!next) throw WebException("The web client could not be created");
        (void)headers.release();
        headers.reset(next);
    };
    for (const auto& [name, value] : m_headers) append(name + ": " + value);
    if (!m_contentType.empty()) append("Content-Type: " + m_contentType);
    append("Expect:");

    Sink sink;
    sink.maxBody = m_maxResponseBytes;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURL* e = easy.get();
    curl_easy_setopt(e, CURLOPT_URL, m_url.wire().c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &sink);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    if (m_timeout) {
        const long ms = static_cast<long>(std::max<std::int64_t>(1, m_timeout->count()));
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, ms);
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, ms);
    } else {
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, 30L);
        curl_easy_setopt(e, CURLOPT_TIMEOUT, 100L);
    }
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (m_uploadProgress) {
        curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &OnProgress);
        curl_easy_setopt(e, CURLOPT_XFERINFODATA, &m_uploadProgress);
        curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    }
    if (m_method == "GET") {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    } else if (m_method == "HEAD") {
        curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    } else {
        if (m_method == "POST" || !m_body.empty()) {
            curl_easy_setopt(e, CURLOPT_POST, 1L);
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_body.size()));
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, m_body.empty() ? "" : reinterpret_cast<const char*>(m_body.data()));
        }
        if (m_method != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, m_method.c_str());
    }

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
    long status = 0;
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
    curl_multi_remove_handle(multi.get(), e);

    if (cancelled) throw WebException("The request was cancelled", {}, true);
    if (sink.tooLarge)
        throw WebException("The response body is larger than " + std::to_string(m_maxResponseBytes) + " bytes");
    if (result != CURLE_OK) {
        const std::string detail = errorBuffer[0] ? std::string(errorBuffer) : std::string(curl_easy_strerror(result));
        throw WebException("The request failed: " + detail);
    }
    sink.response.statusCode = static_cast<int>(status);
    return std::move(sink.response);
}
