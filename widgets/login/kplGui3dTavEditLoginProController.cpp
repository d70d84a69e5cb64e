/*
 * Builds the editor's body with a list on it, lays out the rows and puts found server addresses
 * into their drop-downs. onAwake has to come first, because it creates the list that the other
 * methods work on. AddEditRow and changes of the body both lead to update_presentation, which
 * sizes and colours the rows afresh. A found address arrives through m_onFoundNewTav, which
 * onAwake connects to addNewFoundTavFromAutoSearch.
 */
#include "widgets/login/kplGui3dTavEditLoginProController.h"

#include "engine/Transform.h"
#include "platform/StringCompare.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplAlignUtility.h"
#include "toolkit/core/kplIGui3dDropDownProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dScrollBarProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/rows/kplIGui3dTavCustomRowProController.h"

#include <string>
#include <utility>
#include <vector>

using engine::Vector3;

namespace {

std::string Upper(const std::string& text) { return platform::ToUpperInvariant(text); }

} // namespace

kplGui3dTavEditLoginProController::kplGui3dTavEditLoginProController() = default;
kplGui3dTavEditLoginProController::~kplGui3dTavEditLoginProController() = default;

void kplGui3dTavEditLoginProController::onAwake(engine::Component* component) {
    // Starts from an empty event, so running onAwake again cannot register the handler twice;
    // handlers added before this point are dropped.
    m_onFoundNewTav = kplIGui3dTavEditLoginProAutoSearchEvent{};
    m_onFoundNewTav += [this](const std::string& found) { addNewFoundTavFromAutoSearch(found); };
    m_baseItem.onAwake(component);
    kplIGui3dItem* body = m_baseItem.item();
    if (!body) return;
    // These callbacks are registered before the list exists, so each path has to cope with an
    // empty m_list; update_presentation does so by returning early.
    kplGui3dPanelParts::Follow(*body, {.layout = [this] { update_presentation(); },
                                       .layer =
                                           [this](int layer) {
                                               if (m_list) kplGui3dPanelParts::MoveToLayer(m_list->item(), layer);
                                           },
                                       .transparency =
                                           [this](float t) {
                                               if (m_list && m_list->item()) m_list->item()->set_transparency(t);
                                           }});
    body->transform()->set_localPosition({0, 0, 0});
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (kplIGui3dMesh* mesh = body->mesh()) {
        mesh->set_texture(nullptr);
        if (skin) mesh->set_color(skin->tavListBackgroundColor());
        mesh->Update();
    }
    if (kplIGui3dMeshText* label = m_baseItem.text()) {
        engine::Transform* t = label->transform();
        const Vector3 p = t->localPosition();
        t->set_localPosition({p.x, p.y, p.z - 0.001f});
    }
    m_baseItem.onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    m_baseItem.set_label("");
    if (kplIGui3dMeshText* label = m_baseItem.text()) label->Update();

    m_list = kpl::Stage::Gui::System::CreateListRef();
    if (kplIGui3dListProController* list = m_list.get(); list && list->item()) {
        kplIGui3dItem* item = list->item();
        // With its own mesh empty, the list lets the body's background colour show between and
        // below the rows.
        if (kplIGui3dMesh* mesh = item->mesh()) mesh->set_isEmpty(true);
        list->set_horizontal(false);
        item->AlignToScreen(kplAlignUtility::EMode::TopLeft);
        if (kplIGui3dScrollBarProController* scroll = list->scrollBar(); scroll && scroll->item())
            scroll->item()->set_isActive(true);
        list->set_outline(false);
        item->set_name("list");
        item->transform()->SetParent(body->transform(), false);
        item->set_layer(body->layer());
        // Set after parenting, so the offset counts from the body; the 0.001 step keeps the list
        // off the body's plane.
        item->transform()->set_localPosition({0, 0, -0.001f});
        if (kplIGui3dMesh* mesh = item->mesh()) mesh->Update();
    }
    m_zHeight = 0;
}

void kplGui3dTavEditLoginProController::onDestroy() {
    // The flag is set before the event is raised, so a handler that leads back here cannot raise
    // it twice. Handlers run while the body still exists, since it is released last.
    if (!m_closed) {
        m_closed = true;
        if (!m_onClose.Empty()) m_onClose(this);
    }
    m_baseItem.onDestroy();
}

// Replaces the whole event, including the handler from onAwake. After this, a found server reaches
// the drop-downs only if the new handlers call addNewFoundTavFromAutoSearch.
void kplGui3dTavEditLoginProController::set_onFoundNewTav(kplIGui3dTavEditLoginProAutoSearchEvent handlers) {
    m_onFoundNewTav = std::move(handlers);
}

void kplGui3dTavEditLoginProController::set_onClose(kplIGui3dTavEditLoginProEvent handlers) {
    m_onClose = std::move(handlers);
}

std::vector<kplIGui3dBaseController*> kplGui3dTavEditLoginProController::children() const {
    return m_list ? m_list->children() : std::vector<kplIGui3dBaseController*>{};
}

void kplGui3dTavEditLoginProController::AddEditRow(kplIGui3dBaseController* row) {
    // A null row, or a call before the list exists, is ignored without a message.
    if (!row || !m_list) return;
    m_list->AddItem(row, kpl::Value{}, false);
    update_presentation();
}

void kplGui3dTavEditLoginProController::update_presentation() {
    // Restarting at A keeps the stripes independent of the last pass: three rows take A, B, A and
    // leave the flag at B, so without this line the next layout would swap the colours.
    m_bkgColorA = true;
    kplIGui3dItem* body = m_baseItem.item();
    kplIGui3dListProController* list = m_list.get();
    kplIGui3dItem* listItem = list ? list->item() : nullptr;
    if (!body || !listItem) return;
    listItem->set_size(body->size());
    listItem->transform()->set_localPosition({0, 0, body->transform()->localPosition().z - 0.001f});
    const float R = vnUtility::CalculateHeightRow(0);
    const float W = listItem->size().x;
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    for (kplIGui3dBaseController* child : list->children()) {
        kplIGui3dItem* item = child ? child->item() : nullptr;
        // A child without an item is skipped before the flag flips, so its visible neighbours
        // still alternate.
        if (!item) continue;
        item->set_size({W, R, 0});
        if (kplIGui3dMesh* mesh = item->mesh(); mesh && skin) {
            mesh->set_color(m_bkgColorA ? skin->tavBackgroundColorA() : skin->tavBackgroundColorB());
            mesh->Update();
        }
        m_bkgColorA = !m_bkgColorA;
    }
    // Reordering follows the loop so that the list works from the new row sizes.
    list->Reorder(true);
    list->Update();
}

void kplGui3dTavEditLoginProController::addNewFoundTavFromAutoSearch(const std::string& foundTav) {
    // Only the comparison uses upper case: "tav-a" matches a listed "TAV-A", while a new entry
    // keeps the spelling it arrived with.
    const std::string found = Upper(foundTav);
    for (kplIGui3dBaseController* child : children()) {
        auto* row = dynamic_cast<kplIGui3dTavCustomRowProController*>(child);
        if (!row || !row->isAutoSearchRow()) continue;
        kplIGui3dDropDownProController* dropDown = row->dropDown();
        if (!dropDown) continue;
        const int count = dropDown->countItems();
        for (int i = 0; i < count; ++i)
            if (Upper(dropDown->GetItem(i).name) == found) return;
        // The limit applies to each drop-down by itself, so a full one is passed over and later
        // rows are still tried. With 63 entries one more is added; with 64 none is.
        if (count >= kMaxFoundServers) continue;
        dropDown->AddItem(foundTav);
        if (kplIGui3dMeshText* text = dropDown->text()) {
            // The count is read after AddItem, so it includes the new server: the first one found
            // reads 1. The leading space belongs to the text that is looked up for translation.
            text->set_text(std::to_string(dropDown->countItems()) + vnUtility::Translate(" server found"));
            text->Update();
        }
        row->Update();
    }
}
