/*
 * Builds a row from a toolkit slider and a value text and lays it out for whichever visual style
 * the row item has. The slider holds the value, its limits and its step, so the accessors here
 * pass straight through to it. While the value changes, follow_value refreshes the text; the
 * release of the handle or the answer of the numeric pad then raises the row's events.
 * update_presentation picks one layout, places the pad and settles whether the handle can be
 * dragged. onAwake has to run first, because it creates the parts that the other methods look up.
 */
#include "widgets/values/kplGui3dTavRowSliderProController.h"

#include "engine/Quaternion.h"
#include "engine/Redraw.h"
#include "engine/Transform.h"
#include "services/vnUtility.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSliderProController.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "widgets/entry/kplIGui3dTavNumericPadProController.h"

#include <algorithm>
#include <cmath>

using engine::Vector3;
using EStyle = kplGui3dItemEVisualStyle;
using kpl::Stage::Gui::System;
using SD = kplSelectionManager::SelectionDataPtr;

namespace {

constexpr float kStripFactor = 3;
// Summary style: a cell narrower than this many heights counts as square.
constexpr float kSquareCell = 1.25f;

kplIGui3dItem* ItemOf(const kplIGui3dBaseController* c) { return c ? c->item() : nullptr; }

void ShowIcon(kplIGui3dMesh& mesh, const IconModel& icon) {
    const Vector3 size = icon.IconTextureSize();
    const Vector3 offset = icon.IconTextureOffset();
    mesh.set_texture(icon.Icon());
    mesh.set_textureOffset({offset.x, offset.y});
    mesh.set_textureSize({size.x, size.y});
    mesh.set_color(engine::Color(icon.IconTextureColor()));
    mesh.Update();
}

void SetActive(kplIGui3dItem* item, bool active) {
    if (item && item->isActive() != active) item->set_isActive(active);
}

} // namespace

kplGui3dTavRowSliderProController::kplGui3dTavRowSliderProController() = default;
kplGui3dTavRowSliderProController::~kplGui3dTavRowSliderProController() = default;

void kplGui3dTavRowSliderProController::onAwake(engine::Component* behaviour) {
    m_row.Awake(behaviour, [this] { update_presentation(); });
    // The base row's item is asked for only after Awake. Without one the method stops here and the
    // slider stays missing: value() and the limits then read 0, and their setters do nothing.
    kplIGui3dItem* row = m_baseItem.item();
    if (!row) return;
    m_baseItem.set_enableLongDown(true);
    m_baseItem.onLongDownCallback() += [this](kplIGui3dTavRowProController*) { on_row_long_down(); };
    m_baseItem.set_PercentualAreaRegion(50);
    m_baseItem.onClickedCallback() += [this](kplIGui3dTavRowProController*) { on_row_clicked(); };

    oSlider = System::CreateSliderRef();
    if (kplIGui3dSliderProController* slider = oSlider.get(); slider && slider->item()) {
        kplIGui3dItem* item = slider->item();
        item->set_name("oSlider");
        item->transform()->SetParent(row->transform(), false);
        item->set_layer(row->layer());
        if (kplIGui3dMesh* mesh = item->mesh()) {
            mesh->set_texture(nullptr);
            mesh->set_color({0, 0, 0, 0});
            mesh->Update();
        }
        item->set_isInteractive(false);
        slider->onChangeCallback() += [this](kplIGui3dSliderProController*) { follow_value(); };
        if (kplIGui3dButtonProController* handle = slider->handler()) {
            handle->onUpCallback() += [this](kplIGui3dButtonProController*) { on_release(); };
            handle->set_longDown(true);
            handle->onLongDownCallback() += [this](kplIGui3dButtonProController*) { on_handle_long_down(); };
        }
        if (kplSelectionCallbacks* callbacks = item->selectionCallbacks())
            callbacks->onClickedCallback() += [this](const SD&) { on_slider_tap(); };
    }

    m_sliderValue = System::CreateTextRef();
    if (kplIGui3dTextProController* field = m_sliderValue.get(); field && field->item()) {
        kplIGui3dItem* item = field->item();
        item->transform()->SetParent(row->transform(), false);
        item->set_name("_sliderValue");
        item->set_layer(row->layer());
        if (kplIGui3dMeshText* t = field->text()) {
            t->set_anchor(engine::TextAnchor::MiddleCenter);
            t->set_eOverflow(kplGui3dMeshTextEOverFlow::Continue);
            t->set_overflow(true);
        }
        field->set_textValue("");
        field->Update();
        item->set_isActive(false);
        if (kplIGui3dMesh* mesh = item->mesh()) {
            mesh->set_color({0, 0, 0, 0});
            mesh->Update();
        }
        item->set_isInteractive(false);
    }

    // The parts are handed over as functions, so each lookup reads the current reference instead
    // of a pointer kept from this moment.
    m_row.AddPart([this]() -> kplIGui3dBaseController* { return oSlider.get(); });
    m_row.AddPart([this]() -> kplIGui3dBaseController* {
        kplIGui3dSliderProController* slider = oSlider.get();
        return slider ? slider->handler() : nullptr;
    });
    m_row.AddPart([this]() -> kplIGui3dBaseController* { return m_sliderValue.get(); }, false);
    m_zHeight = -0.001f;
}

void kplGui3dTavRowSliderProController::onDestroy() { m_row.Destroy(); }

// ---- properties

float kplGui3dTavRowSliderProController::min() const { return oSlider ? oSlider->min() : 0; }
void kplGui3dTavRowSliderProController::set_min(float value) {
    if (oSlider) oSlider->set_min(value);
}
float kplGui3dTavRowSliderProController::max() const { return oSlider ? oSlider->max() : 0; }
void kplGui3dTavRowSliderProController::set_max(float value) {
    if (oSlider) oSlider->set_max(value);
}
float kplGui3dTavRowSliderProController::step() const { return oSlider ? oSlider->step() : 0; }
void kplGui3dTavRowSliderProController::set_step(float value) {
    if (oSlider) oSlider->set_step(value);
}
// The slider is the single store of the value: before onAwake, or without a slider, this reads 0
// and SetValue is dropped, not kept for later.
float kplGui3dTavRowSliderProController::value() const { return oSlider ? oSlider->value() : 0; }

void kplGui3dTavRowSliderProController::SetValue(float value) {
    if (oSlider) oSlider->SetValue(value);
}

void kplGui3dTavRowSliderProController::set_IsHide(bool value) {
    if (m_row.set_IsHide(value)) update_presentation();
}

void kplGui3dTavRowSliderProController::set_IsDisable(bool value) {
    if (!m_row.set_IsDisable(value)) return;
    DisableAllInteraction(value);
    update_presentation();
}

// Ends in a layout because that is where set_handle_interaction runs again; without it the handle
// would keep whatever state the row's call left it in.
void kplGui3dTavRowSliderProController::DisableAllInteraction(bool value) {
    m_baseItem.set_IsDisable(value);
    m_row.DisableAllInteraction(value);
    update_presentation();
}

// No layout follows, so the handle has to be refreshed here: entering timer mode stops dragging at
// once, and leaving it allows dragging again if the parts take taps at all.
void kplGui3dTavRowSliderProController::set_isTimerMode(bool value) {
    m_row.set_isTimerMode(value);
    set_handle_interaction();
}

void kplGui3dTavRowSliderProController::set_handle_interaction() {
    kplIGui3dSliderProController* slider = oSlider.get();
    kplIGui3dItem* handle = slider ? ItemOf(slider->handler()) : nullptr;
    if (handle) handle->set_isInteractive(m_row.PartsTakeTaps() && !m_row.isTimerMode());
}

void kplGui3dTavRowSliderProController::set_isRightToLeft(bool value) {
    if (value == m_isRightToLeft) return;
    m_isRightToLeft = value;
    update_presentation();
}

void kplGui3dTavRowSliderProController::set_zHeigthNumericPad(float value) {
    m_zHeigthNumericPad = value;
    update_presentation();
}

// An empty icon keeps the former one. Off the map styles the icon is stored without being drawn;
// layout_icon draws it when a map style's tile is laid out.
void kplGui3dTavRowSliderProController::SetIcon(std::optional<IconModel> icon) {
    if (!icon) return;
    sliderIcon = std::move(icon);
    if (!m_baseItem.isMapStyle()) return;
    if (kplIGui3dItem* text = ItemOf(m_sliderValue.get()))
        if (kplIGui3dMesh* mesh = text->mesh()) ShowIcon(*mesh, *sliderIcon);
    engine::Redraw::MarkSceneChanged();
}

// With 0 digits 2.5 becomes 2 and 3.5 becomes 4, each followed by the suffix. Setting digits or
// suffix only stores them, so a shown text changes with the next value change or layout.
std::string kplGui3dTavRowSliderProController::value_text() const {
    return kplGui3dTavValueRow::NumberText(value(), m_digits, m_suffix);
}

// ---- input

void kplGui3dTavRowSliderProController::follow_value() {
    // Row style is left out because layout_row switches the text off, and timer mode because the
    // value is not edited there. On map styles the text stays empty so that it does not cover the
    // icon.
    kplIGui3dItem* row = m_baseItem.item();
    if (!row || m_row.isTimerMode() || row->eVisualStyle() == EStyle::RowStyle) return;
    if (kplIGui3dTextProController* field = m_sliderValue.get()) {
        field->set_textValue(m_baseItem.isMapStyle() ? std::string() : value_text());
        field->Update();
    }
    engine::Redraw::MarkSceneChanged();
}

// The order is fixed: slider-up listeners run before value-change listeners, here and after the
// numeric pad, and both read the value back from the slider.
void kplGui3dTavRowSliderProController::on_release() {
    if (m_row.isTimerMode()) return;
    m_onSliderUpCallback(this);
    m_onValueChangeCallback(this);
}

void kplGui3dTavRowSliderProController::on_slider_tap() {
    if (m_row.isTimerMode()) m_onClickComponentCallback();
}

void kplGui3dTavRowSliderProController::on_row_clicked() {
    kplIGui3dItem* row = m_baseItem.item();
    if (!row) return;
    // In timer mode the click never opens the strip. A map tile reports it as a component click;
    // elsewhere this handler stays silent, and a tap on the slider reports through on_slider_tap.
    if (m_row.isTimerMode()) {
        if (m_baseItem.isMapStyle()) m_onClickComponentCallback();
        return;
    }
    if (row->eVisualStyle() == EStyle::IconStyle) m_row.OpenSliderStrip(kStripFactor);
}

void kplGui3dTavRowSliderProController::on_row_long_down() {
    kplIGui3dItem* row = m_baseItem.item();
    if (row && row->eVisualStyle() == EStyle::IconStyle) open_numeric_pad();
}

void kplGui3dTavRowSliderProController::on_handle_long_down() {
    kplIGui3dItem* row = m_baseItem.item();
    if (row && row->eVisualStyle() == EStyle::RowStyle) open_numeric_pad();
}

void kplGui3dTavRowSliderProController::open_numeric_pad() {
    // typed is empty when the pad gives no number: the value then stays, yet both events are still
    // raised, so listeners must cope with an unchanged value.
    m_row.OpenSliderPad(value(), m_digits, [this](std::optional<double> typed) {
        if (typed) SetValue(static_cast<float>(*typed));
        m_onSliderUpCallback(this);
        m_onValueChangeCallback(this);
    });
}

// ---- layout

void kplGui3dTavRowSliderProController::layout_icon(float W, float H) {
    kplIGui3dTextProController* field = m_sliderValue.get();
    kplIGui3dItem* text = ItemOf(field);
    SetActive(text, true);
    if (field) {
        if (m_baseItem.isMapStyle()) {
            if (sliderIcon)
                if (kplIGui3dMesh* mesh = text->mesh()) ShowIcon(*mesh, *sliderIcon);
            field->set_textValue("");
        } else {
            field->set_textValue(value_text());
        }
    }
    SetActive(ItemOf(oSlider.get()), false);
    if (text) {
        text->set_size({W, H, 0});
        text->transform()->set_localPosition({(W - W) / 2, (H - H) * -0.5f, -0.001f});
        // The font follows the smaller of the tile's width and the standard row height: 100 wide
        // with a row height of 40 gives 0.3 * 40 = 12. It is set before field->Update() so that
        // the update works with it.
        if (kplIGui3dMeshText* t = field->text()) t->set_fontSize(0.3f * std::min(W, vnUtility::CalculateHeightRow(0)));
        field->Update();
        if (kplIGui3dMeshText* t = field->text()) t->Update();
    }
}

void kplGui3dTavRowSliderProController::layout_row(float W, float H) {
    kplIGui3dSliderProController* slider = oSlider.get();
    kplIGui3dItem* item = ItemOf(slider);
    SetActive(item, true);
    SetActive(ItemOf(m_sliderValue.get()), false);
    if (!item) return;
    const float R = vnUtility::CalculateHeightRow(0);
    const Vector3 rowSize = m_baseItem.item()->size();
    // the right half of the row, centred on its height
    item->set_size({0.5f * W, 0.9f * R, rowSize.z});
    const float h = item->size().y;
    // Example with W = 400, H = 60 and R = 50: the slider is 200 by 45 and sits at (200, -7.5).
    // Mirrored, it is turned by 180 degrees about its top left corner, so it extends left and up
    // from its origin; placed at (400, -52.5) it covers the same area, now filling from the right.
    if (!m_isRightToLeft) {
        item->transform()->set_localRotation(engine::Quaternion::Euler(0, 0, 0));
        item->transform()->set_localPosition({0.5f * W, (H - h) * -0.5f, -0.002f});
    } else {
        item->transform()->set_localRotation(engine::Quaternion::Euler(0, 0, 180));
        item->transform()->set_localPosition({W, (H - h) * 0.5f - H, -0.002f});
    }
    slider->Update();
    const kplIGui3dMeshText* label = m_baseItem.text();
    m_baseItem.set_overflowScale(vnUtility::TextOverFlowScale({label ? label->offset().x : 0, item->size().x}, W));
}

void kplGui3dTavRowSliderProController::layout_summary(float W, float H) {
    kplIGui3dItem* row = m_baseItem.item();
    if (kplIGui3dMesh* mesh = row->mesh()) {
        mesh->set_texture(nullptr);
        mesh->Update();
    }
    SetActive(ItemOf(m_sliderValue.get()), false);
    kplIGui3dSliderProController* slider = oSlider.get();
    kplIGui3dItem* item = ItemOf(slider);
    SetActive(item, true);
    if (!item) return;
    // The knob is as wide as the slider is high: in a cell about as wide as it is high (a
    // forced-timer row's square) a slider as high as the cell would be knob only, so it
    // takes half the cell's height, centred, and the track beside the knob is as long as
    // the knob is wide.
    const float h = W < kSquareCell * H ? std::min(W, H) / 2 : H;
    // A 100 by 100 cell gives h = 50 and top = 25, a 300 by 100 strip h = 100 and top = 0.
    // Mirrored in the square cell, the origin goes to (100, -75) and the turned slider again spans
    // -25 to -75.
    const float top = (H - h) / 2;
    item->set_size({W, h, row->size().z});
    if (!m_isRightToLeft) {
        item->transform()->set_localRotation(engine::Quaternion::Euler(0, 0, 0));
        item->transform()->set_localPosition({0, -top, -0.002f});
    } else {
        item->transform()->set_localRotation(engine::Quaternion::Euler(0, 0, 180));
        item->transform()->set_localPosition({W, -top - h, -0.002f});
    }
    slider->Update();
}

void kplGui3dTavRowSliderProController::update_presentation() {
    kplIGui3dItem* row = m_baseItem.item();
    if (!row) return;
    const Vector3 size = row->size();
    switch (row->eVisualStyle()) {
    case EStyle::IconStyle: layout_icon(size.x, size.y); break;
    case EStyle::RowStyle: layout_row(size.x, size.y); break;
    case EStyle::SummaryStyle:
        layout_summary(size.x, size.y);
        if (m_row.sliderStripOpen()) {
            // a layout while the strip is open closes it as a tap outside does
            m_row.CloseSliderStrip();
            // The second pass lays out the style that closing has restored and does everything
            // below, hence the return. It relies on CloseSliderStrip having cleared
            // sliderStripOpen(); otherwise the calls would not end.
            update_presentation();
            return;
        }
        break;
    }
    m_row.PlaceNumericPad(m_zHeigthNumericPad);

    // the filled part shows the disabled look
    if (kplIGui3dSliderProController* slider = oSlider.get()) {
        engine::Color filled = slider->filledAreaColor();
        filled.a = m_row.IsDisable() ? 0.5f : 1.f;
        slider->set_filledAreaColor(filled);
    }
    // The order matters: set_handle_interaction comes after FinishLayout so that the handle's own
    // rule has the last word.
    m_row.FinishLayout();
    set_handle_interaction();
    engine::Redraw::MarkSceneChanged();
}
