#pragma once
// ScreenCapture: renders the GUI system's main camera once into a texture of the
// screen's size and hands it to the caller (the camera snapshot widget takes its
// picture of the screen this way).
#include "engine/Component.h"
#include "engine/render/Texture2D.h"

#include <memory>
#include <string>

class ScreenCapture final : public engine::Component {
public:
    enum class CaptureMethod { RenderToTex_Synch = 0 };

    // The main camera's picture at the screen's size (RGBA, with mipmaps), owned by the
    // caller; none for another method, without a main camera or without a drawing
    // device (logged).
    std::shared_ptr<engine::Texture2D> GetScreenshot(CaptureMethod method);
};

std::string ToString(ScreenCapture::CaptureMethod method);
