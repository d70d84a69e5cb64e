#pragma once
// engine::VideoBackend: what decodes the players' streams and reads the device's cameras
// (FFmpeg, engine/video/ffmpeg). FFmpeg brings some two hundred shared libraries, whose
// loading would cost every start of the app; so the tav executable does not link the
// backend but loads it as a module beside it (libtav-video.so) at its first use, once per
// process. Other programs (tests, benchmarks, tools) link it (engine_video), and Get
// answers with that one without looking for the module.
//
// The module is looked for only beside the executable, never in a folder named by the
// environment or in the working folder.
//
// process-wide: a module is loaded once per process.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/video/VideoPlayer.h"

namespace engine {

class DeviceCameraSource;

namespace VideoBackend {

struct Api {
    // Opens the session's stream and decodes it until its end, an error or a stop; on the
    // session's decoder thread.
    void (*decode)(const std::shared_ptr<VideoPlayer::Session>& session);
    // The device's cameras.
    DeviceCameraSource& (*cameras)();
};

// The backend: the one the program links, else the module's; none, with the reason, where
// the module is missing or cannot be loaded (looked for again at the next call). Any
// thread.
const Api* Get(std::string* reason = nullptr);
// Loads the module at `path` and asks its entry for the backend; what Get does with the
// path it finds, where the program links none.
const Api* LoadFrom(const std::filesystem::path& path, std::string* reason = nullptr);
// Where Get looks for the module.
std::filesystem::path Path();

} // namespace VideoBackend
} // namespace engine
