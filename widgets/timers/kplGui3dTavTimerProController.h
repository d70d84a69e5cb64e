#pragma once
// kplGui3dTavTimerProController: the device week-timer panel. From the top: the title
// bar "_titleBar" (the device's label, back arrow, add button, calendar button), the
// timer carousel "_timersTab" (one tab per named timer, the names drawn by the two shadow
// labels "_timerShadow0" and "_timerShadow1" that follow its faces), the days selector
// "_days" (one day), and the list "_list" of the event lines of the current timer on the
// current day, painted tavBackgroundColorA and B in turn from A at each listing. A thin
// feedback bar "_feedbackBar" runs along the left edge of the carousel and the days.
//
// The panel holds no timer data: its owner fills the list in its day callback, keeps its
// records on the lines as user data, and turns the callbacks into timer changes. The
// event editor the owner hands over is shown by the panel for a tapped line and for a
// new event; after every confirm or delete the panel empties the list and raises
// onDayRebuildCallback. The calendar button opens the date calendar, a child of the
// panel: the year calendar with Ok and Cancel under it.
//
// Built by onAwake from its shell (kplGui3dTavTimerPro); laid out on Update, on size and
// screen changes and when the calendar opens. Main thread only.
#include "engine/Handle.h"
#include "engine/Quaternion.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplControllerRef.h"
#include "widgets/timers/kplIGui3dTavTimerProController.h"

#include <any>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Component;
class SceneObject;
} // namespace engine

class kplGui3dItem;
class kplGui3dMesh;
class kplGui3dMeshText;
class kplIGui3dButtonProController;
class kplIGui3dDaysProController;
class kplIGui3dListProController;
class kplIGui3dTabProController;
class kplIGui3dTitleBarProController;
class kplIGui3dYearCalendarProController;

class kplGui3dTavTimerProController final : public kplIGui3dTavTimerProController {
public:
    kplGui3dTavTimerProController();
    ~kplGui3dTavTimerProController() override;
    kplGui3dTavTimerProController(const kplGui3dTavTimerProController&) = delete;
    kplGui3dTavTimerProController& operator=(const kplGui3dTavTimerProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Destroys the handed-over editor; terminates the feedback bar, the text and the item.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return 0; }
    void Update() override;

    std::string label() const override;
    void set_label(const std::string& label) override;
    bool isFeedbackBarVisible() const override;
    void set_isFeedbackBarVisible(bool visible) override;
    bool useModeInEvents() const override { return m_useModeInEvents; }
    void set_useModeInEvents(bool use) override { m_useModeInEvents = use; }
    int currentDay() const override;
    void set_currentDay(int day) override;
    int currentTimer() const override;
    void set_currentTimer(int index) override;
    std::uint8_t currentDayMask() const override;
    void AddTimer(const std::string& name) override;
    std::string GetTimerName(int id) const override;
    void RemoveAllTimers() override;
    void SetEventController(kplIGui3dEventProController* editor) override;
    void SelectToday() override;
    void RemoveAllEvents() override;
    void RemoveEvent(kplIGui3dTavEventSummaryProController* line) override;
    void DispatchEvents() override;
    kplIGui3dTavEventSummaryProController* AddEvent(std::uint8_t days, int hours, int minutes, std::uint8_t mode,
                                                    bool disabled) override;
    void SetEventUserData(kplIGui3dTavEventSummaryProController* line, std::any data) override;
    std::any GetEventUserData(kplIGui3dTavEventSummaryProController* line) const override;
    std::vector<platform::DateTime> selectedDateInCalendar() const override { return m_selectedDateInCalendar; }
    void set_selectedDateInCalendar(const std::vector<platform::DateTime>& dates) override;

    kplGui3dTavTimerProEvent& onBackCallback() override { return m_onBackCallback; }
    kplGui3dTavTimerProEvent& onAddCallback() override { return m_onAddCallback; }
    kplGui3dTavTimerProEvent& onTimerCallback() override { return m_onTimerCallback; }
    kplGui3dTavTimerProEvent& onDayCallback() override { return m_onDayCallback; }
    kplGui3dTavTimerProEvent& onDayRebuildCallback() override { return m_onDayRebuildCallback; }
    kplGui3dTavTimerProLineEvent& onEventAddCallback() override { return m_onEventAddCallback; }
    kplGui3dTavTimerProLineEvent& onCreateEventSummary() override { return m_onCreateEventSummary; }
    kplGui3dTavTimerProLineEvent& onEventRemoveCallback() override { return m_onEventRemoveCallback; }
    kplGui3dTavTimerProEditEvent& onEventEditCallback() override { return m_onEventEditCallback; }
    kplGui3dTavTimerProLineEvent& onEventEditValueCallback() override { return m_onEventEditValueCallback; }
    kplGui3dTavTimerProLineEvent& onEventStateCallback() override { return m_onEventStateCallback; }
    kplGui3dTavTimerProLineEvent& onEventModeCallback() override { return m_onEventModeCallback; }
    kplGui3dTavTimerProEvent& onCalendarDaysChangeCallback() override { return m_onCalendarDaysChangeCallback; }

    // The date calendar.
    void OpenYearCalendar();
    void CloseYearCalendar();

    // The parts, for the library's own code and tests.
    kplIGui3dTitleBarProController* titleBar() const { return m_titleBar.get(); }
    kplIGui3dTabProController* timersTab() const { return m_timersTab.get(); }
    kplIGui3dButtonProController* timerShadow(int k) const { return m_timerShadow[k & 1].get(); }
    kplIGui3dDaysProController* days() const { return m_days.get(); }
    kplIGui3dListProController* list() const { return m_list.get(); }
    kplGui3dMesh* feedbackBar() const { return m_feedbackBar.get(); }
    kplIGui3dEventProController* eventController() const;
    kplIGui3dYearCalendarProController* calendar() const { return m_calendar.get(); }
    kplIGui3dButtonProController* calendarConfirmButton() const { return m_calendarConfirmButton.get(); }
    kplIGui3dButtonProController* calendarCancelButton() const { return m_calendarCancelButton.get(); }
    // The lines in list order.
    std::vector<kplIGui3dTavEventSummaryProController*> lines() const;

private:
    // The editor a line was made with; reads none once its object is gone.
    struct EditorRef {
        kplIGui3dEventProController* editor = nullptr;
        engine::Handle<engine::SceneObject> object;
        kplIGui3dEventProController* get() const;
    };

    kplIGui3dTavEventSummaryProController* make_line(const EditorRef& editor, std::uint8_t days, int hours, int minutes,
                                                     std::uint8_t mode, bool disabled);
    void place_editor(kplIGui3dEventProController& editor);
    void open_editor_for(const EditorRef& editor, kplIGui3dTavEventSummaryProController* line);
    void open_editor_for_new();
    void hide_editor_now();
    void remove_all_lines();
    void remove_line(kplIGui3dTavEventSummaryProController* line);
    void on_day_change();
    void on_tab_changed();
    void on_day_rebuild();
    void on_tab_faces(const std::array<int, 2>& indices, const std::array<float, 2>& positions,
                      const std::array<engine::Quaternion, 2>& rotations, bool glide);
    void on_calendar_confirm();
    void update_presentation();
    void place_calendar();
    void move_to_layer(int layer);
    void set_transparency(float t);
    void raise(kplGui3dTavTimerProEvent& callback);
    void raise(kplGui3dTavTimerProLineEvent& callback, kplIGui3dTavEventSummaryProController* line);

    engine::Handle<engine::Component> m_behaviour;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    std::unique_ptr<kplGui3dMesh> m_feedbackBar;
    kplControllerRef<kplIGui3dTitleBarProController> m_titleBar;
    kplControllerRef<kplIGui3dTabProController> m_timersTab;
    std::array<kplControllerRef<kplIGui3dButtonProController>, 2> m_timerShadow;
    kplControllerRef<kplIGui3dDaysProController> m_days;
    kplControllerRef<kplIGui3dListProController> m_list;
    kplControllerRef<kplIGui3dYearCalendarProController> m_calendar;
    kplControllerRef<kplIGui3dButtonProController> m_calendarConfirmButton;
    kplControllerRef<kplIGui3dButtonProController> m_calendarCancelButton;
    bool m_bkgColoA = true;
    std::vector<platform::DateTime> m_selectedDateInCalendar;
    EditorRef m_eventController;
    bool m_useModeInEvents = false;
    // the lines in list order, each with the owner's data
    std::vector<kplIGui3dTavEventSummaryProController*> m_lines;
    std::map<kplIGui3dTavEventSummaryProController*, std::any> m_userData;

    kplGui3dTavTimerProEvent m_onBackCallback;
    kplGui3dTavTimerProEvent m_onAddCallback;
    kplGui3dTavTimerProEvent m_onDayCallback;
    kplGui3dTavTimerProEvent m_onTimerCallback;
    kplGui3dTavTimerProLineEvent m_onEventAddCallback;
    kplGui3dTavTimerProLineEvent m_onEventRemoveCallback;
    kplGui3dTavTimerProEditEvent m_onEventEditCallback;
    kplGui3dTavTimerProLineEvent m_onEventEditValueCallback;
    kplGui3dTavTimerProLineEvent m_onEventModeCallback;
    kplGui3dTavTimerProLineEvent m_onEventStateCallback;
    kplGui3dTavTimerProLineEvent m_onCreateEventSummary;
    kplGui3dTavTimerProEvent m_onDayRebuildCallback;
    kplGui3dTavTimerProEvent m_onCalendarDaysChangeCallback;
    std::vector<kpl::ScopedConnection> m_connections;
};
