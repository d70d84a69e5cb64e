#pragma once
// kplGui3dEventProController: the timer event editor, a full-screen panel over its item
// (backgroundColor, backgroundTexture): from the top the title bar "_titleBar" ("EVENT",
// black, a back arrow at the left and a delete icon at the right), one title-bar height
// free, the week-days selector "_days" (0.2 high, its caption "Days" above the strip,
// several days, at least one), the caption "_timeLabel" ("Time") and the time "_time" in
// large figures with the edited digit in the skin's alert colour, and the numeric pad
// "_numericPad" over the lower 40 %.
//
// Digit entry: first hour digit 0 to 2, second hour digit 0 to 3 after a 2, first minute
// digit 0 to 5, second minute digit anything; hours are held to 23 as they are typed, a
// refused digit changes nothing, and after the fourth digit the first is edited again.
// Each time the item is shown again, entry restarts at the first hour digit. Neither the
// time nor the days raise anything; back and delete raise their callbacks and leave the
// editor as it is.
//
// Built by onAwake (from its shell, kplGui3dEventPro), showing the time and day of now;
// laid out on Update, on size and screen changes; main thread only.
#include "engine/Handle.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dEventProController.h"
#include "toolkit/core/kplIGui3dNumericPadProController.h"
#include "toolkit/core/kplIGui3dTitleBarProController.h"
#include "toolkit/time/kplGui3dTimeShell.h"
#include "toolkit/time/kplIGui3dDaysProController.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Component;
} // namespace engine

class kplGui3dItem;
class kplGui3dMeshText;

class kplGui3dEventProController final : public kplIGui3dEventProController {
public:
    kplGui3dEventProController();
    ~kplGui3dEventProController() override;
    kplGui3dEventProController(const kplGui3dEventProController&) = delete;
    kplGui3dEventProController& operator=(const kplGui3dEventProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Drops the handlers on its parts; terminates "_textItem", "_timeLabel", "_time" and
    // the item (the other parts go with the editor's object).
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return 0; }
    void Update() override { update_presentation(); }

    kplIGui3dTitleBarProController* titleBar() const override { return m_titleBar.get(); }
    kplIGui3dDaysProController* days() const override { return m_days.get(); }
    kplIGui3dNumericPadProController* numericPad() const override { return m_numericPad.get(); }
    int maskDays() const override;
    void set_maskDays(int maskDays) override;
    std::uint8_t hours() const override { return m_entry.hours; }
    void set_hours(std::uint8_t hours) override;
    std::uint8_t minutes() const override { return m_entry.minutes; }
    void set_minutes(std::uint8_t minutes) override;
    void SetNowDateTime() override;
    void SetDateTime(const platform::DateTime& date) override;
    kplGui3dEventProControllerEvent& onBackCallback() override { return m_onBackCallback; }
    kplGui3dEventProControllerEvent& onDeleteCallback() override { return m_onDeleteCallback; }
    float titleBarSizeY() const override { return m_titleBarSizeY; }
    void set_titleBarSizeY(float titleBarSizeY) override { m_titleBarSizeY = titleBarSizeY; }

    // The caption and the time, for the library's own code and tests.
    kplIGui3dMeshText* timeLabel() const;
    kplIGui3dMeshText* timeText() const;
    // The edit position: 1 and 2 the hour digits, 3 and 4 the minute digits.
    int editPosition() const { return m_entry.position; }

private:
    void update_presentation();
    void on_number(kplIGui3dNumericPadProController* pad);
    void draw_time();
    void restart_entry();
    void move_to_layer(int layer);
    void set_transparency(float t);

    engine::Handle<engine::Component> m_behaviour;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    kplControllerRef<kplIGui3dTitleBarProController> m_titleBar;
    kplControllerRef<kplIGui3dDaysProController> m_days;
    kplControllerRef<kplIGui3dNumericPadProController> m_numericPad;
    std::unique_ptr<kplGui3dMeshText> m_timeLabel;
    std::unique_ptr<kplGui3dMeshText> m_time;
    kplGui3dTimeShell::Entry m_entry;
    kplGui3dEventProControllerEvent m_onBackCallback;
    kplGui3dEventProControllerEvent m_onDeleteCallback;
    float m_titleBarSizeY = 0;
    std::vector<kpl::ScopedConnection> m_connections;
};
