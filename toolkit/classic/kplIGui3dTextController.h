#pragma once
// kplIGui3dTextController: the classic text field (see kplGui3dTextController): a text
// (the text mesh: text, placeholder, editable and password flags) that the on-screen
// keyboard edits, with the options handed to that keyboard and the four edit callbacks.
#include "engine/input/TouchScreenKeyboard.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

class kplIGui3dTextController;

// Editing began (the field was clicked and the keyboard requested).
using kplTextOnEditBeginCallback = kpl::Delegate<void(kplIGui3dTextController* oText)>;
// The keyboard reported a changed text.
using kplTextOnEditChangeCallback = kpl::Delegate<void(kplIGui3dTextController* oText)>;
// The keyboard reported done.
using kplTextOnEditEndCallback = kpl::Delegate<void(kplIGui3dTextController* oText)>;
// The keyboard reported cancel (also when it closed because the field lost the click
// or the focus).
using kplTextOnEditCancelCallback = kpl::Delegate<void(kplIGui3dTextController* oText)>;

class kplIGui3dTextController : public kplIGui3dBaseController {
public:
    ~kplIGui3dTextController() override = default;

    // The keyboard's layout, passed through (the forms use Default and URL).
    virtual engine::TouchScreenKeyboardType keyboadType() const = 0;
    virtual void set_keyboadType(engine::TouchScreenKeyboardType value) = 0;
    // Secure entry: the text mesh's password flag, so one flag both masks the text and
    // asks the keyboard for secure entry.
    virtual bool keyboadSecure() const = 0;
    virtual void set_keyboadSecure(bool value) = 0;
    virtual bool keyboadAlert() const = 0;
    virtual void set_keyboadAlert(bool value) = 0;
    virtual bool keyboadAutoCorrection() const = 0;
    virtual void set_keyboadAutoCorrection(bool value) = 0;
    // The edit callbacks; owners add their handlers (`+=`) after the field's own.
    virtual kplTextOnEditBeginCallback& onEditBeginCallback() = 0;
    virtual kplTextOnEditChangeCallback& onEditChangeCallback() = 0;
    virtual kplTextOnEditEndCallback& onEditEndCallback() = 0;
    virtual kplTextOnEditCancelCallback& onEditCancelCallback() = 0;
};
