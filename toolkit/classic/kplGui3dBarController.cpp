/*
 * Builds a title bar from one item, a caption and three buttons, and keeps them in step with the
 * bar's size. onAwake creates the parts and hooks the item's callbacks; from then on size changes,
 * screen changes and the owner's Update run the same layout, update_presentation. onAwake does not
 * call that layout itself, so the buttons get their squares at the first of those events.
 */
#include "toolkit/classic/kplGui3dBarController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "toolkit/classic/kplGui3dClassicParts.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"

using engine::Vector3;

namespace {

constexpr const char* kOwner = "kplGui3dBar";

} // namespace

kplGui3dBarController::kplGui3dBarController() = default;
kplGui3dBarController::~kplGui3dBarController() = default;

void kplGui3dBarController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;
    m_baseItem = kplGui3dClassicParts::CreateItem(*obj, this);
    // The handlers are hooked before the caption and the buttons exist, so they and the layout
    // have to cope with parts that are still null.
    m_baseItem->onScreenChangedCallback() += [this](float, float) { update_presentation(); };
    m_baseItem->onLayerChangedCallback() += [this](engine::SceneObject* o, int) {
        if (!o) return;
        for (auto* b : {&m_rightButton, &m_centerButton, &m_leftButton})
            kplGui3dClassicParts::MoveToLayer(kplGui3dClassicParts::ItemOf(b->get()), o->layer());
        if (m_textItem) kplGui3dClassicParts::MoveToLayer(m_textItem->gameObject(), o->layer());
    };
    m_baseItem->onSizeChangedCallback() += [this](kplIGui3dItem*, Vector3, Vector3) { update_presentation(); };
    if (kplIGui3dMesh* mesh = m_baseItem->mesh()) {
        mesh->set_color({0, 0, 0, 0.9f});
        mesh->Update();
    }

    m_textItem = kplGui3dClassicParts::CreateText(*obj, -0.01f);
    m_textItem->set_editable(false);
    m_textItem->set_anchor(engine::TextAnchor::MiddleCenter);

    const struct {
        kplControllerRef<kplIGui3dButtonController>* button;
        float scale;
    } buttons[] = {{&m_leftButton, 0.5f}, {&m_centerButton, 1.5f}, {&m_rightButton, 0.5f}};
    for (const auto& b : buttons) {
        *b.button = kplGui3dClassicParts::CreateButton(*obj, nullptr, -0.02f, kOwner);
        kplIGui3dItem* item = kplGui3dClassicParts::ItemOf(b.button->get());
        // The factor multiplies the scale the mesh already has and leaves the item's size alone,
        // which the layout sets to the full square.
        if (kplIGui3dMesh* mesh = item ? item->mesh() : nullptr) mesh->set_scale(mesh->scale() * b.scale);
    }
}

void kplGui3dBarController::onDestroy() {
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dBarController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dBarController::text() const { return m_textItem.get(); }

void kplGui3dBarController::update_presentation() {
    if (!m_baseItem) return;
    const Vector3 size = m_baseItem->size();
    if (m_textItem) {
        m_textItem->set_containerSize(size);
        m_textItem->Update();
    }
    const float h = size.y, w = size.x;
    kplIGui3dItem* left = kplGui3dClassicParts::ItemOf(m_leftButton.get());
    // The left button's depth is used for the whole row, so moving that button in z moves the
    // other two at the next layout.
    const float z = left && left->transform() ? left->transform()->localPosition().z : -0.02f;
    const struct {
        kplIGui3dItem* item;
        float x;
    } squares[] = {{left, 0},
                   {kplGui3dClassicParts::ItemOf(m_centerButton.get()), w / 2 - h / 2},
                   {kplGui3dClassicParts::ItemOf(m_rightButton.get()), w - h}};
    // For a bar 4 wide and 1 high the squares start at x 0, 1.5 and 3. Only the buttons' items are
    // resized here, not the bar's, so the size callback does not start the layout again.
    for (const auto& s : squares) {
        if (!s.item || !s.item->transform()) continue;
        s.item->set_size({h, h, 0});
        s.item->transform()->set_localPosition({s.x, 0, z});
    }
}
