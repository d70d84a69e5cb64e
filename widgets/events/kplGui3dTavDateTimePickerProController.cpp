/*
 * Builds a panel for picking a date, a time of day or a duration out of child widgets that are
 * parented to one body button. onAwake wakes the body, hooks layout, layer and transparency
 * handlers to it and then runs build, which creates the parts and ends in SetMode. SetMode chooses
 * which of the two editors is active, and update_presentation places the parts from the body's
 * current size. SetValue pushes a value into the calendar and the time picker, and the two
 * GetCurrent methods compute their result from those widgets at each call. m_mode links these
 * steps: it decides the layout, which editor shows and which getter gives a real result.
 */
#include "widgets/events/kplGui3dTavDateTimePickerProController.h"

#include "core/kplException.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/vnFactory.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dTitleBarProController.h"
#include "toolkit/core/kplIGui3dYearCalendarProController.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/time/kplIGui3dTimePickerProController.h"
#include "widgets/page/kplIGui3dTavImageProController.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

using engine::Vector3;
using platform::DateTime;
using platform::TimeSpan;
using EGfxState = kplGui3dButtonProControllerEGfxState;

namespace {

// Turns a missing part into a null item, which Paint and Place ignore, so their callers need no
// null check of their own.
kplIGui3dItem* ItemOf(const kplIGui3dBaseController* c) { return c ? c->item() : nullptr; }

// Makes a part a child of the body, just in front of it (a smaller z is nearer to the viewer), and
// gives it the body's layer. An empty name leaves the part's own name alone.
void Adopt(kplIGui3dItem* part, kplIGui3dItem& body, const std::string& name) {
    if (!part) return;
    if (!name.empty()) part->set_name(name);
    part->transform()->SetParent(body.transform(), false);
    part->transform()->set_localPosition({0, 0, -0.001f});
    part->set_layer(body.layer());
}

// Replaces texture and colour together, so a null texture drops the one the mesh had and leaves
// the plain colour.
void Paint(kplIGui3dItem* item, std::shared_ptr<engine::Texture2D> texture, const engine::Color& color) {
    kplIGui3dMesh* mesh = item ? item->mesh() : nullptr;
    if (!mesh) return;
    mesh->set_texture(std::move(texture));
    mesh->set_color(color);
    mesh->Update();
}

// Sizes are clamped at zero because a low panel can leave less than nothing for the editor: with a
// body 1 high and rows of 0.6, 1 - 0.6 - 0.6 gives -0.2, which becomes 0.
void Place(kplIGui3dItem* item, float w, float h, float x, float y, float z) {
    if (!item) return;
    item->set_size({std::max(w, 0.0f), std::max(h, 0.0f), 0});
    item->transform()->set_localPosition({x, y, z});
}

// These modes offer no switch between the editors, so SetMode hides the tabs for them.
bool OnlyOneEditor(EDateTimePickerMode mode) {
    return mode == EDateTimePickerMode::OnlyTime || mode == EDateTimePickerMode::OnlyDate ||
           mode == EDateTimePickerMode::OnlyTimeOffset;
}

} // namespace

// The body controller exists from construction on, so the accessors that forward to m_base have an
// object to call even before onAwake.
kplGui3dTavDateTimePickerProController::kplGui3dTavDateTimePickerProController()
    : m_base(std::make_unique<kplGui3dButtonProController>()) {}

// Defined here because the header only forward-declares the button controller, and unique_ptr
// needs the complete type to delete it.
kplGui3dTavDateTimePickerProController::~kplGui3dTavDateTimePickerProController() = default;

void kplGui3dTavDateTimePickerProController::onAwake(engine::Component* behaviour) {
    if (!behaviour || !behaviour->sceneObject()) return;
    // The body has to wake first: its item is the parent of every part and the source of the
    // layout size.
    m_base->onAwake(behaviour);
    kplIGui3dItem* body = m_base->item();
    if (!body) return;
    m_base->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    m_base->set_label("");
    if (kplIGui3dMeshText* text = m_base->text()) {
        text->set_anchor(engine::TextAnchor::MiddleLeft);
        text->Update();
    }
    // The handlers are hooked before the parts exist, so they can run on a picker that is not
    // built; update_presentation returns early while there is no calendar.
    kplGui3dPanelParts::Follow(*body, {.layout = [this] { update_presentation(); },
                                       .layer = [this](int layer) { apply_layer(layer); },
                                       .transparency = [this](float t) { apply_transparency(t); }});
    // Only a kplException is turned into m_buildError; any other exception leaves onAwake. Parts
    // that were stored before the throw stay in their members.
    try {
        build();
    } catch (const kpl::kplException& e) {
        // the factory's creator destroys an unbuilt picker and passes the error on
        m_buildError = e.what();
    }
}

// Creates the parts one by one and throws as soon as one is missing, so SetMode at the end runs
// only with the full set. It relies on onAwake having checked the body item. A missing skin is no
// error: the parts are then left unpainted.
void kplGui3dTavDateTimePickerProController::build() {
    kplIGui3dItem* body = m_base->item();
    const float depth = m_base->zHeight();
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();

    // Makes one tab. The active flag only picks the first background colour; the target mode is
    // captured by value for the click handler.
    auto tab = [&](const char* name, std::shared_ptr<engine::Texture2D> image, bool active, EDateTimePickerMode to) {
        kplControllerRef<kplIGui3dTavImageProController> ref = vnFactory::CreateImageRef();
        kplIGui3dTavImageProController* t = ref.get();
        if (!t || !t->item()) throw kpl::kplException(kpl::EError::InvalidPointer, "CreateImage gave no image");
        Adopt(t->item(), *body, name);
        if (skin) {
            Paint(t->item(), nullptr, active ? skin->tavBackgroundColorA() : skin->tavBackgroundColorC());
            t->set_image(std::move(image));
            t->set_imageColor(skin->tavDefaultIconColor());
        }
        if (kplIGui3dMeshText* text = t->text()) text->set_text("");
        // A click goes through SetMode, so the editors, the tab colours and the layout change
        // together.
        t->onClickedCallback() += [this, to](kplIGui3dTavImageProController*, int) { SetMode(to); };
        return ref;
    };
    // The date tab starts in the active colour, but that lasts only until SetMode at the end of
    // build: with the initial mode Time it repaints the time tab as the active one.
    m_timeButton = tab("_timeButton", skin ? skin->tavTimerTexture() : nullptr, false, EDateTimePickerMode::Time);
    m_dateButton = tab("_dateButton", skin ? skin->calendarTexture() : nullptr, true, EDateTimePickerMode::Date);

    m_calendar = kpl::Stage::Gui::System::CreateYearCalendarRef();
    kplIGui3dYearCalendarProController* calendar = m_calendar.get();
    if (!calendar || !calendar->item())
        throw kpl::kplException(kpl::EError::InvalidPointer, "the GUI system made no year calendar");
    Adopt(calendar->item(), *body, "_calendar");
    if (skin) {
        Paint(calendar->item(), skin->tavBackgroundTexture(), skin->tavBackgroundColorB());
        if (kplIGui3dTitleBarProController* bar = calendar->titleBar())
            Paint(bar->item(), nullptr, skin->tavBackgroundColorC());
    }
    // SetCalendarMinMaxDate stores nothing while there is no calendar, so these are still the
    // default bounds: DateTime() and MaxTicks.
    calendar->set_min(m_calendarMinDate);
    calendar->set_max(m_calendarMaxDate);
    calendar->onDaySelectedCallback() += [](kplIGui3dYearCalendarProController* c, kplIGui3dButtonProController*) {
        // exactly the clicked day stays selected, also after a click on the selected day
        c->SelectDays({c->selectedDate()});
    };

    // Makes Ok or Cancel. The event is taken by reference to the member, which the click handler
    // depends on.
    auto command = [&](const std::string& caption, const char* name, kplGui3dTavDateTimePickerProEvent& event) {
        kplControllerRef<kplIGui3dButtonProController> ref = kpl::Stage::Gui::System::CreateButtonRef();
        kplIGui3dButtonProController* b = ref.get();
        if (!b || !b->item()) throw kpl::kplException(kpl::EError::InvalidPointer, "the GUI system made no button");
        Adopt(b->item(), *body, name);
        if (skin) Paint(b->item(), nullptr, skin->tavBackgroundColorC());
        // The skin is fetched again at each state change, not captured from build. Every state
        // other than Selected gets the normal colour.
        b->onGfxStateCallback() += [](kplIGui3dButtonProController* sender, EGfxState state) {
            if (const kplIGui3dSkinPro* s = kplGui3dPanelParts::skin())
                Paint(sender->item(), nullptr,
                      state == EGfxState::Selected ? s->tavBackgroundColorA() : s->tavBackgroundColorC());
        };
        b->set_label(vnUtility::Translate(caption));
        if (kplIGui3dMeshText* text = b->text()) text->Update();
        // The handler refers to the member event itself, so a callback set long after building is
        // the one that runs. An empty event is skipped.
        b->onClickedCallback() += [this, &event](kplIGui3dButtonProController*) {
            if (event) event(this);
        };
        return ref;
    };
    m_okButton = command("Ok", "_okButton", m_onOkCallback);
    m_cancelButton = command("Cancel", "_cancelButton", m_onCancelCallback);

    m_timePicker = vnFactory::CreateTimePickerRef("_timePicker");
    kplIGui3dTimePickerProController* picker = m_timePicker.get();
    if (!picker || !picker->item())
        throw kpl::kplException(kpl::EError::InvalidPointer, "CreateTimePicker gave no time picker");
    Adopt(picker->item(), *body, "_timePicker");
    // Copies a change made in the picker into m_daysMask, which is what daysMask() returns.
    picker->onDaysMaskChangeCallback() += [this](kplGui3dTimePickerProController*) {
        if (kplIGui3dTimePickerProController* p = m_timePicker.get()) m_daysMask = p->daysMask();
    };

    // Comes after the last part is stored, because SetMode switches, paints and lays out all of
    // them.
    SetMode(m_mode);
    // zHeight() adds this to the body's own height. For a body height of 0.01 the field becomes
    // 0.009 and zHeight() returns 0.019; before building it is 0 and the body's height is returned
    // alone.
    m_zHeight = depth - 0.001f;
}

void kplGui3dTavDateTimePickerProController::onDestroy() {
    if (m_destroyed) return;
    m_destroyed = true;
    m_base->onDestroy();
}

kplIGui3dItem* kplGui3dTavDateTimePickerProController::item() const { return m_base->item(); }
kplIGui3dMeshText* kplGui3dTavDateTimePickerProController::text() const { return m_base->text(); }
float kplGui3dTavDateTimePickerProController::zHeight() const { return m_base->zHeight() + m_zHeight; }

// The body updates first, then the parts are placed from its size.
void kplGui3dTavDateTimePickerProController::Update() {
    m_base->Update();
    update_presentation();
}

std::string kplGui3dTavDateTimePickerProController::label() const { return m_base->label(); }
void kplGui3dTavDateTimePickerProController::set_label(const std::string& label) {
    m_base->set_label(label);
    if (kplIGui3dMeshText* text = m_base->text()) text->Update();
}

// Paints both tabs in each call, so one carries the active colour and the other the normal one,
// whatever they had before.
void kplGui3dTavDateTimePickerProController::paint_tabs(bool dateActive) {
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (!skin) return;
    Paint(ItemOf(m_dateButton.get()), nullptr, dateActive ? skin->tavBackgroundColorA() : skin->tavBackgroundColorC());
    Paint(ItemOf(m_timeButton.get()), nullptr, dateActive ? skin->tavBackgroundColorC() : skin->tavBackgroundColorA());
}

// Makes one editor active and the other inactive, then adjusts tabs and picker and lays out again.
// Every mode other than Date and OnlyDate shows the time picker, so OnlyTimeOffset edits its
// duration there. Before building it stores the mode, and build applies it later.
void kplGui3dTavDateTimePickerProController::SetMode(EDateTimePickerMode mode) {
    m_mode = mode;
    kplIGui3dItem* calendar = ItemOf(m_calendar.get());
    kplIGui3dItem* picker = ItemOf(m_timePicker.get());
    const bool showCalendar = mode == EDateTimePickerMode::Date || mode == EDateTimePickerMode::OnlyDate;
    if (calendar) calendar->set_isActive(showCalendar);
    if (picker) picker->set_isActive(!showCalendar);
    if (mode == EDateTimePickerMode::Date) paint_tabs(true);
    if (mode == EDateTimePickerMode::Time) paint_tabs(false);
    if (OnlyOneEditor(mode)) {
        for (kplIGui3dItem* t : {ItemOf(m_dateButton.get()), ItemOf(m_timeButton.get())})
            if (t) t->set_isActive(false);
    }
    if (kplIGui3dTimePickerProController* p = m_timePicker.get()) {
        // Durations turn useDayTime off, which raises the limit for the first field in SetValue
        // from 23 to 99. Call SetMode before setting a duration, also because the next line hands
        // the picker today's midnight each time this mode is set.
        p->set_useDayTime(mode != EDateTimePickerMode::OnlyTimeOffset);
        if (mode == EDateTimePickerMode::OnlyTimeOffset) p->SetDateTime(DateTime::Now().Date());
    }
    // Position and height of the editors depend on m_mode, so a new mode needs a new layout.
    update_presentation();
}

// Lays the parts out from the body's top left corner, with y running downwards as negative values.
// For a body 4 wide and 10 high and a row of 1, the tabs are 2 by 1 at x 0 and 2, and Ok and
// Cancel stand at y -9. In Date mode the calendar is 10 - 1 - 1 = 8 high at y -1; in OnlyDate it
// is 9 high at y 0.
void kplGui3dTavDateTimePickerProController::update_presentation() {
    kplIGui3dItem* body = m_base->item();
    if (!body || !m_calendar) return;
    const float w = body->size().x, h = body->size().y;
    const float r = vnUtility::CalculateHeightRow(0);

    // Stays 0 when there are no tabs, so the editor then takes their row as well.
    float tabH = 0;
    for (auto [tab, x] : {std::pair{m_dateButton.get(), 0.0f}, std::pair{m_timeButton.get(), w * 0.5f}}) {
        kplIGui3dItem* item = ItemOf(tab);
        if (!item) continue;
        Place(item, w * 0.5f, r, x, 0, -0.001f);
        tabH = item->size().y;
        // The scale is computed from the item's size, so it has to follow Place.
        tab->set_imageScale(vnUtility::CalculateScale(item->size(), 0.5f));
        tab->Update();
    }
    float okH = 0;
    kplIGui3dItem* ok = ItemOf(m_okButton.get());
    if (ok) {
        // The bottom row stands further forward than the editors, at z -0.005 against -0.001, so
        // it stays in front where they meet.
        Place(ok, w * 0.5f, r, 0, -(h - r), -0.005f);
        okH = ok->size().y;
        m_okButton->Update();
    }
    if (kplIGui3dItem* cancel = ItemOf(m_cancelButton.get())) {
        Place(cancel, w * 0.5f, r, w - w * 0.5f, -(h - r), -0.005f);
        m_cancelButton->Update();
    }
    if (kplIGui3dYearCalendarProController* calendar = m_calendar.get()) {
        kplIGui3dItem* item = calendar->item();
        const bool alone = m_mode == EDateTimePickerMode::OnlyDate;
        Place(item, w, alone ? h - okH : h - tabH - okH, 0, alone ? 0 : -tabH, -0.001f);
        // The check on r prevents a division by zero. The vertical texture size is counted in rows
        // of the body: a height of 10 with rows of 1 gives 10.
        if (kplIGui3dMesh* mesh = item->mesh(); mesh && r > 0) {
            mesh->set_textureSize({1, h / r});
            mesh->Update();
        }
        calendar->Update();
        if (kplIGui3dTitleBarProController* bar = calendar->titleBar(); bar && r > 0) {
            if (kplIGui3dMesh* mesh = bar->item() ? bar->item()->mesh() : nullptr) {
                mesh->set_textureSize({1, bar->item()->size().y / r});
                mesh->Update();
            }
        }
    }
    if (kplIGui3dTimePickerProController* picker = m_timePicker.get()) {
        // The picker takes the same rectangle as the calendar would; they do not collide because
        // SetMode keeps only one of them active.
        const bool alone = m_mode == EDateTimePickerMode::OnlyTime || m_mode == EDateTimePickerMode::OnlyTimeOffset;
        Place(picker->item(), w, alone ? h - okH : h - tabH - okH, 0, alone ? 0 : -tabH, -0.001f);
        picker->Update();
    }
}

// Shows a date and its time of day. Without a calendar nothing is set, not even the time. Seconds
// are lost: 14:35:50 fills the picker with 14 and 35, and GetCurrentDateTime then gives 14:35:00.
void kplGui3dTavDateTimePickerProController::SetValue(const DateTime& date, bool isMinValue) {
    kplIGui3dYearCalendarProController* calendar = m_calendar.get();
    if (!calendar) return;
    calendar->SelectDays({date});
    // Making the date the minimum also resets the maximum to MaxTicks, so an upper bound set
    // earlier is dropped. Without the flag both stored bounds stay.
    if (isMinValue) SetCalendarMinMaxDate(date, DateTime(DateTime::MaxTicks));
    calendar->set_min(m_calendarMinDate);
    calendar->SelectMonthYear(date);
    calendar->Draw();
    if (kplIGui3dTimePickerProController* picker = m_timePicker.get()) {
        picker->set_hours(static_cast<std::uint8_t>(date.Hour()));
        picker->set_minutes(static_cast<std::uint8_t>(date.Minute()));
        picker->Update();
    }
}

// Splits a duration into the picker's two fields. With inMinutes they are minutes and seconds, so
// 90 min 30 s gives 90 and 30; otherwise they are hours and minutes, so 1 h 30 min gives 1 and 30.
// What does not fit the second field is cut off.
void kplGui3dTavDateTimePickerProController::SetValue(TimeSpan offset, bool inMinutes) {
    if (kplIGui3dYearCalendarProController* calendar = m_calendar.get()) {
        // A duration has no day, so the selection is emptied and the calendar is turned to the
        // current month.
        calendar->SelectDays({});
        calendar->set_min(m_calendarMinDate);
        calendar->SelectMonthYear(DateTime::Now());
        calendar->Draw();
    }
    kplIGui3dTimePickerProController* picker = m_timePicker.get();
    if (!picker) return;
    // a negative duration shows zero
    const std::int64_t ticks = std::max<std::int64_t>(offset.Ticks(), 0);
    const std::int64_t first = inMinutes ? ticks / TimeSpan::TicksPerMinute : ticks / TimeSpan::TicksPerHour;
    const std::int64_t second =
        inMinutes ? (ticks / TimeSpan::TicksPerSecond) % 60 : (ticks / TimeSpan::TicksPerMinute) % 60;
    // The cap also keeps the cast to eight bits from wrapping, as 256 would become 0. Each field
    // is capped by itself: 120 h 20 min shows 99 and 20.
    const std::int64_t limit = picker->useDayTime() ? 23 : 99;
    picker->set_hours(static_cast<std::uint8_t>(std::min(first, limit)));
    picker->set_minutes(static_cast<std::uint8_t>(std::min<std::int64_t>(second, 59)));
    picker->Update();
}

// Changes only the bounds that are given; an empty optional keeps the stored one. The calendar
// must exist, otherwise the call returns without storing anything.
void kplGui3dTavDateTimePickerProController::SetCalendarMinMaxDate(std::optional<DateTime> minDate,
                                                                   std::optional<DateTime> maxDate) {
    kplIGui3dYearCalendarProController* calendar = m_calendar.get();
    if (!calendar) return;
    if (minDate) {
        m_calendarMinDate = *minDate;
        calendar->set_min(*minDate);
    }
    if (maxDate) {
        m_calendarMaxDate = *maxDate;
        calendar->set_max(*maxDate);
    }
    std::vector<DateTime> disabled;
    // A minimum equal to the default DateTime counts as no minimum, and the list stays empty.
    if (m_calendarMinDate > DateTime()) {
        // Steps back to the first of the minimum's month. For a minimum on 10 May, adding 1 - 10 =
        // -9 days gives 1 May, and the loop collects 1 to 9 May. A minimum on the first collects
        // nothing.
        const DateTime first = m_calendarMinDate.Date().AddDays(1 - m_calendarMinDate.Day());
        for (int d = 1; d < m_calendarMinDate.Day(); ++d) disabled.push_back(first.AddDays(d - 1));
    }
    calendar->DisableDays(disabled);
    calendar->Draw();
}

// Joins the calendar's first selected day with the picker's time. With no day selected the default
// DateTime supplies the day, and in OnlyTimeOffset the whole result is the default DateTime.
DateTime kplGui3dTavDateTimePickerProController::GetCurrentDateTime() const {
    if (m_mode == EDateTimePickerMode::OnlyTimeOffset) return DateTime();
    DateTime day;
    if (kplIGui3dYearCalendarProController* calendar = m_calendar.get()) {
        const std::vector<DateTime> days = calendar->GetSelectedDays();
        if (!days.empty()) day = days.front();
    }
    const kplIGui3dTimePickerProController* picker = m_timePicker.get();
    // The picker can hold up to 99 in this field after a duration, which is no hour of a day, so
    // it is capped at 23.
    const int hours = picker ? std::min<int>(picker->hours(), 23) : 0;
    const int minutes = picker ? std::min<int>(picker->minutes(), 59) : 0;
    // The day's kind is carried over to the result. If the parts make no valid date, midnight of
    // the day is returned.
    return DateTime::FromParts(day.Year(), day.Month(), day.Day(), hours, minutes, 0, 0, day.kind())
        .value_or(day.Date());
}

// Outside OnlyTimeOffset the result is the lowest possible tick count, which a caller can tell
// from a real duration of zero. Use the same inMinutes as in SetValue: fields 5 and 30 mean 5 min
// 30 s with it and 5 h 30 min without.
TimeSpan kplGui3dTavDateTimePickerProController::GetCurrentOffset(bool inMinutes) const {
    if (m_mode != EDateTimePickerMode::OnlyTimeOffset) return TimeSpan(std::numeric_limits<std::int64_t>::min());
    const kplIGui3dTimePickerProController* picker = m_timePicker.get();
    if (!picker) return TimeSpan();
    const std::int64_t first = picker->hours(), second = picker->minutes();
    return inMinutes ? TimeSpan(first * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond)
                     : TimeSpan(first * TimeSpan::TicksPerHour + second * TimeSpan::TicksPerMinute);
}

// The flag is kept even when there is no picker, but only an existing picker receives it, so set
// it after building.
void kplGui3dTavDateTimePickerProController::set_isDaysSelectorEnabled(bool enabled) {
    m_isDaysSelectorEnabled = enabled;
    if (kplIGui3dTimePickerProController* picker = m_timePicker.get()) {
        picker->set_useDaysSelector(enabled);
        picker->Update();
    }
}

// Stores the mask before passing it on; changes made in the picker itself come back through the
// handler set in build.
void kplGui3dTavDateTimePickerProController::set_daysMask(int mask) {
    m_daysMask = mask;
    if (kplIGui3dTimePickerProController* picker = m_timePicker.get()) picker->set_daysMask(mask);
}

// Runs when the body's layer changes and takes the parts along. The casts give the list one
// element type, since the references yield pointers to different classes.
void kplGui3dTavDateTimePickerProController::apply_layer(int layer) {
    for (kplIGui3dBaseController* c : {static_cast<kplIGui3dBaseController*>(m_dateButton.get()),
                                       static_cast<kplIGui3dBaseController*>(m_timeButton.get()),
                                       static_cast<kplIGui3dBaseController*>(m_timePicker.get()),
                                       static_cast<kplIGui3dBaseController*>(m_calendar.get()),
                                       static_cast<kplIGui3dBaseController*>(m_okButton.get()),
                                       static_cast<kplIGui3dBaseController*>(m_cancelButton.get())})
        kplGui3dPanelParts::MoveToLayer(ItemOf(c), layer);
}

// Passes the body's transparency on to each part that exists.
void kplGui3dTavDateTimePickerProController::apply_transparency(float t) {
    for (kplIGui3dBaseController* c : {static_cast<kplIGui3dBaseController*>(m_dateButton.get()),
                                       static_cast<kplIGui3dBaseController*>(m_timeButton.get()),
                                       static_cast<kplIGui3dBaseController*>(m_timePicker.get()),
                                       static_cast<kplIGui3dBaseController*>(m_calendar.get()),
                                       static_cast<kplIGui3dBaseController*>(m_okButton.get()),
                                       static_cast<kplIGui3dBaseController*>(m_cancelButton.get())})
        if (kplIGui3dItem* item = ItemOf(c)) item->set_transparency(t);
}
