#pragma once
// The plain item: a background tile with a centred text, a main button over the whole
// tile and a small timer-notification button in its top-right corner. Its owner reaches
// the two buttons and handles them itself. The GUI system's creator
// "Create3dTavItemPro" makes it.
#include "toolkit/core/kplIGui3dBaseController.h"

class kplIGui3dButtonProController;

class kplIGui3dTavItemProController : public virtual kplIGui3dBaseController {
public:
    virtual kplIGui3dButtonProController* mainButton() const = 0;
    virtual kplIGui3dButtonProController* timerNotificationButton() const = 0;
};
