/*
 * Builds a background with one scrolling list on it and fills that list with either sheet rows or
 * icon widgets, never both. Each switch of view empties the list and m_shown first and then adds
 * new widgets. A tap on a row leads through showIcons to that sheet's icons; a tap on an icon
 * leads through on_icon_tapped to m_onIconSelected. m_shown runs parallel to the icon widgets,
 * because their tap handlers carry only a position in it. onAwake has to come before either view,
 * since it creates the list they fill.
 */
#include "widgets/editing/kplGui3dTavIconsViewerProController.h"

#include "core/Console.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Redraw.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/CheckInUser.h"
#include "services/vnFactory.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dScrollBarProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/page/kplIGui3dTavIconProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowUserProController.h"

#include <exception>
#include <utility>
#include <vector>

using engine::Vector3;
using kpl::Stage::Gui::System;

namespace {

// Local z of the list relative to the background, so that the two do not lie in one plane.
constexpr float kChildDepth = -0.001f;

// Passes null through, so a caller can test the item alone instead of the controller and then its
// item.
kplIGui3dItem* ItemOf(const kplIGui3dBaseController* c) { return c ? c->item() : nullptr; }

engine::Vector2 XY(const Vector3& v) { return {v.x, v.y}; }

} // namespace

kplGui3dTavIconsViewerProController::kplGui3dTavIconsViewerProController() = default;
// Defined here, where the list controller's type is complete; the header only forward-declares it.
kplGui3dTavIconsViewerProController::~kplGui3dTavIconsViewerProController() = default;

void kplGui3dTavIconsViewerProController::onAwake(engine::Component* behaviour) {
    m_base.onAwake(behaviour);
    kplIGui3dItem* body = m_base.item();
    // Without a base item the method stops before the list exists, which is why the other methods
    // test the item or m_iconsList before use.
    if (!body) return;

    // the background keeps its look when pressed, and a tap on it does nothing
    m_base.onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (kplIGui3dMesh* mesh = body->mesh(); mesh && skin) {
        mesh->set_texture(skin->tavBackgroundTexture());
        mesh->set_color(skin->tavBackgroundColorB());
        mesh->Update();
    }
    // Registered before the list is created below, so the handlers look m_iconsList up at each
    // call instead of capturing a pointer. The list is an item of its own, hence layer and
    // transparency are handed on to it explicitly.
    kplGui3dPanelParts::Follow(
        *body, {.layout = [this] { update_presentation(); },
                .layer = [this](int layer) { kplGui3dPanelParts::MoveToLayer(ItemOf(m_iconsList.get()), layer); },
                .transparency =
                    [this](float t) {
                        if (kplIGui3dItem* list = ItemOf(m_iconsList.get())) list->set_transparency(t);
                    }});
    if (kplIGui3dMeshText* label = m_base.text()) {
        label->set_anchor(engine::TextAnchor::MiddleLeft);
        label->set_text("");
        label->Update();
    }

    m_iconsList = System::CreateListRef();
    if (kplIGui3dListProController* list = m_iconsList.get()) {
        kplIGui3dItem* item = list->item();
        item->set_name("_listIcons");
        item->transform()->SetParent(body->transform(), false);
        // Sets the starting layer; later changes arrive through the layer handler registered
        // above.
        item->set_layer(body->layer());
        if (kplIGui3dMesh* mesh = item->mesh()) {
            mesh->set_texture(nullptr);
            // The list's own mesh is made fully clear so that the tiled background behind it shows
            // through.
            mesh->set_color({0, 0, 0, 0});
            mesh->Update();
        }
        list->set_horizontal(false);
        if (kplIGui3dItem* bar = ItemOf(list->scrollBar())) bar->set_isActive(true);
        list->set_outline(false);
        list->set_centerItems(false);
    }
    m_zHeight = m_base.zHeight() + kChildDepth;
}

void kplGui3dTavIconsViewerProController::onDestroy() {
    // A tap that still arrives after this finds no entry and ends at the range check in
    // on_icon_tapped.
    m_shown.clear();
    m_base.onDestroy();
}

void kplGui3dTavIconsViewerProController::Update() {
    m_base.Update();
    update_presentation();
}

void kplGui3dTavIconsViewerProController::showId() {
    // Set ahead of the early returns, so isInIdView is true even when there is no list or the
    // scene has no sheets.
    m_isInIdView = true;
    kplIGui3dListProController* list = m_iconsList.get();
    if (!list) return;
    list->RemoveAllItems(true);
    m_shown.clear();
    const std::vector<std::string> ids = vnUtility::GetIconsIDs();
    if (ids.empty()) return;
    const float W = list->item()->size().x;
    const float R = vnUtility::CalculateHeightRow(0);
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    std::size_t n = 0;
    for (const std::string& id : ids) {
        kplIGui3dTavRowUserProController* row = nullptr;
        // A row that cannot be created is logged and skipped; the remaining sheets still get
        // theirs.
        try {
            row = vnFactory::CreateRowUser(id).get();
        } catch (const std::exception& e) {
            kpl::Console::WriteLine(std::string("icon picker: ") + e.what());
        }
        if (!row || !row->item()) continue;
        kplIGui3dItem* item = row->item();
        item->set_name(id);
        item->set_size({W, R, 0});
        kplGui3dTavRowProController* base = row->baseItemRow();
        if (base) base->set_label(id);
        CheckInUser user;
        user.set_ID(id);
        row->set_data(user);
        if (kplIGui3dMesh* mesh = item->mesh(); mesh && skin) {
            mesh->set_texture(skin->tavBackgroundTexture());
            mesh->set_textureSize({1, R > 0 ? item->size().y / R : 1});
            // n counts the rows added, not the ids read, so the colours keep alternating across a
            // skipped row: with a, b, c and b failing, a gets colour A (n = 0) and c gets colour B
            // (n = 1).
            mesh->set_color(n % 2 == 0 ? skin->tavBackgroundColorA() : skin->tavBackgroundColorB());
            mesh->Update();
        }
        row->onClickedCallback() += [this](kplIGui3dTavRowUserProController* sender) {
            // The id is copied into the vector argument before showIcons removes the rows, the
            // tapped one among them.
            if (sender && sender->data()) showIcons({sender->data()->ID()});
        };
        if (base && !vnUtility::GetIcons(id).empty()) base->set_isArrowSubMenuVisible(true);
        if (base) base->Update();
        list->AddItem(row, kpl::Value{}, false);
        ++n;
    }
    engine::Redraw::MarkSceneChanged();
}

void kplGui3dTavIconsViewerProController::showIcons(const std::vector<std::string>& ids) {
    kplIGui3dListProController* list = m_iconsList.get();
    // The old widgets and the m_shown entries their handlers point at go together, so positions in
    // m_shown start from 0 again.
    if (list && list->count() > 0) list->RemoveAllItems(true);
    m_shown.clear();
    if (list) {
        const float W = list->item()->size().x;
        for (const std::string& id : ids) {
            const std::vector<IconModel> records = vnUtility::GetIcons(id);
            for (std::size_t n = 0; n < records.size(); ++n) {
                const IconModel& record = records[n];
                // The number within the sheet, which also counts icons that fail below. It differs
                // from the position in m_shown: after a sheet of three icons, the second icon of
                // the next sheet has iconID 1 but position 4.
                const int iconID = static_cast<int>(n);
                kplIGui3dTavIconProController* icon = nullptr;
                try {
                    icon =
                        vnFactory::CreateIcon("_icon_" + std::to_string(n), record.Icon(), XY(record.IconTextureSize()),
                                              XY(record.IconTextureOffset()), engine::Color(record.IconTextureColor()),
                                              record.IconSelected(), XY(record.IconSelectedTextureSize()),
                                              XY(record.IconSelectedTextureOffset()),
                                              engine::Color(record.IconSelectedTextureColor()), iconID)
                            .get();
                } catch (const std::exception& e) {
                    kpl::Console::WriteLine(std::string("icon picker: ") + e.what());
                }
                if (!icon || !icon->item()) continue;
                // Keeps a copy of what a tap reports, because records lives only until the loop
                // moves on to the next sheet.
                ShownIcon shown;
                shown.record.set_srcID(record.srcID());
                shown.record.set_size(record.size());
                shown.record.set_position(record.position());
                shown.record.set_mapSize(record.mapSize());
                shown.id = iconID;
                if (kplIGui3dMeshText* caption = icon->text()) caption->set_text("");
                icon->item()->set_eVisualStyle(kplGui3dItemEVisualStyle::IconStyle);
                icon->set_withoutBackgroud(true);
                icon->set_isScenario(true);
                if (kplIGui3dMeshText* caption = icon->text()) caption->Update();
                // The side of the square comes from the list's width at this moment: a width of
                // 0.6 gives icons of 0.1 by 0.1.
                icon->item()->set_size({W / 6, W / 6, 0});
                // Read before the push_back below, so it is the position this icon's entry is
                // about to take. Skipped icons never get here, which keeps the positions free of
                // gaps.
                const std::size_t index = m_shown.size();
                if (kplSelectionCallbacks* callbacks = icon->item()->selectionCallbacks())
                    callbacks->onClickedCallback() +=
                        [this, index](const kplSelectionManager::SelectionDataPtr&) { on_icon_tapped(index); };
                m_shown.push_back(std::move(shown));
                list->AddItem(icon, kpl::Value{}, false);
                icon->Update();
            }
        }
    }
    // Runs after all icons are added, so that one Reorder covers them all, and also when no icon
    // was added.
    update_presentation();
    m_isInIdView = false;
}

void kplGui3dTavIconsViewerProController::on_icon_tapped(std::size_t index) {
    // Ignores a position without an entry, and does nothing while no listener is bound.
    if (index >= m_shown.size() || m_onIconSelected.Empty()) return;
    const ShownIcon& shown = m_shown[index];
    m_onIconSelected(this, shown.record.srcID(), shown.record.size(), shown.record.position(), shown.record.mapSize(),
                     shown.id);
}

void kplGui3dTavIconsViewerProController::update_presentation() {
    kplIGui3dItem* body = m_base.item();
    if (!body) return;
    const Vector3 size = body->size();
    const float R = vnUtility::CalculateHeightRow(0);
    if (kplIGui3dMesh* mesh = body->mesh()) {
        // Repeats the texture once per row height: a body 2 high with rows of 0.1 gets 20 repeats.
        // A row height of 0 falls back to one repeat instead of dividing by it.
        mesh->set_textureSize({1, R > 0 ? size.y / R : 1});
        mesh->Update();
    }
    if (kplIGui3dListProController* list = m_iconsList.get()) {
        kplIGui3dItem* item = list->item();
        item->set_size(size);
        // The size is read back because the item need not end up with exactly the size it was
        // given; the position then centres what it has. A body 1 wide with a list 0.8 wide puts
        // the list at x = 0.1. The y offset is negated because y falls from the top edge
        // downwards.
        const Vector3 listSize = item->size();
        item->transform()->set_localPosition(
            {(size.x - listSize.x) * 0.5f, (size.y - listSize.y) * -0.5f, kChildDepth});
        list->Reorder(false);
    }
    engine::Redraw::MarkSceneChanged();
}
