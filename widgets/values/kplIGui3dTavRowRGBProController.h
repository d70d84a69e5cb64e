#pragma once
// The RGB colour-light row's interface: an on/off switch, a colour button showing the
// light's colour, a brightness slider from 0 to 100 and the brightness as a number. The
// row raises its three events (with the row as sender) only for user actions; setColor
// and SetSwitchState show the server's values and raise nothing. In timer mode a tap
// raises only onClickComponentCallback.
#include "engine/Color32.h"
#include "services/HSLColor.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "widgets/rows/kplGui3dTavRowChildComponentProEvent.h"

#include <memory>
#include <optional>
#include <vector>

class kplGui3dTavRowProController;
class kplIGui3dTavRowRGBProController;

using kplGui3dTavRGBRowProEvent = kpl::Delegate<void(kplIGui3dTavRowRGBProController* sender)>;

class kplIGui3dTavRowRGBProController : public virtual kplIGui3dBaseController {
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
    // The colour with its HSB brightness replaced by Brightness() / 100.
    virtual engine::Color32 getColorWithBrightness() const = 0;
    // The colour last given to setColor.
    virtual engine::Color32 GetColor() const = 0;
    // The HSL colour last given, shared with the caller; its lightness follows the slider.
    virtual std::shared_ptr<HSLColor> GetHSLColor() const = 0;
    virtual kplGui3dTavRGBRowProEvent& onColorPopUpClick() = 0;
    virtual kplGui3dTavRGBRowProEvent& onBrightnessValueChange() = 0;
    virtual kplGui3dTavRGBRowProEvent& onSwitchChangeValue() = 0;
    virtual kplGui3dTavRowProController* baseItemRow() = 0;
    virtual kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() = 0;
    virtual const std::optional<IconModel>& GetIcon() const = 0;
    // True: the row item, the switch, the colour button and the slider take no touches,
    // whatever later layouts say, until it is called with false.
    virtual void DisableAllInteraction(bool value) = 0;
    // On when any of the four bytes is not zero; the brightness is the colour's HSB
    // brightness in whole percent. ignoreBrightness keeps the colour with alpha 255.
    virtual void setColor(engine::Color32 color, bool ignoreBrightness) = 0;
    // On when any component is not zero; the brightness is the lightness in whole percent.
    // The row shares the caller's object (none: logged and ignored).
    virtual void setColor(std::shared_ptr<HSLColor> hsl) = 0;
    // The switch's on and off looks (none: the switch keeps its look).
    virtual void SetIcon(std::optional<IconModel> icon) = 0;
    virtual void SetSwitchState(bool value) = 0;
    // 0..100.
    virtual float Brightness() const = 0;
    // Stored only; the row neither fills nor reads it.
    virtual std::vector<engine::Color32>& presets() = 0;
};
