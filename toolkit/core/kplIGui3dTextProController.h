#pragma once
// kplIGui3dTextProController: the newer text field as the keyboard manager edits it. The
// text field of the panels library implements it.
#include "toolkit/core/kplIGui3dBaseController.h"
#include "toolkit/core/kplIKeyboardManagerController.h"

#include <string>

class kplIGui3dTextProController : public virtual kplIGui3dBaseController {
public:
    ~kplIGui3dTextProController() override = default;
    virtual bool editable() const = 0;
    virtual void ShowCursor(bool show) = 0;
    // The field's text; writing stores it without redrawing (the field shows it after Update).
    virtual std::string textValue() const = 0;
    virtual void set_textValue(const std::string& text) = 0;
    // The text shown while the field is empty.
    virtual std::string placeholderValue() const = 0;
    // The field's own listener, none when the field has none.
    virtual kplKeyboardManagerEvent* onKeyboardCallback() = 0;
};
