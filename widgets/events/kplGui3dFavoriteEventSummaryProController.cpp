/*
 * Keeps one foreign widget fitted into a row that is itself built on a base row. AddComponent
 * hangs the widget below the row's item and remembers its controller together with a handle to its
 * object. From then on the callbacks registered in onAwake, and Update, pass on size, layer and
 * transparency, and each of them asks heldWidget first whether the widget still exists.
 * AddComponent does nothing while the row has no item.
 */
#include "widgets/events/kplGui3dFavoriteEventSummaryProController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

namespace {

constexpr float kHeldDepth = -0.001f;

} // namespace

kplGui3dFavoriteEventSummaryProController::kplGui3dFavoriteEventSummaryProController() = default;
kplGui3dFavoriteEventSummaryProController::~kplGui3dFavoriteEventSummaryProController() = default;

void kplGui3dFavoriteEventSummaryProController::onAwake(engine::Component* behaviour) {
    m_base.onAwake(behaviour);
    kplIGui3dItem* row = item();
    if (!row) return;
    // The callbacks look the widget up at each call, so they can be registered before one is added
    // and do nothing once it is gone.
    kplGui3dPanelParts::Follow(*row, {.layout = [this] { update_presentation(); },
                                      .layer =
                                          [this](int layer) {
                                              if (kplIGui3dBaseController* held = heldWidget())
                                                  kplGui3dPanelParts::MoveToLayer(held->item(), layer);
                                          },
                                      .transparency =
                                          [this](float t) {
                                              if (kplIGui3dBaseController* held = heldWidget())
                                                  held->item()->set_transparency(t);
                                          }});
    if (kplIGui3dMeshText* label = m_base.text()) {
        label->set_anchor(engine::TextAnchor::MiddleLeft);
        label->set_text("");
        label->Update();
    }
    m_zHeight = m_base.zHeight() - 0.001f;
}

void kplGui3dFavoriteEventSummaryProController::onDestroy() { m_base.onDestroy(); }

void kplGui3dFavoriteEventSummaryProController::Update() {
    m_base.Update();
    update_presentation();
}

// The controller is a raw pointer, so the handle is tested before it is dereferenced. An object
// whose destruction has only been requested already counts as gone.
kplIGui3dBaseController* kplGui3dFavoriteEventSummaryProController::heldWidget() const {
    engine::SceneObject* obj = m_componentObject.get();
    if (!m_componentChildren || !obj || obj->isDestroyRequested() || !m_componentChildren->item()) return nullptr;
    return m_componentChildren;
}

void kplGui3dFavoriteEventSummaryProController::setOptionIcon(std::optional<IconModel> icon) {
    if (icon) update_presentation();
}

void kplGui3dFavoriteEventSummaryProController::AddComponent(kplIGui3dBaseController* widget) {
    kplIGui3dItem* row = item();
    kplIGui3dItem* held = widget ? widget->item() : nullptr;
    if (!row || !held || !held->transform()) return;
    held->transform()->SetParent(row->transform(), false);
    held->set_size(row->size());
    held->transform()->set_localPosition({0, 0, kHeldDepth});
    held->set_layer(row->layer());
    held->set_transparency(row->transparency());
    if (kplIGui3dMesh* mesh = held->mesh()) {
        mesh->set_isEmpty(true);
        mesh->Update();
    }
    m_componentChildren = widget;
    // A new widget counts as active. If the base row is hidden at that moment, the next layout
    // sees the difference and deactivates it.
    m_heldTapsOff = false;
    m_componentObject = held->gameObject();
}

void kplGui3dFavoriteEventSummaryProController::update_presentation() {
    kplIGui3dItem* row = item();
    kplIGui3dBaseController* held = heldWidget();
    if (!row || !held) return;
    kplIGui3dItem* heldItem = held->item();
    heldItem->set_size(row->size());
    heldItem->transform()->set_localPosition({0, 0, kHeldDepth});
    // a hidden entry neither shows its device row nor lets it take taps
    if (m_base.IsHide() != m_heldTapsOff) {
        m_heldTapsOff = m_base.IsHide();
        heldItem->set_isActive(!m_heldTapsOff);
    }
    if (m_heldTapsOff) return;
    held->Update();
}
