#pragma once
// kplGui3dTavLogBarProController: the recording bar, a coloured bar with a centred text
// on a panel button body that never shows a press. Built red with the text
// "Recording..."; enabling it (onEnable, at creation and at every reactivation of its
// object) paints it colour A and, while its object is active, starts the blink "co_Blink"
// on the component: one step per engine frame, the colour goes from colour A to colour
// B and back in 3 s, until the object is deactivated or the component destroyed. With
// isAnimated false the blink only paints colour A and ends.
//
// colorA and isAnimated are read when the blink starts, colorB at every step.
// Built by onAwake (from its shell, kplGui3dTavRecordingBarPro); main thread only.
#include "engine/Color.h"
#include "engine/Color32.h"
#include "engine/Routine.h"
#include "toolkit/core/kplIGui3dTavLogBarProController.h"

#include <memory>

namespace engine {
class Component;
}

class kplGui3dButtonProController;

class kplGui3dTavLogBarProController final : public kplIGui3dTavLogBarProController {
public:
    static constexpr const char* kBlink = "co_Blink";
    // One blink cycle, in seconds.
    static constexpr float kCycle = 3.0f;

    kplGui3dTavLogBarProController();
    ~kplGui3dTavLogBarProController() override;
    kplGui3dTavLogBarProController(const kplGui3dTavLogBarProController&) = delete;
    kplGui3dTavLogBarProController& operator=(const kplGui3dTavLogBarProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // The enabling step: colour A, then the blink restarted while the object is active.
    void onEnable();
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override;
    void Update() override;

    engine::Color colorA() const override { return m_colorA; }
    void set_colorA(const engine::Color& c) override { m_colorA = c; }
    engine::Color colorB() const override { return m_colorB; }
    void set_colorB(const engine::Color& c) override { m_colorB = c; }
    bool isAnimated() const override { return m_isAnimated; }
    void set_isAnimated(bool v) override { m_isAnimated = v; }

private:
    engine::Routine co_Blink();
    // One blink step; false when the blink is over.
    bool blink_step();
    void paint(const engine::Color& c);

    std::unique_ptr<kplGui3dButtonProController> m_base;
    engine::Component* m_component = nullptr;
    engine::Color m_colorA = engine::Color::white();
    engine::Color m_colorB = engine::Color::black();
    bool m_isAnimated = true;
    float m_zHeight = 0;
    // kept between the blink's steps
    engine::Color32 m_startColor;
    float m_phase = 0;
};
