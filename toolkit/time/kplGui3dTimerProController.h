#pragma once
// kplGui3dTimerProController: the toolkit's weekly timer panel over its item
// (backgroundColor, backgroundTexture). From the top: the title bar "_titleBar" one
// title-bar height high ("TIMER", black, the back arrow at the left and the "add" icon at
// the right), the timer carousel "_timersTab" 0.2 high with the names of its visible tabs
// (kplGui3dTimerNames), the week-days selector "_days" 0.2 high on one day, and the list
// "_list" of event summary lines (each the list's width by 0.2) over the rest.
//
// A change of timer raises onTimerCallback, empties the list and raises onDayCallback; a
// change of day empties the list and raises onDayCallback; every add, edit or delete
// confirmed in the editor empties the list and raises onDayRebuildCallback. The editor
// (SetEventController) opens over the panel, one unit in front of it; showing or hiding
// the panel hides it at once. Lines are never sorted.
//
// Built by onAwake (from its shell, kplGui3dTimerPro) with today selected; laid out on
// Update, on size and screen changes; main thread only.
#include "engine/Handle.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dEventProController.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dTabProController.h"
#include "toolkit/core/kplIGui3dTimerProController.h"
#include "toolkit/core/kplIGui3dTitleBarProController.h"
#include "toolkit/time/kplGui3dTimerNames.h"
#include "toolkit/time/kplIGui3dDaysProController.h"
#include "toolkit/time/kplIGui3dEventSummaryProController.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {
class Component;
} // namespace engine

class kplGui3dItem;
class kplGui3dMeshText;

class kplGui3dTimerProController final : public kplIGui3dTimerProController {
public:
    // The height of the carousel, of the days selector and of each line.
    static constexpr float kStripHeight = 0.2f;

    kplGui3dTimerProController();
    ~kplGui3dTimerProController() override;
    kplGui3dTimerProController(const kplGui3dTimerProController&) = delete;
    kplGui3dTimerProController& operator=(const kplGui3dTimerProController&) = delete;

    void onAwake(engine::Component* behaviour);
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return 0; }
    void Update() override;

    std::string label() const override;
    void set_label(const std::string& label) override;
    int currentTimer() const override;
    void set_currentTimer(int index) override;
    int currentDay() const override;
    void set_currentDay(int day) override;
    int currentDayMask() const override;
    void SetEventController(kplIGui3dEventProController* eventController) override {
        m_eventController = eventController;
    }
    void SelectToday() override;
    kplIGui3dEventSummaryProController* AddEvent(int maskDays, std::uint8_t hours, std::uint8_t minutes,
                                                 bool disable) override;
    void RemoveEvent(kplIGui3dBaseController* line) override;
    void RemoveAllEvents() override;
    void RemoveAllTimers() override;
    void AddTimer(const std::string& name) override;
    std::string GetTimerName(int id) const override;
    void SetEventUserData(kplIGui3dBaseController* line, std::any userData) override;
    std::any GetEventUserData(kplIGui3dBaseController* line) const override;
    void DispatchEvents() override;

    kplGui3dTimerProControllerEvent& onBackCallback() override { return m_onBackCallback; }
    kplGui3dTimerProControllerEvent& onAddCallback() override { return m_onAddCallback; }
    kplGui3dTimerProControllerEvent& onDayCallback() override { return m_onDayCallback; }
    kplGui3dTimerProControllerEvent& onDayRebuildCallback() override { return m_onDayRebuildCallback; }
    kplGui3dTimerProControllerEvent& onTimerCallback() override { return m_onTimerCallback; }
    kplGui3dTimerProControllerEventChange& onEventAddCallback() override { return m_onEventAddCallback; }
    kplGui3dTimerProControllerEventChange& onEventRemoveCallback() override { return m_onEventRemoveCallback; }
    kplGui3dTimerProControllerEventEdit& onEventEditCallback() override { return m_onEventEditCallback; }
    kplGui3dTimerProControllerEventChange& onEventEditValueCallback() override { return m_onEventEditValueCallback; }
    kplGui3dTimerProControllerEventChange& onEventStateCallback() override { return m_onEventStateCallback; }

    // The parts, for the library's own code and tests.
    kplIGui3dTitleBarProController* titleBar() const { return m_titleBar.get(); }
    kplIGui3dTabProController* timersTab() const { return m_timersTab.get(); }
    kplIGui3dDaysProController* days() const { return m_days.get(); }
    kplIGui3dListProController* list() const { return m_list.get(); }
    kplIGui3dEventProController* eventController() const { return m_eventController; }
    // The lines in list order.
    std::vector<kplIGui3dEventSummaryProController*> lines() const;

    // The add button's flow (also what a tap on it does).
    void onAdd();

private:
    struct Line {
        kplControllerRef<kplIGui3dEventSummaryProController> ref;
        kplIGui3dEventProController* editor = nullptr;
        std::any userData;
    };
    kplIGui3dEventSummaryProController* new_line();
    void append(kplIGui3dEventSummaryProController* line);
    void remove_line(kplIGui3dEventSummaryProController* line);
    void clear_lines();
    void day_rebuild();
    void open_editor(kplIGui3dEventProController& editor);
    void hide_editor(kplIGui3dEventProController& editor, bool animated);
    void on_confirm_new(kplIGui3dEventProController* editor);
    void on_edit_time(kplIGui3dEventSummaryProController* line);
    void update_presentation();
    void move_to_layer(int layer);
    void set_transparency(float t);

    engine::Handle<engine::Component> m_behaviour;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    kplControllerRef<kplIGui3dTitleBarProController> m_titleBar;
    kplControllerRef<kplIGui3dTabProController> m_timersTab;
    kplGui3dTimerNames m_names;
    kplControllerRef<kplIGui3dDaysProController> m_days;
    kplControllerRef<kplIGui3dListProController> m_list;
    kplIGui3dEventProController* m_eventController = nullptr;
    std::map<kplIGui3dEventSummaryProController*, Line> m_lines;
    kplGui3dTimerProControllerEvent m_onBackCallback, m_onAddCallback, m_onDayCallback, m_onDayRebuildCallback,
        m_onTimerCallback;
    kplGui3dTimerProControllerEventChange m_onEventAddCallback, m_onEventRemoveCallback;
    kplGui3dTimerProControllerEventEdit m_onEventEditCallback;
    kplGui3dTimerProControllerEventChange m_onEventEditValueCallback, m_onEventStateCallback;
    std::vector<kpl::ScopedConnection> m_connections;
};
