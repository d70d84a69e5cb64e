/*
 * Draws a fixed text whose visibility follows the view mode and the hide rule, with no value
 * involved.
 */
#include "floorplan/widgets/kplRuvoLabel.h"

#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMeshText.h"

kplRuvoLabel::kplRuvoLabel()
    : kplRuvoWidgetFrame(Steps{EHostInput::AsItIs, /*circle=*/false, ERefresh::Gui, ERefresh::None, false}) {}

void kplRuvoLabel::refresh_gui() {
    kplIGui3dMeshText* text = host_text();
    if (text && text->GetGraphicState(0)) text->SetGraphicState(0);
    if (view_mode() == kplERuvoConponentGuiViewMode::Hidden) {
        // Hidden switches the whole item off, so the transparency below need not be set.
        _btn->item()->set_isActive(false);
        return;
    }
    if (text) text->set_transparency(_componentGui.isHide() ? 1.0f : 0.0f);
}
