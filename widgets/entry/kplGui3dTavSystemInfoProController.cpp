/*
 * Lays one scrolling list over a base row that serves as the panel's background. onAwake wakes the
 * base row, hooks its item's callbacks and then creates the list as a child of that item; size and
 * screen changes and Update all end in update_presentation, which fits the list to the panel. Rows
 * can be added only after onAwake, because AddInfoItem ignores them while there is no list.
 */
#include "widgets/entry/kplGui3dTavSystemInfoProController.h"

#include "core/Value.h"
#include "engine/Redraw.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplAlignUtility.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dScrollBarProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"

kplGui3dTavSystemInfoProController::kplGui3dTavSystemInfoProController()
    : m_baseItem(std::make_unique<kplGui3dTavRowProController>()) {}

// Defined here because the header only forward-declares the base row's class, and deleting it
// through the unique_ptr needs the full type.
kplGui3dTavSystemInfoProController::~kplGui3dTavSystemInfoProController() = default;

kplIGui3dItem* kplGui3dTavSystemInfoProController::item() const { return m_baseItem ? m_baseItem->item() : nullptr; }

kplIGui3dMeshText* kplGui3dTavSystemInfoProController::text() const {
    return m_baseItem ? m_baseItem->text() : nullptr;
}

void kplGui3dTavSystemInfoProController::onAwake(engine::Component* behaviour) {
    m_baseItem->onAwake(behaviour);
    kplIGui3dItem* body = m_baseItem->item();
    if (!body) return;
    // The handlers are attached before the list exists, so each of them tests for it; a callback
    // that comes in between affects the panel alone. They capture this, so the controller must
    // outlive the item's calls.
    body->onScreenChangedCallback() += [this](float, float) { update_presentation(); };
    body->onLayerChangedCallback() += [this](engine::SceneObject* obj, int) {
        if (!obj) return;
        if (kplIGui3dItem* panel = item()) panel->set_layer(obj->layer());
        if (kplIGui3dListProController* l = m_infoList.get(); l && l->item()) l->item()->set_layer(obj->layer());
    };
    body->onSizeChangedCallback() +=
        [this](kplIGui3dItem*, engine::Vector3, engine::Vector3) { update_presentation(); };
    body->onTransparencyCallback() += [this](float t) {
        if (kplIGui3dItem* panel = item()) panel->set_transparency(t);
        if (kplIGui3dListProController* l = m_infoList.get(); l && l->item()) l->item()->set_transparency(t);
    };
    // Taken once from the item's depth at build time; a later move of the panel does not change
    // what zHeight returns.
    m_zHeight = body->transform()->localPosition().z;
    m_baseItem->set_label("");
    if (kplIGui3dMeshText* label = m_baseItem->text()) {
        label->set_text("");
        label->Update();
    }

    m_infoList = kpl::Stage::Gui::System::CreateListRef();
    kplIGui3dListProController* list = m_infoList.get();
    // Without a list the panel stays as a bare base row, and the layout and AddInfoItem return
    // early from then on.
    if (!list || !list->item()) return;
    kplIGui3dItem* listItem = list->item();
    if (kplIGui3dMesh* mesh = listItem->mesh()) mesh->set_isEmpty(true);
    list->set_horizontal(false);
    listItem->AlignToScreen(kplAlignUtility::EMode::TopLeft);
    if (kplIGui3dScrollBarProController* bar = list->scrollBar(); bar && bar->item()) bar->item()->set_isActive(true);
    list->set_outline(false);
    listItem->set_name("list");
    listItem->transform()->SetParent(body->transform(), false);
    listItem->set_layer(body->layer());
    if (kplIGui3dMesh* mesh = listItem->mesh()) mesh->Update();
}

void kplGui3dTavSystemInfoProController::onDestroy() {
    // The base row object itself is kept until the controller is deleted, so item() and text() can
    // still be called after this.
    if (m_baseItem) m_baseItem->onDestroy();
}

// No layout is started from here, so several rows can be added and then laid out by one Update.
void kplGui3dTavSystemInfoProController::AddInfoItem(kplIGui3dBaseController* row) {
    kplIGui3dListProController* list = m_infoList.get();
    if (!list || !row) return;
    list->AddItem(row, kpl::Value{}, false);
}

void kplGui3dTavSystemInfoProController::update_presentation() {
    kplIGui3dItem* body = item();
    kplIGui3dListProController* list = m_infoList.get();
    if (!body || !list || !list->item()) return;
    const engine::Vector3 size = body->size();
    // The list gets the panel's size and not the height of its rows.
    list->item()->set_size({size.x, size.y, 0});
    const float z = body->transform()->localPosition().z;
    list->item()->transform()->set_localPosition({0, 0, z - 0.001f});
    list->Update();
    engine::Redraw::MarkSceneChanged();
}
