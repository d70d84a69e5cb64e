#include "toolkit/video/ScreenCapture.h"

#include "core/Console.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderTexture.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"

std::string ToString(ScreenCapture::CaptureMethod method) {
    switch (method) {
    case ScreenCapture::CaptureMethod::RenderToTex_Synch: return "RenderToTex_Synch";
    }
    return std::to_string(static_cast<int>(method));
}

std::shared_ptr<engine::Texture2D> ScreenCapture::GetScreenshot(CaptureMethod method) {
    if (method != CaptureMethod::RenderToTex_Synch) return nullptr;
    kplIGui3dOrthogonalCameraProController* main = kpl::Stage::Gui::System::mainCamera();
    engine::Camera* camera = main ? main->camera() : nullptr;
    if (!camera) {
        kpl::Console::WriteLine("ScreenCapture: no main camera to capture");
        return nullptr;
    }
    if (!engine::GraphicsDevice::isReady()) {
        kpl::Console::WriteLine("ScreenCapture: no drawing device");
        return nullptr;
    }
    const int width = engine::Screen::width(), height = engine::Screen::height();
    auto target = engine::RenderTexture::Create(width, height, 24);
    auto texture = engine::Texture2D::Create(width, height, engine::TextureFormat::RGBA32, true);

    camera->set_targetTexture(target);
    camera->Render();
    camera->set_targetTexture(nullptr);

    engine::RenderTexture::set_active(target);
    texture->ReadPixels(engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), 0, 0);
    texture->Apply();

    if (engine::Camera* engineMain = engine::Camera::main()) engineMain->set_targetTexture(nullptr);
    engine::RenderTexture::set_active(nullptr);
    target->Destroy();
    return texture;
}
