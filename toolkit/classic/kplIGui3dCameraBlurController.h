#pragma once
// The classic blur camera's controller as widgets read it.
#include "engine/Vector2.h"

#include <memory>

namespace engine {
class RenderTexture;
}

class kplIGui3dItem;

class kplIGui3dCameraBlurController {
public:
    virtual ~kplIGui3dCameraBlurController() = default;

    virtual std::shared_ptr<engine::RenderTexture> texture() const = 0;
    // As kplIGui3dCameraBlurProController::ComputeTextureBounds.
    virtual void ComputeTextureBounds(const kplIGui3dItem* item, engine::Vector2& offset,
                                      engine::Vector2& size) const = 0;
};
