/*
 * Helpers that style, scale, place and layer a pop-up editor. Placing comes before
 * InFrontOfTheDock, because both centring functions set z to 0 and would undo its -9.
 */
#include "floorplan/widgets/kplRuvoEditorPopUp.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "floorplan/widgets/kplRuvoPopUp.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplIGui3dItem.h"

namespace kplRuvoEditorPopUp {

void CopyLook(const kplGui3dMeshGraphicState& look, kplIGui3dButtonController* button) {
    kplIGui3dMesh* mesh = button && button->item() ? button->item()->mesh() : nullptr;
    if (!mesh) return;
    mesh->set_color(look.color);
    mesh->set_texture(look.texture);
    mesh->set_textureSize(look.textureSize);
    mesh->set_textureOffset(look.textureOffset);
}

void ScaleToWorldOne(kplIGui3dItem& item) {
    if (item.transform()) kplRuvoPopUp::AtWorldScaleOne(item);
}

void CentreOver(kplIGui3dItem& popup, const kplIGui3dItem& host, const engine::Vector3& target) {
    engine::Transform* t = popup.transform();
    if (!t) return;
    const engine::Vector3 now = popup.bounds().center();
    const engine::Vector3 p = t->position();
    // Moves by the gap between the drawn centre and the target, since the transform's position
    // need not be the drawn centre. With position 1, drawn centre 2 and target 5 on an axis, the
    // new position is 4.
    t->set_position({p.x + target.x - now.x, p.y + target.y - now.y, 0});
    kplRuvoPopUp::KeepOnMap(popup, host);
    // The screen comes after the map, so it has the last word where the two limits disagree.
    popup.MoveInsideScreen();
}

void CentreOnScreen(kplIGui3dItem& popup) {
    popup.AlignToScreen(kplAlignUtility::EMode::Center);
    if (engine::Transform* t = popup.transform()) {
        const engine::Vector3 p = t->position();
        t->set_position({p.x, p.y, 0});
    }
}

namespace {
// Sets the layer on the descendants at every depth but not on t itself, which is why SetLayer
// handles the pop-up's own item first.
void LayerBelow(engine::Transform& t, int layer) {
    for (std::size_t i = 0; i < t.childCount(); ++i)
        if (engine::Transform* child = t.GetChild(i)) {
            child->sceneObject().set_layer(layer);
            LayerBelow(*child, layer);
        }
}
} // namespace

void SetLayer(kplIGui3dItem& popup, int layer) {
    popup.set_layer(layer);
    if (engine::Transform* t = popup.transform()) LayerBelow(*t, layer);
}

void InFrontOfTheDock(kplIGui3dItem& popup) {
    SetLayer(popup, kplGui3dSystem::layerNoBlurID());
    if (engine::Transform* t = popup.transform()) {
        const engine::Vector3 p = t->position();
        t->set_position({p.x, p.y, -9});
    }
}

} // namespace kplRuvoEditorPopUp
