#pragma once
// What the window reports about the screen beyond engine::Screen's values: the
// device's physical orientation and full-screen mode, and one "changed" event per
// frame in which the size, dpi, orientation or safe area changed (checked at the
// start of each frame by InputSystem).
//
// process-wide: the screen's state and its event, because the app has one screen.
#include "engine/Rect.h"
#include "engine/Screen.h"
#include "platform/Delegate.h"

#include <functional>

namespace engine {

enum class EDeviceOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    FaceUp = 5,
    FaceDown = 6
};

class ScreenEvents {
public:
    static EDeviceOrientation deviceOrientation();
    static void set_deviceOrientation(EDeviceOrientation o);
    static bool fullScreen();
    // Stores the wish and tells the window (when one listens).
    static void set_fullScreen(bool on);
    static void SetFullScreenHandler(std::function<void(bool)> handler);

    // Raised by Poll once in a frame in which the screen changed.
    static kpl::Delegate<void()>& onChanged();
    // Compares the screen with the last check and raises onChanged once when anything
    // differs (the first check always reports).
    static void Poll();
    // Forgets the last values and the handlers of onChanged (tests); connections made
    // on it do nothing any more.
    static void Reset();
};

} // namespace engine
