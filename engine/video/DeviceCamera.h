#pragma once
// engine::DeviceCamera: the device's own cameras. A source lists the cameras (name and
// whether it faces the user) and opens a stream on one of them at a requested size and
// frame rate; the stream delivers RGBA frames, keeps only the newest one and reports the
// rotation of its pictures. DeviceCameraTexture takes a stream's newest frame once per
// frame on the main thread.
//
// Two sources exist: the platform's (V4L2 devices on Linux) and the fake camera of
// FakeDeviceCamera (tests, headless screens, `tav --fake-camera`), chosen by a setting;
// a benchmark may install a source of its own.
//
// process-wide: the chosen source, because the process has one set of cameras.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct WebCamDevice {
    std::string name;
    bool isFrontFacing = false;
};

// One delivered picture: RGBA bytes, top row first.
struct CameraFrame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

class DeviceCameraStream {
public:
    virtual ~DeviceCameraStream() = default;
    // The size of the pictures the camera delivers (0 while not known yet).
    virtual int width() const = 0;
    virtual int height() const = 0;
    // The angle, in degrees, by which the delivered picture is turned.
    virtual int rotation() const = 0;
    // Starts (or resumes) delivering; Pause keeps the device open, Stop closes it.
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    // Moves the newest picture delivered since the last call into `frame`; false when
    // none came (main thread).
    virtual bool TakeFrame(CameraFrame& frame) = 0;
};

class DeviceCameraSource {
public:
    virtual ~DeviceCameraSource() = default;
    virtual std::vector<WebCamDevice> devices() = 0;
    // A stream on the camera `name` (an empty name: the first camera); none when the
    // camera cannot be opened (logged).
    virtual std::unique_ptr<DeviceCameraStream> Open(const std::string& name, int width, int height, int fps) = 0;
};

class DeviceCamera {
public:
    DeviceCamera() = delete;

    // The setting: the fake camera instead of the platform's cameras.
    static bool useFakeCamera();
    static void set_useFakeCamera(bool fake);

    // The cameras of the chosen source, in its order.
    static std::vector<WebCamDevice> devices();
    static std::unique_ptr<DeviceCameraStream> Open(const std::string& name, int width, int height, int fps);

    // The chosen source: an installed one, else the fake or the platform's by the setting.
    static DeviceCameraSource& source();
    // Puts `source` before the setting (benchmarks); none removes it. It must outlive
    // its use.
    static void InstallSource(DeviceCameraSource* source);
    // The platform's source (V4L2 on Linux).
    static DeviceCameraSource& platformSource();
};

} // namespace engine
