// The video backend's decoder: a network stream opened, read and decoded by FFmpeg on
// the player's decoder thread (engine/video/VideoPlayer.h says what the player shows of
// it).
#include "engine/video/ffmpeg/FfmpegVideo.h"

#include "engine/Log.h"
#include "engine/video/VideoSession.h"
#include "platform/UrlUserInfo.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <mutex>
#include <string>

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

namespace {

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
void DecodeStream(const std::shared_ptr<VideoPlayer::Session>& session) {
    InitFfmpeg();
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

} // namespace

void FfmpegVideo::Decode(const std::shared_ptr<VideoPlayer::Session>& session) { DecodeStream(session); }

} // namespace engine
