#pragma once
// kplImageUtility: texture helpers: resizing an image with one of three filters, and
// taking a picture of a box of the GUI world with a camera fitted to it.
#include "engine/Bounds.h"
#include "engine/Color.h"
#include "engine/Vector3.h"

#include <memory>
#include <span>
#include <string>

namespace engine {
class Camera;
class Texture2D;
} // namespace engine

class kplImageUtility {
public:
    enum class ImageFilterMode { Nearest = 0, Biliner = 1, Average = 2 };

    kplImageUtility() = delete;

    // The pixels (rows of `sourceWidth`, bottom row first) scaled by `pScale` into a new
    // RGBA texture that the caller owns. An unknown filter leaves every pixel (0, 0, 0, 0).
    // A pixel array shorter than the size, a size or scale that gives no picture, or a
    // result larger than a texture can be, gives none (logged).
    static std::shared_ptr<engine::Texture2D> ResizeTexture(std::span<const engine::Color> aSourceColor,
                                                            int sourceWidth, int sourceHeight, float pScale,
                                                            ImageFilterMode pFilterMode);
    static std::shared_ptr<engine::Texture2D> ResizeTexture(const engine::Texture2D& pSource,
                                                            ImageFilterMode pFilterMode, float pScale);

    // A picture (RGB) of the world box from `min` to `max`, drawn by a camera of its own
    // that is removed again, with the render texture, before returning. None when the
    // box is not on the screen or no picture can be drawn.
    static std::shared_ptr<engine::Texture2D> ScreenShotArea(const engine::Vector3& min, const engine::Vector3& max);

    // Sets `oCamera`'s viewport, position and orthographic size so that it shows `bounds`
    // where the main GUI camera shows it.
    static void MatchCameraViewportToObjectBounds(engine::Camera& oCamera, const engine::Bounds& bounds);
};

std::string ToString(kplImageUtility::ImageFilterMode mode);
