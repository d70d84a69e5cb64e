#pragma once
// kplGui3dTavRecordingBarPro: the engine component of the recording bar
// (kplGui3dTavLogBarProController). Adding it builds the bar and enables it; every later
// activation of its object enables it again (the blink restarts from colour A). The
// blink runs on it as the timed routine "co_Blink".
#include "engine/SceneObject.h"
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/containers/kplGui3dTavLogBarProController.h"

class kplGui3dTavRecordingBarPro final
    : public kplGui3dPanelShell<kplGui3dTavLogBarProController, kplIGui3dTavLogBarProController> {
protected:
    void OnCreate() override {
        kplGui3dPanelShell::OnCreate();
        // an active object is enabled by OnActivate, which follows at once
        if (engine::SceneObject* obj = sceneObject(); obj && !obj->activeInHierarchy()) controller().onEnable();
    }
    void OnActivate() override { controller().onEnable(); }
};
