#pragma once
// kplIGui3dTavRowRadiusButtonProController: one choice of a single-choice list as its
// list drives it: a round selection button at the right end of a base row, with an
// optional text field to its left for a free value that goes with the choice.
//
// The row only flips its own button and reports; the list that holds one row per choice
// makes the choice exclusive by setting radiusValue on every row.
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include <string>

class kplGui3dTavRowProController;
class kplIGui3dTavRowRadiusButtonProController;

// A tap on the button: the row and its flipped value.
using kplGui3dTavRowRadiusButtonProSelectionEvent =
    kpl::Delegate<void(kplIGui3dTavRowRadiusButtonProController* sender, bool value)>;
// A changed text confirmed in the field.
using kplGui3dTavRowRadiusButtonProTextEvent =
    kpl::Delegate<void(kplIGui3dTavRowRadiusButtonProController* sender, const std::string& value)>;

class kplIGui3dTavRowRadiusButtonProController : public virtual kplIGui3dBaseController {
public:
    ~kplIGui3dTavRowRadiusButtonProController() override = default;

    // The caller's identifier of the choice; stored only.
    virtual int id() const = 0;
    virtual void set_id(int id) = 0;
    virtual kplGui3dTavRowProController* baseItemRow() const = 0;
    // Whether the text field's item is active (no layout pass).
    virtual bool inputEnabled() const = 0;
    virtual void set_inputEnabled(bool enabled) = 0;
    // Whether the selection button's item is active (no layout pass).
    virtual bool radiusEnabled() const = 0;
    virtual void set_radiusEnabled(bool enabled) = 0;
    // The button is selected; the setter also shows the matching picture.
    virtual bool radiusValue() const = 0;
    virtual void set_radiusValue(bool value) = 0;
    // While set, the field is editable only while the button is selected.
    virtual bool enableTextChangeOnRadioSelected() const = 0;
    virtual void set_enableTextChangeOnRadioSelected(bool enabled) = 0;
    // The field's text while the field is active, else ""; the setter shows a text in the
    // field without counting it as reported.
    virtual std::string textValue() const = 0;
    virtual void set_textValue(const std::string& text) = 0;
    virtual kplGui3dTavRowRadiusButtonProSelectionEvent& onSelectionChange() = 0;
    virtual kplGui3dTavRowRadiusButtonProTextEvent& onTextChange() = 0;
};
