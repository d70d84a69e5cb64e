#pragma once
// Immediate drawing outside the cameras' scene lists: a quad over the whole
// current viewport (image effects, the alpha reset of blur pictures) and texture
// copies through a material.
//
// process-wide: the unit quad and the copy material, because every immediate draw shares them.
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

#include <memory>

namespace engine {

class Graphics {
public:
    // Draws the unit square (0, 0)-(1, 1) under an orthographic projection of the
    // unit square, so it covers the current viewport, with the material's `pass`
    // (-1: every pass). UVs run 0..1 with it. False when nothing could be drawn.
    static bool DrawFullScreenQuad(Material& material, int pass = 0);
    // Copies `source` into `destination` (none = the screen) through the material
    // (a plain copy when none), with `source` as its "_MainTex".
    static bool Blit(const std::shared_ptr<Texture>& source, RenderTexture* destination, Material* material = nullptr,
                     int pass = -1);
};

} // namespace engine
