#pragma once
// kplGui3dCameraBlurController: the classic blur camera. Its camera draws into a
// render texture 128 pixels wide (128 / aspect high); the magnification over a
// widget blurs it. The texture is made again on every screen change.
#include "engine/Handle.h"
#include "engine/render/Camera.h"
#include "platform/Delegate.h"
#include "toolkit/classic/kplIGui3dCameraBlurController.h"

class kplGui3dCameraBlurController final : public kplIGui3dCameraBlurController {
public:
    kplGui3dCameraBlurController() = default;
    ~kplGui3dCameraBlurController() override;

    std::shared_ptr<engine::RenderTexture> texture() const override { return m_renderTexture; }
    void ComputeTextureBounds(const kplIGui3dItem* item, engine::Vector2& offset, engine::Vector2& size) const override;

    void onAwake(engine::Camera* camera);
    void on_screen_changed();
    void onDestroy();

private:
    void detach();

    int m_size = 128;
    engine::Handle<engine::Camera> m_camera;
    std::shared_ptr<engine::RenderTexture> m_renderTexture;
    kpl::ScopedConnection m_screenConnection;
};
