/*
 * Runs the edit modes that actuator controllers share: the favourite mark, the week-timer panel
 * with its event editor, and the forced-timer and timer-calendar panels. The controller is the
 * IHost that supplies rows and value texts, and onBuildOptions picks the action from the current
 * edit mode. Week-timer edits change a copy of the node's timers and reach the server through the
 * node's timer change, while calendar days and forced lists travel as requests and replies through
 * the scene's tunnel. One panel is open at a time, so a single tunnel connection serves them all,
 * and each close function cuts connections before destroying objects.
 */
#include "controllers/actuators/vnActuatorEditOptions.h"

#include "controllers/editing/vnEditUI.h"
#include "controllers/features/vnDisplayMVController.h"
#include "core/Console.h"
#include "core/kplJson.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "link/ITavClientController.h"
#include "link/LogicDataTunnelManager.h"
#include "link/LogicDataTunnelProtocol.h"
#include "platform/Culture.h"
#include "services/ForceTimerModel.h"
#include "services/vnFactory.h"
#include "services/vnISceneController.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dEventProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "widgets/events/kplIGui3dTavEventSummaryProController.h"
#include "widgets/events/kplIGui3dTavForceTimerProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/timers/kplIGui3dTavRowForceTimerProController.h"
#include "widgets/timers/kplIGui3dTavTimerProController.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace R = kpl::Ruvo;
using Plugin = kpl::Ruvo::ELogicDataTunnelPluginType;
using Changer = kpl::Ruvo::SceneGraph::EChanger;

namespace {

// Used both to write the calendar days that are sent and to parse those that arrive, so the two
// directions must change together.
constexpr const char* kDateFormat = "MM/dd/yyyy HH:mm:ss";
// An event's day byte holds two things: the top bit is set while the event is enabled, and the low
// seven bits are the day mask.
constexpr std::uint8_t kEnabled = 0x80;
constexpr std::uint8_t kDays = 0x7F;

void Log(const std::string& text) { kpl::Console::WriteLine(text); }

// Runs one step of a teardown on its own: an exception is logged and the next step runs.
template <class F>
void Step(const char* what, F&& step) noexcept {
    // The function is noexcept, so an exception leaving the step would end the program; the second
    // handler catches what is not a std::exception.
    try {
        step();
    } catch (const std::exception& e) {
        Log(std::string("actuator controller: ") + what + ": " + e.what());
    } catch (...) {
        Log(std::string("actuator controller: ") + what + " failed");
    }
}

// Accepts null at each stage, so callers can pass a panel or an editor that was not created. An
// object already asked to go is not asked twice.
void DestroyObjectOf(kplIGui3dBaseController* panel) {
    kplIGui3dItem* item = panel ? panel->item() : nullptr;
    engine::SceneObject* obj = item ? item->gameObject() : nullptr;
    if (obj && !obj->isDestroyRequested()) obj->Destroy();
}

// Masking first keeps a stray top bit in the mask from enabling a disabled event. A mask of 0x1F
// gives 0x9F when enabled and 0x1F when disabled.
std::uint8_t DaysByte(std::uint8_t mask, bool disabled) {
    return static_cast<std::uint8_t>((mask & kDays) | (disabled ? 0 : kEnabled));
}

// Limits before narrowing: without the clamp, -1 would become 255 in the byte. With max 23, an
// hour of 24 gives 23 and -1 gives 0.
std::uint8_t Clock(int v, int max) { return static_cast<std::uint8_t>(std::clamp(v, 0, max)); }

} // namespace

float vnActuatorEditOptions::IHost::EventEditorWidth() const { return vnScreen::AppWidth(); }

// The value an event gets when the user has just created it; a host whose values have another form
// overrides this.
std::string vnActuatorEditOptions::IHost::NewEventValue() const { return "0"; }

// Asked when the time, days, state or mode of an event changes but its value does not. The default
// carries the old value over unchanged.
std::string vnActuatorEditOptions::IHost::KeptEventValue(const std::string& oldValue) const { return oldValue; }

std::string vnActuatorEditOptions::IHost::PanelTitle() const {
    kplGui3dTavRowProController* base = baseRow();
    return base ? base->label() : std::string();
}

bool vnActuatorEditOptions::IHost::ShowsTimedIcon() const { return true; }

void vnActuatorEditOptions::IHost::set_confirmActionBarVisible(bool on) {
    if (kplGui3dTavRowProController* base = baseRow()) base->set_isConfirmActionBarVisible(on);
}

void vnActuatorEditOptions::IHost::set_timedIcon(bool on) {
    if (kplGui3dTavRowProController* base = baseRow()) base->set_isTimed(on);
}

// The item whose layer a newly opened panel takes over. With null the panel keeps the layer it was
// created with.
kplIGui3dItem* vnActuatorEditOptions::IHost::layerItem() const {
    kplGui3dTavRowProController* base = baseRow();
    return base ? base->item() : nullptr;
}

// A host that answers false gets a week-timer panel that neither asks for calendar days nor sends
// them.
bool vnActuatorEditOptions::IHost::UsesCalendarDays() const { return true; }

// Stores its arguments and calls nothing on the host, which is still being constructed at this
// point. Subscribing is left to the two Subscribe methods, which the host calls from its
// constructor body.
vnActuatorEditOptions::vnActuatorEditOptions(IHost& host, R::SceneGraph::Base* node, R::ITavClientController* tav,
                                             vnISceneController* sceneController)
    : m_host(host), m_node(node), m_tav(tav), m_sceneController(sceneController) {}

vnActuatorEditOptions::~vnActuatorEditOptions() { Destroy(); }

// An empty result means the mode has no say in the row's timer look; onChangeEditMode then leaves
// the row as it is.
std::optional<bool> vnActuatorEditOptions::TimerModeFor(EEditMode mode) {
    return vnDisplayMVController::TimerModeFor(vnDisplayMVController::EEditModeVariant::Marking, mode);
}

std::string vnActuatorEditOptions::DateText(platform::DateTime date) {
    return date.ToString(kDateFormat, platform::Culture::Invariant());
}

// ---- edit mode

void vnActuatorEditOptions::onChangeEditMode(EEditMode mode) {
    // Hidden first on each change, so the mark of a favourite does not outlast the favourites
    // mode. It comes back below just when the new mode is Favorites and the node is among the
    // favourites.
    m_host.set_confirmActionBarVisible(false);
    if (const std::optional<bool> timerMode = TimerModeFor(mode)) m_host.set_rowTimerMode(*timerMode);
    if (mode != EEditMode::Favorites || !m_host.rowGfx() || !m_node) return;
    if (vnDisplayMVController::IsInFavourites(m_sceneController, *m_node)) m_host.set_confirmActionBarVisible(true);
}

void vnActuatorEditOptions::SubscribeEditMode() {
    // The current mode is applied by hand, because the connection below reports later changes
    // only.
    onChangeEditMode(vnUtility::editMode());
    m_editModeConnection = vnUtility::onChangeEditMode().Connect([this](EEditMode mode) { onChangeEditMode(mode); });
}

// Kept apart from SubscribeEditMode because the slider and switch controllers call this one only
// when they have both node and row.
void vnActuatorEditOptions::SubscribeTimerChange() {
    if (!m_node) return;
    m_timerChangeConnection =
        m_node->onTimerChangeCallback().Connect([this](R::SceneGraph::Base* sender, R::SceneWeekTimer* timer,
                                                       Changer changer) { onTimerChange(sender, timer, changer); });
}

// The mode is read at the moment of the click, not remembered from the last change. Modes without
// a case here make the click do nothing.
void vnActuatorEditOptions::onBuildOptions() {
    switch (vnUtility::editMode()) {
    case EEditMode::Timer: open_timer(); break;
    case EEditMode::EditUI: vnEditUI::Open(m_node, m_host.rowGfx(), true, m_sceneController); break;
    case EEditMode::ForceTimer: open_force_timer(EForcePanel::ForceTimer); break;
    case EEditMode::Favorites: add_favorite(); break;
    case EEditMode::TimerCalendar: open_force_timer(EForcePanel::TimerCalendar); break;
    default: break;
    }
}

void vnActuatorEditOptions::OpenTimer() { open_timer(); }

// Shows the confirm bar at once, since onChangeEditMode would set it only at the next change of
// mode.
void vnActuatorEditOptions::add_favorite() {
    if (!m_sceneController || !m_node) return;
    m_sceneController->AddFavoriteToCurrentNode(m_node);
    m_host.set_confirmActionBarVisible(true);
}

// Incoming connections go first, so no edit-mode or timer change can arrive while the panels are
// being closed. Each release is a step of its own, so a failure in one does not keep the next from
// running. A second call finds nothing open; the cleared node pointer makes later open and send
// calls return early.
void vnActuatorEditOptions::Destroy() {
    Step("edit mode", [&] { m_editModeConnection.Reset(); });
    Step("timer changes", [&] { m_timerChangeConnection.Reset(); });
    Step("week-timer panel", [&] { close_timer(); });
    Step("forced-timer panel", [&] { close_force_timer(); });
    // Closing an open panel already resets this connection; the repeat covers a close that threw
    // before it got there.
    Step("tunnel", [&] { m_tunnelConnection.Reset(); });
    m_node = nullptr;
    m_tav = nullptr;
    m_sceneController = nullptr;
}

kplIGui3dTavTimerProController* vnActuatorEditOptions::timerPanel() const { return m_timerGfx.get(); }

kplIGui3dTavForceTimerProController* vnActuatorEditOptions::forceTimerPanel() const { return m_forceTimerGfx.get(); }

// ---- panels

void vnActuatorEditOptions::fit_panel(kplIGui3dBaseController& panel) {
    // Reading the position after AlignToScreen matters: the alignment's x and y are kept and just
    // the depth is replaced.
    kplIGui3dItem* item = panel.item();
    if (!item) return;
    item->set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
    item->AlignToScreen(vnScreen::AlignmentMode());
    if (engine::Transform* t = item->transform()) {
        engine::Vector3 p = t->localPosition();
        p.z = -1;
        t->set_localPosition(p);
    }
}

// Places the editor 0.1 nearer than the panel: a panel at -1 puts it at -1.1. The depth is read
// from the panel, so fit_panel has to run first when the panel opens. Without a panel transform,
// -1 is assumed.
void vnActuatorEditOptions::fit_editor() {
    kplIGui3dEventProController* editor = m_eventGfx.get();
    kplIGui3dTavTimerProController* panel = m_timerGfx.get();
    kplIGui3dItem* item = editor ? editor->item() : nullptr;
    kplIGui3dItem* panelItem = panel ? panel->item() : nullptr;
    if (!item) return;
    item->set_size({m_host.EventEditorWidth(), vnScreen::AppHeight(), 0});
    item->AlignToScreen(vnScreen::AlignmentMode());
    engine::Transform* t = item->transform();
    engine::Transform* pt = panelItem ? panelItem->transform() : nullptr;
    if (t) {
        engine::Vector3 p = t->localPosition();
        p.z = (pt ? pt->localPosition().z : -1.0f) - 0.1f;
        t->set_localPosition(p);
    }
}

namespace {

// The followers every editor panel gets: fitting again on a screen change, and the
// layer and transparency the panel's object reports.
template <class Fit>
void Followers(kplIGui3dItem& item, std::vector<kpl::ScopedConnection>& out, Fit fit) {
    out.push_back(item.onScreenChangedCallback().Connect([fit](float, float) { fit(); }));
    // The handlers below hold this plain pointer. That works because their connections are stored
    // in out, and the close functions clear that list before they destroy the panel's object.
    kplIGui3dItem* target = &item;
    out.push_back(item.onLayerChangedCallback().Connect([target](engine::SceneObject* obj, int) {
        if (obj) target->set_layer(obj->layer());
    }));
    out.push_back(item.onTransparencyCallback().Connect([target](float t) { target->set_transparency(t); }));
}

} // namespace

// Returns at once while either kind of panel is open. Everything that can fail is created in local
// variables first, and the members are set after the last check, so an early return leaves this
// object as it was.
void vnActuatorEditOptions::open_timer() {
    if (!m_node || m_timerGfx || m_forceTimerGfx) return;
    const std::string label = m_host.PanelTitle();

    // The node's timers first. A node without a collection (its reference is no
    // unsigned number) opens the panel without tabs and exchanges no calendar days.
    std::unique_ptr<R::SceneWeekTimerCollection> copy;
    bool hasTimers = false;
    try {
        R::SceneWeekTimerCollection* own = m_node->GetTimers();
        hasTimers = own != nullptr;
        // The panel edits this copy, not the node's own collection; the node hears of an edit
        // through SetTimer.
        copy = std::make_unique<R::SceneWeekTimerCollection>(own);
    } catch (const std::exception& e) {
        Log(std::string("actuator controller: the week timers of ") + m_node->reference + " cannot open: " + e.what());
        return;
    }

    kplControllerRef<kplIGui3dTavTimerProController> created;
    try {
        created = vnFactory::CreateTimer("_timer_" + label);
    } catch (const std::exception& e) {
        Log(std::string("actuator controller: the week-timer panel cannot open: ") + e.what());
        return;
    }
    kplIGui3dTavTimerProController* panel = created.get();
    if (!panel || !panel->item()) {
        Log("actuator controller: the week-timer panel cannot open: no panel");
        DestroyObjectOf(panel);
        return;
    }
    kplControllerRef<kplIGui3dEventProController> editorRef = kpl::Stage::Gui::System::CreateEventRef();
    kplIGui3dEventProController* editor = editorRef.get();
    if (!editor || !editor->item()) {
        // CreateEventRef logged why; a panel without its editor is not shown.
        DestroyObjectOf(editor);
        DestroyObjectOf(panel);
        return;
    }

    m_timers = std::move(copy);
    m_timerGfx = created;
    m_eventGfx = editorRef;
    // Calendar days need both a timer collection on the node and a host that wants them; this flag
    // then controls the handler, the request and the reply.
    m_calendarDays = hasTimers && m_host.UsesCalendarDays();
    kplIGui3dItem& item = *panel->item();
    fit_panel(*panel);
    Followers(item, m_timerPanelConnections, [this] {
        if (kplIGui3dTavTimerProController* p = m_timerGfx.get()) fit_panel(*p);
    });
    if (kplIGui3dItem* widgetItem = m_host.layerItem()) item.set_layer(widgetItem->layer());
    panel->set_label(label);
    panel->set_useModeInEvents(vnUtility::isSunriseSunsetPresent());

    // The tabs follow the order of the names, and current_timer uses the tab's index to find the
    // timer. Sorting or skipping names here would make edits land in the wrong timer.
    for (const std::string& name : m_timers->GetAllTimersWeekNames()) panel->AddTimer(name);
    panel->set_currentTimer(0);

    // All handlers of panel and editor go into one list, so clearing it in close_timer cuts them
    // together.
    auto& c = m_timerPanelConnections;
    c.push_back(panel->onDayCallback().Connect([this](kplIGui3dTavTimerProController*) { on_day(); }));
    c.push_back(panel->onDayRebuildCallback().Connect([this](kplIGui3dTavTimerProController*) { on_day(); }));
    c.push_back(panel->onCreateEventSummary().Connect(
        [this](kplIGui3dTavTimerProController*, kplIGui3dTavEventSummaryProController* line) {
            on_event_create(line);
        }));
    c.push_back(panel->onEventRemoveCallback().Connect(
        [this](kplIGui3dTavTimerProController*, kplIGui3dTavEventSummaryProController* line) {
            on_event_remove(line);
        }));
    c.push_back(panel->onEventEditCallback().Connect(
        [this](kplIGui3dTavTimerProController*, kplIGui3dEventProController* e,
               kplIGui3dTavEventSummaryProController* line) { on_event_edit(e, line); }));
    c.push_back(panel->onEventEditValueCallback().Connect(
        [this](kplIGui3dTavTimerProController*, kplIGui3dTavEventSummaryProController* line) {
            on_event_value(line);
        }));
    c.push_back(panel->onEventStateCallback().Connect(
        [this](kplIGui3dTavTimerProController*, kplIGui3dTavEventSummaryProController* line) { on_event_line(line); }));
    c.push_back(panel->onEventModeCallback().Connect(
        [this](kplIGui3dTavTimerProController*, kplIGui3dTavEventSummaryProController* line) { on_event_line(line); }));
    // Earlier handlers of the back button are removed, so leaving the panel goes through
    // close_timer alone.
    panel->onBackCallback().Clear();
    c.push_back(panel->onBackCallback().Connect([this](kplIGui3dTavTimerProController*) { close_timer(); }));
    if (m_calendarDays)
        c.push_back(panel->onCalendarDaysChangeCallback().Connect(
            [this](kplIGui3dTavTimerProController*) { on_calendar_days_change(); }));

    // The event editor, in front of the panel.
    fit_editor();
    c.push_back(editor->item()->onScreenChangedCallback().Connect([this](float, float) { fit_editor(); }));
    editor->item()->set_isActive(false);
    panel->SetEventController(editor);
    editor->Update();
    // The handlers are connected by now, so day callbacks raised from here on reach on_day.
    // Clearing before the dispatch keeps lines added by the selection of today from appearing
    // twice.
    panel->SelectToday();
    panel->RemoveAllEvents();
    panel->DispatchEvents();
    panel->Update();

    // Stays false until a complete "days_get" reply arrives; until then on_calendar_days_change
    // refuses to send.
    m_calendarDaysRead = false;
    if (!m_calendarDays) return;
    // The listener is in place before the request goes out, so even an immediate reply is heard.
    if (R::SceneGraph::LogicDataTunnel* tunnel = tunnel_node())
        m_tunnelConnection = tunnel->onValueChangeCallback().Connect(
            [this](R::SceneGraph::Base* sender, Changer changer) { onCalendarDaysLogicDataMessage(sender, changer); });
    send_request(Plugin::Timer, "days_get", "");
}

// The panel counts as open while its handle or its connections remain, so leftover connections are
// cleared even when the handle is empty. Both handles are emptied before the objects are
// destroyed; a method that runs during the destruction then finds no panel and returns.
void vnActuatorEditOptions::close_timer() {
    const bool open = static_cast<bool>(m_timerGfx) || !m_timerPanelConnections.empty();
    if (!open) return;
    m_tunnelConnection.Reset();
    m_timerPanelConnections.clear();
    kplIGui3dTavTimerProController* panel = m_timerGfx.get();
    kplIGui3dEventProController* editor = m_eventGfx.get();
    m_timerGfx = nullptr;
    m_eventGfx = nullptr;
    m_calendarDays = false;
    // The event editor is an object of its own: it goes with the panel it was made for.
    DestroyObjectOf(editor);
    DestroyObjectOf(panel);
}

// Serves both forced timers and the timer calendar; kind selects the object name, the reply
// handler, the row style and the plugin of the requests. Like open_timer, it does nothing while a
// panel of either sort is open.
void vnActuatorEditOptions::open_force_timer(EForcePanel kind) {
    if (!m_node || m_forceTimerGfx || m_timerGfx) return;
    kplControllerRef<kplIGui3dTavForceTimerProController> created;
    const char* name = kind == EForcePanel::ForceTimer ? "_forceTimer" : "_timerCalendar";
    try {
        created = vnFactory::CreateForceTimer(name);
    } catch (const std::exception& e) {
        Log(std::string("actuator controller: the ") +
            (kind == EForcePanel::ForceTimer ? "forced-timer" : "timer-calendar") + " panel cannot open: " + e.what());
        return;
    }
    kplIGui3dTavForceTimerProController* panel = created.get();
    if (!panel || !panel->item()) {
        Log("actuator controller: the forced-timer panel cannot open: no panel");
        DestroyObjectOf(panel);
        return;
    }
    m_forceTimerGfx = created;
    m_forceKind = kind;
    // The state of an earlier panel must not carry over: with these flags false, leaving before
    // the list has arrived sends nothing.
    m_forceLoaded = false;
    m_forceComplete = false;
    m_forceShown.clear();
    kplIGui3dItem& item = *panel->item();
    fit_panel(*panel);
    Followers(item, m_forcePanelConnections, [this] {
        if (kplIGui3dTavForceTimerProController* p = m_forceTimerGfx.get()) fit_panel(*p);
    });
    if (kplIGui3dItem* widgetItem = m_host.layerItem()) item.set_layer(widgetItem->layer());
    panel->set_label(m_host.PanelTitle());

    panel->onBackCallback().Clear();
    panel->onAddCallback().Clear();
    m_forcePanelConnections.push_back(
        panel->onBackCallback().Connect([this](kplIGui3dTavForceTimerProController*) { on_force_back(); }));
    m_forcePanelConnections.push_back(
        panel->onAddCallback().Connect([this](kplIGui3dTavForceTimerProController*) { on_force_add(); }));

    // Without a tunnel the panel still opens, but no reply can arrive, so m_forceLoaded stays
    // false and the back button writes nothing to the server.
    if (R::SceneGraph::LogicDataTunnel* tunnel = tunnel_node()) {
        if (kind == EForcePanel::ForceTimer)
            m_tunnelConnection =
                tunnel->onValueChangeCallback().Connect([this](R::SceneGraph::Base* sender, Changer changer) {
                    onForceTimerLogicDataMessage(sender, changer);
                });
        else
            m_tunnelConnection =
                tunnel->onValueChangeCallback().Connect([this](R::SceneGraph::Base* sender, Changer changer) {
                    onTimerCalendarLogicDataMessage(sender, changer);
                });
    }
    send_request(plugin_of(kind), "get", "");
}

// Resets the kind as well as the handles, so the two reply handlers, which compare it first,
// ignore whatever comes after the close.
void vnActuatorEditOptions::close_force_timer() {
    const bool open = static_cast<bool>(m_forceTimerGfx) || !m_forcePanelConnections.empty();
    if (!open) return;
    m_tunnelConnection.Reset();
    m_forcePanelConnections.clear();
    kplIGui3dTavForceTimerProController* panel = m_forceTimerGfx.get();
    m_forceTimerGfx = nullptr;
    m_forceKind = EForcePanel::None;
    m_forceLoaded = false;
    m_forceComplete = false;
    m_forceShown.clear();
    DestroyObjectOf(panel);
}

// Forced timers have a start and an end; timer-calendar entries show a start date only.
EForceTimerRowStyle vnActuatorEditOptions::style_of(EForcePanel kind) {
    return kind == EForcePanel::ForceTimer ? EForceTimerRowStyle::StartEndDate : EForceTimerRowStyle::StartDate;
}

Plugin vnActuatorEditOptions::plugin_of(EForcePanel kind) {
    return kind == EForcePanel::ForceTimer ? Plugin::ForceTimer : Plugin::TimerCalendar;
}

// The null value tells the host that this is a new row, to be filled from the actuator's present
// state. The row lives in the panel alone until on_force_back collects the list and sends it.
void vnActuatorEditOptions::on_force_add() {
    kplIGui3dTavForceTimerProController* panel = m_forceTimerGfx.get();
    if (!panel) return;
    kplIGui3dTavRowForceTimerProController* row = panel->addEvent(style_of(m_forceKind));
    if (!row) return;
    m_host.FillForceTimerRow(*row, nullptr);
    row->Update();
}

void vnActuatorEditOptions::on_force_back() {
    kplIGui3dTavForceTimerProController* panel = m_forceTimerGfx.get();
    if (!panel) return;
    const EForcePanel kind = m_forceKind;
    // "set" replaces the server's whole list: only a list that arrived and was read in
    // full is written back, and only when the user changed it
    if (!m_forceLoaded || !m_node) {
        Log("actuator controller: the forced-timer list was never loaded; nothing is sent");
    } else if (!m_forceComplete) {
        // An entry that was not read is missing from the panel, so sending the panel's list would
        // delete that entry on the server.
        Log("actuator controller: the forced-timer list was read only in part; nothing is sent");
    } else if (const std::string text = force_panel_text(*panel); text == m_forceShown) {
        Log("actuator controller: the forced-timer list is unchanged; nothing is sent");
    } else {
        send_request(plugin_of(kind), "set", text);
    }
    // The panel closes in each of these cases, whether something was sent or not.
    close_force_timer();
}

// ---- week-timer panel handlers

R::SceneWeekTimer* vnActuatorEditOptions::current_timer() const {
    // Looked up afresh by each handler, because onTimerChange replaces the whole collection when
    // the server's timers arrive. A pointer kept from before that would refer to a destroyed copy.
    kplIGui3dTavTimerProController* panel = m_timerGfx.get();
    if (!panel || !m_timers) return nullptr;
    const int index = panel->currentTimer();
    if (index < 0) return nullptr;
    return m_timers->GetTimerWeekByIndex(index);
}

// Adds one line for each event that matches the day mask now selected in the panel. It removes
// nothing, so a refresh has to clear the lines first, as onTimerChange does.
void vnActuatorEditOptions::on_day() {
    kplIGui3dTavTimerProController* panel = m_timerGfx.get();
    R::SceneWeekTimer* timer = current_timer();
    if (!panel || !timer) return;
    for (const R::SceneWeekTimer::EventPtr& event : timer->GetEventsByDaysMask(panel->currentDayMask())) {
        if (!event) continue;
        // The last argument is the disabled state, which is the top bit read in reverse: 0x9F is
        // an enabled event and 0x1F the same days disabled.
        kplIGui3dTavEventSummaryProController* line = panel->AddEvent(
            event->daysMask(), event->hour(), event->minutes(), event->mode(), (event->daysMask() & kEnabled) == 0);
        if (!line) continue;
        // This link from line to event is what the edit handlers use later through EventOf; a line
        // without it cannot be edited or removed.
        panel->SetEventUserData(line, event);
        m_host.FillEventLine(*line, event->value());
        line->Update();
    }
}

namespace {

R::SceneWeekTimer::EventPtr EventOf(kplIGui3dTavTimerProController& panel,
                                    kplIGui3dTavEventSummaryProController* line) {
    if (!line) return nullptr;
    const std::any data = panel.GetEventUserData(line);
    // The pointer form of any_cast gives null for an empty or differently typed value where the
    // reference form would throw. The result points into the local copy, so the event pointer is
    // returned by value.
    const auto* event = std::any_cast<R::SceneWeekTimer::EventPtr>(&data);
    return event ? *event : nullptr;
}

} // namespace

// Changes an event by removing the old one and adding a new one; a null old makes it a plain
// creation. The mode comes from the line in each case. The value is passed by value, so it no
// longer depends on the old event when that is removed.
void vnActuatorEditOptions::replace_event(kplIGui3dTavEventSummaryProController* line, R::SceneWeekTimer& timer,
                                          const R::SceneWeekTimer::EventPtr& old, int hour, int minutes,
                                          std::uint8_t days, std::string value) {
    kplIGui3dTavTimerProController* panel = m_timerGfx.get();
    if (!panel || !line || !m_node) return;
    if (old) timer.RemoveEvent(old);
    R::SceneWeekTimer::EventPtr added =
        timer.AddEvent(Clock(hour, 23), Clock(minutes, 59), 0, days, line->mode(), std::move(value));
    // The line must point to the new event, or the next edit would look for one that is no longer
    // in the timer.
    panel->SetEventUserData(line, added);
    // Hands the edited timer to the node. The sending is done in onTimerChange, when the node
    // reports the change as Model.
    m_node->SetTimer(&timer);
}

void vnActuatorEditOptions::on_event_create(kplIGui3dTavEventSummaryProController* line) {
    R::SceneWeekTimer* timer = current_timer();
    if (!timer || !line) return;
    replace_event(line, *timer, nullptr, line->hours(), line->minutes(), DaysByte(line->maskDays(), line->disable()),
                  m_host.NewEventValue());
}

// Takes the event out of the timer and passes the timer on; the line itself is not touched here. A
// line that carries no event changes nothing and sends nothing.
void vnActuatorEditOptions::on_event_remove(kplIGui3dTavEventSummaryProController* line) {
    kplIGui3dTavTimerProController* panel = m_timerGfx.get();
    R::SceneWeekTimer* timer = current_timer();
    if (!panel || !timer || !m_node) return;
    R::SceneWeekTimer::EventPtr old = EventOf(*panel, line);
    if (!old) return;
    timer->RemoveEvent(old);
    m_node->SetTimer(timer);
}

// Time and days come from the editor, but the enabled state comes from the line, so editing the
// time of a disabled event does not switch it on.
void vnActuatorEditOptions::on_event_edit(kplIGui3dEventProController* editor,
                                          kplIGui3dTavEventSummaryProController* line) {
    kplIGui3dTavTimerProController* panel = m_timerGfx.get();
    R::SceneWeekTimer* timer = current_timer();
    if (!panel || !timer || !editor || !line) return;
    R::SceneWeekTimer::EventPtr old = EventOf(*panel, line);
    if (!old) return;
    replace_event(line, *timer, old, editor->hours(), editor->minutes(), DaysByte(editor->maskDays(), line->disable()),
                  m_host.KeptEventValue(old->value()));
}

// Just the value changes. The old day byte is passed on whole, with its enabled bit, so it does
// not go through DaysByte again.
void vnActuatorEditOptions::on_event_value(kplIGui3dTavEventSummaryProController* line) {
    kplIGui3dTavTimerProController* panel = m_timerGfx.get();
    R::SceneWeekTimer* timer = current_timer();
    if (!panel || !timer || !line) return;
    R::SceneWeekTimer::EventPtr old = EventOf(*panel, line);
    if (!old) return;
    std::optional<std::string> value = m_host.EventValueText(*line);
    // The host could not turn the shown value into text; the event keeps its old value and nothing
    // is sent.
    if (!value) return;
    replace_event(line, *timer, old, old->hour(), old->minutes(), old->daysMask(), std::move(*value));
}

// Serves both the state and the mode callback: everything is read from the line again, so it does
// not matter which of the two changed.
void vnActuatorEditOptions::on_event_line(kplIGui3dTavEventSummaryProController* line) {
    kplIGui3dTavTimerProController* panel = m_timerGfx.get();
    R::SceneWeekTimer* timer = current_timer();
    if (!panel || !timer || !line) return;
    R::SceneWeekTimer::EventPtr old = EventOf(*panel, line);
    if (!old) return;
    replace_event(line, *timer, old, line->hours(), line->minutes(), DaysByte(line->maskDays(), line->disable()),
                  m_host.KeptEventValue(old->value()));
}

void vnActuatorEditOptions::on_calendar_days_change() {
    kplIGui3dTavTimerProController* panel = m_timerGfx.get();
    if (!panel || !m_calendarDays) return;
    // "days_set" replaces every day the server holds
    if (!m_calendarDaysRead) {
        Log("actuator controller: the calendar days have not arrived in full; the change is not sent");
        return;
    }
    // The list is built as JSON by hand. The dates need no escaping, since the format yields
    // digits, slashes, colons and blanks only. With no date selected the text is "[]", which
    // clears the server's days.
    std::string text = "[";
    const std::vector<platform::DateTime> dates = panel->selectedDateInCalendar();
    for (std::size_t i = 0; i < dates.size(); ++i) {
        if (i) text += ',';
        text += '"' + DateText(dates[i]) + '"';
    }
    text += ']';
    send_request(Plugin::Timer, "days_set", text);
}

// The timed icon and the feedback bar are refreshed for each change, whoever made it. After that a
// Tav change reloads the timers and a Model change is sent, so the server's own timers are not
// sent back to it.
void vnActuatorEditOptions::onTimerChange(R::SceneGraph::Base* sender, R::SceneWeekTimer* timer, Changer changer) {
    if (!m_node) return;
    if (m_host.ShowsTimedIcon()) m_host.set_timedIcon(m_node->isTimed);
    kplIGui3dTavTimerProController* panel = m_timerGfx.get();
    if (panel) panel->set_isFeedbackBarVisible(m_node->IsWaitingTimerResponse(timer));
    if (changer == Changer::Tav) {
        try {
            // Replaces the working copy, so the lines on screen still refer to events of the old
            // one. They are cleared and built again just below. If the copying fails, the old copy
            // and the lines stay together as they were.
            m_timers = std::make_unique<R::SceneWeekTimerCollection>(m_node->GetTimers());
        } catch (const std::exception& e) {
            Log(std::string("actuator controller: the week timers of ") + m_node->reference +
                " cannot be read: " + e.what());
            return;
        }
        if (panel) {
            panel->RemoveAllEvents();
            panel->DispatchEvents();
            panel->Update();
        }
    } else if (changer == Changer::Model) {
        if (m_tav && timer) m_tav->DispatchTimer(timer);
    }
}

// ---- tunnel

R::SceneGraph::LogicDataTunnel* vnActuatorEditOptions::tunnel_node() const {
    // Null without a node or a scene, and also when the scene has no tunnel; callers then
    // subscribe to nothing.
    R::SceneGraph::Scene* scene = m_node ? m_node->scene() : nullptr;
    return scene ? scene->logicDataTunnel : nullptr;
}

void vnActuatorEditOptions::send_request(Plugin plugin, const std::string& key, const std::string& value) {
    R::LogicDataTunnelManager* manager = vnUtility::logicDataTunnelManager();
    if (!manager || !m_node) return;
    // Each request carries one key and its value, together with the node's reference, by which
    // reply_value recognises the answer. Without a manager or a node nothing is sent and nothing
    // is logged.
    auto parameters = std::make_shared<R::LogicDataTunnelProtocol::Parameters>();
    parameters->emplace_back(key, value);
    const R::LogicDataTunnelProtocol message(plugin, R::ELogicDataTunnelCommandType::Request, vnUtility::InstanceID(),
                                             R::LogicDataTunnelProtocol::TAVLogicID(), m_node->reference,
                                             std::move(parameters));
    manager->SendMessage(&message);
}

// Filters what comes through the scene's tunnel down to the decoded value of one key. Messages for
// other nodes or plugins are ordinary traffic and give nullopt without a log line; one that cannot
// be read or decoded is logged first.
std::optional<std::string> vnActuatorEditOptions::reply_value(R::SceneGraph::Base* sender, Changer changer,
                                                              Plugin plugin, const std::string& key) const {
    // The type test is what makes the static_cast below valid, so it has to stay in front of it.
    if (changer != Changer::Tav || !sender || !m_node || sender->eType() != R::SceneGraph::EType::LogicDataTunnel)
        return std::nullopt;
    const auto& json = static_cast<R::SceneGraph::LogicDataTunnel*>(sender)->json();
    if (!json) return std::nullopt;
    R::LogicDataTunnelProtocolPtr message;
    try {
        message = R::LogicDataTunnelProtocol::ToLogicDataTunnelProtocol(json, vnUtility::InstanceID());
    } catch (const std::exception& e) {
        Log(std::string("actuator controller: unreadable tunnel message: ") + e.what());
        return std::nullopt;
    }
    // The sender, node reference, plugin and command must all match; a request with the same key
    // is no answer and is dropped here.
    if (!message || message->senderID() != R::LogicDataTunnelProtocol::TAVLogicID() ||
        message->componentReference() != m_node->reference || message->plugin() != plugin ||
        message->command() != R::ELogicDataTunnelCommandType::Response)
        return std::nullopt;
    const std::string* encoded = message->FindParameter(key);
    if (!encoded) return std::nullopt;
    try {
        return R::LogicDataTunnelProtocol::DecodeBase64(*encoded);
    } catch (const std::exception& e) {
        Log(std::string("actuator controller: a tunnel reply that is no Base64 is ignored: ") + e.what());
    }
    return std::nullopt;
}

void vnActuatorEditOptions::onCalendarDaysLogicDataMessage(R::SceneGraph::Base* sender, Changer changer) {
    if (!m_timerGfx || !m_calendarDays) return;
    const std::optional<std::string> text = reply_value(sender, changer, Plugin::Timer, "days_get");
    // An empty reply leaves m_calendarDaysRead as it was, so before a proper list has arrived the
    // user's changes are still held back.
    if (!text || text->empty()) return;
    const std::optional<kpl::JsonValue> root = kpl::kplJson::ParseValue(*text);
    const kpl::JsonArrayPtr array = root ? root->asArray() : nullptr;
    if (!array) {
        Log("actuator controller: calendar days that are no list are ignored");
        return;
    }
    std::vector<platform::DateTime> dates;
    // Turns false when a date fails to parse. The readable dates are still shown, but sending is
    // then blocked: of three days with one unreadable, two appear, and a "days_set" built from
    // them would erase the third on the server.
    bool read = true;
    for (const kpl::JsonValue& element : *array) {
        const std::string* date = element.asString();
        if (!date) {
            Log("actuator controller: calendar days with an element that is no text are ignored");
            // Leaves before anything is stored, so the calendar and the read flag keep their
            // earlier state.
            return;
        }
        if (auto parsed = platform::DateTime::ParseExact(*date, kDateFormat, platform::Culture::Invariant()))
            dates.push_back(*parsed);
        else {
            Log("actuator controller: a calendar day that does not read is skipped: " + *date);
            read = false;
        }
    }
    m_calendarDaysRead = read;
    if (kplIGui3dTavTimerProController* panel = m_timerGfx.get()) panel->set_selectedDateInCalendar(dates);
    Log("TIMER DAYS ARRIVED");
}

void vnActuatorEditOptions::onForceTimerLogicDataMessage(R::SceneGraph::Base* sender, Changer changer) {
    // The kind is checked as well as the plugin, so a reply is not put into a panel of the other
    // sort.
    if (m_forceKind != EForcePanel::ForceTimer) return;
    if (const std::optional<std::string> text = reply_value(sender, changer, Plugin::ForceTimer, "get"))
        fill_force_panel(*text, EForcePanel::ForceTimer);
}

void vnActuatorEditOptions::onTimerCalendarLogicDataMessage(R::SceneGraph::Base* sender, Changer changer) {
    if (m_forceKind != EForcePanel::TimerCalendar) return;
    if (const std::optional<std::string> text = reply_value(sender, changer, Plugin::TimerCalendar, "get"))
        fill_force_panel(*text, EForcePanel::TimerCalendar);
}

// Puts this node's reference into each entry before writing the JSON. The result is used both as
// the snapshot after loading and as the text to send, so the two can be compared directly.
std::string vnActuatorEditOptions::force_panel_text(kplIGui3dTavForceTimerProController& panel) const {
    std::vector<ForceTimerModel> data = panel.GetData();
    if (m_node)
        for (ForceTimerModel& entry : data) entry.set_ComponentID(m_node->reference);
    return ForceTimerModel::ToJSON(data);
}

void vnActuatorEditOptions::fill_force_panel(const std::string& text, EForcePanel kind) {
    // A reply that is no list leaves the panel as it was.
    const kpl::JsonArrayPtr array = kpl::kplJson::ParseAsArray(text);
    if (!array) {
        Log("actuator controller: a forced-timer list that does not read is ignored");
        return;
    }
    const std::vector<ForceTimerModel> entries = ForceTimerModel::FromJSON(text);
    // Null elements are not counted as entries. For a list of five with one null, four must be
    // read for the list to be complete; three would mark it as read in part.
    const auto listed = static_cast<std::size_t>(
        std::count_if(array->begin(), array->end(), [](const kpl::JsonValue& v) { return !v.isNull(); }));
    Log("DATA ARRIVED");
    kplIGui3dTavForceTimerProController* panel = m_forceTimerGfx.get();
    if (!panel) return;
    // The reply stands for the whole list, so the rows are built anew, not merged with those
    // already there.
    panel->removeAllItemToList();
    for (const ForceTimerModel& entry : entries) {
        kplIGui3dTavRowForceTimerProController* row = panel->addEvent(style_of(kind));
        if (!row) continue;
        m_host.FillForceTimerRow(*row, &entry.Value());
        row->set_startDateTime(entry.StartDate());
        row->set_endDateTime(entry.EndDate());
        row->set_uiStyle(style_of(kind));
        row->Update();
    }
    m_forceLoaded = true;
    m_forceComplete = entries.size() == listed;
    // Taken from the filled panel and not from the reply, so a different spacing or field order in
    // the server's text does not pass for a change by the user.
    m_forceShown = force_panel_text(*panel);
}
