/*
 * Shows a date in a row's value button and lets the user change it in a pop-up picker. m_row draws
 * the button and calls back for a layout or a tap, while this code keeps the value, its text and
 * the picker. A tap runs open_date_time_picker; Ok then stores the date, closes the picker and
 * raises the event, in that order. Opening, Ok, Cancel and teardown share close_picker, so the row
 * holds at most one picker.
 */
#include "widgets/timers/kplGui3dTavRowDatePickerProController.h"

#include "core/Console.h"
#include "platform/Culture.h"
#include "services/vnFactory.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "widgets/events/kplIGui3dTavDateTimePickerProController.h"

#include <exception>

using platform::DateTime;

kplGui3dTavRowDatePickerProController::kplGui3dTavRowDatePickerProController() = default;
kplGui3dTavRowDatePickerProController::~kplGui3dTavRowDatePickerProController() = default;

std::string kplGui3dTavRowDatePickerProController::ValueText(const DateTime& value, bool dateOnly) {
    // reading the text locale makes its culture (with "." as decimal point) the current one
    kplGui3dMeshText::locale();
    return value.ToString(dateOnly ? "dd/MM/yyyy" : "dd/MM/yyyy HH:mm", platform::Culture::Current());
}

void kplGui3dTavRowDatePickerProController::onAwake(engine::Component* behaviour) {
    m_row.Awake(
        behaviour, [this] { update_presentation(); }, [this] { open_date_time_picker(); });
    m_zHeight = -0.001f;
}

void kplGui3dTavRowDatePickerProController::onDestroy() {
    // The picker goes first, while the row is still whole; a second call finds none and only
    // repeats the row's own Destroy.
    close_picker();
    m_row.Destroy();
}

void kplGui3dTavRowDatePickerProController::set_Value(const DateTime& value) {
    m_value = value;
    // The text follows m_dateOnly as it stands now. set_dateOnly only stores the flag, so set it
    // before the value.
    m_row.ShowValue(ValueText(value, m_dateOnly));
}

void kplGui3dTavRowDatePickerProController::set_IsHide(bool value) {
    if (m_row.row().set_IsHide(value)) update_presentation();
}

void kplGui3dTavRowDatePickerProController::set_IsDisable(bool value) {
    if (m_row.row().set_IsDisable(value)) update_presentation();
}

void kplGui3dTavRowDatePickerProController::update_presentation() {
    ++m_layouts;
    m_row.Layout();
    kplGui3dTavPickerRow::PlacePicker(m_dateTimePicker.get());
}

void kplGui3dTavRowDatePickerProController::open_date_time_picker() {
    close_picker();
    kplControllerRef<kplIGui3dTavDateTimePickerProController> created;
    try {
        created = vnFactory::CreateDateTimePicker("_dateTimePicker");
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("date-picker row: the date-time picker cannot open: ") + e.what());
        return;
    }
    kplIGui3dTavDateTimePickerProController* picker = created.get();
    if (!picker || !picker->item()) return;
    // Kept only after the checks above, so a failed creation leaves the row without a picker and
    // the next tap can try again.
    m_dateTimePicker = created;
    picker->SetValue(m_value, false);
    picker->SetMode(m_dateOnly ? EDateTimePickerMode::OnlyDate : EDateTimePickerMode::Date);
    picker->SetCalendarMinMaxDate(DateTime(), DateTime(DateTime::MaxTicks));
    picker->Update();
    m_pickerConnections.push_back(
        picker->onCancelCallback().Connect([this](kplIGui3dTavDateTimePickerProController*) { close_picker(); }));
    m_pickerConnections.push_back(
        picker->onOkCallback().Connect([this](kplIGui3dTavDateTimePickerProController*) { on_picker_ok(); }));
    kpl::Stage::Gui::System::ShowLayerPopUp(picker);
    kplGui3dTavPickerRow::PlacePicker(picker);
}

void kplGui3dTavRowDatePickerProController::on_picker_ok() {
    kplIGui3dTavDateTimePickerProController* picker = m_dateTimePicker.get();
    if (!picker) return;
    // Read before close_picker destroys the picker. The event comes last, so a handler finds the
    // new value and no open picker.
    set_Value(picker->GetCurrentDateTime());
    close_picker();
    if (!m_onValueChange.Empty()) m_onValueChange(this);
}

void kplGui3dTavRowDatePickerProController::close_picker() {
    m_pickerConnections.clear();
    kplIGui3dTavDateTimePickerProController* picker = m_dateTimePicker.get();
    // Emptied before the object is destroyed, so a layout or a second close from here on finds no
    // picker.
    m_dateTimePicker = nullptr;
    if (!picker) return;
    picker->onOkCallback().Clear();
    picker->onCancelCallback().Clear();
    kplGui3dTavPickerRow::DestroyObject(picker);
}
