// The video backend's entry point: linked into a program, or looked up in the module
// (engine/video/VideoBackend.h).
#include "engine/video/VideoBackend.h"
#include "engine/video/ffmpeg/FfmpegVideo.h"
#include "engine/video/ffmpeg/V4l2DeviceCamera.h"

namespace engine {

DeviceCameraSource& FfmpegVideo::Cameras() {
    static V4l2DeviceCamera source;
    return source;
}

} // namespace engine

extern "C" __attribute__((visibility("default"))) const engine::VideoBackend::Api* tav_video_backend() {
    static const engine::VideoBackend::Api api = {engine::FfmpegVideo::Decode, engine::FfmpegVideo::Cameras};
    return &api;
}
