/*
 * Shows and blinks the caret by rewriting the colour of the base button's rectangle, mostly its
 * alpha. Start, Stop and Hide set the colour and the item's active state and leave the routines to
 * co_Manager, which runs them on the shell stored by onAwake. m_isOnAnimation records that a blink
 * is wanted, so that onEnable can start it again after a deactivation has ended the routine.
 */
#include "toolkit/panels/kplGui3dTavCursorProController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

namespace {
constexpr const char* kBlinkNormal = "co_BlinkNormal";
constexpr const char* kBlinkFade = "co_BlinkFade";

// Picks the routine in co_Manager; a value that is no mode has already been turned away there by
// its step of 0.
bool IsFade(kplGui3dTavCursorProControllerEBlinkType mode) {
    using E = kplGui3dTavCursorProControllerEBlinkType;
    return mode == E::Fade || mode == E::FadeRapid || mode == E::FadeSlow;
}
} // namespace

// The skin is asked once, here. A later change of skin does not alter m_colorA, and a new colorA
// reaches the rectangle at the next Start or Hide.
kplGui3dTavCursorProController::kplGui3dTavCursorProController() {
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    m_colorA = engine::Color32(skin ? skin->textColor() : engine::Color::white());
}

kplGui3dTavCursorProController::~kplGui3dTavCursorProController() = default;

float kplGui3dTavCursorProController::StepOf(EBlinkType mode) {
    switch (mode) {
    case EBlinkType::Normal: return 0.5f;
    case EBlinkType::NormalRapid: return 0.3f;
    case EBlinkType::NormalSlow: return 0.7f;
    case EBlinkType::Fade: return 0.07f;
    case EBlinkType::FadeRapid: return 0.04f;
    case EBlinkType::FadeSlow: return 0.09f;
    }
    // Reached by a value outside the enumeration; co_Manager takes 0 as an order to do nothing.
    return 0;
}

void kplGui3dTavCursorProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    m_base.onAwake(behaviour);
    kplIGui3dItem* item = m_base.item();
    if (!item) return;
    // no press, state change or Update recolours the caret
    m_base.onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    if (kplIGui3dMesh* mesh = item->mesh()) {
        mesh->set_color({1, 1, 1, 0});
        mesh->set_texture(nullptr);
    }
    if (kplIGui3dMeshText* label = m_base.text()) {
        label->set_text("");
        label->Update();
    }
    item->set_isActive(false);
    m_zHeight = 0;
}

void kplGui3dTavCursorProController::onEnable() {
    engine::Component* shell = m_behaviour.get();
    if (!shell) return;
    const engine::SceneObject* obj = shell->sceneObject();
    if (obj && obj->activeInHierarchy() && m_isOnAnimation) {
        // The routine ended with the deactivation, maybe while the caret was hidden:
        // it starts again shown.
        engine::Color c = mesh_color();
        // co_BlinkNormal takes the alpha it finds at its start as the shown one. Started on a
        // hidden caret it would take 0 and switch between 0 and 0, so the caret would never come
        // back.
        c.a = m_shownAlpha;
        set_mesh_color(c);
        co_Manager(true);
    } else {
        shell->StopAllRoutines();
    }
}

std::shared_ptr<engine::Texture2D> kplGui3dTavCursorProController::cursorTexture() const {
    kplIGui3dItem* item = m_base.item();
    kplIGui3dMesh* mesh = item ? item->mesh() : nullptr;
    return mesh ? mesh->texture() : nullptr;
}

void kplGui3dTavCursorProController::set_cursorTexture(std::shared_ptr<engine::Texture2D> texture) {
    kplIGui3dItem* item = m_base.item();
    kplIGui3dMesh* mesh = item ? item->mesh() : nullptr;
    if (!mesh) return;
    mesh->set_texture(std::move(texture));
    mesh->Update();
}

engine::Color kplGui3dTavCursorProController::mesh_color() const {
    kplIGui3dItem* item = m_base.item();
    kplIGui3dMesh* mesh = item ? item->mesh() : nullptr;
    return mesh ? mesh->color() : engine::Color{0, 0, 0, 0};
}

void kplGui3dTavCursorProController::set_mesh_color(const engine::Color& color) {
    kplIGui3dItem* item = m_base.item();
    if (kplIGui3dMesh* mesh = item ? item->mesh() : nullptr) mesh->set_color(color);
}

// ---- operations

void kplGui3dTavCursorProController::Start() {
    // The colour is written before co_Manager because both routines read their starting colour
    // from the mesh. The item is activated before it too: a shell becoming active runs onEnable,
    // which stops every routine while m_isOnAnimation is still false.
    const engine::Color shown = m_colorA;
    set_mesh_color(shown);
    m_shownAlpha = shown.a;
    if (kplIGui3dItem* item = m_base.item()) item->set_isActive(true);
    co_Manager(true);
    m_isOnAnimation = true;
}

void kplGui3dTavCursorProController::Stop() {
    engine::Color c = mesh_color();
    // A stopped caret is left fully opaque, even if colorA is not. co_Manager does the same, but
    // returns early once the shell is gone, and then this write is the one that counts.
    c.a = 1;
    set_mesh_color(c);
    co_Manager(false);
    m_isOnAnimation = false;
}

void kplGui3dTavCursorProController::Hide() {
    Stop();
    // Has to follow Stop, which would otherwise overwrite colorA's alpha with 1.
    set_mesh_color(m_colorA);
    if (kplIGui3dItem* item = m_base.item()) item->set_isActive(false);
}

// ---- blinking

void kplGui3dTavCursorProController::co_Manager(bool start) {
    engine::Component* shell = m_behaviour.get();
    if (!shell) return;
    if (start) {
        // The mode is read only here, so a blinkMode set during a blink takes effect at the next
        // start.
        const float step = StepOf(m_blinkMode);
        if (step <= 0) return; // not a mode: nothing starts, nothing stops
        shell->StopAllRoutines();
        if (IsFade(m_blinkMode))
            shell->StartRoutine(kBlinkFade, co_BlinkFade(step));
        else
            shell->StartRoutine(kBlinkNormal, co_BlinkNormal(step));
    } else {
        engine::Color c = mesh_color();
        shell->StopAllRoutines();
        c.a = 1;
        set_mesh_color(c);
    }
}

// The colour is captured at the start and written back whole at each step, so a colour set by
// others during the blink lasts one step at most. Only the alpha is read afresh: with 1 at the
// start and a step of 0.5 it becomes 0 after 0.5 s and 1 again after 1 s.
engine::Routine kplGui3dTavCursorProController::co_BlinkNormal(float speed) {
    engine::Color kept = mesh_color();
    const float shown = kept.a;
    co_await engine::WaitSeconds{speed};
    for (;;) {
        const float alpha = mesh_color().a;
        if (alpha != 0 && alpha == shown)
            kept.a = 0;
        else if (alpha == 0)
            kept.a = shown;
        set_mesh_color(kept);
        co_await engine::WaitSeconds{speed};
    }
}

engine::Routine kplGui3dTavCursorProController::co_BlinkFade(float speed) {
    engine::Color32 kept = mesh_color();
    for (;;) {
        // Counting down from 255 the alpha stays odd and never meets 0, so this matters for other
        // starting values: 200 reaches 0 after ten steps, and the next step shows 235.
        if (mesh_color().a == 0) kept.a = 255;
        kept.a = static_cast<std::uint8_t>(kept.a - 20); // modulo 256: 15 becomes 251
        set_mesh_color(kept);
        co_await engine::WaitSeconds{speed};
    }
}
