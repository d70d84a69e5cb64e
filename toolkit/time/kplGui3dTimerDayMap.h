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
    // without background in textColor; today bold in the alert colour as the page's time
    // fields show it (kplGui3dPanelParts::AlertTextColor). On a programme's face, where no
    // red that still looks red reads, today's face is hollowed: "_todayFace", a square of
    // the page's colour 0.7 of the face across over its centre, keeps a frame of the
    // programme's colour round the number.
    void DayLook(kplIGui3dButtonProController* button, const platform::DateTime& date, bool isToday, int current) const;

    // Today's hollow, while a cell shows it (for tests).
    kplIGui3dItem* todayFace() const;

    // The hollow's side as a share of the face's.
    static constexpr float kTodayFaceShare = 0.7f;

private:
    // Shows or hides the hollow in `button`'s cell (a hollow in another cell stays).
    void today_face(kplIGui3dButtonProController& button, bool on) const;

    std::map<std::string, int> m_days;
    mutable kplControllerRef<kplIGui3dButtonProController> m_todayFace;
};
