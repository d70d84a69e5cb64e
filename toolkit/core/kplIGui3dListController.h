#pragma once
// The list engine's controller: the scrolling container that carries a list's items on
// its "_driver" object, with their placing, removal and re-layout, the selection with its
// cursor, dragging, inertia, spring-back at the edges, hiding the items outside the view,
// the crop camera that clips the content and the alignment to a camera's view. The
// bordered list (kplIGui3dListProController) drives it; the older widgets use it
// directly. The list widget of the panels (kplGui3dListController) implements it.
//
// Lengths are world units; an item's origin is its top-left corner, so a vertical list
// grows downwards into negative y. The delegate properties return the delegate itself:
// `+=` adds a handler, `=` (or Set) replaces what is held.
#include "engine/Color.h"
#include "engine/Vector3.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplAlignUtility.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <unordered_map>
#include <vector>

namespace engine {
class Camera;
class SceneObject;
} // namespace engine

class kplIGui3dItem;
class kplIGui3dListController;

// Raised with the selected item (none when the selection was cleared) and the item that
// was selected before (none when nothing was, or when it is the selected one).
using kplGui3dListOnSelectionChangeCallback = kpl::Delegate<void(
    kplIGui3dListController* sender, kplIGui3dBaseController* selected, kplIGui3dBaseController* lost)>;
// Raised with the scroll position: x and y 0 at the start (top, left) and 1 at the end,
// outside 0..1 while the content is pulled past an edge; z is 0.
using kplGui3dListOnContentUpdateChangeCallback =
    kpl::Delegate<void(kplIGui3dListController* sender, engine::Vector3 normalizedPosition)>;
// A length per item (heights of a vertical list, widths of a horizontal one).
using kplGui3dListItemSizes = std::unordered_map<const kplIGui3dBaseController*, float>;

class kplIGui3dListController : public virtual kplIGui3dBaseController {
public:
    // Whether the user can scroll along x (y); nothing scrolls until an axis is enabled.
    virtual bool scrollHorizontal() const = 0;
    virtual void set_scrollHorizontal(bool value) = 0;
    virtual bool scrollVertical() const = 0;
    virtual void set_scrollVertical(bool value) = 0;
    // The object that carries every item; scrolling moves it inside the list.
    virtual engine::SceneObject* driver() const = 0;
    // The content's extent from the driver's origin: x its right edge (0 or more), y its
    // lowest edge (0 or less), z the depth at which items are placed.
    virtual engine::Vector3 driverSize() const = 0;
    // The scroll position raised with the last content-update event.
    virtual engine::Vector3 driverNormalizedPosition() const = 0;
    // Where content smaller than the list rests (x: how far right, y: how far down);
    // writing stores a different value and does nothing else.
    virtual engine::Vector3 driverOffset() const = 0;
    virtual void set_driverOffset(const engine::Vector3& value) = 0;
    // The items in list order.
    virtual const std::vector<kplIGui3dBaseController*>& children() const = 0;
    // The list item's size; writing resizes the item and its mesh and sets the rest
    // offsets of content smaller than the new size.
    virtual engine::Vector3 size() const = 0;
    virtual void set_size(const engine::Vector3& value) = 0;
    // -1 when nothing is selected.
    virtual int selectedIndex() const = 0;
    virtual kplIGui3dBaseController* selectedItem() const = 0;
    // The selected index before the last selection (-1: none).
    virtual int lastIndex() const = 0;
    virtual kplIGui3dBaseController* lastItem() const = 0;
    // The cursor's item: the panel button that stands behind the selected item.
    virtual kplIGui3dItem* cursor() const = 0;
    virtual engine::Color selectionColor() const = 0;
    virtual void set_selectionColor(const engine::Color& color) = 0;
    // Whether a selection shows the cursor; writing places the cursor again.
    virtual bool cursorEnabled() const = 0;
    virtual void set_cursorEnabled(bool value) = 0;

    virtual kplGui3dListOnSelectionChangeCallback& onSelectionChangeCallback() = 0;
    // Content starts moving under the user's finger.
    virtual kplGui3dListOnContentUpdateChangeCallback& onContentUpdateStartCallback() = 0;
    // Content moved or changed.
    virtual kplGui3dListOnContentUpdateChangeCallback& onContentUpdateCallback() = 0;
    // Content came to rest after a release.
    virtual kplGui3dListOnContentUpdateChangeCallback& onContentUpdateStopCallback() = 0;

    // Stacks every item from the top (left) in list order, each stretched to the list's
    // width (height), at its entry in `sizes` or else at its own height (width).
    virtual void ReorderVertically(const kplGui3dListItemSizes& heights) = 0;
    virtual void ReorderHorizontally(const kplGui3dListItemSizes& widths) = 0;
    // Measures content its users placed themselves and moves it to start at the origin.
    virtual void ReorderFromContentSize() = 0;
    // Takes one item out of a vertical list and closes the gap; the item is detached.
    virtual void RemoveGui3dItem(kplIGui3dBaseController* oItem) = 0;
    // true destroys the items; false detaches them, so another list may take them.
    virtual void RemoveAllItems(bool bDestroy) = 0;
    // Places an item at `pos` of the driver; `inverted` puts it first in list order.
    virtual void AddGui3dItem(kplIGui3dBaseController* oItem, const engine::Vector3& pos, const engine::Vector3& size,
                              bool inverted) = 0;
    // The camera that clips the content to the list's rectangle on the screen.
    virtual void AttachCropCamera(engine::Camera* oCamera) = 0;
    // Returns the attached camera (none without one), now drawing layer 0.
    virtual engine::Camera* DetachCropCamera() = 0;
    // Aligns the list to `eMode` of the camera's view (stretched to it with `extend`).
    virtual void AttachAlignCamera(engine::Camera* oCamera, kplAlignUtility::EMode eMode, bool extend) = 0;
    virtual engine::Camera* DetachAlignCamera() = 0;
    // Clamped to -1 .. count - 1; raises the selection event.
    virtual void SelectItemByIndex(int index) = 0;
    // Selects the item whose object is `oObj` (an object that is no item clears it).
    virtual void SelectItem(engine::SceneObject* oObj) = 0;
    // Applies the current layout at once.
    virtual void ForceUpdate() = 0;
};
