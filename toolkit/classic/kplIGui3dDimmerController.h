#pragma once
// kplIGui3dDimmerController: the classic dimmer (see kplGui3dDimmerController): an off
// and an on button above an intensity slider. Switch clicks are reported as a byte
// (1 on, 0 off), intensity changes as the slider reports them and once more when a
// press on the slider ends; the owner shows the switch state through selectedSwitch.
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <cstdint>

class kplIGui3dButtonController;
class kplIGui3dSliderController;

// After a click on a switch: 1 for on, 0 for off.
using kplDimmerSwitchOnChangedCallback = kpl::Delegate<void(std::uint8_t newValue)>;
// Whenever the intensity slider reports a value.
using kplDimmerOnIntensityChangedCallback = kpl::Delegate<void(float newValue)>;
// When a press on the intensity slider is released, with the slider's value.
using kplDimmerOnIntensityChangedEndCallback = kpl::Delegate<void(float newValue)>;

class kplIGui3dDimmerController : public kplIGui3dBaseController {
public:
    ~kplIGui3dDimmerController() override = default;

    virtual kplIGui3dButtonController* switchOn() const = 0;
    virtual kplIGui3dButtonController* switchOff() const = 0;
    virtual kplIGui3dSliderController* intensity() const = 0;
    virtual kplDimmerSwitchOnChangedCallback& onSwitchChanged() = 0;
    virtual kplDimmerOnIntensityChangedCallback& onIntensityChanged() = 0;
    virtual kplDimmerOnIntensityChangedEndCallback& onIntensityChangedEnd() = 0;
    // Which switch is shown selected (1 on, 0 off; another value is stored and shows
    // neither change). Setting it fires nothing.
    virtual std::uint8_t selectedSwitch() const = 0;
    virtual void set_selectedSwitch(std::uint8_t id) = 0;
};
