/*
 * Keeps one on/off value, m_scenarioState, and the icon's fade in step with it. onAwake has to
 * come first: it hands the component to m_row and hooks up the button, whose press looks go to
 * onPressLook and whose taps go to onTap. A tap outside timer mode and a SetValue call both end in
 * co_Manager, which starts or stops the fade, and onEnable makes that choice again when the
 * component is enabled.
 */
#include "widgets/rows/kplGui3dTavRowScenarioProController.h"

#include "engine/Color32.h"
#include "engine/Component.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dButtonProController.h"

#include <cstdint>

using EGfxState = kplGui3dButtonProControllerEGfxState;

kplGui3dTavRowScenarioProController::kplGui3dTavRowScenarioProController() = default;
kplGui3dTavRowScenarioProController::~kplGui3dTavRowScenarioProController() = default;

void kplGui3dTavRowScenarioProController::onAwake(engine::Component* behaviour) {
    m_row.Awake(behaviour, [this] { update_presentation(); });
    if (kplIGui3dButtonProController* button = m_row.CreateButton()) {
        kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
        kplIGui3dMesh* mesh = m_row.buttonMesh();
        if (mesh && skin && skin->tavIcons()) {
            // The atlas entry packs a rectangle into one vector: x and y are the size, z and w the
            // offset. An entry of (0.25, 0.25, 0.5, 0) would show a quarter-wide, quarter-high
            // piece that starts halfway along the texture.
            const engine::Vector4 c = skin->tavIcons()->Get("star");
            mesh->set_texture(skin->tavIcons()->texture());
            mesh->set_textureSize({c.x, c.y});
            mesh->set_textureOffset({c.z, c.w});
        }
        button->set_toggle(false);
        button->onGfxStateCallback().Set(
            [this](kplIGui3dButtonProController*, EGfxState state) { onPressLook(state); });
        if (mesh) {
            mesh->set_color(engine::Color::white());
            mesh->Update();
        }
        button->onClickedCallback().Set([this](kplIGui3dButtonProController*) { onTap(); });
    }
    m_zHeight = -0.001f;
}

void kplGui3dTavRowScenarioProController::onDestroy() { m_baseItem.onDestroy(); }

void kplGui3dTavRowScenarioProController::onEnable() {
    engine::Component* c = m_row.behaviour();
    if (!c) return;
    // Stopping comes before starting, so enabling the row twice still leaves a single fade on the
    // component.
    c->StopAllRoutines();
    if (isScenarioGfxActive() && m_scenarioState) c->StartRoutine(kFadeRoutine, co_Blink());
}

bool kplGui3dTavRowScenarioProController::isScenarioGfxActive() const {
    kplIGui3dItem* button = m_row.buttonItem();
    return button && button->isActive();
}

kplIGui3dMeshText* kplGui3dTavRowScenarioProController::scenarioText() const {
    kplIGui3dButtonProController* button = m_row.button();
    return button ? button->text() : nullptr;
}

void kplGui3dTavRowScenarioProController::onPressLook(EGfxState state) {
    if (m_row.isTimerMode()) return;
    // States other than these two leave the picture as it is.
    if (state == EGfxState::NotSelected)
        m_row.ShowLook(false);
    else if (state == EGfxState::Selected)
        m_row.ShowLook(true);
}

void kplGui3dTavRowScenarioProController::onTap() {
    if (m_row.IsHide()) return;
    if (m_row.isTimerMode()) {
        m_onClickComponentCallback();
        return;
    }
    if (m_onValueChangeCallback.Empty()) return;
    // The value flips before the event, so a handler that reads GetValue sees the new one.
    // co_Manager runs after it, so if the handler calls SetValue, the fade follows that last
    // value.
    m_scenarioState = !m_scenarioState;
    m_onValueChangeCallback(this);
    co_Manager();
}

void kplGui3dTavRowScenarioProController::SetValue(bool newValue) {
    // Raises no event. Setting true again while the fade runs restarts it.
    m_scenarioState = newValue;
    co_Manager();
}

void kplGui3dTavRowScenarioProController::set_IsHide(bool value) {
    if (m_row.set_IsHide(value)) update_presentation();
}

void kplGui3dTavRowScenarioProController::set_IsDisable(bool value) {
    if (m_row.set_IsDisable(value)) update_presentation();
}

void kplGui3dTavRowScenarioProController::co_Manager() {
    engine::Component* c = m_row.behaviour();
    kplIGui3dMesh* mesh = m_row.buttonMesh();
    if (m_scenarioState) {
        if (c) c->StopAllRoutines();
        kplIGui3dItem* row = item();
        // A row that is inactive in the hierarchy gets no routine here; onEnable starts the fade
        // once the component is enabled.
        if (c && row && row->isActiveInHierarchy()) c->StartRoutine(kFadeRoutine, co_Blink());
        return;
    }
    const engine::Color32 colour = mesh ? engine::Color32(mesh->color()) : engine::Color32(255, 255, 255, 255);
    if (c) c->StopAllRoutines();
    // Only the alpha is replaced: a fade caught at (200, 100, 50, 35) ends as (200, 100, 50, 255).
    if (mesh) mesh->set_color(engine::Color(engine::Color32(colour.r, colour.g, colour.b, 255)));
}

engine::Routine kplGui3dTavRowScenarioProController::co_Blink() { return m_row.coFade(); }

void kplGui3dTavRowScenarioProController::update_presentation() {
    m_row.LayoutButton();
    m_row.ApplyHideDisable();
    m_row.LayoutBase();
}
