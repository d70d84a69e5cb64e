#pragma once
// engine::FakeDeviceCamera: the camera of tests and headless screens. It lists named
// cameras (by default a back and a front one), delivers pictures of one fixed size and
// draws, on the main thread when a texture asks, a moving test pattern (colour bars that
// move one step a picture), or a given picture centred on white at the largest whole
// scale that fits. Whether each frame brings a new picture and the reported rotation are
// settings.
//
// process-wide: the fake's settings, because tests change them for the next camera opened.
#include "engine/Color32.h"
#include "engine/video/DeviceCamera.h"

#include <vector>

namespace engine {

class FakeDeviceCamera final : public DeviceCameraSource {
public:
    struct Settings {
        std::vector<WebCamDevice> devices{{"Fake back camera", false}, {"Fake front camera", true}};
        int width = 640;
        int height = 480;
        int rotation = 0;
        // every frame brings a new picture while the camera plays
        bool newFrames = true;
        // a picture to show instead of the pattern (top row first); empty: the pattern
        std::vector<Color32> picture;
        int pictureWidth = 0;
        int pictureHeight = 0;
    };

    static Settings& settings();
    static void Reset();
    static FakeDeviceCamera& source();
    // Streams opened so far (tests).
    static int openCount();

    // The pattern's picture number `index` at the given size (top row first), RGBA.
    static void DrawPattern(int width, int height, int index, std::vector<std::uint8_t>& rgba);

    std::vector<WebCamDevice> devices() override;
    std::unique_ptr<DeviceCameraStream> Open(const std::string& name, int width, int height, int fps) override;
};

} // namespace engine
