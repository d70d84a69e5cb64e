#pragma once
// kplGui3dYearCalendarProController: the year calendar, a month grid over its item
// (backgroundColor, backgroundTexture): the title bar "_titleBar" (black, the month's
// name in the culture of the labels' locale and the year, "arrow_left" and
// "arrow_right" of the icon atlas), a header row of the seven upper-cased day letters
// from Monday (cells "0" to "6", not interactive, no background) and six week rows of
// day cells ("7" to "48", toggle buttons labelled "01" to "31"). Day 1 of a month lies in
// cell 7 when it is a Monday up to 13 when it is a Sunday; cells before day 1 and after
// the last day are hidden, so no day of another month shows.
//
// Looks of a day cell (the calendar's own, while onGfxStateCallback is empty):
//   Selected     background shown, backgroundSelectedColor, text textSelectedColor
//   NotSelected  background hidden, backgroundColor, text textColor
//   LongDown     backgroundColor and textColor at half of every channel
//   Disable      backgroundDisabledColor, textDisabledColor
// today's cell, while its month is shown, in bold with alertColor as text colour when
// selected, not selected or disabled (a today before the earliest day offered still
// reads as today). A disabled date keeps its selection and takes no taps.
//
// Layout (on Update, size and screen changes): cells a seventh of the width and a
// seventh of the height less the title bar's (the skin's titelBarHeight), each cell's
// background a centred square of 0.9 of its shorter side; the title bar on top, or
// under the sixth week row with bottomTitleBar. The 49 cells, the bar and the labels are
// made once and reused for every month. Built by onAwake (from its shell,
// kplGui3dYearCalendarPro), showing the current month; main thread only.
#include "engine/Handle.h"
#include "engine/text/TextTypes.h"
#include "platform/Culture.h"
#include "platform/DateTime.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dTitleBarProController.h"
#include "toolkit/core/kplIGui3dYearCalendarProController.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Component;
} // namespace engine

class kplGui3dItem;
class kplGui3dMeshText;

class kplGui3dYearCalendarProController final : public kplIGui3dYearCalendarProController {
public:
    // Cells 0 to 6 are the header row, 7 to 48 the day cells.
    static constexpr int kCells = 49;

    kplGui3dYearCalendarProController();
    ~kplGui3dYearCalendarProController() override;
    kplGui3dYearCalendarProController(const kplGui3dYearCalendarProController&) = delete;
    kplGui3dYearCalendarProController& operator=(const kplGui3dYearCalendarProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Terminates the caption and the item (the cells and the bar go with the calendar's
    // object).
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return 0; }
    void Update() override { update_presentation(); }

    kplIGui3dTitleBarProController* titleBar() const override { return m_titleBar.get(); }
    bool bottomTitleBar() const override { return m_bottomTitleBar; }
    void set_bottomTitleBar(bool bottomTitleBar) override { m_bottomTitleBar = bottomTitleBar; }
    platform::DateTime min() const override { return m_dateTimeMin; }
    void set_min(const platform::DateTime& min) override { m_dateTimeMin = min; }
    platform::DateTime max() const override { return m_dateTimeMax; }
    void set_max(const platform::DateTime& max) override { m_dateTimeMax = max; }
    platform::DateTime currentMonthYear() const override { return m_dateTime; }
    platform::DateTime selectedDate() const override { return m_dateTimeSelected; }
    void SelectMonthYear(const platform::DateTime& date) override;
    void SelectDays(const std::vector<platform::DateTime>& days) override;
    void DisableDays(const std::vector<platform::DateTime>& days) override;
    std::vector<platform::DateTime> GetSelectedDays() const override;
    void Draw() override { update_daysPerMonth(); }

    kplGui3dYearCalendarProControllerEvent& onPreviousCallback() override { return m_onPreviousCallback; }
    kplGui3dYearCalendarProControllerEvent& onNextCallback() override { return m_onNextCallback; }
    kplGui3dYearCalendarProControllerEvent& onChangeMonthCallback() override { return m_onChangeMonthCallback; }
    kplGui3dYearCalendarProControllerDaySelectedEvent& onDaySelectedCallback() override {
        return m_onDaySelectedCallback;
    }
    kplGui3dYearCalendarProControllerGfxEvent& onGfxStateCallback() override { return m_onGfxStateCallback; }

    // For the library's own code and tests: cell `index` (0 to 48), the cells of day 1
    // and of the last day of the shown month, today's cell (-1 in another month).
    kplIGui3dButtonProController* cell(int index) const;
    int startDayIndex() const { return m_startDayIndex; }
    int endDayIndex() const { return m_endDayIndex; }
    int todayDayIndex() const { return m_todayDayIndex; }
    // The key of a date in the selected and disabled dates ("yyyyMMdd").
    static std::string Key(const platform::DateTime& date);

private:
    void update_presentation();
    void update_daysPerMonth();
    // The month change; `always` builds it even when `date` is the shown month's start.
    void set_current_month_year(const platform::DateTime& date, bool always = false);
    void add_month();
    void remove_month();
    void onDayClicked(kplIGui3dButtonProController* button);
    void onGfxDay(kplIGui3dButtonProController* button, kplGui3dButtonProControllerEGfxState state);
    void onGfxToday(kplIGui3dButtonProController* button, kplGui3dButtonProControllerEGfxState state);
    // The calendar's own look of a day cell (today's in alertColor); `style` is given to
    // the text first (none: left as it is).
    static void day_look(kplIGui3dButtonProController* button, kplGui3dButtonProControllerEGfxState state, bool today,
                         std::optional<engine::FontStyle> style);
    int index_of(const kplIGui3dButtonProController* button) const;
    platform::DateTime date_of(int index) const;
    void move_to_layer(int layer);
    void set_transparency(float t);

    engine::Handle<engine::Component> m_behaviour;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    kplControllerRef<kplIGui3dTitleBarProController> m_titleBar;
    std::vector<kplControllerRef<kplIGui3dButtonProController>> m_daysPerMonth;
    platform::DateTime m_dateTimeSelected;
    platform::DateTime m_dateTime;
    std::map<std::string, platform::DateTime> m_dates;
    std::map<std::string, platform::DateTime> m_disabled_dates;
    const platform::Culture* m_culture = nullptr;
    bool m_bottomTitleBar = false;
    platform::DateTime m_dateTimeMin;
    platform::DateTime m_dateTimeMax{platform::DateTime::MaxTicks};
    kplGui3dYearCalendarProControllerEvent m_onPreviousCallback;
    kplGui3dYearCalendarProControllerEvent m_onNextCallback;
    kplGui3dYearCalendarProControllerEvent m_onChangeMonthCallback;
    kplGui3dYearCalendarProControllerDaySelectedEvent m_onDaySelectedCallback;
    kplGui3dYearCalendarProControllerGfxEvent m_onGfxStateCallback;
    int m_todayDayIndex = -1;
    int m_startDayIndex = 0;
    int m_endDayIndex = 0;
    std::vector<kpl::ScopedConnection> m_connections;
};
