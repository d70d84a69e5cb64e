#pragma once
// The widget-dimmer row's interface: a dimmer with a power state and an intensity. In a
// list it is two rows high: the label on the left, the slider over the right half of the
// upper row, the switch flush right in the lower row with the intensity text to its
// left. On a map tile the switch fills the tile; a tap switches and a long press opens
// the slider with its text over an overlay strip three tiles wide.
//
// A tap on the switch sets the state by the switch mode (Normal: the opposite,
// SendOnlyOn: on, SendOnlyOff: off, any other: unchanged) and raises
// onSwitchValueChangeCallback every time; owners read GetSwitchValue. A release of the
// slider's handle and a save of the numeric pad (a long press on the handle in row
// style) raise onSliderValueChangeCallback; owners read GetSliderValue. The intensity
// text shows only what SetSliderValue writes. In timer mode a tap on the switch (and a
// long press on a map tile) raises only onClickComponentCallback and a release raises
// nothing. The row never raises onBuildTimerInterface; it keeps it for its owner.
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "widgets/rows/EGfxSwitchMode.h"
#include "widgets/rows/kplGui3dTavRowChildComponentProEvent.h"
#include "widgets/values/kplIGui3dTavRowWidgetDimmerProEvent.h"

#include <optional>
#include <string>
#include <vector>

class kplGui3dTavRowProController;
class kplIGui3dMeshText;

class kplIGui3dTavRowWidgetDimmerProController : public virtual kplIGui3dBaseController {
public:
    virtual bool isFeedbackBarVisible() const = 0;
    virtual void set_isFeedbackBarVisible(bool value) = 0;
    virtual bool isArrowSubMenuVisible() const = 0;
    virtual void set_isArrowSubMenuVisible(bool value) = 0;
    virtual bool GetSwitchValue() const = 0;
    // A change lays the row out: a hidden row's parts are not drawn and take no taps; a
    // disabled row's take no taps and the disabled transparency, and its slider's fill
    // is drawn at alpha 0.5.
    virtual bool IsHide() const = 0;
    virtual void set_IsHide(bool value) = 0;
    virtual bool IsDisable() const = 0;
    virtual void set_IsDisable(bool value) = 0;
    // The setter makes the handle take input exactly when the flag is false.
    virtual bool isTimerMode() const = 0;
    virtual void set_isTimerMode(bool value) = 0;
    virtual EGfxSwitchMode switchMode() const = 0;
    virtual void set_switchMode(EGfxSwitchMode mode) = 0;
    // Shows the state's picture; raises nothing.
    virtual void SetSwitchValue(bool newValue) = 0;
    // Keeps both records (none included) and paints the present state's picture when it
    // has one.
    virtual void SetIcon(std::optional<IconModel> iconOff, std::optional<IconModel> iconOn) = 0;
    // The row item, the switch, the slider and its handle take no touches while `value`
    // holds, whatever later layouts say.
    virtual void DisableAllInteraction(bool value) = 0;
    virtual kplIGui3dTavRowWidgetDimmerProEvent& onSwitchValueChangeCallback() = 0;
    virtual kplIGui3dTavRowWidgetDimmerProEvent& onSliderValueChangeCallback() = 0;
    virtual kplIGui3dTavRowWidgetDimmerProEvent& onBuildTimerInterface() = 0;
    virtual kplGui3dTavRowProController* baseItemRow() = 0;
    virtual kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() = 0;
    // The off record, then the on record.
    virtual std::vector<std::optional<IconModel>> GetIcons() const = 0;
    // The switch's label (empty).
    virtual kplIGui3dMeshText* switchText() const = 0;
    // Written after the intensity text; stored only.
    virtual std::string suffix() const = 0;
    virtual void set_suffix(const std::string& value) = 0;
    // Decimals of the intensity text and of the value handed to the pad (0 at start);
    // outside 0..15 counts as the nearest end. Stored only.
    virtual int digits() const = 0;
    virtual void set_digits(int value) = 0;
    // The slider's range and step (0..1, step 0 at start).
    virtual float min() const = 0;
    virtual void set_min(float value) = 0;
    virtual float max() const = 0;
    virtual void set_max(float value) = 0;
    virtual float step() const = 0;
    virtual void set_step(float value) = 0;
    virtual float sliderValue() const = 0;
    // Local depth of the open numeric pad (-0.2 at start); the setter lays the row out.
    virtual float zHeigthNumericPad() const = 0;
    virtual void set_zHeigthNumericPad(float value) = 0;
    // The intensity text shows `value` rounded to `digits` (half to even) and the suffix,
    // the slider takes it clamped and on its step; raises nothing.
    virtual void SetSliderValue(float value) = 0;
    virtual float GetSliderValue() const = 0;
};
