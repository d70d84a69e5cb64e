#pragma once
// engine::V4l2DeviceCamera: the Linux cameras, V4L2 devices through FFmpeg's device
// layer. Devices are listed by the v4l2 input and opened by name at the requested
// width, height and frame rate; a capture thread of the stream reads, decodes (MJPEG,
// YUYV and what else the decoder knows) and converts each picture to RGBA, keeping only
// the newest one. Linux reports neither facing nor rotation: every camera is a back
// camera and pictures are not turned.
#include "engine/video/DeviceCamera.h"

namespace engine {

class V4l2DeviceCamera final : public DeviceCameraSource {
public:
    // Frames wider or higher than this are dropped (logged once).
    static constexpr int kMaxFrameSide = 4096;

    std::vector<WebCamDevice> devices() override;
    std::unique_ptr<DeviceCameraStream> Open(const std::string& name, int width, int height, int fps) override;
};

} // namespace engine
