#include "engine/video/DeviceCamera.h"

#include "engine/video/FakeDeviceCamera.h"
#include "engine/video/V4l2DeviceCamera.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<bool>& FakeSetting() {
    static std::atomic<bool> fake{false};
    return fake;
}
std::atomic<DeviceCameraSource*>& Installed() {
    static std::atomic<DeviceCameraSource*> installed{nullptr};
    return installed;
}
} // namespace

void DeviceCamera::InstallSource(DeviceCameraSource* source) { Installed().store(source); }

bool DeviceCamera::useFakeCamera() { return FakeSetting().load(); }
void DeviceCamera::set_useFakeCamera(bool fake) { FakeSetting().store(fake); }

DeviceCameraSource& DeviceCamera::source() {
    if (DeviceCameraSource* installed = Installed().load()) return *installed;
    if (useFakeCamera()) return FakeDeviceCamera::source();
    return platformSource();
}

DeviceCameraSource& DeviceCamera::platformSource() {
    static V4l2DeviceCamera source;
    return source;
}

std::vector<WebCamDevice> DeviceCamera::devices() { return source().devices(); }

std::unique_ptr<DeviceCameraStream> DeviceCamera::Open(const std::string& name, int width, int height, int fps) {
    return source().Open(name, width, height, fps);
}

} // namespace engine
