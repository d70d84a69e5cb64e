#pragma once
// kplIGui3dTextProController: the newer text field as the keyboard manager edits it and
// as its owners configure it. The text field of the panels library implements it.
//
// The text, placeholder and their colours are stored by their setters and shown at the
// field's next Update.
#include "engine/Color.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "toolkit/core/kplIKeyboardManagerController.h"

#include <string>

class kplIGui3dTextProController : public virtual kplIGui3dBaseController {
public:
    ~kplIGui3dTextProController() override = default;
    // The colour of the field's own rectangle, applied at once.
    virtual engine::Color backgroundColor() const = 0;
    virtual void set_backgroundColor(const engine::Color& color) = 0;
    virtual engine::Color textColor() const = 0;
    virtual void set_textColor(const engine::Color& color) = 0;
    // The field's text; writing stores it without redrawing (the field shows it after Update).
    virtual std::string textValue() const = 0;
    virtual void set_textValue(const std::string& text) = 0;
    virtual engine::Color placeholderColor() const = 0;
    virtual void set_placeholderColor(const engine::Color& color) = 0;
    // The text shown while the field is empty.
    virtual std::string placeholderValue() const = 0;
    virtual void set_placeholderValue(const std::string& text) = 0;
    // Only an editable field opens the keyboard on a tap (and pastes on a long press).
    virtual bool editable() const = 0;
    virtual void set_editable(bool editable) = 0;
    // Shows the shared caret blinking at the end of the text, or stops and hides it.
    virtual void ShowCursor(bool show) = 0;
    // The field's own listener, none when the field has none.
    virtual kplKeyboardManagerEvent* onKeyboardCallback() = 0;
};
