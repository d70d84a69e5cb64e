/*
 * Keeps one date and lets a tap change it through a year calendar that the pickers share. Received
 * text passes through ReadDate into the one-element _value; a picked day passes through set_value,
 * which also sends it as DateText writes it. A tap borrows the calendar by setting its day
 * handler, layer, scale and size for this picker. From then until HideCalendar gives the layer
 * back, m_calendarLayer holds a value, and OnDestroy uses that to tell whether there is a calendar
 * to close.
 */
#include "floorplan/widgets/kplRuvoDatePicker.h"

#include "core/Console.h"
#include "floorplan/widgets/kplRuvoPopUp.h"
#include "platform/Culture.h"
#include "platform/LogText.h"
#include "protocol/IFrame.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dYearCalendarProController.h"

#include <cstdio>

namespace {

// The decimal number of text[from, from + n), digits only.
std::optional<int> Digits(const std::string& text, std::size_t from, std::size_t n) {
    // There is no bounds check here, so the caller must make sure that from + n does not pass the
    // end of the text. Signs and spaces fail like any other character that is not a digit: "07"
    // gives 7, "+7" gives none.
    int v = 0;
    for (std::size_t i = from; i < from + n; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

} // namespace

kplRuvoDatePicker::kplRuvoDatePicker() : kplRuvoWidgetFrame(Steps{EHostInput::Clicks}) { bind_link(_ruvoController); }

std::optional<platform::DateTime> kplRuvoDatePicker::ReadDate(const std::string& text) {
    // The year ends at index 9, so ten characters cover every read below. "3/5/2024" has eight and
    // is turned down here, while "03/05/2024 12:00" passes and its tail is ignored.
    if (text.size() < 10) return std::nullopt;
    const std::optional<int> day = Digits(text, 0, 2), month = Digits(text, 3, 2), year = Digits(text, 6, 4);
    if (!day || !month || !year) return std::nullopt;
    // The digit checks let 31/02/2024 through, so turning down a day the month does not have is
    // left to FromParts.
    return platform::DateTime::FromParts(*year, *month, *day, 0, 0, 0, 0, platform::DateTime::Kind::Local);
}

std::string kplRuvoDatePicker::DateText(const platform::DateTime& date) {
    // Ten characters and the terminator fit for a four-digit year, and snprintf cuts off anything
    // longer instead of writing past the buffer.
    char out[16];
    std::snprintf(out, sizeof out, "%02d/%02d/%04d", date.Day(), date.Month(), date.Year());
    return out;
}

std::string kplRuvoDatePicker::ShownText(const platform::DateTime& date, const std::string& locale) {
    try {
        // An unknown culture (null) and an exception thrown here both end at the en-us line below,
        // so a bad locale name still yields a text.
        if (const platform::Culture* culture = platform::Culture::Get(locale))
            return date.ToString("dd MMMM yyyy", *culture);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine("[floor-plan] date picker: " + std::string(e.what()));
    }
    return date.ToString("dd MMMM yyyy", platform::Culture::GetOr("en-us"));
}

void kplRuvoDatePicker::on_created() {
    _value[0] = platform::DateTime::Now(m_clock ? *m_clock : platform::DefaultClock());
}

void kplRuvoDatePicker::kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) {
    const std::string text = frame.GetAsString();
    if (const std::optional<platform::DateTime> d = ReadDate(text))
        _value[0] = *d;
    else
        kpl::Console::WriteLine("[floor-plan] " + platform::EscapeLogText(name()) + ": \"" + text.substr(0, 40) +
                                "\" is no date of the form DD/MM/YYYY; the date stays " + DateText(_value[0]));
    refresh_status();
}

void kplRuvoDatePicker::set_value(const platform::DateTime& d) {
    // The whole instant is compared, time of day included. With 3 May 14:20 stored, 3 May 00:00
    // counts as a change and is sent; after that 00:00 is stored, and the same midnight again
    // returns here without sending.
    if (d == _value[0]) return;
    _value[0] = d.Date();
    _ruvoController.SendValue(DateText(_value[0]));
    refresh_status();
}

void kplRuvoDatePicker::refresh_gui() {
    restore_look();
    icon_refresh(0);
    kplIGui3dMeshText* text = host_text();
    // The icon modes carry no date text, so it is cleared first and the TextOnly branch fills it
    // in again.
    if (text) text->set_text("");
    kplIGui3dMesh* mesh = host_mesh();
    kplIGui3dMesh* circleMesh = circle() && circle()->item() ? circle()->item()->mesh() : nullptr;
    const kplERuvoConponentGuiViewMode mode = view_mode();
    if (mode == kplERuvoConponentGuiViewMode::TextOnly) {
        if (mesh) mesh->set_isTrasparent(true);
        if (circleMesh) circleMesh->set_isTrasparent(true);
        if (text) {
            text->set_text(ShownText(_value[0], kplGui3dMeshText::localeName()));
            text->set_anchor(engine::TextAnchor::UpperLeft);
            text->set_offset({0, 0, 0});
            text->set_transparency(_componentGui.isHide() ? 1.0f : 0.0f);
        }
        const bool interactive = _componentGui.isInteractive();
        // This branch does not go through visibility_refresh, so it applies the hide and
        // interactive rules itself.
        _btn->item()->set_isInteractive(interactive);
        if (!interactive) apply_disabled(true);
        if (text) text->Update();
    } else if (mode == kplERuvoConponentGuiViewMode::Hidden) {
        if (mesh) mesh->set_isTrasparent(true);
        if (circleMesh) circleMesh->set_isTrasparent(true);
        if (text) text->Update();
    } else {
        if (text) text->Update();
        visibility_refresh();
    }
}

void kplRuvoDatePicker::kpl_OnClicked(const kplSelectionManager::SelectionDataPtr&) {
    const kplERuvoConponentGuiViewMode mode = view_mode();
    if (_componentGui.readOnly()) return;
    if (mode != kplERuvoConponentGuiViewMode::Classic && mode != kplERuvoConponentGuiViewMode::Modal &&
        mode != kplERuvoConponentGuiViewMode::TextOnly && mode != kplERuvoConponentGuiViewMode::Hidden)
        return;
    kplIGui3dYearCalendarProController* calendar = kplGui3dSystem::sharedYearCalendarPro();
    if (!calendar || !calendar->item()) {
        kpl::Console::WriteLine("[floor-plan] " + platform::EscapeLogText(name()) + ": no year calendar to open");
        return;
    }
    // replaces the handler of whichever date picker opened it before
    calendar->onDaySelectedCallback().Set(
        kplRuvoPopUp::Weak(this, [](kplRuvoDatePicker& w, kplIGui3dYearCalendarProController* c,
                                    kplIGui3dButtonProController* day) { w.kpl_OnSelectDay(c, day); }));
    kplIGui3dItem& item = *calendar->item();
    // over the dock and the strip while it is open (the shared calendar gets its own
    // layer back when it closes)
    if (!m_calendarLayer) m_calendarLayer = item.layer();
    // The calendar's own layer was saved just above on condition that none was held yet. Without
    // that condition a second tap while it is open would save the no-blur layer as the calendar's
    // own, and closing would leave it there.
    item.set_layer(kplGui3dSystem::layerNoBlurID());
    kplRuvoPopUp::AtWorldScaleOne(item);
    // The calendar is as wide as the main camera's view; 1.5 serves when there is no camera.
    float width = 1.5f;
    if (kplIGui3dOrthogonalCameraProController* camera = kpl::Stage::Gui::System::mainCamera())
        width = camera->worldViewDelta().x;
    item.set_size({width, 1.5f, 0});
    kplRuvoPopUp::Centred(item, *_btn->item());
    calendar->SelectDays({_value.begin(), _value.end()});
    calendar->Update();
    item.Show(true, true, 0, true);
    // The modal region's callback leads to kpl_OnLostFocus, which closes the calendar without
    // storing or sending a date.
    kplGui3dSystem::ShowModalRegionUnder(item, true, false,
                                         kplRuvoPopUp::Weak(this, [](kplRuvoDatePicker& w) { w.kpl_OnLostFocus(); }));
}

// Shared by all three ways of closing: lost focus, a picked day and destruction. The layer is put
// back when one was saved, and the reset then marks the calendar as no longer held, so a later
// OnDestroy leaves it alone.
void kplRuvoDatePicker::HideCalendar() {
    kplIGui3dYearCalendarProController* calendar = kplGui3dSystem::sharedYearCalendarPro();
    if (!calendar || !calendar->item()) return;
    calendar->item()->Show(false, true, 0, true);
    if (m_calendarLayer) calendar->item()->set_layer(*m_calendarLayer);
    m_calendarLayer.reset();
}

void kplRuvoDatePicker::kpl_OnLostFocus() {
    HideCalendar();
    refresh_gui();
}

void kplRuvoDatePicker::kpl_OnSelectDay(kplIGui3dYearCalendarProController* calendar, kplIGui3dButtonProController*) {
    kplGui3dSystem::HideModalRegion();
    HideCalendar();
    // The value comes last, so the refresh in set_value runs with the calendar already closed and
    // its layer restored.
    if (calendar) set_value(calendar->selectedDate());
}

void kplRuvoDatePicker::OnDestroy() {
    // With no saved layer this picker does not have the calendar open. Another picker may be using
    // it, so neither it nor the modal region is touched.
    if (!m_calendarLayer) return;
    kplGui3dSystem::HideModalRegion();
    HideCalendar();
    // The handler was set for this widget, so it is taken off the calendar, which lives on after
    // the widget.
    if (kplIGui3dYearCalendarProController* calendar = kplGui3dSystem::sharedYearCalendarPro())
        calendar->onDaySelectedCallback().Clear();
}
