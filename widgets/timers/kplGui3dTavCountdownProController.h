#pragma once
// kplGui3dTavCountdownProController: the countdown panel (see
// kplIGui3dTavCountdownProController). A body button (tavBackgroundTexture,
// tavBackgroundColorB, no caption) holds the fields "_hh", "_mm" and "_ss" across its
// upper half and the buttons "_stopButton" and "_startButton" a button height under its
// middle, Start centred in the left half and Stop in the right half. Each field shows
// only its own part of the time ("05"): hours within the day, minutes, seconds; a
// negative time shows "00".
//
// Start (only while idle) counts down from `time`: the tick routine "co_Tick" on the
// panel's component takes one second off at once and then after every second of engine
// time, shows what is left and, once nothing is left, waits one more second and raises
// onEndTime. The remaining time never goes below zero, so a negative or fractional time
// also ends with "00" and one end event. The panel is idle again as soon as the fields
// show zero. Stop (only while running) ends the count, shows "00" and raises nothing.
// setTime with start stops a running count first, so only one count ever runs.
//
// The body and the fields keep their look when touched; Start and Stop show a press
// (tavSelectionColor, no texture) only while they can act. Layer and transparency
// changes of the body reach the five children.
//
// Built by onAwake (from its shell, kplGui3dTavCountdownPro); laid out on Update, on
// size and screen changes; main thread only.
#include "engine/Routine.h"
#include "toolkit/core/kplControllerRef.h"
#include "widgets/timers/kplIGui3dTavCountdownProController.h"

#include <memory>
#include <string>

namespace engine {
class Component;
}

class kplGui3dButtonProController;
class kplIGui3dButtonProController;

class kplGui3dTavCountdownProController final : public kplIGui3dTavCountdownProController {
public:
    static constexpr const char* kTick = "co_Tick";

    kplGui3dTavCountdownProController();
    ~kplGui3dTavCountdownProController() override;
    kplGui3dTavCountdownProController(const kplGui3dTavCountdownProController&) = delete;
    kplGui3dTavCountdownProController& operator=(const kplGui3dTavCountdownProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Stops the count and releases the body button; harmless twice.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override;
    void Update() override;

    kplGui3dTavRowCountdownProEvent& onEndTime() override { return m_onEndTime; }
    void set_onEndTime(const kplGui3dTavRowCountdownProEvent& handler) override { m_onEndTime = handler; }
    void setTime(platform::TimeSpan time, bool start) override;
    ECountdownType viewMode() const override { return m_viewMode; }
    void set_viewMode(ECountdownType mode) override;
    platform::TimeSpan time() const override { return m_time; }
    void set_time(platform::TimeSpan time) override;

    // A count is running.
    bool isStarted() const { return m_isStarted; }
    // What Start and Stop do when clicked (for the library's own code and tests).
    void Start();
    void Stop();
    kplIGui3dButtonProController* hh() const { return m_hh.get(); }
    kplIGui3dButtonProController* mm() const { return m_mm.get(); }
    kplIGui3dButtonProController* ss() const { return m_ss.get(); }
    kplIGui3dButtonProController* startButton() const { return m_startButton.get(); }
    kplIGui3dButtonProController* stopButton() const { return m_stopButton.get(); }

private:
    engine::Routine co_Tick(platform::TimeSpan time);
    void update_presentation();
    kplControllerRef<kplIGui3dButtonProController> make_child(const std::string& name, const std::string& label);
    void command_look(kplIGui3dButtonProController* button, int state, bool active);
    void apply_layer(int layer);
    void apply_transparency(float t);

    engine::Component* m_behaviour = nullptr;
    bool m_isStarted = false;
    std::unique_ptr<kplGui3dButtonProController> m_base;
    kplControllerRef<kplIGui3dButtonProController> m_hh;
    kplControllerRef<kplIGui3dButtonProController> m_mm;
    kplControllerRef<kplIGui3dButtonProController> m_ss;
    kplControllerRef<kplIGui3dButtonProController> m_stopButton;
    kplControllerRef<kplIGui3dButtonProController> m_startButton;
    float m_zHeight = 0;
    ECountdownType m_viewMode = ECountdownType::hh_mm_ss;
    kplGui3dTavRowCountdownProEvent m_onEndTime;
    platform::TimeSpan m_time;
};
