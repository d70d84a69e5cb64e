#pragma once
// kplGui3dTimePickerProController: the time picker. Over its item (tavBackgroundTexture,
// tavBackgroundColorB, the texture repeated once per row height R down the picker) the
// upper half shows the time "_time" in large figures, the edited digit in the skin's
// alert colour ("<color=#RRGGBBAA>" rich text), with the week-days selector "_days"
// 2 R high under it while useDaysSelector is on; the numeric pad "_numericPad" fills
// the lower half, its keys showing their digits without pictures.
//
// Digit entry: the four digits are typed in turn, first hour digit 0 to 3 (0 to 9
// without useDayTime), second hour digit 0 to 3 after a 2, first minute digit 0 to 5,
// second minute digit anything; hours are held to 23 (99) as they are typed, a refused
// digit changes nothing, and after the fourth the first hour digit is edited again. No
// callback is raised for the time: the owner reads hours and minutes. Each time the
// picker's item is shown again, entry restarts at the first hour digit.
//
// The days selector (multiple selection, toggle on, at least one day) starts on today's
// day; a tap that changes it copies its mask into daysMask and raises
// onDaysMaskChangeCallback.
//
// Built by onAwake (from its shell, kplGui3dTimePickerPro); laid out on Update, on size
// and screen changes; main thread only.
#include "engine/Handle.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dNumericPadProController.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/time/kplGui3dTimeShell.h"
#include "toolkit/time/kplIGui3dDaysProController.h"
#include "toolkit/time/kplIGui3dTimePickerProController.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Component;
} // namespace engine

class kplGui3dItem;
class kplGui3dMeshText;

class kplGui3dTimePickerProController final : public kplIGui3dTimePickerProController {
public:
    kplGui3dTimePickerProController();
    ~kplGui3dTimePickerProController() override;
    kplGui3dTimePickerProController(const kplGui3dTimePickerProController&) = delete;
    kplGui3dTimePickerProController& operator=(const kplGui3dTimePickerProController&) = delete;

    // Builds the item, the time field, the days selector and the numeric pad, then shows
    // the time now with the first hour digit highlighted.
    void onAwake(engine::Component* behaviour);
    // Drops the handlers on its parts; terminates "_textItem" and the item (the parts go
    // with the picker's object).
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return 0; }
    void Update() override { update_presentation(); }

    kplIGui3dNumericPadProController* numericPad() const override { return m_numericPad.get(); }
    std::uint8_t hours() const override { return m_entry.hours; }
    void set_hours(std::uint8_t hours) override;
    std::uint8_t minutes() const override { return m_entry.minutes; }
    void set_minutes(std::uint8_t minutes) override;
    void SetNowDateTime() override;
    void SetDateTime(const platform::DateTime& date) override;
    bool useDayTime() const override { return m_useDayTime; }
    void set_useDayTime(bool useDayTime) override { m_useDayTime = useDayTime; }
    bool useDaysSelector() const override { return m_useDaysSelector; }
    void set_useDaysSelector(bool useDaysSelector) override;
    kplGui3dTimePickerProControllerEvent& onDaysMaskChangeCallback() override { return m_onDaysMaskChangeCallback; }
    kplGui3dTimePickerProControllerEvent& onBackCallback() override { return m_onBackCallback; }
    kplGui3dTimePickerProControllerEvent& onDeleteCallback() override { return m_onDeleteCallback; }
    float titleBarSizeY() const override { return m_titleBarSizeY; }
    void set_titleBarSizeY(float titleBarSizeY) override { m_titleBarSizeY = titleBarSizeY; }
    int daysMask() const override { return m_daysMask; }
    void set_daysMask(int daysMask) override;

    // The parts, for the library's own code and tests.
    kplIGui3dTextProController* timeField() const { return m_time.get(); }
    kplIGui3dDaysProController* days() const { return m_days.get(); }
    // The edit position: 1 and 2 the hour digits, 3 and 4 the minute digits.
    int editPosition() const { return m_entry.position; }

private:
    void update_presentation();
    void restyle_days();
    void on_number(kplIGui3dNumericPadProController* pad);
    void on_days();
    // The time with the digit of the edit position highlighted.
    void draw_time();
    void restart_entry();
    void move_to_layer(int layer);
    void set_transparency(float t);

    engine::Handle<engine::Component> m_behaviour;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    kplControllerRef<kplIGui3dNumericPadProController> m_numericPad;
    kplControllerRef<kplIGui3dTextProController> m_time;
    kplControllerRef<kplIGui3dDaysProController> m_days;
    kplGui3dTimeShell::Entry m_entry;
    bool m_useDayTime = true;
    bool m_useDaysSelector = false;
    int m_daysMask = 0;
    kplGui3dTimePickerProControllerEvent m_onBackCallback;
    kplGui3dTimePickerProControllerEvent m_onDeleteCallback;
    kplGui3dTimePickerProControllerEvent m_onDaysMaskChangeCallback;
    float m_titleBarSizeY = 0;
    std::vector<kpl::ScopedConnection> m_connections;
};
