#pragma once
// kplGui3dItem: the object every widget of the toolkit stands on. A widget is a scene
// object with a box collider; its controller creates one item, hands it the object
// and the collider, and from then on talks to it through kplIGui3dItem.
//
// The item owns its rounded-rectangle mesh (on the same object), its selection
// callbacks, its drag tracker and swipe recogniser; it changes only its own object,
// collider and mesh. Its size is the collider's size, with the origin at the top-left
// corner: the item extends to +x and -y. Children of a widget follow a change through
// the item's events, which are raised synchronously and only when a value really
// changes.
#include "engine/Handle.h"
#include "engine/physics/BoxCollider.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplAnimationClip.h"
#include "toolkit/core/kplAnimator.h"
#include "toolkit/core/kplDraggableCallbacks.h"
#include "toolkit/core/kplGestureCallbacks.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplSelectable.h"
#include "toolkit/core/kplSelectionCallbacks.h"

#include <memory>

class kplGui3dItem final : public kplIGui3dItem {
public:
    using EVisualStyle = kplGui3dItemEVisualStyle;

    kplGui3dItem();
    ~kplGui3dItem() override;
    kplGui3dItem(const kplGui3dItem&) = delete;
    kplGui3dItem& operator=(const kplGui3dItem&) = delete;

    // Once, before anything else. `stencil` chooses the mesh's material: 1 drawn
    // through the stencil mask, -1 writes the mask, else plain.
    void Init(engine::SceneObject* obj, engine::BoxCollider* collider, kplIGui3dBaseController* controller,
              int stencil = 0);
    // Unsubscribes from screen changes, clears the eleven events and releases the mesh;
    // the scene object and its components stay. Calling it twice is harmless.
    void Term();

    engine::SceneObject* gameObject() const override { return m_obj.get(); }
    std::string name() const override;
    void set_name(const std::string& name) override;
    engine::Transform* transform() const override;
    kplIGui3dMesh* mesh() const override { return m_gui3dMesh.get(); }
    kplGui3dMesh* gui3dMesh() const { return m_gui3dMesh.get(); }
    engine::BoxCollider* collider() const { return m_c_collider.get(); }
    kplIGui3dBaseController* controller() const override { return m_base_controller; }
    kplSelectable* selectable() const override { return m_c_selectable.get(); }
    kplAnimator* animator() override;
    // Made when first asked for or when the first pointer record comes (most items of a
    // page are never touched and nobody subscribes to them).
    kplSelectionCallbacks* selectionCallbacks() const override { return callbacks(); }
    // The pointer callbacks if they are made already, else none (makes nothing).
    kplSelectionCallbacks* madeSelectionCallbacks() const { return m_selecion_callbacks.get(); }
    // What the item's owner subscribes to its pointer callbacks, run once when they are
    // made (first asked for or the first pointer record), before anyone else subscribes:
    // an owner whose item is never touched subscribes nothing. Run at once when they are
    // made already.
    using SelectionSetUp = void (*)(void* owner, kplSelectionCallbacks& callbacks);
    void set_selectionSetUp(SelectionSetUp setUp, void* owner);
    bool readOnly() const override { return m_bReadOnly; }
    void set_readOnly(bool v) override { m_bReadOnly = v; }
    bool isInteractive() const override;
    void set_isInteractive(bool v) override;
    bool isDraggable() const override { return m_drag != nullptr; }
    void set_isDraggable(bool v) override;
    kplIDraggableCallbacksInfo* dragInfo() const override { return m_drag ? &m_drag->tracker : nullptr; }
    bool isGesturable() const override { return m_gestures != nullptr; }
    void set_isGesturable(bool v) override;
    bool isActive() const override;
    void set_isActive(bool v) override;
    bool isActiveInHierarchy() const override;
    bool isOutOfView() const override { return m_outOfView; }
    void set_isOutOfView(bool v) override;
    int layer() const override;
    void set_layer(int layer) override;
    float transparency() const override;
    void set_transparency(float t) override;
    float zHeight() const override { return m_zheight; }
    engine::Vector3 size() const override;
    void set_size(const engine::Vector3& s) override;
    // The collider's world box (also while the item is not interactive).
    engine::Bounds bounds() const override;
    EVisualStyle eVisualStyle() const override { return m_eVisualStyle; }
    void set_eVisualStyle(EVisualStyle style) override { m_eVisualStyle = style; }

    void SetDragAxes(bool x, bool y, bool z) override;
    void InvalidateGesture() override;
    void AlignToScreen(kplAlignUtility::EMode eMode) override;
    void MoveInsideScreen() override;
    // Has no effect.
    void TransformInTime(const engine::Vector3& scale, const engine::Quaternion& rotation,
                         const engine::Vector3& position, float seconds) override;
    // Timed moves with the item's own clip of each kind; 0 seconds (or an inactive
    // object, where no clip can run) sets the value at once and stops a running clip.
    void ScaleInTime(const engine::Vector3& scale, float seconds) override;
    void RotateInTime(const engine::Quaternion& rotation, float seconds) override;
    void TranslateInTime(const engine::Vector3& position, float seconds) override;
    void Show(bool bShow, bool bAnimated, float delay, bool bDisableOnEnd) override;
    void StopAllAnimations() override;

    kplOnLayerChangedCallback& onLayerChangedCallback() override { return m_onLayerChangedCallback; }
    kplOnSizeChangedCallback& onSizeChangedCallback() override { return m_onSizeChangedCallback; }
    kplOnObjectCallback& onWillbeDeactivatedCallback() override { return m_onWillbeDeactivatedCallback; }
    kplOnObjectCallback& onActiveCallback() override { return m_onActiveCallback; }
    kplOnObjectCallback& onInViewCallback() override { return m_onInViewCallback; }
    kplOnScreenChangedCallback& onScreenChangedCallback() override { return m_onScreenChangedCallback; }
    kplOnGestureCallback& onGestureCallback() override { return m_onGestureCallback; }
    kplOnTransparencyCallback& onTransparencyCallback() override { return m_onTransparencyCallback; }
    kplOnShowCallback& onShowStartCallback() override { return m_onShowStartCallback; }
    kplOnShowCallback& onShowEndCallback() override { return m_onShowEndCallback; }
    kplOnInteractiveCallback& onInteractiveCallback() override { return m_onInteractiveCallback; }

private:
    void size_update(const engine::Vector3& size);
    kplSelectionCallbacks* callbacks() const;
    static void receive_selection(void* item, const kplSelectionManager::SelectionDataPtr& oData);
    void on_selection(const kplSelectionManager::SelectionDataPtr& oData);
    void onScreenChanged();
    void detach_screen();
    void detach_selectable();
    void drop_drag_tracker();
    void drop_gestures();
    using ClipHandle = engine::Handle<kplAnimationClipBehaviour>;
    // What only a moving item needs: its animator and its clip of each kind. Made on the
    // first move or animator asked for and kept with the item (a running clip's end
    // handler holds its field).
    struct Motion {
        engine::Handle<kplAnimator> animator;
        ClipHandle show, scale, position, rotation;
    };
    Motion& motion();
    // A drag tracker or a gesture recogniser with the item's three subscriptions to its
    // own pointer callbacks that feed it (most items have neither).
    struct DragTracker {
        kplDraggableCallbacks tracker;
        kpl::ScopedConnection connections[3];
    };
    struct Gestures {
        kplGestureCallbacks recogniser;
        kpl::ScopedConnection connections[3];
    };
    template <class Kind>
    void moveInTime(ClipHandle Motion::*kind, const kplAnimationClipValue& current, const kplAnimationClipValue& target,
                    float seconds, void (*setNow)(engine::Transform&, const kplAnimationClipValue&));
    static void drop_clip(ClipHandle& field);

    engine::Handle<engine::SceneObject> m_obj;
    engine::Handle<engine::BoxCollider> m_c_collider;
    kplIGui3dBaseController* m_base_controller = nullptr;
    engine::Handle<kplSelectable> m_c_selectable;
    mutable std::unique_ptr<kplSelectionCallbacks> m_selecion_callbacks;
    SelectionSetUp m_selectionSetUp = nullptr;
    void* m_selectionOwner = nullptr;
    // The pointer tolerance when the item was made, which its callbacks start with.
    engine::Vector2 m_pixelTollerance;
    bool m_initialised = false;
    std::unique_ptr<DragTracker> m_drag;
    std::unique_ptr<Gestures> m_gestures;
    std::unique_ptr<kplGui3dMesh> m_gui3dMesh;
    std::unique_ptr<Motion> m_motion;

    kplOnLayerChangedCallback m_onLayerChangedCallback;
    kplOnSizeChangedCallback m_onSizeChangedCallback;
    kplOnObjectCallback m_onWillbeDeactivatedCallback;
    kplOnObjectCallback m_onActiveCallback;
    kplOnObjectCallback m_onInViewCallback;
    kplOnTransparencyCallback m_onTransparencyCallback;
    kplOnScreenChangedCallback m_onScreenChangedCallback;
    kplOnGestureCallback m_onGestureCallback;
    kplOnShowCallback m_onShowStartCallback;
    kplOnShowCallback m_onShowEndCallback;
    kplOnInteractiveCallback m_onInteractiveCallback;

    EVisualStyle m_eVisualStyle = EVisualStyle::RowStyle;
    float m_zheight = 0;
    bool m_bReadOnly = false;
    bool m_lockX = false, m_lockY = false, m_lockZ = false;
    bool m_outOfView = false;

    kpl::ScopedConnection m_screenConnection;
};
