#pragma once
// kplGui3dCameraBlurProController: the effects blur camera. Its camera draws into a
// render texture 128 pixels wide (and 128 / aspect high, for the current screen),
// the Gaussian blur softens every picture, and kplGui3dCameraBlurClearAlpha makes it
// opaque. A widget shows its window of the picture (ComputeTextureBounds) stretched
// over itself. The texture is made again on every screen change.
#include "core/Delegate.h"
#include "engine/Handle.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/Camera.h"
#include "toolkit/core/kplIGui3dCameraBlurProController.h"

class kplGui3dCameraBlurClearAlpha;

class kplGui3dCameraBlurProController final : public kplIGui3dCameraBlurProController {
public:
    static constexpr const char* kBlurShader = "kpl/fx/ImageEffects/Shaders/_BloomAndFlares/kplMobileBlur";

    kplGui3dCameraBlurProController() = default;
    ~kplGui3dCameraBlurProController() override;

    std::shared_ptr<engine::RenderTexture> texture() const override { return _renderTexture; }
    void ComputeTextureBounds(const kplIGui3dItem* item, engine::Vector2& offset,
                              engine::Vector2& size) const override;
    void Update() override;
    engine::Camera* camera() const override { return _camera.get(); }

    engine::BlurEffect* blur() const { return _blur.get(); }
    kplGui3dCameraBlurClearAlpha* clearAlpha() const;
    int sampleSize() const { return _sampleSize; }

    void onAwake(engine::Component* behaviour);
    void onScreenChange();
    void onDestroy();

    // The picture size for `sampleSize` pixels of width on the current screen:
    // width sampleSize, height sampleSize / aspect truncated (at least 1).
    static engine::Vector2 TextureSize(int sampleSize);
    // ComputeTextureBounds of both blur cameras.
    static void TextureBoundsOf(const kplIGui3dItem* item, engine::Vector2& offset, engine::Vector2& size);

private:
    void dropTexture();
    void detach();

    engine::Handle<engine::Component> _behaviour;
    engine::Handle<engine::Camera> _camera;
    engine::Handle<engine::BlurEffect> _blur;
    engine::Handle<engine::Component> _clearAlpha;
    std::shared_ptr<engine::RenderTexture> _renderTexture;
    int _sampleSize = 128;
    kpl::DelegateToken _screenToken;
};
