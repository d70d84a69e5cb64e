#pragma once
// kplGui3dTavDatePickerProController: the date picker panel (see
// kplIGui3dTavDatePickerProController): a body button whose look never changes, covered
// by the month calendar "_calendar" in its own look. A click on a day takes that day at
// 00:00 as the value and raises onBackCallback, also when the click took the day out of
// the calendar's selection (the calendar keeps its own selection, so several days can
// show as selected). The value is the construction time until the first click.
//
// Built by onAwake (from its shell, kplGui3dTavDatePickerPro); laid out on Update, on
// size and screen changes; main thread only.
#include "toolkit/core/kplControllerRef.h"
#include "widgets/events/kplIGui3dTavDatePickerProController.h"

#include <memory>
#include <string>

namespace engine {
class Component;
}

class kplGui3dButtonProController;
class kplIGui3dYearCalendarProController;

class kplGui3dTavDatePickerProController final : public kplIGui3dTavDatePickerProController {
public:
    kplGui3dTavDatePickerProController();
    ~kplGui3dTavDatePickerProController() override;
    kplGui3dTavDatePickerProController(const kplGui3dTavDatePickerProController&) = delete;
    kplGui3dTavDatePickerProController& operator=(const kplGui3dTavDatePickerProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Releases the body button; harmless twice.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override;
    void Update() override;
    std::string label() const;
    void set_label(const std::string& label);

    void SetValue(const platform::DateTime& date) override;
    platform::DateTime GetValue() const override { return m_value; }
    kplGui3dTavDatePickerProEvent& onBackCallback() override { return m_onBackCallback; }
    void set_onBackCallback(const kplGui3dTavDatePickerProEvent& h) override { m_onBackCallback = h; }

    kplIGui3dYearCalendarProController* calendar() const { return m_calendar.get(); }

private:
    void update_presentation();

    std::unique_ptr<kplGui3dButtonProController> m_base;
    kplControllerRef<kplIGui3dYearCalendarProController> m_calendar;
    kplGui3dTavDatePickerProEvent m_onBackCallback;
    float m_zHeight = 0;
    platform::DateTime m_value;
    bool m_destroyed = false;
};
