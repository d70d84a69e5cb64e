#pragma once
// kplGui3dTimerDayMap: the days of the year timer calendars, each day kept by its key
// "yyyyMMdd" (the year with at least four digits, month and day with two) under the
// programme that has it; a day has at most one programme, and keys in order are dates in
// order. A tap frees a day of the current programme, moves a day of another programme to
// the current one and gives a free day to it; while there is no current programme
// (below 0) a tap changes nothing. Also the look both calendars give a day cell.
#include "platform/DateTime.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dButtonProController.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class kplGui3dTimerDayMap {
public:
    static std::string Key(int year, int month, int day);
    static std::string Key(const platform::DateTime& date);

    // The tap on the day of `key` with `current` the current programme.
    void Tap(const std::string& key, int current);
    // Gives the day to programme `id` (any id), replacing its earlier one.
    void Set(int id, const std::string& key) { m_days[key] = id; }
    // The programme of a day; none for a free day.
    std::optional<int> Find(const std::string& key) const;
    // The days of programme `id` in date order, as keys and as dates at 00:00 (local); a
    // key that is no date is left out of the dates.
    std::vector<std::string> Keys(int id) const;
    std::vector<platform::DateTime> Dates(int id) const;
    void Clear() { m_days.clear(); }
    bool empty() const { return m_days.empty(); }

    // A day cell's look: a day with a programme on backgroundSelectedColor (the current
    // programme) or backgroundDisabledColor (another) with textSelectedColor, a free day
    // without background in textColor. Today is bold in the alert colour, on a face where
    // that red does not read in the nearest red that does (kplGui3dPanelParts::TodayTextColor).
    void DayLook(kplIGui3dButtonProController* button, const platform::DateTime& date, bool isToday, int current) const;

private:
    std::map<std::string, int> m_days;
};
