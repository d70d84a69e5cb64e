#pragma once
// The HUE light row's interface: the RGB colour-light row's controls and events, with the
// brightness kept apart from the colour: the colour button shows the hue and saturation
// at full brightness, its shade the brightness as its opacity, and the slider the live
// brightness. A white-only light shows no colour button.
#include "engine/Color32.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "widgets/rows/kplGui3dTavRowChildComponentProEvent.h"
#include "widgets/values/HueLightType.h"

#include <optional>
#include <vector>

class kplGui3dTavRowProController;
class kplIGui3dTavRowHUEProController;

using kplGui3dTavHUERowProEvent = kpl::Delegate<void(kplIGui3dTavRowHUEProController* sender)>;

class kplIGui3dTavRowHUEProController : public virtual kplIGui3dBaseController {
public:
    virtual bool isFeedbackBarVisible() const = 0;
    virtual void set_isFeedbackBarVisible(bool value) = 0;
    virtual bool isArrowSubMenuVisible() const = 0;
    virtual void set_isArrowSubMenuVisible(bool value) = 0;
    virtual bool SwitchValue() const = 0;
    // A change lays the row out again.
    virtual bool IsHide() const = 0;
    virtual void set_IsHide(bool value) = 0;
    virtual bool IsDisable() const = 0;
    virtual void set_IsDisable(bool value) = 0;
    // The slider's handle takes no drags while it holds.
    virtual bool isTimerMode() const = 0;
    virtual void set_isTimerMode(bool value) = 0;
    // The shown hue and saturation at the slider's brightness.
    virtual engine::Color32 getBrightness() const = 0;
    // The colour last given to setColor (full brightness with ignoreBrightness).
    virtual engine::Color32 GetColor() const = 0;
    // White hides the colour button in every style, RGB shows it.
    virtual HueLightType lightType() const = 0;
    virtual void set_lightType(HueLightType type) = 0;
    virtual kplGui3dTavHUERowProEvent& onColorPopUpClick() = 0;
    virtual kplGui3dTavHUERowProEvent& onBrightnessValueChange() = 0;
    virtual kplGui3dTavHUERowProEvent& onSwitchChangeValue() = 0;
    virtual kplGui3dTavRowProController* baseItemRow() = 0;
    virtual kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() = 0;
    virtual const std::optional<IconModel>& GetIcon() const = 0;
    // As the RGB row's.
    virtual void DisableAllInteraction(bool value) = 0;
    // On when any of the four bytes is not zero; the slider takes the colour's HSB
    // brightness (0..100, not rounded), the shade its brightness (0..1).
    virtual void setColor(engine::Color32 color, bool ignoreBrightness) = 0;
    virtual void SetIcon(std::optional<IconModel> icon) = 0;
    virtual void SetSwitchState(bool value) = 0;
    // The brightness (0..1) of the colour last given to setColor; the slider does not
    // change it.
    virtual float Brightness() const = 0;
    // Stored only; the row neither fills nor reads it.
    virtual std::vector<engine::Color32>& presets() = 0;
};
