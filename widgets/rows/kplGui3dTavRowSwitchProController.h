#pragma once
// kplGui3dTavRowSwitchProController: the switch row (see kplIGui3dTavRowSwitchProController),
// a command row (kplGui3dTavCommandRow) whose button "_switch" is a toggle that shows the
// off or the on picture by its selection.
//
// A tap outside timer mode sets the state by the switch mode (Normal: the opposite,
// SendOnlyOn: on, SendOnlyOff: off), shows its picture at once and raises
// onValueChangeCallback, also when SendOnlyOn or SendOnlyOff leave the state as it was.
// In timer mode a tap raises only onClickComponentCallback; the button's selection and
// picture stay those of the state.
//
// Layout on its triggers only (screen or size change, Update, the hidden and disabled
// setters): the switch covers the tile in icon and summary style and sits at the right end
// in row style. The row blinks its switch element (row style) or its whole tile (the other
// styles) in the odd seconds of the wall clock while isBlinking holds and the row is
// neither hidden nor disabled; its component (kplGui3dTavRowSwitchPro) runs the blink.
#include "widgets/rows/kplGui3dTavCommandRow.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowSwitchProController.h"

namespace engine {
class Component;
}

class kplGui3dTavRowSwitchProController final : public kplIGui3dTavRowSwitchProController {
public:
    kplGui3dTavRowSwitchProController();
    ~kplGui3dTavRowSwitchProController() override;
    kplGui3dTavRowSwitchProController(const kplGui3dTavRowSwitchProController&) = delete;
    kplGui3dTavRowSwitchProController& operator=(const kplGui3dTavRowSwitchProController&) = delete;

    void onAwake(engine::Component* behaviour);
    void onDestroy();
    // The component was enabled (created or activated again): restarts the blink while it
    // should run.
    void onEnable();

    kplIGui3dItem* item() const override { return m_baseItem.item(); }
    kplIGui3dMeshText* text() const override { return m_baseItem.text(); }
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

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
    bool isBlinking() const override { return m_row.isBlinking(); }
    void set_isBlinking(bool value) override;
    EGfxSwitchMode switchMode() const override { return m_switchMode; }
    void set_switchMode(EGfxSwitchMode mode) override { m_switchMode = mode; }
    void SetValue(bool newValue) override;
    void SetIcon(std::optional<IconModel> iconOff, std::optional<IconModel> iconOn) override;
    void DisableAllInteraction(bool value) override { m_row.DisableAllInteraction(value); }
    kplGui3dTavRowSwitchProEvent& onValueChangeCallback() override { return m_onValueChangeCallback; }
    kplGui3dTavRowSwitchProEvent& onBuildTimerInterface() override { return m_onBuildTimerInterface; }
    kplGui3dTavRowProController* baseItemRow() override { return &m_baseItem; }
    kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() override { return m_onClickComponentCallback; }
    std::vector<std::optional<IconModel>> GetIcons() const override { return {m_iconOff, m_iconOn}; }
    kplIGui3dMeshText* switchText() const override;
    kplIGui3dBaseController* component() const override { return m_row.button(); }
    std::string GetValueAsString() const override { return m_switchState ? "1" : "0"; }

    // Stored only; the row never raises it.
    kplGui3dTavRowProEvent& onClickedCallback() { return m_onClickedCallback; }

    // The shared command-row steps, for the component and tests.
    kplGui3dTavCommandRow& commandRow() { return m_row; }
    void update_presentation();
    void co_Manager();

private:
    void onGfxState();
    void onTap();
    // The picture of the button's selection, when there is one.
    void show_selection_picture();

    kplGui3dTavRowProController m_baseItem;
    kplGui3dTavCommandRow m_row{m_baseItem};
    std::optional<IconModel> m_iconOn;
    std::optional<IconModel> m_iconOff;
    EGfxSwitchMode m_switchMode = EGfxSwitchMode::Normal;
    float m_zHeight = 0;
    bool m_switchState = false;
    kplGui3dTavRowSwitchProEvent m_onValueChangeCallback;
    kplGui3dTavRowChildComponentProEvent m_onClickComponentCallback;
    kplGui3dTavRowProEvent m_onClickedCallback;
    kplGui3dTavRowSwitchProEvent m_onBuildTimerInterface;
};
