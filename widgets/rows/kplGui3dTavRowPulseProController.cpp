/*
 * Turns presses on the command row's button into a momentary value: press and release set
 * m_pulseState, switch the look through m_row and raise onValueChangeCallback. m_pressed ties the
 * two halves together, so the button's up event, onDisable and onDestroy can all call onRelease
 * and only the first has an effect. Looks, blinking and button layout are delegated to m_row,
 * which works on m_baseItem.
 */
#include "widgets/rows/kplGui3dTavRowPulseProController.h"

#include "engine/Component.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dSkinPro.h"

namespace {

// The skin's app icon sheet cut to `cell` on `mesh` (nothing without a skin or sheet).
void ShowAtlasCell(kplIGui3dMesh* mesh, const char* cell) {
    kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
    if (!mesh || !skin || !skin->tavIcons()) return;
    // The cell comes back as one vector: x and y are the texture size, z and w the offset.
    const engine::Vector4 c = skin->tavIcons()->Get(cell);
    mesh->set_texture(skin->tavIcons()->texture());
    mesh->set_textureSize({c.x, c.y});
    mesh->set_textureOffset({c.z, c.w});
    mesh->Update();
}

} // namespace

kplGui3dTavRowPulseProController::kplGui3dTavRowPulseProController() = default;
kplGui3dTavRowPulseProController::~kplGui3dTavRowPulseProController() = default;

void kplGui3dTavRowPulseProController::onAwake(engine::Component* behaviour) {
    m_row.Awake(behaviour, [this] { update_presentation(); });
    m_baseItem.set_PercentualAreaRegion(50);
    if (kplIGui3dButtonProController* button = m_row.CreateButton()) {
        ShowAtlasCell(m_row.buttonMesh(), "perimeter");
        button->onDownCallback() += [this](kplIGui3dButtonProController*) { onPress(); };
        button->onUpCallback() += [this](kplIGui3dButtonProController*) { onRelease(); };
        button->onClickedCallback() += [this](kplIGui3dButtonProController*) { onTap(); };
    }
    m_zHeight = -0.001f;
}

void kplGui3dTavRowPulseProController::onDestroy() {
    // Must come first: the release changes the look and calls the handler while the row's parts
    // still exist.
    onRelease();
    m_baseItem.onDestroy();
}

void kplGui3dTavRowPulseProController::onEnable() {
    m_row.OnEnabled([this] { return m_row.coBlink(); });
}

void kplGui3dTavRowPulseProController::onDisable() { onRelease(); }

void kplGui3dTavRowPulseProController::onPress() {
    if (m_row.isTimerMode() || m_row.IsHide()) return;
    // Set before the callback, so a handler that disables the row already finds a press to
    // release.
    m_pressed = true;
    m_pulseState = true;
    m_row.ShowLook(true);
    m_onValueChangeCallback(this);
}

void kplGui3dTavRowPulseProController::onRelease() {
    // Cleared before the callback below, so a second end of the same press, even from inside the
    // handler, raises nothing.
    if (!m_pressed) return;
    m_pressed = false;
    m_pulseState = false;
    m_row.ShowLook(false);
    m_onValueChangeCallback(this);
}

void kplGui3dTavRowPulseProController::onTap() {
    if (m_row.isTimerMode() && !m_row.IsHide()) m_onClickComponentCallback();
}

void kplGui3dTavRowPulseProController::SetValue(bool newValue) {
    // Neither raises the callback nor touches m_pressed, so a value set from code is not a press
    // and gets no release.
    m_pulseState = newValue;
    m_row.ShowLook(newValue);
}

void kplGui3dTavRowPulseProController::set_IsHide(bool value) {
    // The layout runs only when m_row returns true for the new value.
    if (m_row.set_IsHide(value)) update_presentation();
}

void kplGui3dTavRowPulseProController::set_IsDisable(bool value) {
    if (m_row.set_IsDisable(value)) update_presentation();
}

void kplGui3dTavRowPulseProController::set_isBlinking(bool value) {
    m_row.set_isBlinking(value);
    co_Manager();
}

void kplGui3dTavRowPulseProController::co_Manager() {
    m_row.co_Manager([this] { return m_row.coBlink(); });
}

void kplGui3dTavRowPulseProController::update_presentation() {
    m_row.LayoutButton();
    m_row.ApplyHideDisable();
    m_row.LayoutBase();
}
