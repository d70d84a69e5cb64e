#pragma once
// The system-information panel's interface: a panel with one scrolling list of
// information rows that its owner fills (AddInfoItem appends a row to that list).
#include "toolkit/core/kplIGui3dBaseController.h"

class kplIGui3dListProController;

class kplIGui3dTavSystemInfoProController : public virtual kplIGui3dBaseController {
public:
    // The list of rows; none while the panel has none.
    virtual kplIGui3dListProController* list() const = 0;
    // Appends `row` to the list.
    virtual void AddInfoItem(kplIGui3dBaseController* row) = 0;
};
