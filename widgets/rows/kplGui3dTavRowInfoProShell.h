#pragma once
// kplGui3dTavRowInfoProShell<Controller, Interface>: the engine component of an info row.
// Like every panel shell it owns the controller and builds the row when it is added;
// each time it becomes enabled again it lets the controller restart or stop its blink
// (the engine ends a component's routines when its object is deactivated).
#include "toolkit/panels/kplGui3dPanelShell.h"

template <class Controller, class Interface>
class kplGui3dTavRowInfoProShell : public kplGui3dPanelShell<Controller, Interface> {
protected:
    void OnActivate() override { this->controller().onComponentEnabled(); }
};
