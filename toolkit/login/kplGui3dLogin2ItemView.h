#pragma once
// kplGui3dLogin2ItemView: the engine component of the connection editor (see
// kplGui3dLogin2ItemViewController); adding it builds the editor on its object.
#include "toolkit/login/kplGui3dLogin2ItemViewController.h"
#include "toolkit/panels/kplGui3dPanelShell.h"

class kplGui3dLogin2ItemView final
    : public kplGui3dPanelShell<kplGui3dLogin2ItemViewController, kplIGui3dLogin2ItemViewController> {};
