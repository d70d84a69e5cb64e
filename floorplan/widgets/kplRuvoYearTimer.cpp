/*
 * Keeps a calendar of days per timer in step with one text parameter and with a calendar panel
 * shared between widgets. Received text is tried on a copy before it replaces any days. A click
 * copies timers and days into the panel; its back callback copies the days out again and sends the
 * whole calendar. The panel knows timers by position and the calendar by id, and m_ids links the
 * two from opening to return. The data, click and back handlers do nothing while no calendar is
 * set.
 */
#include "floorplan/widgets/kplRuvoYearTimer.h"

#include "core/Console.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "floorplan/widgets/kplRuvoEditorPopUp.h"
#include "platform/DateTime.h"
#include "platform/LogText.h"
#include "protocol/IFrame.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dYearCalendarProController.h"
#include "toolkit/core/kplIGui3dYearTimerCalendarProController.h"

namespace {

struct Day {
    std::uint16_t year;
    std::uint8_t month, day;
};

// A day key "yyyyMMdd"; none for anything else.
std::optional<Day> ReadKey(const std::string& key) {
    if (key.size() != 8) return std::nullopt;
    for (char c : key)
        if (c < '0' || c > '9') return std::nullopt;
    // Eight checked digits are at most 99999999, which fits an int, so stoi cannot throw here.
    // 20240314 splits into 2024, 3 and 14.
    const int n = std::stoi(key);
    return Day{static_cast<std::uint16_t>(n / 10000), static_cast<std::uint8_t>(n / 100 % 100),
               static_cast<std::uint8_t>(n % 100)};
}

} // namespace

// With None on enabling, the first drawing is left to OnStart, which reaches refresh_gui through
// on_first_frame. The dimText flag has no effect here, since waiting_state is empty.
kplRuvoYearTimer::kplRuvoYearTimer()
    : kplRuvoWidgetFrame(Steps{EHostInput::Clicks, true, ERefresh::Gui, ERefresh::None, true}) {
    bind_link(_ruvoController);
}

bool kplRuvoYearTimer::ReadValue(kpl::kplTimerWeekCollectionCalendar& calendar, const std::string& text) {
    if (text.empty()) {
        calendar.RemoveAllDays();
        return true;
    }
    // The trial read works on a copy, so a failure midway cannot leave the real calendar half
    // changed.
    kpl::kplTimerWeekCollectionCalendar whole = calendar;
    if (!whole.BuildDaysFromJsonData(text)) {
        kpl::Console::WriteLine("[floor-plan] year timer: a value that cannot be read; the days are left as they were");
        return false;
    }
    // A day listed under two timers belongs to the later one in the calendar's own
    // order, whatever the order of the text: each timer's days are read alone, then
    // given out in table order.
    calendar.RemoveAllDays();
    for (const auto& [id, name] : calendar.GetTimers()) {
        kpl::kplTimerWeekCollectionCalendar one;
        one.AddTimer(id, name);
        // The result is ignored because the same text was already read above. If timers 7 and 9,
        // in that order, both list 20240314, 7 gets the day first and 9 then takes it over.
        one.BuildDaysFromJsonData(text);
        for (const std::string& key : one.GetTimerDays(id))
            if (const std::optional<Day> d = ReadKey(key)) calendar.SetTimerDay(id, d->year, d->month, d->day);
    }
    return true;
}

void kplRuvoYearTimer::kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) {
    // No redraw follows: state_index keeps its default, so the icon does not depend on the days.
    if (_timerWeekCollectionCalendar) ReadValue(*_timerWeekCollectionCalendar, frame.GetAsString());
}

void kplRuvoYearTimer::kpl_OnClicked(const kplSelectionManager::SelectionDataPtr&) {
    if (_componentGui.readOnly() || !_timerWeekCollectionCalendar) return;
    kplIGui3dYearTimerCalendarProController* panel = kplGui3dSystem::sharedYearTimerCalendarPro();
    if (!panel || !panel->item()) {
        kpl::Console::WriteLine("[floor-plan] " + platform::EscapeLogText(name()) + ": no year timer calendar to open");
        return;
    }
    const platform::DateTime now = platform::DateTime::Now();
    panel->set_label(sceneObject() ? sceneObject()->name() : std::string());
    // The panel may still hold the timers of another widget's opening, so it is emptied before
    // this one's are added.
    panel->RemoveAllTimers();
    if (kplIGui3dYearCalendarProController* month = panel->calendar()) month->set_min(now);
    m_ids.clear();
    for (const auto& [id, name] : _timerWeekCollectionCalendar->GetTimers()) {
        panel->AddTimer(name);
        // Pushed in step with AddTimer, so the panel's position p stands for m_ids[p]. With timers
        // 7 and 9, position 1 means id 9.
        m_ids.push_back(id);
    }
    engine::Handle<kplRuvoYearTimer> self(this);
    // The shared panel can outlast this widget, so the callback holds a handle and does nothing
    // once the widget is gone.
    panel->onBackCallback().Set([self](kplIGui3dYearTimerCalendarProController* sender) {
        if (kplRuvoYearTimer* w = self.get()) w->kpl_OnBack(sender);
    });
    for (std::size_t p = 0; p < m_ids.size(); ++p)
        for (const std::string& key : _timerWeekCollectionCalendar->GetTimerDays(m_ids[p]))
            if (const std::optional<Day> d = ReadKey(key))
                panel->SetTimerDay(static_cast<int>(p), d->year, d->month, d->day);
    panel->SelectMonthYear(now);
    panel->set_currentTimer(0);
    kplIGui3dItem* item = panel->item();
    item->set_size({kplGui3dSystem::viewDelta().x, 2, 0});
    item->AlignToScreen(kplAlignUtility::EMode::Center);
    // in front of the map's dock; the shared panel goes back to the classic layer, where
    // the toolkit keeps it, on leaving
    kplRuvoEditorPopUp::InFrontOfTheDock(*item);
    panel->Update();
    item->Show(true, true, 0, true);
}

void kplRuvoYearTimer::kpl_OnBack(kplIGui3dYearTimerCalendarProController* panel) {
    if (!panel || !_timerWeekCollectionCalendar) return;
    kpl::kplTimerWeekCollectionCalendar& calendar = *_timerWeekCollectionCalendar;
    // Emptied first so that days deselected in the panel disappear; the loop only adds days.
    calendar.RemoveAllDays();
    // The smaller count keeps p inside both the panel's timers and m_ids, should the two differ.
    const int count = std::min(panel->timersCount(), static_cast<int>(m_ids.size()));
    for (int p = 0; p < count; ++p)
        for (const std::string& key : panel->GetTimerDays(p))
            if (const std::optional<Day> d = ReadKey(key))
                calendar.SetTimerDay(m_ids[static_cast<std::size_t>(p)], d->year, d->month, d->day);
    _ruvoController.SendValue(calendar.ToString());
    if (kplIGui3dItem* item = panel->item()) {
        item->Show(false, true, 0, true);
        kplRuvoEditorPopUp::SetLayer(*item, kplGui3dSystem::layerID());
    }
}
