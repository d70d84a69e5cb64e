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
    // Unsubscribes from screen changes, clears the ten events and releases the mesh;
    // the scene object and its components stay. Calling it twice is harmless.
    void Term();

    engine::SceneObject* gameObject() const override { return _obj.get(); }
    std::string name() const override;
    void set_name(const std::string& name) override;
    engine::Transform* transform() const override;
    kplIGui3dMesh* mesh() const override { return _gui3dMesh.get(); }
    kplGui3dMesh* gui3dMesh() const { return _gui3dMesh.get(); }
    engine::BoxCollider* collider() const { return _c_collider.get(); }
    kplIGui3dBaseController* controller() const override { return _base_controller; }
    kplSelectable* selectable() const override { return _c_selectable.get(); }
    kplAnimator* animator() override;
    kplSelectionCallbacks* selectionCallbacks() const override { return _selecion_callbacks.get(); }
    bool readOnly() const override { return _bReadOnly; }
    void set_readOnly(bool v) override { _bReadOnly = v; }
    bool isInteractive() const override;
    void set_isInteractive(bool v) override;
    bool isDraggable() const override { return _draggable_callbacks != nullptr; }
    void set_isDraggable(bool v) override;
    kplIDraggableCallbacksInfo* dragInfo() const override { return _draggable_callbacks.get(); }
    bool isGesturable() const override { return _gesture_callbacks != nullptr; }
    void set_isGesturable(bool v) override;
    bool isActive() const override;
    void set_isActive(bool v) override;
    bool isActiveInHierarchy() const override;
    int layer() const override;
    void set_layer(int layer) override;
    float transparency() const override;
    void set_transparency(float t) override;
    float zHeight() const override { return _zheight; }
    engine::Vector3 size() const override;
    void set_size(const engine::Vector3& s) override;
    // The collider's world box (also while the item is not interactive).
    engine::Bounds bounds() const override;
    EVisualStyle eVisualStyle() const override { return _eVisualStyle; }
    void set_eVisualStyle(EVisualStyle style) override { _eVisualStyle = style; }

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

    kplOnLayerChangedCallback& onLayerChangedCallback() override { return _onLayerChangedCallback; }
    kplOnSizeChangedCallback& onSizeChangedCallback() override { return _onSizeChangedCallback; }
    kplOnObjectCallback& onWillbeDeactivatedCallback() override { return _onWillbeDeactivatedCallback; }
    kplOnObjectCallback& onActiveCallback() override { return _onActiveCallback; }
    kplOnScreenChangedCallback& onScreenChangedCallback() override { return _onScreenChangedCallback; }
    kplOnGestureCallback& onGestureCallback() override { return _onGestureCallback; }
    kplOnTransparencyCallback& onTransparencyCallback() override { return _onTransparencyCallback; }
    kplOnShowCallback& onShowStartCallback() override { return _onShowStartCallback; }
    kplOnShowCallback& onShowEndCallback() override { return _onShowEndCallback; }
    kplOnInteractiveCallback& onInteractiveCallback() override { return _onInteractiveCallback; }

private:
    void sizeUpdate(const engine::Vector3& size);
    void onSelection(const kplSelectionManager::SelectionDataPtr& oData);
    void onScreenChanged();
    void detachScreen();
    void detachSelectable();
    void dropDragTracker();
    void dropGestures();
    using ClipHandle = engine::Handle<kplAnimationClipBehaviour>;
    template <class Kind>
    void moveInTime(ClipHandle& field, const kplAnimationClipValue& current, const kplAnimationClipValue& target,
                    float seconds, void (*setNow)(engine::Transform&, const kplAnimationClipValue&));
    static void dropClip(ClipHandle& field);

    engine::Handle<engine::SceneObject> _obj;
    engine::Handle<engine::BoxCollider> _c_collider;
    kplIGui3dBaseController* _base_controller = nullptr;
    engine::Handle<kplSelectable> _c_selectable;
    std::unique_ptr<kplSelectionCallbacks> _selecion_callbacks;
    std::unique_ptr<kplDraggableCallbacks> _draggable_callbacks;
    std::unique_ptr<kplGestureCallbacks> _gesture_callbacks;
    std::unique_ptr<kplGui3dMesh> _gui3dMesh;
    engine::Handle<kplAnimator> _animator;
    ClipHandle _animationClipShow;
    ClipHandle _animationClipScale;
    ClipHandle _animationClipPosition;
    ClipHandle _animationClipRotation;

    kplOnLayerChangedCallback _onLayerChangedCallback;
    kplOnSizeChangedCallback _onSizeChangedCallback;
    kplOnObjectCallback _onWillbeDeactivatedCallback;
    kplOnObjectCallback _onActiveCallback;
    kplOnTransparencyCallback _onTransparencyCallback;
    kplOnScreenChangedCallback _onScreenChangedCallback;
    kplOnGestureCallback _onGestureCallback;
    kplOnShowCallback _onShowStartCallback;
    kplOnShowCallback _onShowEndCallback;
    kplOnInteractiveCallback _onInteractiveCallback;

    EVisualStyle _eVisualStyle = EVisualStyle::RowStyle;
    float _zheight = 0;
    bool _bReadOnly = false;
    bool _lockX = false, _lockY = false, _lockZ = false;

    kpl::DelegateToken _screenToken;
    kpl::DelegateToken _selectionToken;
    kpl::DelegateToken _dragTokens[3];
    kpl::DelegateToken _gestureTokens[3];
};
