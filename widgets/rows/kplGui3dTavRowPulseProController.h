#pragma once
// kplGui3dTavRowPulseProController: the list row of a pulse node, a command row
// (kplGui3dTavCommandRow) whose button is momentary. A press on the button (outside timer
// mode) sets the value true, shows the selected look and raises onValueChangeCallback; the
// end of that press (the finger lifted anywhere, the touch cancelled, the focus lost: the
// button's up event) sets it false, shows the normal look and raises it again. Every
// press gets exactly one release: a row deactivated or destroyed while pressed raises the
// release before it goes, and a press that began outside timer mode is released even when
// timer mode starts meanwhile.
//
// Layout on its triggers only (screen or size change, Update, the hidden and disabled
// setters): the button covers the tile in icon and summary style and sits at the right
// end in row style. Built by onAwake from its component (kplGui3dTavRowPulsePro), which
// also runs the blink.
#include "widgets/rows/kplGui3dTavCommandRow.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowPulseProController.h"

#include <memory>

namespace engine {
class Component;
}

class kplGui3dTavRowPulseProController final : public kplIGui3dTavRowPulseProController {
public:
    kplGui3dTavRowPulseProController();
    ~kplGui3dTavRowPulseProController() override;
    kplGui3dTavRowPulseProController(const kplGui3dTavRowPulseProController&) = delete;
    kplGui3dTavRowPulseProController& operator=(const kplGui3dTavRowPulseProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Releases a press still held, then ends the base row.
    void onDestroy();
    // The component was enabled (created or activated again): restarts the blink while
    // it should run.
    void onEnable();
    // The component stops being enabled: a press still held is released.
    void onDisable();

    kplIGui3dItem* item() const override { return m_baseItem.item(); }
    kplIGui3dMeshText* text() const override { return m_baseItem.text(); }
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

    bool isFeedbackBarVisible() const override { return m_baseItem.isFeedbackBarVisible(); }
    void set_isFeedbackBarVisible(bool value) override { m_baseItem.set_isFeedbackBarVisible(value); }
    bool isArrowSubMenuVisible() const override { return m_baseItem.isArrowSubMenuVisible(); }
    void set_isArrowSubMenuVisible(bool value) override { m_baseItem.set_isArrowSubMenuVisible(value); }
    bool GetValue() const override { return m_pulseState; }
    bool IsHide() const override { return m_row.IsHide(); }
    void set_IsHide(bool value) override;
    bool IsDisable() const override { return m_row.IsDisable(); }
    void set_IsDisable(bool value) override;
    bool isTimerMode() const override { return m_row.isTimerMode(); }
    void set_isTimerMode(bool value) override { m_row.set_isTimerMode(value); }
    bool isBlinking() const override { return m_row.isBlinking(); }
    void set_isBlinking(bool value) override;
    void SetValue(bool newValue) override;
    void DisableAllInteraction(bool value) override { m_row.DisableAllInteraction(value); }
    void SetIcon(std::optional<IconModel> icon) override { m_row.SetIcon(std::move(icon)); }
    kplGui3dTavRowProEvent& onClickedCallback() override { return m_onClickedCallback; }
    kplGui3dTavRowPulseProEvent& onValueChangeCallback() override { return m_onValueChangeCallback; }
    kplGui3dTavRowProController* baseItemRow() override { return &m_baseItem; }
    kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() override { return m_onClickComponentCallback; }
    kplIGui3dBaseController* component() const override { return m_row.button(); }
    const std::optional<IconModel>& GetIcon() const override { return m_row.GetIcon(); }

    // The shared command-row steps, for the component and tests.
    kplGui3dTavCommandRow& commandRow() { return m_row; }
    void update_presentation();
    void co_Manager();

private:
    void onPress();
    void onRelease();
    void onTap();

    kplGui3dTavRowProController m_baseItem;
    kplGui3dTavCommandRow m_row{m_baseItem};
    float m_zHeight = 0;
    bool m_pulseState = false;
    // A press of the user that has not been released yet.
    bool m_pressed = false;
    kplGui3dTavRowPulseProEvent m_onValueChangeCallback;
    kplGui3dTavRowChildComponentProEvent m_onClickComponentCallback;
    kplGui3dTavRowProEvent m_onClickedCallback;
};
