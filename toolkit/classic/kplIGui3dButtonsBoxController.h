#pragma once
// kplIGui3dButtonsBoxController: the classic buttons box (see
// kplGui3dButtonsBoxController): a rounded panel with a title (the text mesh) over a
// grid of equal square classic buttons, at most one of them selected.
#include "engine/Vector3.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

class kplIGui3dButtonController;

// The button that became selected, and its id.
using kplButtonsBoxSelectCallback = kpl::Delegate<void(kplIGui3dButtonController* oBtn, int id)>;
// The button that stopped being selected, and its id.
using kplButtonsBoxDeselectCallback = kpl::Delegate<void(kplIGui3dButtonController* oBtn, int id)>;

class kplIGui3dButtonsBoxController : public kplIGui3dBaseController {
public:
    ~kplIGui3dButtonsBoxController() override = default;

    // The side of every button; setting it computes the single-row best fit again.
    virtual float buttonSize() const = 0;
    virtual void set_buttonSize(float value) = 0;
    // The gap between buttons and the inner margin; setting it computes the single-row
    // best fit again.
    virtual float spaceBetweenItems() const = 0;
    virtual void set_spaceBetweenItems(float value) = 0;
    // The panel size at which the buttons fit; the owner gives it to the item.
    virtual engine::Vector3 bestFitSize() const = 0;
    virtual int buttonsCount() const = 0;
    // A new button (its id the previous count); laid out at the next layout.
    virtual kplIGui3dButtonController* CreateButton() = 0;
    // The button of the clamped id (none without buttons); raises the deselect handlers
    // for it and records it as selected without raising the select handlers.
    virtual kplIGui3dButtonController* GetButton(int id) = 0;
    // Selects the button of the clamped id (none without buttons): the deselect handlers
    // for the one selected before, then the select handlers for the new one.
    virtual kplIGui3dButtonController* SelectButton(int id) = 0;
    virtual kplIGui3dButtonController* GetSelectButton() = 0;
    // Clears the selected button's tint and the selection, raising no handler.
    virtual void DeselectAll() = 0;
    // The side at which `maxItemsPerRow` buttons fill the box's width.
    virtual float GetBestButtonSize(int maxItemsPerRow) = 0;
    // Lays the buttons out `maxItemsPerRow` to a row from the next layout on (below 1:
    // one row) and computes the best fit of that grid.
    virtual void ReorderButtons(int maxItemsPerRow) = 0;
    virtual kplButtonsBoxSelectCallback& onSelectCallback() = 0;
    virtual kplButtonsBoxDeselectCallback& onDeselectCallback() = 0;
};
