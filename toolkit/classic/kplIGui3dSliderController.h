#pragma once
// kplIGui3dSliderController: the classic slider (see kplGui3dSliderController): a value
// between min and max set by the pointer along the widget or by its owner, shown by a
// fill growing from the left edge and a text the owner formats.
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <functional>
#include <string>

class kplIGui3dItem;
namespace engine {
struct RaycastHit;
}

// The text shown for a value (the slider appends its suffix). A callback that gives a
// result has one handler: setting it replaces the one before.
using kplSliderFormatInfoCallback = std::function<std::string(float value)>;
// The value changed, or the pointer set it; receives the stored value.
using kplSliderOnChangedCallback = kpl::Delegate<void(float newValue)>;

class kplIGui3dSliderController : public kplIGui3dBaseController {
public:
    ~kplIGui3dSliderController() override = default;

    // The fill's item.
    virtual kplIGui3dItem* slider() const = 0;
    // |max - min|.
    virtual float range() const = 0;
    // The snapping step; 0 for none. Used from the next value change on.
    virtual float step() const = 0;
    virtual void set_step(float value) = 0;
    // A bound that leaves the value outside moves the value onto it, raising nothing.
    virtual float min() const = 0;
    virtual void set_min(float value) = 0;
    virtual float max() const = 0;
    virtual void set_max(float value) = 0;
    // Held to the range and snapped; a change raises onChangedCallback once.
    virtual float value() const = 0;
    virtual void set_value(float value) = 0;
    // Appended to the formatted value.
    virtual std::string suffix() const = 0;
    virtual void set_suffix(const std::string& value) = 0;
    // The text rides at the end of the fill instead of staying centred.
    virtual bool moveInfoWithSlider() const = 0;
    virtual void set_moveInfoWithSlider(bool value) = 0;
    // (value - min) / (max - min), not held to 0..1; 0 for a range without width.
    virtual float GetNormalizedValue() = 0;
    // Sets the value at that fraction (held to 0..1) of the range.
    virtual void SetFromNormalizedValue(float value) = 0;
    // Sets the value from the pointer's current position, through the main GUI camera
    // (the hit itself is not used).
    virtual void SetValueFromRayCast(const engine::RaycastHit& hit) = 0;
    virtual kplSliderFormatInfoCallback& onFormatInfoCallback() = 0;
    virtual kplSliderOnChangedCallback& onChangedCallback() = 0;
};
