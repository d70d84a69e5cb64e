#include "tests/support/VideoFixtures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace tavtest {
namespace {

// An encoder's frame filled from RGBA pixels (rows from the top).
bool Fill(AVFrame* frame, int width, int height, const std::vector<std::uint8_t>& rgba) {
    // Full-range YUV is converted as plain YUV with the full range set.
    const bool fullRange = frame->format == AV_PIX_FMT_YUVJ420P;
    SwsContext* sws = sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height,
                                     fullRange ? AV_PIX_FMT_YUV420P : static_cast<AVPixelFormat>(frame->format),
                                     SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!sws) return false;
    if (fullRange) {
        const int* coefficients = sws_getCoefficients(SWS_CS_ITU601);
        sws_setColorspaceDetails(sws, coefficients, 1, coefficients, 1, 0, 1 << 16, 1 << 16);
    }
    const std::uint8_t* src[4] = {rgba.data(), nullptr, nullptr, nullptr};
    const int srcStride[4] = {width * 4, 0, 0, 0};
    const bool ok = av_frame_make_writable(frame) >= 0 &&
                    sws_scale(sws, src, srcStride, 0, height, frame->data, frame->linesize) == height;
    sws_freeContext(sws);
    return ok;
}

std::vector<std::uint8_t> Pixels(int width, int height, const PixelPattern& pattern) {
    std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const engine::Color32 c = pattern(x, y);
            std::uint8_t* p =
                out.data() +
                (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = 255;
        }
    return out;
}

AVFrame* NewFrame(int width, int height, AVPixelFormat format) {
    AVFrame* frame = av_frame_alloc();
    if (!frame) return nullptr;
    frame->format = format;
    frame->width = width;
    frame->height = height;
    if (av_frame_get_buffer(frame, 0) < 0) av_frame_free(&frame);
    return frame;
}

} // namespace

platform::Bytes EncodeJpeg(int width, int height, const PixelPattern& pattern) {
    platform::Bytes out;
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MJPEG);
    if (!codec) return out;
    AVCodecContext* c = avcodec_alloc_context3(codec);
    AVFrame* frame = NewFrame(width, height, AV_PIX_FMT_YUVJ420P);
    AVPacket* packet = av_packet_alloc();
    if (c && frame && packet) {
        c->width = width;
        c->height = height;
        c->pix_fmt = AV_PIX_FMT_YUVJ420P;
        c->time_base = AVRational{1, 25};
        c->flags |= AV_CODEC_FLAG_QSCALE;
        c->global_quality = FF_QP2LAMBDA * 3;
        frame->quality = c->global_quality;
        frame->pts = 0;
        if (avcodec_open2(c, codec, nullptr) >= 0 && Fill(frame, width, height, Pixels(width, height, pattern)) &&
            avcodec_send_frame(c, frame) >= 0 && avcodec_send_frame(c, nullptr) >= 0 &&
            avcodec_receive_packet(c, packet) >= 0)
            out.assign(packet->data, packet->data + packet->size);
    }
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&c);
    return out;
}

platform::Bytes EncodeJpeg(int width, int height, engine::Color32 color) {
    return EncodeJpeg(width, height, [color](int, int) { return color; });
}

platform::Bytes EncodeMpeg4Stream(int width, int height, const std::vector<engine::Color32>& frames, int fps) {
    platform::Bytes out;
    AVFormatContext* oc = nullptr;
    if (avformat_alloc_output_context2(&oc, nullptr, "mpegts", nullptr) < 0 || !oc) return out;
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    AVCodecContext* c = codec ? avcodec_alloc_context3(codec) : nullptr;
    AVStream* st = avformat_new_stream(oc, nullptr);
    AVFrame* frame = NewFrame(width, height, AV_PIX_FMT_YUV420P);
    AVPacket* packet = av_packet_alloc();
    bool ok = c && st && frame && packet;
    if (ok) {
        c->width = width;
        c->height = height;
        c->pix_fmt = AV_PIX_FMT_YUV420P;
        c->time_base = AVRational{1, fps};
        c->framerate = AVRational{fps, 1};
        c->gop_size = 1;
        c->max_b_frames = 0;
        c->bit_rate = 400000;
        if (oc->oformat->flags & AVFMT_GLOBALHEADER) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        ok = avcodec_open2(c, codec, nullptr) >= 0 && avcodec_parameters_from_context(st->codecpar, c) >= 0;
        st->time_base = c->time_base;
    }
    ok = ok && avio_open_dyn_buf(&oc->pb) >= 0;
    const bool opened = ok;
    ok = ok && avformat_write_header(oc, nullptr) >= 0;
    const auto drain = [&] {
        while (avcodec_receive_packet(c, packet) >= 0) {
            av_packet_rescale_ts(packet, c->time_base, st->time_base);
            packet->stream_index = st->index;
            if (av_interleaved_write_frame(oc, packet) < 0) ok = false;
        }
    };
    for (std::size_t i = 0; ok && i < frames.size(); ++i) {
        ok = Fill(frame, width, height, Pixels(width, height, [&](int, int) { return frames[i]; }));
        frame->pts = static_cast<std::int64_t>(i);
        ok = ok && avcodec_send_frame(c, frame) >= 0;
        if (ok) drain();
    }
    if (ok) {
        avcodec_send_frame(c, nullptr);
        drain();
        ok = av_write_trailer(oc) >= 0;
    }
    if (opened) {
        std::uint8_t* buffer = nullptr;
        const int size = avio_close_dyn_buf(oc->pb, &buffer);
        oc->pb = nullptr;
        if (ok && size > 0) out.assign(buffer, buffer + size);
        av_free(buffer);
    }
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&c);
    avformat_free_context(oc);
    return out;
}

bool Near(engine::Color32 a, engine::Color32 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

PixelPattern PorchPicture(int width, int height, int frame) {
    const float W = static_cast<float>(std::max(1, width)), H = static_cast<float>(std::max(1, height));
    const float cloud = std::fmod(0.45f + 0.01f * static_cast<float>(frame), 1.3f) - 0.15f;
    return [=](int px, int py) -> engine::Color32 {
        const float x = static_cast<float>(px) / W, y = static_cast<float>(py) / H;
        auto mix = [](engine::Color32 a, engine::Color32 b, float t) {
            t = std::clamp(t, 0.0f, 1.0f);
            auto m = [t](std::uint8_t u, std::uint8_t v) {
                return static_cast<std::uint8_t>(static_cast<float>(u) + (static_cast<float>(v) - u) * t);
            };
            return engine::Color32(m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), 255);
        };
        const float aspect = W / H;
        auto inDisc = [&](float cx, float cy, float r) {
            const float dx = (x - cx) * aspect, dy = y - cy;
            return dx * dx + dy * dy <= r * r;
        };
        // the lawn either side of the steps and the steps themselves
        if (y >= 0.86f) {
            if (x > 0.34f && x < 0.66f)
                return ((py / std::max(1, height / 40)) % 2) ? engine::Color32(150, 150, 146, 255)
                                                             : engine::Color32(128, 128, 124, 255);
            return mix({84, 128, 60, 255}, {62, 100, 44, 255}, (y - 0.86f) / 0.14f);
        }
        // the roof's edge and the sky above it
        if (y < 0.18f) {
            if (inDisc(cloud, 0.08f, 0.045f) || inDisc(cloud + 0.05f, 0.06f, 0.05f) ||
                inDisc(cloud + 0.1f, 0.09f, 0.04f))
                return {236, 240, 244, 255};
            return mix({120, 170, 220, 255}, {186, 214, 236, 255}, y / 0.18f);
        }
        if (y < 0.24f) return {92, 58, 44, 255};
        // the door: frame, wood, glass and handle
        if (x > 0.40f && x < 0.60f && y > 0.34f) {
            if (x < 0.415f || x > 0.585f || y < 0.355f) return {236, 232, 222, 255};
            if (x > 0.45f && x < 0.55f && y > 0.40f && y < 0.52f)
                return mix({150, 190, 210, 255}, {96, 130, 150, 255}, (y - 0.40f) / 0.12f);
            if (inDisc(0.56f, 0.62f, 0.012f)) return {212, 180, 90, 255};
            return ((px / std::max(1, width / 60)) % 4 == 0) ? engine::Color32(104, 62, 36, 255)
                                                             : engine::Color32(118, 72, 42, 255);
        }
        // the lamp beside the door, lit, and its glow on the wall
        if (x > 0.655f && x < 0.685f && y > 0.38f && y < 0.46f) return {255, 226, 140, 255};
        if (x > 0.66f && x < 0.68f && y >= 0.36f && y <= 0.38f) return {40, 40, 40, 255};
        // the window on the left: frame, panes and cross bars
        if (x > 0.10f && x < 0.30f && y > 0.36f && y < 0.64f) {
            if (x < 0.115f || x > 0.285f || y < 0.375f || y > 0.625f || (x > 0.195f && x < 0.205f) ||
                (y > 0.495f && y < 0.505f))
                return {236, 232, 222, 255};
            return mix({170, 200, 220, 255}, {110, 140, 165, 255}, (y - 0.36f) / 0.28f);
        }
        // the front wall, in courses of brick-coloured render, lit near the lamp
        const engine::Color32 wall = ((py / std::max(1, height / 24)) % 2) ? engine::Color32(198, 170, 136, 255)
                                                                           : engine::Color32(190, 162, 128, 255);
        const float dx = (x - 0.67f) * aspect, dy = y - 0.42f;
        return mix(wall, {236, 206, 150, 255}, 0.6f - std::sqrt(dx * dx + dy * dy) * 3);
    };
}

} // namespace tavtest
