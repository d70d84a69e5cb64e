#pragma once
// kplGui3dTavRowScenarioProController: the list row of a scenario node, a command row
// (kplGui3dTavCommandRow) with a toggled value. The button shows the selected look while
// the finger is down and the normal look after it is lifted (not in timer mode). A tap
// outside timer mode flips the value and raises onValueChangeCallback, but only while a
// value handler is set; without one a tap changes nothing.
//
// The fade: while the value is true and the row item is active, the timed routine
// "co_Blink" on the component lowers the icon's alpha by 10 as a byte every 0.04 s,
// starting from the colour the mesh had when the fade began (255, 245, ..., 5, 251, ...:
// the byte wraps), and sets it back to 255 when it reaches exactly 0. Setting the value
// false stops it and makes the icon opaque again with its red, green and blue.
//
// Layout as the pulse row (kplGui3dTavCommandRow::LayoutButton). Built by onAwake from its
// component (kplGui3dTavRowScenarioPro).
#include "widgets/rows/kplGui3dTavCommandRow.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowScenarioProController.h"

namespace engine {
class Component;
}

class kplGui3dTavRowScenarioProController final : public kplIGui3dTavRowScenarioProController {
public:
    // The name the fade runs under on the row's component.
    static constexpr const char* kFadeRoutine = "co_Blink";

    kplGui3dTavRowScenarioProController();
    ~kplGui3dTavRowScenarioProController() override;
    kplGui3dTavRowScenarioProController(const kplGui3dTavRowScenarioProController&) = delete;
    kplGui3dTavRowScenarioProController& operator=(const kplGui3dTavRowScenarioProController&) = delete;

    void onAwake(engine::Component* behaviour);
    void onDestroy();
    // The component was enabled: the fade restarts while the value is true and the button
    // is active, every routine stops otherwise.
    void onEnable();

    kplIGui3dItem* item() const override { return m_baseItem.item(); }
    kplIGui3dMeshText* text() const override { return m_baseItem.text(); }
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

    bool isFeedbackBarVisible() const override { return m_baseItem.isFeedbackBarVisible(); }
    void set_isFeedbackBarVisible(bool value) override { m_baseItem.set_isFeedbackBarVisible(value); }
    bool isArrowSubMenuVisible() const override { return m_baseItem.isArrowSubMenuVisible(); }
    void set_isArrowSubMenuVisible(bool value) override { m_baseItem.set_isArrowSubMenuVisible(value); }
    bool GetValue() const override { return m_scenarioState; }
    bool IsHide() const override { return m_row.IsHide(); }
    void set_IsHide(bool value) override;
    bool IsDisable() const override { return m_row.IsDisable(); }
    void set_IsDisable(bool value) override;
    bool isScenarioGfxActive() const override;
    bool isTimerMode() const override { return m_row.isTimerMode(); }
    void set_isTimerMode(bool value) override { m_row.set_isTimerMode(value); }
    kplGui3dTavRowScenarioProEvent& onValueChangeCallback() override { return m_onValueChangeCallback; }
    kplGui3dTavRowProController* baseItemRow() override { return &m_baseItem; }
    kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() override { return m_onClickComponentCallback; }
    void SetIcon(std::optional<IconModel> icon) override { m_row.SetIcon(std::move(icon)); }
    void DisableAllInteraction(bool value) override { m_row.DisableAllInteraction(value); }
    void SetValue(bool newValue) override;
    const std::optional<IconModel>& GetIcon() const override { return m_row.GetIcon(); }
    kplIGui3dMeshText* scenarioText() const override;
    kplIGui3dMesh* scenarioMesh() const override { return m_row.buttonMesh(); }

    // Stored only; the row never raises it.
    kplGui3dTavRowProEvent& onClickedCallback() { return m_onClickedCallback; }
    kplGui3dTavCommandRow& commandRow() { return m_row; }
    void update_presentation();
    void co_Manager();
    // The fade routine (see above).
    engine::Routine co_Blink();

private:
    void onPressLook(kplGui3dButtonProControllerEGfxState state);
    void onTap();

    kplGui3dTavRowProController m_baseItem;
    kplGui3dTavCommandRow m_row{m_baseItem};
    float m_zHeight = 0;
    bool m_scenarioState = false;
    kplGui3dTavRowScenarioProEvent m_onValueChangeCallback;
    kplGui3dTavRowChildComponentProEvent m_onClickComponentCallback;
    kplGui3dTavRowProEvent m_onClickedCallback;
};
