#pragma once
// kplIGui3dBarController: the classic title bar (see kplGui3dBarController): a dark
// strip with a centred caption (the text mesh) and three square classic buttons, at the
// left end, in the middle and at the right end, which the owner styles and listens to.
#include "toolkit/core/kplIGui3dBaseController.h"

class kplIGui3dButtonController;

class kplIGui3dBarController : public kplIGui3dBaseController {
public:
    ~kplIGui3dBarController() override = default;

    virtual kplIGui3dButtonController* left() const = 0;
    virtual kplIGui3dButtonController* center() const = 0;
    virtual kplIGui3dButtonController* right() const = 0;
};
