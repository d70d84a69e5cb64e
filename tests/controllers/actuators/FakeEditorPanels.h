/*
 * Lets a test play the user of a timer or forced-timer editor with no drawing involved. CreateFake
 * puts a panel on a new scene object; code using the panel then adds lines or rows and embeds a
 * value row in each, and the test raises the panel's events by hand. Handlers get the panel, and
 * the line where one is concerned, and read the state back through the interface. Panels own their
 * lines and rows, but an embedded value row is merely pointed to, so it has to be alive whenever
 * its text is read.
 */
#pragma once
// Stand-ins for the editor panels of the actuator controllers' edit modes: the week-timer
// panel with its event lines, the event editor, and the forced-timer panel with its rows.
// Each panel is an item on its own object and draws nothing; it records what its owner
// sets and adds, and its Press... members act as its buttons do. The lines and rows are
// plain objects the panel owns; each keeps the row copy it was given and reads its value
// text as the real ones do. `LivePanels()` counts the panels whose object is alive.
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "platform/Culture.h"
#include "platform/NumberFormat.h"
#include "services/vnScreen.h"
#include "toolkit/core/Factory.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplIGui3dEventProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/events/kplIGui3dTavEventSummaryProController.h"
#include "widgets/events/kplIGui3dTavForceTimerProController.h"
#include "widgets/rows/kplIGui3dTavRowLockProController.h"
#include "widgets/rows/kplIGui3dTavRowPulseProController.h"
#include "widgets/rows/kplIGui3dTavRowRemoteScenarioProController.h"
#include "widgets/rows/kplIGui3dTavRowScenarioProController.h"
#include "widgets/rows/kplIGui3dTavRowSwitchProController.h"
#include "widgets/timers/kplIGui3dTavRowForceTimerProController.h"
#include "widgets/timers/kplIGui3dTavTimerProController.h"
#include "widgets/values/kplIGui3dTavRowChronothermostatProController.h"
#include "widgets/values/kplIGui3dTavRowDropDownProController.h"
#include "widgets/values/kplIGui3dTavRowSeekerProController.h"
#include "widgets/values/kplIGui3dTavRowShutterProController.h"
#include "widgets/values/kplIGui3dTavRowSliderProController.h"

#include <algorithm>
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace controllers_test {

// The static sits inside an inline function, so all translation units that include this header
// share one counter. The timer and forced-timer panels raise it in their constructors and lower it
// in their destructors; the event editor does not take part. The count runs across the whole
// process, so a panel left over from one test still shows in the next.
inline int& LivePanelsCount() {
    static int count = 0;
    return count;
}
inline int LivePanels() { return LivePanelsCount(); }

// The value text of an embedded row copy, as the lines and rows read it.
struct EmbeddedCopy {
    // Borrowed pointers, never deleted here. Each AddComponent overload of a line or row sets its
    // own field and leaves the others as they are, so normally one of them is non-null.
    kplIGui3dTavRowSwitchProController* switchRow = nullptr;
    kplIGui3dTavRowSliderProController* sliderRow = nullptr;
    kplIGui3dTavRowShutterProController* shutterRow = nullptr;
    kplIGui3dTavRowPulseProController* pulseRow = nullptr;
    kplIGui3dTavRowSeekerProController* seekerRow = nullptr;
    kplIGui3dTavRowLockProController* lockRow = nullptr;
    kplIGui3dTavRowDropDownProController* dropDownRow = nullptr;
    kplIGui3dTavRowScenarioProController* scenarioRow = nullptr;
    kplIGui3dTavRowRemoteScenarioProController* remoteScenarioRow = nullptr;
    kplIGui3dTavRowChronothermostatProController* chronoRow = nullptr;
    // "1"/"0", the slider's value as float text (G7), the shutter's GetValue, "1" for a
    // pulse and a scenario, the seeker's value, the lock's GetValueAsString, the
    // drop-down's selection.
    std::string Value() const {
        // The order of the checks decides when more than one kind is set. Here the thermostat row
        // comes second, while any() asks for it near the end: with both a slider and a thermostat
        // set, the text is the thermostat's but any() returns the slider.
        if (switchRow) return switchRow->GetValueAsString();
        if (chronoRow) return chronoRow->GetValueAsString();
        // The invariant culture keeps the text the same on every machine: 21.5 gives "21.5", not
        // "21,5" under a locale with a decimal comma.
        if (sliderRow) return platform::FormatNumber(sliderRow->value(), "G7", platform::Culture::Invariant());
        if (shutterRow) return std::to_string(shutterRow->GetValue());
        if (pulseRow || scenarioRow || remoteScenarioRow) return "1";
        // The cast drops a fraction instead of rounding it, so 2.7 would read as "2".
        if (seekerRow) return std::to_string(static_cast<int>(seekerRow->GetValue()));
        if (lockRow) return lockRow->GetValueAsString();
        if (dropDownRow) return std::to_string(dropDownRow->selectedItem());
        // With nothing embedded the text is empty, which differs from the "0" of a switch that is
        // off.
        return {};
    }
    // Has to name each pointer above: a new kind left out here would make a filled copy look
    // empty.
    bool empty() const {
        return !switchRow && !sliderRow && !shutterRow && !pulseRow && !seekerRow && !lockRow && !dropDownRow &&
               !scenarioRow && !remoteScenarioRow && !chronoRow;
    }
    // The copy as a base controller, whichever kind it is.
    kplIGui3dBaseController* any() const {
        if (switchRow) return switchRow;
        if (sliderRow) return sliderRow;
        if (shutterRow) return shutterRow;
        if (pulseRow) return pulseRow;
        if (seekerRow) return seekerRow;
        if (lockRow) return lockRow;
        if (scenarioRow) return scenarioRow;
        if (remoteScenarioRow) return remoteScenarioRow;
        if (chronoRow) return chronoRow;
        // Doubles as the empty case: with no row set, the drop-down pointer is null and so is the
        // result. Callers need a null check unless empty() has been ruled out.
        return dropDownRow;
    }
};

// A widget on its own object with an item, and nothing drawn.
class FakeWidgetBase : public virtual kplIGui3dBaseController {
public:
    // Builds the item that item() hands out, so item() is null until this has run, and stays null
    // when there is no behaviour or it has no scene object. The item is given `this` as its
    // controller; the controller also owns it, so the item cannot outlive the object it refers to.
    void onAwake(engine::Component* behaviour) {
        engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
        if (!obj) return;
        m_item = std::make_unique<kplGui3dItem>();
        m_item->Init(obj, kplGui3dPanelParts::Collider(*obj), this, 0);
    }
    void onDestroy() {
        // Term ends the item but the pointer is kept, so item() goes on returning the same
        // non-null item until the controller itself is destroyed. Nothing happens if onAwake never
        // made one.
        if (m_item) m_item->Term();
    }
    kplIGui3dItem* item() const override { return m_item.get(); }
    kplIGui3dMeshText* text() const override { return nullptr; }
    float zHeight() const override { return 0; }
    void Update() override { ++updates; }
    // The sole trace an Update call leaves; a test can compare it before and after to see whether
    // the owner passes updates on.
    int updates = 0;

private:
    std::unique_ptr<kplGui3dItem> m_item;
};

// One week-timer event held as plain values. It has no item, text or height, so code that walks
// the lines must accept a null item(). AddEvent of the timer panel fills the fields directly; the
// setters store what they get without a range check and raise no event.
class FakeEventLine final : public kplIGui3dTavEventSummaryProController {
public:
    kplIGui3dItem* item() const override { return nullptr; }
    kplIGui3dMeshText* text() const override { return nullptr; }
    float zHeight() const override { return 0; }
    void Update() override { ++updates; }
    std::uint8_t maskDays() const override { return days; }
    int hours() const override { return hour; }
    int minutes() const override { return minute; }
    bool disable() const override { return disabled; }
    std::uint8_t mode() const override { return eventMode; }
    // Read afresh from the embedded row at each call, so a change made to that row after
    // AddComponent shows up here at once.
    std::string GetValue() const override { return copy.Value(); }
    void AddComponent(kplIGui3dTavRowSwitchProController* c) override { copy.switchRow = c; }
    void AddComponent(kplIGui3dTavRowSliderProController* c) override { copy.sliderRow = c; }
    void AddComponent(kplIGui3dTavRowShutterProController* c) override { copy.shutterRow = c; }
    void AddComponent(kplIGui3dTavRowPulseProController* c) override { copy.pulseRow = c; }
    void AddComponent(kplIGui3dTavRowSeekerProController* c) override { copy.seekerRow = c; }
    void AddComponent(kplIGui3dTavRowLockProController* c) override { copy.lockRow = c; }
    void AddComponent(kplIGui3dTavRowDropDownProController* c) override { copy.dropDownRow = c; }
    void AddComponent(kplIGui3dTavRowChronothermostatProController* c) override { copy.chronoRow = c; }
    void AddComponent(kplIGui3dTavRowRemoteScenarioProController* c) override { copy.remoteScenarioRow = c; }
    // RGB and tuner rows are accepted but not remembered, so a line holding just one of them still
    // gives an empty GetValue().
    void AddComponent(kplIGui3dTavRowRGBProController*, const std::vector<engine::Color32>&,
                      const std::string&) override {}
    void AddComponent(kplIGui3dTavRowScenarioProController* c) override { copy.scenarioRow = c; }
    void AddComponent(kplIGui3dTavRowTunerProController*) override {}
    void set_maskDays(std::uint8_t v) override { days = v; }
    void set_hours(int v) override { hour = v; }
    void set_minutes(int v) override { minute = v; }
    void set_disable(bool v) override { disabled = v; }
    void set_mode(std::uint8_t v) override { eventMode = v; }
    // Stays false whatever set_isModeEnable is given; the mode number itself is stored through
    // set_mode.
    bool isModeEnable() const override { return false; }
    void set_isModeEnable(bool) override {}
    engine::Color32 lineColor() const override { return {}; }
    void set_lineColor(const engine::Color32&) override {}
    kplGui3dTavEventSummaryProControllerEvent& onEditTimeCallback() override { return onEditTime; }
    kplGui3dTavEventSummaryProControllerEvent& onEditValueCallback() override { return onEditValue; }
    kplGui3dTavEventSummaryProControllerEvent& onStateCallback() override { return onState; }
    kplGui3dTavEventSummaryProControllerEvent& onModeCallback() override { return onMode; }
    void CloseEditMode() override {}

    // No method of the line raises these. The panel's EditValue, EditState and EditTime go to the
    // panel's own events, so a handler attached here runs only when a test calls the event itself.
    kplGui3dTavEventSummaryProControllerEvent onEditTime, onEditValue, onState, onMode;
    std::uint8_t days = 0;
    int hour = 0;
    int minute = 0;
    bool disabled = false;
    std::uint8_t eventMode = 0;
    EmbeddedCopy copy;
    int updates = 0;
};

// Week-timer panel kept in memory. The setters of the interface just store; events are raised by
// DispatchEvents and by the control members NewLine, PressBack, SelectCalendar, EditValue,
// EditState, Remove and EditTime. Those run the handlers before they return, so the outcome can be
// checked on the next statement.
class FakeTimerPanelController final : public FakeWidgetBase, public kplIGui3dTavTimerProController {
public:
    FakeTimerPanelController() { ++LivePanelsCount(); }
    ~FakeTimerPanelController() override { --LivePanelsCount(); }

    std::string label() const override { return m_label; }
    void set_label(const std::string& label) override { m_label = label; }
    bool isFeedbackBarVisible() const override { return feedbackBar; }
    void set_isFeedbackBarVisible(bool v) override { feedbackBar = v; }
    bool useModeInEvents() const override { return useMode; }
    void set_useModeInEvents(bool v) override { useMode = v; }
    // Turns a day index into a single-bit mask: day 3 gives 1 << 3 = 8. The `& 7` keeps the shift
    // within 0 to 7 so the result fits eight bits; day 9 wraps to 1 and gives 2. currentDay() does
    // not follow this and stays 0, so the chosen day has to be read from currentDayMask().
    void set_currentDay(int day) override { dayMask = static_cast<std::uint8_t>(1u << (day & 7)); }
    int currentTimer() const override { return timer; }
    // Stores the index without checking it against timerNames and without telling anyone; handlers
    // hear of it when DispatchEvents is called.
    void set_currentTimer(int index) override { timer = index; }
    std::uint8_t currentDayMask() const override { return dayMask; }
    int currentDay() const override { return 0; }
    void AddTimer(const std::string& name) override { timerNames.push_back(name); }
    std::string GetTimerName(int id) const override {
        // An index outside the list gives an empty name instead of reading past the end. That
        // covers the starting value of `timer`, -1, when no timer has been chosen yet.
        return id >= 0 && id < static_cast<int>(timerNames.size()) ? timerNames[id] : std::string();
    }
    void RemoveAllTimers() override {
        timerNames.clear();
        // Dropping the timers destroys their lines too, so pointers and references from AddEvent
        // or NewLine are dead afterwards.
        lines.clear();
    }
    void RemoveEvent(kplIGui3dTavEventSummaryProController* line) override {
        // Matches by address and destroys the line. A null pointer or one that is not in the list
        // removes nothing.
        std::erase_if(lines, [&](const auto& l) { return l.get() == line; });
    }
    kplGui3dTavTimerProEvent& onAddCallback() override { return m_onAdd; }
    kplGui3dTavTimerProLineEvent& onEventAddCallback() override { return m_onEventAdd; }
    void SetEventController(kplIGui3dEventProController* e) override { editor = e; }
    void SelectToday() override { ++selectTodayCalls; }
    void RemoveAllEvents() override { lines.clear(); }
    void DispatchEvents() override {
        // The timer event goes first and the day event second, both with the state as it stands.
        // They are raised even if neither timer nor day has changed since the last call.
        m_onTimer(this);
        m_onDay(this);
    }
    kplIGui3dTavEventSummaryProController* AddEvent(std::uint8_t days, int hours, int minutes, std::uint8_t mode,
                                                    bool disabled) override {
        auto line = std::make_unique<FakeEventLine>();
        // Keeps the seven day bits and drops the eighth: 0xFF is stored as 0x7F.
        line->days = static_cast<std::uint8_t>(days & 0x7F);
        line->hour = hours;
        line->minute = minutes;
        line->eventMode = mode;
        line->disabled = disabled;
        lines.push_back(std::move(line));
        // The panel keeps ownership. The lines are held by unique_ptr, so the address returned
        // stays valid when the vector grows, until the line is removed. No event is raised here,
        // unlike in NewLine.
        return lines.back().get();
    }
    void SetEventUserData(kplIGui3dTavEventSummaryProController* line, std::any data) override {
        // Filed under the line's address; a second call for the same line replaces the first
        // value.
        userData[line] = std::move(data);
    }
    std::any GetEventUserData(kplIGui3dTavEventSummaryProController* line) const override {
        auto it = userData.find(line);
        // Returns a copy, or an empty std::any for a line that never had data, so the caller
        // should test has_value() or use the pointer form of any_cast before relying on the type.
        return it == userData.end() ? std::any() : it->second;
    }
    std::vector<platform::DateTime> selectedDateInCalendar() const override { return calendar; }
    void set_selectedDateInCalendar(const std::vector<platform::DateTime>& dates) override { calendar = dates; }

    kplGui3dTavTimerProEvent& onBackCallback() override { return m_onBack; }
    kplGui3dTavTimerProEvent& onTimerCallback() override { return m_onTimer; }
    kplGui3dTavTimerProEvent& onDayCallback() override { return m_onDay; }
    kplGui3dTavTimerProEvent& onDayRebuildCallback() override { return m_onDayRebuild; }
    kplGui3dTavTimerProLineEvent& onCreateEventSummary() override { return m_onCreate; }
    kplGui3dTavTimerProLineEvent& onEventRemoveCallback() override { return m_onRemove; }
    kplGui3dTavTimerProEditEvent& onEventEditCallback() override { return m_onEdit; }
    kplGui3dTavTimerProLineEvent& onEventEditValueCallback() override { return m_onValue; }
    kplGui3dTavTimerProLineEvent& onEventStateCallback() override { return m_onState; }
    kplGui3dTavTimerProLineEvent& onEventModeCallback() override { return m_onMode; }
    kplGui3dTavTimerProEvent& onCalendarDaysChangeCallback() override { return m_onCalendar; }

    // The panel's controls.
    FakeEventLine& NewLine(std::uint8_t days, int hour, int minute, bool disabled = false) {
        // The downcast holds because AddEvent creates nothing but FakeEventLine objects. The line
        // is complete and already in `lines` when the create event fires, so a handler can read
        // its time and embed a value row in it.
        auto* line = static_cast<FakeEventLine*>(AddEvent(days, hour, minute, 0, disabled));
        m_onCreate(this, line);
        return *line;
    }
    void PressBack() { m_onBack(this); }
    void SelectCalendar(std::vector<platform::DateTime> dates) {
        // Stored before the event so that a handler asking for selectedDateInCalendar() sees the
        // new dates. The interface setter stores the same field but stays silent.
        calendar = std::move(dates);
        m_onCalendar(this);
    }
    void EditValue(FakeEventLine& line) { m_onValue(this, &line); }
    void EditState(FakeEventLine& line, bool disabled) {
        // The flag changes first, so the handler finds the new state in line.disable().
        line.disabled = disabled;
        m_onState(this, &line);
    }
    // Only reports the request. The line stays in the list unless a handler calls RemoveEvent, and
    // if one does, the caller's reference to it is no longer usable after this returns.
    void Remove(FakeEventLine& line) { m_onRemove(this, &line); }
    // Passes along whichever editor SetEventController stored last; it is null if none was set, so
    // a test that needs the editor in its handler must see to that first.
    void EditTime(FakeEventLine& line) { m_onEdit(this, editor, &line); }
    // The number of handlers on every event of the panel.
    std::size_t HandlerCount() const {
        return m_onBack.Count() + m_onTimer.Count() + m_onDay.Count() + m_onDayRebuild.Count() + m_onCreate.Count() +
               m_onRemove.Count() + m_onEdit.Count() + m_onValue.Count() + m_onState.Count() + m_onMode.Count() +
               m_onCalendar.Count();
    }

    bool feedbackBar = false;
    bool useMode = false;
    int timer = -1;
    std::uint8_t dayMask = 1;
    std::vector<std::string> timerNames;
    // Not owned; it must outlive any EditTime call whose handler uses it.
    kplIGui3dEventProController* editor = nullptr;
    int selectTodayCalls = 0;
    // Kept in the order the lines were added.
    std::vector<std::unique_ptr<FakeEventLine>> lines;
    std::map<kplIGui3dTavEventSummaryProController*, std::any> userData;
    std::vector<platform::DateTime> calendar;

private:
    std::string m_label;
    kplGui3dTavTimerProEvent m_onBack, m_onTimer, m_onDay, m_onDayRebuild, m_onCalendar, m_onAdd;
    kplGui3dTavTimerProLineEvent m_onEventAdd, m_onCreate, m_onRemove, m_onValue, m_onState, m_onMode;
    kplGui3dTavTimerProEditEvent m_onEdit;
};

// Holds the days and time being edited for one event. Its title bar, day buttons and numeric pad
// are null, so code that reaches for these parts has to check them first. The back and delete
// events are public fields with no Press member, and a test raises them itself.
class FakeEventEditorController final : public FakeWidgetBase, public kplIGui3dEventProController {
public:
    kplIGui3dTitleBarProController* titleBar() const override { return nullptr; }
    kplIGui3dDaysProController* days() const override { return nullptr; }
    kplIGui3dNumericPadProController* numericPad() const override { return nullptr; }
    int maskDays() const override { return mask; }
    // Limits the mask to seven day bits, as AddEvent does for a line: 0x81 becomes 0x01.
    void set_maskDays(int v) override { mask = v & 0x7F; }
    std::uint8_t hours() const override { return hour; }
    void set_hours(std::uint8_t v) override { hour = v; }
    std::uint8_t minutes() const override { return minute; }
    void set_minutes(std::uint8_t v) override { minute = v; }
    // Neither this nor SetDateTime touches the mask, hour or minute; these change through their
    // own setters.
    void SetNowDateTime() override {}
    void SetDateTime(const platform::DateTime&) override {}
    kplGui3dEventProControllerEvent& onBackCallback() override { return back; }
    kplGui3dEventProControllerEvent& onDeleteCallback() override { return remove; }
    float titleBarSizeY() const override { return barHeight; }
    void set_titleBarSizeY(float v) override { barHeight = v; }
    int mask = 0;
    std::uint8_t hour = 0;
    std::uint8_t minute = 0;
    float barHeight = 0;
    kplGui3dEventProControllerEvent back, remove;
};

// One forced-timer entry: a start, an end, a style and the embedded value row. Start and end are
// stored separately with no check that they are in order. As with the week-timer line, item() is
// null and RGB and tuner rows are not kept, so componentValue() is empty for those.
class FakeForceTimerRow final : public kplIGui3dTavRowForceTimerProController {
public:
    kplIGui3dItem* item() const override { return nullptr; }
    kplIGui3dMeshText* text() const override { return nullptr; }
    float zHeight() const override { return 0; }
    void Update() override { ++updates; }
    platform::DateTime startDateTime() const override { return start; }
    void set_startDateTime(platform::DateTime v) override { start = v; }
    platform::DateTime endDateTime() const override { return end; }
    void set_endDateTime(platform::DateTime v) override { end = v; }
    EForceTimerRowStyle uiStyle() const override { return style; }
    void set_uiStyle(EForceTimerRowStyle s) override { style = s; }
    void AddComponent(kplIGui3dTavRowSwitchProController* c) override { copy.switchRow = c; }
    void AddComponent(kplIGui3dTavRowSliderProController* c) override { copy.sliderRow = c; }
    void AddComponent(kplIGui3dTavRowShutterProController* c) override { copy.shutterRow = c; }
    void AddComponent(kplIGui3dTavRowPulseProController* c) override { copy.pulseRow = c; }
    void AddComponent(kplIGui3dTavRowSeekerProController* c) override { copy.seekerRow = c; }
    void AddComponent(kplIGui3dTavRowLockProController* c) override { copy.lockRow = c; }
    void AddComponent(kplIGui3dTavRowDropDownProController* c) override { copy.dropDownRow = c; }
    void AddComponent(kplIGui3dTavRowScenarioProController* c) override { copy.scenarioRow = c; }
    // kinds the actuator controllers under test never embed
    void AddComponent(kplIGui3dTavRowChronothermostatProController* c) override { copy.chronoRow = c; }
    void AddComponent(kplIGui3dTavRowRemoteScenarioProController* c) override { copy.remoteScenarioRow = c; }
    void AddComponent(kplIGui3dTavRowRGBProController*, const std::vector<engine::Color32>&,
                      const std::string&) override {}
    void AddComponent(kplIGui3dTavRowTunerProController*) override {}
    kplGui3dTavRowForceTimerProEvent& onEditValueCallback() override { return onEditValue; }
    kplGui3dTavRowForceTimerProEvent& onDeleteCallback() override { return onDelete; }
    std::string componentValue() const override { return copy.Value(); }

    platform::DateTime start;
    platform::DateTime end;
    EForceTimerRowStyle style = EForceTimerRowStyle::StartDate;
    EmbeddedCopy copy;
    int updates = 0;
    kplGui3dTavRowForceTimerProEvent onEditValue, onDelete;
};

// Forced-timer panel whose rows come from addEvent alone; addItemToList ignores what it is given.
// GetData turns the rows into models, and PressBack and PressAdd raise the two events. PressAdd
// creates no row itself: that is left to the handler.
class FakeForceTimerPanelController final : public FakeWidgetBase, public kplIGui3dTavForceTimerProController {
public:
    FakeForceTimerPanelController() { ++LivePanelsCount(); }
    ~FakeForceTimerPanelController() override { --LivePanelsCount(); }

    std::string label() const override { return m_label; }
    void set_label(const std::string& label) override { m_label = label; }
    kplGui3dTavForceTimerProEvent& onBackCallback() override { return m_onBack; }
    kplGui3dTavForceTimerProEvent& onAddCallback() override { return m_onAdd; }
    void addItemToList(kplIGui3dTavRowForceTimerProController*) override {}
    bool useCustomRowStyle() const override { return true; }
    void set_useCustomRowStyle(bool) override {}
    kplIGui3dTavRowForceTimerProController* addEvent(EForceTimerRowStyle style) override {
        auto row = std::make_unique<FakeForceTimerRow>();
        row->style = style;
        // Each new row gets the same fixed times, 08:01 to 10:00 or 119 minutes, so results do not
        // depend on the clock. A test that needs other times sets them on the row afterwards.
        row->start = platform::DateTime::FromParts(2024, 3, 15, 8, 1).value();
        row->end = platform::DateTime::FromParts(2024, 3, 15, 10, 0).value();
        rows.push_back(std::move(row));
        return rows.back().get();
    }
    void removeAllItemToList() override {
        // Counted even when there are no rows, so a test can tell a call on an empty list from no
        // call at all. The rows are destroyed, and pointers from addEvent with them.
        ++removeAllCalls;
        rows.clear();
    }
    std::vector<ForceTimerModel> GetData() const override {
        std::vector<ForceTimerModel> out;
        // One model per row, in the order of adding. The value text is taken now, so later edits
        // to a row do not reach a list already returned. The last argument is always empty.
        for (const auto& row : rows) out.emplace_back(row->start, row->end, row->componentValue(), "");
        return out;
    }

    void PressBack() { m_onBack(this); }
    void PressAdd() { m_onAdd(this); }
    std::size_t HandlerCount() const { return m_onBack.Count() + m_onAdd.Count(); }

    std::vector<std::unique_ptr<FakeForceTimerRow>> rows;
    int removeAllCalls = 0;

private:
    std::string m_label;
    kplGui3dTavForceTimerProEvent m_onBack, m_onAdd;
};

using FakeTimerPanel = kplGui3dPanelShell<FakeTimerPanelController, kplIGui3dTavTimerProController>;
using FakeForceTimerPanel = kplGui3dPanelShell<FakeForceTimerPanelController, kplIGui3dTavForceTimerProController>;
using FakeEventEditor = kplGui3dPanelShell<FakeEventEditorController, kplIGui3dEventProController>;

// The factory's creators of the stand-ins: a new object under the GUI system's root with
// a 1 x 1 box collider and the panel on it, named `name`.
template <class Shell, class Interface>
kplControllerRef<Interface> CreateFake(const std::string& name) {
    auto* obj = engine::SceneObject::Create(name);
    obj->transform().SetParent(kpl::Stage::Gui::System::transform(), false);
    // The box goes on before the shell, because onAwake asks for the object's collider when it
    // sets up the item.
    obj->AddComponent<engine::BoxCollider>()->set_size({1, 1, 0});
    auto* shell = obj->AddComponent<Shell>();
    // Relies on onAwake having run by the time AddComponent returns; otherwise item() would be
    // null here.
    shell->kplController()->item()->set_name(name);
    return {shell->kplController(), shell};
}

// Works on an object the caller supplies, and leaves its parent, collider and name alone, unlike
// CreateFake. The result also lists the shell first and the controller second, the reverse of
// CreateFake's.
inline kpl::Stage::Factory::Widget AddFakeEventEditor(engine::SceneObject& obj) {
    auto* shell = obj.AddComponent<FakeEventEditor>();
    return {shell, shell->kplController()};
}

} // namespace controllers_test
