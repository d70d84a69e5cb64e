#pragma once
// kplGui3dTavYearTimerCalendarProController: the app's year timer calendar over its item
// (tavBackgroundColorB on tavBackgroundTexture). From the top: the title bar "_titleBar"
// one row high (white on tavBarBackground, "CALENDAR" in 0.3 of a row, the back arrow at
// the left, no options button), the month grid "_yearCalendar" with its month title and
// arrows at its bottom edge, and the timer carousel "_timersTab" one title-bar height
// (titelBarHeight) high along the bottom, whose names the two labels of
// kplGui3dTimerNames draw. Day cells show the day map (kplGui3dTimerDayMap): the current
// timer's days in backgroundSelectedColor, other timers' in backgroundDisabledColor, free
// days bare, today bold in alertColor; pressing, the grid's own selection and its
// disabled days show nothing.
//
// Built by onAwake (from its shell, kplGui3dTavYearTimerCalendarPro) with no timer and
// the current month; laid out on Update, on size and screen changes; main thread only.
#include "toolkit/time/kplGui3dYearTimerCalendarFrame.h"
#include "widgets/timers/kplIGui3dTavYearTimerCalendarProController.h"

namespace engine {
class Component;
} // namespace engine

class kplGui3dTavYearTimerCalendarProController final
    : public kplGui3dYearTimerCalendarFrame<kplIGui3dTavYearTimerCalendarProController> {
public:
    kplGui3dTavYearTimerCalendarProController();
    ~kplGui3dTavYearTimerCalendarProController() override;

    void onAwake(engine::Component* behaviour);

private:
    void update_presentation() override;
};
