#pragma once
// The camera tile: the picture surface of a camera node. The camera streams drive it (the
// shared picture texture, the loading indicator, the "unavailable" text, the letter-box
// image a video player draws on, the destroyed event, Update every frame); the camera
// controllers listen to its clicks and show a node icon on it. The page widgets' library
// implements it (widgets/page/kplGui3dTavIPCameraProController).
#include "platform/Delegate.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Texture2D;
}
class kplIGui3dItem;
class kplIGui3dTavIPCameraProController;

// Raised with the tile (destroyed, clicked).
using kplGui3dTavIPCameraProControllerEvent = kpl::Delegate<void(kplIGui3dTavIPCameraProController* sender)>;

class kplIGui3dTavIPCameraProController : public virtual kplIGui3dBaseController {
public:
    // Shows the texture in the tile's image, white-tinted (black for none), and lays the
    // tile out.
    virtual void setImage(std::shared_ptr<engine::Texture2D> texture) = 0;
    // The loading indicator; hiding it also restores the image's colour. Showing it again
    // never brings back the time-out to "unavailable".
    virtual void ShowLoader() = 0;
    virtual void HideLoader() = 0;
    virtual kplGui3dTavIPCameraProControllerEvent& onDestroyCamera() = 0;
    // A click outside timer mode.
    virtual kplGui3dTavIPCameraProControllerEvent& onClickCamera() = 0;
    // A click in timer mode (no arguments).
    virtual kpl::Delegate<void()>& onClickComponentCallback() = 0;
    // The item of the tile's letter-box image, on which a video player draws.
    virtual kplIGui3dItem* letterBoxImage() const = 0;
    // The setter only stores the flag.
    virtual bool loaderIsHide() const = 0;
    virtual void set_loaderIsHide(bool hide) = 0;
    virtual bool errorOnLoadCamera() const = 0;
    // The image's current texture.
    virtual std::shared_ptr<engine::Texture2D> cameraTexture() const = 0;
    // The "unavailable" text over a dark image (showing it hides the loader).
    virtual void HideError() = 0;
    virtual void ShowError() = 0;
    // A change lays the tile out.
    virtual bool IsHide() const = 0;
    virtual void set_IsHide(bool hide) = 0;
    virtual bool IsDisable() const = 0;
    virtual void set_IsDisable(bool disable) = 0;
    virtual bool isTimerMode() const = 0;
    virtual void set_isTimerMode(bool on) = 0;
    // Shows the record's normal look (texture, offset, size, colour) in the tile's image on
    // the skin's item background, without letter-boxing, hides the loader and marks the
    // tile as showing an icon (none: nothing changes).
    virtual void setIcon(std::optional<IconModel> icon) = 0;
    // Stored; applied to the item at the next layout.
    virtual bool isInteractive() const = 0;
    virtual void set_isInteractive(bool on) = 0;
};
