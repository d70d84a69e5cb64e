#pragma once
// kplGui3dTavRowTunerProController: the tuner row (see kplIGui3dTavRowTunerProController):
// a value row (kplGui3dTavValueRow) with a minus button "_buttonLeft", the value text
// "_textValue" and a plus button "_buttonRight".
//
// Row style: minus, value and plus packed against the right end (buttons
// vnUtility::CalculateComponentSize, the value text as wide as its text, at least a
// button, at most half the row less two buttons); the label yields their room. Icon
// style (collapsed map tile): the value text covers the tile and shows the node's icon
// (the value with keepOpen or on a timer row); minus and plus sit beside the tile while
// the lateral buttons are on. Summary style (the expanded strip, four tiles wide):
// minus and plus on the outer quarters, the value over the whole strip in the text
// locale's decimal separator, drawn smaller where it would be wider than the half
// between the buttons (without them: four fifths of the width, so that it fits a
// forced-timer row's square cell whole).
//
// Input: a press of minus or plus steps the value at once and starts the component's
// auto-repeat (co_Decrement, co_Increment: one step after 1 s, then every 0.1 s); a
// release stops every routine of the component and raises onValueChangeCallback. A tap
// on the value opens the numeric pad in row style and toggles the strip on a map tile; a
// long press on a map tile opens the pad. In timer mode the buttons do nothing and a tap
// on the value raises onClickComponentCallback.
//
// Main thread only.
#include "services/vnTextFormat.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/panels/kplIGui3dAppUtility.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/values/kplGui3dTavValueRow.h"
#include "widgets/values/kplIGui3dTavRowTunerProController.h"

#include <string>

namespace platform {
class Culture;
}

class kplIGui3dTextProController;

// The commands of the tuner's auto-repeat manager.
enum class ECommandTuner { MouseDownPlus = 0, MouseDownMinus = 1, MouseUpPlus = 2, MouseUpMinus = 3 };
std::string ToString(ECommandTuner command);

class kplGui3dTavRowTunerProController final : public kplIGui3dTavRowTunerProController {
public:
    static constexpr const char* kIncrementRoutine = "co_Increment";
    static constexpr const char* kDecrementRoutine = "co_Decrement";

    kplGui3dTavRowTunerProController();
    ~kplGui3dTavRowTunerProController() override;
    kplGui3dTavRowTunerProController(const kplGui3dTavRowTunerProController&) = delete;
    kplGui3dTavRowTunerProController& operator=(const kplGui3dTavRowTunerProController&) = delete;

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
    bool valueChangeOnUp() const override { return m_valueChangeOnUp; }
    void set_valueChangeOnUp(bool value) override { m_valueChangeOnUp = value; }
    bool isVertical() const override { return m_isVertical; }
    void set_isVertical(bool value) override { m_isVertical = value; }
    bool forceTextValueFontSize() const override { return m_forceTextValueFontSize; }
    void set_forceTextValueFontSize(bool value) override { m_forceTextValueFontSize = value; }
    bool IsHide() const override { return m_row.IsHide(); }
    void set_IsHide(bool value) override;
    bool IsDisable() const override { return m_row.IsDisable(); }
    void set_IsDisable(bool value) override;
    bool isTimerMode() const override { return m_row.isTimerMode(); }
    void set_isTimerMode(bool value) override { m_row.set_isTimerMode(value); }
    bool isTimerRow() const override { return m_isTimerRow; }
    void set_isTimerRow(bool value) override { m_isTimerRow = value; }
    bool keepOpen() const override { return m_keepOpen; }
    void set_keepOpen(bool value) override;
    float maxValue() const override { return m_maxValue; }
    void set_maxValue(float value) override { m_maxValue = value; }
    float minValue() const override { return m_minValue; }
    void set_minValue(float value) override { m_minValue = value; }
    float increment() const override { return m_increment; }
    void set_increment(float value) override { m_increment = value; }
    float zHeigthNumericPad() const override { return m_zHeigthNumericPad; }
    void set_zHeigthNumericPad(float value) override;
    int numberOfDigit() const override { return m_numberOfDigit; }
    void set_numberOfDigit(int value) override { m_numberOfDigit = value; }
    kplGui3dTavRowTunerProEvent& onValueChangeCallback() override { return m_onValueChangeCallback; }
    kplGui3dTavRowProController* baseItemRow() override { return &m_baseItem; }
    kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() override { return m_onClickComponentCallback; }
    kplIGui3dMeshText* textValue() const override;
    std::string measurementUnit() const override { return m_measurementUnit; }
    void set_measurementUnit(const std::string& value) override { m_measurementUnit = value; }
    void DisableAllInteraction(bool value) override;
    void setIcons(std::optional<IconModel> componentIcon, std::optional<IconModel> rightIcon,
                  std::optional<IconModel> leftIcon) override;
    void DispatchEvents() override;
    void SetValue(double newValue) override;
    double GetValue() const override;
    std::vector<vnTextFormat> TextFormat() const override { return m_textFormat; }
    void set_TextFormat(const std::vector<vnTextFormat>& value) override { m_textFormat = value; }

    // ---- for the component and tests
    kplGui3dTavValueRow& valueRow() { return m_row; }
    kplIGui3dButtonProController* buttonLeft() const { return m_buttonLeft.get(); }
    kplIGui3dButtonProController* buttonRight() const { return m_buttonRight.get(); }
    kplIGui3dTextProController* textValueField() const { return m_textValue.get(); }
    kplIGui3dTavNumericPadProController* numericPad() const { return m_row.numericPad(); }
    bool areLateralButtonsActive() const { return m_areLateralButtonsActive; }
    // The auto-repeat manager: starts or stops the component's routines.
    void co_Manager(ECommandTuner command);
    // One step of the auto-repeat: the clamped value moved by the step in `direction`.
    void repeat_step(int direction);
    void update_presentation();

private:
    void on_screen_changed();
    void on_press(int direction);
    void on_release(int direction);
    void on_value_clicked();
    void on_value_long_down();
    void on_button_look(kplIGui3dButtonProController* button, kplGui3dButtonProControllerEGfxState state, bool plus);
    void open_numeric_pad();
    void setBaseItemUIView();
    void setVisualValue(double value);
    void show_value();
    void hide_value();
    void layout_icon(float W, float H, float Z);
    void layout_row(float W, float H);
    void layout_summary(float W, float H, float Z);
    void font_rule(kplIGui3dAppUtility::EFontSize size, float factor);
    // Draws the value text smaller where it is wider than `room` (local units).
    void fit_value_text(float room);
    double round_value(double value, int digits) const;
    int digits() const;
    std::string number_text(double value) const;
    kplControllerRef<kplIGui3dButtonProController> create_button(const char* name, const char* icon, bool plus);

    kplGui3dTavRowProController m_baseItem;
    kplGui3dTavValueRow m_row{m_baseItem};
    kplControllerRef<kplIGui3dButtonProController> m_buttonLeft;
    kplControllerRef<kplIGui3dButtonProController> m_buttonRight;
    kplControllerRef<kplIGui3dTextProController> m_textValue;
    const platform::Culture* m_cultureInfo = nullptr;
    std::optional<IconModel> m_componentIcon;
    std::optional<IconModel> m_rightIcon;
    std::optional<IconModel> m_leftIcon;
    std::vector<vnTextFormat> m_textFormat;
    float m_zHeigthNumericPad = -0.2f;
    // 0..0 until the owner sets the range
    float m_maxValue = 0;
    float m_minValue = 0;
    float m_increment = 0.1f;
    double m_actualValue = 0;
    int m_numberOfDigit = 1;
    std::string m_measurementUnit;
    bool m_forceTextValueFontSize = false;
    float m_zHeight = 0;
    bool m_isVertical = false;
    kplGui3dTavRowTunerProEvent m_onValueChangeCallback;
    kplGui3dTavRowChildComponentProEvent m_onClickComponentCallback;
    bool m_isTimerRow = false;
    bool m_areLateralButtonsActive = false;
    bool m_valueChangeOnUp = true;
    OverlayLayerEvent m_onOverlayEvent;
    bool m_keepOpen = false;
};
