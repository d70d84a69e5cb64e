#pragma once
// The effects blur camera's controller as widgets read it: the small blurred picture
// of the screen and each widget's window into it.
#include "engine/Vector2.h"

#include <memory>

namespace engine {
class Camera;
class RenderTexture;
} // namespace engine

class kplIGui3dItem;

class kplIGui3dCameraBlurProController {
public:
    virtual ~kplIGui3dCameraBlurProController() = default;

    // The current picture (none before set-up; replaced on every screen change).
    virtual std::shared_ptr<engine::RenderTexture> texture() const = 0;
    // The item's window into the picture: viewport offset and size (0..1) of its
    // world bounds seen through the main GUI camera; (0, 0) and (1, 1) without one.
    virtual void ComputeTextureBounds(const kplIGui3dItem* item, engine::Vector2& offset,
                                      engine::Vector2& size) const = 0;
    // Makes the picture again for the current screen.
    virtual void Update() = 0;
    virtual engine::Camera* camera() const = 0;
};
