#pragma once
// The source button of the remote-control panel: a panel button with a square icon at its
// left edge and one line of text beside it, as wide as its content but never narrower
// than minWidth. A second icon, when set, replaces the first while a pulse button is
// held, or at every other click of any other button. Members are in slot order: a
// property's reader, then its writer.
#include "engine/Color32.h"
#include "engine/Vector3.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <memory>

namespace engine {
class Texture2D;
}
class kplIGui3dButtonProController;
class kplIGui3dImageProController;
class kplIGui3dTavRemoteControlButtonProController;

using kplGui3dTavRemoteControlButtonProEvent = kpl::Delegate<void(kplIGui3dTavRemoteControlButtonProController*)>;

class kplIGui3dTavRemoteControlButtonProController : public virtual kplIGui3dBaseController {
public:
    // The icon; owners set its texture, colour, letter-boxing and texture rectangle on it.
    virtual kplIGui3dImageProController* icon() const = 0;
    // The icon's current texture size; writing applies it and records it for the first icon.
    virtual engine::Vector3 iconTextureSize() const = 0;
    virtual void set_iconTextureSize(const engine::Vector3& size) = 0;
    virtual engine::Vector3 iconTextureOffset() const = 0;
    virtual void set_iconTextureOffset(const engine::Vector3& offset) = 0;
    // The second icon and its look (stored only).
    virtual std::shared_ptr<engine::Texture2D> icon2() const = 0;
    virtual void set_icon2(std::shared_ptr<engine::Texture2D> texture) = 0;
    virtual engine::Vector3 iconTextureSize2() const = 0;
    virtual void set_iconTextureSize2(const engine::Vector3& size) = 0;
    virtual engine::Vector3 iconTextureOffset2() const = 0;
    virtual void set_iconTextureOffset2(const engine::Vector3& offset) = 0;
    virtual engine::Color32 iconColor2() const = 0;
    virtual void set_iconColor2(const engine::Color32& color) = 0;
    // Pulse: the second icon shows while the button is held.
    virtual bool isPulse() const = 0;
    virtual void set_isPulse(bool pulse) = 0;
    // The owner's number (-1 until set).
    virtual int ID() const = 0;
    virtual void set_ID(int id) = 0;
    virtual kplGui3dTavRemoteControlButtonProEvent& onClickedCallback() = 0;
    virtual kplGui3dTavRemoteControlButtonProEvent& onUpCallback() = 0;
    virtual kplGui3dTavRemoteControlButtonProEvent& onDownCallback() = 0;
    // The smallest width the layout gives the button (next layout).
    virtual float minWidth() const = 0;
    virtual void set_minWidth(float width) = 0;
    // The composed panel button.
    virtual kplIGui3dButtonProController* button() const = 0;
};
