/*
 * Draws camera-like test pictures from formulas and encodes them in memory with FFmpeg. A picture
 * is a function from pixel to colour; the three scene functions return closures holding the size
 * and the cloud's place, and Smoothed wraps such a function in another. Nothing is drawn until an
 * encoder asks: Pixels calls the function for each pixel, Fill converts the RGBA bytes to the
 * encoder's YUV frame, and the packets end up in the returned bytes. The encoders report failure
 * as empty bytes, after releasing what they had allocated. Within a scene the first matching shape
 * wins, so the tests run from front to back and their order is part of the picture.
 */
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
    // Source and target have the same size, so only the pixel format changes. The context lives
    // for this one call, which leaves no state between frames.
    SwsContext* sws = sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height,
                                     fullRange ? AV_PIX_FMT_YUV420P : static_cast<AVPixelFormat>(frame->format),
                                     SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!sws) return false;
    if (fullRange) {
        const int* coefficients = sws_getCoefficients(SWS_CS_ITU601);
        // The two 1s select full range for source and target. Brightness 0 and 1 << 16 for
        // contrast and saturation are neutral: the latter two are 16.16 fixed-point numbers, so 1
        // << 16 means 1.0.
        sws_setColorspaceDetails(sws, coefficients, 1, coefficients, 1, 0, 1 << 16, 1 << 16);
    }
    // RGBA is packed in one plane, so the other three entries stay empty. The stride has no
    // padding because Pixels writes its rows back to back.
    const std::uint8_t* src[4] = {rgba.data(), nullptr, nullptr, nullptr};
    const int srcStride[4] = {width * 4, 0, 0, 0};
    // The encoder may still hold a reference to the frame's buffer from the previous send, so the
    // frame must be made writable before it is overwritten. That call can replace the buffers,
    // which is why frame->data is read after it. A result other than the full height counts as
    // failure.
    const bool ok = av_frame_make_writable(frame) >= 0 &&
                    sws_scale(sws, src, srcStride, 0, height, frame->data, frame->linesize) == height;
    sws_freeContext(sws);
    return ok;
}

// Rows run from the top without padding, four bytes a pixel: in a picture 4 wide, pixel (2, 1)
// starts at byte (1 * 4 + 2) * 4 = 24. The size is widened before multiplying so that the product
// is not computed in int; width and height must not be negative.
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
            // Whatever alpha the pattern returns is dropped, so pictures are opaque.
            p[3] = 255;
        }
    return out;
}

// The caller owns the frame and frees it with av_frame_free. Rows may be padded, so writers must
// step by linesize, not by width.
AVFrame* NewFrame(int width, int height, AVPixelFormat format) {
    AVFrame* frame = av_frame_alloc();
    if (!frame) return nullptr;
    frame->format = format;
    frame->width = width;
    frame->height = height;
    // av_frame_free also sets the pointer to null, so a failed allocation, such as for a width of
    // 0, comes back as null.
    if (av_frame_get_buffer(frame, 0) < 0) av_frame_free(&frame);
    return frame;
}

// The colour t of the way from a to b (t clamped to 0 .. 1).
engine::Color32 Mix(engine::Color32 a, engine::Color32 b, float t) {
    // The scenes rely on this clamp: their gradients and lamp glows pass values below 0 or above 1
    // to mean plainly the one colour or the other.
    t = std::clamp(t, 0.0f, 1.0f);
    auto m = [t](std::uint8_t u, std::uint8_t v) {
        // The fraction is cut off, not rounded: from 84 to 62 at t = 0.25 gives 78.5, stored as
        // 78. With t clamped the result stays between u and v, so it fits a byte.
        return static_cast<std::uint8_t>(static_cast<float>(u) + (static_cast<float>(v) - u) * t);
    };
    return engine::Color32(m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), 255);
}

// A picture's place in shares of its width and height, with discs measured in the
// height's share (round on the screen whatever the picture's proportions).
struct Spot {
    // x and y run from 0 to just under 1; aspect is width divided by height.
    float x, y, aspect;
    bool InDisc(float cx, float cy, float r) const {
        // Scaling dx by the aspect turns a share of the width into a share of the height. At 16:9,
        // a dx of 0.1 counts as about 0.178.
        const float dx = (x - cx) * aspect, dy = y - cy;
        return dx * dx + dy * dy <= r * r;
    }
    // Here rx is a share of the width and ry of the height, so unlike a disc the shape stretches
    // with the picture. Both must be non-zero.
    bool InEllipse(float cx, float cy, float rx, float ry) const {
        const float dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1;
    }
};

// The sky down to `horizon` with a cloud at `cloud` (a share of the width).
engine::Color32 Sky(const Spot& s, float cloud, float horizon) {
    // `cloud` is the centre of the leftmost of three overlapping discs; the others lie 0.05 and
    // 0.1 to its right. Together they cover heights from 0.01 to 0.13, so a scene must leave that
    // band open for the cloud to show.
    if (s.InDisc(cloud, 0.08f, 0.045f) || s.InDisc(cloud + 0.05f, 0.06f, 0.05f) || s.InDisc(cloud + 0.1f, 0.09f, 0.04f))
        return {236, 240, 244, 255};
    return Mix({120, 170, 220, 255}, {186, 214, 236, 255}, s.y / horizon);
}

// True on the lighter clumps of leaves in a crown or a hedge: irregular blobs about
// 1 / `density` of the picture's height across, the same at any size of the picture.
bool Foliage(const Spot& s, float density) {
    // The aspect makes one unit equally long in both directions, so clumps are not stretched in a
    // wide picture.
    const float x = s.x * s.aspect * density, y = s.y * density;
    // Two plain sines would give a regular grid of bumps. The inner sines shift each axis by the
    // other's position, which breaks the grid, and the threshold keeps just the peaks.
    return std::sin(x + 1.7f * std::sin(y * 0.61f)) * std::sin(y + 1.3f * std::sin(x * 0.53f)) > 0.45f;
}

// From frame 0 the cloud starts at 0.30 and moves right by 0.01 of the width per frame. The sum
// reaches 1.3 at about frame 85, where fmod takes it back to 0 and the cloud to -0.15, left of the
// picture; the cycle is 130 frames long.
float Cloud(int frame) { return std::fmod(0.45f + 0.01f * static_cast<float>(frame), 1.3f) - 0.15f; }

} // namespace

// Each step that fails leaves `out` empty and falls through to the common clean-up.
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
        // A single picture has no timing, but the encoder will not open without a valid time base.
        c->time_base = AVRational{1, 25};
        // Fixed quality instead of a target bit rate. The quantiser scale of 3 (lower is finer) is
        // given in lambda units, hence the FF_QP2LAMBDA factor, and is set on the frame as well as
        // on the context.
        c->flags |= AV_CODEC_FLAG_QSCALE;
        c->global_quality = FF_QP2LAMBDA * 3;
        frame->quality = c->global_quality;
        frame->pts = 0;
        // The chain stops at the first failure, so the picture is not drawn if the encoder does
        // not open. The null frame tells the encoder that no more input comes, so the packet can
        // be fetched at once.
        if (avcodec_open2(c, codec, nullptr) >= 0 && Fill(frame, width, height, Pixels(width, height, pattern)) &&
            avcodec_send_frame(c, frame) >= 0 && avcodec_send_frame(c, nullptr) >= 0 &&
            avcodec_receive_packet(c, packet) >= 0)
            out.assign(packet->data, packet->data + packet->size);
    }
    // These calls accept pointers to null, so whichever allocation failed needs no separate path.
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
    // A missing encoder leaves `c` null, which the check of `ok` below catches.
    AVCodecContext* c = codec ? avcodec_alloc_context3(codec) : nullptr;
    // The stream belongs to `oc` and is released with it.
    AVStream* st = avformat_new_stream(oc, nullptr);
    AVFrame* frame = NewFrame(width, height, AV_PIX_FMT_YUV420P);
    AVPacket* packet = av_packet_alloc();
    bool ok = c && st && frame && packet;
    if (ok) {
        c->width = width;
        c->height = height;
        c->pix_fmt = AV_PIX_FMT_YUV420P;
        // One tick is one frame, so a frame's index serves as its time stamp. `fps` must be
        // positive.
        c->time_base = AVRational{1, fps};
        c->framerate = AVRational{fps, 1};
        // A group of one picture makes each frame a key frame, and without B-frames the packets
        // leave in display order.
        c->gop_size = 1;
        c->max_b_frames = 0;
        c->bit_rate = 400000;
        if (oc->oformat->flags & AVFMT_GLOBALHEADER) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        // The parameters are copied after opening because the encoder completes its context then.
        ok = avcodec_open2(c, codec, nullptr) >= 0 && avcodec_parameters_from_context(st->codecpar, c) >= 0;
        // This is a request to the muxer: writing the header may replace it, and MPEG transport
        // streams count in 1/90000 s.
        st->time_base = c->time_base;
    }
    ok = ok && avio_open_dyn_buf(&oc->pb) >= 0;
    // `ok` can still turn false later, but the memory buffer has to be closed whenever it was
    // opened, so that fact is kept apart.
    const bool opened = ok;
    ok = ok && avformat_write_header(oc, nullptr) >= 0;
    const auto drain = [&] {
        // A negative result ends the loop both when the encoder wants more input and when it is
        // fully flushed.
        while (avcodec_receive_packet(c, packet) >= 0) {
            // Converts from frame ticks to the stream's clock: at 25 fps, time stamp 1 becomes
            // 3600 in 1/90000 s.
            av_packet_rescale_ts(packet, c->time_base, st->time_base);
            packet->stream_index = st->index;
            // The muxer takes over the packet's data and leaves the packet blank, so the same one
            // serves for the next round.
            if (av_interleaved_write_frame(oc, packet) < 0) ok = false;
        }
    };
    for (std::size_t i = 0; ok && i < frames.size(); ++i) {
        // One frame object is refilled for each picture; Fill takes care of buffers the encoder
        // still holds.
        ok = Fill(frame, width, height, Pixels(width, height, [&](int, int) { return frames[i]; }));
        frame->pts = static_cast<std::int64_t>(i);
        ok = ok && avcodec_send_frame(c, frame) >= 0;
        if (ok) drain();
    }
    if (ok) {
        // The null frame starts the flush. Packets still inside the encoder must be written before
        // the trailer.
        avcodec_send_frame(c, nullptr);
        drain();
        ok = av_write_trailer(oc) >= 0;
    }
    if (opened) {
        std::uint8_t* buffer = nullptr;
        // Closing hands the collected bytes to this function, which must free them, and destroys
        // the I/O context. `oc->pb` is cleared so that no dangling pointer remains.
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

PixelPattern Smoothed(PixelPattern fine, int factor) {
    // A factor of 0 or less acts as 1, which keeps the picture as it is and avoids a division by
    // zero below.
    factor = std::max(1, factor);
    // The closure owns `fine`, so it can outlive the caller's copy. Each output pixel costs factor
    // * factor calls of it.
    return [fine = std::move(fine), factor](int x, int y) -> engine::Color32 {
        int r = 0, g = 0, b = 0;
        for (int j = 0; j < factor; ++j)
            for (int i = 0; i < factor; ++i) {
                // With factor 2, pixel (3, 1) averages the fine pixels (6, 2) to (7, 3).
                const engine::Color32 c = fine(x * factor + i, y * factor + j);
                r += c.r;
                g += c.g;
                b += c.b;
            }
        const int n = factor * factor;
        // Adding n / 2 rounds to nearest: with n = 4, a sum of 10 gives 12 / 4 = 3, where plain
        // division would give 2.
        return engine::Color32(static_cast<std::uint8_t>((r + n / 2) / n), static_cast<std::uint8_t>((g + n / 2) / n),
                               static_cast<std::uint8_t>((b + n / 2) / n), 255);
    };
}

bool Near(engine::Color32 a, engine::Color32 b, int tolerance) {
    // Alpha plays no part in the comparison. The channels are subtracted as ints, so a negative
    // difference does not wrap.
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

PixelPattern PorchPicture(int width, int height, int frame) {
    // A size of 0 or less counts as 1, which avoids dividing by zero.
    const float W = static_cast<float>(std::max(1, width)), H = static_cast<float>(std::max(1, height));
    const float cloud = std::fmod(0.45f + 0.01f * static_cast<float>(frame), 1.3f) - 0.15f;
    // Captures by value, since the closure is called after this function has returned.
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
            // Bands of height / 40 pixels alternate, 12 pixels each at a height of 480. The lower
            // limit of 1 keeps the division valid for pictures under 40 pixels high.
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
            // No lower edge is tested, because the steps have already claimed all from 0.86 down.
            if (x < 0.415f || x > 0.585f || y < 0.355f) return {236, 232, 222, 255};
            if (x > 0.45f && x < 0.55f && y > 0.40f && y < 0.52f)
                return mix({150, 190, 210, 255}, {96, 130, 150, 255}, (y - 0.40f) / 0.12f);
            if (inDisc(0.56f, 0.62f, 0.012f)) return {212, 180, 90, 255};
            // One in four strips of width / 60 pixels is dark: at a width of 640 these are pixels
            // 0 to 9, 40 to 49 and so on.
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
        // The glow is 0.6 at the lamp's centre and falls to 0 at a distance of 0.2 of the height.
        // Further out the value is negative and the clamp leaves the bare wall.
        return mix(wall, {236, 206, 150, 255}, 0.6f - std::sqrt(dx * dx + dy * dy) * 3);
    };
}

PixelPattern GardenPicture(int width, int height, int frame) {
    const float W = static_cast<float>(std::max(1, width)), H = static_cast<float>(std::max(1, height));
    // The shift gives this view its own cloud position, 0.10 at frame 0.
    const float cloud = Cloud(frame) - 0.2f;
    return [=](int px, int py) -> engine::Color32 {
        const Spot s{static_cast<float>(px) / W, static_cast<float>(py) / H, W / H};
        // the tree's crown, in front of the fence and the sky, lit from the upper left
        if (s.InDisc(0.72f, 0.25f, 0.17f) || s.InDisc(0.62f, 0.32f, 0.11f) || s.InDisc(0.83f, 0.33f, 0.11f)) {
            // A larger value means darker, as it moves the mix towards the dark green. It grows to
            // the right and downwards: about 0.29 at (0.72, 0.25).
            const float light = (s.x - 0.6f) * 1.2f + (s.y - 0.15f) * 1.5f;
            const bool leaf = Foliage(s, 120.0f);
            return Mix(leaf ? engine::Color32(96, 150, 64, 255) : engine::Color32(80, 136, 54, 255), {38, 78, 32, 255},
                       light);
        }
        // the trunk
        if (s.x > 0.70f && s.x < 0.745f && s.y > 0.36f && s.y < 0.64f)
            return (s.x < 0.715f) ? engine::Color32(112, 82, 56, 255) : engine::Color32(92, 66, 44, 255);
        // the hedge along the left of the fence, its top in rounded clumps
        const float clump = 0.015f * std::fabs(std::sin(s.x * 40.0f));
        if (s.x < 0.46f && s.y > 0.47f - clump && s.y < 0.62f) {
            const bool leaf = Foliage(s, 170.0f);
            return Mix(leaf ? engine::Color32(70, 118, 52, 255) : engine::Color32(52, 98, 42, 255), {34, 70, 30, 255},
                       (s.y - 0.47f) / 0.15f);
        }
        // the fence: boards with dark gaps, two rails
        if (s.y > 0.30f && s.y < 0.60f) {
            const float board = s.x * 26.0f;
            const float within = board - std::floor(board);
            // Each board ends in a point: its top is at 0.30 in the middle and slopes to 0.32 at
            // the edges, with sky showing between the points.
            const float top = 0.30f + 0.02f * std::fabs(within - 0.5f) * 2.0f;
            if (s.y < top) return Sky(s, cloud, 0.30f);
            // Tested before the rails, so the dark gaps cut through them too.
            if (within > 0.9f) return {92, 66, 44, 255};
            if ((s.y > 0.37f && s.y < 0.39f) || (s.y > 0.52f && s.y < 0.54f)) return {128, 92, 60, 255};
            return (static_cast<int>(board) % 2) ? engine::Color32(170, 124, 80, 255)
                                                 : engine::Color32(160, 114, 72, 255);
        }
        // The fence has returned for every pixel between 0.30 and 0.60, so from here on s.y is at
        // least 0.60. The lawn's gradient starts there.
        if (s.y <= 0.30f) return Sky(s, cloud, 0.30f);
        // the stepping stones of the path, smaller as they go back
        for (int i = 0; i < 5; ++i) {
            const float t = static_cast<float>(i) / 4.0f;
            // Stones run from near to far: i = 0 is centred at (0.56, 0.95) with radii 0.060 and
            // 0.030, i = 4 at (0.64, 0.65) with 0.030 and 0.016.
            const float cx = 0.56f + 0.08f * t, cy = 0.95f - 0.30f * t;
            const float rx = 0.060f - 0.030f * t, ry = 0.030f - 0.014f * t;
            if (s.InEllipse(cx, cy, rx, ry))
                return Mix({176, 172, 164, 255}, {132, 128, 122, 255}, (s.y - (cy - ry)) / (2 * ry));
        }
        // the flower bed: dark soil with red, yellow, white and pink flowers
        if (s.InEllipse(0.25f, 0.80f, 0.17f, 0.08f)) {
            // At least 2 pixels: in a cell of 1 the offset from the centre would be -0.5 on both
            // axes, and no pixel would fall inside a flower.
            const int cell = std::max(2, width / 48);
            const int cx = px / cell, cy = py / cell;
            const float fx = (static_cast<float>(px % cell) / cell - 0.5f),
                        fy = (static_cast<float>(py % cell) / cell - 0.5f);
            // Flowers stand on alternate cells like a chessboard's squares, each a disc of about
            // 0.35 of a cell in radius; the next test adds a green ring around it.
            if ((cx + cy) % 2 == 0 && fx * fx + fy * fy < 0.12f) {
                static const engine::Color32 flowers[] = {
                    {214, 52, 56, 255}, {244, 204, 64, 255}, {240, 238, 232, 255}, {226, 120, 170, 255}};
                return flowers[(cx * 3 + cy * 5) % 4];
            }
            if ((cx + cy) % 2 == 0 && fx * fx + fy * fy < 0.2f) return {58, 110, 44, 255};
            return {96, 68, 48, 255};
        }
        // the lawn in mown stripes, darker near the camera
        const bool stripe = static_cast<int>((s.x + (s.y - 0.6f) * 0.4f) * 9.0f) % 2 == 0;
        return Mix(stripe ? engine::Color32(110, 164, 72, 255) : engine::Color32(98, 150, 64, 255), {62, 104, 44, 255},
                   (s.y - 0.6f) / 0.5f);
    };
}

PixelPattern DrivewayPicture(int width, int height, int frame) {
    const float W = static_cast<float>(std::max(1, width)), H = static_cast<float>(std::max(1, height));
    // At frame 0 the cloud stands at 0.50.
    const float cloud = Cloud(frame) + 0.2f;
    return [=](int px, int py) -> engine::Color32 {
        const Spot s{static_cast<float>(px) / W, static_cast<float>(py) / H, W / H};
        const float ground = 0.62f;
        // the car parked on the drive, seen from behind
        if (s.y > 0.58f && s.y < 0.92f) {
            // the wheels under the body and its shadow on the paving
            if (s.y > 0.85f && ((s.x > 0.37f && s.x < 0.43f) || (s.x > 0.57f && s.x < 0.63f))) return {28, 28, 30, 255};
            if (s.y > 0.86f && s.x > 0.35f && s.x < 0.65f) return {70, 70, 72, 255};
            // the rear window and the roof
            if (s.y < 0.70f && s.x > 0.40f + (0.70f - s.y) * 0.3f && s.x < 0.60f - (0.70f - s.y) * 0.3f) {
                // The window's sides lean inwards with height, from 0.40 and 0.60 at y = 0.70 by
                // 0.3 of the rise; the part above 0.615 is the roof.
                if (s.y < 0.615f) return {150, 34, 36, 255};
                return Mix({70, 96, 118, 255}, {40, 54, 68, 255}, (s.y - 0.615f) / 0.085f);
            }
            // the body with its lights and number plate
            if (s.y >= 0.70f && s.y < 0.87f && s.x > 0.355f && s.x < 0.645f) {
                if (s.y > 0.73f && s.y < 0.77f && (s.x < 0.40f || s.x > 0.60f)) return {236, 64, 48, 255};
                if (s.y > 0.785f && s.y < 0.825f && s.x > 0.45f && s.x < 0.55f) {
                    if (s.x > 0.46f && s.x < 0.54f && s.y > 0.795f && s.y < 0.815f &&
                        (px / std::max(1, width / 160)) % 2 == 0)
                        return {40, 40, 44, 255};
                    return {240, 238, 226, 255};
                }
                if (s.y > 0.845f) return {52, 52, 56, 255};
                return Mix({176, 44, 44, 255}, {132, 30, 32, 255}, (s.y - 0.70f) / 0.15f);
            }
        }
        // The gradient runs down to `ground`, not to this cut, so its shades continue without a
        // step where sky shows beside the garage and above the trees.
        if (s.y < 0.22f) return Sky(s, cloud, ground);
        // the garage: its roof, the wall, the lamp and the up-and-over door in panels
        if (s.x > 0.24f && s.x < 0.76f && s.y < ground) {
            const float eave = 0.30f - (0.5f - std::fabs(s.x - 0.5f)) * 0.3f;
            if (s.y < eave) return Sky(s, cloud, ground);
            if (s.y < 0.32f)
                return ((px / std::max(1, width / 70)) % 2) ? engine::Color32(84, 74, 70, 255)
                                                            : engine::Color32(72, 64, 60, 255);
            if (s.x > 0.33f && s.x < 0.67f && s.y > 0.37f) {
                if (s.x < 0.34f || s.x > 0.66f || s.y < 0.38f) return {120, 118, 114, 255};
                // Panels are 0.06 of the height each, with the first 12 percent of each as a seam.
                // At y = 0.47 the value is 1.5, the middle of the second panel.
                const float panel = (s.y - 0.38f) / 0.06f;
                if (panel - std::floor(panel) < 0.12f) return {176, 178, 180, 255};
                return Mix({226, 228, 230, 255}, {200, 202, 206, 255}, panel - std::floor(panel));
            }
            if (s.x > 0.285f && s.x < 0.31f && s.y > 0.40f && s.y < 0.46f) return {255, 226, 140, 255};
            const float dx = (s.x - 0.297f) * s.aspect, dy = s.y - 0.43f;
            const engine::Color32 wall = ((py / std::max(1, height / 30)) % 2) ? engine::Color32(206, 202, 194, 255)
                                                                               : engine::Color32(198, 194, 186, 255);
            // The lamp's glow fades out at 0.125 of the height from its centre.
            return Mix(wall, {236, 222, 180, 255}, 0.5f - std::sqrt(dx * dx + dy * dy) * 4);
        }
        // the trees behind, either side of the garage
        if (s.y < ground) {
            const float top = 0.36f + 0.05f * std::fabs(std::sin(s.x * 18.0f));
            if (s.y < top) return Sky(s, cloud, ground);
            return Mix({64, 112, 56, 255}, {36, 72, 34, 255}, (s.y - top) / 0.2f);
        }
        // the paved drive, wider towards the camera, in rows of blocks
        const float t = (s.y - ground) / (1 - ground);
        // Half the drive's width: 0.17 at the garage, which matches the door's edges at 0.33 and
        // 0.67, and 0.45 at the bottom of the picture.
        const float half = 0.17f + 0.28f * t;
        if (std::fabs(s.x - 0.5f) < half) {
            // The square root makes rows deeper towards the camera: row k starts at t = (k / 14)²,
            // so the first covers about 0.005 of the drive's height and the last about 0.14.
            const float row = std::sqrt(t) * 14.0f;
            // Dividing by `half` gives eight blocks across at any depth, so the joints converge
            // towards the garage. Odd rows shift by half a block.
            const float along = (s.x - 0.5f) / half * 4.0f + ((static_cast<int>(row) % 2) ? 0.5f : 0.0f);
            // floor, unlike a cast to int, also gives a fraction from 0 to 1 left of the centre,
            // where `along` is negative.
            if (row - std::floor(row) < 0.1f || along - std::floor(along) < 0.05f) return {118, 114, 110, 255};
            return Mix({168, 162, 154, 255}, {148, 142, 134, 255}, t);
        }
        // the lawn either side, a kerb along the drive
        if (std::fabs(s.x - 0.5f) < half + 0.012f) return {200, 198, 192, 255};
        return Mix({96, 150, 64, 255}, {62, 104, 44, 255}, t);
    };
}

} // namespace tavtest
