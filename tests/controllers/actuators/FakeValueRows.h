/*
 * Gives tests a slider and a shutter row whose values can be set by code or by a simulated
 * gesture. SetValue changes the value quietly; Release and Tap change it and then raise the
 * events, so handlers read the new value from the row they are given. In timer mode a gesture
 * leaves the value alone and signals a click on the component instead.
 */
#pragma once
// Stand-ins for the slider and shutter rows: an item on their own object, nothing drawn,
// no base row. The slider limits its value to its range and puts it on its step grid as
// the real row does; Release and Tap act as the user's gestures do (in timer mode they
// raise only the component event).
#include "tests/controllers/actuators/FakeEditorPanels.h"
#include "widgets/values/kplIGui3dTavRowShutterProController.h"
#include "widgets/values/kplIGui3dTavRowSliderProController.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace controllers_test {

// The hide, disable and direction flags are only recorded; Release does not consult them. Changing
// the range or the step leaves the present value as it is, so set those first and call SetValue
// last.
class FakeSliderRowController final : public FakeWidgetBase, public kplIGui3dTavRowSliderProController {
public:
    bool isFeedbackBarVisible() const override { return feedbackBar; }
    void set_isFeedbackBarVisible(bool v) override { feedbackBar = v; }
    bool isArrowSubMenuVisible() const override { return false; }
    void set_isArrowSubMenuVisible(bool) override {}
    bool IsHide() const override { return hide; }
    void set_IsHide(bool v) override { hide = v; }
    bool IsDisable() const override { return disable; }
    void set_IsDisable(bool v) override { disable = v; }
    bool isTimerMode() const override { return timerMode; }
    void set_isTimerMode(bool v) override { timerMode = v; }
    bool isRightToLeft() const override { return rightToLeft; }
    void set_isRightToLeft(bool v) override { rightToLeft = v; }
    kplGui3dTavRowSliderProEvent& onValueChangeCallback() override { return m_onValue; }
    kplGui3dTavRowSliderProEvent& onSliderUpCallback() override { return m_onUp; }
    kplGui3dTavRowProController* baseItemRow() override { return nullptr; }
    kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() override { return m_onComponent; }
    void SetIcon(std::optional<IconModel> i) override { icon = std::move(i); }
    void DisableAllInteraction(bool) override {}
    std::string suffix() const override { return m_suffix; }
    void set_suffix(const std::string& v) override { m_suffix = v; }
    int digits() const override { return m_digits; }
    void set_digits(int v) override { m_digits = v; }
    float min() const override { return m_min; }
    void set_min(float v) override { m_min = v; }
    float max() const override { return m_max; }
    void set_max(float v) override { m_max = v; }
    float step() const override { return m_step; }
    // Zero means no grid. A negative step is stored as 0, which also keeps SetValue from dividing
    // by it.
    void set_step(float v) override { m_step = v > 0 ? v : 0; }
    float value() const override { return m_value; }
    float zHeigthNumericPad() const override { return m_pad; }
    void set_zHeigthNumericPad(float v) override { m_pad = v; }
    void SetValue(float v) override {
        // The bounds are sorted first because std::clamp has undefined behaviour when the low one
        // exceeds the high one, as could happen while min and max are being set one after the
        // other.
        v = std::clamp(v, std::min(m_min, m_max), std::max(m_min, m_max));
        // The grid starts at min, not at zero: with min 1, max 9 and step 2, a value of 4 is 1.5
        // steps up, rounds to 2 steps and becomes 5.
        if (m_step > 0) v = m_min + std::round((v - m_min) / m_step) * m_step;
        // Rounding can step past the end, hence the second clamp: with range 0 to 10 and step 4, a
        // value of 10 is 2.5 steps, rounds to 3 and gives 12, which is brought back to 10.
        m_value = std::clamp(v, std::min(m_min, m_max), std::max(m_min, m_max));
    }

    // The user lets go of the handle at `v`.
    void Release(float v) {
        if (timerMode) {
            // `v` is dropped here, and neither the slider-up nor the value event fires.
            m_onComponent();
            return;
        }
        SetValue(v);
        // Slider-up comes before value-change, and both see the limited value: Release(12) on a
        // range of 0 to 10 with no step reports 10.
        m_onUp(this);
        m_onValue(this);
    }

    bool feedbackBar = false, hide = false, disable = false, timerMode = false, rightToLeft = false;
    std::optional<IconModel> icon;

private:
    std::string m_suffix;
    int m_digits = 0;
    float m_min = 0, m_max = 1, m_step = 0, m_value = 0, m_pad = -0.2f;
    kplGui3dTavRowSliderProEvent m_onValue, m_onUp;
    kplGui3dTavRowChildComponentProEvent m_onComponent;
};

// The value is 1, 2 or 3 once set and -1 before that, which EmbeddedCopy would show as the text
// "-1". As with the slider, the hide and disable flags do not hold back a gesture.
class FakeShutterRowController final : public FakeWidgetBase, public kplIGui3dTavRowShutterProController {
public:
    bool isFeedbackBarVisible() const override { return feedbackBar; }
    void set_isFeedbackBarVisible(bool v) override { feedbackBar = v; }
    bool isArrowSubMenuVisible() const override { return false; }
    void set_isArrowSubMenuVisible(bool) override {}
    bool isTimerRow() const override { return timerRow; }
    void set_isTimerRow(bool v) override { timerRow = v; }
    bool IsHide() const override { return hide; }
    void set_IsHide(bool v) override { hide = v; }
    bool IsDisable() const override { return disable; }
    void set_IsDisable(bool v) override { disable = v; }
    bool isTimerMode() const override { return timerMode; }
    void set_isTimerMode(bool v) override { timerMode = v; }
    int GetValue() const override { return m_value; }
    kplGui3dTavRowShutterProEvent& onValueChangeCallback() override { return m_onValue; }
    kplGui3dTavRowProController* baseItemRow() override { return nullptr; }
    kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() override { return m_onComponent; }
    // The order is left, hand, right. The state argument is ignored, so setting icons never
    // changes the value.
    void SetIcons(const IconModel& l, const IconModel& h, const IconModel& r, EShutterState) override {
        m_left = l;
        m_hand = h;
        m_right = r;
    }
    void DisableAllInteraction(bool) override {}
    void SetValue(int v) override {
        // A number outside 1 to 3 is ignored and the earlier value stays: after SetValue(2),
        // SetValue(0) still leaves 2.
        if (v >= 1 && v <= 3) m_value = v;
    }
    IconModel arrowLeftIcon() const override { return m_left; }
    IconModel arrowRightIcon() const override { return m_right; }
    IconModel handIcon() const override { return m_hand; }
    EShutterState GetValueAsEnum() const override {
        // The range check comes before the cast, so the initial -1 yields `unknown` rather than an
        // enum value with no name.
        return m_value >= 1 && m_value <= 3 ? static_cast<EShutterState>(m_value) : EShutterState::unknown;
    }

    // A tap on button `v` (1 left arrow, 2 hand, 3 right arrow).
    void Tap(int v) {
        if (timerMode) {
            m_onComponent();
            return;
        }
        // Stored as given, without the check in SetValue, so callers should pass 1 to 3. Tapping
        // the button that is already selected raises the event again.
        m_value = v;
        m_onValue(this);
    }

    bool feedbackBar = false, timerRow = false, hide = false, disable = false, timerMode = false;

private:
    // Marks that no button has been chosen yet; SetValue cannot bring it back.
    int m_value = -1;
    IconModel m_left, m_hand, m_right;
    kplGui3dTavRowShutterProEvent m_onValue;
    kplGui3dTavRowChildComponentProEvent m_onComponent;
};

using FakeSliderRow = kplGui3dPanelShell<FakeSliderRowController, kplIGui3dTavRowSliderProController>;
using FakeShutterRow = kplGui3dPanelShell<FakeShutterRowController, kplIGui3dTavRowShutterProController>;

} // namespace controllers_test
