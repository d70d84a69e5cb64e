/*
 * Holds the row's on/off value in m_switchState and keeps the toggle button's selection in line
 * with it. The button's state callback redraws the picture from the selection, while its click
 * goes to onTap, which works out the new value, writes it back to the button and raises the event.
 * SetValue updates value, selection and picture without an event. Blinking is left to m_row, which
 * is given a lambda that makes a new coBlink routine on each call.
 */
#include "widgets/rows/kplGui3dTavRowSwitchProController.h"

#include "engine/Component.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplSelectable.h"

kplGui3dTavRowSwitchProController::kplGui3dTavRowSwitchProController() = default;
kplGui3dTavRowSwitchProController::~kplGui3dTavRowSwitchProController() = default;

void kplGui3dTavRowSwitchProController::onAwake(engine::Component* behaviour) {
    m_row.Awake(behaviour, [this] { update_presentation(); });
    if (kplIGui3dButtonProController* button = m_row.CreateButton()) {
        if (kplIGui3dItem* item = button->item()) {
            item->set_name("_switch");
            if (kplSelectable* selectable = item->selectable()) selectable->set_parentNotify(true);
        }
        button->set_toggle(true);
        button->onGfxStateCallback().Set(
            [this](kplIGui3dButtonProController*, kplGui3dButtonProControllerEGfxState) { onGfxState(); });
        button->onClickedCallback() += [this](kplIGui3dButtonProController*) { onTap(); };
    }
    m_zHeight = -0.001f;
}

void kplGui3dTavRowSwitchProController::onDestroy() { m_baseItem.onDestroy(); }

void kplGui3dTavRowSwitchProController::onEnable() {
    m_row.OnEnabled([this] { return m_row.coBlink(); });
}

kplIGui3dMeshText* kplGui3dTavRowSwitchProController::switchText() const {
    kplIGui3dButtonProController* button = m_row.button();
    return button ? button->text() : nullptr;
}

void kplGui3dTavRowSwitchProController::show_selection_picture() {
    kplIGui3dButtonProController* button = m_row.button();
    kplIGui3dMesh* mesh = m_row.buttonMesh();
    if (!button || !mesh) return;
    // The choice follows the button's selection, not m_switchState. On and off are separate
    // records, so both are drawn with the normal look (false); if the chosen record is empty, the
    // mesh keeps its picture.
    const std::optional<IconModel>& icon = button->selected() ? m_iconOn : m_iconOff;
    if (icon) kplGui3dTavCommandRow::ShowLook(*mesh, *icon, false);
}

void kplGui3dTavRowSwitchProController::onGfxState() {
    if (m_row.isTimerMode()) return;
    show_selection_picture();
}

void kplGui3dTavRowSwitchProController::onTap() {
    kplIGui3dButtonProController* button = m_row.button();
    if (m_row.isTimerMode()) {
        // the toggle flipped its selection on its own: it goes back to the state, and the
        // picture (left alone in timer mode) never changed
        if (button) button->set_selected(m_switchState);
        m_onClickComponentCallback();
        return;
    }
    switch (m_switchMode) {
    case EGfxSwitchMode::Normal: m_switchState = !m_switchState; break;
    case EGfxSwitchMode::SendOnlyOn: m_switchState = true; break;
    case EGfxSwitchMode::SendOnlyOff: m_switchState = false; break;
    }
    // The toggle has already flipped itself, so the selection must be set from the state again.
    // With SendOnlyOn and the state already on, the tap turns the selection off, the state stays
    // true and this line turns the selection back on.
    if (button) button->set_selected(m_switchState);
    m_onValueChangeCallback(this);
}

void kplGui3dTavRowSwitchProController::SetValue(bool newValue) {
    m_switchState = newValue;
    if (kplIGui3dButtonProController* button = m_row.button()) button->set_selected(newValue);
    // Drawn directly because onGfxState returns early in timer mode, where a new selection alone
    // would not change the picture.
    show_selection_picture();
}

void kplGui3dTavRowSwitchProController::SetIcon(std::optional<IconModel> iconOff, std::optional<IconModel> iconOn) {
    m_iconOff = std::move(iconOff);
    m_iconOn = std::move(iconOn);
    // Both records are stored even when there is no mesh yet. Only the one that matches the
    // current state is drawn, so with the state off a new on picture waits until the switch is
    // turned on.
    const std::optional<IconModel>& icon = m_switchState ? m_iconOn : m_iconOff;
    if (kplIGui3dMesh* mesh = m_row.buttonMesh(); mesh && icon) kplGui3dTavCommandRow::ShowLook(*mesh, *icon, false);
}

void kplGui3dTavRowSwitchProController::set_IsHide(bool value) {
    if (m_row.set_IsHide(value)) update_presentation();
}

void kplGui3dTavRowSwitchProController::set_IsDisable(bool value) {
    if (m_row.set_IsDisable(value)) update_presentation();
}

void kplGui3dTavRowSwitchProController::set_isBlinking(bool value) {
    // co_Manager is passed no value, so the flag has to be in m_row before the call.
    m_row.set_isBlinking(value);
    co_Manager();
}

void kplGui3dTavRowSwitchProController::co_Manager() {
    m_row.co_Manager([this] { return m_row.coBlink(); });
}

void kplGui3dTavRowSwitchProController::update_presentation() {
    m_row.LayoutButton();
    m_row.ApplyHideDisable();
    m_row.LayoutBase();
}
