#pragma once
// The shared log bar as the GUI system uses it (named, layered, parented and hidden at
// start-up) and as the app's edit-mode chrome drives it: the bar blinks between colour A
// and colour B while animated; its item and text come with the base controller. The
// log-bar widget implements it.
#include "engine/Color.h"
#include "toolkit/core/kplIGui3dBaseController.h"

class kplIGui3dTavLogBarProController : public virtual kplIGui3dBaseController {
public:
    virtual engine::Color colorA() const = 0;
    virtual void set_colorA(const engine::Color& c) = 0;
    virtual engine::Color colorB() const = 0;
    virtual void set_colorB(const engine::Color& c) = 0;
    virtual bool isAnimated() const = 0;
    virtual void set_isAnimated(bool v) = 0;
};
