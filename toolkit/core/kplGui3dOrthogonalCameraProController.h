#pragma once
// kplGui3dOrthogonalCameraProController: measures an orthographic camera's view in
// world units and keeps a background image behind everything it shows: over the whole
// view, or over the part of it an owner sets (the app area beside a dashboard's column).
// With the factory's camera (orthographic size 1) the view is 2 units high, so
// worldViewDelta is (2 x aspect, 2, 0) and pixelSize is 2 / screen height both ways.
//
// The view is computed at set-up and again on every screen change (through the
// background item's screen event, or the global one while there is no background).
#include "engine/Handle.h"
#include "engine/render/Camera.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"

class kplGui3dOrthogonalCameraProController final : public kplIGui3dOrthogonalCameraProController {
public:
    kplGui3dOrthogonalCameraProController() = default;
    ~kplGui3dOrthogonalCameraProController() override;

    kplIGui3dImageProController* background() const override { return m_background.get(); }
    engine::Camera* camera() const override { return m_camera.get(); }
    engine::Vector3 worldViewMin() const override { return m_worldViewMin; }
    engine::Vector3 worldViewMax() const override { return m_worldViewMax; }
    engine::Vector3 worldViewDelta() const override { return m_worldViewDelta; }
    engine::Vector2 pixelSize() const override { return m_pixelSize; }
    void Update() override;
    void SetBackgroundArea(engine::Vector2 size, kplAlignUtility::EMode mode) override;
    engine::Vector2 backgroundAreaSize() const override { return m_backgroundArea; }

    void onAwake(engine::Component* behaviour);
    // The arguments are not used: the current screen size is read.
    void onScreenChanged(float w, float h);
    void onDestroy();

private:
    void detach();

    engine::Handle<engine::Component> m_behaviour;
    engine::Handle<engine::Camera> m_camera;
    engine::Vector3 m_worldViewMin;
    engine::Vector3 m_worldViewMax;
    engine::Vector3 m_worldViewDelta;
    engine::Vector2 m_pixelSize;
    kplControllerRef<kplIGui3dImageProController> m_background;
    engine::Vector2 m_backgroundArea{0, 0};
    kplAlignUtility::EMode m_backgroundAlignment = kplAlignUtility::EMode::TopLeft;

    kpl::ScopedConnection m_backgroundScreenConnection;
    kpl::ScopedConnection m_screenConnection;
};
