/*
 * Blinks a bar between two colours. onAwake turns the button body it wraps into a plain red bar,
 * onEnable paints colour A and starts the co_Blink routine on the component, and the routine calls
 * blink_step once per frame until the body is gone. The steps share m_startColor and m_phase,
 * which co_Blink resets before the first one. onAwake has to come first, since onEnable does
 * nothing while m_component is null.
 */
#include "widgets/containers/kplGui3dTavLogBarProController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

kplGui3dTavLogBarProController::kplGui3dTavLogBarProController()
    : m_base(std::make_unique<kplGui3dButtonProController>()) {}

kplGui3dTavLogBarProController::~kplGui3dTavLogBarProController() = default;

void kplGui3dTavLogBarProController::onAwake(engine::Component* behaviour) {
    if (!behaviour || !behaviour->sceneObject()) return;
    m_component = behaviour;
    m_base->onAwake(behaviour);
    kplIGui3dItem* body = m_base->item();
    if (!body) return;
    m_base->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    // the bar has no layout of its own: its item's changes need nothing more
    kplGui3dPanelParts::Follow(*body, {});
    m_base->set_label("Recording...");
    if (kplIGui3dMeshText* text = m_base->text()) {
        text->set_fontSize(0.25f * kplGui3dPanelParts::RowHeight());
        text->set_anchor(engine::TextAnchor::MiddleCenter);
        text->Update();
    }
    if (kplIGui3dMesh* mesh = body->mesh()) {
        mesh->set_texture(nullptr);
        mesh->set_color(engine::Color(1, 0, 0, 1));
        mesh->Update();
    }
    m_zHeight = m_base->zHeight() - 0.001f;
}

void kplGui3dTavLogBarProController::onEnable() {
    if (!m_component) return;
    // A blink still running from an earlier enabling is stopped first; two at once would both
    // advance m_phase and double the speed.
    m_component->StopRoutine(kBlink);
    paint(m_colorA);
    engine::SceneObject* obj = m_component->sceneObject();
    if (obj && obj->activeInHierarchy()) m_component->StartRoutine(kBlink, co_Blink());
}

void kplGui3dTavLogBarProController::onDestroy() {
    // With the component forgotten, a later onEnable returns at once.
    m_component = nullptr;
    m_base->onDestroy();
}

kplIGui3dItem* kplGui3dTavLogBarProController::item() const { return m_base->item(); }
kplIGui3dMeshText* kplGui3dTavLogBarProController::text() const { return m_base->text(); }
float kplGui3dTavLogBarProController::zHeight() const { return m_base->zHeight() + m_zHeight; }
void kplGui3dTavLogBarProController::Update() { m_base->Update(); }

void kplGui3dTavLogBarProController::paint(const engine::Color& c) {
    kplIGui3dItem* body = m_base->item();
    if (kplIGui3dMesh* mesh = body ? body->mesh() : nullptr) {
        mesh->set_color(c);
        mesh->Update();
    }
}

engine::Routine kplGui3dTavLogBarProController::co_Blink() {
    // Copied here, so a set_colorA during the blink shows at its next start.
    m_startColor = engine::Color32(m_colorA);
    m_phase = 0;
    if (!m_isAnimated) {
        paint(m_colorA);
        co_return;
    }
    while (blink_step()) co_await engine::NextFrame{};
}

bool kplGui3dTavLogBarProController::blink_step() {
    if (!m_base->item()) return false;
    // At 60 frames a second a step adds about 0.0056. After 0.75 s the phase is 0.25 and the
    // weight sin(pi/4) = 0.71; after 1.5 s the weight is 1, full colour B.
    m_phase += engine::Time::deltaTime() / kCycle;
    // the weight of the unwrapped phase: the step that reaches 1 shows the start colour
    const float w = std::sin(std::numbers::pi_v<float> * m_phase);
    // Just past 1 the sine is slightly negative; the clamp below turns that into weight 0.
    if (m_phase >= 1) m_phase = 0;
    paint(engine::Color::Lerp(engine::Color(m_startColor), m_colorB, std::clamp(w, 0.0f, 1.0f)));
    if (kplIGui3dMeshText* text = m_base->text()) text->Update();
    return true;
}
