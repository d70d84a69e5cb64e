#pragma once
// The toolkit item every widget stands on (see kplGui3dItem).
#include "engine/Bounds.h"
#include "engine/Quaternion.h"
#include "engine/Vector3.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplAlignUtility.h"
#include "toolkit/core/kplGestureCallbacks.h"

#include <string>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

// Presentation style an item's owner chooses (kplGui3dItem::EVisualStyle); the item
// only stores it.
enum class kplGui3dItemEVisualStyle { IconStyle = 0, RowStyle = 1, SummaryStyle = 2 };
std::string ToString(kplGui3dItemEVisualStyle style);

class kplIGui3dItem;
class kplIGui3dMesh;
class kplIGui3dBaseController;
class kplIDraggableCallbacksInfo;
class kplSelectable;
class kplSelectionCallbacks;

using kplOnLayerChangedCallback = kpl::Delegate<void(engine::SceneObject* obj, int previousLayer)>;
using kplOnSizeChangedCallback =
    kpl::Delegate<void(kplIGui3dItem* item, engine::Vector3 newSize, engine::Vector3 previousSize)>;
using kplOnObjectCallback = kpl::Delegate<void(kplIGui3dItem* item)>;
using kplOnTransparencyCallback = kpl::Delegate<void(float transparency)>;
using kplOnScreenChangedCallback = kpl::Delegate<void(float w, float h)>;
using kplOnGestureCallback = kpl::Delegate<void(kplGestureCallbacks* sender, kplGestureCallbacks::EGesture gesture)>;
using kplOnShowCallback = kpl::Delegate<void(bool bShow)>;
using kplOnInteractiveCallback = kpl::Delegate<void(bool bInteractive)>;

class kplAnimator;

class kplIGui3dItem {
public:
    virtual ~kplIGui3dItem() = default;

    virtual engine::SceneObject* gameObject() const = 0;
    virtual std::string name() const = 0;
    virtual void set_name(const std::string& name) = 0;
    virtual engine::Transform* transform() const = 0;
    virtual kplIGui3dMesh* mesh() const = 0;
    virtual kplIGui3dBaseController* controller() const = 0;
    virtual kplSelectable* selectable() const = 0;
    virtual kplSelectionCallbacks* selectionCallbacks() const = 0;
    // The transform animator of the item: added on first use (duration 1 s), then kept.
    virtual kplAnimator* animator() = 0;
    virtual bool readOnly() const = 0;
    virtual void set_readOnly(bool v) = 0;
    virtual bool isInteractive() const = 0;
    virtual void set_isInteractive(bool v) = 0;
    virtual bool isDraggable() const = 0;
    virtual void set_isDraggable(bool v) = 0;
    virtual kplIDraggableCallbacksInfo* dragInfo() const = 0;
    virtual bool isGesturable() const = 0;
    virtual void set_isGesturable(bool v) = 0;
    virtual bool isActive() const = 0;
    virtual void set_isActive(bool v) = 0;
    virtual bool isActiveInHierarchy() const = 0;
    // Whether the list that carries the item keeps it switched off as out of view (the
    // list marks it as it switches it off, and takes the mark off once it switched it on
    // again or the item left the list; onInViewCallback follows the mark's end). An owner
    // leaves what it would show on such an item for then, and one whose state shows as
    // the item's active flag leaves that flag alone meanwhile.
    virtual bool isOutOfView() const = 0;
    virtual void set_isOutOfView(bool v) = 0;
    virtual int layer() const = 0;
    virtual void set_layer(int layer) = 0;
    virtual float transparency() const = 0;
    virtual void set_transparency(float t) = 0;
    virtual float zHeight() const = 0;
    virtual engine::Vector3 size() const = 0;
    virtual void set_size(const engine::Vector3& s) = 0;
    virtual engine::Bounds bounds() const = 0;
    virtual kplGui3dItemEVisualStyle eVisualStyle() const = 0;
    virtual void set_eVisualStyle(kplGui3dItemEVisualStyle style) = 0;
    virtual void SetDragAxes(bool x, bool y, bool z) = 0;
    virtual void InvalidateGesture() = 0;
    virtual void AlignToScreen(kplAlignUtility::EMode eMode) = 0;
    virtual void MoveInsideScreen() = 0;
    virtual void TransformInTime(const engine::Vector3& scale, const engine::Quaternion& rotation,
                                 const engine::Vector3& position, float seconds) = 0;
    virtual void ScaleInTime(const engine::Vector3& scale, float seconds) = 0;
    virtual void RotateInTime(const engine::Quaternion& rotation, float seconds) = 0;
    virtual void TranslateInTime(const engine::Vector3& position, float seconds) = 0;
    virtual void Show(bool bShow, bool bAnimated, float delay, bool bDisableOnEnd) = 0;
    virtual void StopAllAnimations() = 0;

    virtual kplOnLayerChangedCallback& onLayerChangedCallback() = 0;
    virtual kplOnSizeChangedCallback& onSizeChangedCallback() = 0;
    virtual kplOnObjectCallback& onWillbeDeactivatedCallback() = 0;
    virtual kplOnObjectCallback& onActiveCallback() = 0;
    // Raised when the item's out-of-view mark comes off.
    virtual kplOnObjectCallback& onInViewCallback() = 0;
    virtual kplOnScreenChangedCallback& onScreenChangedCallback() = 0;
    virtual kplOnGestureCallback& onGestureCallback() = 0;
    virtual kplOnTransparencyCallback& onTransparencyCallback() = 0;
    virtual kplOnShowCallback& onShowStartCallback() = 0;
    virtual kplOnShowCallback& onShowEndCallback() = 0;
    virtual kplOnInteractiveCallback& onInteractiveCallback() = 0;
};
