#pragma once
// kplIGui3dTavRowInfoColorTextProController: the info colour text row as its callers
// drive it: a read-only text in a colour the caller chooses, laid out like the info row,
// with a font size the caller may fix and a label offset the caller may move.
#include "engine/Color.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "widgets/rows/kplGui3dTavRowChildComponentProEvent.h"
#include <string>

class kplGui3dTavRowProController;
class kplIGui3dTavRowInfoColorTextProController;
class kplIGui3dTextProController;

using kplGui3dTavRowInfoColorTextProEvent = kpl::Delegate<void(kplIGui3dTavRowInfoColorTextProController* sender)>;

class kplIGui3dTavRowInfoColorTextProController : public virtual kplIGui3dBaseController {
public:
    ~kplIGui3dTavRowInfoColorTextProController() override = default;

    virtual bool isFeedbackBarVisible() const = 0;
    virtual void set_isFeedbackBarVisible(bool visible) = 0;
    virtual bool isArrowSubMenuVisible() const = 0;
    virtual void set_isArrowSubMenuVisible(bool visible) = 0;
    // The value text's colour, applied at once (no layout pass).
    virtual void SetColor(const engine::Color& newColor) = 0;
    // Shows `newText` and lays the row out. A font size other than -1 is given to the
    // value text and the label and kept from then on in row and summary style.
    virtual void SetText(const std::string& newText, float fontText) = 0;
    // Held for callers; the row never raises it.
    virtual kplGui3dTavRowInfoColorTextProEvent& onValueChangeCallback() = 0;
    virtual kplGui3dTavRowProController* baseItemRow() const = 0;
    // A tap on the row, its value or its edit icon while in timer mode.
    virtual kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() = 0;
    virtual kplIGui3dTextProController* infoText() const = 0;
    // The label's offset in row style (below 0: none); takes effect at the next layout.
    virtual float textXOffest() const = 0;
    virtual void set_textXOffest(float offset) = 0;
    // Text scale on floor plans and map templates; takes effect at the next layout.
    virtual float textScaleFactor() const = 0;
    virtual void set_textScaleFactor(float factor) = 0;
    virtual bool IsHide() const = 0;
    virtual void set_IsHide(bool hide) = 0;
    virtual bool IsDisable() const = 0;
    virtual void set_IsDisable(bool disable) = 0;
    virtual bool isBlinking() const = 0;
    virtual void set_isBlinking(bool blinking) = 0;
    // Shows the edit icon while set in the app's EditUI mode; lays the row out.
    virtual bool isTimerMode() const = 0;
    virtual void set_isTimerMode(bool timerMode) = 0;
    // Takes effect at the next layout.
    virtual float mapHSize() const = 0;
    virtual void set_mapHSize(float size) = 0;
    // The value text.
    virtual kplIGui3dBaseController* component() const = 0;
    // Takes effect at the next layout.
    virtual bool isInMapTemplate() const = 0;
    virtual void set_isInMapTemplate(bool inMapTemplate) = 0;
};
