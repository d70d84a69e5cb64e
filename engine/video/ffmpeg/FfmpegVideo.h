#pragma once
// engine::FfmpegVideo: the video backend on FFmpeg (engine/video/VideoBackend.h says how a
// program comes to it): the decoder of a player's stream and the V4L2 cameras.
//
// process-wide: the camera source and the one FFmpeg start, because the process has one set of cameras and FFmpeg
// starts once.
#include "engine/video/DeviceCamera.h"
#include "engine/video/VideoPlayer.h"

#include <memory>

namespace engine::FfmpegVideo {

// Opens the session's stream and decodes it until its end, an error or a stop; on the
// session's decoder thread.
void Decode(const std::shared_ptr<VideoPlayer::Session>& session);
// The device's cameras.
DeviceCameraSource& Cameras();

} // namespace engine::FfmpegVideo
