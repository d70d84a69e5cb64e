#pragma once
// kplGui3dCameraBlurProController: the effects blur camera. Its camera draws into a
// render texture 128 pixels wide (and 128 / aspect high, for the current screen),
// the Gaussian blur softens every picture, and kplGui3dCameraBlurClearAlpha makes it
// opaque. The camera sees exactly the screen (its aspect is the screen's, not the
// picture's), so the picture ends where the screen ends. A widget shows its window of
// the picture (ComputeTextureBounds) stretched over itself. The texture is made again on
// every screen change.
#include "engine/Handle.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/Camera.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dCameraBlurProController.h"

class kplGui3dCameraBlurClearAlpha;

class kplGui3dCameraBlurProController final : public kplIGui3dCameraBlurProController {
public:
    static constexpr const char* kBlurShader = "kpl/fx/ImageEffects/Shaders/_BloomAndFlares/kplMobileBlur";

    kplGui3dCameraBlurProController() = default;
    ~kplGui3dCameraBlurProController() override;

    std::shared_ptr<engine::RenderTexture> texture() const override { return m_renderTexture; }
    void ComputeTextureBounds(const kplIGui3dItem* item, engine::Vector2& offset, engine::Vector2& size) const override;
    void Update() override;
    engine::Camera* camera() const override { return m_camera.get(); }

    engine::BlurEffect* blur() const { return m_blur.get(); }
    kplGui3dCameraBlurClearAlpha* clearAlpha() const;
    int sampleSize() const { return m_sampleSize; }

    void onAwake(engine::Component* behaviour);
    void onScreenChange();
    void onDestroy();

    // The picture size for `sampleSize` pixels of width on the current screen:
    // width sampleSize, height sampleSize / aspect truncated (at least 1).
    static engine::Vector2 TextureSize(int sampleSize);
    // Gives `camera` the screen's aspect: the picture's whole height is a truncated
    // 128 / aspect, and with the picture's own aspect the camera would see a little more
    // than the screen at both sides, whose edges (a line at the screen's edge, what lies
    // beyond it) the blur would then spread in from the picture's edges.
    static void MatchScreen(engine::Camera& camera);
    // ComputeTextureBounds of both blur cameras.
    static void TextureBoundsOf(const kplIGui3dItem* item, engine::Vector2& offset, engine::Vector2& size);

private:
    void drop_texture();
    void detach();

    engine::Handle<engine::Component> m_behaviour;
    engine::Handle<engine::Camera> m_camera;
    engine::Handle<engine::BlurEffect> m_blur;
    engine::Handle<engine::Component> m_clearAlpha;
    std::shared_ptr<engine::RenderTexture> m_renderTexture;
    int m_sampleSize = 128;
    kpl::ScopedConnection m_screenConnection;
};
