#pragma once
// The image-button widget of the app's pages: a background item with a centred label and
// an inner picture (a toolkit button used only as a textured mesh). The picture fills the
// item or, letter-boxed, keeps its texture's aspect ratio centred in it; a second
// (selected) look shows while the widget is pressed, or, as a two-state switch, after each
// click. It can be hidden, dimmed as disabled and made to blink with the wall clock.
// Presses, releases and clicks are reported with the widget and its ID; the other
// callbacks are held for their holders and never raised by the widget.
//
// Members are in slot order: a property's reader, then its writer.
#include "engine/Color.h"
#include "engine/Vector3.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "toolkit/panels/kplGui3dButtonPresetProEvent.h"

#include <memory>

namespace engine {
class Texture2D;
}

class kplIGui3dButtonProController;
class kplIGui3dTavImageProController;

using kplGui3dImageProEvent = kpl::Delegate<void(kplIGui3dTavImageProController* image, int ID)>;
using kplGui3dImageProGfxEvent =
    kpl::Delegate<void(kplIGui3dTavImageProController* image, kplGui3dTavButtonPresetProControllerEGfxState eState)>;

class kplIGui3dTavImageProController : public virtual kplIGui3dBaseController {
public:
    // Fit the picture into the item keeping its aspect ratio (next layout).
    virtual bool letterBox() const = 0;
    virtual void set_letterBox(bool letterBox) = 0;
    // The item mesh's colour.
    virtual engine::Color backgroundColor() const = 0;
    virtual void set_backgroundColor(const engine::Color& color) = 0;
    // The picture's current tint; writing it also makes it the normal look's tint.
    virtual engine::Color imageColor() const = 0;
    virtual void set_imageColor(const engine::Color& color) = 0;
    // The picture mesh's scale (next layout).
    virtual engine::Vector3 imageScale() const = 0;
    virtual void set_imageScale(const engine::Vector3& scale) = 0;
    // The picture's current texture; writing it also makes it the normal look's picture.
    virtual std::shared_ptr<engine::Texture2D> image() const = 0;
    virtual void set_image(std::shared_ptr<engine::Texture2D> texture) = 0;
    // The picture's current texture rectangle (z reads 0); writing also keeps it for the
    // normal look.
    virtual engine::Vector3 imageTextureOffset() const = 0;
    virtual void set_imageTextureOffset(const engine::Vector3& offset) = 0;
    virtual engine::Vector3 imageTextureSize() const = 0;
    virtual void set_imageTextureSize(const engine::Vector3& size) = 0;
    // The selected look: stored, shown only by a press or the switch.
    virtual engine::Color imageSelectedColor() const = 0;
    virtual void set_imageSelectedColor(const engine::Color& color) = 0;
    virtual engine::Vector3 imageSelectedScale() const = 0;
    virtual void set_imageSelectedScale(const engine::Vector3& scale) = 0;
    virtual std::shared_ptr<engine::Texture2D> imageSelected() const = 0;
    virtual void set_imageSelected(std::shared_ptr<engine::Texture2D> texture) = 0;
    virtual engine::Vector3 imageSelectedTextureOffset() const = 0;
    virtual void set_imageSelectedTextureOffset(const engine::Vector3& offset) = 0;
    virtual engine::Vector3 imageSelectedTextureSize() const = 0;
    virtual void set_imageSelectedTextureSize(const engine::Vector3& size) = 0;
    // A two-state switch instead of press-and-release.
    virtual bool isSwitch() const = 0;
    virtual void set_isSwitch(bool isSwitch) = 0;
    // Sets the switch state without a callback; a switch with a selected picture shows
    // the selected look for true, the normal one for false.
    virtual void SetSwitchState(bool state) = 0;
    // The inner picture.
    virtual kplIGui3dButtonProController* imageItem() const = 0;
    virtual kplGui3dImageProEvent& onDownCallback() = 0;
    virtual kplGui3dImageProEvent& onLongDownCallback() = 0;
    virtual kplGui3dImageProEvent& onClickedCallback() = 0;
    virtual kplGui3dImageProEvent& onLostClickCallback() = 0;
    virtual kplGui3dImageProEvent& onUpCallback() = 0;
    virtual kplGui3dImageProEvent& onSelectCallback() = 0;
    virtual kplGui3dImageProEvent& onDisableCallback() = 0;
    virtual kplGui3dImageProGfxEvent& onGfxStateCallback() = 0;
    // A number the owner gives the widget, passed with every callback (-1 until set).
    virtual int ID() const = 0;
    virtual void set_ID(int id) = 0;
    // A change lays the widget out; an equal value does nothing.
    virtual bool IsHide() const = 0;
    virtual void set_IsHide(bool hide) = 0;
    virtual bool IsDisable() const = 0;
    virtual void set_IsDisable(bool disable) = 0;
    // Starts or stops the blink (also for an unchanged value); a hidden or disabled
    // widget does not blink and stays opaque.
    virtual bool isBlinking() const = 0;
    virtual void set_isBlinking(bool blinking) = 0;
};
