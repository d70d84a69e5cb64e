/*
 * Runs a row that holds an on/off value, shown by a switch, and a second button that asks for a
 * pop-up. onAwake builds both buttons and hooks their taps; update_presentation then places them
 * by the row's visual style. m_switchState is the one source of the value: taps and SetValue write
 * it, and paint_switch draws the switch from it and the current icon. The handlers check timer
 * mode first, since a tap then reports a click on the row and leaves the value alone. Hide,
 * disable and timer flags are kept by m_row.
 */
#include "widgets/values/kplGui3dTavRowChronothermostatProController.h"

#include "engine/Redraw.h"
#include "engine/Transform.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/rows/kplGui3dTavCommandRow.h"

using engine::Vector3;
using EStyle = kplGui3dItemEVisualStyle;
using kpl::Stage::Gui::System;

namespace {

constexpr float kPartDepth = -0.001f;

template <class Ref>
kplIGui3dItem* ItemOf(const Ref& ref) {
    auto* c = ref.get();
    return c ? c->item() : nullptr;
}

// A button of the row: a child of the row item at local z -0.001 with an empty label and
// a look that never changes on a touch.
kplControllerRef<kplIGui3dButtonProController> NewButton(kplIGui3dItem& row) {
    // The ref is returned even when it has no item, so callers test for the item before they use
    // the button.
    kplControllerRef<kplIGui3dButtonProController> button = System::CreateButtonRef();
    kplIGui3dItem* item = ItemOf(button);
    if (!item) return button;
    item->transform()->SetParent(row.transform(), false);
    const Vector3 p = item->transform()->localPosition();
    item->transform()->set_localPosition({p.x, p.y, kPartDepth});
    item->set_layer(row.layer());
    button->set_label("");
    button->onGfxStateCallback().Set(&kplGui3dPanelParts::IgnoreGfxState);
    return button;
}

// The size has to be set first, because the picture's scale is calculated from the item's size as
// it stands after that call.
void Place(kplIGui3dItem& item, float x, float y, float z, float side, float pictureScale) {
    item.set_size({side, side, 0});
    item.transform()->set_localPosition({x, y, z});
    if (kplIGui3dMesh* mesh = item.mesh()) {
        mesh->set_scale(vnUtility::CalculateScale(item.size(), pictureScale));
        mesh->Update();
    }
}

} // namespace

kplGui3dTavRowChronothermostatProController::kplGui3dTavRowChronothermostatProController() = default;
kplGui3dTavRowChronothermostatProController::~kplGui3dTavRowChronothermostatProController() = default;

// The handlers and part getters capture this, so the controller must outlive them. Without a row
// item neither button is made, and update_presentation returns early from then on.
void kplGui3dTavRowChronothermostatProController::onAwake(engine::Component* behaviour) {
    m_row.Awake(behaviour, [this] { update_presentation(); });
    kplIGui3dItem* row = m_baseItem.item();
    if (!row) return;
    m_switch = NewButton(*row);
    if (kplIGui3dButtonProController* sw = m_switch.get(); sw && sw->item()) {
        // Paints the switch at once with the stored value and icon, so its look does not depend on
        // a first SetValue or SetIcon.
        paint_switch();
        sw->set_toggle(true);
        sw->set_longDown(true);
        sw->onClickedCallback() += [this](kplIGui3dButtonProController*) { on_switch_tap(); };
        sw->onLongDownCallback() += [this](kplIGui3dButtonProController*) { on_switch_long_down(); };
    }

    m_chronothermostatButton = NewButton(*row);
    if (kplIGui3dItem* item = ItemOf(m_chronothermostatButton)) {
        // Named so that input scripts can reach it, as the launcher rows' buttons are.
        item->set_name("_chronothermostatButton");
        if (kplIGui3dMesh* mesh = item->mesh()) {
            kplIGui3dSkinPro* skin = System::skin();
            // Without a skin the button gets no texture but still takes its taps.
            mesh->set_texture(skin ? skin->tavChronothermostatTexture() : nullptr);
            mesh->set_textureSize({1, 1});
            mesh->set_textureOffset({0, 0});
            mesh->set_color(engine::Color::white());
            mesh->Update();
        }
        m_chronothermostatButton->onClickedCallback() += [this](kplIGui3dButtonProController*) { on_pop_up_tap(); };
    }

    // Parts are handed over as getters, so each call looks up the controller held at that time, or
    // null if there is none.
    m_row.AddPart([this]() -> kplIGui3dBaseController* { return m_switch.get(); });
    m_row.AddPart([this]() -> kplIGui3dBaseController* { return m_chronothermostatButton.get(); });
    m_zHeight = kPartDepth;
}

void kplGui3dTavRowChronothermostatProController::onDestroy() { m_row.Destroy(); }

kplIGui3dMeshText* kplGui3dTavRowChronothermostatProController::switchLabel() const {
    kplIGui3dButtonProController* sw = m_switch.get();
    return sw ? sw->text() : nullptr;
}

// ---- value and picture

void kplGui3dTavRowChronothermostatProController::paint_switch() {
    // Without a mesh nothing is drawn, but the value and icon are already stored by the callers
    // and a later paint uses them.
    kplIGui3dItem* item = ItemOf(m_switch);
    kplIGui3dMesh* mesh = item ? item->mesh() : nullptr;
    if (!mesh) return;
    kplGui3dTavCommandRow::ShowLook(*mesh, m_iconSwitch, m_switchState);
    engine::Redraw::MarkSceneChanged();
}

// Raises no value-change callback, so a listener can call it from inside that callback without
// starting a loop. The button's own selection is not written here; on_switch_tap works from
// m_switchState and writes the selection itself.
void kplGui3dTavRowChronothermostatProController::SetValue(bool value) {
    m_switchState = value;
    paint_switch();
}

void kplGui3dTavRowChronothermostatProController::SetIcon(std::optional<IconModel> icon) {
    // No icon means keep the current one, not clear it.
    if (!icon) return;
    m_iconSwitch = std::move(*icon);
    paint_switch();
}

// ---- flags

void kplGui3dTavRowChronothermostatProController::set_IsHide(bool value) {
    if (m_row.set_IsHide(value)) update_presentation();
}

void kplGui3dTavRowChronothermostatProController::set_IsDisable(bool value) {
    if (m_row.set_IsDisable(value)) update_presentation();
}

void kplGui3dTavRowChronothermostatProController::DisableAllInteraction(bool value) {
    // The row item is written after m_row has handled the call, so the combined rule has the last
    // word: with false on a disabled row it still takes no touches.
    m_row.DisableAllInteraction(value);
    // a disabled row item stays untouchable (its base row's rule)
    if (kplIGui3dItem* row = m_baseItem.item()) row->set_isInteractive(!value && !m_row.IsDisable());
}

// ---- taps

void kplGui3dTavRowChronothermostatProController::on_switch_tap() {
    kplIGui3dButtonProController* sw = m_switch.get();
    if (m_row.isTimerMode()) {
        // the toggle flipped its selection on its own: it goes back to the value
        if (sw) sw->set_selected(m_switchState);
        m_onClickComponentCallback();
        return;
    }
    // The new value comes from the stored state, not from the button's selection. From false, a
    // tap stores true, selects the button and calls the listeners, who already read true from
    // GetValue() and "1" from GetValueAsString(). If one of them calls SetValue(false), the
    // repaint below shows false.
    m_switchState = !m_switchState;
    if (sw) sw->set_selected(m_switchState);
    m_onValueChangeCallback(this);
    // a listener may have set the value again
    paint_switch();
}

// In icon style the pop-up button is hidden, so a long press on the switch takes its place;
// on_pop_up_tap turns icon style away, so one style never has both ways in.
void kplGui3dTavRowChronothermostatProController::on_switch_long_down() {
    kplIGui3dItem* row = m_baseItem.item();
    if (m_row.isTimerMode() || !row || row->eVisualStyle() != EStyle::IconStyle) return;
    m_onChronothermostatPopUpClick(this);
}

void kplGui3dTavRowChronothermostatProController::on_pop_up_tap() {
    kplIGui3dItem* row = m_baseItem.item();
    if (m_row.isTimerMode() || !row || row->eVisualStyle() == EStyle::IconStyle) return;
    m_onChronothermostatPopUpClick(this);
}

// ---- layout

void kplGui3dTavRowChronothermostatProController::update_presentation() {
    kplIGui3dItem* row = m_baseItem.item();
    kplIGui3dItem* sw = ItemOf(m_switch);
    kplIGui3dItem* popUp = ItemOf(m_chronothermostatButton);
    if (!row || !sw || !popUp) return;
    const Vector3 size = row->size();
    const float W = size.x, H = size.y;
    // The switch's depth is read back and used for both buttons, so a new layout changes x and y
    // but keeps them on one plane.
    const float z = sw->transform()->localPosition().z;
    if (row->eVisualStyle() == EStyle::RowStyle) {
        // With W = 0.4 and H = 0.1 the switch is 0.1 wide at x = 0.3 and the pop-up button is at x
        // = 0.2, edge to edge. In the other styles the switch stands at (0.4 - 0.1) / 2 = 0.15.
        Place(*sw, W - H, 0, z, H, 0.75f);
        popUp->set_isActive(true);
        Place(*popUp, W - 2 * H, 0, z, H, 0.5f);
        m_baseItem.set_titleFitsHeight(true);
        // the label ends before the programme button's square
        if (kplIGui3dMeshText* label = m_baseItem.text()) {
            // Both button widths are read from the items, so this has to follow the two Place
            // calls. With H = 0.1 they take 0.2 of the width, besides the label's own offset.
            m_baseItem.set_overflowScale(
                vnUtility::TextOverFlowScale({label->offset().x, sw->size().x, popUp->size().x}, W));
            label->Update();
        }
    } else {
        Place(*sw, (W - H) / 2, 0, z, H, 0.75f);
        popUp->set_isActive(false);
    }
    m_row.FinishLayout();
    // the row item takes touches again only when DisableAllInteraction allows it
    if (m_row.disableAllInteraction()) row->set_isInteractive(false);
    engine::Redraw::MarkSceneChanged();
}
