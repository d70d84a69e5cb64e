#pragma once
// kplImageManipulatorCallbacks: turns the pointer events of one item into a proposed
// move or zoom of a transform. One pointer drags the object (the grabbed point stays
// under the pointer); two fingers pan it with their midpoint and scale it about it;
// on a desktop the left and right buttons together scale it by vertical movement
// (up shrinks). It only reads the transform and reports to its owner, who applies
// (or clamps) the values; a move or transform begins once the pointer leaves the
// pixel tolerance.
#include "engine/Handle.h"
#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "engine/Vector3.h"
#include "engine/render/Camera.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplPixelTolerance.h"
#include "toolkit/core/kplSelectionManager.h"

class kplImageManipulatorCallbacks {
public:
    using kplImageManipulatorOnStartCallback =
        kpl::Delegate<void(kplImageManipulatorCallbacks* sender, engine::Vector3 localScale, engine::Quaternion rot,
                           engine::Vector3 position)>;
    using kplImageManipulatorOnMoveCallback =
        kpl::Delegate<void(kplImageManipulatorCallbacks* sender, engine::Vector3 position)>;
    using kplImageManipulatorOnTransformCallback = kplImageManipulatorOnStartCallback;
    using kplImageManipulatorOnStopCallback = kplImageManipulatorOnStartCallback;

    kplImageManipulatorCallbacks() = default;

    kplImageManipulatorOnMoveCallback& onMoveCallback() { return m_onMoveCallback; }
    kplImageManipulatorOnTransformCallback& onTransformCallback() { return m_onTransformCallback; }
    kplImageManipulatorOnStopCallback& onStopCallback() { return m_onStopCallback; }
    kplImageManipulatorOnStartCallback& onStartMoveCallback() { return m_onStartMoveCallback; }
    kplImageManipulatorOnStartCallback& onStartTransformCallback() { return m_onStartTransformCallback; }
    const kplPixelTolerance& pixelTolerance() const { return m_pixelTolerance0; }
    // True while either tolerance has been left.
    bool isWorking() const { return m_pixelTolerance0.toleranceExit() != 0 || m_pixelTolerance1.toleranceExit() != 0; }
    // Kept for the owner; the manipulator applies no limits.
    engine::Vector3 maxSize() const { return m_maxSize; }
    void set_maxSize(const engine::Vector3& v) { m_maxSize = v; }
    engine::Vector3 minSize() const { return m_minSize; }
    void set_minSize(const engine::Vector3& v) { m_minSize = v; }

    void Init(engine::SceneObject* oObj);
    // The next event with a pointer down starts a new phase.
    void Reset() { m_lastTouchCount = 0; }
    void Parse(const kplSelectionManager::SelectionDataPtr& oData);

private:
    engine::Vector3 world_point(const engine::Vector2& screen) const;
    void pointer_phase(int count, const engine::Vector2& position);
    void move_steps(const engine::Vector2& position);
    void take_begin();
    void on_begin_move(const engine::Vector2& position);
    void on_update_move(const engine::Vector2& position);
    void on_begin_trasform(const engine::Vector2& p0, const engine::Vector2& p1);
    void on_update_transform(const engine::Vector2& p0, const engine::Vector2& p1);
    void on_begin_trasform_by_mouse(const engine::Vector2& position);
    void on_update_transform_by_mouse(const engine::Vector2& position);
    void on_update_end_transform_by_mouse();

    kplImageManipulatorOnMoveCallback m_onMoveCallback;
    kplImageManipulatorOnTransformCallback m_onTransformCallback;
    kplImageManipulatorOnStopCallback m_onStopCallback;
    kplImageManipulatorOnStartCallback m_onStartMoveCallback;
    kplImageManipulatorOnStartCallback m_onStartTransformCallback;
    kplPixelTolerance m_pixelTolerance0;
    kplPixelTolerance m_pixelTolerance1;
    engine::Vector3 m_maxSize{2, 2, 2};
    engine::Vector3 m_minSize{1, 1, 1};
    engine::Handle<engine::SceneObject> m_transform;
    engine::Handle<engine::Camera> m_oCamera;
    int m_lastTouchCount = 0;
    bool m_bFirstUpdate = true;
    engine::Vector3 m_position;
    engine::Vector3 m_scale;
    engine::Quaternion m_rot;
    engine::Vector3 m_v0;
    engine::Vector3 m_v1;
    engine::Vector3 m_vDelta;
    engine::Vector3 m_vAverage;
    engine::Vector3 m_lastScale;
    engine::Quaternion m_lastRotation{0, 0, 0, 0};
    engine::Vector3 m_lastPosition;
};
