#pragma once
// kplIGui3dTavRGBProController: the app's colour picker panel: a hue ring with a handle
// the user drags (its angle the hue, its distance from the centre the saturation), an
// optional brightness slider and twelve preset buttons. It works in hue, saturation and
// brightness, or with useHsl in hue and lightness (saturation 1) on shared HSLColor
// records: the picker keeps the records it is given and hands out its own.
//
// Two colours count as equal when their squared component differences sum to less than
// 9.9999994e-11. SetColor with the current colour does nothing; an alpha of 0 is taken as
// 1. onColorChangeCallback is raised when the colour is set (SetColor, SetHSB, a preset
// click) or dragged (HSB mode); onMouseUpCallback when the handle or the slider is
// released and, in HSB mode, when a tap on the handle makes the colour white (after the
// release's own), with the colour and the slider's brightness while the slider is shown;
// onColorPresetClickCallback after a tap on a preset took its colour; and
// onColorPresetChangeCallback after a long press on a preset stored the current opaque
// colour in it. Setting a preset raises nothing.
#include "engine/Color.h"
#include "platform/Delegate.h"
#include "services/HSLColor.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <memory>

class kplIGui3dTavButtonPresetProController;
class kplIGui3dTavRGBProController;

// The picker and the colour.
using kplGui3dTavColorProEvent = kpl::Delegate<void(kplIGui3dTavRGBProController* sender, engine::Color color)>;
using kplGui3dTavColorUpEvent = kpl::Delegate<void(kplIGui3dTavRGBProController* sender, engine::Color color)>;
// The picker, the preset's index (0..11) and its colour.
using kplGui3dTavColorProPresetEvent =
    kpl::Delegate<void(kplIGui3dTavRGBProController* sender, int id, engine::Color color)>;

class kplIGui3dTavRGBProController : public virtual kplIGui3dBaseController {
public:
    ~kplIGui3dTavRGBProController() override = default;

    virtual engine::Color color() const = 0;
    // The current HSL record itself.
    virtual std::shared_ptr<HSLColor> hslColor() const = 0;
    virtual float hue() const = 0;
    virtual float saturation() const = 0;
    // Brightness in HSB mode, lightness in HSL mode.
    virtual float brightness() const = 0;
    virtual void SetColor(const engine::Color& color) = 0;
    // Keeps the record itself (none is ignored).
    virtual void SetColor(std::shared_ptr<HSLColor> color) = 0;
    // Stores the values clamped to 0..1 and the colour of the stored values.
    virtual void SetHSB(float h, float s, float b) = 0;
    // Presets 0..11; other ids (and no record) are ignored.
    virtual void SetPresetColor(int id, const engine::Color& color) = 0;
    virtual void SetPresetColor(int id, std::shared_ptr<HSLColor> color) = 0;
    virtual kplGui3dTavColorProEvent& onColorChangeCallback() = 0;
    virtual kplGui3dTavColorProPresetEvent& onColorPresetChangeCallback() = 0;
    virtual kplGui3dTavColorProPresetEvent& onColorPresetClickCallback() = 0;
    virtual kplGui3dTavColorUpEvent& onMouseUpCallback() = 0;
    // The preset button `id`; none outside 0..11.
    virtual kplIGui3dTavButtonPresetProController* GetPresetButton(int id) const = 0;
    // Puts the slider at value / 100 (it clamps to 0..1); raises nothing.
    virtual void SetBrightness(float value) = 0;
    // Shows the brightness slider (row style) from the next layout.
    virtual bool withBrightness() const = 0;
    virtual void set_withBrightness(bool value) = 0;
    // HSL instead of HSB from the next operation and layout; nothing is converted.
    virtual bool useHsl() const = 0;
    virtual void set_useHsl(bool value) = 0;
};
