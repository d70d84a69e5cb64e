#include "engine/video/VideoPlayer.h"

#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "platform/TrackedThreads.h"
#include "platform/UrlUserInfo.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/mathematics.h>
#include <libswscale/swscale.h>
}

static_assert(sizeof(engine::Color32) == 4, "video frames are written as RGBA bytes into Color32 pixels");

namespace engine {

// What the decoder thread shares with the player: the address, the stop flag, the
// clock of the stall timer, and what it hands over (events and the newest frame).
struct VideoPlayer::Session {
    enum class EKind { Prepared, Buffering, Frame, EndReached, Error };
    struct Event {
        EKind kind;
        std::string message;
    };
    struct Frame {
        int width = 0;
        int height = 0;
        std::int64_t timeMs = 0;
        std::vector<Color32> pixels; // bottom row first
    };

    std::string url;      // as given, user information included: opened, never logged
    std::string shownUrl; // without user information
    std::shared_ptr<MainThreadQueue> queue;
    MainThreadQueue::Work deliver; // made before the thread starts, only copied after
    std::atomic<bool> abort{false};
    std::atomic<bool> stalled{false};

    // The clock is the world's: dropped (under its lock) when the session is stopped, so
    // the thread never reads a clock that went with its world.
    std::mutex clockMutex;
    platform::IClock* clock = nullptr;
    std::chrono::steady_clock::time_point lastActivity;

    std::mutex mutex;
    std::condition_variable cv;
    bool play = false;
    std::vector<Event> events;
    Frame frame;
    bool frameQueued = false;
    bool posted = false;

    void Touch() {
        std::lock_guard lock(clockMutex);
        if (clock) lastActivity = clock->Now();
    }
    // True once the stream has been silent for longer than the stall time-out.
    bool Stalled() {
        std::lock_guard lock(clockMutex);
        if (!clock) return false;
        return clock->Now() - lastActivity > kStallTimeout;
    }
    void RequestAbort() {
        {
            std::lock_guard lock(clockMutex);
            clock = nullptr;
        }
        abort.store(true);
        { std::lock_guard lock(mutex); }
        cv.notify_all();
    }
    void Publish(Event e) {
        bool post = false;
        {
            std::lock_guard lock(mutex);
            events.push_back(std::move(e));
            post = !std::exchange(posted, true);
        }
        if (post && queue) queue->Post(deliver);
    }
    // Replaces the newest frame by `f` (which gets the buffer of the one replaced).
    void PublishFrame(Frame& f) {
        bool post = false;
        {
            std::lock_guard lock(mutex);
            std::swap(frame, f);
            if (!std::exchange(frameQueued, true)) events.push_back({EKind::Frame, {}});
            post = !std::exchange(posted, true);
        }
        if (post && queue) queue->Post(deliver);
    }
};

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

// FFmpeg's own lines: errors only, into the engine log, without user information.
void FfmpegLog(void* avcl, int level, const char* format, va_list args) {
    if (level > AV_LOG_ERROR) return;
    char line[1024];
    int printPrefix = 1;
    av_log_format_line2(avcl, level, format, args, line, sizeof line, &printPrefix);
    std::string text = platform::RemoveUserInfo(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    if (!text.empty()) Log::Warning("video: " + text);
}

void InitFfmpeg() {
    static std::once_flag once;
    std::call_once(once, [] {
        avformat_network_init();
        av_log_set_callback(FfmpegLog);
    });
}

std::string ErrorText(int rc) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(rc, buf, sizeof buf);
    return platform::RemoveUserInfo(buf);
}

int Interrupt(void* opaque) {
    auto* s = static_cast<VideoPlayer::Session*>(opaque);
    if (s->abort.load()) return 1;
    if (s->Stalled()) {
        s->stalled.store(true);
        return 1;
    }
    return 0;
}

// FFmpeg's objects of one playback, freed in reverse order whatever way it ends.
struct Decoder {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    int stream = -1;
    std::vector<std::uint8_t> scratch;

    ~Decoder() {
        sws_freeContext(scaler);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }
};

// Converts the decoded frame to RGBA, bottom row first. False (with the reason) for a
// frame that cannot be shown.
bool Convert(Decoder& d, VideoPlayer::Session::Frame& out, std::string& error) {
    const AVFrame* f = d.frame;
    const int w = f->width, h = f->height;
    if (w <= 0 || h <= 0 || w > VideoPlayer::kMaxFrameSide || h > VideoPlayer::kMaxFrameSide) {
        error = "a video frame of " + std::to_string(w) + " x " + std::to_string(h) + " pixels cannot be shown";
        return false;
    }
    d.scaler = sws_getCachedContext(d.scaler, w, h, static_cast<AVPixelFormat>(f->format), w, h, AV_PIX_FMT_RGBA,
                                    SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!d.scaler) {
        error = "the video's pixel format cannot be converted";
        return false;
    }
    if (f->color_range == AVCOL_RANGE_JPEG) {
        // Full-range video in a plain YUV format (the J formats say so themselves).
        int* inv = nullptr;
        int* table = nullptr;
        int srcRange = 0, dstRange = 0, brightness = 0, contrast = 0, saturation = 0;
        if (sws_getColorspaceDetails(d.scaler, &inv, &srcRange, &table, &dstRange, &brightness, &contrast,
                                     &saturation) >= 0 &&
            srcRange != 1)
            sws_setColorspaceDetails(d.scaler, inv, 1, table, dstRange, brightness, contrast, saturation);
    }
    const std::size_t stride = static_cast<std::size_t>(w) * 4;
    d.scratch.resize(stride * static_cast<std::size_t>(h));
    std::uint8_t* dst[4] = {d.scratch.data(), nullptr, nullptr, nullptr};
    const int dstStride[4] = {static_cast<int>(stride), 0, 0, 0};
    sws_scale(d.scaler, f->data, f->linesize, 0, h, dst, dstStride);
    out.width = w;
    out.height = h;
    out.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    auto* bytes = reinterpret_cast<std::uint8_t*>(out.pixels.data());
    for (int y = 0; y < h; ++y)
        std::memcpy(bytes + static_cast<std::size_t>(y) * stride,
                    d.scratch.data() + static_cast<std::size_t>(h - 1 - y) * stride, stride);
    AVStream* st = d.format->streams[d.stream];
    std::int64_t pts = f->best_effort_timestamp;
    if (pts == AV_NOPTS_VALUE) pts = 0;
    if (st->start_time != AV_NOPTS_VALUE) pts -= st->start_time;
    out.timeMs = std::max<std::int64_t>(0, av_rescale_q(pts, st->time_base, AVRational{1, 1000}));
    return true;
}

// Takes every frame the decoder has ready; false when playback must end (the reason in
// `error`, empty when it was stopped).
bool DrainFrames(VideoPlayer::Session& s, Decoder& d, VideoPlayer::Session::Frame& spare, std::string& error) {
    while (!s.abort.load()) {
        const int rc = avcodec_receive_frame(d.codec, d.frame);
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return true;
        if (rc < 0) return true; // a damaged picture: the next one may decode
        const bool ok = Convert(d, spare, error);
        av_frame_unref(d.frame);
        if (!ok) return false;
        s.PublishFrame(spare);
    }
    return false;
}

// The decoder thread: open, report prepared, wait for play, then read and decode until
// the end, an error or a stop.
void Decode(const std::shared_ptr<VideoPlayer::Session>& session) {
    VideoPlayer::Session& s = *session;
    const auto fail = [&s](const std::string& what) {
        if (s.abort.load()) return;
        std::string message = s.stalled.load() ? "no data from " + s.shownUrl + " for " +
                                                     std::to_string(VideoPlayer::kStallTimeout.count() / 1000) + " s"
                                               : what;
        message = platform::RemoveUserInfo(message);
        Log::Warning("video: " + message);
        s.Publish({VideoPlayer::Session::EKind::Error, message});
    };

    Decoder d;
    d.format = avformat_alloc_context();
    d.packet = av_packet_alloc();
    d.frame = av_frame_alloc();
    if (!d.format || !d.packet || !d.frame) return fail("out of memory opening " + s.shownUrl);
    d.format->interrupt_callback.callback = Interrupt;
    d.format->interrupt_callback.opaque = &s;

    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", VideoPlayer::kAllowedProtocols, 0);
    av_dict_set(&options, "rtsp_transport", "tcp", 0);
    s.Touch();
    int rc = avformat_open_input(&d.format, s.url.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (rc < 0) return fail("could not open " + s.shownUrl + ": " + ErrorText(rc));
    rc = avformat_find_stream_info(d.format, nullptr);
    if (rc < 0) return fail("could not read " + s.shownUrl + ": " + ErrorText(rc));

    const AVCodec* codec = nullptr;
    d.stream = av_find_best_stream(d.format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (d.stream < 0 || !codec) return fail(s.shownUrl + " has no video that can be decoded");
    for (unsigned i = 0; i < d.format->nb_streams; ++i)
        if (static_cast<int>(i) != d.stream) d.format->streams[i]->discard = AVDISCARD_ALL;
    d.codec = avcodec_alloc_context3(codec);
    if (!d.codec) return fail("out of memory opening " + s.shownUrl);
    rc = avcodec_parameters_to_context(d.codec, d.format->streams[d.stream]->codecpar);
    d.codec->thread_count = 1;
    if (rc >= 0) rc = avcodec_open2(d.codec, codec, nullptr);
    if (rc < 0) return fail("could not decode the video of " + s.shownUrl + ": " + ErrorText(rc));

    s.Publish({VideoPlayer::Session::EKind::Prepared, {}});
    {
        std::unique_lock lock(s.mutex);
        s.cv.wait(lock, [&s] { return s.play || s.abort.load(); });
    }
    if (s.abort.load()) return;
    s.Touch();
    s.Publish({VideoPlayer::Session::EKind::Buffering, {}});

    VideoPlayer::Session::Frame spare;
    std::string error;
    while (!s.abort.load()) {
        rc = av_read_frame(d.format, d.packet);
        if (rc == AVERROR(EAGAIN)) continue;
        if (rc == AVERROR_EOF || (rc < 0 && d.format->pb && d.format->pb->eof_reached && !s.stalled.load())) {
            avcodec_send_packet(d.codec, nullptr);
            if (!DrainFrames(s, d, spare, error)) return error.empty() ? void() : fail(error);
            if (!s.abort.load()) s.Publish({VideoPlayer::Session::EKind::EndReached, {}});
            return;
        }
        if (rc < 0) return fail("reading " + s.shownUrl + " failed: " + ErrorText(rc));
        s.Touch();
        if (d.packet->stream_index == d.stream) {
            avcodec_send_packet(d.codec, d.packet); // a damaged packet is skipped
            if (!DrainFrames(s, d, spare, error)) {
                av_packet_unref(d.packet);
                return error.empty() ? void() : fail(error);
            }
        }
        av_packet_unref(d.packet);
    }
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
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
        if (EqualsNoCase(scheme, list.substr(0, comma))) return true;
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
    InitFfmpeg();
    try {
        std::weak_ptr<Session> weak = s;
        Threads().Start(
            [weak] {
                if (auto session = weak.lock()) session->RequestAbort();
            },
            [s] { Decode(s); });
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
