#pragma once
// kplGui3dYearTimerCalendarProController: the toolkit's year timer calendar over its item
// (backgroundColor, backgroundTexture). From the top: the title bar "_titleBar" one
// title-bar height high (titelBarHeight; "CALENDAR", black, the back arrow at the left
// and the "more" options button at the right), the month grid "_yearCalendar" with its
// month title and arrows at its bottom edge, and the programme carousel "_timersTab"
// one title-bar height high along the bottom, whose names the two labels of
// kplGui3dTimerNames draw. Day cells show the day map (kplGui3dTimerDayMap): the
// current programme's days in backgroundSelectedColor, other programmes' in
// backgroundDisabledColor, free days bare, today bold in alertColor; pressing, the
// grid's own selection and its disabled days show nothing.
//
// Built by onAwake (from its shell, kplGui3dYearTimerCalendarPro) with no programme and
// the current month; laid out on Update, on size and screen changes; main thread only.
#include "toolkit/core/kplIGui3dYearTimerCalendarProController.h"
#include "toolkit/time/kplGui3dYearTimerCalendarFrame.h"

namespace engine {
class Component;
} // namespace engine

class kplGui3dYearTimerCalendarProController final
    : public kplGui3dYearTimerCalendarFrame<kplIGui3dYearTimerCalendarProController> {
public:
    kplGui3dYearTimerCalendarProController();
    ~kplGui3dYearTimerCalendarProController() override;

    void onAwake(engine::Component* behaviour);

private:
    void update_presentation() override;
};
