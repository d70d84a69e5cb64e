/*
 * Builds an invisible panel body with a scrolling list inside it and keeps the list's rows sized
 * to the body. onAwake creates the body first, hooks its layout, layer and transparency changes,
 * then creates the list and hangs it under the body. Update, the body's layout changes and
 * addItemToList all end in update_presentation, which sizes the list, then its rows, then stacks
 * them. It does nothing until both body and list exist.
 */
#include "widgets/containers/kplGui3dTavListViewProController.h"

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Transform.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dScrollBarProController.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/containers/kplGui3dTavContainerParts.h"
#include "widgets/values/kplIGui3dTavRowRGBProController.h"
#include "widgets/values/kplIGui3dTavRowWidgetDimmerProController.h"

using engine::Vector3;
using P = kplGui3dTavContainerParts;

namespace {

// The rows that show their controls under their label.
bool IsDoubleRow(kplIGui3dBaseController* widget) {
    // A null widget fails both casts and so counts as a single row.
    return dynamic_cast<kplIGui3dTavRowRGBProController*>(widget) ||
           dynamic_cast<kplIGui3dTavRowWidgetDimmerProController*>(widget);
}

} // namespace

kplGui3dTavListViewProController::kplGui3dTavListViewProController()
    : m_base(std::make_unique<kplGui3dButtonProController>()) {}

kplGui3dTavListViewProController::~kplGui3dTavListViewProController() = default;

// Without a component or its scene object nothing is built, and the list stays empty. The body's
// item can be read only after m_base->onAwake has run.
void kplGui3dTavListViewProController::onAwake(engine::Component* behaviour) {
    if (!behaviour || !behaviour->sceneObject()) return;
    m_base->onAwake(behaviour);
    kplIGui3dItem* body = m_base->item();
    if (!body) return;
    m_base->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    if (kplIGui3dMesh* mesh = body->mesh()) {
        mesh->set_color(engine::Color::clear());
        mesh->set_isEmpty(true);
        mesh->Update();
    }
    // The callbacks look m_list up each time they run, so they can be registered before the list
    // is created. They capture this, so the controller must stay alive while they can still fire.
    kplGui3dPanelParts::Follow(
        *body, {.layout = [this] { update_presentation(); },
                .layer = [this](int layer) { kplGui3dPanelParts::MoveToLayer(P::ItemOf(m_list.get()), layer); },
                .transparency =
                    [this](float t) {
                        if (kplIGui3dItem* list = P::ItemOf(m_list.get())) list->set_transparency(t);
                    }});
    if (kplIGui3dMeshText* text = m_base->text()) text->set_anchor(engine::TextAnchor::MiddleLeft);
    m_base->set_label("");
    // set_label changes only the string, so the text mesh is rebuilt here, after both the anchor
    // and the label are set.
    if (kplIGui3dMeshText* text = m_base->text()) text->Update();

    m_list = kpl::Stage::Gui::System::CreateListRef();
    if (kplIGui3dListProController* list = m_list.get(); list && list->item()) {
        kplIGui3dItem& item = *list->item();
        list->set_horizontal(false);
        item.AlignToScreen(kplAlignUtility::EMode::TopLeft);
        if (kplIGui3dItem* bar = P::ItemOf(list->scrollBar())) bar->set_isActive(true);
        list->set_outline(false);
        P::Adopt(item, *body, "list", {0, 0, -0.001f});
        if (kplIGui3dMesh* mesh = item.mesh()) {
            mesh->set_texture(nullptr);
            mesh->set_color(engine::Color::clear());
            mesh->Update();
        }
    }
    m_zHeight = m_base->zHeight() - 0.001f;
}

void kplGui3dTavListViewProController::onDestroy() { m_base->onDestroy(); }

kplIGui3dItem* kplGui3dTavListViewProController::item() const { return m_base->item(); }
kplIGui3dMeshText* kplGui3dTavListViewProController::text() const { return m_base->text(); }
float kplGui3dTavListViewProController::zHeight() const { return m_base->zHeight() + m_zHeight; }

void kplGui3dTavListViewProController::Update() {
    m_base->Update();
    update_presentation();
}

std::string kplGui3dTavListViewProController::label() const { return m_base->label(); }
void kplGui3dTavListViewProController::set_label(const std::string& label) {
    if (kplIGui3dMeshText* text = m_base->text()) text->set_text(label);
}

// A null item, or a call before the list exists, is ignored. The layout runs after the insertion
// so that the new row gets its style, width and height too.
void kplGui3dTavListViewProController::addItemToList(kplIGui3dBaseController* item) {
    kplIGui3dListProController* list = m_list.get();
    if (!list || !item) return;
    list->AddItem(item, kpl::Value{}, false);
    update_presentation();
}

// Passing true destroys the widgets' objects as well, so callers must not use the removed widgets
// afterwards.
void kplGui3dTavListViewProController::removeAllItemToList() {
    kplIGui3dListProController* list = m_list.get();
    if (!list || list->children().empty()) return;
    list->RemoveAllItems(true);
}

void kplGui3dTavListViewProController::update_presentation() {
    kplIGui3dItem* body = m_base->item();
    kplIGui3dListProController* list = m_list.get();
    kplIGui3dItem* own = P::ItemOf(list);
    if (!body || !own) return;
    const Vector3 size = body->size();
    const float r = P::RowHeight();
    own->set_size({size.x, size.y, own->size().z});
    // The size is read back because the position and texture scale below must fit the size the
    // list really has, which may differ from the one requested.
    const Vector3 s = own->size();
    // Half the size difference goes on each side: a body 10 x 6 with a list 8 x 4 gives x 1 and y
    // -1. Equal sizes give no offset.
    own->transform()->set_localPosition({(size.x - s.x) / 2, -(size.y - s.y) / 2, -0.001f});
    if (kplIGui3dMesh* mesh = own->mesh()) {
        // The vertical scale is the number of row heights in the list, so height 6 with r 1.5
        // gives 4. A row height of zero or less falls back to 1 and avoids the division.
        mesh->set_textureSize({1, r > 0 ? s.y / r : 1});
        mesh->Update();
    }
    for (kplIGui3dBaseController* child : list->children()) {
        kplIGui3dItem* item = P::ItemOf(child);
        if (!item) continue;
        item->set_eVisualStyle(kplGui3dItemEVisualStyle::RowStyle);
        // With r 1.5 a double row becomes 3 high and any other 1.5; the depth is kept.
        item->set_size({size.x, IsDoubleRow(child) ? 2 * r : r, item->size().z});
        child->Update();
    }
    // Stacking depends on the row heights, so it has to follow the loop that sets them.
    list->Reorder(true);
    list->Update();
}
