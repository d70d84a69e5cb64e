#pragma once
// vnScreen: the app's model of the screen: the pixel size and the main camera's view
// recorded at start-up, the orientation setting and whether it is fixed, the app area in
// world units with its alignment, the map-style flag and the sizes the device's safe
// area cuts off. It applies orientation settings to the platform's screen and raises
// three events when the screen changes. World units are those of the GUI system's main
// camera. All members are static; main thread only.
//
// process-wide: the screen model and its events, because the app has one screen.
#include "engine/Screen.h"
#include "engine/Vector2.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplAlignUtility.h"

#include <string>
#include <string_view>

// The app's orientation setting.
enum class EVnScreenOrientation {
    Portrait = 0,           // locked to portrait
    LandscapeLeft = 1,      // locked to landscape left
    LandscapeRight = 2,     // locked to landscape right
    PortraitUpsideDown = 3, // locked to portrait upside down
    AutoRotation = 4,       // turns freely among all four
    Unknown = 5,            // nothing is applied
    Tav = 6,                // turns between portrait and portrait upside down (the default)
};
std::string ToString(EVnScreenOrientation orientation);

using vnScreenAppHeigthChange = kpl::Delegate<void(float newHeight)>;
using vnScreenAppWidthChange = kpl::Delegate<void(float newWidth)>;
using vnScreenOrientationChange = kpl::Delegate<void(EVnScreenOrientation screenOrientation)>;

class vnScreen {
public:
    vnScreen() = delete;

    // The pixel size recorded by Init (0 before).
    static int Width();
    static int Height();
    // On a handheld device the main camera's view recorded by Init; on other devices the
    // camera's view as it is now ((0, 0) without a camera).
    static engine::Vector2 Delta();
    // The orientation setting, then the orientation last seen.
    static EVnScreenOrientation orientation();
    // Whether the orientation was fixed by a preference or the custom app data.
    static bool IsForced();
    static bool IsMapStyle();
    static void set_IsMapStyle(bool v);

    // The app area in world units: 2 x 2 before Init, 0.5 x 0.5 from Init to the first
    // screen change, then the safe area seen through the main camera.
    static float AppWidth();
    static float AppHeight();
    // A value that is not >= 0 (negative, not a number) is ignored and raises nothing;
    // otherwise it is stored and, with `refresh`, its event is raised.
    static void SetAppHeight(float value, bool refresh);
    static void SetAppWidth(float value, bool refresh);

    // How full-screen panels align to the screen (Center until set).
    static kplAlignUtility::EMode AlignmentMode();
    static void set_AlignmentMode(kplAlignUtility::EMode mode);
    static void SetAlignmentMode(kplAlignUtility::EMode mode);

    static vnScreenAppHeigthChange& onAppHeigthChange();
    static vnScreenAppWidthChange& onAppWidthChange();
    static vnScreenOrientationChange& onScreenOrientationChange();

    // Records the screen's pixel size and the main camera's view, sets the app area to
    // 0.5 x 0.5 (no event), stores the orientation and the forced flag, listens to the
    // toolkit's screen-changed event and applies the orientation. Listening starts once,
    // however often Init is called, so every screen change raises each event once.
    // `fullScreen` is accepted and not used.
    static void Init(EVnScreenOrientation orientation, bool isForced, bool fullScreen);

    // Sets the platform's four rotation permissions and its requested orientation for
    // `orientation` (a map-style scene permits all four); Unknown and other values leave
    // them unchanged. The stored orientation does not change.
    static void SetOrientation(EVnScreenOrientation orientation);

    // Conversions. The text form matches exactly: "Portrait" or "0" up to "AutoRotation"
    // or "4"; any other text (other letter cases, "Tav", "6", "") is Unknown.
    static EVnScreenOrientation ToEVnScreenOrientation(engine::EScreenOrientation orientation);
    static EVnScreenOrientation ToEVnScreenOrientation(std::string_view text);
    static engine::EScreenOrientation ToStageScreenOrientation(EVnScreenOrientation orientation);

    // What the safe area cuts off, in world units (read live). In landscape the whole
    // vertical cut lies at the bottom; otherwise it is shared between top and bottom.
    static float SafeAreaDeltaWidth();
    static float SafeAreaDeltaHeight();
    static float SafeBarTopSize();
    static float SafeBarBottomSize();

    // Back to the values before Init, without handlers (tests).
    static void ResetStatic();

private:
    static void on_screen_changed();
};
