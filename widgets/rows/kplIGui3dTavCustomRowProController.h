#pragma once
// The generic form row's interface: a base row with, from left to right, an optional row
// icon, the label and one value part at the right end (an editable text field, masked
// as a password or not, a read-only value, an icon button, a check-mark flag or a
// drop-down). The row is always the sender of its events; the setters of the four
// events replace what is held.
#include "core/Value.h"
#include "engine/text/TextTypes.h"
#include "platform/Delegate.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "widgets/rows/EEditLoginRow.h"

#include <optional>
#include <string>

class kplIGui3dDropDownProController;
class kplIGui3dTavCustomRowProController;

using kplGui3dTavCustomRowProEvent = kpl::Delegate<void(kplIGui3dTavCustomRowProController* sender)>;
using kplGui3dTavCustomRowFlagProEvent = kpl::Delegate<void(kplIGui3dTavCustomRowProController* sender, bool value)>;
using kplGui3dTavCustomRowTextChangeProEvent =
    kpl::Delegate<void(kplIGui3dTavCustomRowProController* sender, const std::string& value)>;

class kplIGui3dTavCustomRowProController : public virtual kplIGui3dBaseController {
public:
    // The owner's data; the row never reads it.
    virtual const kpl::Value& userData() const = 0;
    virtual void set_userData(kpl::Value data) = 0;
    // Read-only value mode; the setter also makes the text field not interactive (true)
    // or interactive (false); the layout follows at the next Update.
    virtual bool isOnlyText() const = 0;
    virtual void set_isOnlyText(bool v) = 0;
    // Whether a tap on the text field opens the keyboard.
    virtual bool isTextEditable() const = 0;
    virtual void set_isTextEditable(bool v) = 0;
    // Masks the text field's characters (redrawn at once).
    virtual bool isPassword() const = 0;
    virtual void set_isPassword(bool v) = 0;
    // Whether the check-mark flag is shown.
    virtual bool flag() const = 0;
    virtual void set_flag(bool v) = 0;
    virtual bool flagValue() const = 0;
    // Drop-down mode: hides the text field and the flag, turns password and editing off,
    // lays out, then shows the drop-down (true) or the component (false).
    virtual bool isDropDown() const = 0;
    virtual void set_isDropDown(bool v) = 0;
    // The base row's sub-menu arrow (the base row is laid out again) and confirm bar.
    virtual bool isArrowSubMenuVisible() const = 0;
    virtual void set_isArrowSubMenuVisible(bool v) = 0;
    virtual bool isConfirmActionBarVisible() const = 0;
    virtual void set_isConfirmActionBarVisible(bool v) = 0;
    // Whether the component takes taps.
    virtual bool isComponentClickable() const = 0;
    virtual void set_isComponentClickable(bool v) = 0;
    // Whether the row item recognises swipes.
    virtual bool isGesturable() const = 0;
    virtual void set_isGesturable(bool v) = 0;
    // The owner's marker of the network-search row; the row never reads it.
    virtual bool isAutoSearchRow() const = 0;
    virtual void set_isAutoSearchRow(bool v) = 0;
    // Hides the component at the next layout.
    virtual bool withoutIcon() const = 0;
    virtual void set_withoutIcon(bool v) = 0;
    // The base row's required-field marker (its feedback bar in red).
    virtual bool isRequiredField() const = 0;
    virtual void set_isRequiredField(bool v) = 0;
    // The component's picture (none: stored only); `scale` sizes it in its square.
    virtual void setComponentIcon(std::optional<IconModel> icon, float scale) = 0;
    // The row icon before the label (none: stored only).
    virtual void setRowIcon(std::optional<IconModel> icon, float scale) = 0;
    // The text field's text, placeholder and anchor; makes the field interactive.
    virtual void setText(const std::string& value, const std::string& placeholder, engine::TextAnchor anchor) = 0;
    // The flag's value and check mark; raises nothing.
    virtual void setFlagValue(bool value) = 0;
    virtual std::string getText() const = 0;
    virtual kplGui3dTavCustomRowFlagProEvent& onFlagValueChange() = 0;
    virtual void set_onFlagValueChange(const kplGui3dTavCustomRowFlagProEvent& e) = 0;
    virtual kplGui3dTavCustomRowProEvent& onClickedComponent() = 0;
    virtual void set_onClickedComponent(const kplGui3dTavCustomRowProEvent& e) = 0;
    virtual kplGui3dTavCustomRowProEvent& onClickedRow() = 0;
    virtual void set_onClickedRow(const kplGui3dTavCustomRowProEvent& e) = 0;
    virtual kplGui3dTavCustomRowTextChangeProEvent& onTextChange() = 0;
    virtual void set_onTextChange(const kplGui3dTavCustomRowTextChangeProEvent& e) = 0;
    // The inner drop-down, for the owner to fill and subscribe (none without one).
    virtual kplIGui3dDropDownProController* dropDown() const = 0;
    // The owner's tag of the setting the row stands for; the row never reads it.
    virtual EEditLoginRow rowType() const = 0;
    virtual void set_rowType(EEditLoginRow type) = 0;
};
