/*
 * Prepares one HTTP request as a libcurl easy handle and collects its response. The constructor
 * checks the settings, throwing HttpRequestError on a bad one, and then sets the options. While
 * the handle returned by easy() is being run, libcurl calls OnHeader and OnBody, which fill the
 * response in Impl. Finish takes the run's result code and gives either the response or an error
 * text. The handle keeps pointers into Impl and the stored settings, so both must stay in place
 * until the transfer is over.
 */
#include "engine/net/CurlTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <string_view>

namespace engine {

namespace {

// Accepts the characters HTTP allows in a method or header name: "X-Id" passes, while "X Id" and
// an empty name fail. The unsigned char parameter makes bytes above 127 compare as large values,
// so they are refused too.
bool IsToken(std::string_view s) {
    if (s.empty()) return false;
    static constexpr std::string_view kSeparators = "()<>@,;:\\\"/[]?={} \t";
    return std::all_of(s.begin(), s.end(), [](unsigned char c) {
        return c > 32 && c < 127 && kSeparators.find(static_cast<char>(c)) == std::string_view::npos;
    });
}

bool HasLineBreakOrNul(std::string_view s) {
    // The length is given because a view built from the bare literal would end at the NUL and
    // never look for it.
    return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    // The end also loses CR and LF, because libcurl passes header lines with their line ending.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

} // namespace

struct CurlTransfer::Impl {
    struct EasyDeleter {
        void operator()(CURL* e) const { curl_easy_cleanup(e); }
    };
    struct ListDeleter {
        void operator()(curl_slist* l) const { curl_slist_free_all(l); }
    };

    std::unique_ptr<CURL, EasyDeleter> easy;
    std::unique_ptr<curl_slist, ListDeleter> headers;
    HttpResponseData response;
    std::size_t maxBody = 0;
    bool tooLarge = false;
    std::string userpwd;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // Called once for each header line. It has to return the full count, as libcurl takes anything
    // else for an error and ends the transfer.
    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto* self = static_cast<Impl*>(user);
        const size_t n = size * count;
        const std::string_view line(data, n);
        if (line.rfind("HTTP/", 0) == 0) {
            self->response.headers.clear(); // a new response (after an interim one)
            return n;
        }
        const std::size_t colon = line.find(':');
        // Skips the blank line that ends the headers.
        if (colon == std::string_view::npos) return n;
        // Split at the first colon, so a value may contain more of them. Repeated headers stay
        // separate entries in the order they came.
        self->response.headers.emplace_back(std::string(Trim(line.substr(0, colon))),
                                            std::string(Trim(line.substr(colon + 1))));
        return n;
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto* self = static_cast<Impl*>(user);
        const size_t n = size * count;
        // Checked before anything is added, so the body never grows past the limit. With a limit
        // of 10 and 8 bytes held, 2 more are taken and 3 more end the transfer.
        if (self->response.body.size() + n > self->maxBody) {
            // Noted for Finish, which otherwise would see only libcurl's general write error.
            self->tooLarge = true;
            return 0; // ends the transfer
        }
        self->response.body.insert(self->response.body.end(), reinterpret_cast<const std::uint8_t*>(data),
                                   reinterpret_cast<const std::uint8_t*>(data) + n);
        return n;
    }

    static int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t ultotal, curl_off_t ulnow) {
        const auto& progress = *static_cast<const std::function<void(std::int64_t, std::int64_t)>*>(user);
        // nothing thrown may cross libcurl
        try {
            // The total is 0 while there is no upload or its size is unknown; nothing is reported
            // then.
            if (ultotal > 0) progress(static_cast<std::int64_t>(ulnow), static_cast<std::int64_t>(ultotal));
        } catch (...) {}
        // Any other value would make libcurl abort the transfer.
        return 0;
    }
};

void CurlTransfer::EnsureGlobal() {
    // libcurl's global setup must be done once, before handles are used; call_once holds even when
    // several threads make their first transfer together.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlTransfer::CurlTransfer(HttpRequestSettings settings)
    : m_settings(std::move(settings)), m_impl(std::make_unique<Impl>()) {
    // Refers to the member, not to the parameter that was moved from; the pointers handed to
    // libcurl below rely on that.
    const HttpRequestSettings& s = m_settings;
    if (!IsToken(s.method)) throw HttpRequestError("Invalid HTTP method");
    // A line break inside a value would end its header early and start another one.
    for (const auto& [name, value] : s.headers)
        if (!IsToken(name) || HasLineBreakOrNul(value)) throw HttpRequestError("Invalid HTTP header " + name);
    if (HasLineBreakOrNul(s.contentType)) throw HttpRequestError("Invalid content type");
    if (HasLineBreakOrNul(s.url) || s.url.find(' ') != std::string::npos) throw HttpRequestError("Invalid address");
    if (HasLineBreakOrNul(s.user) || HasLineBreakOrNul(s.password)) throw HttpRequestError("Invalid credentials");
    const bool bodyless = s.method == "GET" || s.method == "HEAD";
    if (bodyless && !s.body.empty()) throw HttpRequestError("A " + s.method + " request carries no body");

    EnsureGlobal();
    m_impl->easy.reset(curl_easy_init());
    if (!m_impl->easy) throw HttpRequestError("The web client could not be created");
    auto append = [this](const std::string& line) {
        // Returns the head of the list, which is the same pointer as before unless the list was
        // empty. On failure it returns null and the old list stays owned.
        curl_slist* next = curl_slist_append(m_impl->headers.get(), line.c_str());
        if (!next) throw HttpRequestError("The web client could not be created");
        (void)m_impl->headers.release();
        // The old pointer was released first: reset would otherwise free the list that `next`
        // points to.
        m_impl->headers.reset(next);
    };
    for (const auto& [name, value] : s.headers) append(name + ": " + value);
    if (!s.contentType.empty()) append("Content-Type: " + s.contentType);
    // A name without a value removes the header. libcurl would otherwise add "Expect:
    // 100-continue" to larger uploads and wait for the server's answer before sending the body.
    append("Expect:");

    m_impl->maxBody = s.maxResponseBytes;
    CURL* e = m_impl->easy.get();
    curl_easy_setopt(e, CURLOPT_URL, s.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect comes back to the caller as an ordinary response with its 3xx status.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, m_impl->headers.get());
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Impl::OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, m_impl.get());
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Impl::OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, m_impl.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, m_impl->errorBuffer);
    // Keeps libcurl from using signals for its timeouts, which don't go well with several threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    if (s.timeout) {
        // At least 1 ms, because libcurl reads 0 as "not set" and would drop the limit that was
        // asked for.
        const long ms = static_cast<long>(std::max<std::int64_t>(1, s.timeout->count()));
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, ms);
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, ms);
    } else {
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, 30L);
        curl_easy_setopt(e, CURLOPT_TIMEOUT, 100L);
    }
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 is the value that requires the certificate to match the host name.
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!s.user.empty()) {
        m_impl->userpwd = s.user + ":" + s.password;
        curl_easy_setopt(e, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
        curl_easy_setopt(e, CURLOPT_USERPWD, m_impl->userpwd.c_str());
    }
    if (s.uploadProgress) {
        curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &Impl::OnProgress);
        curl_easy_setopt(e, CURLOPT_XFERINFODATA, &m_settings.uploadProgress);
        // libcurl leaves the progress callback uncalled until this is switched off.
        curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    }
    if (s.method == "GET") {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    } else if (s.method == "HEAD") {
        curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    } else {
        // A POST takes this path even without a body. The size is set explicitly, so the body may
        // contain NUL bytes.
        if (s.method == "POST" || !s.body.empty()) {
            curl_easy_setopt(e, CURLOPT_POST, 1L);
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(s.body.size()));
            // libcurl doesn't copy the body, it reads it from m_settings while sending. The ""
            // matters for an empty one: with a null pointer libcurl would ask its read callback
            // for data.
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, s.body.empty() ? "" : reinterpret_cast<const char*>(s.body.data()));
        }
        // Replaces only the word in the request line: a PUT with a body is sent the way a POST is,
        // and a DELETE without one the way a GET is.
        if (s.method != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, s.method.c_str());
    }
}

CurlTransfer::~CurlTransfer() = default;

void* CurlTransfer::easy() const { return m_impl->easy.get(); }

std::optional<HttpResponseData> CurlTransfer::Finish(int result, std::string& error) {
    // Comes first because `result` is an error in this case too, with a less useful text.
    if (m_impl->tooLarge) {
        error = "The response body is larger than " + std::to_string(m_settings.maxResponseBytes) + " bytes";
        return std::nullopt;
    }
    if (result != CURLE_OK) {
        // The buffer holds libcurl's detailed message if it wrote one; otherwise the general text
        // for the code is used.
        const std::string detail = m_impl->errorBuffer[0]
                                       ? std::string(m_impl->errorBuffer)
                                       : std::string(curl_easy_strerror(static_cast<CURLcode>(result)));
        error = "The request failed: " + detail;
        return std::nullopt;
    }
    long status = 0;
    // Statuses such as 404 are successes here; only a failed transfer gives an error.
    curl_easy_getinfo(m_impl->easy.get(), CURLINFO_RESPONSE_CODE, &status);
    m_impl->response.statusCode = static_cast<int>(status);
    // Moves the response out, so Finish yields it only once.
    return std::move(m_impl->response);
}

} // namespace engine
