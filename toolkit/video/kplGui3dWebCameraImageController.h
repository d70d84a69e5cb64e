#pragma once
// kplGui3dWebCameraImageController: the device-camera picture (see
// kplIGui3dWebCameraImageController). The picture is a classic button whose mesh shows
// the camera texture at the full widget width with the camera's proportions, centred
// vertically (so it may reach above and below the widget); two classic buttons in front
// of it are the bars above and below the band. The picture is hooked to a texture once,
// at the texture's first new picture, and laid out then; no other camera frame lays it
// out. Main thread only.
#include "engine/Handle.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/video/kplIGui3dWebCameraImageController.h"

#include <memory>

namespace engine {
class Component;
class DeviceCameraTexture;
} // namespace engine

class kplGui3dItem;
class kplGui3dMeshText;

class kplGui3dWebCameraImageController final : public kplIGui3dWebCameraImageController {
public:
    kplGui3dWebCameraImageController();
    ~kplGui3dWebCameraImageController() override;
    kplGui3dWebCameraImageController(const kplGui3dWebCameraImageController&) = delete;
    kplGui3dWebCameraImageController& operator=(const kplGui3dWebCameraImageController&) = delete;

    void onAwake(engine::Component* behaviour);
    // The per-frame step: hooks a texture's first picture.
    void Step();
    void onDestroy();

    engine::Color colorBars() const override;
    void set_colorBars(const engine::Color& color) override;
    bool isPlaying() const override;
    engine::Vector2 visibleArea() const override { return m_visibleArea; }
    void set_visibleArea(const engine::Vector2& area) override { m_visibleArea = area; }
    void Resize(int w, int h, int fps) override;
    void Play() override;
    void Stop() override;
    std::shared_ptr<engine::Texture2D> CreateTexture2D(bool bVisibleArea) override;

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return 0; }
    void Update() override { layout(); }

    // Parts, for tests and the screens.
    kplIGui3dButtonController* picture() const { return m_btnWebImage.get(); }
    kplIGui3dButtonController* topBar() const { return m_btnTop.get(); }
    kplIGui3dButtonController* bottomBar() const { return m_btnBottom.get(); }
    engine::DeviceCameraTexture* cameraTexture() const { return m_webCamTexture.get(); }

private:
    void layout();
    void release_texture();

    engine::Handle<engine::Component> m_behaviour;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    kplControllerRef<kplIGui3dButtonController> m_btnWebImage;
    kplControllerRef<kplIGui3dButtonController> m_btnTop;
    kplControllerRef<kplIGui3dButtonController> m_btnBottom;
    std::shared_ptr<engine::DeviceCameraTexture> m_webCamTexture;
    engine::Vector2 m_visibleArea{0, 0};
};
