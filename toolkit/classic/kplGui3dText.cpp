#include "toolkit/classic/kplGui3dText.h"

void kplGui3dText::OnCreate() {
    kplGui3dPanelShell::OnCreate();
    kplGui3dTextController& field = controller();
    field.onEditBeginCallback() += [this](kplIGui3dTextController*) {
        StopRoutine(kBlinkRoutine);
        StartRoutine(kBlinkRoutine, controller().co_update_cursor(3));
    };
    field.onEditCancelCallback() += [this](kplIGui3dTextController*) { StopRoutine(kBlinkRoutine); };
    field.onEditEndCallback() += [this](kplIGui3dTextController*) { StopRoutine(kBlinkRoutine); };
}
