/*
 * Draws a fixed icon and its text; every redraw runs through refresh_gui, which treats Hidden
 * apart from the other view modes.
 */
#include "floorplan/widgets/kplRuvoDummy.h"

#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"

kplRuvoDummy::kplRuvoDummy()
    : kplRuvoWidgetFrame(Steps{EHostInput::AsItIs, /*circle=*/true, ERefresh::Gui, ERefresh::Gui, false}) {}

void kplRuvoDummy::refresh_gui() {
    restore_look();
    icon_refresh(0);
    kplIGui3dMeshText* text = host_text();
    if (text && text->GetGraphicState(0)) text->SetGraphicState(0);
    // Hidden makes text, icon and circle invisible one by one and returns before
    // visibility_refresh, so the look's rules are not applied in this mode.
    if (view_mode() == kplERuvoConponentGuiViewMode::Hidden) {
        if (text) text->set_transparency(1);
        if (kplIGui3dMesh* mesh = host_mesh()) mesh->set_isTrasparent(true);
        if (circle() && circle()->item() && circle()->item()->mesh()) circle()->item()->mesh()->set_isTrasparent(true);
        return;
    }
    if (text) text->set_transparency(_componentGui.isHide() ? 1.0f : 0.0f);
    visibility_refresh(true, /*disableText=*/true);
}
