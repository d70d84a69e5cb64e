#pragma once
// kplGui3dTavPictureDownload: one album picture or station icon fetched by address for
// the media player panel. The GET runs on a worker thread (vnThread::RunInBackground);
// its completion is posted to the world's main-thread queue, where done() turns true and
// a waiting timed routine goes on.
//
// The addresses come from the media plug-in's answers, so the fetch is bounded: only
// http and https, also after a redirect (followed here, at most kMaxRedirects), kTimeout
// per request, kMaxBytes per picture, and a picture of at most kMaxSide x kMaxSide
// pixels (checked by the engine's decoder from the picture's header). Anything else
// fails with one log line that names the address without its user information and
// query. Dropping the object (or Cancel) cancels the request without waiting; the worker
// keeps what it shares with the object.
#include "engine/render/ImageCodec.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace engine {
class MainThreadQueue;
}

class kplGui3dTavPictureDownload {
public:
    static constexpr int kMaxRedirects = 5;
    static constexpr std::chrono::milliseconds kTimeout{10000};
    static constexpr std::size_t kMaxBytes = 8u * 1024u * 1024u;
    static constexpr int kMaxSide = 4096;

    // Starts the fetch of `address`; the completion goes to `queue` (main thread).
    kplGui3dTavPictureDownload(std::string address, std::shared_ptr<engine::MainThreadQueue> queue);
    ~kplGui3dTavPictureDownload();
    kplGui3dTavPictureDownload(const kplGui3dTavPictureDownload&) = delete;
    kplGui3dTavPictureDownload& operator=(const kplGui3dTavPictureDownload&) = delete;

    // Main thread: the completion has arrived (a cancelled fetch never completes).
    bool done() const;
    // Main thread, once done: true with the picture (a PNG or JPEG decoded on the worker
    // within the bounds, for engine::Texture2D::LoadImage without a second decode),
    // false after the failure's log line; an empty picture until then.
    bool ok() const;
    const engine::ImageCodec::Image& picture() const;
    void Cancel();

    // `address` as it may be logged: scheme, host, port and path of an http or https
    // address, "(not an http or https address)" for anything else.
    static std::string Shown(const std::string& address);

private:
    struct State;
    std::shared_ptr<State> m_state;
};
