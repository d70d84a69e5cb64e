#pragma once
// weekTimerCalendarMVController: a WeekTimerCalendar node on its launcher row. A tap
// opens the year timer calendar over the app area, on the row's layer, with one timer
// per timer of the node's calendar (in its order, by index), their days marked, the
// first timer current and the month grid's lower bound at the moment of opening. The
// back arrow writes the marked days into the node (the node sends its text once when it
// changed) and closes the calendar; it writes nothing when the days are those the
// calendar was filled with, when the node's value had not arrived, or when a day of it
// was not read (a day of a timer this project does not hold, say): the text replaces the
// server's whole calendar. A server value while open marks the server's days
// and keeps the days already marked; while closed only the node takes it.
//
// Timer-only edit mode, edit-only options, hidden and disabled with the node; no value
// on the row and no feedback bar. Destroy (also run by a scene reload) destroys the open
// calendar without writing and the row itself; destroying an object twice is harmless,
// so the page owner may destroy the row again.
//
// Main thread only.
#include "controllers/features/vnDisplayMVController.h"
#include "scene/SceneWeekTimerCollectionCalendar.h"
#include "toolkit/core/kplControllerRef.h"

#include <optional>
#include <string>

class kplIGui3dTavRowWeekTimerCalendarProController;
class kplIGui3dTavYearTimerCalendarProController;
namespace kpl::Stage {
class ResourcesManager;
}

class weekTimerCalendarMVController final : public vnDisplayMVController {
public:
    weekTimerCalendarMVController(Node* weekNode, kpl::Ruvo::ITavClientController* tav,
                                  kplIGui3dTavRowWeekTimerCalendarProController* weekTimerCalGfx,
                                  const kpl::Stage::ResourcesManager* resources, vnISceneController* sceneController);
    ~weekTimerCalendarMVController() override;

    kpl::Ruvo::SceneGraph::WeekTimerCalendar* WeekNode() const;
    kplIGui3dTavRowWeekTimerCalendarProController* WeekTimerCalendarGfx() const { return m_row; }
    // The open calendar (none while closed).
    kplIGui3dTavYearTimerCalendarProController* yearTimerCalendar() const;
    // The working copy the open calendar edits.
    const kpl::Ruvo::SceneWeekTimerCollectionCalendar& timersCalendar() const { return m_timersCalendar; }
    // Node, client, row and an open calendar.
    bool isValid() const { return vnDisplayMVController::isValid() && yearTimerCalendar(); }

    void UpdatePresentation() override;
    // Marks the node's days on the open calendar (none is unmarked) and selects the
    // first timer.
    void updateYearCalendar();
    // The value handler: only while the calendar is open.
    void onWeekValueChangeCallback(Node* sender, EChanger changer);

private:
    void open();
    void place();
    void on_back(kplIGui3dTavYearTimerCalendarProController* sender);
    void set_timer_mode(bool on) override;
    void apply_behaviour(const Node& sender) override;
    void on_destroy() override;

    kplIGui3dTavRowWeekTimerCalendarProController* m_row = nullptr;
    kplControllerRef<kplIGui3dTavYearTimerCalendarProController> m_calendar;
    kpl::Ruvo::SceneWeekTimerCollectionCalendar m_timersCalendar;
    // The calendar text the open calendar was filled from; none while the node's value
    // has not arrived or did not read in full (back then writes nothing).
    std::optional<std::string> m_shownText;
    kpl::ScopedConnection m_valueConnection;
    kpl::ScopedConnection m_openConnection;
    kpl::ScopedConnection m_reloadConnection;
    // On the open calendar, so that nothing reaches this controller once it is gone.
    kpl::ScopedConnection m_backConnection;
    kpl::ScopedConnection m_screenConnection;
};
