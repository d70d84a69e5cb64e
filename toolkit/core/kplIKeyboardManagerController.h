#pragma once
// kplIKeyboardManagerController: the app-wide keyboard manager as the GUI system and the
// text fields see it, and the event it reports edits with.
#include "engine/input/TouchScreenKeyboard.h"
#include "platform/Delegate.h"

#include <string>

class kplIGui3dTextProController;
class kplIKeyboardManagerController;

// kplKeyboardManagerController::EKeybordAction (there is no 4).
enum class kplKeyboardManagerControllerEKeybordAction { Init = 0, Done = 1, Cancel = 2, Active = 3, TextChange = 5 };
std::string ToString(kplKeyboardManagerControllerEKeybordAction action);

using kplKeyboardManagerEvent =
    kpl::Delegate<void(kplIKeyboardManagerController* sender, kplKeyboardManagerControllerEKeybordAction eAction,
                       kplIGui3dTextProController* textController)>;

class kplIKeyboardManagerController {
public:
    virtual ~kplIKeyboardManagerController() = default;
    virtual bool secure() const = 0;
    virtual void set_secure(bool v) = 0;
    virtual bool alert() const = 0;
    virtual void set_alert(bool v) = 0;
    virtual bool multiLine() const = 0;
    virtual void set_multiLine(bool v) = 0;
    virtual bool autocorrection() const = 0;
    virtual void set_autocorrection(bool v) = 0;
    virtual engine::TouchScreenKeyboardType eType() const = 0;
    virtual void set_eType(engine::TouchScreenKeyboardType t) = 0;
    virtual kplKeyboardManagerEvent& onKeyboardCallback() = 0;
    virtual void OpenKeyboard(kplIGui3dTextProController* textController, bool bForceReopen) = 0;
    virtual void CloseKeyboard(bool bLostFocus) = 0;
    virtual void CloseKeyboardWithoutDone(bool bLostFocus) = 0;
    // The field being edited, or none.
    virtual kplIGui3dTextProController* textController() const = 0;
    // True while the edit ends by the user's own confirm key (the on-screen keyboard's
    // Done, Return on a desktop): the Done its listeners hear then is a confirmation.
    // False for every other Done: one that closes the edit from outside (a tap beside
    // the field, HideKeyboard) or follows a cancel.
    virtual bool confirming() const = 0;
};
