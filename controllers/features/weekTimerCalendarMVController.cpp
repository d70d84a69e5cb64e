/*
 * Lets the user choose the days of each week timer in a year calendar opened from the node's row,
 * and writes the result back to the node. open() fills a working copy and the widget from the node
 * and keeps the text it started from; on_back() rebuilds the copy from the widget's marks and
 * compares it with that text. Value changes from either side meet in onWeekValueChangeCallback(),
 * which refreshes the calendar or dispatches the node's value. That handler works only while the
 * calendar is open, so on_back() writes before it closes the widget.
 */
#include "controllers/features/weekTimerCalendarMVController.h"

#include "core/Console.h"
#include "core/kplJson.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "link/ITavClientController.h"
#include "platform/DateTime.h"
#include "scene/SceneGraphAll.h"
#include "services/vnFactory.h"
#include "services/vnISceneController.h"
#include "services/vnScreen.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dYearCalendarProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowWeekTimerCalendarProController.h"
#include "widgets/timers/kplIGui3dTavYearTimerCalendarProController.h"

#include <chrono>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace {

using WeekTimerCalendar = kpl::Ruvo::SceneGraph::WeekTimerCalendar;

constexpr vnDisplayMVController::Variant kVariant{vnDisplayMVController::EEditModeVariant::TimerOnly,
                                                  vnDisplayMVController::EOptionsVariant::EditOnly};

// Does nothing when the widget, its item or its scene object is null, so the failure and destroy
// paths can call it without knowing whether a calendar was built.
void DestroyObject(kplIGui3dBaseController* widget) {
    if (widget && widget->item() && widget->item()->gameObject()) widget->item()->gameObject()->Destroy();
}

// Keeps the date and drops the time of day, as the collection stores whole days.
std::chrono::year_month_day Day(const platform::DateTime& d) {
    return std::chrono::year{d.Year()} / std::chrono::month{static_cast<unsigned>(d.Month())} /
           std::chrono::day{static_cast<unsigned>(d.Day())};
}

// The calendar's days marked on the widget, timer by timer (nothing is unmarked).
void Mark(kplIGui3dTavYearTimerCalendarProController& widget, const kpl::Ruvo::SceneWeekTimerCollectionCalendar& c) {
    // The index i names the same timer on both sides only because open() adds the widget's timers
    // in the collection's order. A day such as 9 March 2025 is passed as 2025, 3, 9, with months
    // counted from 1.
    for (int i = 0; i < c.timerWeekCount(); ++i)
        for (const std::chrono::year_month_day& d : c.GetTimerDaysByIndex(i))
            widget.SetTimerDay(i, static_cast<std::uint16_t>(static_cast<int>(d.year())),
                               static_cast<std::uint8_t>(static_cast<unsigned>(d.month())),
                               static_cast<std::uint8_t>(static_cast<unsigned>(d.day())));
}

// The calendar text as read into `calendar`, or none when the node's value has not
// arrived or a day of it was not kept (no list, a timer this project does not hold, a
// day that is no date or that two timers share).
std::optional<std::string> ShownText(const WeekTimerCalendar& node,
                                     const kpl::Ruvo::SceneWeekTimerCollectionCalendar& calendar) {
    // An empty value has two meanings. While a response is awaited the calendar is unknown and no
    // text is given; otherwise it is truly empty, and its text is a valid starting point that back
    // may write over.
    if (node.value().empty()) {
        if (node.isWaitingResponse()) {
            kpl::Console::WriteLine("week-timer calendar: the calendar has not arrived; back will write nothing");
            return std::nullopt;
        }
        return calendar.ToString();
    }
    // Compares the days listed in the raw text with those the collection kept. If two timers list
    // 3 and 2 days and share one of them, listed is 5 but kept is 4, so no text is returned and
    // back cannot overwrite the server's calendar with the shorter one.
    std::size_t listed = 0;
    bool read = false;
    if (const kpl::JsonObjectPtr root = kpl::kplJson::Parse(node.value())) {
        const kpl::JsonValue* timers = root->find("timers");
        if (const kpl::JsonArrayPtr list = timers ? timers->asArray() : nullptr) {
            read = true;
            for (const kpl::JsonValue& item : *list) {
                const kpl::JsonObjectPtr entry = item.asObject();
                // An entry that is no object could hide days that cannot be counted, so it marks
                // the reading as partial even when the counts agree.
                if (!entry) read = false;
                const kpl::JsonValue* days = entry ? entry->find("days") : nullptr;
                if (const kpl::JsonArrayPtr dayList = days ? days->asArray() : nullptr)
                    for (const kpl::JsonValue& d : *dayList) {
                        const std::optional<std::string> text = d.TextForm();
                        // A day with no text form or an empty text is not counted, so it does not
                        // by itself block writing.
                        if (text && !text->empty()) ++listed;
                    }
            }
        }
    }
    std::size_t kept = 0;
    for (const auto& [tid, name] : calendar.GetTimers()) kept += calendar.GetTimerDays(tid).size();
    if (!read || kept != listed) {
        kpl::Console::WriteLine("week-timer calendar: the calendar was read only in part; back will write nothing");
        return std::nullopt;
    }
    return calendar.ToString();
}

} // namespace

weekTimerCalendarMVController::weekTimerCalendarMVController(
    Node* weekNode, kpl::Ruvo::ITavClientController* tav,
    kplIGui3dTavRowWeekTimerCalendarProController* weekTimerCalGfx, const kpl::Stage::ResourcesManager*,
    vnISceneController* sceneController)
    : vnDisplayMVController(kVariant, dynamic_cast<WeekTimerCalendar*>(weekNode), tav, weekTimerCalGfx,
                            sceneController),
      m_row(weekTimerCalGfx) {
    follow_edit_mode();
    // Connected before the check below, so a scene reload also destroys a controller that has no
    // node or row.
    m_reloadConnection = vnISceneController::onReloadScene().Connect([this] { Destroy(); });
    if (!has_node_and_widget()) return;
    if (kplGui3dTavRowProController* base = m_row->baseItemRow()) base->set_boldText(m_node->boldText);
    if (kplIGui3dMeshText* text = m_row->text()) text->set_text(m_node->name);
    follow_behaviour();
    // One handler serves both directions and tells them apart by the changer.
    m_valueConnection = m_node->onValueChangeCallback().Connect(
        [this](Node* sender, EChanger changer) { onWeekValueChangeCallback(sender, changer); });
    m_openConnection = m_row->onYearTimerCalendarPopUpClick().Connect(
        [this](kplIGui3dTavRowWeekTimerCalendarProController*) { open(); });
    follow_options(m_row->onClickComponentCallback());
    compute_behaviour();
}

// Called while this class's on_destroy() can still be reached; in a base destructor the virtual
// call would miss it.
weekTimerCalendarMVController::~weekTimerCalendarMVController() { Destroy(); }

// The constructor's dynamic_cast lets through only a WeekTimerCalendar or null, which this cast
// relies on.
WeekTimerCalendar* weekTimerCalendarMVController::WeekNode() const { return static_cast<WeekTimerCalendar*>(m_node); }

kplIGui3dTavYearTimerCalendarProController* weekTimerCalendarMVController::yearTimerCalendar() const {
    return m_calendar.get();
}

void weekTimerCalendarMVController::open() {
    // An open calendar makes a further tap do nothing, so the marks being edited are not lost to a
    // second calendar.
    if (!m_node || !m_row || m_calendar) return;
    WeekTimerCalendar& node = *WeekNode();
    try {
        m_calendar = vnFactory::CreateYearTimerCalendar(node.name);
        kplIGui3dTavYearTimerCalendarProController* calendar = m_calendar.get();
        if (!calendar) throw std::runtime_error("CreateYearTimerCalendar gave no calendar");
        if (kplIGui3dItem* item = calendar->item()) {
            // The first placement is made directly, as the event below reports only later screen
            // changes.
            place();
            m_screenConnection = item->onScreenChangedCallback().Connect([this](float, float) { place(); });
            if (m_row->item()) item->set_layer(m_row->item()->layer());
        }
        calendar->set_label(node.name);
        // Edits stay in this copy until on_back() hands it to the node.
        m_timersCalendar = node.timersCalendar();
        // Taken before any edit, so on_back() has the untouched text to compare with.
        m_shownText = ShownText(node, m_timersCalendar);
        m_backConnection = calendar->onBackCallback().Connect(
            [this](kplIGui3dTavYearTimerCalendarProController* sender) { on_back(sender); });
        if (kplIGui3dYearCalendarProController* grid = calendar->calendar()) grid->set_min(platform::DateTime::Now());
        // Timers are added before Mark(), which addresses them by index, and in index order, so
        // the widget's timer i is the collection's timer i.
        for (int i = 0; i < m_timersCalendar.timerWeekCount(); ++i)
            calendar->AddTimer(m_timersCalendar.GetWeekTimerNameByIndex(i));
        Mark(*calendar, m_timersCalendar);
        calendar->set_currentTimer(0);
        calendar->Update();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("week-timer calendar: the calendar could not be opened: ") + e.what());
        // Returns to the closed state, so that a later tap can try again. A text left in
        // m_shownText does no harm to that attempt, as open() replaces it.
        m_backConnection.Reset();
        m_screenConnection.Reset();
        DestroyObject(m_calendar.get());
        m_calendar = nullptr;
    }
}

void weekTimerCalendarMVController::place() {
    kplIGui3dTavYearTimerCalendarProController* calendar = m_calendar.get();
    if (!calendar || !calendar->item()) return;
    kplIGui3dItem& item = *calendar->item();
    item.set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
    item.AlignToScreen(vnScreen::AlignmentMode());
    // The aligned x and y are read back and kept; only z is set here.
    const engine::Vector3 at = item.transform()->localPosition();
    item.transform()->set_localPosition({at.x, at.y, -1.0f});
}

void weekTimerCalendarMVController::on_back(kplIGui3dTavYearTimerCalendarProController* sender) {
    // Accepts only the calendar now held, so a call from any other widget writes and destroys
    // nothing.
    if (!sender || sender != m_calendar.get()) return;
    // The copy is emptied and refilled from the widget, which is how a day the user unmarked
    // disappears from it.
    m_timersCalendar.RemoveAllDays();
    for (int id = 0; id < sender->timersCount(); ++id)
        for (const platform::DateTime& d : sender->GetTimerDays2(id)) m_timersCalendar.SetTimerDayByIndex(id, Day(d));
    // The missing text is tested first, so a calendar read in part is not written even after
    // edits. Otherwise the texts decide: a day marked and then unmarked again gives the same text
    // and no write.
    if (!m_shownText)
        kpl::Console::WriteLine("week-timer calendar: nothing is written from a calendar not read in full");
    else if (m_timersCalendar.ToString() == *m_shownText)
        kpl::Console::WriteLine("week-timer calendar: the calendar is unchanged; nothing is written");
    else if (m_node)
        WeekNode()->SetValue(m_timersCalendar); // while the calendar is still open, so the value handler sends it
    m_shownText.reset();
    m_backConnection.Reset();
    m_screenConnection.Reset();
    // The sender is destroyed last, after its marks have been read and its connections dropped,
    // and is not used again.
    DestroyObject(sender);
    m_calendar = nullptr;
}

// A Tav change only refreshes the widget, as sending it on would echo the server's own value. A
// Model change, such as the write in on_back(), is dispatched to the client. Any other changer is
// ignored.
void weekTimerCalendarMVController::onWeekValueChangeCallback(Node* sender, EChanger changer) {
    if (!isValid() || !sender) return;
    if (changer == EChanger::Tav)
        updateYearCalendar();
    else if (changer == EChanger::Model)
        m_tav->DispatchNodeValue(sender);
}

// The copy and the comparison text both move to the new value, while earlier marks stay on the
// widget. If a timer showed days 1 and 2 and the server now sends 2 and 3, the widget shows 1, 2
// and 3; back finds this differs from the text for 2 and 3 and writes all three.
void weekTimerCalendarMVController::updateYearCalendar() {
    kplIGui3dTavYearTimerCalendarProController* calendar = m_calendar.get();
    if (!calendar || !m_node) return;
    m_timersCalendar = WeekNode()->timersCalendar();
    m_shownText = ShownText(*WeekNode(), m_timersCalendar);
    if (kplIGui3dYearCalendarProController* grid = calendar->calendar()) grid->set_min(platform::DateTime::Now());
    Mark(*calendar, m_timersCalendar);
    calendar->set_currentTimer(0);
}

void weekTimerCalendarMVController::UpdatePresentation() {
    if (m_row) m_row->Update();
    if (kplIGui3dTavYearTimerCalendarProController* calendar = m_calendar.get()) calendar->Update();
}

void weekTimerCalendarMVController::set_timer_mode(bool on) {
    if (m_row) m_row->set_isTimerMode(on);
}

void weekTimerCalendarMVController::apply_behaviour(const Node& sender) {
    if (!m_row) return;
    m_row->set_IsHide(sender.isHide);
    m_row->set_IsDisable(sender.isDisable);
}

// The back connection goes before the calendar is destroyed, so on_back() cannot run and write
// during the teardown. With m_row null afterwards, UpdatePresentation(), set_timer_mode() and
// apply_behaviour() leave the row alone.
void weekTimerCalendarMVController::on_destroy() {
    m_valueConnection.Reset();
    m_openConnection.Reset();
    m_backConnection.Reset();
    m_screenConnection.Reset();
    m_reloadConnection.Reset();
    // The open calendar goes without writing anything; then the row, which the page
    // owner may destroy again (harmless).
    DestroyObject(m_calendar.get());
    m_calendar = nullptr;
    DestroyObject(m_row);
    m_row = nullptr;
}
