#include "services/vnJPEG.h"

#include "core/Console.h"
#include "services/DigestHttpWebRequest.h"
#include "services/HttpUrl.h"
#include "services/vnThread.h"

#include <exception>
#include <utility>

namespace {

constexpr const char* kWebServiceCall = "Exception in WebServiceCall: ";

// The worker's procedure: one fetch per round, a pause between rounds, until the exit
// event is set or its fetch is cancelled.
void th_getData(vnThread& thread, const std::shared_ptr<vnJPEG::Shared>& shared,
                const std::shared_ptr<HttpCancellation>& cancellation) {
    try {
        while (true) {
            std::string url;
            {
                std::lock_guard lock(shared->mutex);
                url = shared->url;
            }
            if (!url.empty()) {
                try {
                    std::string error;
                    const auto parsed = HttpUrl::Parse(url, &error);
                    // The URL itself stays out of the log: it may carry credentials.
                    if (!parsed)
                        throw kpl::kplException(kpl::EError::InvalidArgument, "Invalid snapshot URL: " + error);
                    platform::Bytes picture = vnJPEG::getData(url, parsed->user(), parsed->password(), cancellation);
                    if (thread.WaitForExit(0)) return; // stopped while fetching: nothing is queued
                    std::lock_guard lock(shared->mutex);
                    shared->data.push_back(std::move(picture));
                    while (shared->data.size() > vnJPEG::kMaxQueuedPictures) shared->data.pop_front();
                } catch (const WebException& e) {
                    if (e.cancelled() || thread.WaitForExit(0)) return;
                    kpl::Console::WriteLine(std::string_view(e.what()));
                } catch (const std::exception& e) {
                    kpl::Console::WriteLine(std::string_view(e.what()));
                }
            }
            if (thread.WaitForExit(vnJPEG::kPauseMs)) return;
        }
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(kpl::Console::ExceptionText(e));
    }
}

} // namespace

vnJPEG::vnJPEG(platform::IClock* clock)
    : m_clock(clock ? clock : &platform::DefaultClock()), m_shared(std::make_shared<Shared>()) {}

vnJPEG::~vnJPEG() { Stop(); }

std::string vnJPEG::URL() const {
    std::lock_guard lock(m_shared->mutex);
    return m_shared->url;
}

void vnJPEG::set_URL(std::string url) {
    std::lock_guard lock(m_shared->mutex);
    m_shared->url = std::move(url);
}

void vnJPEG::Start() {
    Stop();
    auto cancellation = std::make_shared<HttpCancellation>();
    m_th_getThread = std::make_unique<vnThread>(
        [shared = m_shared, cancellation](vnThread& thread) { th_getData(thread, shared, cancellation); }, m_clock);
    m_fetch = std::move(cancellation);
    m_th_getThread->Start();
}

void vnJPEG::Stop() {
    if (!m_th_getThread) return;
    m_th_getThread->Stop();
    m_fetch->Cancel();
    m_th_getThread.reset();
    m_fetch.reset();
}

std::optional<platform::Bytes> vnJPEG::DequeueFrame() {
    std::lock_guard lock(m_shared->mutex);
    if (m_shared->data.empty()) return std::nullopt;
    platform::Bytes picture = std::move(m_shared->data.front());
    m_shared->data.pop_front();
    return picture;
}

platform::Bytes vnJPEG::getData(const std::string& address, const std::string& username, const std::string& password,
                                const std::shared_ptr<HttpCancellation>& cancellation) {
    try {
        DigestHttpWebRequest request(username, password);
        request.set_maxResponseBytes(kMaxPictureBytes);
        request.set_cancellation(cancellation);
        HttpWebResponse response = request.GetResponse(address);
        return std::move(response.body);
    } catch (const WebException& e) {
        const HttpWebResponse* response = e.response();
        throw WebException(kWebServiceCall + std::string(e.what()),
                           response ? std::optional<HttpWebResponse>(*response) : std::nullopt, e.cancelled());
    } catch (const std::exception& e) {
        throw kpl::kplException(kpl::EError::Failed, kWebServiceCall + std::string(e.what()));
    }
}

void vnJPEG::Wake() {
    if (m_th_getThread) m_th_getThread->Wake();
}

std::uint64_t vnJPEG::waits() const { return m_th_getThread ? m_th_getThread->waits() : 0; }
