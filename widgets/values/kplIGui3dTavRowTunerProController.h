#pragma once
// The tuner row's interface: one numeric set-point with a minus button, the value text
// and a plus button in a list row; on a map tile (the base row's isMapStyle) the tile
// shows the node's icon and a tap widens it into a strip with minus, value and plus on
// the overlay layer.
//
// SetValue rounds the value to the step at numberOfDigit decimals (a step of 0 or below:
// to the digits only, half to even), clamps it to minValue..maxValue, shows it and raises
// nothing. The user's changes raise onValueChangeCallback once: on every release of minus
// or plus (also at a bound) and on every save of the numeric pad (also for a text that is
// not a number); the owner reads the value back with GetValue. In timer mode the buttons
// do nothing and a tap on the value raises onClickComponentCallback.
//
// The range is 0..0 until the owner sets it. Range, step, digits, unit and text formats
// take effect at the next SetValue or layout.
#include "services/vnTextFormat.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "widgets/rows/kplGui3dTavRowChildComponentProEvent.h"
#include "widgets/values/kplGui3dTavRowTunerProEvent.h"

#include <optional>
#include <string>
#include <vector>

class kplGui3dTavRowProController;

class kplIGui3dTavRowTunerProController : public virtual kplIGui3dBaseController {
public:
    virtual bool isFeedbackBarVisible() const = 0;
    virtual void set_isFeedbackBarVisible(bool value) = 0;
    virtual bool isArrowSubMenuVisible() const = 0;
    virtual void set_isArrowSubMenuVisible(bool value) = 0;
    // Stored only.
    virtual bool valueChangeOnUp() const = 0;
    virtual void set_valueChangeOnUp(bool value) = 0;
    virtual bool isVertical() const = 0;
    virtual void set_isVertical(bool value) = 0;
    // True: the layout leaves the value text's font size to the owner.
    virtual bool forceTextValueFontSize() const = 0;
    virtual void set_forceTextValueFontSize(bool value) = 0;
    // A change lays the row out again; a hidden row's parts are not drawn and take no
    // taps. IsDisable also switches the parts' interaction off (DisableAllInteraction).
    virtual bool IsHide() const = 0;
    virtual void set_IsHide(bool value) = 0;
    virtual bool IsDisable() const = 0;
    virtual void set_IsDisable(bool value) = 0;
    virtual bool isTimerMode() const = 0;
    virtual void set_isTimerMode(bool value) = 0;
    // The row edits a value inside a timer, event or climate editor: a map tile shows
    // the value and never changes its style.
    virtual bool isTimerRow() const = 0;
    virtual void set_isTimerRow(bool value) = 0;
    // The map tile shows the value instead of the icon; the setter lays the row out.
    virtual bool keepOpen() const = 0;
    virtual void set_keepOpen(bool value) = 0;
    virtual float maxValue() const = 0;
    virtual void set_maxValue(float value) = 0;
    virtual float minValue() const = 0;
    virtual void set_minValue(float value) = 0;
    virtual float increment() const = 0;
    virtual void set_increment(float value) = 0;
    // Local depth of the open numeric pad (-0.2 at start); the setter lays the row out.
    virtual float zHeigthNumericPad() const = 0;
    virtual void set_zHeigthNumericPad(float value) = 0;
    // Decimals the value is rounded to (1 at start); outside 0..15 counts as the
    // nearest end.
    virtual int numberOfDigit() const = 0;
    virtual void set_numberOfDigit(int value) = 0;
    virtual kplGui3dTavRowTunerProEvent& onValueChangeCallback() = 0;
    virtual kplGui3dTavRowProController* baseItemRow() = 0;
    virtual kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() = 0;
    // The value text's text mesh.
    virtual kplIGui3dMeshText* textValue() const = 0;
    // Shown after the number (" " between), unless text formats are set.
    virtual std::string measurementUnit() const = 0;
    virtual void set_measurementUnit(const std::string& value) = 0;
    // The minus button, the plus button and the value text take taps exactly when
    // `value` is false.
    virtual void DisableAllInteraction(bool value) = 0;
    // The node's icon (drawn on the collapsed map tile unless keepOpen) and the pictures
    // of the plus and minus buttons; a missing one leaves that part unchanged.
    virtual void setIcons(std::optional<IconModel> componentIcon, std::optional<IconModel> rightIcon,
                          std::optional<IconModel> leftIcon) = 0;
    // Raises onValueChangeCallback with the row (owners that changed the value on the
    // user's behalf announce it so).
    virtual void DispatchEvents() = 0;
    virtual void SetValue(double newValue) = 0;
    // The value clamped to minValue..maxValue.
    virtual double GetValue() const = 0;
    // Number formats of the value; empty: the plain number and the unit.
    virtual std::vector<vnTextFormat> TextFormat() const = 0;
    virtual void set_TextFormat(const std::vector<vnTextFormat>& value) = 0;
};
