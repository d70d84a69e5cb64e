#pragma once
// The screen as the app sees it: size in pixels, dots per inch, orientation, the safe
// area and the sleep timeout. The window (or a test) sets the values; the engine only
// stores them. Main thread only.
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
    LandscapeRight = 4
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
    // Seconds of inactivity before the device may dim the screen; negative: never.
    static int sleepTimeout();

    // Setters for the window and for tests. A size below 1 pixel is refused.
    static void SetSize(int width, int height);
    static void set_dpi(float dpi);
    static void set_orientation(EScreenOrientation o);
    // An empty rectangle returns to "the whole screen".
    static void set_safeArea(const Rect& area);
    static void set_sleepTimeout(int seconds);
    // Back to the defaults: 1280 x 720, dpi 0, landscape, whole-screen safe area.
    static void Reset();
};

} // namespace engine
