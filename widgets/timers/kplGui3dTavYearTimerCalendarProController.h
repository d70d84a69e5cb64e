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
#include "engine/Handle.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dTabProController.h"
#include "toolkit/core/kplIGui3dTitleBarProController.h"
#include "toolkit/core/kplIGui3dYearCalendarProController.h"
#include "toolkit/time/kplGui3dTimerDayMap.h"
#include "toolkit/time/kplGui3dTimerNames.h"
#include "widgets/timers/kplIGui3dTavYearTimerCalendarProController.h"

#include <memory>
#include <vector>

namespace engine {
class Component;
} // namespace engine

class kplGui3dItem;
class kplGui3dMeshText;

class kplGui3dTavYearTimerCalendarProController final : public kplIGui3dTavYearTimerCalendarProController {
public:
    kplGui3dTavYearTimerCalendarProController();
    ~kplGui3dTavYearTimerCalendarProController() override;
    kplGui3dTavYearTimerCalendarProController(const kplGui3dTavYearTimerCalendarProController&) = delete;
    kplGui3dTavYearTimerCalendarProController& operator=(const kplGui3dTavYearTimerCalendarProController&) = delete;

    void onAwake(engine::Component* behaviour);
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return 0; }
    void Update() override;

    kplIGui3dTitleBarProController* titleBar() const override { return m_titleBar.get(); }
    kplIGui3dYearCalendarProController* calendar() const override { return m_yearCalendar.get(); }
    std::string label() const override;
    void set_label(const std::string& label) override;
    int currentTimer() const override;
    void set_currentTimer(int index) override;
    int timersCount() const override;
    void RemoveAllTimers() override;
    void AddTimer(const std::string& name) override;
    std::string GetTimerName(int id) const override;
    std::vector<std::string> GetTimerDays(int id) const override { return m_mapDays.Keys(id); }
    std::vector<platform::DateTime> GetTimerDays2(int id) const override { return m_mapDays.Dates(id); }
    void SetTimerDay(int id, std::uint16_t year, std::uint8_t month, std::uint8_t day) override;
    void SetTimerDay(int id, const platform::DateTime& date) override;
    void SelectMonthYear(const platform::DateTime& date) override;
    kplGui3dTavYearTimerCalendarProControllerEvent& onBackCallback() override { return m_onBackCallback; }
    kplGui3dTavYearTimerCalendarProControllerEvent& onOptionsCallback() override { return m_onOptionsCallback; }
    kplGui3dTavYearTimerCalendarProControllerEvent& onTimerCallback() override { return m_onTimerCallback; }

    // The parts, for the library's own code and tests.
    kplIGui3dTabProController* timersTab() const { return m_timersTab.get(); }
    const kplGui3dTimerNames& names() const { return m_names; }

private:
    void update_presentation();
    void move_to_layer(int layer);
    void set_transparency(float t);

    engine::Handle<engine::Component> m_behaviour;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    kplControllerRef<kplIGui3dTitleBarProController> m_titleBar;
    kplControllerRef<kplIGui3dYearCalendarProController> m_yearCalendar;
    kplControllerRef<kplIGui3dTabProController> m_timersTab;
    kplGui3dTimerNames m_names;
    kplGui3dTimerDayMap m_mapDays;
    kplGui3dTavYearTimerCalendarProControllerEvent m_onBackCallback;
    kplGui3dTavYearTimerCalendarProControllerEvent m_onOptionsCallback;
    kplGui3dTavYearTimerCalendarProControllerEvent m_onTimerCallback;
    std::vector<kpl::ScopedConnection> m_connections;
};
