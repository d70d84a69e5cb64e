#include "toolkit/panels/kplGui3dBackArrow.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

float kplGui3dBackArrow::Place(kplGui3dMesh& arrow, float barHeight, float z) {
    const float side = 0.5f * barHeight;
    const float margin = 0.125f * kplGui3dPanelParts::RowHeight();
    arrow.set_size({side, side, 0});
    if (engine::SceneObject* o = arrow.gameObject())
        o->transform().set_localPosition({margin, -(barHeight - side) / 2, z});
    arrow.Update();
    return margin + side;
}
