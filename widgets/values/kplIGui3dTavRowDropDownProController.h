#pragma once
// The drop-down row's interface: a choice among named entries (each with an optional
// icon and colour) in the toolkit's drop-down field on a base row. Every change of the
// selection raises onSelectionChangedCallback, whether the user picked or the owner set
// selectedItem; in timer mode a tap raises only onClickComponentCallback.
#include "engine/Color.h"
#include "engine/Vector4.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "toolkit/core/kplIGui3dDropDownProController.h"
#include "widgets/rows/kplGui3dTavRowChildComponentProEvent.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Texture2D;
}

class kplGui3dTavRowProController;
class kplIGui3dTavRowDropDownProController;

using kplGui3dTavRowDropDownProEvent = kpl::Delegate<void(kplIGui3dTavRowDropDownProController* sender)>;

class kplIGui3dTavRowDropDownProController : public virtual kplIGui3dBaseController {
public:
    // The selected index, -1 for none. Setting clamps to the entries (-1 for a negative
    // index or an empty row, the last entry for one at or past the end).
    virtual int selectedItem() const = 0;
    virtual void set_selectedItem(int value) = 0;
    virtual int countItems() const = 0;
    // True: the field's arrow and background are not shown (its icon and text are).
    virtual void DisableDropDownArrow(bool disable) = 0;
    // Removes every entry; the selection becomes -1 without an event.
    virtual void ClearAllItems() = 0;
    // Appends an entry; without a colour it takes the skin's text colour, without a
    // texture it has no icon. No event.
    virtual void AddItem(const std::string& name) = 0;
    virtual void AddItem(const std::string& name, const engine::Color& color) = 0;
    virtual void AddItem(const std::string& name, std::shared_ptr<engine::Texture2D> texture,
                         const engine::Vector4& textureTransform) = 0;
    virtual void AddItem(const std::string& name, const engine::Color& color,
                         std::shared_ptr<engine::Texture2D> texture, const engine::Vector4& textureTransform) = 0;
    // Ignored while read-only; otherwise the row item and the field take touches exactly
    // when it is false (until the next layout).
    virtual void DisableAllInteraction(bool value) = 0;
    // The entry at `index`, none outside 0 .. countItems - 1.
    virtual std::optional<kplGui3dDropDownProControllerItem> GetItem(int index) const = 0;
    virtual kplGui3dTavRowDropDownProEvent& onSelectionChangedCallback() = 0;
    virtual kplGui3dTavRowProController* baseItemRow() = 0;
    virtual kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() = 0;
    virtual bool isFeedbackBarVisible() const = 0;
    virtual void set_isFeedbackBarVisible(bool value) = 0;
    virtual bool isArrowSubMenuVisible() const = 0;
    virtual void set_isArrowSubMenuVisible(bool value) = 0;
    // The field cannot be opened and its arrow is hidden.
    virtual bool isReadOnly() const = 0;
    virtual void set_isReadOnly(bool value) = 0;
    // The selected entry's name as plain text instead of the field; the first layout in
    // this mode removes the row background for good.
    virtual bool isOnlyText() const = 0;
    virtual void set_isOnlyText(bool value) = 0;
    // A change lays the row out again.
    virtual bool IsHide() const = 0;
    virtual void set_IsHide(bool value) = 0;
    virtual bool IsDisable() const = 0;
    virtual void set_IsDisable(bool value) = 0;
    // The icon tile's variant with a wide field box.
    virtual bool useTimerUI() const = 0;
    virtual void set_useTimerUI(bool value) = 0;
    virtual bool isTimerMode() const = 0;
    virtual void set_isTimerMode(bool value) = 0;
};
