#pragma once
// kplGui3dNotificationItemPro: the engine component of the notification card (see
// kplGui3dNotificationItemProController); the card's slides run on it as its routines
// "co_InitPose", "co_ExitLeft" and "co_ExitRight".
#include "toolkit/panels/kplGui3dNotificationItemProController.h"
#include "toolkit/panels/kplGui3dPanelShell.h"

class kplGui3dNotificationItemPro final
    : public kplGui3dPanelShell<kplGui3dNotificationItemProController, kplIGui3dNotificationItemProController> {
public:
    // Seconds of the slide back into place and of each slide out of the list.
    float vn_init_pos_time = 0.15f;
    float vn_exit_time = 0.05f;
};
