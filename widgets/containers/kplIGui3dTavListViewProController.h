#pragma once
// The list view: a transparent panel filled by one vertically scrolling list of rows
// (see kplGui3dTavListViewProController).
#include "toolkit/core/kplIGui3dBaseController.h"

class kplIGui3dTavListViewProController : public virtual kplIGui3dBaseController {
public:
    // Appends the widget to the list (no user data, not inverted) and lays the list view
    // out at once; none does nothing.
    virtual void addItemToList(kplIGui3dBaseController* item) = 0;
    // Removes every widget from the list and destroys it.
    virtual void removeAllItemToList() = 0;
};
