#pragma once
// kplIGui3dTunerController: the classic tuner (see kplGui3dTunerController): a
// horizontal classic slider between a "-" and a "+" button. Value, range and step are
// the slider's; the tuner reads and writes them there.
#include "toolkit/core/kplIGui3dBaseController.h"

#include <string>

class kplIGui3dButtonController;
class kplIGui3dSliderController;

class kplIGui3dTunerController : public kplIGui3dBaseController {
public:
    ~kplIGui3dTunerController() override = default;

    virtual kplIGui3dSliderController* tuner() const = 0;
    virtual kplIGui3dButtonController* add() const = 0;
    virtual kplIGui3dButtonController* sub() const = 0;
    virtual float min() const = 0;
    virtual void set_min(float value) = 0;
    virtual float max() const = 0;
    virtual void set_max(float value) = 0;
    // Setting it also sets the number of decimals the value text shows.
    virtual float step() const = 0;
    virtual void set_step(float value) = 0;
    // Through the slider's setter: held to the range and snapped to the step.
    virtual float value() const = 0;
    virtual void set_value(float value) = 0;
    // The unit after the value text, one blank apart; shows at the slider's next redraw.
    virtual std::string suffix() const = 0;
    virtual void set_suffix(const std::string& value) = 0;
};
