#pragma once
// kplIGui3dTavLoginLoaderProController: the login progress overlay, a strip with a line of
// text above a progress bar. It only draws what its owner gives it: no timer, no
// animation and no input of its own.
#include "toolkit/core/kplIGui3dBaseController.h"

#include <string>

class kplIGui3dSliderProController;

class kplIGui3dTavLoginLoaderProController : public virtual kplIGui3dBaseController {
public:
    ~kplIGui3dTavLoginLoaderProController() override = default;

    // The strip's text becomes `message`, redrawn at once; a text wider than the strip
    // wraps at its spaces, never inside a word.
    virtual void setInfo(const std::string& message) = 0;
    // The progress bar: the owner sets its range, value and colours.
    virtual kplIGui3dSliderProController* Slider() const = 0;
};
