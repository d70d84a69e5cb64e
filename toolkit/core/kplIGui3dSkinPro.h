#pragma once
// The skin as the toolkit's items and meshes read it: the surface materials each
// mesh copies, the font, the shared textures and the fade time of shown items.
// The skin with its editions implements this; it grows with the skin.
#include <memory>

namespace engine {
class Font;
class Material;
class Texture2D;
} // namespace engine

class kplIGui3dSkinPro {
public:
    virtual ~kplIGui3dSkinPro() = default;

    // Plain surface, content drawn only inside a stencil mask, stencil mask writer.
    virtual std::shared_ptr<engine::Material> rgbaUvMaterial() const = 0;
    virtual std::shared_ptr<engine::Material> rgbaUvStencil1Material() const = 0;
    virtual std::shared_ptr<engine::Material> maskStencil1Material() const = 0;

    virtual engine::Font* font() const = 0;
    virtual std::shared_ptr<engine::Material> fontMaterial() const = 0;
    virtual std::shared_ptr<engine::Texture2D> listCursorTexture() const = 0;
    virtual std::shared_ptr<engine::Texture2D> shadowCircleTexture() const = 0;
    virtual std::shared_ptr<engine::Texture2D> colorMapTexture() const = 0;

    // Seconds an animated show or hide of an item takes.
    virtual float showFadeTime() const = 0;
};
