/*
 * Draws a link button and, once AddNavigation has connected it, passes clicks on to the scene as a
 * change of map and tab. The connection is kept in m_navigation and so ends with the widget.
 */
#include "floorplan/widgets/kplRuvoGoTo.h"

#include "core/Console.h"
#include "floorplan/client/kplRuvoScenePlantController.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"

kplRuvoGoTo::kplRuvoGoTo()
    : kplRuvoWidgetFrame(Steps{EHostInput::Clicks, /*circle=*/true, ERefresh::Gui, ERefresh::Gui, false}) {}

void kplRuvoGoTo::AddNavigation(kplRuvoGoTo& goTo, kplRuvoScenePlantController& scene, int tabItemId, int menuItemId) {
    kplIGui3dButtonController* button = goTo.button();
    if (!button) return;
    engine::Handle<kplRuvoGoTo> self(&goTo);
    goTo.m_navigation =
        button->onClickedCallback().Connect([self, &scene, tabItemId, menuItemId](kplIGui3dButtonController*) {
            try {
                kplRuvoGoTo* g = self.get();
                if (!g || g->_componentGui.readOnly()) return;
                // The scene counts from 0: tab 1 of menu entry 3 becomes (0, 2).
                scene.scene_set_navigator(tabItemId - 1, menuItemId - 1);
            } catch (const std::exception& e) {
                kpl::Console::WriteLine("[floor-plan] go-to: " + std::string(e.what()));
            }
        });
}

void kplRuvoGoTo::refresh_gui() {
    restore_look();
    icon_refresh(0);
    kplIGui3dMeshText* text = host_text();
    if (text && text->GetGraphicState(0)) text->SetGraphicState(0);
    kplIGui3dMesh* mesh = host_mesh();
    kplIGui3dMesh* circleMesh = circle() && circle()->item() ? circle()->item()->mesh() : nullptr;
    if (view_mode() == kplERuvoConponentGuiViewMode::Hidden) {
        if (text) text->set_transparency(1);
        if (mesh) mesh->set_isTrasparent(true);
        if (circleMesh) circleMesh->set_isTrasparent(true);
        return;
    }
    // Hiding works through transparency alone and the item stays active, so whether it takes taps
    // is decided separately by the interactive rule below.
    const bool hide = _componentGui.isHide();
    if (text) text->set_transparency(hide ? 1.0f : 0.0f);
    if (mesh) mesh->set_isTrasparent(hide);
    if (circleMesh) circleMesh->set_isTrasparent(hide);
    const bool interactive = _componentGui.isInteractive();
    _btn->item()->set_isInteractive(interactive);
    if (!interactive) apply_disabled(true);
}
