#pragma once
// kplGui3dTavDateTimePickerProController: the date-time picker (see
// kplIGui3dTavDateTimePickerProController). A body button whose look never changes holds
// the date tab "_dateButton" (left) and the time tab "_timeButton" (right) across the
// top, one row high, both image buttons of vnFactory::CreateImage; the month calendar
// "_calendar" or the time picker "_timePicker" under them; Ok "_okButton" and Cancel
// "_cancelButton", one row high, across the bottom. The active tab is tavBackgroundColorA, the other
// tavBackgroundColorC. In OnlyTime, OnlyDate and OnlyTimeOffset the tabs are hidden and
// the editor starts at the top, one row taller.
//
// The picker keeps no value of its own besides the days mask and the bounds: the date is
// the calendar's one selected day (a click on a day always leaves exactly that day
// selected), the time or duration what the time picker holds; the time picker is read in
// Date and OnlyDate too, where it is hidden. The minimum disables the days before its own
// in its month, whatever its time of day; the maximum only bounds the next-month arrow.
// Ok and Cancel only raise their events.
//
// Building needs vnFactory's image and time-picker creators; when one is missing the
// picker stays unbuilt and buildError() says why (the factory's creator then destroys
// it and throws). Built by onAwake (from its shell, kplGui3dTavDateTimePickerPro); laid
// out on Update, on size and screen changes and by SetMode; main thread only.
#include "toolkit/core/kplControllerRef.h"
#include "widgets/events/kplIGui3dTavDateTimePickerProController.h"

#include <memory>
#include <string>

namespace engine {
class Component;
}

class kplGui3dButtonProController;
class kplIGui3dButtonProController;
class kplIGui3dTavImageProController;
class kplIGui3dTimePickerProController;
class kplIGui3dYearCalendarProController;

class kplGui3dTavDateTimePickerProController final : public kplIGui3dTavDateTimePickerProController {
public:
    kplGui3dTavDateTimePickerProController();
    ~kplGui3dTavDateTimePickerProController() override;
    kplGui3dTavDateTimePickerProController(const kplGui3dTavDateTimePickerProController&) = delete;
    kplGui3dTavDateTimePickerProController& operator=(const kplGui3dTavDateTimePickerProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Releases the body button; harmless twice.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override;
    void Update() override;
    std::string label() const;
    void set_label(const std::string& label);

    void SetValue(const platform::DateTime& date, bool isMinValue) override;
    void SetValue(platform::TimeSpan offset, bool inMinutes) override;
    void SetCalendarMinMaxDate(std::optional<platform::DateTime> minDate,
                               std::optional<platform::DateTime> maxDate) override;
    kplGui3dTavDateTimePickerProEvent& onCancelCallback() override { return m_onCancelCallback; }
    void set_onCancelCallback(const kplGui3dTavDateTimePickerProEvent& h) override { m_onCancelCallback = h; }
    kplGui3dTavDateTimePickerProEvent& onOkCallback() override { return m_onOkCallback; }
    void set_onOkCallback(const kplGui3dTavDateTimePickerProEvent& h) override { m_onOkCallback = h; }
    platform::DateTime GetCurrentDateTime() const override;
    platform::TimeSpan GetCurrentOffset(bool inMinutes) const override;
    bool isDaysSelectorEnabled() const override { return m_isDaysSelectorEnabled; }
    void set_isDaysSelectorEnabled(bool enabled) override;
    void SetMode(EDateTimePickerMode mode) override;
    int daysMask() const override { return m_daysMask; }
    void set_daysMask(int mask) override;

    EDateTimePickerMode mode() const { return m_mode; }
    // Why building stopped; empty when the picker is built.
    const std::string& buildError() const { return m_buildError; }
    // The parts, for the library's own code and tests.
    kplIGui3dTavImageProController* dateButton() const { return m_dateButton.get(); }
    kplIGui3dTavImageProController* timeButton() const { return m_timeButton.get(); }
    kplIGui3dTimePickerProController* timePicker() const { return m_timePicker.get(); }
    kplIGui3dYearCalendarProController* calendar() const { return m_calendar.get(); }
    kplIGui3dButtonProController* okButton() const { return m_okButton.get(); }
    kplIGui3dButtonProController* cancelButton() const { return m_cancelButton.get(); }

private:
    void build();
    void update_presentation();
    void paint_tabs(bool dateActive);
    void apply_layer(int layer);
    void apply_transparency(float t);

    std::unique_ptr<kplGui3dButtonProController> m_base;
    kplControllerRef<kplIGui3dTavImageProController> m_dateButton;
    kplControllerRef<kplIGui3dTavImageProController> m_timeButton;
    kplControllerRef<kplIGui3dTimePickerProController> m_timePicker;
    kplControllerRef<kplIGui3dYearCalendarProController> m_calendar;
    kplControllerRef<kplIGui3dButtonProController> m_okButton;
    kplControllerRef<kplIGui3dButtonProController> m_cancelButton;
    EDateTimePickerMode m_mode = EDateTimePickerMode::Time;
    platform::DateTime m_calendarMinDate;
    platform::DateTime m_calendarMaxDate{platform::DateTime::MaxTicks};
    kplGui3dTavDateTimePickerProEvent m_onCancelCallback;
    kplGui3dTavDateTimePickerProEvent m_onOkCallback;
    int m_daysMask = 0;
    float m_zHeight = 0;
    bool m_isDaysSelectorEnabled = false;
    std::string m_buildError;
    bool m_destroyed = false;
};
