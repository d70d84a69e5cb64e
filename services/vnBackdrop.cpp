/*
 * Paints a panel's background in one of two looks, blurred capture or translucent black, and then
 * updates the mesh and the label so that the new settings show.
 */
#include "services/vnBackdrop.h"

#include "engine/Color.h"
#include "engine/Vector2.h"
#include "engine/render/RenderTexture.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"

#include <memory>

void vnBackdrop::Apply(kplIGui3dBaseController* panel, kplIGui3dItem* body, kplIGui3dMeshText* label, bool withBlur) {
    kplIGui3dMesh* mesh = body ? body->mesh() : nullptr;
    // Without a body or a mesh nothing is painted, and the label is not updated either.
    if (!mesh) return;
    if (vnUtility::useFX() && withBlur) {
        int layer = 0;
        std::shared_ptr<engine::RenderTexture> blurred;
        engine::Vector2 offset, size;
        if (kpl::Stage::Gui::System::GetBluredTextureSetting(panel, layer, blurred, offset, size)) {
            body->set_layer(layer);
            mesh->set_textureRender(blurred);
            mesh->set_textureOffset(offset);
            mesh->set_textureSize(size);
        }
        mesh->set_color(engine::Color::white());
        if (label) label->set_color({0, 0, 0, 1});
    } else {
        // Drops a blurred texture set by an earlier Apply, so that switching the effects off
        // leaves plain black.
        mesh->set_textureRender(nullptr);
        mesh->set_color({0, 0, 0, 0.8f});
    }
    mesh->Update();
    if (label) label->Update();
}
