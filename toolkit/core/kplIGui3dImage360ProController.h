#pragma once
// The 360-degree image's controller: a textured sphere for panoramas, on the shell's
// own object, with no item, label or pointer handling (item() and text() give none,
// zHeight() 0). The 360-degree image of the panels implements it.
#include "toolkit/core/kplIGui3dBaseController.h"

class kplGui3dMeshOctahedron;

class kplIGui3dImage360ProController : public virtual kplIGui3dBaseController {
public:
    // The sphere, on which the caller sets the texture, radius and subdivisions; none
    // once the widget is destroyed. Update rebuilds it.
    virtual kplGui3dMeshOctahedron* mesh() const = 0;
};
