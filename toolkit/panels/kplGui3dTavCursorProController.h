#pragma once
// kplGui3dTavCursorProController: the blinking text caret of the panels. The app has one,
// the GUI system's shared caret, which the text field being edited borrows, places and
// sizes; the caret itself knows nothing of text.
//
// It is a panel button (built on the shell's own object) whose look is frozen (a
// graphic-state handler that does nothing), drawn as the button's plain rectangle:
// no picture, no label. Built hidden and fully transparent.
//
// Blinking is one of the shell's routines, changing only the alpha of the rectangle's
// colour once per step:
//   "co_BlinkNormal" (Normal 0.5 s, NormalRapid 0.3 s, NormalSlow 0.7 s): shown one
//     step, hidden one step, the first change one step after the start;
//   "co_BlinkFade" (Fade 0.07 s, FadeRapid 0.04 s, FadeSlow 0.09 s): the alpha drops by
//     20 of 255 at once and then every step, as an 8-bit value (after 15 comes 251);
//     a rectangle found fully transparent starts again from 255 - 20.
// Start, Stop, Hide and the shell's re-activation stop every routine of the shell before
// they start one, so one blink runs at most. The engine ends the routines when the
// caret's object (or a parent) is deactivated; when it becomes active again a caret
// that was blinking starts again, shown, in the same mode, and a stopped one stays
// stopped. After the shell is gone Start, Stop and Hide change only the colour.
//
// Built by onAwake (from its shell, kplGui3dTavCursorPro); main thread only.
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "toolkit/core/kplIGui3dTavCursorProController.h"
#include "toolkit/panels/kplGui3dButtonProController.h"

#include <memory>

namespace engine {
class Component;
}

class kplGui3dTavCursorProController final : public kplIGui3dTavCursorProController {
public:
    using EBlinkType = kplGui3dTavCursorProControllerEBlinkType;

    // colorA starts as the current skin's text colour (white without a skin).
    kplGui3dTavCursorProController();
    ~kplGui3dTavCursorProController() override;
    kplGui3dTavCursorProController(const kplGui3dTavCursorProController&) = delete;
    kplGui3dTavCursorProController& operator=(const kplGui3dTavCursorProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // The base button's onDestroy.
    void onDestroy() { m_base.onDestroy(); }
    // The shell became active again.
    void onEnable();

    kplIGui3dItem* item() const override { return m_base.item(); }
    kplIGui3dMeshText* text() const override { return m_base.text(); }
    float zHeight() const override { return m_base.zHeight() + m_zHeight; }
    void Update() override { m_base.Update(); }

    engine::Color32 colorA() const override { return m_colorA; }
    void set_colorA(const engine::Color32& color) override { m_colorA = color; }
    EBlinkType blinkMode() const override { return m_blinkMode; }
    void set_blinkMode(EBlinkType mode) override { m_blinkMode = mode; }
    std::shared_ptr<engine::Texture2D> cursorTexture() const override;
    void set_cursorTexture(std::shared_ptr<engine::Texture2D> texture) override;
    void Start() override;
    void Stop() override;
    void Hide() override;
    bool GetValue() const override { return m_isOnAnimation; }

    // The seconds between two changes of a mode; none for a value that is no mode.
    static float StepOf(EBlinkType mode);

private:
    // Starts the blink of the current mode (stopping every routine first), or stops it.
    void co_Manager(bool start);
    engine::Routine co_BlinkNormal(float speed);
    engine::Routine co_BlinkFade(float speed);
    engine::Color mesh_color() const;
    void set_mesh_color(const engine::Color& color);

    engine::Handle<engine::Component> m_behaviour;
    kplGui3dButtonProController m_base;
    bool m_isOnAnimation = false;
    engine::Color32 m_colorA;
    EBlinkType m_blinkMode = EBlinkType::Normal;
    float m_zHeight = 0;
    // The alpha the caret was started in: a blink started again shows it first.
    float m_shownAlpha = 1;
};
