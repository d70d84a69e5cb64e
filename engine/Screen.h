#pragma once
// The screen as the app sees it: size in pixels, dots per inch, orientation, the safe
// area and the sleep timeout, and the orientations the app asks for and permits. The
// window (or a test) sets the values; the engine only stores them. On the desktop the
// orientation follows the window's aspect and the requested and permitted orientations
// have no effect. Main thread only.
//
// process-wide: the screen's values, because the app has one screen.
#include <string>

#include "engine/Rect.h"

namespace engine {

enum class EScreenOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    // Only as a requested orientation: any of the permitted ones.
    AutoRotation = 5
};
std::string ToString(EScreenOrientation o);

class Screen {
public:
    // Whole pixels.
    static int width();
    static int height();
    // 0 when the screen does not report it.
    static float dpi();
    static EScreenOrientation orientation();
    // The part of the screen not covered by notches or bars, in pixels from the
    // bottom-left corner; the whole screen unless set.
    static Rect safeArea();
    // Seconds of inactivity before the device may dim the screen, or one of the two
    // settings below (the default: kSystemSetting). A window lets the desktop's screen
    // saver run unless the screen never sleeps.
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;
    static int sleepTimeout();

    // Setters for the window and for tests. A size below 1 pixel is refused.
    static void SetSize(int width, int height);
    static void set_dpi(float dpi);
    static void set_orientation(EScreenOrientation o);
    // An empty rectangle returns to "the whole screen".
    static void set_safeArea(const Rect& area);
    static void set_sleepTimeout(int seconds);

    // The orientation the app asks the device for (AutoRotation: turn freely among the
    // permitted ones) and the four orientations it permits the device to turn to.
    static EScreenOrientation requestedOrientation();
    static void set_requestedOrientation(EScreenOrientation o);
    static bool autorotateToPortrait();
    static void set_autorotateToPortrait(bool v);
    static bool autorotateToPortraitUpsideDown();
    static void set_autorotateToPortraitUpsideDown(bool v);
    static bool autorotateToLandscapeLeft();
    static void set_autorotateToLandscapeLeft(bool v);
    static bool autorotateToLandscapeRight();
    static void set_autorotateToLandscapeRight(bool v);

    // Back to the defaults: 1280 x 720, dpi 0, landscape, whole-screen safe area,
    // auto-rotation requested with every orientation permitted.
    static void Reset();
};

} // namespace engine
