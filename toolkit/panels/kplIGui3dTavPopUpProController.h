#pragma once
// kplIGui3dTavPopUpProController: the pop-up panel as the screens use it (see
// kplGui3dPopUpProController).
#include "engine/Color32.h"
#include "engine/Vector2.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "toolkit/panels/kplGui3dTavPopUpProEvent.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Texture2D;
}

class kplIGui3dListProController;

class kplIGui3dTavPopUpProController : public virtual kplIGui3dBaseController {
public:
    // The icon at the right end of the bar.
    virtual std::shared_ptr<engine::Texture2D> iconTexture() const = 0;
    virtual void set_iconTexture(std::shared_ptr<engine::Texture2D> texture) = 0;
    virtual engine::Color32 iconColor() const = 0;
    virtual void set_iconColor(const engine::Color32& color) = 0;
    virtual engine::Vector2 iconTextureSize() const = 0;
    virtual void set_iconTextureSize(const engine::Vector2& size) = 0;
    virtual engine::Vector2 iconTextureOffset() const = 0;
    virtual void set_iconTextureOffset(const engine::Vector2& offset) = 0;
    virtual engine::Vector2 iconTextureScale() const = 0;
    virtual void set_iconTextureScale(const engine::Vector2& scale) = 0;
    // The title in the bar.
    virtual std::string title() const = 0;
    virtual void set_title(const std::string& title) = 0;
    // The content area; screens add their widgets to it.
    virtual kplIGui3dListProController* list() const = 0;
    // Raised when the panel goes, whatever the cause, while the content is still there.
    virtual kplGui3dTavPopUpProEvent& onClosePopUp() = 0;
    // Raised by a tap on the bar and by ClosePopUp(true).
    virtual kplGui3dTavPopUpProEvent& onClickBack() = 0;
    virtual kplGui3dTavPopUpProEvent& onClickOptionButton() = 0;
    // One widget filling the content area (true) or a stack of rows.
    virtual bool oneItem() const = 0;
    virtual void set_oneItem(bool oneItem) = 0;
    // A tap on the bar closes the panel.
    virtual bool closeOnClick() const = 0;
    virtual void set_closeOnClick(bool closeOnClick) = 0;
    // The caller sizes and places the panel.
    virtual bool customSize() const = 0;
    virtual void set_customSize(bool customSize) = 0;
    // No bar, a dark translucent body, content over the whole panel.
    virtual bool centerMode() const = 0;
    virtual void set_centerMode(bool centerMode) = 0;
    // Closes the panel at the end of the frame; `fireEvent` raises onClickBack first.
    virtual void ClosePopUp(bool fireEvent) = 0;
    virtual bool showOptionButton() const = 0;
    virtual void set_showOptionButton(bool show) = 0;
    // The option button's looks; none keeps its current look and stops the press swap.
    virtual void setOptionIcon(std::optional<IconModel> icon) = 0;
};
