#pragma once
// kplIGui3dTavRowInfoColorProController: the info colour row as its callers drive it: a
// state shown as a coloured square, or as a picture of an icon record, at the right end
// of a list row (covering the whole tile on floor plans). Every tap on the square is
// reported, in timer mode or not.
#include "engine/Color.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "widgets/rows/kplGui3dTavRowChildComponentProEvent.h"

class IconModel;
class kplGui3dTavRowProController;
class kplIGui3dTavRowInfoColorProController;

using kplGui3dTavRowInfoColorProEvent = kpl::Delegate<void(kplIGui3dTavRowInfoColorProController* sender)>;

class kplIGui3dTavRowInfoColorProController : public virtual kplIGui3dBaseController {
public:
    ~kplIGui3dTavRowInfoColorProController() override = default;

    virtual bool isFeedbackBarVisible() const = 0;
    virtual void set_isFeedbackBarVisible(bool visible) = 0;
    virtual bool isArrowSubMenuVisible() const = 0;
    virtual void set_isArrowSubMenuVisible(bool visible) = 0;
    // The square's colour, applied at once (no layout pass).
    virtual void SetColor(const engine::Color& newColor) = 0;
    // Shows the icon record's normal (0) or selected (1) picture; nothing without a
    // record or for any other value.
    virtual void SetValue(int value) = 0;
    // Held for callers; the row never raises it.
    virtual kplGui3dTavRowInfoColorProEvent& onValueChangeCallback() = 0;
    virtual kplGui3dTavRowProController* baseItemRow() const = 0;
    // A tap on the square.
    virtual kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() = 0;
    // Takes the record (none: the square keeps its picture and SetValue does nothing from
    // then on) and the picture's scale inside its box in row style; lays the row out.
    virtual void SetIcon(const IconModel* icon, float customScale) = 0;
    virtual bool IsHide() const = 0;
    virtual void set_IsHide(bool hide) = 0;
    virtual bool IsDisable() const = 0;
    virtual void set_IsDisable(bool disable) = 0;
    virtual bool isBlinking() const = 0;
    virtual void set_isBlinking(bool blinking) = 0;
    // Stored only.
    virtual bool isTimerMode() const = 0;
    virtual void set_isTimerMode(bool timerMode) = 0;
    virtual float mapHSize() const = 0;
    virtual void set_mapHSize(float size) = 0;
    virtual float textScaleFactor() const = 0;
    virtual void set_textScaleFactor(float factor) = 0;
    // The square.
    virtual kplIGui3dBaseController* component() const = 0;
};
