#pragma once
// The slider row's interface: a horizontal slider over the right half of a list row;
// on a map tile (icon style) the node's icon on map scenes, the value as text elsewhere,
// and a tap opens the slider over an overlay strip three tiles wide. A long press (on
// the handle in row style, on the tile in icon style) opens the numeric pad.
//
// min, max and step are the slider's (0..1, step 0 at start; a step of 0 or below means
// continuous). SetValue clamps, puts the value on the step grid (six decimals, a tie
// away from zero), clamps again and raises none of the row's events. The user's changes
// raise onSliderUpCallback and then onValueChangeCallback: on every release of the
// handle (also without a move) and on every save of the numeric pad (also for a text that
// is not a number); never while the handle is dragged. Owners read `value`. In timer mode
// a release raises nothing and a tap on the slider raises onClickComponentCallback.
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "widgets/rows/kplGui3dTavRowChildComponentProEvent.h"
#include "widgets/values/kplGui3dTavRowSliderProEvent.h"

#include <optional>
#include <string>

class kplGui3dTavRowProController;

class kplIGui3dTavRowSliderProController : public virtual kplIGui3dBaseController {
public:
    virtual bool isFeedbackBarVisible() const = 0;
    virtual void set_isFeedbackBarVisible(bool value) = 0;
    virtual bool isArrowSubMenuVisible() const = 0;
    virtual void set_isArrowSubMenuVisible(bool value) = 0;
    // A change lays the row out again; a hidden row's parts are not drawn and take no
    // taps. IsDisable also switches the slider's interaction off (DisableAllInteraction).
    virtual bool IsHide() const = 0;
    virtual void set_IsHide(bool value) = 0;
    virtual bool IsDisable() const = 0;
    virtual void set_IsDisable(bool value) = 0;
    // The setter makes the handle take input exactly when the flag is false.
    virtual bool isTimerMode() const = 0;
    virtual void set_isTimerMode(bool value) = 0;
    // Mirrors the slider so that it fills from the right; a change lays the row out.
    virtual bool isRightToLeft() const = 0;
    virtual void set_isRightToLeft(bool value) = 0;
    virtual kplGui3dTavRowSliderProEvent& onValueChangeCallback() = 0;
    virtual kplGui3dTavRowSliderProEvent& onSliderUpCallback() = 0;
    virtual kplGui3dTavRowProController* baseItemRow() = 0;
    virtual kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() = 0;
    // The node's icon, shown by the map tile; none is ignored.
    virtual void SetIcon(std::optional<IconModel> icon) = 0;
    // The slider and its handle take input exactly when `value` is false; lays the row
    // out.
    virtual void DisableAllInteraction(bool value) = 0;
    // Shown after the value text; stored only.
    virtual std::string suffix() const = 0;
    virtual void set_suffix(const std::string& value) = 0;
    // Decimals of the value text and of the value handed to the pad (0 at start);
    // outside 0..15 counts as the nearest end.
    virtual int digits() const = 0;
    virtual void set_digits(int value) = 0;
    virtual float min() const = 0;
    virtual void set_min(float value) = 0;
    virtual float max() const = 0;
    virtual void set_max(float value) = 0;
    virtual float step() const = 0;
    virtual void set_step(float value) = 0;
    virtual float value() const = 0;
    // Local depth of the open numeric pad (-0.2 at start); the setter lays the row out.
    virtual float zHeigthNumericPad() const = 0;
    virtual void set_zHeigthNumericPad(float value) = 0;
    virtual void SetValue(float value) = 0;
};
