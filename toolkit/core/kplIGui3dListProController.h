#pragma once
// The newer list's controller: the bordered list that screens use for any scrolling
// content (the GUI system's shared drop-down list among them), on the list engine
// (kplIGui3dListController). Vertical scrolling, a one-pixel border inside the list,
// a scroll bar that shows while the content moves, user data and remembered sizes per
// item, centring of short content and its own selection event. The list widget of the
// panels (kplGui3dListProController) implements it.
//
// The delegate properties return the delegate itself: `+=` adds a handler, `=` (or
// Set) replaces what is held.
#include "core/Value.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <vector>

namespace engine {
class Camera;
}

class kplIGui3dListProController;
class kplIGui3dMeshBorder;
class kplIGui3dScrollBarProController;

// Raised with the selected row and the row that lost the selection (either may be none).
using kplGui3dListProEvenSelectionChanged = kpl::Delegate<void(
    kplIGui3dListProController* sender, kplIGui3dBaseController* selected, kplIGui3dBaseController* lost)>;
// A content position (stored by the list for its users; the list itself never raises it).
using kplGui3dListProEvenContentUpdate =
    kpl::Delegate<void(kplIGui3dListProController* sender, engine::Vector3 contentPosition)>;

class kplIGui3dListProController : public virtual kplIGui3dBaseController {
public:
    // false: the rows are stacked vertically.
    virtual void set_horizontal(bool horizontal) = 0;
    virtual kplIGui3dScrollBarProController* scrollBar() const = 0;
    // The list clips its rows with that camera.
    virtual void AttachCropCamera(engine::Camera* camera) = 0;
    virtual void AddItem(kplIGui3dBaseController* row, const kpl::Value& userData, bool inverted) = 0;
    // true destroys the rows.
    virtual void RemoveAllItems(bool bDestroy) = 0;
    // true scrolls the content to its end.
    virtual void AlignContent(bool bBottom) = 0;
    // Puts the content back at its start (its first row at the list's top or left edge),
    // at rest: a list that shows new content does not keep the place of the old.
    virtual void ScrollToStart() = 0;
    // The rows in order.
    virtual std::vector<kplIGui3dBaseController*> children() const = 0;
    virtual kplGui3dListProEvenSelectionChanged& onSelectionChangedCallback() = 0;

    // Writing switches scrolling to x (true) or y and moves the scroll bar along the
    // bottom (right) edge.
    virtual bool horizontal() const = 0;
    // false stops all scrolling; true scrolls along the list's own axis again.
    virtual bool scrollable() const = 0;
    virtual void set_scrollable(bool scrollable) = 0;
    // Whether the border line is shown.
    virtual bool outline() const = 0;
    virtual void set_outline(bool outline) = 0;
    // Short content rests in the middle instead of at the top (left); applied by the
    // next Update or Reorder.
    virtual bool centerItems() const = 0;
    virtual void set_centerItems(bool centerItems) = 0;
    virtual int count() const = 0;
    virtual kplIGui3dMeshBorder* border() const = 0;
    // The content's size as positive numbers (width, height, the items' depth).
    virtual engine::Vector3 contentArea() const = 0;
    // Returns the detached camera (none without one).
    virtual engine::Camera* DetachCropCamera() = 0;
    // The caller's data per row (none for a row without).
    virtual void SetItemUserData(kplIGui3dBaseController* row, const kpl::Value& userData) = 0;
    virtual kpl::Value GetItemUserData(kplIGui3dBaseController* row) const = 0;
    // Appends a row after the content, moved right and down by `offsetPosition`.
    virtual void AddItem(kplIGui3dBaseController* row, const engine::Vector2& offsetPosition,
                         const kpl::Value& userData, bool inverted) = 0;
    // true destroys the row.
    virtual void RemoveItem(kplIGui3dBaseController* row, bool bDestroy) = 0;
    // Rows added between BeginItems and EndItems (pairs may nest) lay the list out once,
    // at the last EndItems, instead of once per row (or at an Update before it, after
    // which the end has nothing left to lay out). kplListItemsBatch pairs them.
    virtual void BeginItems() {}
    virtual void EndItems() {}
    // Stacks the rows again at their remembered sizes (true: at their sizes now).
    virtual void Reorder(bool bRecompute) = 0;
    virtual void ReorderFromContentSize() = 0;
    virtual kplGui3dListProEvenContentUpdate& onContentUpdateCallback() = 0;
};

// Begins a batch of rows on a list (none: nothing) and ends it when it goes.
class kplListItemsBatch {
public:
    explicit kplListItemsBatch(kplIGui3dListProController* list) : m_list(list) {
        if (m_list) m_list->BeginItems();
    }
    ~kplListItemsBatch() {
        if (m_list) m_list->EndItems();
    }
    kplListItemsBatch(const kplListItemsBatch&) = delete;
    kplListItemsBatch& operator=(const kplListItemsBatch&) = delete;

private:
    kplIGui3dListProController* m_list;
};
