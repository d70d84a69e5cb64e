#pragma once
// kplGui3dTavRowChronothermostatProController: the chronothermostat row (see
// kplIGui3dTavRowChronothermostatProController): a value row (kplGui3dTavValueRow) with
// two buttons made by the GUI system, the toggle switch and the pop-up button showing the
// skin's tavChronothermostatTexture in white. Neither restyles itself on a touch.
//
// Row style: the switch a square of the row's height at the right end (its picture 0.75
// of it), the pop-up button the same square directly left of it (its picture half of
// it); the label yields their room. Icon and summary style: only the switch, a square of
// the row's height in the middle.
//
// Hidden: neither button is drawn nor takes taps. Disabled: both take the transparency
// 1 - (1 - t) x disableFactor (t the row item's) and no taps. DisableAllInteraction(true)
// keeps the row item and both buttons from taking touches until it is called with false.
//
// Main thread only.
#include "toolkit/core/kplControllerRef.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/values/kplGui3dTavValueRow.h"
#include "widgets/values/kplIGui3dTavRowChronothermostatProController.h"

#include <string>

class kplIGui3dButtonProController;

class kplGui3dTavRowChronothermostatProController final : public kplIGui3dTavRowChronothermostatProController {
public:
    kplGui3dTavRowChronothermostatProController();
    ~kplGui3dTavRowChronothermostatProController() override;
    kplGui3dTavRowChronothermostatProController(const kplGui3dTavRowChronothermostatProController&) = delete;
    kplGui3dTavRowChronothermostatProController& operator=(const kplGui3dTavRowChronothermostatProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Ends the base row; harmless twice.
    void onDestroy();

    kplIGui3dItem* item() const override { return m_baseItem.item(); }
    kplIGui3dMeshText* text() const override { return m_baseItem.text(); }
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

    kplGui3dTavRowProController* baseItemRow() override { return &m_baseItem; }
    kplGui3dTavChronothermostatRowProEvent& onValueChangeCallback() override { return m_onValueChangeCallback; }
    kplGui3dTavChronothermostatRowProEvent& onChronothermostatPopUpClick() override {
        return m_onChronothermostatPopUpClick;
    }
    kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() override { return m_onClickComponentCallback; }
    bool isFeedbackBarVisible() const override { return m_baseItem.isFeedbackBarVisible(); }
    void set_isFeedbackBarVisible(bool value) override { m_baseItem.set_isFeedbackBarVisible(value); }
    bool isArrowSubMenuVisible() const override { return m_baseItem.isArrowSubMenuVisible(); }
    void set_isArrowSubMenuVisible(bool value) override { m_baseItem.set_isArrowSubMenuVisible(value); }
    bool GetValue() const override { return m_switchState; }
    bool IsHide() const override { return m_row.IsHide(); }
    void set_IsHide(bool value) override;
    bool IsDisable() const override { return m_row.IsDisable(); }
    void set_IsDisable(bool value) override;
    bool isTimerMode() const override { return m_row.isTimerMode(); }
    void set_isTimerMode(bool value) override { m_row.set_isTimerMode(value); }
    void SetIcon(std::optional<IconModel> icon) override;
    void DisableAllInteraction(bool value) override;
    void SetValue(bool value) override;
    const IconModel& GetIcon() const override { return m_iconSwitch; }
    std::string GetValueAsString() const override { return m_switchState ? "1" : "0"; }
    kplIGui3dMeshText* switchLabel() const override;

    // ---- for the component and tests
    kplIGui3dButtonProController* switchButton() const { return m_switch.get(); }
    kplIGui3dButtonProController* chronothermostatButton() const { return m_chronothermostatButton.get(); }
    void update_presentation();

private:
    void paint_switch();
    void on_switch_tap();
    void on_switch_long_down();
    void on_pop_up_tap();

    kplGui3dTavRowProController m_baseItem;
    kplGui3dTavValueRow m_row{m_baseItem};
    kplControllerRef<kplIGui3dButtonProController> m_switch;
    kplControllerRef<kplIGui3dButtonProController> m_chronothermostatButton;
    bool m_switchState = false;
    IconModel m_iconSwitch;
    kplGui3dTavChronothermostatRowProEvent m_onValueChangeCallback;
    kplGui3dTavChronothermostatRowProEvent m_onChronothermostatPopUpClick;
    kplGui3dTavRowChildComponentProEvent m_onClickComponentCallback;
    float m_zHeight = 0;
};
