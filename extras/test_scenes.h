#pragma once
// Two test scenes whose root scripts bring up the GUI system without the rest of the app:
//
// - testChart: the settings database, the GUI system (Tav, 60 frames a second, effects
//   on), the Tav orientation and a display scale of 0.7; at start an empty object
//   "Chart" on the main layer with the engine's interface rectangle and canvas, and a
//   routine that counts every half second until the scene goes (a host for chart
//   experiments: it adds nothing to the canvas).
// - testKeyboard: three buttons "_btn1" to "_btn3" (top, middle, bottom) labelled
//   "Click to edit"; a click opens the on-screen keyboard with an empty text and the
//   clicked button's label shows what is typed, every frame.
//
// Main thread only.
#include "engine/Component.h"
#include "engine/Routine.h"
#include "toolkit/core/kplControllerRef.h"

#include <array>
#include <memory>
#include <string>

namespace engine {
class SceneObject;
class TouchScreenKeyboard;
} // namespace engine

class kplIGui3dButtonProController;

class testChart : public engine::Component {
public:
    static constexpr const char* kRoutine = "co_AddData";
    static constexpr float kTurnSeconds = 0.5f;

    int counter() const { return m_counter; }
    engine::SceneObject* chart() const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Routine co_AddData();

    bool m_stop = false;
    int m_counter = 0;
    bool m_booted = false;
    engine::Handle<engine::SceneObject> m_chart;
};

class testKeyboard : public engine::Component {
public:
    kplIGui3dButtonProController* button(int n) const; // 1 to 3
    kplIGui3dButtonProController* selected() const { return m_selected; }
    const std::string& value() const { return m_value; }

    void OnClick(kplIGui3dButtonProController* button);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    std::array<kplControllerRef<kplIGui3dButtonProController>, 3> m_buttons;
    kplIGui3dButtonProController* m_selected = nullptr;
    std::shared_ptr<engine::TouchScreenKeyboard> m_keyboard;
    std::string m_value;
    bool m_booted = false;
};
