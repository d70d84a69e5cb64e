/*
 * Keeps a row or grid of square buttons on a rounded, titled panel, with at most one recorded as
 * selected. CreateButton appends to m_buttons, and the position in that list is the id used by
 * clicks, selection and layout alike. Sizing has two separate halves: the setters, CreateButton
 * and ReorderButtons work out the best fit, while Update and size changes place the buttons. A
 * change of button size, space or row length therefore shows on screen only at the next layout.
 */
#include "toolkit/classic/kplGui3dButtonsBoxController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "toolkit/classic/kplGui3dClassicParts.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"

#include <algorithm>

using engine::Vector3;

namespace {

constexpr const char* kOwner = "kplGui3dButtonsBox";

// Gives null when the button, its item or its mesh is missing, so callers need a single check.
kplIGui3dMesh* MeshOf(kplIGui3dButtonController* b) {
    kplIGui3dItem* item = b ? b->item() : nullptr;
    return item ? item->mesh() : nullptr;
}

} // namespace

// The constructor and destructor are defined here because the unique_ptr members need the complete
// item and text classes, which the header only declares.
kplGui3dButtonsBoxController::kplGui3dButtonsBoxController() = default;
kplGui3dButtonsBoxController::~kplGui3dButtonsBoxController() = default;

void kplGui3dButtonsBoxController::onAwake(engine::Component* behaviour) {
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;
    m_baseItem = kplGui3dClassicParts::CreateItem(*obj, this);
    // The member itself is passed rather than a raw pointer, because the title is created further
    // down and is still null here.
    kplGui3dClassicParts::CaptionFollowsScreen(*m_baseItem, m_textItem);
    m_baseItem->onLayerChangedCallback() += [this](engine::SceneObject* o, int) {
        if (!o) return;
        if (m_textItem) kplGui3dClassicParts::MoveToLayer(m_textItem->gameObject(), o->layer());
        for (const auto& b : m_buttons)
            kplGui3dClassicParts::MoveToLayer(kplGui3dClassicParts::ItemOf(b.get()), o->layer());
    };
    m_baseItem->onSizeChangedCallback() += [this](kplIGui3dItem*, Vector3, Vector3) { update_presentation(); };
    m_baseItem->onTransparencyCallback() += [this](float t) {
        if (m_textItem) m_textItem->set_transparency(t);
        for (const auto& b : m_buttons)
            if (kplIGui3dItem* item = kplGui3dClassicParts::ItemOf(b.get())) item->set_transparency(t);
    };

    // The panel in the skin's background colour with the classic widget corners. The
    // skin's background picture is a disc, which stretched over the panel would draw an
    // ellipse: the rounded outline comes from the corners alone.
    const kplIGui3dSkinPro* skin = kplGui3dSystem::skin();
    if (kplIGui3dMesh* mesh = m_baseItem->mesh()) {
        if (skin) mesh->set_color(skin->backgroundColor());
        // The corners have to be set before the title's offset is taken below: corner_radius reads
        // them back from this mesh.
        kplGui3dClassicParts::SetWidgetCorners(*mesh);
        mesh->Update();
    }

    m_textItem = kplGui3dClassicParts::CreateText(*obj, -0.01f);
    // the title stands on the skin's panel colour, so it takes the skin's text colour
    // (the classic font colour is black, unreadable on a dark skin)
    if (skin) m_textItem->set_color(skin->textColor());
    if (engine::SceneObject* t = m_textItem->gameObject()) t->set_name("_textItem");
    m_textItem->set_offset({0, -corner_radius(), 0});
    m_textItem->set_editable(false);
    m_textItem->set_anchor(engine::TextAnchor::UpperCenter);

    // Both defaults are static and work only on the button they are given, so they hold no pointer
    // to the box.
    m_onDeselectCallback += &deselect_button_default;
    m_onSelectCallback += &select_button_default;

    // There are no buttons yet, so this lays out the title only. The best fit is not computed here
    // and keeps its initial 1 by 1 until a setter, CreateButton or ReorderButtons works it out.
    update_presentation();
}

void kplGui3dButtonsBoxController::onDestroy() {
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dButtonsBoxController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dButtonsBoxController::text() const { return m_textItem.get(); }

void kplGui3dButtonsBoxController::set_buttonSize(float value) {
    m_buttonSize = value;
    update_bestfit();
}

void kplGui3dButtonsBoxController::set_spaceBetweenItems(float value) {
    m_spaceBetweenItems = value;
    update_bestfit();
}

kplIGui3dButtonController* kplGui3dButtonsBoxController::CreateButton() {
    engine::SceneObject* obj = m_baseItem ? m_baseItem->gameObject() : nullptr;
    if (!obj) return nullptr;
    kplControllerRef<kplIGui3dButtonController> button =
        kplGui3dClassicParts::CreateButton(*obj, nullptr, -0.01f, kOwner);
    kplIGui3dButtonController* b = button.get();
    if (!b) return nullptr;
    // The handler looks the button up when it is clicked, so no id has to be captured before the
    // button is in the list.
    b->onClickedCallback() += [this](kplIGui3dButtonController* clicked) { onClicked(clicked); };
    if (kplIGui3dMesh* mesh = MeshOf(b)) {
        kplGui3dClassicParts::SetWidgetCorners(*mesh);
        mesh->Update();
    }
    if (kplIGui3dMeshText* caption = b->text()) caption->set_editable(false);
    // The button must be in the list before the best fit is worked out, since that counts the
    // list. It gets its size and place at the next layout.
    m_buttons.push_back(button);
    update_bestfit();
    return b;
}

// Needs at least one button: with none the upper bound would be -1, below the lower one, which
// std::clamp does not allow. Callers return early on an empty list. With three buttons, 7 becomes
// 2 and -4 becomes 0.
int kplGui3dButtonsBoxController::clamp_id(int id) const { return std::clamp(id, 0, buttonsCount() - 1); }

kplIGui3dButtonController* kplGui3dButtonsBoxController::GetButton(int id) {
    if (m_buttons.empty()) return nullptr;
    id = clamp_id(id);
    kplIGui3dButtonController* b = m_buttons[static_cast<std::size_t>(id)].get();
    m_onDeselectCallback(b, id);
    m_selectedButton = id;
    return b;
}

// Deselect handlers run while m_selectedButton still holds the old id, select handlers once it
// holds the new one. Selecting the button that is already selected runs both, so its tint is
// cleared and set again.
kplIGui3dButtonController* kplGui3dButtonsBoxController::SelectButton(int id) {
    if (m_buttons.empty()) return nullptr;
    id = clamp_id(id);
    if (m_selectedButton >= 0 && m_selectedButton < buttonsCount())
        m_onDeselectCallback(m_buttons[static_cast<std::size_t>(m_selectedButton)].get(), m_selectedButton);
    m_selectedButton = id;
    kplIGui3dButtonController* b = m_buttons[static_cast<std::size_t>(id)].get();
    m_onSelectCallback(b, id);
    return b;
}

kplIGui3dButtonController* kplGui3dButtonsBoxController::GetSelectButton() {
    if (m_selectedButton < 0 || m_selectedButton >= buttonsCount()) return nullptr;
    return m_buttons[static_cast<std::size_t>(m_selectedButton)].get();
}

// Clears the tint directly and runs no deselect handlers, so an owner that relies on its own
// handler gets no call from here.
void kplGui3dButtonsBoxController::DeselectAll() {
    if (kplIGui3dButtonController* b = GetSelectButton())
        if (kplIGui3dMesh* mesh = MeshOf(b)) mesh->set_alphaColor({0, 0, 0, 0});
    m_selectedButton = -1;
}

float kplGui3dButtonsBoxController::GetBestButtonSize(int maxItemsPerRow) {
    // one to a row at least: a count below 1 would divide by zero
    const int n = std::max(1, maxItemsPerRow);
    const float w = m_baseItem ? m_baseItem->size().x : 0;
    // This is the row width of update_bestfit_rows solved for the button side. With a panel 2
    // wide, radius 0.1, space 0.01 and 4 per row it gives 1.89 / 4 - 0.01 = 0.4625, and four such
    // buttons fill the width of 2 again. The result is only returned; the caller passes it to
    // set_buttonSize.
    return (w - corner_radius() - m_spaceBetweenItems) / static_cast<float>(n) - m_spaceBetweenItems;
}

void kplGui3dButtonsBoxController::ReorderButtons(int maxItemsPerRow) {
    if (maxItemsPerRow < 1) {
        m_horizontalCount = 0;
        return;
    }
    m_horizontalCount = maxItemsPerRow;
    // CreateButton and the two setters work out the best fit for a single row, so for a grid this
    // call has to come after them and before bestFitSize is read.
    update_bestfit_rows(maxItemsPerRow);
}

// A button that is not in the list is ignored.
void kplGui3dButtonsBoxController::onClicked(kplIGui3dButtonController* oBtn) {
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i].get() == oBtn) {
            SelectButton(static_cast<int>(i));
            return;
        }
}

void kplGui3dButtonsBoxController::select_button_default(kplIGui3dButtonController* oBtn, int) {
    kplIGui3dMesh* mesh = MeshOf(oBtn);
    const kplIGui3dSkinPro* skin = kplGui3dSystem::skin();
    if (mesh && skin) mesh->set_alphaColor(skin->selectionColor());
}

void kplGui3dButtonsBoxController::deselect_button_default(kplIGui3dButtonController* oBtn, int) {
    if (kplIGui3dMesh* mesh = MeshOf(oBtn)) mesh->set_alphaColor({0, 0, 0, 0});
}

// Read from the mesh on each call, so layouts and best fits use the corners the panel has at that
// moment.
float kplGui3dButtonsBoxController::corner_radius() const {
    kplIGui3dMesh* mesh = m_baseItem ? m_baseItem->mesh() : nullptr;
    return mesh ? mesh->cornerRadius() : 0;
}

float kplGui3dButtonsBoxController::title_height() const {
    if (!m_textItem || m_textItem->text().empty()) return 0;
    return m_textItem->textBounds().size().y;
}

void kplGui3dButtonsBoxController::update_presentation() {
    if (!m_baseItem) return;
    if (m_textItem) {
        m_textItem->set_containerSize(m_baseItem->size());
        // The title is updated before the buttons are placed because their first row starts below
        // its measured height.
        m_textItem->Update();
    }
    update_presentation_with_fix_button_size(m_buttonSize);
}

void kplGui3dButtonsBoxController::update_presentation_with_fix_button_size(float size) {
    const float r = corner_radius(), g = m_spaceBetweenItems, t = title_height();
    const int n = m_horizontalCount;
    for (std::size_t k = 0; k < m_buttons.size(); ++k) {
        kplIGui3dItem* item = kplGui3dClassicParts::ItemOf(m_buttons[k].get());
        if (!item || !item->transform()) continue;
        const int i = static_cast<int>(k);
        // A count below 1 means one row, and testing for it first also avoids dividing by zero.
        // With 2 per row, button 3 lands in column 1, row 1; with side 0.4, space 0.01, radius 0.1
        // and no title that is x 0.47, y -0.51. A button skipped above leaves its place empty, as
        // the others keep their ids.
        const int column = n < 1 ? i : i % n, row = n < 1 ? 0 : i / n;
        item->set_size({size, size, 0});
        item->transform()->set_localPosition({r / 2 + g + static_cast<float>(column) * (size + g),
                                              -(2 * t + r) - static_cast<float>(row) * (size + g), -0.01f});
    }
}

void kplGui3dButtonsBoxController::update_bestfit() {
    const float r = corner_radius(), g = m_spaceBetweenItems, s = m_buttonSize, t = title_height();
    const float c = static_cast<float>(buttonsCount());
    // Three buttons of 0.4 with space 0.01, radius 0.1 and no title need 0.01 + 3 * 0.41 + 0.1 =
    // 1.34 by 0.6.
    m_bestFitSize = {g + c * (s + g) + r, 2 * t + s + 2 * r, 0};
}

void kplGui3dButtonsBoxController::update_bestfit_rows(int perRow) {
    const float r = corner_radius(), g = m_spaceBetweenItems, s = m_buttonSize, t = title_height();
    // Rounds up in whole numbers, so 5 buttons at 2 per row need 6 / 2 = 3 rows; perRow must be at
    // least 1, which ReorderButtons ensures. The width allows for a full row even when there are
    // fewer buttons. The r - g in the height takes off the space after the last row, so a single
    // row comes out as high as in update_bestfit.
    const int rows = (buttonsCount() + perRow - 1) / perRow;
    m_bestFitSize = {g + static_cast<float>(perRow) * (s + g) + r,
                     2 * t + r + static_cast<float>(rows) * (g + s) + (r - g), 0};
}
