/*
 * Turns a draggable button into a handle that resizes another control. Attaching or updating
 * places the handle on the control's bottom-right corner, and a drag step runs the same sum
 * backwards to get the size from the handle's position. Both directions go through attached_item,
 * which checks that the control's object still exists.
 */
#include "toolkit/panels/kplGui3dResizeProController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <algorithm>

using engine::Vector3;

namespace {

// The size along one axis from a world distance and the world scale; never below 0,
// and 0 for a scale of 0.
float SizeAlong(float distance, float scale) {
    // A distance of 6 at scale 2 gives 3, and -6 gives 0.
    if (scale == 0) return 0;
    return std::max(0.0f, distance / scale);
}

} // namespace

kplGui3dResizeProController::kplGui3dResizeProController() = default;
kplGui3dResizeProController::~kplGui3dResizeProController() = default;

void kplGui3dResizeProController::onAwake(engine::Component* behaviour) {
    m_base.onAwake(behaviour);
    m_base.onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    kplIGui3dItem* item = m_base.item();
    if (item) {
        if (kplIGui3dMesh* mesh = item->mesh()) {
            if (kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin()) mesh->set_color(skin->warningColor());
            mesh->Update();
        }
        item->set_isDraggable(true);
        // after the item's own drag handler, which has moved the handle under the pointer
        if (kplSelectionCallbacks* callbacks = item->selectionCallbacks()) {
            // The connection is kept so that onDestroy can cut it before the button is torn down.
            m_dragConnection = callbacks->onDragCallback().Connect([this](const auto&) { change_size_from_resize(); });
            callbacks->set_enableLongDown(true);
        }
        item->onScreenChangedCallback() += [this](float, float) { align_resize_to_item(); };
        item->onSizeChangedCallback() += [this](kplIGui3dItem*, Vector3, Vector3) { align_resize_to_item(); };
    }
    if (kplIGui3dMeshText* label = m_base.text()) {
        label->set_text("");
        label->Update();
    }
    m_zHeight = m_base.zHeight() - 0.001f;
}

void kplGui3dResizeProController::onDestroy() {
    m_dragConnection.Reset();
    m_base.onDestroy();
}

void kplGui3dResizeProController::AttachTo(kplIGui3dBaseController* oItem) {
    m_itemToResize = oItem;
    kplIGui3dItem* target = oItem ? oItem->item() : nullptr;
    // The control is held by a raw pointer, which cannot tell when it dies; this handle to its
    // object can. A null control detaches.
    m_itemToResizeObject = target ? target->gameObject() : nullptr;
    align_resize_to_item();
}

kplIGui3dItem* kplGui3dResizeProController::attached_item() const {
    // Must come before the pointer is used, as it may dangle once the object is gone.
    if (!m_itemToResize || !m_itemToResizeObject) return nullptr;
    return m_itemToResize->item();
}

void kplGui3dResizeProController::align_resize_to_item() {
    kplIGui3dItem* target = attached_item();
    kplIGui3dItem* handle = m_base.item();
    if (!target || !handle || !target->transform() || !handle->transform()) return;
    const Vector3 p = target->transform()->position();
    const Vector3 s = target->size();
    const Vector3 k = target->transform()->lossyScale();
    // World units, with y upwards: a corner at (100, 500), size 200 by 80 and scale 2 put the
    // handle at (500, 340).
    handle->transform()->set_position({p.x + s.x * k.x, p.y - s.y * k.y, p.z});
}

void kplGui3dResizeProController::change_size_from_resize() {
    kplIGui3dItem* target = attached_item();
    kplIGui3dItem* handle = m_base.item();
    if (!target || !handle || !target->transform() || !handle->transform()) return;
    const Vector3 d = handle->transform()->position() - target->transform()->position();
    const Vector3 k = target->transform()->lossyScale();
    // The handle at (500, 340) and the corner at (100, 500) differ by (400, -160); with y negated
    // and scale 2 that gives 200 by 80 again. The handle itself is not moved here.
    target->set_size({SizeAlong(d.x, k.x), SizeAlong(-d.y, k.y), 0});
    m_itemToResize->Update();
}
