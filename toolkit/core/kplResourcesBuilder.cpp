/*
 * Builds textures, icon coordinates and atlases through independent functions that keep no state
 * between calls.
 */
#include "toolkit/core/kplResourcesBuilder.h"

#include "core/Console.h"
#include "engine/render/Texture2D.h"
#include "toolkit/core/kplGui3dAtlas.h"

#include <cmath>

std::shared_ptr<engine::Texture2D>
kplResourcesBuilder::BuildTexture2D(const std::optional<std::vector<std::uint8_t>>& aData) {
    if (!aData) return nullptr;
    std::string error;
    auto texture = engine::Texture2D::Decode(*aData, &error);
    if (!texture) {
        kpl::Console::WriteLine("kplResourcesBuilder::BuildTexture2D: the bytes are no picture (" + error + ")");
        return nullptr;
    }
    return texture;
}

std::array<engine::Vector2, 4> kplResourcesBuilder::BuildQuadUVCoordinatesFromTavManagerData(float canvasWidth,
                                                                                             float canvasHeight,
                                                                                             engine::Vector2 pos,
                                                                                             engine::Vector2 size) {
    const float W = canvasWidth;
    const float H = canvasHeight;
    // The inner expression reduces to pos.x, and fmod keeps its sign, so the negation turns a
    // sheet offset into a pixel position. With W = 2048, both -600 and -2648 give 600.
    const float left = -std::fmod(W - (W - pos.x), W);
    const float top = -std::fmod(H - (H - pos.y), H);
    // Only the starting corner is wrapped; an icon that crosses the sheet's edge gets a coordinate
    // above 1.
    const float right = left + size.x;
    const float bottom = top + size.y;
    const float uLeft = left / W;
    const float uRight = right / W;
    // Pixel rows count down from the top while v counts up from the bottom. With H = 2048, top
    // 1428 and height 100, vTop is 620 / 2048 = 0.303 and vBottom 520 / 2048 = 0.254.
    const float vTop = (H - top) / H;
    const float vBottom = (H - bottom) / H;
    return {engine::Vector2(uLeft, vTop), engine::Vector2(uLeft, vBottom), engine::Vector2(uRight, vTop),
            engine::Vector2(uRight, vBottom)};
}

std::shared_ptr<kplGui3dAtlas> kplResourcesBuilder::BuildAtlas(std::shared_ptr<engine::Texture2D> texture,
                                                               engine::Vector2 iconSize,
                                                               const std::vector<std::string>& names) {
    auto atlas = std::make_shared<kplGui3dAtlas>(std::move(texture), iconSize);
    // The position in the list becomes the cell index, so reordering the names changes which icon
    // each one shows.
    for (std::size_t i = 0; i < names.size(); ++i) atlas->RegisterName(names[i], static_cast<int>(i));
    return atlas;
}
