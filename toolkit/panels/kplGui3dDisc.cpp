#include "toolkit/panels/kplGui3dDisc.h"

#include "engine/Vector2.h"
#include "engine/Vector4.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dSkinPro.h"

namespace kplGui3dDisc {

namespace {

// The share of its cell the circle glyph spans (tools/render-icons draws it 84 pixels high
// in a 128-pixel cell, the glyph a little inside that): the middle of the cell cut to it
// makes the disc as wide as the mesh.
constexpr float kDiscShare = 0.59f;

} // namespace

void ShowFilled(kplIGui3dMesh& mesh, const kplIGui3dSkinPro& skin) {
    const auto sheet = skin.tavIcons();
    const engine::Vector4 cell = sheet ? sheet->Get("circle") : engine::Vector4();
    if (!sheet || cell.x <= 0 || cell.y <= 0) {
        mesh.set_texture(nullptr);
        return;
    }
    const float w = cell.x * kDiscShare, h = cell.y * kDiscShare;
    mesh.set_texture(sheet->texture());
    mesh.set_textureSize({w, h});
    mesh.set_textureOffset({cell.z + (cell.x - w) / 2, cell.w + (cell.y - h) / 2});
}

void ShowRing(kplIGui3dMesh& mesh, const kplIGui3dSkinPro& skin) {
    mesh.set_texture(skin.tavCircleEmptyBackground());
    mesh.set_textureSize({1, 1});
    mesh.set_textureOffset({0, 0});
}

} // namespace kplGui3dDisc
