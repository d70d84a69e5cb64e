/*
 * Shows a received byte as an icon state, with two settable colours for 0 and 1.
 */
#include "floorplan/widgets/kplRuvoInfoColor.h"

#include "toolkit/core/kplGui3dMesh.h"

kplRuvoInfoColor::kplRuvoInfoColor() : kplRuvoWidgetFrame(Steps{}) { bind_link(_ruvoController); }

void kplRuvoInfoColor::kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) {
    _value = ValueAsByte(frame);
    refresh_status();
}

void kplRuvoInfoColor::refresh_gui() {
    restore_look();
    // The mesh is used without a null check inside this branch, so it relies on icon_refresh
    // succeeding only with a mesh present.
    if (icon_refresh(_value)) {
        const kplGui3dMeshGraphicState* state = host_mesh()->GetGraphicState(_value);
        if (state && !state->isColored) {
            if (_value == 1) host_mesh()->set_color(m_kplColor1);
            if (_value == 0) host_mesh()->set_color(m_kplColor0);
        }
    }
    display_visibility();
}
