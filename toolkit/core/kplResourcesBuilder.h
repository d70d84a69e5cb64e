#pragma once
// kplResourcesBuilder: turns raw data into drawable resources: a texture from image
// bytes, the texture coordinates of one icon of an icon sheet, and an icon atlas from
// a sheet and its names. Results are new objects owned by the caller.
#include "engine/Vector2.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Texture2D;
}
class kplGui3dAtlas;

class kplResourcesBuilder {
public:
    kplResourcesBuilder() = default;

    // A new texture of the picture's size from PNG or JPEG bytes; none when there are
    // no bytes, and none with a log line when they are no picture.
    static std::shared_ptr<engine::Texture2D> BuildTexture2D(const std::optional<std::vector<std::uint8_t>>& aData);
    // The texture coordinates of the icon whose box sits at `pos` against a sheet of
    // canvasWidth x canvasHeight pixels (pos is the sheet's offset, so the icon at pixel
    // (600, 1428) has pos (-600, -1428)), `size` pixels large: top-left, bottom-left,
    // top-right, bottom-right. The sheet's size must be above zero.
    static std::array<engine::Vector2, 4> BuildQuadUVCoordinatesFromTavManagerData(float canvasWidth,
                                                                                   float canvasHeight,
                                                                                   engine::Vector2 pos,
                                                                                   engine::Vector2 size);
    // An atlas over `texture` with cells of `iconSize` pixels; name i is cell i (a name
    // given twice ends at its last cell). Fails with kpl::kplException without a texture.
    static std::shared_ptr<kplGui3dAtlas> BuildAtlas(std::shared_ptr<engine::Texture2D> texture,
                                                     engine::Vector2 iconSize, const std::vector<std::string>& names);
};
