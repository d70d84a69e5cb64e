#pragma once
// The image widget's controller as the toolkit core uses it (the GUI cameras' full-
// screen backgrounds): an item with a label and an inner image that fills it. The
// image widget implements it; it grows with the widget.
#include "engine/Color.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <memory>

namespace engine {
class Texture;
}

class kplIGui3dImageProController : public virtual kplIGui3dBaseController {
public:
    // The colour behind the image, the image's tint and the image texture.
    virtual void set_backgroundColor(const engine::Color& color) = 0;
    virtual void set_imageColor(const engine::Color& color) = 0;
    virtual void set_image(std::shared_ptr<engine::Texture> texture) = 0;
};
