#include "widgets/timers/kplGui3dTavRowTimeIntervalProController.h"

#include "core/Console.h"
#include "services/vnFactory.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "widgets/timers/kplGui3dTavTimeIntervalPickerProController.h"

#include <exception>

using Picker = kplGui3dTavTimeIntervalPickerProController;

kplGui3dTavRowTimeIntervalProController::kplGui3dTavRowTimeIntervalProController() = default;
kplGui3dTavRowTimeIntervalProController::~kplGui3dTavRowTimeIntervalProController() = default;

std::string kplGui3dTavRowTimeIntervalProController::IntervalText(const TimeIntervalModel& v) {
    return Picker::Digits(v.Years()) + "/" + Picker::Digits(v.Months()) + "/" + Picker::Digits(v.Days()) + " " +
           Picker::Digits(v.Hours()) + ":" + Picker::Digits(v.Minutes()) + ":" + Picker::Digits(v.Seconds());
}

void kplGui3dTavRowTimeIntervalProController::onAwake(engine::Component* behaviour) {
    m_row.Awake(
        behaviour, [this] { update_presentation(); }, [this] { open_interval_picker(); });
    m_zHeight = -0.001f;
}

void kplGui3dTavRowTimeIntervalProController::onDestroy() {
    close_picker();
    m_row.Destroy();
}

void kplGui3dTavRowTimeIntervalProController::set_Value(std::shared_ptr<TimeIntervalModel> value) {
    if (!value) {
        kpl::Console::WriteLine("time-interval row: no interval given, the row keeps its value");
        return;
    }
    m_value = std::move(value);
    m_row.ShowValue(IntervalText(*m_value));
}

void kplGui3dTavRowTimeIntervalProController::set_IsHide(bool value) {
    if (m_row.row().set_IsHide(value)) update_presentation();
}

void kplGui3dTavRowTimeIntervalProController::set_IsDisable(bool value) {
    if (m_row.row().set_IsDisable(value)) update_presentation();
}

void kplGui3dTavRowTimeIntervalProController::update_presentation() {
    ++m_layouts;
    m_row.Layout();
    kplGui3dTavPickerRow::PlacePicker(m_timeIntervalPicker.get());
}

void kplGui3dTavRowTimeIntervalProController::open_interval_picker() {
    close_picker();
    kplControllerRef<kplIGui3dTavTimeIntervalPickerProController> created;
    try {
        created = vnFactory::CreateTimeIntervalPicker("_timeIntervalPicker");
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("time-interval row: the time-interval picker cannot open: ") + e.what());
        return;
    }
    kplIGui3dTavTimeIntervalPickerProController* picker = created.get();
    if (!picker || !picker->item()) return;
    m_timeIntervalPicker = created;
    picker->set_Value(*m_value);
    picker->Update();
    m_pickerConnections.push_back(
        picker->onCancelCallback().Connect([this](kplIGui3dTavTimeIntervalPickerProController*) { close_picker(); }));
    m_pickerConnections.push_back(
        picker->onOkCallback().Connect([this](kplIGui3dTavTimeIntervalPickerProController*) { on_picker_ok(); }));
    kpl::Stage::Gui::System::ShowLayerPopUp(picker);
    kplGui3dTavPickerRow::PlacePicker(picker);
}

void kplGui3dTavRowTimeIntervalProController::on_picker_ok() {
    kplIGui3dTavTimeIntervalPickerProController* picker = m_timeIntervalPicker.get();
    if (!picker) return;
    set_Value(std::make_shared<TimeIntervalModel>(picker->Value()));
    close_picker();
    if (!m_onValueChange.Empty()) m_onValueChange(this);
}

void kplGui3dTavRowTimeIntervalProController::close_picker() {
    m_pickerConnections.clear();
    kplIGui3dTavTimeIntervalPickerProController* picker = m_timeIntervalPicker.get();
    m_timeIntervalPicker = nullptr;
    if (!picker) return;
    picker->onOkCallback().Clear();
    picker->onCancelCallback().Clear();
    kplGui3dTavPickerRow::DestroyObject(picker);
}
