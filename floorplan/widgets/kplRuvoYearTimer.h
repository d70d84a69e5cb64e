#pragma once
// kplRuvoYearTimer: a year timer calendar ("weektimercalendar"): which days of the year
// belong to which of the project's week timers, kept in the widget's calendar (given by
// the component factory: every week timer but the default one) and exchanged whole as
// the JSON text of its parameter, {"timers":[{"tid":"7","days":[20240314,...]},...]}.
//
// A tap (whatever the view mode; never read-only, never without a calendar) opens the
// toolkit's shared year timer calendar on this month with the calendar's timers and
// days, titled with the component's name; its back button takes the days back into
// the calendar, sends the calendar's text (at every leaving, changed or not) and fades
// the panel out. One panel serves every year timer: the last opening's leaving runs.
//
// A received text replaces the calendar's days (a day listed under two timers goes to
// the later one in the calendar's order; unknown timers are skipped); a text that
// cannot be read is logged and changes nothing (an empty text is a calendar without
// days). No waiting look.
#include "floorplan/widgets/kplRuvoWidgetFrame.h"
#include "scene/kplTimerWeekCollectionCalendar.h"

#include <memory>

class kplIGui3dYearTimerCalendarProController;

class kplRuvoYearTimer final : public kplRuvoWidgetFrame {
public:
    kplRuvoYearTimer();

    ::kplIRuvoParameterController* kplIRuvoParameterController() { return &_ruvoController; }
    void set_kplTimerWeekCollectionCalendar(kpl::kplTimerWeekCollectionCalendar calendar) {
        _timerWeekCollectionCalendar = std::make_unique<kpl::kplTimerWeekCollectionCalendar>(std::move(calendar));
    }
    // The calendar (none until the factory gave one).
    const kpl::kplTimerWeekCollectionCalendar* calendar() const { return _timerWeekCollectionCalendar.get(); }

    // Replaces the days of `calendar` with those of a received text; false (logged,
    // `calendar` unchanged) when the text cannot be read.
    static bool ReadValue(kpl::kplTimerWeekCollectionCalendar& calendar, const std::string& text);

protected:
    void kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) override;
    void kpl_OnClicked(const kplSelectionManager::SelectionDataPtr& data) override;
    void refresh_status() override { refresh_gui(); }
    void waiting_state() override {}

private:
    void kpl_OnBack(kplIGui3dYearTimerCalendarProController* panel);

    kplRuvoParameterController _ruvoController;
    std::unique_ptr<kpl::kplTimerWeekCollectionCalendar> _timerWeekCollectionCalendar;
    std::vector<std::uint32_t> m_ids; // the panel's timers, by position, of the last opening
};
