#pragma once
// kplGui3dTavRowWidgetDimmerProController: the widget-dimmer row (see
// kplIGui3dTavRowWidgetDimmerProController): a value row (kplGui3dTavValueRow) with the
// toggle switch "_switch", the toolkit slider "oSlider" and the intensity text
// "_textValue".
//
// Row style (two rows high): the slider 0.5 W x 0.9 R in the top-right corner, the switch
// (min(W / 6, R) square) flush right at the bottom, the intensity text filling the rest
// of the right half to the switch's left; the label, where the base row puts it, is
// shortened by its offset and the intensity's and the switch's widths. Icon style (a map
// tile): only the switch, over the whole tile. Summary style (an embedded copy, and the
// strip a long press on a map tile opens, three tiles wide, with the switch hidden): the
// slider with the intensity text at its right end. A tap outside the strip and any layout
// while it is open close it and give the tile back its size and place.
//
// Hidden: no part is drawn and none takes taps. Disabled: the switch and the text take
// the transparency 1 - (1 - t) x disableFactor (t the row item's, so a faded-out row
// stays faded out), the slider's fill alpha 0.5, and the switch, the slider and its
// handle take no taps. DisableAllInteraction(true) keeps the row item, the switch, the
// slider and its handle from taking touches until it is called with false.
//
// A long press on the handle in row style opens the numeric pad (vnFactory's
// CreateTavNumericPad("_numPad")) showing the value rounded to `digits`; its set key puts
// the entry on the slider (when it is a number) and raises the slider event. The pad goes
// with the row: destroying the row ends an open pad with its handlers cleared first.
//
// Main thread only.
#include "toolkit/core/System.h"
#include "toolkit/core/kplControllerRef.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/values/kplGui3dTavValueRow.h"
#include "widgets/values/kplIGui3dTavRowWidgetDimmerProController.h"

#include <optional>
#include <string>

class kplIGui3dButtonProController;
class kplIGui3dSliderProController;
class kplIGui3dTextProController;

class kplGui3dTavRowWidgetDimmerProController final : public kplIGui3dTavRowWidgetDimmerProController {
public:
    kplGui3dTavRowWidgetDimmerProController();
    ~kplGui3dTavRowWidgetDimmerProController() override;
    kplGui3dTavRowWidgetDimmerProController(const kplGui3dTavRowWidgetDimmerProController&) = delete;
    kplGui3dTavRowWidgetDimmerProController& operator=(const kplGui3dTavRowWidgetDimmerProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Closes an open pad (its handlers first) and an open strip's overlay, and ends the
    // base row; harmless twice.
    void onDestroy();

    kplIGui3dItem* item() const override { return m_baseItem.item(); }
    kplIGui3dMeshText* text() const override { return m_baseItem.text(); }
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

    bool isFeedbackBarVisible() const override { return m_baseItem.isFeedbackBarVisible(); }
    void set_isFeedbackBarVisible(bool value) override { m_baseItem.set_isFeedbackBarVisible(value); }
    bool isArrowSubMenuVisible() const override { return m_baseItem.isArrowSubMenuVisible(); }
    void set_isArrowSubMenuVisible(bool value) override { m_baseItem.set_isArrowSubMenuVisible(value); }
    bool GetSwitchValue() const override { return m_switchState; }
    bool IsHide() const override { return m_row.IsHide(); }
    void set_IsHide(bool value) override;
    bool IsDisable() const override { return m_row.IsDisable(); }
    void set_IsDisable(bool value) override;
    bool isTimerMode() const override { return m_row.isTimerMode(); }
    void set_isTimerMode(bool value) override;
    EGfxSwitchMode switchMode() const override { return m_switchMode; }
    void set_switchMode(EGfxSwitchMode mode) override { m_switchMode = mode; }
    void SetSwitchValue(bool newValue) override;
    void SetIcon(std::optional<IconModel> iconOff, std::optional<IconModel> iconOn) override;
    void DisableAllInteraction(bool value) override;
    kplIGui3dTavRowWidgetDimmerProEvent& onSwitchValueChangeCallback() override {
        return m_onSwitchValueChangeCallback;
    }
    kplIGui3dTavRowWidgetDimmerProEvent& onSliderValueChangeCallback() override {
        return m_onSliderValueChangeCallback;
    }
    kplIGui3dTavRowWidgetDimmerProEvent& onBuildTimerInterface() override { return m_onBuildTimerInterface; }
    kplGui3dTavRowProController* baseItemRow() override { return &m_baseItem; }
    kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() override { return m_onClickComponentCallback; }
    std::vector<std::optional<IconModel>> GetIcons() const override { return {m_iconOff, m_iconOn}; }
    kplIGui3dMeshText* switchText() const override;
    std::string suffix() const override { return m_suffix; }
    void set_suffix(const std::string& value) override { m_suffix = value; }
    int digits() const override { return m_digits; }
    void set_digits(int value) override { m_digits = value; }
    float min() const override;
    void set_min(float value) override;
    float max() const override;
    void set_max(float value) override;
    float step() const override;
    void set_step(float value) override;
    float sliderValue() const override { return GetSliderValue(); }
    float zHeigthNumericPad() const override { return m_zHeigthNumericPad; }
    void set_zHeigthNumericPad(float value) override;
    void SetSliderValue(float value) override;
    float GetSliderValue() const override;

    // ---- for the component and tests
    kplGui3dTavValueRow& valueRow() { return m_row; }
    kplIGui3dButtonProController* switchButton() const { return m_switch.get(); }
    kplIGui3dSliderProController* slider() const { return oSlider.get(); }
    kplIGui3dTextProController* textValue() const { return m_textValue.get(); }
    kplIGui3dTavNumericPadProController* numericPad() const { return m_row.numericPad(); }
    bool editMode() const { return m_row.sliderStripOpen(); }
    void update_presentation();

private:
    void on_switch_tap();
    void on_switch_look();
    void on_switch_long_down();
    void on_release();
    void on_handle_long_down();
    // Paints the switch with the record of its selection; nothing without that record.
    void paint_switch();
    void layout_icon(float W, float H);
    void layout_row(float W, float H);
    void layout_summary(float W, float H);
    // The slider's hidden and disabled looks and the interaction of the slider, its
    // handle and the row item.
    void apply_slider_state();
    void move_slider_to_layer(int layer);
    void set_slider_transparency(float t);

    kplGui3dTavRowProController m_baseItem;
    kplGui3dTavValueRow m_row{m_baseItem};
    kplControllerRef<kplIGui3dButtonProController> m_switch;
    kplControllerRef<kplIGui3dSliderProController> oSlider;
    kplControllerRef<kplIGui3dTextProController> m_textValue;
    std::optional<IconModel> m_iconOn = IconModel();
    std::optional<IconModel> m_iconOff = IconModel();
    float m_zHeigthNumericPad = -0.2f;
    std::string m_suffix;
    int m_digits = 0;
    EGfxSwitchMode m_switchMode = EGfxSwitchMode::Normal;
    float m_zHeight = 0;
    bool m_switchState = false;
    kplIGui3dTavRowWidgetDimmerProEvent m_onSwitchValueChangeCallback;
    kplIGui3dTavRowWidgetDimmerProEvent m_onSliderValueChangeCallback;
    kplGui3dTavRowChildComponentProEvent m_onClickComponentCallback;
    kplIGui3dTavRowWidgetDimmerProEvent m_onBuildTimerInterface;
};
