/*
 * Builds the colour button, switch, slider and brightness number onto a base row and keeps their
 * place, look and touch state in step with it. Awake makes the parts and ties their callbacks to
 * the owner's hooks. State changes are stored first, in m_valueRow or m_switchState, and Layout,
 * apply_slider_state or show_switch_look then reads them back to place and paint the parts. Taps
 * run the other way: a handler looks at timer mode and visual style, flips the state where that
 * applies and raises a hook. After Destroy the number is gone, and Layout returns at once.
 */
#include "widgets/values/kplGui3dTavColorLightRow.h"

#include "core/Console.h"
#include "core/kplException.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/vnFactory.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplMathUtility.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/entry/kplIGui3dTavNumericPadProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"

#include <cmath>

using engine::Vector3;
using EStyle = kplGui3dItemEVisualStyle;
using System = kpl::Stage::Gui::System;

namespace {

// Local depth shared by the colour button, the switch and the number; the slider keeps the depth
// it was made with.
constexpr float kPartDepth = -0.001f;

// Null for an empty reference as well as for a controller without an item, so callers need a
// single test.
template <class Ref>
kplIGui3dItem* ItemOf(const Ref& ref) {
    auto* c = ref.get();
    return c ? c->item() : nullptr;
}

// Hangs a part under the row item. Its x and y stay until Layout sets them; the layer is copied
// here because the row's followers act on later layer changes.
void Parent(kplIGui3dItem& part, kplIGui3dItem& row, bool keepDepth) {
    part.transform()->SetParent(row.transform(), false);
    const Vector3 p = part.transform()->localPosition();
    part.transform()->set_localPosition({p.x, p.y, keepDepth ? p.z : kPartDepth});
    part.set_layer(row.layer());
}

// Keeps z, so the depth given by Parent survives each layout.
void SetLocalXY(kplIGui3dItem& item, float x, float y) {
    const float z = item.transform()->localPosition().z;
    item.transform()->set_localPosition({x, y, z});
}

} // namespace

// The number object exists from construction on, but it is set up in Awake; a null
// m_intensityValue therefore means that Destroy has run.
kplGui3dTavColorLightRow::kplGui3dTavColorLightRow(kplGui3dTavRowProController& baseItem, DisabledSlider disabledSlider)
    : m_baseItem(baseItem), m_valueRow(baseItem), m_disabledSlider(disabledSlider),
      m_intensityValue(std::make_unique<kplGui3dMeshText>(0)) {}

kplGui3dTavColorLightRow::~kplGui3dTavColorLightRow() = default;

kplIGui3dItem* kplGui3dTavColorLightRow::rowItem() const { return m_baseItem.item(); }

// ---- building

void kplGui3dTavColorLightRow::Awake(engine::Component* behaviour, Hooks hooks, const std::string& firstNumber) {
    m_hooks = std::move(hooks);
    m_behaviour = behaviour;
    // A layout asked for while the row is still being built does nothing: Layout returns until the
    // colour button, the switch and the slider exist.
    m_valueRow.Awake(behaviour, [this] { Layout(); });
    kplIGui3dItem* row = rowItem();
    if (!row) return;
    kplGui3dPanelParts::Follow(*row, {.layer = [this](int layer) { move_own_parts_to_layer(layer); },
                                      .transparency = [this](float t) { set_own_parts_transparency(t); }});
    // The parts are handed over as getters because they are not made yet; a pointer taken here
    // would be null for good.
    m_valueRow.AddPart([this]() -> kplIGui3dBaseController* { return m_color.get(); });
    m_valueRow.AddPart([this]() -> kplIGui3dBaseController* { return m_switch.get(); });
    // With FillAlpha the slider stays out of the value row's parts, as its layer and transparency
    // are handled by the two own-parts methods instead.
    if (m_disabledSlider == DisabledSlider::WholeSlider)
        m_valueRow.AddPart([this]() -> kplIGui3dBaseController* { return m_slider.get(); });
    // the row background repeats over the double height; the label keeps the offset the
    // layout gives it
    if (kplIGui3dMesh* mesh = row->mesh()) {
        mesh->set_textureSize({1, 2});
        mesh->Update();
    }
    m_baseItem.set_ignoreTextOffset(true);

    // A preset button that cannot be made is logged, and building goes on with the switch, the
    // slider and the number.
    try {
        m_color = vnFactory::CreateButtonPreset();
    } catch (const kpl::kplException& e) {
        kpl::Console::WriteLine(std::string("colour-light row: ") + e.what());
    }
    if (kplIGui3dItem* color = ItemOf(m_color)) {
        // An empty handler takes the place of the one held, so graphics state changes leave the
        // look set here alone.
        m_color->onGfxStateCallback().Set(
            [](kplIGui3dTavButtonPresetProController*, kplGui3dTavButtonPresetProControllerEGfxState) {});
        color->set_name("_color");
        m_color->set_longDown(true);
        Parent(*color, *row, false);
        m_color->set_label("");
        kplIGui3dSkinPro* skin = System::skin();
        if (kplIGui3dMesh* mesh = color->mesh(); mesh && skin) mesh->set_texture(skin->tavPresetTexture());
        m_color->Update();
        m_color->onClickedCallback() += [this](kplIGui3dTavButtonPresetProController*) { onColorTap(); };
        m_color->onLongDownCallback() += [this](kplIGui3dTavButtonPresetProController*) { onColorLongPress(); };
    }

    m_switch = System::CreateButtonRef();
    if (kplIGui3dItem* sw = ItemOf(m_switch)) {
        sw->set_name("_switch");
        Parent(*sw, *row, false);
        m_switch->set_label("");
        // As a toggle the button flips its own selection on a tap; onSwitchTap then brings it in
        // line with m_switchState.
        m_switch->set_toggle(true);
        // Paints an icon that SetIcon stored before the switch existed; without one this returns
        // at once.
        show_switch_look();
        m_switch->onGfxStateCallback().Set(&kplGui3dPanelParts::IgnoreGfxState);
        m_switch->onClickedCallback() += [this](kplIGui3dButtonProController*) { onSwitchTap(); };
    }

    m_slider = System::CreateSliderRef();
    if (kplIGui3dItem* slider = ItemOf(m_slider)) {
        slider->set_name("oSlider");
        Parent(*slider, *row, true);
        // The slider's own background is made invisible, without texture and with alpha 0, so that
        // the row's background shows behind the track and handle.
        if (kplIGui3dMesh* mesh = slider->mesh()) {
            mesh->set_texture(nullptr);
            mesh->set_color({0, 0, 0, 0});
            mesh->Update();
        }
        // The limits are set before the change handler is added, so setting them cannot reach
        // sliderChanged.
        m_slider->set_min(0);
        m_slider->set_max(100);
        m_slider->onChangeCallback() += [this](kplIGui3dSliderProController*) {
            if (m_hooks.sliderChanged) m_hooks.sliderChanged();
        };
        // sliderChanged follows each movement, while brightnessSet comes when the handle is let
        // go; an owner can update the number on the first and act on the second.
        if (kplIGui3dButtonProController* handle = m_slider->handler()) {
            handle->onUpCallback() += [this](kplIGui3dButtonProController*) {
                if (m_hooks.brightnessSet) m_hooks.brightnessSet();
            };
            handle->set_longDown(true);
            handle->onLongDownCallback() += [this](kplIGui3dButtonProController*) { onHandleLongPress(); };
        }
    } else {
        kpl::Console::WriteLine("colour-light row: no slider installed, the row has no slider");
    }

    m_intensityValue->Init();
    if (engine::SceneObject* obj = m_intensityValue->gameObject()) {
        obj->set_name("_intensityValue");
        obj->transform().SetParent(row->transform(), false);
        obj->transform().set_localPosition({0, 0, kPartDepth});
        obj->set_layer(row->layer());
    }
    if (kplIGui3dSkinPro* skin = System::skin()) m_intensityValue->set_color(skin->textColor());
    m_intensityValue->set_anchor(engine::TextAnchor::UpperRight);
    m_intensityValue->set_overflow(false);
    m_intensityValue->set_fontSize(0.3f * vnUtility::CalculateHeightRow(0));
    m_intensityValue->set_text(firstNumber);
    m_intensityValue->Update();
}

// Resetting the pointer is what makes a second call skip Term and turns later SetNumber and Layout
// calls into no-ops.
void kplGui3dTavColorLightRow::Destroy() {
    if (m_intensityValue) m_intensityValue->Term();
    m_intensityValue.reset();
    m_valueRow.Destroy();
}

void kplGui3dTavColorLightRow::SetNumber(const std::string& text) {
    if (!m_intensityValue) return;
    m_intensityValue->set_text(text);
    m_intensityValue->Update();
}

// ---- state

void kplGui3dTavColorLightRow::show_switch_look() {
    kplIGui3dItem* sw = ItemOf(m_switch);
    kplIGui3dMesh* mesh = sw ? sw->mesh() : nullptr;
    if (!mesh || !m_iconSwitch) return;
    const IconModel& icon = *m_iconSwitch;
    const bool on = m_switchState;
    const Vector3 size = on ? icon.IconSelectedTextureSize() : icon.IconTextureSize();
    const Vector3 offset = on ? icon.IconSelectedTextureOffset() : icon.IconTextureOffset();
    mesh->set_texture(on ? icon.IconSelected() : icon.Icon());
    mesh->set_textureSize({size.x, size.y});
    mesh->set_textureOffset({offset.x, offset.y});
    mesh->set_color(engine::Color(on ? icon.IconSelectedTextureColor() : icon.IconTextureColor()));
    mesh->Update();
}

// Raises no hook, so an owner can show a state it was told about without getting it back as a tap.
// The state is stored first because show_switch_look reads it, and it is kept even before the
// button exists.
void kplGui3dTavColorLightRow::SetSwitchState(bool value) {
    m_switchState = value;
    if (kplIGui3dButtonProController* sw = m_switch.get()) sw->set_selected(value);
    show_switch_look();
}

void kplGui3dTavColorLightRow::SetIcon(std::optional<IconModel> icon) {
    m_iconSwitch = std::move(icon);
    show_switch_look();
}

// The value row answers whether the value changed; writing the value already held costs no layout.
void kplGui3dTavColorLightRow::set_IsHide(bool value) {
    if (m_valueRow.set_IsHide(value)) Layout();
}

void kplGui3dTavColorLightRow::set_IsDisable(bool value) {
    if (m_valueRow.set_IsDisable(value)) Layout();
}

void kplGui3dTavColorLightRow::set_isTimerMode(bool value) {
    try {
        m_valueRow.set_isTimerMode(value);
        // No full layout is needed: of what this class sets itself, timer mode affects just the
        // handle's interactivity.
        apply_slider_state();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("ERROR !!! ") + e.what());
    }
}

void kplGui3dTavColorLightRow::DisableAllInteraction(bool value) {
    // The value row must hold the new flag before apply_slider_state asks it whether the parts
    // take taps.
    m_valueRow.DisableAllInteraction(value);
    if (kplIGui3dItem* row = rowItem()) row->set_isInteractive(!value);
    apply_slider_state();
}

void kplGui3dTavColorLightRow::set_zHeigthNumericPad(float z) {
    m_zHeigthNumericPad = z;
    Layout();
}

// ---- parts following the row item

void kplGui3dTavColorLightRow::move_own_parts_to_layer(int layer) {
    if (m_intensityValue) kplGui3dPanelParts::MoveToLayer(m_intensityValue->gameObject(), layer);
    if (m_disabledSlider == DisabledSlider::FillAlpha) kplGui3dPanelParts::MoveToLayer(ItemOf(m_slider), layer);
}

// Transparency 1 is invisible, and a hidden row forces it whatever t is. Otherwise the number is
// dimmed through PartTransparency: with a disable factor of 0.4, a disabled row at t = 0 gives
// 0.6, and at t = 1 it stays 1.
void kplGui3dTavColorLightRow::set_own_parts_transparency(float t) {
    const bool hidden = m_valueRow.IsHide();
    if (m_intensityValue) m_intensityValue->set_transparency(hidden ? 1.0f : m_valueRow.PartTransparency(t));
    // a slider dimmed by its fill follows the row's transparency as it is
    if (m_disabledSlider == DisabledSlider::FillAlpha)
        if (kplIGui3dItem* i = ItemOf(m_slider)) i->set_transparency(hidden ? 1.0f : t);
}

// ---- layout

void kplGui3dTavColorLightRow::Layout() {
    kplIGui3dItem* row = rowItem();
    kplIGui3dItem* color = ItemOf(m_color);
    kplIGui3dItem* sw = ItemOf(m_switch);
    kplIGui3dItem* slider = ItemOf(m_slider);
    // All parts are needed, since both branches below use the colour button, the switch and the
    // slider without further tests.
    if (!row || !color || !sw || !slider || !m_intensityValue) return;
    const float R = vnUtility::CalculateHeightRow(0);
    const Vector3 rowSize = row->size();
    const float W = rowSize.x, H = rowSize.y;
    kplGui3dMesh* shade = m_color->secondImage();
    auto scaleColor = [&](const Vector3& scale) {
        if (kplIGui3dMesh* mesh = color->mesh()) {
            mesh->set_scale(scale);
            mesh->Update();
        }
        if (shade) {
            shade->set_scale(scale);
            shade->Update();
        }
    };
    engine::SceneObject* numberObj = m_intensityValue->gameObject();
    // Positions count from the row's upper left corner, with y going negative downwards. For W = 6
    // and H = 2, s is 1: the switch lands at (5, 0), the colour button at (4, 0) and the slider at
    // (0, -1).
    if (row->eVisualStyle() == EStyle::RowStyle) {
        // Activated again here because the other styles switch it off; the slider and the number
        // follow the same pattern below.
        sw->set_isActive(true);
        const float s = W > H ? H * 0.5f : W * 0.5f;
        sw->set_size({s, s, 0});
        SetLocalXY(*sw, W - s, -(H * 0.5f - s) * 0.5f);
        if (kplIGui3dMesh* mesh = sw->mesh()) {
            mesh->set_scale({0.75f, 0.75f, 0});
            mesh->Update();
        }
        // Takes the switch's size, so the switch has to be sized and placed first.
        color->set_size(sw->size());
        SetLocalXY(*color, W - 2 * sw->size().x, sw->transform()->localPosition().y);
        scaleColor({0.6f, 0.6f, 0});
        m_color->Update();

        slider->set_isActive(true);
        slider->set_size({W, 0.9f * R, rowSize.z});
        SetLocalXY(*slider, 0, -H * 0.5f);
        m_slider->Update();

        if (numberObj) numberObj->set_active(true);
        if (kplIGui3dMeshText* label = m_baseItem.text()) {
            label->set_offset({0.4f * R, color->size().y * 0.5f, 0});
            label->Update();
        }
        // the number in the upper band, ending at the colour button's left edge and centred
        // on the buttons' height
        m_intensityValue->set_containerSize({W, H * 0.5f, 0});
        // The text is rebuilt before it is measured, because the offset depends on its height; the
        // second Update applies that offset.
        m_intensityValue->Update();
        const float textHeight = m_intensityValue->textBounds().size().y;
        // With s = 1 and a text 0.3 high, y is 0.15 - 0.5 = -0.35: the text runs from -0.35 to
        // -0.65, centred on the buttons at -0.5.
        m_intensityValue->set_offset({-2 * sw->size().x, textHeight * 0.5f - color->size().y * 0.5f, 0});
        m_intensityValue->Update();
        // the name ends before the number: run on, it went under the number and the colour
        // button
        if (m_baseItem.text()) {
            const engine::Transform* nt = m_intensityValue->transform();
            // Dividing by the world scale brings the measured width into the row's own units: 3 at
            // scale 2 counts as 1.5. A missing transform or a zero scale divides by 1, and the
            // absolute value covers mirrored rows.
            const float scale = nt && std::fabs(nt->lossyScale().x) > 0 ? std::fabs(nt->lossyScale().x) : 1.0f;
            const float number = m_intensityValue->textBounds().size().x / scale;
            m_baseItem.set_overflowScale(
                vnUtility::TextOverFlowScale({m_baseItem.text()->offset().x, 2 * sw->size().x, number}, W));
        }
        m_valueRow.PlaceNumericPad(m_zHeigthNumericPad);
    } else {
        // A square of the row's height, centred: for W = 6 and H = 2 it starts at x = 2 and ends
        // at 4.
        color->set_size({H, H, 0});
        SetLocalXY(*color, (W - H) * 0.5f, 0);
        scaleColor(vnUtility::CalculateScale(sw->size(), 0.6f));
        m_color->Update();
        sw->set_isActive(false);
        slider->set_isActive(false);
        if (numberObj) numberObj->set_active(false);
    }
    // Runs in both styles, after placing, so a hidden or disabled row gets its look back on each
    // layout.
    apply_slider_state();
    m_valueRow.FinishLayout();
    // the row item takes touches again only when DisableAllInteraction allows it
    if (m_valueRow.disableAllInteraction()) row->set_isInteractive(false);
}

void kplGui3dTavColorLightRow::apply_slider_state() {
    kplIGui3dItem* slider = ItemOf(m_slider);
    if (!slider) return;
    const bool hidden = m_valueRow.IsHide(), disabled = m_valueRow.IsDisable();
    if (kplIGui3dMesh* mesh = slider->mesh()) mesh->set_isTrasparent(hidden);
    // a hidden row shows neither its number nor its slider's track and handle
    kplIGui3dItem* row = rowItem();
    const float t = hidden ? 1.0f : m_valueRow.PartTransparency(row ? row->transparency() : 0);
    if (m_intensityValue) m_intensityValue->set_transparency(t);
    if (m_disabledSlider == DisabledSlider::FillAlpha) {
        slider->set_transparency(hidden ? 1.0f : (row ? row->transparency() : 0));
        // The alpha is written for both cases, so enabling the row brings the fill back from 0.5
        // to 1.
        engine::Color fill = m_slider->filledAreaColor();
        fill.a = disabled ? 0.5f : 1.0f;
        m_slider->set_filledAreaColor(fill);
    }
    // a hidden row's slider takes no drags either; the handle is what takes them
    const bool takesTaps = m_valueRow.PartsTakeTaps();
    slider->set_isInteractive(takesTaps);
    kplIGui3dButtonProController* handle = m_slider->handler();
    // The handle has a stricter condition than the slider: in timer mode the slider item stays
    // interactive, but the handle takes no drags.
    if (kplIGui3dItem* h = handle ? handle->item() : nullptr) h->set_isInteractive(takesTaps && !isTimerMode());
}

// ---- taps

void kplGui3dTavColorLightRow::onColorTap() {
    if (isTimerMode()) {
        if (m_hooks.clickComponent) m_hooks.clickComponent();
        return;
    }
    kplIGui3dItem* row = rowItem();
    if (row && row->eVisualStyle() == EStyle::IconStyle) {
        SetSwitchState(!m_switchState);
        if (m_hooks.switchTapped) m_hooks.switchTapped();
        return;
    }
    if (m_hooks.colorPopUp) m_hooks.colorPopUp();
}

void kplGui3dTavColorLightRow::onColorLongPress() {
    kplIGui3dItem* row = rowItem();
    // In the other styles a plain tap already opens the pop-up, so the long press does nothing.
    if (isTimerMode() || !row || row->eVisualStyle() != EStyle::IconStyle) return;
    if (m_hooks.colorPopUp) m_hooks.colorPopUp();
}

void kplGui3dTavColorLightRow::onSwitchTap() {
    if (isTimerMode()) {
        // the toggle flipped its selection on its own: it goes back to the state
        if (kplIGui3dButtonProController* sw = m_switch.get()) sw->set_selected(m_switchState);
        if (m_hooks.clickComponent) m_hooks.clickComponent();
        return;
    }
    // m_switchState decides, not the button's own selection: from off, the toggle has selected
    // itself and this writes the same "on" back, then repaints the icon.
    SetSwitchState(!m_switchState);
    if (m_hooks.switchTapped) m_hooks.switchTapped();
}

// ---- numeric pad

void kplGui3dTavColorLightRow::onHandleLongPress() {
    kplIGui3dItem* row = rowItem();
    // A second long press while a pad is open is ignored, so there is one pad at a time.
    if (!row || row->eVisualStyle() != EStyle::RowStyle || numericPad()) return;
    const double shown = kplMathUtility::RoundWithStep(m_slider ? m_slider->value() : 0, 1, 1);
    // The handler passes on an entry that is not a number too, with valid false; judging it is
    // left to padSaved.
    const bool opened = m_valueRow.OpenNumericPad(shown, [this](kplIGui3dTavNumericPadProController& pad) {
        bool valid = false;
        const double value = pad.GetValue(valid);
        if (m_hooks.padSaved) m_hooks.padSaved(value, valid);
    });
    // Fetched only now, as there was no pad before OpenNumericPad; a failed opening leaves the row
    // as it was.
    kplIGui3dTavNumericPadProController* pad = numericPad();
    if (!opened || !pad) return;
    // Layout runs on both sides of the pad's Update: the first gives the new pad its place before
    // it is rebuilt, the second lays the row out again with the rebuilt pad.
    Layout();
    pad->Update();
    Layout();
}
