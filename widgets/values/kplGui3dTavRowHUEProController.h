#pragma once
// kplGui3dTavRowHUEProController: the HUE light row (see kplIGui3dTavRowHUEProController),
// a double row on its base row with the shared colour-light controls
// (kplGui3dTavColorLightRow). It keeps the brightness apart from the colour: setColor puts
// the colour's HSB brightness on the slider (not rounded) and on the colour button's shade
// (its alpha, which Brightness() reads), and paints the button in the colour's hue and
// saturation at full brightness. The number shows the slider's value rounded to a whole
// number, halves to even (62.5 shows "62", 37.5 "38"). A disabled row dims its whole
// slider. A pad entry goes to the slider as entered (held to 0..100), then the handle's
// release is raised, which raises onBrightnessValueChange; an entry that is not a number
// leaves the slider as it was but still raises it. Built by onAwake from its component
// (kplGui3dTavHUERowPro); main thread only.
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/values/kplGui3dTavColorLightRow.h"
#include "widgets/values/kplIGui3dTavRowHUEProController.h"

namespace engine {
class Component;
}

class kplGui3dTavRowHUEProController final : public kplIGui3dTavRowHUEProController {
public:
    kplGui3dTavRowHUEProController();
    ~kplGui3dTavRowHUEProController() override;
    kplGui3dTavRowHUEProController(const kplGui3dTavRowHUEProController&) = delete;
    kplGui3dTavRowHUEProController& operator=(const kplGui3dTavRowHUEProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Ends an open numeric pad with its handlers, the number and the base row; calling it
    // twice is harmless.
    void onDestroy();

    kplIGui3dItem* item() const override { return m_baseItem.item(); }
    kplIGui3dMeshText* text() const override { return m_baseItem.text(); }
    float zHeight() const override { return m_zHeight; }
    void Update() override { m_row.Layout(); }

    bool isFeedbackBarVisible() const override { return m_baseItem.isFeedbackBarVisible(); }
    void set_isFeedbackBarVisible(bool value) override { m_baseItem.set_isFeedbackBarVisible(value); }
    bool isArrowSubMenuVisible() const override { return m_baseItem.isArrowSubMenuVisible(); }
    void set_isArrowSubMenuVisible(bool value) override { m_baseItem.set_isArrowSubMenuVisible(value); }
    bool SwitchValue() const override { return m_row.switchState(); }
    bool IsHide() const override { return m_row.IsHide(); }
    void set_IsHide(bool value) override { m_row.set_IsHide(value); }
    bool IsDisable() const override { return m_row.IsDisable(); }
    void set_IsDisable(bool value) override { m_row.set_IsDisable(value); }
    bool isTimerMode() const override { return m_row.isTimerMode(); }
    void set_isTimerMode(bool value) override { m_row.set_isTimerMode(value); }
    engine::Color32 getBrightness() const override;
    engine::Color32 GetColor() const override { return m_colorValue; }
    HueLightType lightType() const override { return m_lightType; }
    void set_lightType(HueLightType type) override;
    kplGui3dTavHUERowProEvent& onColorPopUpClick() override { return m_onColorPopUpClick; }
    kplGui3dTavHUERowProEvent& onBrightnessValueChange() override { return m_onBrightnessValueChange; }
    kplGui3dTavHUERowProEvent& onSwitchChangeValue() override { return m_onSwitchChangeValue; }
    kplGui3dTavRowProController* baseItemRow() override { return &m_baseItem; }
    kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() override { return m_onClickComponentCallback; }
    const std::optional<IconModel>& GetIcon() const override { return m_row.icon(); }
    void DisableAllInteraction(bool value) override { m_row.DisableAllInteraction(value); }
    void setColor(engine::Color32 color, bool ignoreBrightness) override;
    void SetIcon(std::optional<IconModel> icon) override { m_row.SetIcon(std::move(icon)); }
    void SetSwitchState(bool value) override { m_row.SetSwitchState(value); }
    float Brightness() const override;
    std::vector<engine::Color32>& presets() override { return m_presetsColor; }

    float zHeigthNumericPad() const { return m_row.zHeigthNumericPad(); }
    void set_zHeigthNumericPad(float z) { m_row.set_zHeigthNumericPad(z); }

    // The shared controls, for tests.
    kplGui3dTavColorLightRow& colorLightRow() { return m_row; }

private:
    void onSliderChanged();
    void onPadSaved(double value, bool valid);

    kplGui3dTavRowProController m_baseItem;
    kplGui3dTavColorLightRow m_row{m_baseItem, kplGui3dTavColorLightRow::DisabledSlider::WholeSlider};
    engine::Color32 m_colorValue{255, 255, 255, 255};
    std::vector<engine::Color32> m_presetsColor;
    HueLightType m_lightType = HueLightType::RGB;
    float m_zHeight = 0;
    kplGui3dTavHUERowProEvent m_onSwitchChangeValue;
    kplGui3dTavHUERowProEvent m_onColorPopUpClick;
    kplGui3dTavHUERowProEvent m_onBrightnessValueChange;
    kplGui3dTavRowChildComponentProEvent m_onClickComponentCallback;
};
