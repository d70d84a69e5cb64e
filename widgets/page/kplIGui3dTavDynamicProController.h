#pragma once
// The dynamic list row's interface: a base row with a drop-down field whose entries the
// owner adds at run time (the server's list). The row holds no list data of its own: it
// reports a pick only as a change of the selection (onSelectionChangedCallback), whether
// the user picked or the owner set selectedItem; the owner reads the new index. In timer
// mode a tap on the field raises only onClickComponentCallback. The page widgets' library
// implements it; the interface-editing overlay renames the row through baseItemRow.
#include "engine/Color.h"
#include "engine/Vector4.h"
#include "platform/Delegate.h"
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
class kplIGui3dTavDynamicProController;

using kplGui3dTavDynamicProEvent = kpl::Delegate<void(kplIGui3dTavDynamicProController* sender)>;

class kplIGui3dTavDynamicProController : public virtual kplIGui3dBaseController {
public:
    // The selected index, -1 for none. Setting clamps (below 0: -1; at or past the count:
    // the last entry) and a change raises onSelectionChangedCallback once.
    virtual int selectedItem() const = 0;
    virtual void set_selectedItem(int value) = 0;
    virtual int countItems() const = 0;
    // True: the field's arrow and background are not shown until the next layout.
    virtual void DisableDropDownArrow(bool disable) = 0;
    // Removes every entry; the selection becomes -1 without an event.
    virtual void ClearAllItems() = 0;
    // Appends an entry (without colour: the skin's text colour; without texture: no
    // picture). No event.
    virtual void AddItem(const std::string& name) = 0;
    virtual void AddItem(const std::string& name, const engine::Color& color) = 0;
    virtual void AddItem(const std::string& name, std::shared_ptr<engine::Texture2D> texture,
                         const engine::Vector4& textureTransform) = 0;
    virtual void AddItem(const std::string& name, const engine::Color& color,
                         std::shared_ptr<engine::Texture2D> texture, const engine::Vector4& textureTransform) = 0;
    // The row item and the field take touches exactly when it is false; the next layout
    // sets the field's again from the disabled flag.
    virtual void DisableAllInteraction(bool value) = 0;
    // The entry at `index`, none outside 0 .. countItems - 1.
    virtual std::optional<kplGui3dDropDownProControllerItem> GetItem(int index) const = 0;
    virtual kplGui3dTavDynamicProEvent& onSelectionChangedCallback() = 0;
    virtual kplGui3dTavRowProController* baseItemRow() = 0;
    virtual kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() = 0;
    virtual bool isFeedbackBarVisible() const = 0;
    virtual void set_isFeedbackBarVisible(bool value) = 0;
    virtual bool isArrowSubMenuVisible() const = 0;
    virtual void set_isArrowSubMenuVisible(bool value) = 0;
    // The field cannot be opened and shows no arrow, until the next layout.
    virtual bool isReadOnly() const = 0;
    virtual void set_isReadOnly(bool value) = 0;
    // A change lays the row out again.
    virtual bool IsHide() const = 0;
    virtual void set_IsHide(bool value) = 0;
    virtual bool IsDisable() const = 0;
    virtual void set_IsDisable(bool value) = 0;
    // The icon tile's variant with a wide field box, read by the next layout.
    virtual bool useTimerUI() const = 0;
    virtual void set_useTimerUI(bool value) = 0;
    virtual bool isTimerMode() const = 0;
    virtual void set_isTimerMode(bool value) = 0;
};
