#include "tests/support/VideoFixtures.h"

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

} // namespace tavtest
