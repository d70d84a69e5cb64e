/*
 * Shows one month at a time by relabelling a fixed set of buttons, and keeps the selected and the
 * disabled days in two maps keyed by day. onAwake makes the cells once; later month changes go
 * through set_current_month_year, which sets m_dateTime to the first of the month and has
 * update_daysPerMonth refill the cells. That step sets m_startDayIndex, which index_of and date_of
 * need to turn a button back into a date for taps and drawing. Layout is separate:
 * update_presentation places the cells and the bar and reads no dates.
 */
#include "toolkit/time/kplGui3dYearCalendarProController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "platform/StringCompare.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/time/kplGui3dTimeParts.h"
#include "toolkit/time/kplGui3dTimeShell.h"

#include <exception>

using engine::Vector3;
using platform::DateTime;
using EGfxState = kplGui3dButtonProControllerEGfxState;

namespace {

// The first day of the month of `date`, 00:00.
DateTime MonthStart(const DateTime& date) {
    // Keeps the kind of `date`. If the parts give no date, the day of `date` itself at 00:00 is
    // used.
    return DateTime::FromParts(date.Year(), date.Month(), 1, 0, 0, 0, 0, date.kind()).value_or(date.Date());
}

// A day number with two digits ("01" to "31").
std::string TwoDigits(int value) {
    return {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

} // namespace

kplGui3dYearCalendarProController::kplGui3dYearCalendarProController() = default;
kplGui3dYearCalendarProController::~kplGui3dYearCalendarProController() = default;

// The time of day is dropped, so 08:00 and 20:00 of one day share a key. Year, month and day have
// fixed widths, so the string order of the keys is also the order of the dates.
std::string kplGui3dYearCalendarProController::Key(const DateTime& date) { return date.ToString("yyyyMMdd"); }

void kplGui3dYearCalendarProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;

    // The month names of the labels' locale, else of "en-us".
    try {
        // A locale the platform does not know may end in an exception or a null pointer; both
        // leave m_culture null and lead to the fallback below.
        m_culture = platform::Culture::Get(kplGui3dMeshText::locale());
    } catch (const std::exception&) {
        m_culture = nullptr;
    }
    if (!m_culture) m_culture = &platform::Culture::GetOr("en-us");

    const DateTime now = kplGui3dTimeParts::Now();
    m_dateTime = MonthStart(now);
    // Today is only the initial answer of selectedDate(). It is not put into m_dates, so no cell
    // starts out selected.
    m_dateTimeSelected = now.Date();

    // The callbacks hold a plain `this`, so the controller has to outlive their use by the item.
    m_baseItem = kplGui3dTimeShell::Create(
        *obj, this, m_textItem, [this] { update_presentation(); }, [this](int layer) { move_to_layer(layer); },
        [this](float t) { set_transparency(t); }, kplGui3dTimeShell::EBackground::Panel);
    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();

    m_titleBar = kplGui3dTimeShell::CreateTitleBar(
        *obj, "", {"arrow_left", &kplGui3dTimeParts::ArrowLook, [this] { remove_month(); }},
        {"arrow_right", &kplGui3dTimeParts::ArrowLook, [this] { add_month(); }}, m_connections);

    // The header row, Monday first: entry (j + 1) mod 7 of the Sunday-first names.
    const std::array<std::string, 7> names = kpl::Stage::Gui::System::GetShortDays();
    const platform::Culture& current = platform::Culture::Current();
    m_daysPerMonth.reserve(kCells);
    for (int i = 0; i < kCells; ++i) {
        kplControllerRef<kplIGui3dButtonProController> ref = kpl::Stage::Gui::System::CreateButtonRef();
        kplIGui3dButtonProController* cell = ref.get();
        kplIGui3dItem* item = cell ? cell->item() : nullptr;
        // Stopping here leaves fewer than kCells entries, and update_daysPerMonth then returns at
        // once. The title bar still works.
        if (!item) break; // no button installed: logged by the system
        cell->set_label("");
        kplGui3dTimeParts::Adopt(*item, *obj, std::to_string(i), -0.001f);
        kplIGui3dMeshText* label = cell->text();
        if (label) label->set_lineSpacing(0.8f);
        if (i < 7) {
            item->set_isInteractive(false);
            if (kplIGui3dMesh* mesh = item->mesh()) mesh->set_isEmpty(true);
            cell->set_label(platform::ToUpper(names[static_cast<std::size_t>((i + 1) % 7)], current));
        } else {
            cell->set_toggle(true);
            cell->set_selected(false);
            m_connections.push_back(
                cell->onClickedCallback().Connect([this](kplIGui3dButtonProController* b) { onDayClicked(b); }));
            if (kplIGui3dMesh* mesh = item->mesh(); mesh && skin) mesh->set_texture(skin->itemBackgroundTexture());
            // A provisional look that leaves the font style alone; update_daysPerMonth replaces
            // this handler on each cell that gets a day.
            cell->onGfxStateCallback() +=
                [](kplIGui3dButtonProController* b, EGfxState state) { day_look(b, state, false, std::nullopt); };
        }
        m_daysPerMonth.push_back(std::move(ref));
    }

    // m_dateTime already holds the start of this month, so `always` is needed: at exactly 00:00 on
    // the first, `now` would equal it and the first build would be skipped.
    set_current_month_year(now, true);
}

// The connections go first, so no click handler can reach this controller while its label and item
// are being terminated.
void kplGui3dYearCalendarProController::onDestroy() {
    m_connections.clear();
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dYearCalendarProController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dYearCalendarProController::text() const { return m_textItem.get(); }

kplIGui3dButtonProController* kplGui3dYearCalendarProController::cell(int index) const {
    if (index < 0 || index >= static_cast<int>(m_daysPerMonth.size())) return nullptr;
    return m_daysPerMonth[static_cast<std::size_t>(index)].get();
}

// ---- months

void kplGui3dYearCalendarProController::SelectMonthYear(const DateTime& date) { set_current_month_year(date); }

void kplGui3dYearCalendarProController::set_current_month_year(const DateTime& date, bool always) {
    // The whole value is compared, not just the month. With March shown, 1 March 00:00 does
    // nothing, while 15 March refills the same month and raises the change callback again.
    if (!always && date == m_dateTime) return;
    m_dateTime = MonthStart(date);
    if (kplIGui3dTitleBarProController* bar = m_titleBar.get()) {
        const platform::Culture& culture = m_culture ? *m_culture : platform::Culture::Invariant();
        // Month() counts from 1 and monthNames from 0: March is 3 and reads entry 2.
        bar->set_label(culture.monthNames[static_cast<std::size_t>(m_dateTime.Month() - 1)] + " " +
                       std::to_string(m_dateTime.Year()));
    }
    update_daysPerMonth();
    // Raised last, so a listener already sees the new month in currentMonthYear() and in the cell
    // indices.
    m_onChangeMonthCallback(this);
}

// The arrows move within min and max, and never past the months the dates can hold.
void kplGui3dYearCalendarProController::remove_month() {
    const bool first = m_dateTime.Year() == 1 && m_dateTime.Month() == 1;
    // m_dateTime is always a month start, so the month that holds the minimum can still be
    // reached. With a minimum of 10 March, 1 April is later and steps back to March; 1 March is
    // not later and stays.
    if (m_dateTime > m_dateTimeMin && !first) set_current_month_year(m_dateTime.AddMonths(-1));
    // Raised on each tap of the arrow, even when the month did not move; onChangeMonthCallback
    // tells of real changes.
    m_onPreviousCallback(this);
}

void kplGui3dYearCalendarProController::add_month() {
    // December 9999 is the last month a DateTime can hold, so AddMonths(1) must not be called from
    // there.
    const bool last = m_dateTime.Year() == 9999 && m_dateTime.Month() == 12;
    if (m_dateTime < m_dateTimeMax && !last) set_current_month_year(m_dateTime.AddMonths(1));
    m_onNextCallback(this);
}

// ---- days

void kplGui3dYearCalendarProController::SelectDays(const std::vector<DateTime>& days) {
    // The list replaces the earlier selection, including days picked by tapping. Of several
    // entries for one day the first is kept, and an empty list clears the selection.
    m_dates.clear();
    for (const DateTime& d : days) m_dates.try_emplace(Key(d), d);
    update_daysPerMonth();
}

void kplGui3dYearCalendarProController::DisableDays(const std::vector<DateTime>& days) {
    m_disabled_dates.clear();
    for (const DateTime& d : days) m_disabled_dates.try_emplace(Key(d), d);
    update_daysPerMonth();
}

// The days come out in date order, because the map is sorted by its yyyyMMdd keys. Dates given to
// SelectDays keep their time of day; tapped ones are at 00:00.
std::vector<DateTime> kplGui3dYearCalendarProController::GetSelectedDays() const {
    std::vector<DateTime> out;
    out.reserve(m_dates.size());
    for (const auto& [key, date] : m_dates) out.push_back(date);
    return out;
}

void kplGui3dYearCalendarProController::update_daysPerMonth() {
    if (static_cast<int>(m_daysPerMonth.size()) < kCells) return; // no buttons to draw with
    const int year = m_dateTime.Year(), month = m_dateTime.Month();
    const int w = m_dateTime.DayOfWeek();
    // DayOfWeek counts from Sunday as 0, while the grid starts on Monday: Monday (1) gives cell 7,
    // Saturday (6) cell 12, Sunday (0) cell 13. It must be set before any cell is drawn, since the
    // handlers work out their date from it. A month of 31 days from cell 13 ends in cell 43, so
    // the grid is never overrun.
    m_startDayIndex = w == 0 ? 13 : w + 6;
    for (int k = 7; k < m_startDayIndex; ++k)
        if (kplIGui3dItem* item = cell(k)->item()) item->set_isActive(false);
    const int n = DateTime::DaysInMonth(year, month);
    for (int d = 1; d <= n; ++d) {
        kplIGui3dButtonProController* c = cell(m_startDayIndex + d - 1);
        if (kplIGui3dItem* item = c->item()) item->set_isActive(true);
        // The event is emptied before the handler is added. Cells are reused, so otherwise
        // handlers would pile up with each refill, and a cell that was today in one month would
        // keep onGfxToday in the next.
        c->onGfxStateCallback() = kplGui3dButtonProGfxEvent{};
        c->onGfxStateCallback() += [this](kplIGui3dButtonProController* b, EGfxState s) { onGfxDay(b, s); };
        c->set_label(TwoDigits(d));
        // m_dateTime is the first of the month, so day d lies d - 1 days later.
        const std::string key = Key(m_dateTime.AddDays(d - 1));
        c->set_selected(m_dates.contains(key));
        c->set_disable(m_disabled_dates.contains(key));
        // Drawn after selection and disabling are set, so that the handler gets the final state of
        // the cell.
        c->Draw();
    }
    for (int k = m_startDayIndex + n; k < kCells; ++k)
        if (kplIGui3dItem* item = cell(k)->item()) item->set_isActive(false);
    m_endDayIndex = m_startDayIndex + n - 1;
    m_todayDayIndex = -1;

    // The clock is read on every refill, so after midnight the mark moves to the new day at the
    // next month change, Draw or change of the day lists.
    const DateTime now = kplGui3dTimeParts::Now();
    if (now.Year() == year && now.Month() == month) {
        m_todayDayIndex = m_startDayIndex + now.Day() - 1;
        kplIGui3dButtonProController* today = cell(m_todayDayIndex);
        today->onGfxStateCallback() = kplGui3dButtonProGfxEvent{};
        today->onGfxStateCallback() += [this](kplIGui3dButtonProController* b, EGfxState s) { onGfxToday(b, s); };
        // The loop above has already drawn this cell as an ordinary day; drawing it again with the
        // new handler gives it today's look.
        today->Draw();
    }
}

int kplGui3dYearCalendarProController::index_of(const kplIGui3dButtonProController* button) const {
    // The search begins at day 1, so once a month is built, header cells and the hidden cells
    // before day 1 are not found and give -1.
    for (int k = m_startDayIndex; k < static_cast<int>(m_daysPerMonth.size()); ++k)
        if (cell(k) == button) return k;
    return -1;
}

DateTime kplGui3dYearCalendarProController::date_of(int index) const {
    // An index before day 1, including the -1 of index_of, gives the first of the month. With day
    // 1 in cell 9, cell 23 is 14 days later, the 15th.
    if (index < m_startDayIndex) return m_dateTime;
    return m_dateTime.AddDays(index - m_startDayIndex);
}

// Expects the button to have toggled already: selected() is read as the new state and decides
// whether the day is added to m_dates or removed.
void kplGui3dYearCalendarProController::onDayClicked(kplIGui3dButtonProController* button) {
    const int k = index_of(button);
    if (k < 0 || !button) return;
    m_dateTimeSelected = date_of(k);
    const std::string key = Key(m_dateTimeSelected);
    if (button->selected())
        m_dates.try_emplace(key, m_dateTimeSelected);
    else
        m_dates.erase(key);
    // Raised for deselecting as well as selecting; selectedDate() is then the tapped day in both
    // cases.
    m_onDaySelectedCallback(this, button);
    // A listener may have changed its own data in the callback above, so the cell is drawn once
    // more through the custom look, which can then show the change.
    if (!m_onGfxStateCallback.Empty()) {
        const bool today = m_todayDayIndex != -1 && k == m_todayDayIndex;
        m_onGfxStateCallback(this, today, date_of(k), button,
                             button->selected() ? EGfxState::Selected : EGfxState::NotSelected);
    }
}

// ---- looks

void kplGui3dYearCalendarProController::onGfxDay(kplIGui3dButtonProController* button, EGfxState state) {
    // A listener on m_onGfxStateCallback takes over the drawing completely; the calendar's own
    // look is not applied beneath it.
    if (!m_onGfxStateCallback.Empty()) {
        m_onGfxStateCallback(this, false, date_of(index_of(button)), button, state);
        return;
    }
    // Normal is set explicitly, because a reused cell may still be bold from having been today in
    // another month.
    day_look(button, state, false, engine::FontStyle::Normal);
}

void kplGui3dYearCalendarProController::onGfxToday(kplIGui3dButtonProController* button, EGfxState state) {
    if (!m_onGfxStateCallback.Empty()) {
        m_onGfxStateCallback(this, true, date_of(index_of(button)), button, state);
        return;
    }
    day_look(button, state, true, engine::FontStyle::Bold);
}

void kplGui3dYearCalendarProController::day_look(kplIGui3dButtonProController* button, EGfxState state, bool today,
                                                 std::optional<engine::FontStyle> style) {
    kplGui3dTimeShell::DayLook(button, state, today, style);
}

// ---- layout

void kplGui3dYearCalendarProController::update_presentation() {
    if (!m_baseItem) return;
    const Vector3 size = m_baseItem->size();
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    const float t = skin ? skin->titelBarHeight() : 0.0f;
    const float z = kplGui3dTimeShell::LayOutLabel(m_textItem.get(), size);
    const float w = size.x / 7, h = (size.y - t) / 7;
    const Vector3 scale = kplGui3dTimeShell::CellScale(w, h) * 0.9f;
    // With the bar on top, the rows start below it; with the bar at the bottom they start at the
    // item's upper edge.
    const float rowOffset = m_bottomTitleBar ? 0.0f : -t;
    for (int i = 0; i < static_cast<int>(m_daysPerMonth.size()); ++i) {
        kplIGui3dButtonProController* c = cell(i);
        kplIGui3dItem* item = c ? c->item() : nullptr;
        if (!item) continue;
        if (kplIGui3dMesh* mesh = item->mesh()) {
            mesh->set_scale(scale);
            mesh->Update();
        }
        item->set_size({w, h, size.z});
        // The column is i % 7 and the row i / 7, with y running downwards as negative values. Cell
        // 16 is in column 2 of row 2, at x = 2w and y = rowOffset - 2h.
        item->transform()->set_localPosition(
            {static_cast<float>(i % 7) * w, rowOffset - static_cast<float>(i / 7) * h, z});
    }
    if (kplIGui3dItem* bar = m_titleBar ? m_titleBar->item() : nullptr) {
        bar->set_size({size.x, t, size.z});
        // Seven rows of height h fill the size less the bar, so -7h is the lower edge of the last
        // row.
        bar->transform()->set_localPosition({0, m_bottomTitleBar ? -7 * h : 0.0f, z});
    }
}

void kplGui3dYearCalendarProController::move_to_layer(int layer) {
    // Hidden cells are included, so they have the right layer when a later month shows them.
    for (const auto& c : m_daysPerMonth)
        if (kplIGui3dButtonProController* b = c.get()) kplGui3dPanelParts::MoveToLayer(b->item(), layer);
    if (m_titleBar) kplGui3dPanelParts::MoveToLayer(m_titleBar->item(), layer);
}

void kplGui3dYearCalendarProController::set_transparency(float value) {
    for (const auto& c : m_daysPerMonth)
        if (kplIGui3dButtonProController* b = c.get(); b && b->item()) b->item()->set_transparency(value);
    if (m_titleBar && m_titleBar->item()) m_titleBar->item()->set_transparency(value);
}
