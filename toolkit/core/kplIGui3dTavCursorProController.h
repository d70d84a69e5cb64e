#pragma once
// The shared blinking text caret: the GUI system makes it at start-up (named, layered,
// parented and hidden) and the Pro text field being edited borrows it. The caret widget
// of the panels implements it.
#include "engine/Color32.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Texture2D;
}

// kplGui3dTavCursorProController::EBlinkType: how the caret blinks, and the seconds
// between two of its changes: on and off every 0.5, 0.3 or 0.7 s, or fading by steps of
// 0.07, 0.04 or 0.09 s.
enum class kplGui3dTavCursorProControllerEBlinkType : std::int32_t {
    Normal = 0,
    NormalRapid = 1,
    NormalSlow = 2,
    Fade = 3,
    FadeRapid = 4,
    FadeSlow = 5,
};
std::string ToString(kplGui3dTavCursorProControllerEBlinkType type);

class kplIGui3dTavCursorProController : public virtual kplIGui3dBaseController {
public:
    using EBlinkType = kplGui3dTavCursorProControllerEBlinkType;

    // The colour the caret shows in; read by the next Start or Hide.
    virtual engine::Color32 colorA() const = 0;
    virtual void set_colorA(const engine::Color32& color) = 0;
    // Read by the next Start, and when the caret's object becomes active again.
    virtual EBlinkType blinkMode() const = 0;
    virtual void set_blinkMode(EBlinkType mode) = 0;
    // The caret's picture (none: a plain rectangle); setting it rebuilds the mesh.
    virtual std::shared_ptr<engine::Texture2D> cursorTexture() const = 0;
    virtual void set_cursorTexture(std::shared_ptr<engine::Texture2D> texture) = 0;
    // Shows the caret in colorA and starts blinking.
    virtual void Start() = 0;
    // Stops blinking; the caret stays opaque in its colour, shown or hidden as it was.
    virtual void Stop() = 0;
    // Stops blinking, gives the caret colorA again and hides it.
    virtual void Hide() = 0;
    // True while blinking (from Start to the next Stop or Hide).
    virtual bool GetValue() const = 0;
};
