#pragma once
// kplIGui3dTavRGBProController: the app's colour picker panel (a colour circle with
// preset colours) as the screens that pick a colour use it: the current colour, its
// change while the user drags, and the end of a drag.
#include "engine/Color.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

class kplIGui3dTavRGBProController;

// The picker and the colour.
using kplGui3dTavColorProEvent = kpl::Delegate<void(kplIGui3dTavRGBProController* sender, engine::Color color)>;
using kplGui3dTavColorUpEvent = kpl::Delegate<void(kplIGui3dTavRGBProController* sender, engine::Color color)>;

class kplIGui3dTavRGBProController : public virtual kplIGui3dBaseController {
public:
    ~kplIGui3dTavRGBProController() override = default;

    virtual void SetColor(const engine::Color& color) = 0;
    // Raised while the colour changes.
    virtual kplGui3dTavColorProEvent& onColorChangeCallback() = 0;
    // Raised when a drag on the colour circle ends.
    virtual kplGui3dTavColorUpEvent& onMouseUpCallback() = 0;
};
