#pragma once
// kplGui3dSystem: the process-wide state of the older widget set. The values it
// shares with kpl::Stage::Gui::System (the skin, the main GUI camera, the main
// selection manager, the pixel tolerance) are not its own: each property below reads
// them from there at every call, so it follows every change at once.
//
// The properties that read through the skin or the main camera need a started GUI
// system; before it they give none or zero.
#include "engine/Vector2.h"
#include "engine/Vector3.h"

#include <memory>

namespace engine {
class Font;
class Material;
class Texture2D;
} // namespace engine

class kplIGui3dSkinPro;
class kplSelectionManager;

class kplGui3dSystem {
public:
    kplGui3dSystem() = delete;

    static kplIGui3dSkinPro* skin();
    static engine::Font* font();
    static std::shared_ptr<engine::Material> fontMaterial();
    static std::shared_ptr<engine::Material> materialRgbaUV();
    static std::shared_ptr<engine::Texture2D> defaultCursorTexture();
    static std::shared_ptr<engine::Texture2D> defaultCircleShadowTexture();
    static std::shared_ptr<engine::Texture2D> colorMapTexture();
    static engine::Vector2 pixelTollerance();
    static engine::Vector3 viewDelta();
    static engine::Vector3 viewMin();
    static engine::Vector3 viewMax();
    static float mainCameraDepth();
    static kplSelectionManager* mainSelectionManager();
};
