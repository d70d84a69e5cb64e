/*
 * Turns the stored areas, thickness and position into the size and local position of one item.
 * onAwake has to run first, because the item it creates is what each layout writes to; without
 * that item a layout returns at once. The layout works on one axis, y for the vertical
 * orientations and x for the horizontal ones, finds a length and an offset along it, and then maps
 * both back to x and y.
 */
#include "toolkit/panels/kplGui3dScrollBarProController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <algorithm>

kplGui3dScrollBarProController::kplGui3dScrollBarProController() = default;
kplGui3dScrollBarProController::~kplGui3dScrollBarProController() = default;

void kplGui3dScrollBarProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;
    m_baseItem = kplGui3dPanelParts::CreateItem(*obj, this, {}); // its layout runs on screen changes only
    m_baseItem->onScreenChangedCallback() += [this](float, float) { update_presentation(); };
    m_zHeight = 0;
}

void kplGui3dScrollBarProController::onDestroy() {
    // The pointer stays set after Term, so item() still returns the ended item until the
    // controller is destroyed.
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dScrollBarProController::item() const { return m_baseItem.get(); }

void kplGui3dScrollBarProController::update_presentation() {
    engine::Transform* t = m_baseItem ? m_baseItem->transform() : nullptr;
    if (!t) return;
    const bool vertical =
        m_eOrientation == EScrollBarOrientation::RightVertical || m_eOrientation == EScrollBarOrientation::LeftVertical;
    const bool horizontal = m_eOrientation == EScrollBarOrientation::BottomHorizontal ||
                            m_eOrientation == EScrollBarOrientation::TopHorizontal;
    if (!vertical && !horizontal) return; // not an orientation: the thumb stays as it is
    const engine::Vector3 V = m_visibleArea, C = m_contentArea;
    const float visible = vertical ? V.y : V.x;
    const float content = vertical ? C.y : C.x;
    const float depth = m_baseItem->size().z;
    const engine::Vector3 local = t->localPosition();
    if (visible >= content) {
        m_baseItem->set_size({0, 0, depth});
        return;
    }
    // With visible 2 and content 8 the length is 2 * (2 / 8) = 0.5, and position 0.5 then starts
    // the thumb at 0.5 * (2 - 0.5) = 0.75.
    const float L = content != 0 ? visible * (visible / content) : 0.0f;
    const float p = m_position;
    float length = L;
    float along = 0; // distance of the thumb's start from the track's start
    // For the same sizes, p = 1.5 halves the length to 0.25 and starts it at 1.75; at p = 2
    // nothing is left.
    if (p > 1) {
        // pulled past the end: shorter, its far end kept at the track's end
        length = std::max(0.0f, L * (1 - (p - 1)));
        along = visible - length;
    } else if (p < 0) {
        // pulled past the start: shorter, kept at the track's start
        length = std::max(0.0f, L * (p + 1));
        along = 0;
    } else {
        along = p * (visible - L);
    }
    if (vertical) {
        m_baseItem->set_size({m_thickness, length, depth});
        const float x = m_eOrientation == EScrollBarOrientation::RightVertical ? V.x - m_thickness : 0.0f;
        // The offset is negated because the track starts at the top and runs down while local y
        // grows upwards.
        t->set_localPosition({x, -along, local.z});
    } else {
        m_baseItem->set_size({length, m_thickness, depth});
        const float y = m_eOrientation == EScrollBarOrientation::BottomHorizontal ? -(V.y - m_thickness) : 0.0f;
        t->set_localPosition({along, y, local.z});
    }
}
