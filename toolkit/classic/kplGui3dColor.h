#pragma once
// kplGui3dColor: the engine component of the classic colour picker (see
// kplGui3dColorController); adding it builds the picker on its object.
#include "toolkit/classic/kplGui3dColorController.h"
#include "toolkit/panels/kplGui3dPanelShell.h"

class kplGui3dColor final : public kplGui3dPanelShell<kplGui3dColorController, kplIGui3dColorController> {};
