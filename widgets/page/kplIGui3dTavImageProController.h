#pragma once
// The image-button widget of the app's pages: a frame item with a label and an inner
// image (the toolkit's image widget) whose texture, tint, texture rectangle, scale and
// letter-boxing it forwards. A tap raises onClickedCallback with the widget and its ID.
// The rows use it for their swipe-out option icons, made by vnFactory::CreateImage.
#include "engine/Color.h"
#include "engine/Vector3.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <memory>

namespace engine {
class Texture2D;
}

class kplIGui3dImageProController;
class kplIGui3dTavImageProController;

using kplGui3dImageProEvent = kpl::Delegate<void(kplIGui3dTavImageProController* image, int ID)>;

class kplIGui3dTavImageProController : public virtual kplIGui3dBaseController {
public:
    // A number the owner gives the widget; a tap reports it.
    virtual int ID() const = 0;
    virtual void set_ID(int id) = 0;
    // The inner image's controller.
    virtual kplIGui3dImageProController* imageItem() const = 0;
    // The texture of the inner image's mesh.
    virtual std::shared_ptr<engine::Texture2D> image() const = 0;
    virtual void set_image(std::shared_ptr<engine::Texture2D> texture) = 0;
    virtual engine::Color imageColor() const = 0;
    virtual void set_imageColor(const engine::Color& color) = 0;
    virtual engine::Vector3 imageTextureSize() const = 0;
    virtual void set_imageTextureSize(const engine::Vector3& size) = 0;
    virtual engine::Vector3 imageTextureOffset() const = 0;
    virtual void set_imageTextureOffset(const engine::Vector3& offset) = 0;
    virtual engine::Vector3 imageScale() const = 0;
    virtual void set_imageScale(const engine::Vector3& scale) = 0;
    virtual bool letterBox() const = 0;
    virtual void set_letterBox(bool letterBox) = 0;
    virtual kplGui3dImageProEvent& onClickedCallback() = 0;
};
