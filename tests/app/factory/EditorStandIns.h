/*
 * Lets a test run code that needs a camera controller on a machine without a camera. MakeStandIn
 * builds a scene object under the Gui system with a collider and a panel shell around the given
 * controller type, and returns a reference to the shell's controller. FakeCameraController fits
 * that shape: it makes its item in onAwake and ends it in onDestroy. What the code under test
 * calls on it lands in public fields, which the test reads or changes directly.
 */
#pragma once
// A stand-in for the device camera in vnFactory's CreateCamerasnapshot slot: a plain
// item that keeps what the code under test sets and whose events a test raises.
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Texture2D.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "toolkit/video/kplIGui3dCameraSnapshotProController.h"

#include <memory>

namespace connection_test {

class FakeCameraController final : public kplIGui3dCameraSnapshotProController {
public:
    // Until this has run there is no item, and item() returns null.
    void onAwake(engine::Component* behaviour) {
        m_item = kplGui3dPanelParts::CreateItem(*behaviour->sceneObject(), this, {});
    }
    void onDestroy() {
        // The check covers a controller that is destroyed without ever having been awake.
        if (m_item) m_item->Term();
    }
    kplIGui3dItem* item() const override { return m_item.get(); }
    kplIGui3dMeshText* text() const override { return nullptr; }
    float zHeight() const override { return 0; }
    void Update() override {}
    void Play() override { playing = true; }
    void Pause() override { playing = false; }
    // Stop and Pause both clear the playing flag, so the extra counter is what tells them apart.
    void Stop() override {
        playing = false;
        ++stops;
    }
    bool isInPlay() const override { return playing; }
    engine::DeviceCameraTexture* cameraTexture() const override { return nullptr; }
    // Hands out the same shared texture on each call and ignores the flag, so a change to its
    // pixels is seen by everyone who holds it. A test may put another picture, or null, in its
    // place.
    std::shared_ptr<engine::Texture2D> GetSnapshot(bool) override { return picture; }
    void setVisibleArea(const engine::Vector2& size) override { area = size; }
    EKplCameraSnapshotMode snapshotMode() const override { return mode; }
    void set_snapshotMode(EKplCameraSnapshotMode m) override { mode = m; }
    kplGui3dCameraSnapshotProEvent& onSnapshotCallback() override { return snapshot; }
    kplGui3dCameraSnapshotProEvent& onDeleteSnapshotCallback() override { return deleted; }
    kplGui3dCameraSnapshotImageProEvent& onImageWebCamChangeSize() override { return firstPicture; }
    int width() const override { return 0; }
    int height() const override { return 0; }
    std::shared_ptr<engine::Texture2D> CreateTexture2D(float, kplImageUtility::ImageFilterMode) override {
        return nullptr;
    }
    bool isBackgroundTrasparent() const override { return false; }
    void set_isBackgroundTrasparent(bool) override {}

    bool playing = true;
    int stops = 0;
    engine::Vector2 area;
    EKplCameraSnapshotMode mode = EKplCameraSnapshotMode::Normal;
    // Four by two pixels, so code that swaps width and height gives a visibly different result.
    std::shared_ptr<engine::Texture2D> picture =
        std::make_shared<engine::Texture2D>(4, 2, engine::TextureFormat::RGBA32, false);
    kplGui3dCameraSnapshotProEvent snapshot, deleted;
    kplGui3dCameraSnapshotImageProEvent firstPicture;

private:
    std::unique_ptr<kplGui3dItem> m_item;
};

// The Controller has to be usable as the Interface, since the returned reference pairs the
// controller with the shell that carries it.
template <class Controller, class Interface>
kplControllerRef<Interface> MakeStandIn(const char* name) {
    auto* obj = engine::SceneObject::Create(name);
    obj->transform().SetParent(kpl::Stage::Gui::System::transform(), false);
    // Added before the shell, so the collider is already on the object when the controller creates
    // its item.
    obj->AddComponent<engine::BoxCollider>()->set_size({1, 1, 0});
    auto* shell = obj->AddComponent<kplGui3dPanelShell<Controller, Interface>>();
    return kplControllerRef<Interface>(shell->kplController(), shell);
}

} // namespace connection_test
