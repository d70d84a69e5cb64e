#pragma once
// kplGui3dCameraSnapshotProController: the live picture of the device's own camera.
// Normal mode: the picture above a row of three buttons (switch between back and front
// camera, take a picture, delete it), darkened above and below a horizontal band (the
// visible area) that a caller keeps when it takes a picture. QR mode: the picture fills
// the widget, a framing square marks its centre, the take button is gone, the delete
// button shows a back arrow, and the switch and back buttons sit as two small squares
// under the picture.
//
// It stores and decodes nothing: it raises events for its buttons and offers the
// camera texture, a scaled copy of its picture and a capture of the screen's band.
// The buttons are the app's custom buttons (kplGui3dAppCreators::CreateCustomButton);
// sizes come from the app's row height. Main thread only.
#include "engine/Handle.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/video/ScreenCapture.h"
#include "toolkit/video/kplIGui3dCameraSnapshotProController.h"

#include <memory>
#include <string>

namespace engine {
class Component;
}

class kplGui3dItem;
class kplGui3dMesh;
class kplGui3dMeshText;
class kplIGui3dImageProController;
class kplIGui3dTavCustomButtonProController;

class kplGui3dCameraSnapshotProController final : public kplIGui3dCameraSnapshotProController {
public:
    kplGui3dCameraSnapshotProController();
    ~kplGui3dCameraSnapshotProController() override;
    kplGui3dCameraSnapshotProController(const kplGui3dCameraSnapshotProController&) = delete;
    kplGui3dCameraSnapshotProController& operator=(const kplGui3dCameraSnapshotProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // The per-frame step: a new camera picture lays the view out.
    void Step();
    void onDestroy();

    int width() const override;
    int height() const override;
    kplGui3dCameraSnapshotProEvent& onSnapshotCallback() override { return m_onSnapshot; }
    kplGui3dCameraSnapshotProEvent& onDeleteSnapshotCallback() override { return m_onDeleteSnapshot; }
    void Play() override;
    void Pause() override;
    void Stop() override;
    std::shared_ptr<engine::Texture2D> CreateTexture2D(float scale,
                                                       kplImageUtility::ImageFilterMode filterMode) override;
    void setVisibleArea(const engine::Vector2& size) override;
    bool isInPlay() const override;
    kplGui3dCameraSnapshotImageProEvent& onImageWebCamChangeSize() override { return m_onImageWebCamChangeSize; }
    std::shared_ptr<engine::Texture2D> GetSnapshot(bool bVisibleArea) override;
    EKplCameraSnapshotMode snapshotMode() const override { return m_snapshotMode; }
    void set_snapshotMode(EKplCameraSnapshotMode mode) override;
    engine::DeviceCameraTexture* cameraTexture() const override { return m_webCamTexture.get(); }
    bool isBackgroundTrasparent() const override { return m_isBackgroundTrasparent; }
    void set_isBackgroundTrasparent(bool transparent) override;

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return m_zHeight; }
    void Update() override { layout(); }

    // Parts, for tests and the screens.
    const std::string& deviceName() const { return m_deviceName; }
    kplIGui3dImageProController* image() const { return m_image.get(); }
    kplIGui3dTavCustomButtonProController* switchButton() const { return m_cameraFrontFacing.get(); }
    kplIGui3dTavCustomButtonProController* deleteButton() const { return m_cameraDeleteSnapshot.get(); }
    kplIGui3dTavCustomButtonProController* snapshotButton() const { return m_cameraSnapshot.get(); }
    kplIGui3dButtonProController* regionOfInterest() const { return m_regionOfInterestButton.get(); }
    kplGui3dMesh* upBorder() const { return m_upBorder.get(); }
    kplGui3dMesh* downBorder() const { return m_downBorder.get(); }
    engine::Vector2 visibleArea() const { return m_visibleArea; }

private:
    void layout();
    void open_camera();
    void switch_camera();
    void switch_look(kplIGui3dButtonProController* button, kplGui3dButtonProControllerEGfxState state);
    void delete_look(kplIGui3dButtonProController* button, kplGui3dButtonProControllerEGfxState state);
    void snapshot_look(kplIGui3dButtonProController* button, kplGui3dButtonProControllerEGfxState state);
    kplControllerRef<kplIGui3dTavCustomButtonProController> make_button(engine::SceneObject& parent, const char* name);

    engine::Handle<engine::Component> m_behaviour;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    float m_zHeight = 0;
    std::shared_ptr<engine::DeviceCameraTexture> m_webCamTexture;
    std::string m_deviceName;
    std::string m_deviceNameBack;
    std::string m_deviceNameFront;
    kplControllerRef<kplIGui3dImageProController> m_image;
    std::unique_ptr<kplGui3dMesh> m_upBorder;
    std::unique_ptr<kplGui3dMesh> m_downBorder;
    engine::Handle<ScreenCapture> m_captureUtility;
    EKplCameraSnapshotMode m_snapshotMode = EKplCameraSnapshotMode::Normal;
    kplControllerRef<kplIGui3dTavCustomButtonProController> m_cameraFrontFacing;
    kplControllerRef<kplIGui3dTavCustomButtonProController> m_cameraDeleteSnapshot;
    kplControllerRef<kplIGui3dTavCustomButtonProController> m_cameraSnapshot;
    kplControllerRef<kplIGui3dButtonProController> m_regionOfInterestButton;
    kplGui3dCameraSnapshotProEvent m_onSnapshot;
    kplGui3dCameraSnapshotProEvent m_onDeleteSnapshot;
    engine::Vector2 m_visibleArea{0, 0.4f};
    kplGui3dCameraSnapshotImageProEvent m_onImageWebCamChangeSize;
    bool m_isBackgroundTrasparent = false;
    bool m_bFirst = false;
};
