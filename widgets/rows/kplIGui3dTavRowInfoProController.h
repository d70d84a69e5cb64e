#pragma once
// kplIGui3dTavRowInfoProController: the info row as its model-view controller drives it:
// one read-only value shown as finished text, the node's hidden, disabled and blinking
// states, and the timer mode in which a tap reports onClickComponentCallback.
#include "engine/Color32.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "widgets/rows/kplGui3dTavRowChildComponentProEvent.h"
#include <string>

class kplGui3dTavRowProController;

class kplIGui3dTavRowInfoProController : public virtual kplIGui3dBaseController {
public:
    ~kplIGui3dTavRowInfoProController() override = default;

    // The value text; the setter shows it at once without a layout pass.
    virtual std::string GetValue() const = 0;
    virtual void SetValue(const std::string& newValue) = 0;
    virtual bool isFeedbackBarVisible() const = 0;
    virtual void set_isFeedbackBarVisible(bool visible) = 0;
    virtual bool isArrowSubMenuVisible() const = 0;
    virtual void set_isArrowSubMenuVisible(bool visible) = 0;
    virtual kplGui3dTavRowProController* baseItemRow() const = 0;
    // A tap on the row, its value or its edit icon while in timer mode.
    virtual kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() = 0;
    // The value text's colour, applied at once.
    virtual engine::Color32 textColor() const = 0;
    virtual void set_textColor(engine::Color32 color) = 0;
    // Hidden and disabled act only on a change and lay the row out.
    virtual bool IsHide() const = 0;
    virtual void set_IsHide(bool hide) = 0;
    virtual bool IsDisable() const = 0;
    virtual void set_IsDisable(bool disable) = 0;
    // Shows the edit icon while set in the app's EditUI mode; lays the row out.
    virtual bool isTimerMode() const = 0;
    virtual void set_isTimerMode(bool timerMode) = 0;
    // Runs the blink switch.
    virtual bool isBlinking() const = 0;
    virtual void set_isBlinking(bool blinking) = 0;
    // Text scale on floor plans and map templates; the setter lays the row out.
    virtual float textScaleFactor() const = 0;
    virtual void set_textScaleFactor(float factor) = 0;
    // Height of the floor plan's canvas; stored only.
    virtual float mapHSize() const = 0;
    virtual void set_mapHSize(float size) = 0;
    // The value text.
    virtual kplIGui3dBaseController* component() const = 0;
    // The row stands on a map template; stored only.
    virtual bool isInMapTemplate() const = 0;
    virtual void set_isInMapTemplate(bool inMapTemplate) = 0;
};
