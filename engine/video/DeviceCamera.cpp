/*
 * Routes camera listing and opening to one source, picked anew on each call: an installed one
 * first, then the fake one if the setting asks for it, else the platform's. A changed choice
 * therefore counts from the next call, while this code leaves streams already open as they are.
 */
#include "engine/video/DeviceCamera.h"

#include "engine/Log.h"
#include "engine/video/FakeDeviceCamera.h"
#include "engine/video/VideoBackend.h"

#include <atomic>
#include <string>
#include <utility>

namespace engine {

namespace {
// A static inside a function is set up at its first use, so other files' static initialisers can
// call this too. Being atomic, it can be read and set from different threads.
std::atomic<bool>& FakeSetting() {
    static std::atomic<bool> fake{false};
    return fake;
}
std::atomic<DeviceCameraSource*>& Installed() {
    static std::atomic<DeviceCameraSource*> installed{nullptr};
    return installed;
}
} // namespace

// Only the pointer is stored; ownership stays with the caller, and null brings back the choice by
// setting.
void DeviceCamera::InstallSource(DeviceCameraSource* source) { Installed().store(source); }

bool DeviceCamera::useFakeCamera() { return FakeSetting().load(); }
void DeviceCamera::set_useFakeCamera(bool fake) { FakeSetting().store(fake); }

DeviceCameraSource& DeviceCamera::source() {
    if (DeviceCameraSource* installed = Installed().load()) return *installed;
    if (useFakeCamera()) return FakeDeviceCamera::source();
    return platformSource();
}

namespace {
// The platform's cameras where the video backend cannot be had: none, and an open says why.
class NoCameras final : public DeviceCameraSource {
public:
    // Keeps the reason so that every later Open can log it.
    explicit NoCameras(std::string reason) : m_reason(std::move(reason)) {}
    std::vector<WebCamDevice> devices() override { return {}; }
    std::unique_ptr<DeviceCameraStream> Open(const std::string& name, int, int, int) override {
        Log::Warning("device camera: cannot open '" + name + "': " + m_reason);
        return nullptr;
    }

private:
    std::string m_reason;
};
} // namespace

DeviceCameraSource& DeviceCamera::platformSource() {
    std::string reason;
    if (const VideoBackend::Api* backend = VideoBackend::Get(&reason)) return backend->cameras();
    // Static because a reference to it is returned. It is built once, so it keeps the reason from
    // the first call that got here.
    static NoCameras none(reason);
    return none;
}

std::vector<WebCamDevice> DeviceCamera::devices() { return source().devices(); }

std::unique_ptr<DeviceCameraStream> DeviceCamera::Open(const std::string& name, int width, int height, int fps) {
    return source().Open(name, width, height, fps);
}

} // namespace engine
