/*
 * Builds and runs a list row or map tile that pairs an on/off switch with a slider and a text for
 * the slider's value. onAwake creates the three parts under the row's item and wires their events;
 * after that update_presentation picks a layout from the item's visual style and finishes with
 * apply_slider_state, which reapplies the slider's look and touch state. The on/off state lives in
 * m_switchState and the button's own selection is forced to match it, while the number and its
 * range live in the slider. Taps, handle releases and the numeric pad raise the owner's callbacks,
 * but SetSwitchValue and SetSliderValue raise none themselves.
 */
#include "widgets/values/kplGui3dTavRowWidgetDimmerProController.h"

#include "engine/Redraw.h"
#include "engine/Transform.h"
#include "services/vnUtility.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSliderProController.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/entry/kplIGui3dTavNumericPadProController.h"
#include "widgets/rows/kplGui3dTavCommandRow.h"

#include <algorithm>

using engine::Vector3;
using EStyle = kplGui3dItemEVisualStyle;
using kpl::Stage::Gui::System;

namespace {

constexpr float kStripFactor = 3;
// The slider gets a depth of its own because the summary layout stretches the switch over the
// whole area, where the two would otherwise share a plane.
constexpr float kPartDepth = -0.001f;
constexpr float kSliderDepth = -0.002f;

// Both overloads turn a missing controller into a null item, so callers need one check for a
// missing part and a missing item.
kplIGui3dItem* ItemOf(const kplIGui3dBaseController* c) { return c ? c->item() : nullptr; }

template <class I>
kplIGui3dItem* ItemOf(const kplControllerRef<I>& ref) {
    return ItemOf(ref.get());
}

// Accepts null, and writes only on a real change, so repeated layouts do not toggle items that are
// already right.
void SetActive(kplIGui3dItem* item, bool active) {
    if (item && item->isActive() != active) item->set_isActive(active);
}

// The part keeps its local x and y and only its depth is replaced. The layer is copied once, at
// this moment; later layer changes of the row have to reach the part another way.
void Parent(kplIGui3dItem& part, kplIGui3dItem& row, float z) {
    part.transform()->SetParent(row.transform(), false);
    const Vector3 p = part.transform()->localPosition();
    part.transform()->set_localPosition({p.x, p.y, z});
    part.set_layer(row.layer());
}

void SetLocal(kplIGui3dItem& item, float x, float y, float z) { item.transform()->set_localPosition({x, y, z}); }

float LocalZ(const kplIGui3dItem& item) { return item.transform()->localPosition().z; }

// The mesh scale that shows a square picture of `factor` times the item's shorter side.
void ScaleMesh(kplIGui3dItem& item, float factor) {
    if (kplIGui3dMesh* mesh = item.mesh()) {
        // The scale is derived from the item's current size, so set_size has to come before this
        // call.
        mesh->set_scale(vnUtility::CalculateScale(item.size(), factor));
        mesh->Update();
    }
}

} // namespace

kplGui3dTavRowWidgetDimmerProController::kplGui3dTavRowWidgetDimmerProController() = default;
kplGui3dTavRowWidgetDimmerProController::~kplGui3dTavRowWidgetDimmerProController() = default;

// The row is awakened before its item is read; without an item no part is created, which is why
// the other methods check each part for null.
void kplGui3dTavRowWidgetDimmerProController::onAwake(engine::Component* behaviour) {
    m_row.Awake(behaviour, [this] { update_presentation(); });
    kplIGui3dItem* row = m_baseItem.item();
    if (!row) return;
    // The slider is not handed to m_row with AddPart below, so the row's layer and transparency
    // changes are passed on to it here.
    kplGui3dPanelParts::Follow(*row, {.layer = [this](int layer) { move_slider_to_layer(layer); },
                                      .transparency = [this](float t) { set_slider_transparency(t); }});

    m_switch = System::CreateButtonRef();
    if (kplIGui3dItem* sw = ItemOf(m_switch)) {
        sw->set_name("_switch");
        Parent(*sw, *row, kPartDepth);
        m_switch->set_label("");
        // As a toggle the button flips its selection by itself on a tap; on_switch_tap then
        // overwrites that with m_switchState.
        m_switch->set_toggle(true);
        m_switch->onGfxStateCallback().Set(
            [this](kplIGui3dButtonProController*, kplGui3dButtonProControllerEGfxState) { on_switch_look(); });
        m_switch->set_longDown(true);
        m_switch->onLongDownCallback() += [this](kplIGui3dButtonProController*) { on_switch_long_down(); };
        m_switch->onClickedCallback() += [this](kplIGui3dButtonProController*) { on_switch_tap(); };
    }

    oSlider = System::CreateSliderRef();
    if (kplIGui3dItem* slider = ItemOf(oSlider)) {
        slider->set_name("oSlider");
        Parent(*slider, *row, kSliderDepth);
        if (kplIGui3dMesh* mesh = slider->mesh()) {
            // The slider item's own mesh gets no texture and a fully transparent colour, so it
            // draws no background over the row.
            mesh->set_texture(nullptr);
            mesh->set_color({0, 0, 0, 0});
            mesh->Update();
        }
        // Touches stay off until apply_slider_state, run at the end of each completed layout,
        // decides from the row's state.
        slider->set_isInteractive(false);
        if (kplIGui3dButtonProController* handle = oSlider->handler()) {
            // The owner hears of a drag once, when the handle is let go, not at each step on the
            // way.
            handle->onUpCallback() += [this](kplIGui3dButtonProController*) { on_release(); };
            handle->set_longDown(true);
            handle->onLongDownCallback() += [this](kplIGui3dButtonProController*) { on_handle_long_down(); };
        }
    }

    m_textValue = System::CreateTextRef();
    if (kplIGui3dItem* text = ItemOf(m_textValue)) {
        text->set_name("_textValue");
        Parent(*text, *row, kPartDepth);
        text->set_isInteractive(false);
        if (kplIGui3dMesh* mesh = text->mesh()) mesh->set_isEmpty(true);
    }

    // the switch and the text follow the row's hidden and disabled looks; the slider
    // keeps its own (its fill shows the disabled state)
    m_row.AddPart([this]() -> kplIGui3dBaseController* { return m_switch.get(); });
    m_row.AddPart([this]() -> kplIGui3dBaseController* { return m_textValue.get(); }, false);
    m_zHeight = kPartDepth;
}

void kplGui3dTavRowWidgetDimmerProController::onDestroy() { m_row.Destroy(); }

kplIGui3dMeshText* kplGui3dTavRowWidgetDimmerProController::switchText() const {
    kplIGui3dButtonProController* sw = m_switch.get();
    return sw ? sw->text() : nullptr;
}

// ---- range and value

float kplGui3dTavRowWidgetDimmerProController::min() const { return oSlider ? oSlider->min() : 0; }
// The slider is the only store for min, max, step and value: without one the setters do nothing
// and the getters return 0.
void kplGui3dTavRowWidgetDimmerProController::set_min(float value) {
    if (oSlider) oSlider->set_min(value);
}
float kplGui3dTavRowWidgetDimmerProController::max() const { return oSlider ? oSlider->max() : 0; }
void kplGui3dTavRowWidgetDimmerProController::set_max(float value) {
    if (oSlider) oSlider->set_max(value);
}
float kplGui3dTavRowWidgetDimmerProController::step() const { return oSlider ? oSlider->step() : 0; }
void kplGui3dTavRowWidgetDimmerProController::set_step(float value) {
    if (oSlider) oSlider->set_step(value);
}
float kplGui3dTavRowWidgetDimmerProController::GetSliderValue() const { return oSlider ? oSlider->value() : 0; }

void kplGui3dTavRowWidgetDimmerProController::SetSliderValue(float value) {
    if (kplIGui3dTextProController* text = m_textValue.get()) {
        // The text shows the number as passed in, formatted with the digits and suffix in force
        // now; changing those later needs another SetSliderValue to show.
        text->set_textValue(kplGui3dTavValueRow::NumberText(value, m_digits, m_suffix));
        text->Update();
    }
    if (oSlider) oSlider->SetValue(value);
    engine::Redraw::MarkSceneChanged();
}

// ---- flags

void kplGui3dTavRowWidgetDimmerProController::set_IsHide(bool value) {
    // The row's setter tells whether a new layout is needed, so a false result skips it.
    if (m_row.set_IsHide(value)) update_presentation();
}

void kplGui3dTavRowWidgetDimmerProController::set_IsDisable(bool value) {
    if (m_row.set_IsDisable(value)) update_presentation();
}

void kplGui3dTavRowWidgetDimmerProController::set_isTimerMode(bool value) {
    m_row.set_isTimerMode(value);
    // Timer mode decides whether the handle takes touches, so the slider's state is worked out
    // again at once.
    apply_slider_state();
}

void kplGui3dTavRowWidgetDimmerProController::set_zHeigthNumericPad(float value) {
    m_zHeigthNumericPad = value;
    update_presentation();
}

void kplGui3dTavRowWidgetDimmerProController::DisableAllInteraction(bool value) {
    m_row.DisableAllInteraction(value);
    // a disabled row item stays untouchable (its base row's rule)
    if (kplIGui3dItem* row = m_baseItem.item()) row->set_isInteractive(!value && !m_row.IsDisable());
    apply_slider_state();
}

// ---- the switch

void kplGui3dTavRowWidgetDimmerProController::paint_switch() {
    kplIGui3dButtonProController* sw = m_switch.get();
    kplIGui3dItem* item = ItemOf(m_switch);
    kplIGui3dMesh* mesh = item ? item->mesh() : nullptr;
    // A mesh exists only if the switch does, so sw needs no check of its own below.
    if (!mesh) return;
    // The picture follows the button's selection, not m_switchState, so callers set the selection
    // first. With no icon for that state the mesh keeps the picture it had.
    const std::optional<IconModel>& icon = sw->selected() ? m_iconOn : m_iconOff;
    if (icon) kplGui3dTavCommandRow::ShowLook(*mesh, *icon, false);
    engine::Redraw::MarkSceneChanged();
}

void kplGui3dTavRowWidgetDimmerProController::on_switch_look() {
    // the switch only ever shows the picture of its state, never the pressed look
    if (!m_row.isTimerMode()) paint_switch();
}

// In timer mode a tap leaves m_switchState alone and only raises the click callback. Otherwise the
// mode decides the new state: with SendOnlyOn a tap on a switch that is already on keeps it on and
// still raises the change callback, so the owner can send the same command again.
void kplGui3dTavRowWidgetDimmerProController::on_switch_tap() {
    kplIGui3dButtonProController* sw = m_switch.get();
    if (m_row.isTimerMode()) {
        // the toggle flipped its selection on its own: it goes back to the state, whose
        // picture never changed
        if (sw) sw->set_selected(m_switchState);
        m_onClickComponentCallback();
        return;
    }
    switch (m_switchMode) {
    case EGfxSwitchMode::Normal: m_switchState = !m_switchState; break;
    case EGfxSwitchMode::SendOnlyOn: m_switchState = true; break;
    case EGfxSwitchMode::SendOnlyOff: m_switchState = false; break;
    }
    // State, selection and picture are all settled before the callback, so an owner that reads the
    // row or calls SetSwitchValue from it finds them in agreement.
    if (sw) sw->set_selected(m_switchState);
    paint_switch();
    m_onSwitchValueChangeCallback(this);
}

void kplGui3dTavRowWidgetDimmerProController::SetSwitchValue(bool newValue) {
    m_switchState = newValue;
    if (kplIGui3dButtonProController* sw = m_switch.get()) sw->set_selected(newValue);
    paint_switch();
}

void kplGui3dTavRowWidgetDimmerProController::SetIcon(std::optional<IconModel> iconOff,
                                                      std::optional<IconModel> iconOn) {
    m_iconOff = std::move(iconOff);
    m_iconOn = std::move(iconOn);
    // Chosen by m_switchState, after both members are replaced. An empty icon leaves the current
    // picture in place until another is set.
    const std::optional<IconModel>& icon = m_switchState ? m_iconOn : m_iconOff;
    kplIGui3dItem* item = ItemOf(m_switch);
    if (kplIGui3dMesh* mesh = item ? item->mesh() : nullptr; mesh && icon)
        kplGui3dTavCommandRow::ShowLook(*mesh, *icon, false);
    engine::Redraw::MarkSceneChanged();
}

void kplGui3dTavRowWidgetDimmerProController::on_switch_long_down() {
    kplIGui3dItem* row = m_baseItem.item();
    // A long press counts only on a map tile. There timer mode turns it into a click; otherwise it
    // opens the strip, and only from the collapsed icon style.
    if (!row || !m_baseItem.isMapStyle()) return;
    if (m_row.isTimerMode()) {
        m_onClickComponentCallback();
        return;
    }
    if (row->eVisualStyle() != EStyle::IconStyle) return;
    // the strip shows the slider and the text; the switch waits for its close
    SetActive(ItemOf(m_switch), false);
    // The callback is what brings the switch back; layout_summary sizes the switch but never
    // activates it.
    m_row.OpenSliderStrip(kStripFactor, [this] { SetActive(ItemOf(m_switch), true); });
}

// ---- the slider and the pad

void kplGui3dTavRowWidgetDimmerProController::on_release() {
    // In timer mode the release is swallowed and the owner gets no value change.
    if (m_row.isTimerMode()) return;
    m_onSliderValueChangeCallback(this);
}

void kplGui3dTavRowWidgetDimmerProController::on_handle_long_down() {
    kplIGui3dItem* row = m_baseItem.item();
    if (!row || row->eVisualStyle() != EStyle::RowStyle) return;
    // The pad starts from the slider's present value. A call back without a typed number leaves
    // the slider as it is but still raises the change callback.
    m_row.OpenSliderPad(GetSliderValue(), m_digits, [this](std::optional<double> typed) {
        if (typed && oSlider) oSlider->SetValue(static_cast<float>(*typed));
        m_onSliderValueChangeCallback(this);
    });
}

// ---- following the row item

void kplGui3dTavRowWidgetDimmerProController::move_slider_to_layer(int layer) {
    kplGui3dPanelParts::MoveToLayer(ItemOf(oSlider), layer);
}

void kplGui3dTavRowWidgetDimmerProController::set_slider_transparency(float t) {
    // the slider keeps the row's transparency; its fill shows the disabled state
    if (kplIGui3dItem* slider = ItemOf(oSlider)) slider->set_transparency(m_row.IsHide() ? 1.0f : t);
}

// Gathers what depends on the hidden, disabled, timer and interaction flags, and is rerun whenever
// one of them may have changed. It can be repeated freely, since each value is set from the flags
// and not from its previous value.
void kplGui3dTavRowWidgetDimmerProController::apply_slider_state() {
    kplIGui3dItem* slider = ItemOf(oSlider);
    if (!slider) return;
    const bool hidden = m_row.IsHide();
    if (kplIGui3dMesh* mesh = slider->mesh()) mesh->set_isTrasparent(hidden);
    kplIGui3dItem* row = m_baseItem.item();
    set_slider_transparency(row ? row->transparency() : 0);
    engine::Color fill = oSlider->filledAreaColor();
    // Only the alpha changes, so the owner's fill colour survives: a disabled row shows it at 0.5,
    // an enabled one at 1.
    fill.a = m_row.IsDisable() ? 0.5f : 1.0f;
    oSlider->set_filledAreaColor(fill);
    const bool takesTaps = m_row.PartsTakeTaps();
    slider->set_isInteractive(takesTaps);
    // The handle is stricter than the slider: in timer mode it takes no touches even where the
    // slider item still does.
    if (kplIGui3dItem* handle = ItemOf(oSlider->handler())) handle->set_isInteractive(takesTaps && !isTimerMode());
    // Switches the row item off but never on; turning it back on is left to DisableAllInteraction.
    if (row && m_row.disableAllInteraction()) row->set_isInteractive(false);
}

// ---- layout

void kplGui3dTavRowWidgetDimmerProController::layout_icon(float W, float H) {
    if (kplIGui3dItem* sw = ItemOf(m_switch)) {
        SetActive(sw, true);
        sw->set_size({W, H, 0});
        ScaleMesh(*sw, 0.75f);
        // Gives 0 when the item takes the size as asked: with H = 2 it is 2 / 2 - 2 / 2. Only an
        // item of another height is shifted.
        SetLocal(*sw, 0, sw->size().y / 2 - H / 2, LocalZ(*sw));
    }
    if (kplIGui3dTextProController* text = m_textValue.get()) {
        if (kplIGui3dMeshText* t = text->text()) t->set_anchor(engine::TextAnchor::MiddleLeft);
        text->Update();
    }
    kplIGui3dItem* slider = ItemOf(oSlider);
    // A collapsed tile shows the switch alone. The slider stands for both parts here: the text is
    // hidden only together with a slider that is still active.
    if (slider && slider->isActive()) {
        SetActive(slider, false);
        SetActive(ItemOf(m_textValue), false);
    }
}

void kplGui3dTavRowWidgetDimmerProController::layout_row(float W, float H) {
    // The height of a single line, which may be less than H; the slider is sized by it so that it
    // stays within the upper line.
    const float R = vnUtility::CalculateHeightRow(0);
    kplIGui3dItem* row = m_baseItem.item();
    // the slider over the right half of the upper line
    if (kplIGui3dItem* slider = ItemOf(oSlider)) {
        SetActive(slider, true);
        slider->set_size({0.5f * W, 0.9f * R, row->size().z});
        // With W = 10 the slider is 5 wide and starts at x = 5.
        SetLocal(*slider, W - slider->size().x, 0, kSliderDepth);
        oSlider->Update();
    }
    // the lower line, flush right: the intensity and the switch
    kplIGui3dItem* sw = ItemOf(m_switch);
    // A part that is missing keeps width 0 and so takes no room from the label.
    float textWidth = 0, switchWidth = 0;
    if (sw) {
        SetActive(sw, true);
        const engine::Vector2 s = vnUtility::CalculateComponentSize(W, 1);
        sw->set_size({s.x, s.y, 0});
        ScaleMesh(*sw, 0.75f);
        const Vector3 swSize = sw->size();
        switchWidth = swSize.x;
        // Local y runs downwards as negative values: with H = 2 and a switch 1 high it lies at -1,
        // its lower edge on the row's.
        SetLocal(*sw, W - swSize.x, -(H - swSize.y), kPartDepth);
        if (kplIGui3dTextProController* text = m_textValue.get()) {
            kplIGui3dItem* item = text->item();
            // the intensity belongs to the list row: a tile that turns into a row shows it again
            SetActive(item, true);
            // The text fills what the switch leaves of the right half: with W = 10 and a switch 1
            // wide it is 4 wide and starts at x = 5, level with the slider's left edge. It depends
            // on the switch's final size, hence its place inside this block.
            item->set_size({0.5f * W - swSize.x, swSize.y, 0});
            textWidth = item->size().x;
            SetLocal(*item, W - swSize.x - item->size().x, -(H - swSize.y), kPartDepth);
            if (kplIGui3dMeshText* t = text->text()) {
                const Vector3 size = item->size();
                t->set_fontSize(vnUtility::CalculateFontSize({size.x, size.y}, vnUtility::EFontSize::large, 1));
                t->set_anchor(engine::TextAnchor::MiddleRight);
            }
            text->Update();
        }
    }
    // the label keeps clear of the intensity and the switch
    const kplIGui3dMeshText* label = m_baseItem.text();
    m_baseItem.set_overflowScale(
        vnUtility::TextOverFlowScale({textWidth, label ? label->offset().x : 0, switchWidth}, W));
}

// The text takes a block at the right end and the slider all the width left of it, so the text has
// to be measured first; without a text the slider gets the full width.
void kplGui3dTavRowWidgetDimmerProController::layout_summary(float W, float H) {
    if (kplIGui3dItem* sw = ItemOf(m_switch)) {
        sw->set_size({W, H, 0});
        ScaleMesh(*sw, 0.75f);
        SetLocal(*sw, 0, 0, LocalZ(*sw));
    }
    kplIGui3dItem* slider = ItemOf(oSlider);
    SetActive(slider, true);
    float textWidth = 0;
    if (kplIGui3dTextProController* text = m_textValue.get()) {
        kplIGui3dItem* item = text->item();
        SetActive(item, true);
        const float m = std::min(W, H);
        // With W = 4 and H = 1 the text is 1 / 1.2, about 0.83 wide, and the slider gets the
        // remaining 3.17. Using the shorter side keeps the text inside a strip that is taller than
        // wide, where the offset below centres it: W = 1 and H = 2 give y = -0.5.
        item->set_size({m / 1.2f, m, 0});
        const Vector3 size = item->size();
        textWidth = size.x;
        SetLocal(*item, W - size.x, (H - size.y) * -0.5f, kPartDepth);
        if (kplIGui3dMeshText* t = text->text()) {
            t->set_anchor(engine::TextAnchor::MiddleLeft);
            t->set_fontSize(vnUtility::CalculateFontSize({size.x, size.y}, vnUtility::EFontSize::medium, 1));
        }
        text->Update();
    }
    if (slider) {
        slider->set_size({W - textWidth, H, 0});
        SetLocal(*slider, 0, 0, kSliderDepth);
        oSlider->Update();
    }
}

// Reached from the row's own layout callback as well as from the setters here, so it must cope
// with being called at any time after onAwake; without a row item it does nothing.
void kplGui3dTavRowWidgetDimmerProController::update_presentation() {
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
            // The close may change the style and size, so the layout starts over and reads them
            // afresh; the nested call also does the closing steps below, hence the return. This
            // ends only because CloseSliderStrip leaves sliderStripOpen() false or the item in
            // another style.
            update_presentation();
            return;
        }
        break;
    }
    m_row.PlaceNumericPad(m_zHeigthNumericPad);
    m_row.FinishLayout();
    // The slider is not one of m_row's parts, so its look and touch state are set here, after the
    // row has finished its own.
    apply_slider_state();
    engine::Redraw::MarkSceneChanged();
}
