#pragma once
// kplRuvoDatePicker: the floor-plan widget of a calendar date ("datepicker"): a text
// parameter of the form DD/MM/YYYY (read from fixed places: day at 0-1, month at 3-4,
// year at 6-9, the two separators and anything after not examined). A tap (Classic,
// Modal, TextOnly, Hidden; not read-only) opens the toolkit's shared year calendar in
// the middle of the screen on the stored date's month with that date marked; a tapped day closes it and is
// written, unless it is the stored instant. TextOnly shows the date as "dd MMMM yyyy"
// in the text locale's culture ("en-us" when that culture is unknown) instead of the
// icon. Dates are not recorded.
//
// The stored date starts as the current local date and time, so the first pick is
// written even when it is today. A received text that holds no valid date leaves the
// stored date as it was (one line in the log); nothing is ever written back.
#include "floorplan/widgets/kplRuvoWidgetFrame.h"
#include "platform/Clock.h"
#include "platform/DateTime.h"

#include <array>
#include <optional>
#include <string>

class kplIGui3dYearCalendarProController;
class kplIGui3dButtonProController;

class kplRuvoDatePicker final : public kplRuvoWidgetFrame {
public:
    kplRuvoDatePicker();

    ::kplIRuvoParameterController* kplIRuvoParameterController() { return &_ruvoController; }
    // The clock "now" is read from (the default clock when none); set before creation.
    void set_clock(const platform::IClock* clock) { m_clock = clock; }
    platform::DateTime value() const { return _value[0]; }

    // The date of a received text at 00:00; none when it holds no valid date.
    static std::optional<platform::DateTime> ReadDate(const std::string& text);
    // The wire form of a date: DD/MM/YYYY.
    static std::string DateText(const platform::DateTime& date);
    // The shown form: "dd MMMM yyyy" in the culture `locale` names, else in "en-us".
    static std::string ShownText(const platform::DateTime& date, const std::string& locale);

    // The value setter: a date that is not the stored instant is stored (its day at
    // 00:00) and written.
    void set_value(const platform::DateTime& d);

protected:
    void on_created() override;
    void kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) override;
    void kpl_OnClicked(const kplSelectionManager::SelectionDataPtr& data) override;
    void refresh_gui() override;
    // Closes the shared calendar (and its modal region) when this picker still has it open.
    void OnDestroy() override;

private:
    void kpl_OnSelectDay(kplIGui3dYearCalendarProController* calendar, kplIGui3dButtonProController* day);
    void kpl_OnLostFocus();
    void HideCalendar();

    kplRuvoParameterController _ruvoController;
    std::array<platform::DateTime, 1> _value{};
    const platform::IClock* m_clock = nullptr;
    std::optional<int> m_calendarLayer; // the shared calendar's own layer while it is open
};
