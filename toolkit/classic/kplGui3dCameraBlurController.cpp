/*
 * Keeps a render texture as the camera's target and replaces it whenever the screen changes.
 * onAwake stores the camera, makes the first texture and subscribes; on_screen_changed swaps the
 * texture; onDestroy unsubscribes and takes the target away again.
 */
#include "toolkit/classic/kplGui3dCameraBlurController.h"

#include "engine/render/RenderTexture.h"
#include "toolkit/core/kplGui3dCameraBlurProController.h"
#include "toolkit/core/kplSystem.h"

using engine::Vector2;

kplGui3dCameraBlurController::~kplGui3dCameraBlurController() { detach(); }

void kplGui3dCameraBlurController::ComputeTextureBounds(const kplIGui3dItem* item, Vector2& offset,
                                                        Vector2& size) const {
    kplGui3dCameraBlurProController::TextureBoundsOf(item, offset, size);
}

void kplGui3dCameraBlurController::onAwake(engine::Camera* camera) {
    m_camera = camera;
    const Vector2 s = kplGui3dCameraBlurProController::TextureSize(m_size);
    // The casts drop any fraction: a height of 85.3 becomes 85 pixels.
    m_renderTexture = engine::RenderTexture::Create(static_cast<int>(s.x), static_cast<int>(s.y), 0);
    if (camera) {
        camera->set_targetTexture(m_renderTexture);
        kplGui3dCameraBlurProController::MatchScreen(*camera);
    }
    // The callback holds a bare pointer to this controller, so the connection has to end before
    // the controller does; both onDestroy and the destructor see to that.
    m_screenConnection = kpl::Stage::kplSystem::onScreenChangedCallback().Connect([this] { on_screen_changed(); });
}

void kplGui3dCameraBlurController::on_screen_changed() {
    if (m_renderTexture) {
        m_renderTexture->Release();
        m_renderTexture.reset();
    }
    engine::Camera* camera = m_camera.get();
    if (camera) camera->set_enabled(false);
    const Vector2 s = kplGui3dCameraBlurProController::TextureSize(m_size);
    m_renderTexture = engine::RenderTexture::Create(static_cast<int>(s.x), static_cast<int>(s.y), 24);
    if (camera) {
        camera->set_targetTexture(m_renderTexture);
        kplGui3dCameraBlurProController::MatchScreen(*camera);
        // Enabled again only once the new target is set and the camera matched to the screen.
        camera->set_enabled(true);
    }
}

void kplGui3dCameraBlurController::detach() { m_screenConnection.Reset(); }

void kplGui3dCameraBlurController::onDestroy() {
    detach();
    // The target is cleared before the release, so the camera is not left pointing at a released
    // texture.
    if (engine::Camera* camera = m_camera.get()) camera->set_targetTexture(nullptr);
    if (m_renderTexture) {
        m_renderTexture->Release();
        m_renderTexture.reset();
    }
}
