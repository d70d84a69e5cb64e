/*
 * Adds a clickable value field to a base row, sizes it for the row's visual style and fits its
 * text, and offers helpers that place and destroy a picker. Awake must come first: until the
 * button exists, ShowValue draws nothing and Layout only finishes the base row. A new text, a new
 * layout and a new ceiling all end in the same fitting step. A click is only passed on; opening
 * and filling the picker stay with the row.
 */
#include "widgets/timers/kplGui3dTavPickerRow.h"

#include "core/Console.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/rows/kplGui3dTavRowProController.h"

#include <algorithm>
#include <cmath>

using engine::Vector3;
using EFont = kplIGui3dAppUtility::EFontSize;
using EStyle = kplGui3dItemEVisualStyle;
using kpl::Stage::Gui::System;

namespace {

constexpr float kPartDepth = -0.001f;

} // namespace

kplGui3dTavPickerRow::kplGui3dTavPickerRow(kplGui3dTavRowProController& baseItem)
    : m_baseItem(baseItem), m_row(baseItem) {}

void kplGui3dTavPickerRow::Awake(engine::Component* behaviour, std::function<void()> layout,
                                 std::function<void()> open) {
    m_row.Awake(behaviour, std::move(layout));
    kplIGui3dItem* row = m_row.rowItem();
    if (!row) return;
    // Registered as a getter because the button does not exist yet; the pointer is read when it is
    // asked for.
    m_row.AddPart([this]() -> kplIGui3dBaseController* { return m_textValue.get(); });
    if (kplIGui3dMeshText* label = m_baseItem.text()) label->set_anchor(engine::TextAnchor::MiddleLeft);
    if (kplIGui3dMesh* mesh = row->mesh()) mesh->set_textureSize({1, 2});

    m_textValue = System::CreateButtonRef();
    kplIGui3dButtonProController* button = m_textValue.get();
    kplIGui3dItem* item = button ? button->item() : nullptr;
    if (!item) {
        kpl::Console::WriteLine("picker row: no button installed, the row shows no value");
        return;
    }
    item->set_name("_textValue");
    item->transform()->SetParent(row->transform(), false);
    item->transform()->set_localPosition({0, 0, kPartDepth});
    item->set_layer(row->layer());
    button->set_label("");
    if (kplIGui3dMeshText* t = button->text()) {
        t->set_anchor(engine::TextAnchor::MiddleLeft);
        t->set_eOverflow(kplGui3dMeshTextEOverFlow::Continue);
        t->set_overflow(false);
    }
    if (kplIGui3dMesh* mesh = item->mesh()) {
        if (kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin()) mesh->set_color(skin->tavDropDownColor());
        mesh->set_texture(nullptr);
        mesh->set_cornerMask(15);
        mesh->set_cornerRadius(0.01f);
        mesh->set_cornerResolution(10);
        mesh->Update();
    }
    // the button keeps the drop-down colour in every state
    button->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    // Timer mode is tested at each click, so a later change of mode takes effect without
    // reconnecting.
    button->onClickedCallback() += [this, open = std::move(open)](kplIGui3dButtonProController*) {
        if (!m_row.isTimerMode() && open) open();
    };
}

void kplGui3dTavPickerRow::ShowValue(const std::string& text) {
    kplIGui3dButtonProController* button = m_textValue.get();
    if (!button) return;
    // The label goes first, since the fitting measures the text already on the button.
    button->set_label(text);
    fit_value_text();
}

void kplGui3dTavPickerRow::fit_value_text() {
    kplIGui3dButtonProController* button = m_textValue.get();
    kplIGui3dMeshText* t = button ? button->text() : nullptr;
    kplIGui3dItem* item = button ? button->item() : nullptr;
    if (!t || !item) return;
    const Vector3 size = item->size();
    const float full = vnUtility::CalculateFontSize({size.x, size.y}, EFont::large, 1.7f);
    // drawn whole; a value too wide for the button is drawn smaller, never cut
    t->set_overflow(true);
    // Each fit starts again from the full size, so a shorter value or a wider button lets the text
    // grow back.
    t->set_fontSize(full);
    t->Update();
    // The inset is kept free on both sides, and the scale brings the room to the units of the
    // measured width. A button 0.5 wide with an offset of 0.02 at scale 1 leaves 0.46.
    const float room = (size.x - 2 * std::fabs(t->offset().x)) * std::fabs(t->transform()->lossyScale().x);
    // With room 0.46 and a width of 0.92 the font is multiplied by 0.495, just under half. The
    // second pass corrects a width that did not shrink in proportion. No room skips the loop,
    // which would otherwise set a font size of zero or less.
    for (int step = 0; step < 2 && room > 0; ++step) {
        const float width = t->MeasureText(t->text()).x;
        if (width <= room || width <= 0) break;
        t->set_fontSize(t->fontSize() * room / width * 0.99f);
        t->Update();
    }
    // Recorded before the ceiling is applied, so the reported size does not depend on a ceiling
    // set earlier.
    m_ownValueSize = t->text().empty() ? 0 : t->fontSize();
    if (m_valueCeiling > 0 && t->fontSize() > m_valueCeiling) {
        t->set_fontSize(m_valueCeiling);
        t->Update();
    }
}

void kplGui3dTavPickerRow::set_valueTextCeiling(float size) {
    // A negative size counts as 0, which lifts the hold.
    m_valueCeiling = std::max(0.0f, size);
    fit_value_text();
}

void kplGui3dTavPickerRow::Layout() {
    kplIGui3dItem* row = m_row.rowItem();
    kplIGui3dButtonProController* button = m_textValue.get();
    kplIGui3dItem* item = button ? button->item() : nullptr;
    // Without a button the base row's layout must still be finished.
    if (!row || !item) {
        m_row.FinishLayout();
        return;
    }
    const Vector3 rowSize = row->size();
    const float W = rowSize.x, H = rowSize.y;
    kplIGui3dOrthogonalCameraProController* camera = System::mainCamera();
    // Without a camera a pixel counts as 0 and the margins vanish.
    const float p = camera ? camera->pixelSize().x : 0;
    const EStyle style = row->eVisualStyle();
    Vector3 size{W, H, 0};
    float x = 0;
    // With W 2 and p 0.001 the field is 0.996 wide and x is 1.0: it starts exactly at the middle
    // and ends 0.004 before the right edge.
    if (style == EStyle::RowStyle) {
        // the right half less four pixels, four pixels from the right edge
        size = {std::max(0.0f, W * 0.5f - 4 * p), H * 0.5f, 0};
        x = W - size.x - 4 * p;
    } else if (style == EStyle::SummaryStyle) {
        const engine::Vector2 component = vnUtility::CalculateComponentSize(W, 1);
        size = {component.x, component.y, 0};
        x = W - size.x;
    } else {
        // The size is still the whole tile here, so x comes out as 0.
        x = (W - size.x) * 0.5f;
    }
    item->set_size(size);
    // For H 0.2 and a field 0.1 high y is -0.05, which centres the field when both hang from their
    // top edge.
    item->transform()->set_localPosition({x, (size.y - H) * 0.5f, kPartDepth});
    // the value a little in from the field's left edge (the fit below keeps as much
    // room on the right)
    if (kplIGui3dMeshText* t = button->text()) t->set_offset({0.04f * vnUtility::CalculateHeightRow(0), 0, 0});
    button->Update();
    fit_value_text();
    if (style != EStyle::IconStyle) {
        // the label keeps clear of the field
        const kplIGui3dMeshText* label = m_baseItem.text();
        m_baseItem.set_overflowScale(vnUtility::TextOverFlowScale({label ? label->offset().x : 0, size.x}, W));
    }
    m_row.FinishLayout();
}

void kplGui3dTavPickerRow::PlacePicker(kplIGui3dBaseController* picker, float depth) {
    kplIGui3dItem* item = picker ? picker->item() : nullptr;
    if (!item) return;
    item->set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
    item->AlignToScreen(vnScreen::AlignmentMode());
    // The depth is set after the alignment, keeping the x and y it gave and replacing only z.
    if (engine::Transform* t = item->transform()) {
        Vector3 local = t->localPosition();
        local.z = depth;
        t->set_localPosition(local);
    }
    picker->Update();
}

void kplGui3dTavPickerRow::DestroyObject(kplIGui3dBaseController* widget) {
    kplIGui3dItem* item = widget ? widget->item() : nullptr;
    engine::SceneObject* obj = item ? item->gameObject() : nullptr;
    if (obj && !obj->isDestroyRequested()) obj->Destroy();
}
