#pragma once
// kplGui3dTavRowRGBProController: the RGB colour-light row (see
// kplIGui3dTavRowRGBProController), a double row on its base row with the shared
// colour-light controls (kplGui3dTavColorLightRow). Its colour includes its brightness:
// the brightness is the colour's HSB brightness in whole percent (truncated), the number
// shows it, the colour button shows the colour itself (no shade). A disabled row dims its
// slider's fill to alpha 0.5. A pad entry is truncated to whole percent and held to
// 0..100 by the slider; an entry that is not a number leaves the brightness as it was but
// still raises onBrightnessValueChange, which owners ignore for an unchanged value.
// Built by onAwake from its component (kplGui3dTavRGBRowPro); main thread only.
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/values/kplGui3dTavColorLightRow.h"
#include "widgets/values/kplIGui3dTavRowRGBProController.h"

namespace engine {
class Component;
}

class kplGui3dTavRowRGBProController final : public kplIGui3dTavRowRGBProController {
public:
    kplGui3dTavRowRGBProController();
    ~kplGui3dTavRowRGBProController() override;
    kplGui3dTavRowRGBProController(const kplGui3dTavRowRGBProController&) = delete;
    kplGui3dTavRowRGBProController& operator=(const kplGui3dTavRowRGBProController&) = delete;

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
    engine::Color32 getColorWithBrightness() const override;
    engine::Color32 GetColor() const override { return m_colorValue; }
    std::shared_ptr<HSLColor> GetHSLColor() const override { return m_hslColorValue; }
    kplGui3dTavRGBRowProEvent& onColorPopUpClick() override { return m_onColorPopUpClick; }
    kplGui3dTavRGBRowProEvent& onBrightnessValueChange() override { return m_onBrightnessValueChange; }
    kplGui3dTavRGBRowProEvent& onSwitchChangeValue() override { return m_onSwitchChangeValue; }
    kplGui3dTavRowProController* baseItemRow() override { return &m_baseItem; }
    kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() override { return m_onClickComponentCallback; }
    const std::optional<IconModel>& GetIcon() const override { return m_row.icon(); }
    void DisableAllInteraction(bool value) override { m_row.DisableAllInteraction(value); }
    void setColor(engine::Color32 color, bool ignoreBrightness) override;
    void setColor(std::shared_ptr<HSLColor> hsl) override;
    void SetIcon(std::optional<IconModel> icon) override { m_row.SetIcon(std::move(icon)); }
    void SetSwitchState(bool value) override { m_row.SetSwitchState(value); }
    float Brightness() const override { return static_cast<float>(m_brightnessValue); }
    std::vector<engine::Color32>& presets() override { return m_presetsColor; }

    float zHeigthNumericPad() const { return m_row.zHeigthNumericPad(); }
    void set_zHeigthNumericPad(float z) { m_row.set_zHeigthNumericPad(z); }

    // The shared controls, for tests.
    kplGui3dTavColorLightRow& colorLightRow() { return m_row; }

private:
    void onSliderChanged();
    void onPadSaved(double value, bool valid);
    void show_color(const engine::Color& color);

    kplGui3dTavRowProController m_baseItem;
    kplGui3dTavColorLightRow m_row{m_baseItem, kplGui3dTavColorLightRow::DisabledSlider::FillAlpha};
    engine::Color32 m_colorValue{255, 255, 255, 255};
    std::shared_ptr<HSLColor> m_hslColorValue = std::make_shared<HSLColor>(1, 1, 1);
    int m_brightnessValue = 0;
    std::vector<engine::Color32> m_presetsColor;
    float m_zHeight = 0;
    kplGui3dTavRGBRowProEvent m_onSwitchChangeValue;
    kplGui3dTavRGBRowProEvent m_onColorPopUpClick;
    kplGui3dTavRGBRowProEvent m_onBrightnessValueChange;
    kplGui3dTavRowChildComponentProEvent m_onClickComponentCallback;
};
