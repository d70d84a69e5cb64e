/*
 * Shows one byte value by using it directly as the number of the saved icon and text state. Each
 * data frame stores the value before asking for the refresh, because drawing reads the stored
 * member and not the frame.
 */
#include "floorplan/widgets/kplRuvoInfoTextColor.h"

#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"

kplRuvoInfoTextColor::kplRuvoInfoTextColor() : kplRuvoWidgetFrame(Steps{}) { bind_link(_ruvoController); }

void kplRuvoInfoTextColor::kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) {
    _value = ValueAsByte(frame);
    refresh_status();
}

void kplRuvoInfoTextColor::refresh_gui() {
    restore_look();
    kplIGui3dMeshText* text = host_text();
    if (view_mode() == kplERuvoConponentGuiViewMode::TextOnly) {
        if (kplIGui3dMesh* mesh = host_mesh()) {
            mesh->set_isEmpty(true);
            _btn->item()->set_isInteractive(false);
            mesh->Update();
        }
        // The text is handled apart from the mesh, so a host that lacks one of them still gets the
        // other laid out.
        if (text) {
            text->set_anchor(engine::TextAnchor::UpperLeft);
            text->set_offset({0, 0, 0});
        }
        if (circle() && circle()->item() && circle()->item()->mesh()) circle()->item()->mesh()->set_isTrasparent(true);
    } else if (text) {
        text->set_anchor(engine::TextAnchor::LowerCenter);
        text->set_offset(full_line_below(*text));
    }
    if (text) text->Update();
    icon_refresh(_value);
    // A value without a saved text state, say 7 where 0 to 3 are saved, leaves the text in the
    // state it had.
    if (text && text->GetGraphicState(_value)) text->SetGraphicState(_value);
    display_visibility();
}
