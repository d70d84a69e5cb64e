#pragma once
// The newer list's controller as the toolkit core uses it (the GUI system's shared
// drop-down list). The list widget of the panels implements it; it grows with the
// widget.
#include "core/Value.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <vector>

namespace engine {
class Camera;
}

class kplIGui3dListProController;
class kplIGui3dScrollBarProController;

// Raised with the selected row and the row that lost the selection (either may be none).
using kplGui3dListProEvenSelectionChanged = kpl::Delegate<void(
    kplIGui3dListProController* sender, kplIGui3dBaseController* selected, kplIGui3dBaseController* lost)>;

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
    // The rows in order.
    virtual std::vector<kplIGui3dBaseController*> children() const = 0;
    virtual kplGui3dListProEvenSelectionChanged& onSelectionChangedCallback() = 0;
};
