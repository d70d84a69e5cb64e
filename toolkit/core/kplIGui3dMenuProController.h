#pragma once
// The menu's controller: a titled, scrolling list of controls (a title bar across the
// top, a bordered list of the entries under it). The owner fills it, fits its height
// to a number of entries or to a height, gives it a viewport so that the list clips
// its entries, places it and listens to the list's selection event. The menu has no
// opening, closing or modal behaviour of its own. The menu of the panels implements it.
#include "toolkit/core/kplIGui3dBaseController.h"
#include "toolkit/core/kplIGui3dListProController.h"

#include <string>

class kplIGui3dScrollBarProController;
class kplIGui3dTitleBarProController;

class kplIGui3dMenuProController : public virtual kplIGui3dBaseController {
public:
    // The title bar's label.
    virtual std::string label() const = 0;
    virtual void set_label(const std::string& label) = 0;
    // The height of one entry that BestFitFromCount uses (0.25 at first).
    virtual float itemHeight() const = 0;
    virtual void set_itemHeight(float height) = 0;
    // An entry height in pixels, kept for the owner.
    virtual int itemPixelHeight() const = 0;
    virtual void set_itemPixelHeight(int height) = 0;
    // The list's axis (false: the entries are stacked vertically).
    virtual bool horizontal() const = 0;
    virtual void set_horizontal(bool horizontal) = 0;
    virtual int itemsCount() const = 0;
    virtual kplIGui3dTitleBarProController* titleBar() const = 0;
    virtual kplIGui3dScrollBarProController* scrollBar() const = 0;
    // Gives the list a crop camera of its own on a free viewport layer; DestroyViewPort
    // takes it off and destroys it (nothing without one).
    virtual void CreateViewPort() = 0;
    virtual void DestroyViewPort() = 0;
    virtual void AddItem(kplIGui3dBaseController* oItem) = 0;
    // Destroys every entry.
    virtual void RemoveAllItems() = 0;
    // The menu's height for `count` entries under the title bar (when shown).
    virtual void BestFitFromCount(int count) = 0;
    // The menu's size becomes (its width, height, 0).
    virtual void BestFitFromHeight(float height) = 0;
    // The list's selection event.
    virtual kplGui3dListProEvenSelectionChanged& onSelectionChangedCallback() = 0;
    virtual void set_onSelectionChangedCallback(const kplGui3dListProEvenSelectionChanged& callback) = 0;
};
