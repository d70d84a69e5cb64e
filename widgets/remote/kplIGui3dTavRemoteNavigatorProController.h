#pragma once
// The joystick of the remote-control panel: a draggable knob over an axis picture that
// shows the enabled directions, and ten image buttons along its edges (function0 to
// function3 in the corners, preset0 to preset2 along the top, preset3 to preset5 along the
// bottom). Pushing the knob out of its dead zone raises a direction command, repeated at
// that direction's repeat time; the knob's press, release and tap raise the press, release
// and command of `click`; the buttons raise their commands on press, release and click.
// Members are in slot order.
#include "engine/Color32.h"
#include "engine/Vector2.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "widgets/remote/EGesture.h"
#include "widgets/remote/ENavigatorCommand.h"

#include <memory>

namespace engine {
class Texture2D;
}
class kplIGui3dImageProController;
class kplIGui3dTavRemoteNavigatorProController;

using kplGui3dTavRemoteNavigatorCommandEvent =
    kpl::Delegate<void(kplIGui3dTavRemoteNavigatorProController* sender, ENavigatorCommand eCommand)>;
using kplGui3dTavRemoteNavigatorEvent = kpl::Delegate<void(kplIGui3dTavRemoteNavigatorProController* sender)>;

class kplIGui3dTavRemoteNavigatorProController : public virtual kplIGui3dBaseController {
public:
    // Held for its holders; the navigator never raises it.
    virtual kplGui3dTavRemoteNavigatorEvent& onEndDrag() = 0;
    virtual kplGui3dTavRemoteNavigatorCommandEvent& onCommandCallback() = 0;
    virtual kplGui3dTavRemoteNavigatorCommandEvent& onCommandDownCallback() = 0;
    virtual kplGui3dTavRemoteNavigatorCommandEvent& onCommandUpCallback() = 0;
    // The knob.
    virtual kplIGui3dImageProController* joystick() const = 0;
    // Repeat time in seconds of up, down, left, rigth, function0 to function3 and click;
    // other commands are ignored and read -1.
    virtual void setCommandTime(float value, ENavigatorCommand eCommand) = 0;
    virtual float getCommandTime(ENavigatorCommand eCommand) const = 0;
    // The last command a pointer handler raised to a subscriber.
    virtual ENavigatorCommand lastCommand() const = 0;
    virtual void set_lastCommand(ENavigatorCommand command) = 0;
    // Gives the button of a function or preset command its icons and switch behaviour;
    // any other command changes nothing. No icon and no selected icon, not a switch: the
    // button shows nothing (its unconfigured look).
    virtual void setFunctionButton(std::shared_ptr<engine::Texture2D> icon, engine::Color32 color,
                                   engine::Vector2 iconOffset, engine::Vector2 iconSize,
                                   std::shared_ptr<engine::Texture2D> iconSelected, engine::Color32 colorSelected,
                                   engine::Vector2 iconSelectedOffset, engine::Vector2 iconSelectedSize,
                                   ENavigatorCommand command, bool isSwitch, bool switchState) = 0;
    // Enables or disables one knob direction and redraws the axis picture.
    virtual void setAxis(EGesture gesture, bool value) = 0;
    // The switch state of a function or preset button that is a switch.
    virtual void setValue(bool value, ENavigatorCommand eCommand) = 0;
};
