/*
 * Shows a text value with a base row's label, in a colour the caller sets, and reports taps while
 * timer mode is on. onAwake wakes the base row, follows its changes and creates the value and the
 * edit icon. Changes of text or mode end in update_presentation, which places the icon, fits the
 * value to the visual style, then applies transparency, the base row's own update and the tap
 * rules, in that order. In row style the width split comes from the shared base, whose calls
 * depend on each other's order.
 */
#include "widgets/rows/kplGui3dTavRowInfoColorTextProController.h"

#include "engine/Color.h"
#include "engine/SceneObject.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/core/kplSelectionManager.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/rows/kplGui3dTavRowProController.h"

#include <algorithm>

using engine::Vector3;
using Style = kplGui3dItemEVisualStyle;
using SD = kplSelectionManager::SelectionDataPtr;

namespace {

kplIGui3dItem* ItemOf(const kplIGui3dBaseController* c) { return c ? c->item() : nullptr; }

engine::FontStyle StyleFor(bool bold) { return bold ? engine::FontStyle::Bold : engine::FontStyle::Normal; }

} // namespace

void kplGui3dTavRowInfoColorTextProController::onAwake(engine::Component* component) {
    m_behaviour = component;
    m_baseItem->onAwake(component);
    kplIGui3dItem* row = m_baseItem->item();
    if (!row) return;
    // The hooks are set before the value and icon exist; they look both up on each call, and
    // update_presentation returns early while the value is missing.
    kplGui3dPanelParts::Follow(*row, {.layout = [this] { update_presentation(); },
                                      .layer =
                                          [this](int layer) {
                                              kplGui3dPanelParts::MoveToLayer(ItemOf(m_infoColorText.get()), layer);
                                              kplGui3dPanelParts::MoveToLayer(ItemOf(m_editIcon.get()), layer);
                                          },
                                      .transparency = [this](float) { apply_part_transparency(); }});
    // Row, value and icon each have callbacks of their own, so all three are hooked to onClicked,
    // which makes the timer mode test in one place.
    row->selectionCallbacks()->onClickedCallback() += [this](const SD&) { onClicked(); };

    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    m_infoColorText = kpl::Stage::Gui::System::CreateTextRef();
    if (kplIGui3dTextProController* info = m_infoColorText.get(); info && info->item()) {
        kplIGui3dItem* item = info->item();
        item->set_name("_infoColorText");
        item->transform()->SetParent(row->transform(), false);
        item->set_layer(row->layer());
        info->set_textValue("textInfoColor");
        info->set_backgroundColor(engine::Color{0, 0, 0, 0});
        if (skin) info->set_textColor(skin->textColor());
        if (kplIGui3dMeshText* label = info->text()) label->set_anchor(engine::TextAnchor::MiddleRight);
        info->Update();
        item->selectionCallbacks()->onClickedCallback() += [this](const SD&) { onClicked(); };
    }

    const std::shared_ptr<kplGui3dAtlas> icons = skin ? skin->icons() : nullptr;
    // Without a skin or icon sheet the icon is still requested, with no texture and a zero cell,
    // so timer mode needs no separate path.
    m_editIcon = create_edit_icon(icons ? icons->texture() : nullptr, icons ? icons->Get("edit") : engine::Vector4{});
    if (kplIGui3dButtonProController* icon = m_editIcon.get())
        icon->onClickedCallback() += [this](kplIGui3dButtonProController*) { onClicked(); };

    m_zHeight = -0.001f;
}

void kplGui3dTavRowInfoColorTextProController::onDestroy() { m_baseItem->onDestroy(); }

kplIGui3dItem* kplGui3dTavRowInfoColorTextProController::item() const { return m_baseItem->item(); }
kplIGui3dMeshText* kplGui3dTavRowInfoColorTextProController::text() const { return m_baseItem->text(); }

bool kplGui3dTavRowInfoColorTextProController::isFeedbackBarVisible() const {
    return m_baseItem->isFeedbackBarVisible();
}
void kplGui3dTavRowInfoColorTextProController::set_isFeedbackBarVisible(bool visible) {
    m_baseItem->set_isFeedbackBarVisible(visible);
}
bool kplGui3dTavRowInfoColorTextProController::isArrowSubMenuVisible() const {
    return m_baseItem->isArrowSubMenuVisible();
}
void kplGui3dTavRowInfoColorTextProController::set_isArrowSubMenuVisible(bool visible) {
    m_baseItem->set_isArrowSubMenuVisible(visible);
}

// ---- text and colour

void kplGui3dTavRowInfoColorTextProController::SetColor(const engine::Color& newColor) {
    kplIGui3dTextProController* info = m_infoColorText.get();
    if (!info) return;
    info->set_textColor(newColor);
    info->Update();
}

void kplGui3dTavRowInfoColorTextProController::SetText(const std::string& newText, float fontText) {
    kplIGui3dTextProController* info = m_infoColorText.get();
    // -1 means no font given. A font given once stays: after SetText("20", 0.2) a call
    // SetText("21", -1) still lays out from 0.2, as nothing clears m_customSize.
    if (fontText != -1) {
        m_baseItem->set_customFont(true);
        m_customSize = true;
        m_customFontSize = fontText;
        if (kplIGui3dMeshText* label = info ? info->text() : nullptr) label->set_fontSize(fontText);
        if (info) info->Update();
        if (kplIGui3dMeshText* label = m_baseItem->text()) {
            label->set_fontSize(fontText);
            label->Update();
        }
    }
    if (info) {
        info->set_textValue(newText);
        info->Update();
    }
    update_presentation();
}

void kplGui3dTavRowInfoColorTextProController::set_isTimerMode(bool timerMode) {
    m_isTimerMode = timerMode;
    // Must come before update_presentation: the layout leaves room for the icon only while it is
    // active. Timer mode outside EditUI shows no icon, though taps are still reported.
    if (kplIGui3dItem* icon = ItemOf(m_editIcon.get()))
        icon->set_isActive(timerMode && vnUtility::editMode() == EEditMode::EditUI);
    update_presentation();
}

void kplGui3dTavRowInfoColorTextProController::onClicked() {
    if (m_isTimerMode) m_onClickComponentCallback();
}

// ---- layout

kplIGui3dItem* kplGui3dTavRowInfoColorTextProController::blink_value_element() const {
    return ItemOf(m_infoColorText.get());
}

void kplGui3dTavRowInfoColorTextProController::apply_part_transparency() {
    const kplIGui3dItem* row = m_baseItem->item();
    const float t = part_transparency(row ? row->transparency() : 0.0f);
    // A hidden row's value goes fully transparent but its item is not deactivated here, so it can
    // still take taps in timer mode. The icon follows the row's transparency instead.
    if (kplIGui3dItem* info = ItemOf(m_infoColorText.get())) info->set_transparency(m_isHide ? 1.0f : t);
    if (kplIGui3dItem* icon = ItemOf(m_editIcon.get())) icon->set_transparency(t);
}

void kplGui3dTavRowInfoColorTextProController::update_presentation() {
    kplIGui3dItem* row = m_baseItem->item();
    kplIGui3dTextProController* info = m_infoColorText.get();
    kplIGui3dItem* infoItem = ItemOf(info);
    kplIGui3dMeshText* label = info ? info->text() : nullptr;
    if (!row || !infoItem || !label) return;
    const Vector3 rowSize = row->size();
    const float w = rowSize.x;
    const float h = rowSize.y;
    const float unit = vnUtility::CalculateHeightRow(0);
    const bool bold = m_baseItem->boldText();

    // Done before the switch, because edit_icon_width reads the size set here and each style may
    // shift the value by that width.
    layout_edit_icon();
    switch (row->eVisualStyle()) {
    case Style::IconStyle:
        m_baseItem->set_withoutBackground(true);
        infoItem->set_size(rowSize);
        // in front of the rings the base row draws over the square while the value waits
        // or is marked
        infoItem->transform()->set_localPosition({0, 0, kplGui3dTavRowProController::kFrontOfParts});
        label->set_offset({-edit_icon_width(), 0, 0});
        // the value stands in the middle of its tile, as the icons of the tiles beside it do
        label->set_anchor(engine::TextAnchor::MiddleCenter);
        label->set_overflow(true);
        label->set_fontStyle(StyleFor(bold));
        // Replaces a size given to SetText: in this style the font comes from the scale factor,
        // map size, template flag and tile.
        apply_floor_plan_font(*label, m_textScaleFactor, m_mapHSize, m_isInMapTemplate, rowSize);
        info->Update();
        break;
    case Style::RowStyle: {
        kplIGui3dMeshText* rowLabel = m_baseItem->text();
        // Zero counts as a given offset; the default of -1 selects the other branch. With a unit
        // of 0.9 and an active icon 0.6 wide, that branch moves the value 0.3 + 0.6 = 0.9 in from
        // the right.
        if (m_textXOffest >= 0) {
            if (rowLabel) rowLabel->set_offset({m_textXOffest, 0, 0});
        } else {
            label->set_offset({-(unit / 3) - edit_icon_width(), 0, 0});
        }
        // from its own size each time, as a value that does not fit is drawn smaller
        const float font = m_customSize ? m_customFontSize : unit * 0.3f;
        label->set_fontSize(font);
        // The label and the value share the row (kplGui3dTavRowInfoProBase).
        const float inset = std::max(0.0f, -label->offset().x);
        const float gap = unit / 3;
        // May shrink the value's font, so it has to follow set_fontSize above and precede the test
        // below, which measures the shrunk text. The inset is the room the value's offset takes on
        // the right and counts as part of its width.
        const Vector3 size{shared_value_width(*label, info->textValue(), inset, gap, w), h, 0};
        label->set_overflow(false);
        label->set_anchor(engine::TextAnchor::MiddleRight);
        label->set_fontStyle(StyleFor(bold));
        // True when the value is still too wide after shrinking; the call has then set its size,
        // place and font itself. limit_label must not run in that case, as it would take away the
        // full width just given to the row label.
        if (place_value_under_label(*infoItem, *label, info->textValue(), inset, size.x, font, w, h)) {
            info->Update();
            break;
        }
        infoItem->set_size(size);
        infoItem->transform()->set_localPosition({w - size.x, -(h - size.y) / 2, -0.001f});
        info->Update();
        limit_label(size.x, gap, w);
        break;
    }
    case Style::SummaryStyle:
        m_baseItem->set_withoutBackground(true);
        if (!m_customSize) label->set_fontSize(unit * 0.3f);
        infoItem->set_size(rowSize);
        infoItem->transform()->set_localPosition({0, 0, -0.001f});
        label->set_offset({-edit_icon_width(), 0, 0});
        label->set_anchor(engine::TextAnchor::UpperLeft);
        label->set_overflow(false);
        label->set_fontStyle(StyleFor(bold));
        info->Update();
        break;
    }

    apply_part_transparency();
    m_baseItem->set_IsDisable(m_isDisable);
    m_baseItem->Update();
    apply_interaction();
}

void kplGui3dTavRowInfoColorTextProController::apply_interaction() {
    // After the base row's own pass, which makes every enabled row item interactive: a
    // floor-plan tile and its text take taps only in timer mode, and nothing of a
    // disabled row takes any. A hidden row still reports in timer mode, so its options
    // stay within reach.
    kplIGui3dItem* row = m_baseItem->item();
    if (!row) return;
    // In icon style this is false with timer mode off and true with it on; in the other styles
    // only the disabled flag counts.
    const bool taps = !m_isDisable && (row->eVisualStyle() != Style::IconStyle || m_isTimerMode);
    row->set_isInteractive(taps);
    if (kplIGui3dItem* info = ItemOf(m_infoColorText.get())) info->set_isInteractive(taps);
    // The icon needs no style or timer test, because set_isTimerMode keeps it inactive outside
    // timer mode.
    if (kplIGui3dItem* icon = ItemOf(m_editIcon.get())) icon->set_isInteractive(!m_isDisable);
}
