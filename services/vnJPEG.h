#pragma once
// vnJPEG: fetches still pictures from a camera's snapshot URL over and over on a worker
// thread and queues each received body for the main thread. The user and password come
// from the URL's user information (Digest authentication, DigestHttpWebRequest); the
// next fetch starts 250 ms after the end of the last one. A body is bounded at
// kMaxPictureBytes (a longer one, such as a stream given as a snapshot URL, fails that
// round and queues nothing) and the queue keeps the newest kMaxQueuedPictures.
//
// The worker shares the queue and the URL with the poller; Stop signals it and cancels
// its fetch without waiting, and the poller may be dropped at once. Failures are
// logged (without the URL's user information) and the next round follows.
//
// On a platform::FakeClock a test advances the clock, reads waits(), calls Wake and
// waits until waits() has gone past what it read (see vnThread).
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/Clock.h"
#include "platform/Crypto.h"
#include "services/HttpWebRequest.h"

class vnThread;

class vnJPEG {
public:
    static constexpr std::size_t kMaxPictureBytes = 8u * 1024u * 1024u;
    static constexpr std::size_t kMaxQueuedPictures = 4;
    static constexpr int kPauseMs = 250;

    // The clock (the process default clock when null) must outlive the worker.
    explicit vnJPEG(platform::IClock* clock = nullptr);
    // Stop.
    ~vnJPEG();
    vnJPEG(const vnJPEG&) = delete;
    vnJPEG& operator=(const vnJPEG&) = delete;

    // The snapshot URL, read by the worker at the start of every round.
    std::string URL() const;
    void set_URL(std::string url);

    // Stops a running worker, then starts a new one.
    void Start();
    // Signals the worker and cancels its fetch; never waits. The queue stays.
    void Stop();
    // The oldest queued picture; none when the queue is empty.
    std::optional<platform::Bytes> DequeueFrame();

    // One picture: the body of the 200 or 202 response for `address` (user information
    // left out of what is sent), at most kMaxPictureBytes. Throws, with the message
    // "Exception in WebServiceCall: ...": WebException for a failed exchange (cancelled
    // when `cancellation` ended it), kpl::kplException for anything else.
    static platform::Bytes getData(const std::string& address, const std::string& username, const std::string& password,
                                   const std::shared_ptr<HttpCancellation>& cancellation = nullptr);

    // For tests on a fake clock: the running worker's wake-up and wait count.
    void Wake();
    std::uint64_t waits() const;

    struct Shared {
        mutable std::mutex mutex;
        std::deque<platform::Bytes> data;
        std::string url;
    };

private:
    platform::IClock* m_clock;
    std::shared_ptr<Shared> m_shared;
    std::unique_ptr<vnThread> m_th_getThread;
    std::shared_ptr<HttpCancellation> m_fetch; // of the running worker
};
