/*
 * Builds a picture panel whose pose follows pointer gestures and which carries child widgets
 * along. onAwake must run first: it wakes the image widget, then hooks the item's events and the
 * manipulator's proposals to the private handlers. Selection records go into the manipulator,
 * which answers through onStartMove, onMove and onTrasform, and these write the pose to the item's
 * transform. Children enter through adopt, and update_presentation lays them out from three lists
 * that run in parallel in the map form. Each child pairs a raw controller pointer with an object
 * handle, and the handle is tested before the controller is used.
 */
#include "widgets/containers/kplGui3dTavZoomableButtonProController.h"

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Transform.h"
#include "engine/render/Texture2D.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplSelectable.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/panels/kplGui3dImageProController.h"
#include "widgets/values/kplGui3dTavSharedValueText.h"

#include <algorithm>
#include <cmath>
#include <vector>

using engine::Vector2;
using engine::Vector3;

// The image widget exists from construction on, so the accessors can use m_base without a null
// test; its item may still be null and is tested where it is needed.
kplGui3dTavZoomableButtonProController::kplGui3dTavZoomableButtonProController()
    : m_base(std::make_unique<kplGui3dImageProController>()) {}

// Defaulted here rather than in the header, because unique_ptr needs the complete
// kplGui3dImageProController to delete it and the header only forward-declares that class.
kplGui3dTavZoomableButtonProController::~kplGui3dTavZoomableButtonProController() = default;

void kplGui3dTavZoomableButtonProController::onAwake(engine::Component* behaviour) {
    if (!behaviour || !behaviour->sceneObject()) return;
    // The widget has to be awake before its item is asked for; without an item no handler is
    // hooked up and the manipulator is not initialised.
    m_base->onAwake(behaviour);
    kplIGui3dItem* body = m_base->item();
    if (!body) return;
    // The handlers added here and below capture this, so the controller has to stay alive for as
    // long as the item can raise its events.
    body->onScreenChangedCallback() += [this](float, float) { update_presentation(); };
    body->onLayerChangedCallback() += [this](engine::SceneObject* obj, int previous) { onLayerChanged(obj, previous); };
    body->onSizeChangedCallback() += [this](kplIGui3dItem*, Vector3, Vector3) { update_presentation(); };
    body->onTransparencyCallback() += [this](float t) { onTransparencyChanged(t); };

    m_base->set_image(nullptr);
    m_base->set_imageColor(engine::Color(0, 0, 0, 0));
    m_base->set_letterBox(true);
    m_base->set_image(m_backgroundImage);

    if (kplIGui3dMeshText* label = m_base->text()) {
        label->set_text("");
        label->Update();
    }
    if (kplIGui3dMesh* mesh = body->mesh()) {
        mesh->set_texture(nullptr);
        mesh->set_color(engine::Color(0, 0, 0, 0));
        mesh->Update();
    }
    body->set_name("_zoomableButtonPro");
    body->set_isGesturable(true);

    if (kplSelectable* selectable = body->selectable()) {
        selectable->onSelectionCallBack() += [this](const kplSelectionManager::SelectionDataPtr& d) {
            // The flag is read for each record, so switching gestures on or off takes effect
            // without hooking the handlers up again.
            if (m_isZoomableAreaGesturable) m_oManipulator.Parse(d);
        };
        selectable->onChildrenNotify() += [this](const kplSelectionManager::SelectionDataPtr& d) {
            if (m_isZoomableAreaGesturable) m_oManipulator.Parse(d);
        };
    }
    if (kplSelectionCallbacks* callbacks = body->selectionCallbacks())
        callbacks->onClickedCallback() += [this](const kplSelectionManager::SelectionDataPtr&) {
            if (m_isZoomableAreaGesturable) m_oManipulator.Reset();
        };

    m_oManipulator.Init(body->gameObject());
    m_oManipulator.onStartMoveCallback() +=
        [this](kplImageManipulatorCallbacks* s, Vector3 scale, engine::Quaternion rot, Vector3 position) {
            onStartMove(s, scale, rot, position);
        };
    m_oManipulator.onMoveCallback() += [this](kplImageManipulatorCallbacks* s, Vector3 p) { onMove(s, p); };
    // A move and a transform start alike: both store the begin pose, which onTrasform later needs
    // for its lower bound.
    m_oManipulator.onStartTransformCallback() +=
        [this](kplImageManipulatorCallbacks* s, Vector3 scale, engine::Quaternion rot, Vector3 position) {
            onStartMove(s, scale, rot, position);
        };
    m_oManipulator.onTransformCallback() +=
        [this](kplImageManipulatorCallbacks* s, Vector3 scale, engine::Quaternion rot, Vector3 position) {
            onTrasform(s, scale, rot, position);
        };

    m_zHeight = m_base->zHeight() - 0.001f;
}

// Ends the image widget once only; the child list and the children's objects are not touched here.
void kplGui3dTavZoomableButtonProController::onDestroy() {
    if (m_destroyed) return;
    m_destroyed = true;
    m_base->onDestroy();
}

kplIGui3dItem* kplGui3dTavZoomableButtonProController::item() const { return m_base->item(); }
kplIGui3dMeshText* kplGui3dTavZoomableButtonProController::text() const { return m_base->text(); }
float kplGui3dTavZoomableButtonProController::zHeight() const { return m_base->zHeight() + m_zHeight; }

void kplGui3dTavZoomableButtonProController::Update() {
    m_base->Update();
    update_presentation();
}

std::vector<kplIGui3dBaseController*> kplGui3dTavZoomableButtonProController::allItems() const {
    std::vector<kplIGui3dBaseController*> out;
    for (const Child& c : m_allItems)
        if (c.object) out.push_back(c.controller);
    return out;
}

// ---- children

bool kplGui3dTavZoomableButtonProController::adopt(kplIGui3dBaseController* child) {
    kplIGui3dItem* body = m_base->item();
    kplIGui3dItem* item = child ? child->item() : nullptr;
    // All checks come before the first change, so a refused child leaves the lists, its parent and
    // its handlers as they were.
    if (!body || !item || !item->gameObject()) return false;
    m_allItems.push_back({child, item->gameObject()});
    item->transform()->SetParent(body->transform(), false);
    // The child starts on the container's layer; later changes reach it through onLayerChanged.
    item->set_layer(body->layer());
    if (kplSelectable* selectable = item->selectable()) {
        selectable->onChildrenNotify() += [this](const kplSelectionManager::SelectionDataPtr& d) { onParentNotify(d); };
        selectable->set_parentNotify(true);
    }
    return true;
}

// Plain form: the child gets no entry in the position and size lists, and it takes no interaction
// of its own.
void kplGui3dTavZoomableButtonProController::addChildren(kplIGui3dBaseController* child) {
    if (!adopt(child)) return;
    child->item()->set_isInteractive(false);
    update_presentation();
}

void kplGui3dTavZoomableButtonProController::addChildren(kplIGui3dBaseController* child, Vector3 position,
                                                         Vector2 size) {
    if (!adopt(child)) return;
    m_isMapComponents = true;
    kplIGui3dItem* item = child->item();
    item->set_isInteractive(true);
    const Vector3 s = m_base->item()->size();
    // Position and size are fractions of the container, with y counted downwards. In a container
    // of 2 by 1, position (0.25, 0.5, -0.01) and size (0.1, 0.2) give local (0.5, -0.5, -0.01) and
    // size (0.2, 0.2, 0).
    item->transform()->set_localPosition({position.x * s.x, -(position.y * s.y), position.z});
    item->set_size({size.x * s.x, size.y * s.y, 0});
    // The fractions are stored, not the results, so that each later pass can work from the
    // container's current size. Both entries must be in place before update_presentation, which
    // wants lists of equal length.
    m_allItemsPosition.push_back(position);
    m_allItemsSize.push_back({size.x, size.y, 0});
    update_presentation();
}

void kplGui3dTavZoomableButtonProController::removeAllComponents() {
    for (const Child& c : m_allItems) {
        engine::SceneObject* obj = c.object.get();
        if (!obj) continue;
        // Drops the handlers on the child's selectable, among them the one from adopt that points
        // back to this container, before the object is destroyed.
        if (kplSelectable* selectable = obj->GetComponent<kplSelectable>()) selectable->onChildrenNotify().Clear();
        obj->Destroy();
    }
    // The three lists are emptied together to keep their indices in step; the map flag keeps its
    // value.
    m_allItems.clear();
    m_allItemsPosition.clear();
    m_allItemsSize.clear();
}

void kplGui3dTavZoomableButtonProController::set_backgroundImage(std::shared_ptr<engine::Texture2D> texture) {
    m_backgroundImage = std::move(texture);
    m_base->set_image(m_backgroundImage);
    // The tint goes with the picture: white when there is one, fully transparent when the texture
    // is null.
    m_base->set_imageColor(m_backgroundImage ? engine::Color::white() : engine::Color(0, 0, 0, 0));
    m_base->Update();
}

// ---- layout

void kplGui3dTavZoomableButtonProController::update_presentation() {
    kplIGui3dItem* body = m_base->item();
    if (!body) return;
    const Vector3 s = body->size();
    if (m_isMapComponents) {
        const size_t n = m_allItems.size();
        // Index i must mean the same child in all three lists. If the counts differ, as when a
        // plain child was added to a map, the whole pass is skipped and the children stay where
        // they are.
        if (n == 0 || m_allItemsPosition.size() != n || m_allItemsSize.size() != n) return;
        for (size_t i = 0; i < n; ++i) {
            if (!m_allItems[i].object) continue;
            kplIGui3dBaseController* child = m_allItems[i].controller;
            kplIGui3dItem* item = child->item();
            if (!item) continue;
            const Vector3 p = m_allItemsPosition[i];
            const Vector3 z = m_allItemsSize[i];
            item->transform()->set_localPosition({p.x * s.x, -(p.y * s.y), p.z});
            item->set_size({z.x * s.x, z.y * s.y, 0});
            // A ceiling set by an earlier pass is put back to 0 before Update, so it does not
            // carry over into the new layout.
            if (auto* shared = dynamic_cast<kplGui3dTavSharedValueText*>(child)) shared->set_valueTextCeiling(0);
            child->Update();
        }
        // Runs after the loop because it compares tiles with one another, so all of them must have
        // their new size first.
        share_value_text_size();
        return;
    }
    for (const Child& c : m_allItems) {
        if (!c.object) continue;
        kplIGui3dItem* item = c.controller->item();
        if (!item) continue;
        item->set_size(s);
        item->transform()->set_localPosition({0, 0, -0.01f});
        c.controller->Update();
    }
    body->transform()->set_localScale({1, 1, 1});
}

// Value boxes of one size on the plan draw their values at one size: the smallest any of
// them takes on its own (a long value shrinks to stay whole in its box).
void kplGui3dTavZoomableButtonProController::share_value_text_size() {
    struct Box {
        kplGui3dTavSharedValueText* tile;
        Vector3 size;
    };
    // Indexing m_allItemsSize by child relies on the caller's check that the lists are equally
    // long.
    std::vector<Box> boxes;
    for (size_t i = 0; i < m_allItems.size(); ++i)
        if (m_allItems[i].object)
            if (auto* tile = dynamic_cast<kplGui3dTavSharedValueText*>(m_allItems[i].controller))
                boxes.push_back({tile, m_allItemsSize[i]});
    // Compares the stored fractions, not world sizes, so the tolerance does not depend on how
    // large the container is. Widths 0.2 and 0.20005 match, 0.2 and 0.2002 do not.
    const auto sameSize = [](Vector3 a, Vector3 b) {
        return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f;
    };
    for (const Box& box : boxes) {
        // Zero means that no size was found yet, and tiles reporting 0 or less are ignored. Of
        // three equal boxes with own sizes 0.05, 0.03 and 0.04, the smallest is 0.03; the first
        // and third get it as their ceiling and the second is left alone.
        float smallest = 0;
        for (const Box& peer : boxes)
            if (sameSize(peer.size, box.size))
                if (const float own = peer.tile->ownValueTextSize(); own > 0 && (smallest == 0 || own < smallest))
                    smallest = own;
        if (smallest > 0 && box.tile->ownValueTextSize() > smallest) box.tile->set_valueTextCeiling(smallest);
    }
}

// ---- gestures

void kplGui3dTavZoomableButtonProController::onStartMove(kplImageManipulatorCallbacks*, Vector3 scale,
                                                         engine::Quaternion, Vector3 position) {
    m_beginScale = scale;
    m_beginPosition = position;
}

void kplGui3dTavZoomableButtonProController::onMove(kplImageManipulatorCallbacks*, Vector3 position) {
    kplIGui3dItem* body = m_base->item();
    if (!m_isZoomableAreaGesturable || !body) return;
    body->StopAllAnimations();
    engine::Transform* t = body->transform();
    // Only x and y follow the pointer; the container keeps its own world z, so a drag does not
    // change its depth.
    t->set_position({position.x, position.y, t->position().z});
}

void kplGui3dTavZoomableButtonProController::onTrasform(kplImageManipulatorCallbacks*, Vector3 scale,
                                                        engine::Quaternion rotation, Vector3 position) {
    kplIGui3dItem* body = m_base->item();
    if (!m_isZoomableAreaGesturable || !body) return;
    body->StopAllAnimations();
    if (scale.x < kMinimumScale || scale.y < kMinimumScale) {
        // The proposed pose scales the begin pose by `ratio` about a fixed point; the same
        // point is kept at the least ratio that leaves both axes at the minimum or above.
        const Vector3 b = m_beginScale;
        // The ratio is taken from x alone and stands for both axes; a begin scale of 0 in x counts
        // as no change, which avoids a division by zero.
        const float ratio = b.x != 0 ? scale.x / b.x : 1;
        float least = ratio;
        // Raising one common ratio keeps the proportions. From (1, 0.5) with ratio 0.05, x asks
        // for at least 0.1 and y for 0.2, so 0.2 wins and the scale becomes (0.2, 0.1).
        if (b.x > 0) least = std::max(least, kMinimumScale / b.x);
        if (b.y > 0) least = std::max(least, kMinimumScale / b.y);
        // A ratio of 1 has no fixed point and would divide by zero below, so the proposed position
        // is then kept.
        if (ratio != 1) {
            // Solves position = pivot + (begin - pivot) * ratio for the pivot. With begin scale
            // 0.5, begin x 2, proposed scale 0.05 and x 3.8, the ratio is 0.1 and the pivot 4; the
            // least ratio 0.2 then gives x 3.6 and scale 0.1.
            const Vector3 pivot = (position - m_beginPosition * ratio) / (1 - ratio);
            position = pivot + (m_beginPosition - pivot) * least;
        }
        // The outer max still holds the minimum for an axis whose begin scale was 0 or negative
        // and so did not take part in the bound.
        scale = {std::max(kMinimumScale, b.x * least), std::max(kMinimumScale, b.y * least), scale.z};
    }
    engine::Transform* t = body->transform();
    t->set_localScale({scale.x, scale.y, t->localScale().z});
    t->set_rotation(rotation);
    t->set_position({position.x, position.y, t->position().z});
}

void kplGui3dTavZoomableButtonProController::onParentNotify(const kplSelectionManager::SelectionDataPtr& oData) {
    // Children's records are parsed whatever the gesture flag says; onMove and onTrasform test it
    // before they touch the pose.
    m_oManipulator.Parse(oData);
}

void kplGui3dTavZoomableButtonProController::onLayerChanged(engine::SceneObject* obj, int) {
    kplIGui3dItem* body = m_base->item();
    if (!obj || !body) return;
    for (const Child& c : m_allItems)
        if (c.object)
            if (kplIGui3dItem* item = c.controller->item()) item->set_layer(obj->layer());
    body->set_layer(obj->layer());
}

void kplGui3dTavZoomableButtonProController::onTransparencyChanged(float transparency) {
    kplIGui3dItem* body = m_base->item();
    // Passes the item's value on to the children that still have an object, so they fade together
    // with the picture.
    for (const Child& c : m_allItems)
        if (c.object)
            if (kplIGui3dItem* item = c.controller->item()) item->set_transparency(transparency);
    if (body) body->set_transparency(transparency);
}
