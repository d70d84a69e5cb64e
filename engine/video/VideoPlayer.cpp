#include "engine/video/VideoPlayer.h"

#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/video/VideoBackend.h"
#include "engine/video/VideoSession.h"
#include "platform/StringCompare.h"
#include "platform/TrackedThreads.h"
#include "platform/UrlUserInfo.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {

namespace {

constexpr std::chrono::milliseconds kExitJoinBound{2000};

// process-wide: the tracked decoder threads, never freed, because a thread still running at exit may yet mark itself
// ended.
platform::TrackedThreads& Threads() {
    static platform::TrackedThreads* threads = [] {
        auto* t = new platform::TrackedThreads;
        std::atexit([] {
            const std::size_t left = Threads().StopAll(kExitJoinBound).left;
            if (left > 0)
                Log::Warning("video: " + std::to_string(left) +
                             " decoder thread(s) still running at exit are left to end with the process");
        });
        return t;
    }();
    return *threads;
}

} // namespace

std::string ToString(VideoPlayer::EState state) {
    switch (state) {
    case VideoPlayer::EState::Idle: return "Idle";
    case VideoPlayer::EState::Preparing: return "Preparing";
    case VideoPlayer::EState::Prepared: return "Prepared";
    case VideoPlayer::EState::Playing: return "Playing";
    case VideoPlayer::EState::Ended: return "Ended";
    case VideoPlayer::EState::Error: return "Error";
    }
    return std::to_string(static_cast<int>(state));
}

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() {
    if (m_session) m_session->RequestAbort();
}

bool VideoPlayer::IsAllowedUrl(std::string_view url) {
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || url.substr(colon, 3) != "://") return false;
    const std::string_view scheme = url.substr(0, colon);
    std::string_view list = kAllowedProtocols;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        if (platform::EqualsAsciiIgnoreCase(scheme, list.substr(0, comma))) return true;
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return false;
}

void VideoPlayer::Prepare() {
    if (m_state == EState::Idle || m_state == EState::Ended || m_state == EState::Error) start_session(false);
}

void VideoPlayer::Play() {
    switch (m_state) {
    case EState::Prepared: {
        {
            std::lock_guard lock(m_session->mutex);
            m_session->play = true;
        }
        m_session->cv.notify_all();
        m_playWanted = true;
        m_state = EState::Playing;
        break;
    }
    case EState::Preparing: {
        {
            std::lock_guard lock(m_session->mutex);
            m_session->play = true;
        }
        m_session->cv.notify_all();
        m_playWanted = true;
        break;
    }
    case EState::Playing: break;
    case EState::Idle:
    case EState::Ended:
    case EState::Error: start_session(true); break;
    }
}

void VideoPlayer::Stop() {
    if (m_session) {
        m_session->RequestAbort();
        m_session.reset();
    }
    m_state = EState::Idle;
    m_ready = false;
    m_playWanted = false;
}

void VideoPlayer::Release() {
    Stop();
    m_targets.clear();
    if (m_texture) m_texture->Destroy();
    m_texture.reset();
}

void VideoPlayer::OnDestroy() { Release(); }

std::vector<SceneObject*> VideoPlayer::renderTargets() const {
    std::vector<SceneObject*> out;
    for (const auto& h : m_targets)
        if (auto* o = h.get()) out.push_back(o);
    return out;
}

void VideoPlayer::set_renderTargets(const std::vector<SceneObject*>& targets) {
    m_targets.assign(targets.begin(), targets.end());
    if (m_texture) apply_texture();
}

void VideoPlayer::apply_texture() {
    for (const auto& h : m_targets) {
        SceneObject* obj = h.get();
        if (!obj) continue;
        auto* renderer = obj->GetComponent<MeshRenderer>();
        if (!renderer || !renderer->sharedMaterial()) continue;
        if (renderer->sharedMaterial()->mainTexture() != m_texture)
            renderer->sharedMaterial()->set_mainTexture(m_texture);
    }
}

void VideoPlayer::start_session(bool play) {
    if (m_session) m_session->RequestAbort();
    auto s = std::make_shared<Session>();
    s->url = m_path;
    s->shownUrl = platform::RemoveUserInfo(m_path);
    World& world = sceneObject()->world();
    s->clock = &world.clock();
    s->queue = world.mainThreadQueue();
    s->play = play;
    s->deliver = [player = Handle<VideoPlayer>(this), weak = std::weak_ptr<Session>(s)] {
        auto* p = player.get();
        auto session = weak.lock();
        if (p && session) p->deliver(session);
    };
    m_session = s;
    m_state = EState::Preparing;
    m_ready = false;
    m_playWanted = play;

    const auto refuse = [&s](const std::string& message) {
        Log::Warning("video: " + message);
        s->Publish({Session::EKind::Error, message});
    };
    if (m_path.empty()) return refuse("no stream address to open");
    if (!IsAllowedUrl(m_path))
        return refuse("refused to open " + s->shownUrl + ": only " + std::string(kAllowedProtocols) +
                      " addresses are played");
    std::string why;
    const VideoBackend::Api* backend = VideoBackend::Get(&why);
    if (!backend) return refuse("cannot play " + s->shownUrl + ": " + why);
    try {
        std::weak_ptr<Session> weak = s;
        Threads().Start(
            [weak] {
                if (auto session = weak.lock()) session->RequestAbort();
            },
            [s, backend] { backend->decode(s); });
    } catch (const std::exception& e) {
        refuse("could not start the decoder of " + s->shownUrl + ": " + e.what());
    }
}

void VideoPlayer::deliver(const std::shared_ptr<Session>& s) {
    if (s != m_session) return;
    std::vector<Session::Event> events;
    Session::Frame frame;
    {
        std::lock_guard lock(s->mutex);
        events.swap(s->events);
        std::swap(frame, s->frame);
        s->frameQueued = false;
        s->posted = false;
    }
    for (const auto& e : events) {
        if (s != m_session) return; // a handler stopped or restarted the player
        switch (e.kind) {
        case Session::EKind::Frame:
            if (!frame.pixels.empty()) show_frame(frame.width, frame.height, frame.pixels, frame.timeMs);
            break;
        case Session::EKind::Prepared:
            m_state = m_playWanted ? EState::Playing : EState::Prepared;
            m_onPrepared();
            break;
        case Session::EKind::Buffering: m_onBuffering(); break;
        case Session::EKind::EndReached:
            m_state = EState::Ended;
            m_onEndReached();
            break;
        case Session::EKind::Error:
            m_state = EState::Error;
            m_onError(e.message);
            break;
        }
    }
}

void VideoPlayer::show_frame(int width, int height, const std::vector<Color32>& pixels, std::int64_t timeMs) {
    if (!m_texture || m_texture->isDestroyed() || m_texture->width() != width || m_texture->height() != height)
        m_texture = Texture2D::Create(width, height, TextureFormat::RGBA32);
    m_texture->SetPixels32(pixels);
    m_texture->Apply(false);
    apply_texture();
    m_ready = true;
    m_timeMs = timeMs;
    m_onTimeChanged(timeMs);
}

std::size_t VideoPlayer::runningDecoders() { return Threads().Running(); }

bool VideoPlayer::WaitForDecoders(std::chrono::milliseconds timeout) { return Threads().WaitAll(timeout); }

} // namespace engine
