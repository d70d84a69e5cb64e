#pragma once
// The map-template canvas: widgets placed on a canvas of a fixed design size in design
// pixels (see kplGui3dTavMapTemplateProController).
#include "engine/Color32.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

class kplIGui3dButtonProController;
class kplIGui3dTavMapTemplateProController;

using kplGui3dTavMapTemplateProEvent = kpl::Delegate<void(kplIGui3dTavMapTemplateProController* sender)>;

class kplIGui3dTavMapTemplateProController : public virtual kplIGui3dBaseController {
public:
    // Puts the widget on the canvas at the design position (x, y in pixels from the
    // canvas's top-left corner, y downwards; z its depth on the canvas) with the design
    // size (width, height in pixels); the next layout places it. None does nothing.
    virtual void addItemToList(kplIGui3dBaseController* item, const engine::Vector3& position,
                               const engine::Vector3& size) = 0;
    // Destroys every widget on the canvas.
    virtual void removeAllItemToList() = 0;
    // The design's size in pixels (both positive); setting it lays out.
    virtual engine::Vector2 CanvasSize() const = 0;
    virtual void set_CanvasSize(const engine::Vector2& size) = 0;
    // The container's design position, kept for the owner; it moves nothing.
    virtual engine::Vector2 CanvasPosition() const = 0;
    virtual void set_CanvasPosition(const engine::Vector2& position) = 0;
    // The canvas fill; setting it lays out.
    virtual engine::Color32 CanvasColor() const = 0;
    virtual void set_CanvasColor(const engine::Color32& color) = 0;
    virtual kplIGui3dButtonProController* canvas() const = 0;
    // The outline's colour now; setting it recolours the outline.
    virtual engine::Color32 BorderColor() const = 0;
    virtual void set_BorderColor(const engine::Color32& color) = 0;
    // Raised by a tap on the canvas.
    virtual kplGui3dTavMapTemplateProEvent& onCloseClicked() = 0;
    // Raised by a tap on the read-only overlay.
    virtual kplGui3dTavMapTemplateProEvent& onOverlayClicked() = 0;
    // Rounded canvas and outline; setting it lays out.
    virtual bool roundedCorner() const = 0;
    virtual void set_roundedCorner(bool rounded) = 0;
    // An overlay over the whole widget takes every tap; setting it lays out.
    virtual bool isReadOnly() const = 0;
    virtual void set_isReadOnly(bool readOnly) = 0;
};
