#pragma once
// The image widget's controller: a frame item with a label and an inner picture that
// fills the frame or, letter-boxed, keeps its content's aspect ratio and sits at one
// of nine anchors, with a scale, a rotation and a tint. The toolkit core uses it for
// the GUI cameras' full-screen backgrounds; the image widget of the panels
// (kplGui3dImageProController) implements it.
//
// The colour and texture setters act on the picture at once; scale, rotation,
// letter-boxing, anchor and content size wait for the next Update.
#include "engine/Color.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <memory>
#include <string>

namespace engine {
class DeviceCameraTexture;
class Texture2D;
class Transform;
} // namespace engine

// Where a letter-boxed picture sits in its frame.
enum class EImageLetterBoxAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};
std::string ToString(EImageLetterBoxAnchor anchor);

class kplIGui3dImageProController : public virtual kplIGui3dBaseController {
public:
    virtual bool letterBox() const = 0;
    virtual void set_letterBox(bool letterBox) = 0;
    // The frame's own colour (behind the picture).
    virtual engine::Color backgroundColor() const = 0;
    virtual void set_backgroundColor(const engine::Color& color) = 0;
    // The picture's tint.
    virtual engine::Color imageColor() const = 0;
    virtual void set_imageColor(const engine::Color& color) = 0;
    virtual engine::Vector3 imageScale() const = 0;
    virtual void set_imageScale(const engine::Vector3& scale) = 0;
    // Degrees, clockwise as the viewer sees it, about the frame's centre.
    virtual float imageRotation() const = 0;
    virtual void set_imageRotation(float degrees) = 0;
    virtual std::shared_ptr<engine::Texture2D> image() const = 0;
    virtual void set_image(std::shared_ptr<engine::Texture2D> texture) = 0;
    // A live camera picture shown instead of the texture.
    virtual std::shared_ptr<engine::DeviceCameraTexture> imageWebCam() const = 0;
    virtual void set_imageWebCam(std::shared_ptr<engine::DeviceCameraTexture> texture) = 0;
    // The picture's texture offset and scale (x and y; z reads 0 and is not written).
    virtual engine::Vector3 imageTextureOffset() const = 0;
    virtual void set_imageTextureOffset(const engine::Vector3& offset) = 0;
    virtual engine::Vector3 imageTextureSize() const = 0;
    virtual void set_imageTextureSize(const engine::Vector3& size) = 0;
    // The picture's current size and transform.
    virtual engine::Vector3 imageLetterBoxSize() const = 0;
    virtual engine::Transform* imageTrasform() const = 0;
    virtual EImageLetterBoxAnchor letterBoxAnchor() const = 0;
    virtual void set_letterBoxAnchor(EImageLetterBoxAnchor anchor) = 0;
    // The picture's item.
    virtual kplIGui3dItem* letterBoxImage() const = 0;
    // The content size the letter-box keeps the aspect ratio of; (0, 0): the
    // texture's size in pixels.
    virtual engine::Vector2 letterBoxContentSize() const = 0;
    virtual void set_letterBoxContentSize(const engine::Vector2& size) = 0;
};
