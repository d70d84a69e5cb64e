#pragma once
// vnActuatorEditOptions: what every actuator controller does in the app's edit modes,
// composed by each of them. It follows the app-wide edit mode (the row's timer mode, the
// favourites mark) and, on a tap on the row's component in an editing mode, opens the
// mode's editor over the app area: the week-timer panel (Timer), the forced-timer panel
// (ForceTimer) or the timer-calendar panel (TimerCalendar), or adds the node to the
// favourites being filled (Favorites). The week timers travel with the node and the
// server client; forced timers, timer calendars and the week timers' calendar days are
// exchanged with the server's logic plug-ins through the logic data tunnel.
//
// The owning controller gives it only what differs by row kind (IHost): its row, the
// row copy that shows a value inside an event line or a forced-timer row, and the value
// texts it stores. Every handler it adds is held as a token and released by Destroy,
// which also closes the open panel; Destroy never throws and may run twice.
//
// Tunnel replies are taken only from the logic engine ("TAV_Logic"), for this node's
// reference, the editor's plug-in, command Response and the editor's key, and only
// while that editor is open. A node without week timers (its reference is no unsigned
// number) opens the week-timer panel without tabs and exchanges no calendar days. The
// forced-timer and timer-calendar editors replace the server's whole list on back: they
// send it only when a reply filled the panel, every entry of that reply was read, and
// the user changed something (before a reply, an added entry would erase the others).
//
// Main thread only.
#include "link/ELogicDataTunnelPluginType.h"
#include "platform/DateTime.h"
#include "platform/Delegate.h"
#include "scene/SceneGraphAll.h"
#include "scene/SceneWeekTimer.h"
#include "scene/SceneWeekTimerCollection.h"
#include "toolkit/core/EEditMode.h"
#include "toolkit/core/kplControllerRef.h"
#include "widgets/timers/EForceTimerRowStyle.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class kplGui3dTavRowProController;
class kplIGui3dBaseController;
class kplIGui3dEventProController;
class kplIGui3dItem;
class kplIGui3dTavEventSummaryProController;
class kplIGui3dTavForceTimerProController;
class kplIGui3dTavRowForceTimerProController;
class kplIGui3dTavTimerProController;
class vnISceneController;

namespace kpl::Ruvo {
class ITavClientController;
class LogicDataTunnelProtocol;
} // namespace kpl::Ruvo

class vnActuatorEditOptions {
public:
    // What the owning controller gives.
    class IHost {
    public:
        virtual ~IHost() = default;
        // The row's composed base row and the row as a base controller (none without a row).
        virtual kplGui3dTavRowProController* baseRow() const = 0;
        virtual kplIGui3dBaseController* rowGfx() const = 0;
        virtual void set_rowTimerMode(bool on) = 0;
        // Puts a row copy showing the event value text `value` into `line`; a text that
        // does not read for this kind leaves the line without a copy.
        virtual void FillEventLine(kplIGui3dTavEventSummaryProController& line, const std::string& value) = 0;
        // The value text stored for a line whose value the user edited; none stores nothing.
        virtual std::optional<std::string> EventValueText(const kplIGui3dTavEventSummaryProController& line) = 0;
        // The value text of an event the user creates: "0" unless the controller says otherwise.
        virtual std::string NewEventValue() const;
        // The value text an event keeps when its time, days, state or mode change: the old
        // one unless the controller stores one value for every event.
        virtual std::string KeptEventValue(const std::string& oldValue) const;
        // Puts a row copy into `row`: showing `entryValue` (a reply entry) when it reads,
        // else (none, or a text that does not read) the value it is made with; with none
        // the copy shows the node's current value (the add button).
        virtual void FillForceTimerRow(kplIGui3dTavRowForceTimerProController& row, const std::string* entryValue) = 0;
        // The event editor's width: the app width unless the controller says otherwise.
        virtual float EventEditorWidth() const;
        // The editor panels' title (the week-timer panel is named "_timer_" and the
        // title): the row's label unless the controller edits another node's timers.
        virtual std::string PanelTitle() const;
        // Whether a change of the node's week timers sets the row's timer icon: yes
        // unless the row stands for another node than the one whose timers it edits.
        virtual bool ShowsTimedIcon() const;
        // The widget's favourites mark (the confirm-action bar) and timer icon, and the
        // item whose layer the editor panels take: the base row's unless the controller
        // draws its node otherwise (an icon tile).
        virtual void set_confirmActionBarVisible(bool on);
        virtual void set_timedIcon(bool on);
        virtual kplIGui3dItem* layerItem() const;
        // Whether the week-timer panel loads and saves the timer's calendar days
        // through the Timer plug-in: yes unless the controller says otherwise.
        virtual bool UsesCalendarDays() const;
    };

    // Which forced-timer editor is open.
    enum class EForcePanel { None = 0, ForceTimer = 1, TimerCalendar = 2 };

    vnActuatorEditOptions(IHost& host, kpl::Ruvo::SceneGraph::Base* node, kpl::Ruvo::ITavClientController* tav,
                          vnISceneController* sceneController);
    ~vnActuatorEditOptions();
    vnActuatorEditOptions(const vnActuatorEditOptions&) = delete;
    vnActuatorEditOptions& operator=(const vnActuatorEditOptions&) = delete;

    // The row's timer mode in `mode`: the display controllers' marking rule
    // (vnDisplayMVController::TimerModeFor); none leaves it as it was.
    static std::optional<bool> TimerModeFor(EEditMode mode);

    // The edit-mode reaction: hides the confirm-action bar, then sets the row's timer
    // mode and, in Favorites, shows the bar when the favourites being filled hold a node
    // with this node's reference.
    void onChangeEditMode(EEditMode mode);
    // Applies the current edit mode, then follows vnUtility::onChangeEditMode.
    void SubscribeEditMode();
    // Follows the node's week-timer changes (onTimerChange).
    void SubscribeTimerChange();
    // The row's component was tapped.
    void onBuildOptions();
    // Opens the week-timer panel of the node (as a tap in Timer mode does); nothing
    // when a panel is already open.
    void OpenTimer();
    // Releases every handler, closes the open panel, forgets node, client and scene
    // controller. Never throws; a second call does nothing.
    void Destroy();

    // ---- state (tests, the owning controller)
    kplIGui3dTavTimerProController* timerPanel() const;
    kplIGui3dTavForceTimerProController* forceTimerPanel() const;
    EForcePanel forcePanelKind() const { return m_forceKind; }
    const kpl::Ruvo::SceneWeekTimerCollection* timers() const { return m_timers.get(); }

    // Date texts in the invariant culture, "MM/dd/yyyy HH:mm:ss".
    static std::string DateText(platform::DateTime date);

private:
    // editors
    void open_timer();
    void open_force_timer(EForcePanel kind);
    void fit_panel(kplIGui3dBaseController& panel);
    void fit_editor();
    void close_timer();
    void close_force_timer();
    void add_favorite();

    // week-timer panel handlers
    kpl::Ruvo::SceneWeekTimer* current_timer() const;
    void on_day();
    void on_event_create(kplIGui3dTavEventSummaryProController* line);
    void on_event_remove(kplIGui3dTavEventSummaryProController* line);
    void on_event_edit(kplIGui3dEventProController* editor, kplIGui3dTavEventSummaryProController* line);
    void on_event_value(kplIGui3dTavEventSummaryProController* line);
    void on_event_line(kplIGui3dTavEventSummaryProController* line); // state and mode
    void replace_event(kplIGui3dTavEventSummaryProController* line, kpl::Ruvo::SceneWeekTimer& timer,
                       const kpl::Ruvo::SceneWeekTimer::EventPtr& old, int hour, int minutes, std::uint8_t days,
                       std::string value);
    void on_calendar_days_change();
    void onTimerChange(kpl::Ruvo::SceneGraph::Base* sender, kpl::Ruvo::SceneWeekTimer* timer,
                       kpl::Ruvo::SceneGraph::EChanger changer);

    // forced-timer panel handlers
    void on_force_add();
    void on_force_back();

    // tunnel
    kpl::Ruvo::SceneGraph::LogicDataTunnel* tunnel_node() const;
    void send_request(kpl::Ruvo::ELogicDataTunnelPluginType plugin, const std::string& key, const std::string& value);
    // The reply's value under `key` when the tunnel's new value is a reply for this node
    // and `plugin`; none otherwise.
    std::optional<std::string> reply_value(kpl::Ruvo::SceneGraph::Base* sender, kpl::Ruvo::SceneGraph::EChanger changer,
                                           kpl::Ruvo::ELogicDataTunnelPluginType plugin, const std::string& key) const;
    void onCalendarDaysLogicDataMessage(kpl::Ruvo::SceneGraph::Base* sender, kpl::Ruvo::SceneGraph::EChanger changer);
    void onForceTimerLogicDataMessage(kpl::Ruvo::SceneGraph::Base* sender, kpl::Ruvo::SceneGraph::EChanger changer);
    void onTimerCalendarLogicDataMessage(kpl::Ruvo::SceneGraph::Base* sender, kpl::Ruvo::SceneGraph::EChanger changer);
    void fill_force_panel(const std::string& text, EForcePanel kind);
    std::string force_panel_text(kplIGui3dTavForceTimerProController& panel) const;

    static EForceTimerRowStyle style_of(EForcePanel kind);
    static kpl::Ruvo::ELogicDataTunnelPluginType plugin_of(EForcePanel kind);

    IHost& m_host;
    kpl::Ruvo::SceneGraph::Base* m_node = nullptr;
    kpl::Ruvo::ITavClientController* m_tav = nullptr;
    vnISceneController* m_sceneController = nullptr;

    std::unique_ptr<kpl::Ruvo::SceneWeekTimerCollection> m_timers;
    kplControllerRef<kplIGui3dTavTimerProController> m_timerGfx;
    kplControllerRef<kplIGui3dEventProController> m_eventGfx;
    kplControllerRef<kplIGui3dTavForceTimerProController> m_forceTimerGfx;
    EForcePanel m_forceKind = EForcePanel::None;
    // The forced-timer panel was filled by a reply; that reply was read in full; the list
    // text the panel showed then (what back compares with to see a change).
    bool m_forceLoaded = false;
    bool m_forceComplete = false;
    std::string m_forceShown;
    // The open week-timer panel exchanges calendar days with the Timer plug-in; a reply
    // filled them and every day of it was read (a change is sent only then).
    bool m_calendarDays = false;
    bool m_calendarDaysRead = false;

    kpl::ScopedConnection m_editModeConnection;
    kpl::ScopedConnection m_timerChangeConnection;
    std::vector<kpl::ScopedConnection> m_timerPanelConnections;
    std::vector<kpl::ScopedConnection> m_forcePanelConnections;
    kpl::ScopedConnection m_tunnelConnection;
};
