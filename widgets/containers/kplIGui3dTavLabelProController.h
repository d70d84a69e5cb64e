#pragma once
// The label: a text on a page and nothing else (see kplGui3dTavLabelProController).
#include "toolkit/core/kplIGui3dBaseController.h"

class kplIGui3dTavLabelProController : public virtual kplIGui3dBaseController {
public:
    // The setters of IsHide, IsDisable, mapHSize and isInMapTemplate only store the
    // value; the next layout (Update, a screen or size change) follows it.
    virtual bool IsHide() const = 0;
    virtual void set_IsHide(bool hide) = 0;
    virtual bool IsDisable() const = 0;
    virtual void set_IsDisable(bool disable) = 0;
    // Setting it lays the label out at once.
    virtual float textScaleFactor() const = 0;
    virtual void set_textScaleFactor(float scale) = 0;
    // The height in pixels of the map the label stands on.
    virtual float mapHSize() const = 0;
    virtual void set_mapHSize(float height) = 0;
    virtual bool isInMapTemplate() const = 0;
    virtual void set_isInMapTemplate(bool inTemplate) = 0;
};
