/*
 * Lists V4L2 cameras through FFmpeg's device layer and turns an opened one into a stream of RGBA
 * pictures. Open builds the demuxer and decoder on the caller's thread, then hands both to a
 * V4l2Stream, which owns them from there on. Play starts a capture thread that reads, decodes and
 * converts, and TakeFrame collects the result from the consumer's side. The two sides meet in one
 * mutex-guarded slot, so a slow consumer misses pictures instead of queueing them.
 */
#include "engine/video/ffmpeg/V4l2DeviceCamera.h"

#include "engine/Log.h"

#include <atomic>
#include <mutex>
#include <thread>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavdevice/avdevice.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace engine {

namespace {

// The static initialiser registers the devices once, even with several threads calling. The result
// is null when FFmpeg was built without v4l2, so callers check it.
const AVInputFormat* V4l2Input() {
    static const AVInputFormat* input = [] {
        avdevice_register_all();
        return av_find_input_format("v4l2");
    }();
    return input;
}

std::string AvError(int rc) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    // The return code can be ignored: for an unknown error av_strerror still writes a generic
    // text.
    av_strerror(rc, text, sizeof text);
    return text;
}

class V4l2Stream final : public DeviceCameraStream {
public:
    V4l2Stream(AVFormatContext* format, int streamIndex, AVCodecContext* codec)
        : m_format(format), m_streamIndex(streamIndex), m_codec(codec), m_width(codec->width), m_height(codec->height) {
        // a read waiting for the device gives up as soon as the stream stops
        m_format->interrupt_callback.callback = [](void* self) -> int {
            return static_cast<V4l2Stream*>(self)->m_stop.load() ? 1 : 0;
        };
        m_format->interrupt_callback.opaque = this;
    }
    ~V4l2Stream() override {
        // The capture thread uses both contexts, so it has to be joined before they are freed.
        Stop();
        avcodec_free_context(&m_codec);
        avformat_close_input(&m_format);
    }

    int width() const override { return m_width; }
    int height() const override { return m_height; }
    int rotation() const override { return 0; }

    void Play() override {
        m_paused = false;
        // A paused stream still has its thread, so clearing the flag is enough to resume. A new
        // thread starts only once Stop has joined the last one.
        if (m_thread.joinable()) return;
        m_stop = false;
        m_thread = std::thread([this] { run(); });
    }
    void Pause() override { m_paused = true; }
    void Stop() override {
        // The flag goes up before the join, or the loop would never end. A second call finds
        // nothing to join, so the destructor may repeat it.
        m_stop = true;
        if (m_thread.joinable()) m_thread.join();
    }

    bool TakeFrame(CameraFrame& frame) override {
        std::lock_guard lock(m_mutex);
        if (!m_hasNew) return false;
        // Swapping hands the caller's old buffer back for the capture thread to refill, which
        // saves a copy and usually an allocation.
        std::swap(frame, m_newest);
        m_hasNew = false;
        return true;
    }

private:
    // The capture thread: reads until stopped; only the newest picture is kept.
    void run() {
        AVPacket* packet = av_packet_alloc();
        AVFrame* decoded = av_frame_alloc();
        SwsContext* sws = nullptr;
        CameraFrame spare;
        while (!m_stop) {
            const int rc = av_read_frame(m_format, packet);
            if (rc == AVERROR(EAGAIN)) continue;
            if (rc < 0) {
                if (m_stop) break;
                Log::Warning("device camera: reading stopped: " + AvError(rc));
                break;
            }
            // While paused, packets are still read but dropped undecoded, so the device keeps
            // being emptied and resuming does not begin with old pictures.
            if (packet->stream_index == m_streamIndex && !m_paused && avcodec_send_packet(m_codec, packet) >= 0) {
                while (avcodec_receive_frame(m_codec, decoded) >= 0) {
                    const int w = decoded->width, h = decoded->height;
                    // Sides of 1 to 4096 pass, which limits a picture to 4096 x 4096 x 4 bytes, 64
                    // MiB. The continue moves on to the decoder's next picture, and the packet is
                    // still released below.
                    if (w <= 0 || h <= 0 || w > V4l2DeviceCamera::kMaxFrameSide || h > V4l2DeviceCamera::kMaxFrameSide)
                        continue;
                    // Source and target sizes are equal, so only the pixel format changes. The
                    // context is reused until the size or format differs.
                    sws = sws_getCachedContext(sws, w, h, static_cast<AVPixelFormat>(decoded->format), w, h,
                                               AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
                    if (!sws) continue;
                    spare.width = w;
                    spare.height = h;
                    // The buffer may come back from a swap with another size, so it is fitted each
                    // time: 640 x 480 needs 1,228,800 bytes, in rows of 2,560.
                    spare.rgba.resize(static_cast<std::size_t>(w) * h * 4);
                    std::uint8_t* dst[4] = {spare.rgba.data(), nullptr, nullptr, nullptr};
                    int dstStride[4] = {w * 4, 0, 0, 0};
                    sws_scale(sws, decoded->data, decoded->linesize, 0, h, dst, dstStride);
                    {
                        // The conversion is done before locking, so TakeFrame waits only for a
                        // swap. An untaken picture is overwritten here.
                        std::lock_guard lock(m_mutex);
                        std::swap(spare, m_newest);
                        m_hasNew = true;
                        m_width = w;
                        m_height = h;
                    }
                }
            }
            av_packet_unref(packet);
        }
        sws_freeContext(sws);
        av_frame_free(&decoded);
        av_packet_free(&packet);
    }

    AVFormatContext* m_format;
    int m_streamIndex;
    AVCodecContext* m_codec;
    // Atomic because the capture thread updates the size while the getters read it without the
    // mutex.
    std::atomic<int> m_width;
    std::atomic<int> m_height;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_paused{false};
    std::thread m_thread;
    std::mutex m_mutex;
    CameraFrame m_newest;
    bool m_hasNew = false;
};

} // namespace

std::vector<WebCamDevice> V4l2DeviceCamera::devices() {
    std::vector<WebCamDevice> out;
    const AVInputFormat* input = V4l2Input();
    if (!input) return out;
    AVDeviceInfoList* list = nullptr;
    if (avdevice_list_input_sources(input, nullptr, nullptr, &list) >= 0 && list) {
        for (int i = 0; i < list->nb_devices; ++i)
            if (list->devices[i] && list->devices[i]->device_name)
                out.push_back({list->devices[i]->device_name, false});
    }
    avdevice_free_list_devices(&list);
    return out;
}

std::unique_ptr<DeviceCameraStream> V4l2DeviceCamera::Open(const std::string& requested, int width, int height,
                                                           int fps) {
    const AVInputFormat* input = V4l2Input();
    if (!input) {
        Log::Warning("device camera: this build's FFmpeg has no v4l2 input");
        return nullptr;
    }
    std::string name = requested;
    if (name.empty()) {
        const auto list = devices();
        if (list.empty()) {
            Log::Warning("device camera: no camera to open");
            return nullptr;
        }
        name = list.front().name;
    }
    AVDictionary* options = nullptr;
    // Sizes and rates of zero or less are left out, leaving the choice to the device; 1280 and 720
    // become "1280x720".
    if (width > 0 && height > 0)
        av_dict_set(&options, "video_size", (std::to_string(width) + "x" + std::to_string(height)).c_str(), 0);
    if (fps > 0) av_dict_set(&options, "framerate", std::to_string(fps).c_str(), 0);
    AVFormatContext* format = nullptr;
    int rc = avformat_open_input(&format, name.c_str(), input, &options);
    av_dict_free(&options);
    // On failure avformat_open_input has already freed the context, so this path returns without
    // the closing that fail does.
    if (rc < 0) {
        Log::Warning("device camera: cannot open '" + name + "': " + AvError(rc));
        return nullptr;
    }
    auto fail = [&](const std::string& why) -> std::unique_ptr<DeviceCameraStream> {
        Log::Warning("device camera: '" + name + "': " + why);
        avformat_close_input(&format);
        return nullptr;
    };
    if ((rc = avformat_find_stream_info(format, nullptr)) < 0) return fail(AvError(rc));
    const int index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (index < 0) return fail("no video");
    const AVCodecParameters* par = format->streams[index]->codecpar;
    const AVCodec* decoder = avcodec_find_decoder(par->codec_id);
    if (!decoder) return fail("no decoder for its pictures");
    AVCodecContext* codec = avcodec_alloc_context3(decoder);
    if (!codec || avcodec_parameters_to_context(codec, par) < 0 || avcodec_open2(codec, decoder, nullptr) < 0) {
        // Accepts a null context too, so a failed allocation takes the same path.
        avcodec_free_context(&codec);
        return fail("its decoder does not open");
    }
    return std::make_unique<V4l2Stream>(format, index, codec);
}

} // namespace engine
