#pragma once
// kplGui3dOrthogonalCamera: the older orthographic GUI camera component with a classic
// background widget. Added to an object that carries a camera, it measures the
// camera's view in world units (the world points of the viewport's bottom-left and
// top-right corners on the camera's own plane, and their difference) and keeps the
// classic background ("Create3dBackground") one unit in front of the far plane.
//
// The view is measured at creation and again on every screen change, when the
// background is also pinned to the screen's top-left corner and sized to the view;
// until the first screen change the background keeps the size it was made with.
// Without a background (its creator slot empty: logged) the view follows the global
// screen event instead; on an object without a camera it measures nothing and makes no
// background (logged).
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplSelectionManager.h"

namespace engine {
class Camera;
}
class kplIGui3dBaseController;

class kplGui3dOrthogonalCamera : public engine::Component {
public:
    kplGui3dOrthogonalCamera() = default;
    ~kplGui3dOrthogonalCamera() override;

    // The classic background widget (none without one).
    kplIGui3dBaseController* kplGui3dBackground() const { return m_bg.get(); }
    engine::Camera* kplCamera() const { return m_camera.get(); }
    engine::Vector3 kplCameraWorldViewMin() const { return m_worldViewMin; }
    engine::Vector3 kplCameraWorldViewMax() const { return m_worldViewMax; }
    engine::Vector3 kplCameraWorldViewDelta() const { return m_worldViewDelta; }

    // The camera's conversions of (pixel.x, pixel.y, near clip plane distance).
    engine::Vector3 kplScreenToViewportPoint(const engine::Vector2& pixel) const;
    engine::Vector3 kplScreenToWorldPoint(const engine::Vector2& pixel) const;

    // Measures the view again and lays the background out; the arguments are not used.
    void kplOnScreenChanged(float w, float h);
    // The background's focus handlers; they do nothing.
    void kplOnFocus(const kplSelectionManager::SelectionDataPtr& oData);
    void kplOnLostFocus(const kplSelectionManager::SelectionDataPtr& oData);

protected:
    void OnCreate() override;

private:
    void measure_view();

    kplControllerRef<kplIGui3dBaseController> m_bg;
    engine::Handle<engine::Camera> m_camera;
    engine::Vector3 m_worldViewMin;
    engine::Vector3 m_worldViewMax;
    engine::Vector3 m_worldViewDelta;

    kpl::ScopedConnection m_screenConnection;
    kpl::ScopedConnection m_focusConnection;
    kpl::ScopedConnection m_lostFocusConnection;
};
