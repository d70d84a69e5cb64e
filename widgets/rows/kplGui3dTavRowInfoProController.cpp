/*
 * Builds a row with a label, a value text and an edit icon, and fits the value to the row's visual
 * style. onAwake hangs the parts under the base row's item and hooks them to its layout, layer,
 * transparency and click signals. From then on a layout signal, Update or a setter such as
 * set_isTimerMode leads to update_presentation, which places the parts, then dims and colours
 * them, updates the base row and ends in apply_interaction. Taps on the row, the value and the
 * icon meet in onClicked.
 */
#include "widgets/rows/kplGui3dTavRowInfoProController.h"

#include "engine/Color.h"
#include "engine/SceneObject.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/core/kplSelectionManager.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/rows/kplGui3dTavRowProController.h"

using engine::Vector3;
using Style = kplGui3dItemEVisualStyle;
using SD = kplSelectionManager::SelectionDataPtr;

namespace {

// Passes null on, so callers can test the part and its item in one step. The parts are empty until
// onAwake has created them.
kplIGui3dItem* ItemOf(const kplIGui3dBaseController* c) { return c ? c->item() : nullptr; }

engine::FontStyle StyleFor(bool bold) { return bold ? engine::FontStyle::Bold : engine::FontStyle::Normal; }

} // namespace

// The base row has to awake first, since the parts are parented to its item. Without an item the
// method stops there: no value text or icon is created, and the layout later returns early.
void kplGui3dTavRowInfoProController::onAwake(engine::Component* component) {
    m_behaviour = component;
    m_baseItem->onAwake(component);
    kplIGui3dItem* row = m_baseItem->item();
    if (!row) return;
    // Registered before the value text and the icon exist. The callbacks therefore look the parts
    // up on each call instead of capturing pointers to them.
    kplGui3dPanelParts::Follow(*row, {.layout = [this] { update_presentation(); },
                                      .layer =
                                          [this](int layer) {
                                              kplGui3dPanelParts::MoveToLayer(ItemOf(m_info.get()), layer);
                                              kplGui3dPanelParts::MoveToLayer(ItemOf(m_editIcon.get()), layer);
                                          },
                                      .transparency = [this](float) { apply_part_transparency(); }});
    row->selectionCallbacks()->onClickedCallback() += [this](const SD&) { onClicked(); };

    m_info = kpl::Stage::Gui::System::CreateTextRef();
    if (kplIGui3dTextProController* info = m_info.get(); info && info->item()) {
        kplIGui3dItem* item = info->item();
        item->set_name("_info");
        item->transform()->SetParent(row->transform(), false);
        item->set_layer(row->layer());
        info->set_textValue("");
        info->set_backgroundColor(engine::Color{0, 0, 0, 0});
        // Goes with the negative x offset of row style: the text hangs from its right end and the
        // offset pulls it inwards.
        if (kplIGui3dMeshText* label = info->text()) label->set_anchor(engine::TextAnchor::MiddleRight);
        info->Update();
        // The value's item takes taps of its own in row style, so it needs the same handler as the
        // row item.
        item->selectionCallbacks()->onClickedCallback() += [this](const SD&) { onClicked(); };
    }

    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    // The cell has size 1 x 1 and offset 0, 0, so the icon shows the whole texture. Without a skin
    // the texture is null.
    m_editIcon = create_edit_icon(skin ? skin->tavEditUITexture() : nullptr, {1, 1, 0, 0});
    if (kplIGui3dButtonProController* icon = m_editIcon.get())
        icon->onClickedCallback() += [this](kplIGui3dButtonProController*) { onClicked(); };

    m_zHeight = -0.001f;
}

void kplGui3dTavRowInfoProController::onDestroy() { m_baseItem->onDestroy(); }

kplIGui3dItem* kplGui3dTavRowInfoProController::item() const { return m_baseItem->item(); }
kplIGui3dMeshText* kplGui3dTavRowInfoProController::text() const { return m_baseItem->text(); }

// ---- properties

std::string kplGui3dTavRowInfoProController::GetValue() const {
    // Without a value part the result is an empty string, which a caller can't tell from an empty
    // value.
    const kplIGui3dTextProController* info = m_info.get();
    return info ? info->textValue() : std::string();
}

// The text changes inside the width and font measured for the previous one. A caller that needs
// the row fitted to a longer or shorter text has to call Update afterwards.
void kplGui3dTavRowInfoProController::SetValue(const std::string& newValue) {
    kplIGui3dTextProController* info = m_info.get();
    if (!info) return;
    info->set_textValue(newValue);
    info->Update();
}

bool kplGui3dTavRowInfoProController::isFeedbackBarVisible() const { return m_baseItem->isFeedbackBarVisible(); }
void kplGui3dTavRowInfoProController::set_isFeedbackBarVisible(bool visible) {
    m_baseItem->set_isFeedbackBarVisible(visible);
}
bool kplGui3dTavRowInfoProController::isArrowSubMenuVisible() const { return m_baseItem->isArrowSubMenuVisible(); }
void kplGui3dTavRowInfoProController::set_isArrowSubMenuVisible(bool visible) {
    m_baseItem->set_isArrowSubMenuVisible(visible);
}

// The colour is stored before the part is checked, so it isn't lost when there is no value text
// yet. update_presentation applies the stored colour again.
void kplGui3dTavRowInfoProController::set_textColor(engine::Color32 color) {
    m_textColor = color;
    kplIGui3dTextProController* info = m_info.get();
    if (!info) return;
    info->set_textColor(engine::Color(color));
    info->Update();
}

void kplGui3dTavRowInfoProController::set_isTimerMode(bool timerMode) {
    m_isTimerMode = timerMode;
    // The icon is switched before the layout because the layout subtracts edit_icon_width, which
    // is 0 while the icon doesn't show. The edit mode is read at this moment only; a later change
    // of mode reaches the icon with the next call of this setter.
    if (kplIGui3dItem* icon = ItemOf(m_editIcon.get()))
        icon->set_isActive(timerMode && vnUtility::editMode() == EEditMode::EditUI);
    update_presentation();
}

void kplGui3dTavRowInfoProController::set_textScaleFactor(float factor) {
    m_textScaleFactor = factor;
    update_presentation();
}

// ---- taps

void kplGui3dTavRowInfoProController::onClicked() {
    if (m_isTimerMode) m_onClickComponentCallback();
}

// ---- layout

kplIGui3dItem* kplGui3dTavRowInfoProController::blink_value_element() const { return ItemOf(m_info.get()); }

// The value and the icon take the row's transparency, dimmed while disabled: at 0.2 with a disable
// factor of 0.5 they get 1 - 0.8 x 0.5 = 0.6. Hiding overrides this for the value alone, which
// goes to 1; the icon keeps the computed figure.
void kplGui3dTavRowInfoProController::apply_part_transparency() {
    const kplIGui3dItem* row = m_baseItem->item();
    const float t = part_transparency(row ? row->transparency() : 0.0f);
    if (kplIGui3dItem* info = ItemOf(m_info.get())) info->set_transparency(m_isHide ? 1.0f : t);
    if (kplIGui3dItem* icon = ItemOf(m_editIcon.get())) icon->set_transparency(t);
}

void kplGui3dTavRowInfoProController::update_presentation() {
    kplIGui3dItem* row = m_baseItem->item();
    kplIGui3dTextProController* info = m_info.get();
    kplIGui3dItem* infoItem = ItemOf(info);
    kplIGui3dMeshText* label = info ? info->text() : nullptr;
    // Nothing is laid out unless the row, the value's item and its text mesh are there, so the
    // code below uses them unchecked.
    if (!row || !infoItem || !label) return;
    const Vector3 rowSize = row->size();
    const float w = rowSize.x;
    const float h = rowSize.y;
    const float unit = vnUtility::CalculateHeightRow(0);
    const bool bold = m_baseItem->boldText();

    switch (row->eVisualStyle()) {
    case Style::RowStyle: {
        // The label and the value share the row (kplGui3dTavRowInfoProBase).
        const float font = vnUtility::CalculateFontSize({w * 0.5f, h}, vnUtility::EFontSize::large, 1);
        // The font has to be set before shared_value_width, which measures the value in it and may
        // shrink it. The unshrunk size stays in `font` for place_value_under_label.
        label->set_fontSize(font);
        layout_edit_icon();
        // The inset keeps the value clear of the edit icon. With a unit of 60 and an icon 30 wide
        // it is 20 + 30 = 50, and the gap to the label is 20.
        const float inset = unit / 3 + edit_icon_width();
        const float gap = unit / 3;
        const Vector3 size{shared_value_width(*label, info->textValue(), inset, gap, w), h, 0};
        label->set_offset({-inset, 0, 0});
        label->set_overflow(false);
        label->set_fontStyle(StyleFor(bold));
        // Asked on each row-style pass, since a refusal also puts the label back in the middle
        // after an earlier two-line layout. On success the value is already placed, so the
        // side-by-side steps must be skipped.
        if (place_value_under_label(*infoItem, *label, info->textValue(), inset, size.x, font, w, h)) {
            info->Update();
            break;
        }
        infoItem->set_size(size);
        // Flush with the row's right end: a value 150 wide in a row of 400 starts at x = 250. Its
        // height is the row's, so y comes to 0.
        infoItem->transform()->set_localPosition({w - size.x, -(h - size.y) / 2, -0.001f});
        info->Update();
        limit_label(size.x, gap, w);
        break;
    }
    case Style::IconStyle:
        layout_edit_icon();
        // The row's own size is passed as the tile, because in this style the value covers the
        // whole row.
        apply_floor_plan_font(*label, m_textScaleFactor, m_mapHSize, m_isInMapTemplate, rowSize);
        infoItem->set_size(rowSize);
        // in front of the rings the base row draws over the square while the value waits
        // or is marked
        infoItem->transform()->set_localPosition({0, 0, kplGui3dTavRowProController::kFrontOfParts});
        // the value stands in the middle of its tile, as the icons of the tiles beside it do
        label->set_anchor(engine::TextAnchor::MiddleCenter);
        label->set_offset({-edit_icon_width(), 0, 0});
        label->set_overflow(true);
        label->set_fontStyle(StyleFor(bold));
        info->Update();
        m_baseItem->set_withoutBackground(true);
        break;
    // The value covers the row as in icon style, but starts at the upper left and may not
    // overflow.
    case Style::SummaryStyle:
        layout_edit_icon();
        label->set_fontSize(vnUtility::CalculateFontSize({w, h}, vnUtility::EFontSize::large, 1));
        infoItem->set_size(rowSize);
        infoItem->transform()->set_localPosition({0, 0, -0.001f});
        label->set_anchor(engine::TextAnchor::UpperLeft);
        label->set_overflow(false);
        label->set_offset({-edit_icon_width(), 0, 0});
        label->set_fontStyle(StyleFor(bold));
        info->Update();
        m_baseItem->set_withoutBackground(true);
        break;
    }

    // Shared by the three styles. The disabled flag goes to the base row before its Update, and
    // the interaction comes last, because that Update would undo it.
    apply_part_transparency();
    m_baseItem->set_IsDisable(m_isDisable);
    info->set_textColor(engine::Color(m_textColor));
    info->Update();
    m_baseItem->Update();
    apply_interaction();
}

void kplGui3dTavRowInfoProController::apply_interaction() {
    // After the base row's own pass, which makes every enabled row item interactive: a
    // floor-plan tile takes taps only in timer mode, and nothing of a disabled row takes
    // any. A hidden row still reports in timer mode, so its options stay within reach.
    kplIGui3dItem* row = m_baseItem->item();
    if (!row) return;
    // An enabled floor-plan tile outside timer mode gets false here, and true once timer mode is
    // on. The value takes taps in row style only; in the other styles it covers the row, and the
    // row item's own setting decides.
    const bool taps = !m_isDisable;
    const bool iconStyle = row->eVisualStyle() == Style::IconStyle;
    row->set_isInteractive(taps && (!iconStyle || m_isTimerMode));
    if (kplIGui3dItem* info = ItemOf(m_info.get()))
        info->set_isInteractive(taps && row->eVisualStyle() == Style::RowStyle);
    if (kplIGui3dItem* icon = ItemOf(m_editIcon.get())) icon->set_isInteractive(taps);
}
