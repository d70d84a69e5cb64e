#pragma once
// The live picture of a device camera (engine/video/DeviceCamera.h). Made on a named
// camera (empty: the source's first) with a requested size and frame rate; the camera
// is opened at the first Play and may deliver another size, which width and height
// then give. Once per frame, at the first question of that frame (whether a new picture
// came, the pixels, the GL texture), the main thread takes the stream's newest picture
// into the texture; didUpdateThisFrame tells whether that frame brought one.
//
// A camera that cannot be opened leaves the texture stopped and black (logged once per
// texture). SetFrame puts a picture in by hand (tests).
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"
#include "engine/video/DeviceCamera.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class DeviceCameraTexture final : public Texture {
public:
    explicit DeviceCameraTexture(std::string deviceName = {}, int requestedWidth = 640, int requestedHeight = 480,
                                 int requestedFPS = 30);
    ~DeviceCameraTexture() override;

    // The cameras of the chosen source.
    static std::vector<WebCamDevice> devices() { return DeviceCamera::devices(); }

    Kind kind() const override { return Kind::DeviceCamera; }
    const std::string& deviceName() const { return m_deviceName; }
    int requestedWidth() const { return m_requestedWidth; }
    int requestedHeight() const { return m_requestedHeight; }
    int requestedFPS() const { return m_requestedFPS; }
    bool isPlaying() const { return m_playing; }
    // Opens the camera when it is not open yet and starts it.
    void Play();
    // Keeps the camera open and stops taking pictures.
    void Pause();
    // Closes the camera; Play opens it again.
    void Stop();
    // Whether this frame brought a new picture.
    bool didUpdateThisFrame();
    // The rotation of the delivered picture in degrees (0 when not known).
    int videoRotationAngle() const { return m_stream ? m_stream->rotation() : 0; }

    // Replaces the current frame (copied).
    void SetFrame(const Texture2D& frame);
    // The current frame's pixels, bottom row first.
    std::vector<Color32> GetPixels32();
    // The pixels of the block of blockWidth x blockHeight whose lower-left corner is
    // (x, y), bottom row first (index = column + row x blockWidth). Empty when the
    // block does not lie wholly inside the frame (logged).
    std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight);
    // The current frame itself (none after Destroy).
    const Texture2D* frame() const { return m_frame.get(); }

    unsigned glTexture() override;

private:
    void onDestroy() override;
    // Takes the newest picture once per frame.
    void poll();
    void take(const CameraFrame& picture);

    std::string m_deviceName;
    int m_requestedWidth;
    int m_requestedHeight;
    int m_requestedFPS;
    bool m_playing = false;
    bool m_openFailed = false;
    bool m_newFrame = false;
    std::int64_t m_polledFrame = -1;
    std::unique_ptr<DeviceCameraStream> m_stream;
    std::unique_ptr<Texture2D> m_frame;
    CameraFrame m_picture;
    std::vector<Color32> m_flipped;
};

} // namespace engine
