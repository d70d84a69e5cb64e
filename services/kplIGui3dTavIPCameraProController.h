#pragma once
// The camera tile as the camera streams drive it: the page widgets' library implements
// it. A stream hands the tile its shared picture texture, shows and hides the tile's
// loading indicator and its "unavailable" text, lets a video player draw on the tile's
// letter-box image, hears when the tile is destroyed and lays it out every frame
// (Update, from kplIGui3dBaseController).
#include "platform/Delegate.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <memory>
#include <optional>

namespace engine {
class Texture2D;
}
class kplIGui3dItem;
class kplIGui3dTavIPCameraProController;

// Raised with the tile when it is destroyed.
using kplGui3dTavIPCameraProControllerEvent = kpl::Delegate<void(kplIGui3dTavIPCameraProController* sender)>;

class kplIGui3dTavIPCameraProController : public virtual kplIGui3dBaseController {
public:
    // Shows the texture in the tile's image, white-tinted (black for none), and lays the
    // tile out.
    virtual void setImage(std::shared_ptr<engine::Texture2D> texture) = 0;
    // The loading indicator; hiding it also restores the image's colour.
    virtual void ShowLoader() = 0;
    virtual void HideLoader() = 0;
    virtual bool loaderIsHide() const = 0;
    // The "unavailable" text over a dark image (showing it hides the loader).
    virtual void ShowError() = 0;
    virtual void HideError() = 0;
    virtual bool errorOnLoadCamera() const = 0;
    // The item of the tile's letter-box image, on which a video player draws.
    virtual kplIGui3dItem* letterBoxImage() const = 0;
    virtual kplGui3dTavIPCameraProControllerEvent& onDestroyCamera() = 0;
    // Shows the record's normal look (texture, offset, size, colour) in the tile's image on
    // the skin's item background, without letter-boxing, hides the loader and marks the
    // tile as showing an icon (none: nothing changes).
    virtual void setIcon(std::optional<IconModel> icon) = 0;
};
