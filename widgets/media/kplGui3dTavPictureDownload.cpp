/*
 * Fetches and decodes one picture on a worker thread and hands the result to the main thread. The
 * constructor starts the worker, which runs Fetch, stores the outcome in the shared State under
 * its mutex and then posts a completion that sets `done`. Until that completion has run, ok() and
 * picture() report nothing, even if the worker has finished. Cancellation is checked before each
 * request, after the fetch and again in the completion.
 */
#include "widgets/media/kplGui3dTavPictureDownload.h"

#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/render/ImageCodec.h"
#include "services/HttpUrl.h"
#include "services/HttpWebRequest.h"
#include "services/vnThread.h"

#include <atomic>
#include <mutex>
#include <optional>

// Owned by the download object alone; the worker and the completion hold weak references and take
// a strong one only while they use it. The mutex guards ok, image and why, which the worker
// writes.
struct kplGui3dTavPictureDownload::State {
    std::shared_ptr<HttpCancellation> cancellation = std::make_shared<HttpCancellation>();
    std::mutex mutex;
    bool ok = false;
    engine::ImageCodec::Image image;
    std::string why;
    // main thread only
    bool done = false;
};

namespace {

// Other 3xx answers, such as 304, are not followed and end as a failed status.
bool IsRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The fetch itself, on the worker: the decoded picture, or none with the reason.
std::optional<engine::ImageCodec::Image> Fetch(const std::string& address, HttpCancellation& cancel,
                                               const std::shared_ptr<HttpCancellation>& shared, std::string& why) {
    std::optional<HttpUrl> url = HttpUrl::Parse(address);
    if (!url) {
        why = "not an http or https address";
        return std::nullopt;
    }
    // hop counts the redirects followed so far. With kMaxRedirects at 5, hops 0 to 4 may redirect
    // and a redirect at hop 5 fails, so at most six requests are made.
    for (int hop = 0;; ++hop) {
        if (cancel.isCancelled()) {
            why = "cancelled";
            return std::nullopt;
        }
        HttpWebRequest request(*url);
        request.set_Method("GET");
        request.set_timeout(kplGui3dTavPictureDownload::kTimeout);
        request.set_maxResponseBytes(kplGui3dTavPictureDownload::kMaxBytes);
        // The request shares the token, so a Cancel from the main thread can end it while
        // GetResponse is still blocking here.
        request.set_cancellation(shared);
        HttpWebResponse response;
        try {
            response = request.GetResponse();
        } catch (const WebException& e) {
            why = e.cancelled() ? "cancelled" : "no answer, or an answer beyond the size limit";
            return std::nullopt;
        } catch (const std::exception&) {
            why = "the request could not be made";
            return std::nullopt;
        }
        if (IsRedirect(response.statusCode)) {
            if (hop >= kplGui3dTavPictureDownload::kMaxRedirects) {
                why = "too many redirects";
                return std::nullopt;
            }
            // Resolved against the address that just answered, so a relative Location such as
            // "/cover.png" stays on that hop's host.
            std::optional<HttpUrl> next = url->Resolve(response.Header("Location"));
            if (!next) {
                why = "a redirect to an address that is not http or https";
                return std::nullopt;
            }
            url = std::move(next);
            continue;
        }
        if (response.statusCode < 200 || response.statusCode > 299) {
            why = "status " + std::to_string(response.statusCode);
            return std::nullopt;
        }
        engine::ImageCodec::Image image;
        std::string decodeWhy;
        // The byte limit on the answer does not bound the decoded size, since a small file can
        // hold a huge picture. 4096 x 4096 pixels at four bytes each are 64 MiB.
        const engine::ImageCodec::Limits bound{kplGui3dTavPictureDownload::kMaxSide,
                                               kplGui3dTavPictureDownload::kMaxSide};
        if (!engine::ImageCodec::Decode(response.body.data(), response.body.size(), bound, image, &decodeWhy)) {
            why = "no usable picture: " + decodeWhy;
            return std::nullopt;
        }
        return image;
    }
}

} // namespace

// The worker holds State weakly but the cancellation strongly: dropping the object frees the state
// at once, while the worker can still see that it was cancelled.
kplGui3dTavPictureDownload::kplGui3dTavPictureDownload(std::string address,
                                                       std::shared_ptr<engine::MainThreadQueue> queue)
    : m_state(std::make_shared<State>()) {
    std::weak_ptr<State> weak = m_state;
    std::shared_ptr<HttpCancellation> cancellation = m_state->cancellation;
    vnThread::RunInBackground([address = std::move(address), queue = std::move(queue), weak, cancellation] {
        std::string why;
        std::optional<engine::ImageCodec::Image> picture = Fetch(address, *cancellation, cancellation, why);
        if (cancellation->isCancelled()) return;
        // The strong reference and the lock end with this block, before the completion is posted.
        if (std::shared_ptr<State> state = weak.lock()) {
            std::lock_guard lock(state->mutex);
            state->ok = picture.has_value();
            if (picture) state->image = std::move(*picture);
            state->why = why;
        }
        if (!queue) return;
        queue->Post([weak, shown = Shown(address), cancellation] {
            // Checked again, because the object may have been dropped or cancelled while the
            // completion waited in the queue.
            std::shared_ptr<State> state = weak.lock();
            if (!state || cancellation->isCancelled()) return;
            state->done = true;
            std::lock_guard lock(state->mutex);
            if (!state->ok) engine::Log::Info("media player: picture " + shown + " not loaded: " + state->why);
        });
    });
}

kplGui3dTavPictureDownload::~kplGui3dTavPictureDownload() { Cancel(); }

bool kplGui3dTavPictureDownload::done() const { return m_state->done; }

// Needs `done` as well, because the worker sets the stored flag before the completion reaches the
// main thread.
bool kplGui3dTavPictureDownload::ok() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->done && m_state->ok;
}

// The reference outlives the lock: the worker writes the image once, before `done` turns true, and
// the empty picture is static. It stays valid as long as this object does.
const engine::ImageCodec::Image& kplGui3dTavPictureDownload::picture() const {
    static const engine::ImageCodec::Image kNone;
    std::lock_guard lock(m_state->mutex);
    return m_state->done && m_state->ok ? m_state->image : kNone;
}

// Only signals the token. A download that is already done keeps its result.
void kplGui3dTavPictureDownload::Cancel() { m_state->cancellation->Cancel(); }

std::string kplGui3dTavPictureDownload::Shown(const std::string& address) {
    std::optional<HttpUrl> url = HttpUrl::Parse(address);
    if (!url) return "(not an http or https address)";
    std::string path = url->pathAndQuery();
    // Cuts from the question mark on: "/cover.jpg?id=7" is shown as "/cover.jpg".
    if (const auto q = path.find('?'); q != std::string::npos) path.erase(q);
    return url->scheme() + "://" + url->host() + ":" + std::to_string(url->port()) + path;
}
