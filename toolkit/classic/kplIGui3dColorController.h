#pragma once
// kplIGui3dColorController: the classic colour picker (see kplGui3dColorController): a
// colour map to touch, a white and a black button, and the picked colour reported on
// every change, when a press on the map begins and when it ends.
#include "engine/Color.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

class kplIGui3dButtonController;

using kplColorOnChangeCallback = kpl::Delegate<void(engine::Color color)>;

class kplIGui3dColorController : public kplIGui3dBaseController {
public:
    ~kplIGui3dColorController() override = default;

    // A press on the colour map was released.
    virtual kplColorOnChangeCallback& onChangeUpCallback() = 0;
    // A press on the colour map began (also when it picked nothing).
    virtual kplColorOnChangeCallback& onChangeDownCallback() = 0;
    // The colour was set (also to the colour held already).
    virtual kplColorOnChangeCallback& onChangeCallback() = 0;
    virtual kplIGui3dButtonController* white() const = 0;
    virtual kplIGui3dButtonController* black() const = 0;
    virtual engine::Color GetColor() const = 0;
    virtual void SetColor(const engine::Color& color) = 0;
};
