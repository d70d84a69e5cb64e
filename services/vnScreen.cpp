/*
 * Keeps the screen model in one State object reached through S(), which the static methods read
 * and write without a lock. Init fills it, connects on_screen_changed to the toolkit's screen
 * event and hands the orientation to SetOrientation, which passes it to the platform through
 * Permit. After that, data flows the other way: on_screen_changed turns the platform's safe area
 * and orientation into stored values and raises the delegates. The safe-area sizes are not stored;
 * they are worked out from the platform and the camera at each call.
 */
#include "services/vnScreen.h"

#include "engine/Device.h"
#include "engine/Rect.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplSystem.h"

#include <cmath>

namespace {

using E = EVnScreenOrientation;

// The defaults are what callers see before Init, and again after ResetStatic, which assigns a
// fresh State.
struct State {
    int height = 0;
    int width = 0;
    engine::Vector2 delta;
    E eOrientation = E::Portrait;
    float appHeight = 2;
    float appWidth = 2;
    bool isMapStyle = false;
    kplAlignUtility::EMode alignmentMode = kplAlignUtility::EMode::Center;
    vnScreenAppHeigthChange onAppHeigthChange;
    vnScreenAppWidthChange onAppWidthChange;
    vnScreenOrientationChange onScreenOrientationChange;
    bool isForced = false;
    kpl::ScopedConnection screenChanged;
};

// Constructed at first use, so a caller that runs during static initialisation still finds it
// ready.
State& S() {
    static State s;
    return s;
}

kplIGui3dOrthogonalCameraProController* MainCamera() { return kpl::Stage::Gui::System::mainCamera(); }

engine::Vector2 CameraDelta() {
    auto* camera = MainCamera();
    if (!camera) return {};
    const engine::Vector3 d = camera->worldViewDelta();
    return {d.x, d.y};
}

// World units covered by one pixel, across and down; a pixel count times this gives world units.
// Without a camera it is (0, 0), so sizes derived from it become 0.
engine::Vector2 PixelSize() {
    auto* camera = MainCamera();
    return camera ? camera->pixelSize() : engine::Vector2();
}

bool IsLandscape(E o) { return o == E::LandscapeLeft || o == E::LandscapeRight; }

// Pixels the safe area leaves out of the screen, across and down.
float WidthCut() { return static_cast<float>(engine::Screen::width()) - engine::Screen::safeArea().width; }
float HeightCut() { return static_cast<float>(engine::Screen::height()) - engine::Screen::safeArea().height; }

// The four permissions are set before the request, so the request is made against the new set and
// not the previous one.
void Permit(bool portrait, bool upsideDown, bool left, bool right, engine::EScreenOrientation requested) {
    engine::Screen::set_autorotateToPortrait(portrait);
    engine::Screen::set_autorotateToPortraitUpsideDown(upsideDown);
    engine::Screen::set_autorotateToLandscapeLeft(left);
    engine::Screen::set_autorotateToLandscapeRight(right);
    engine::Screen::set_requestedOrientation(requested);
}

} // namespace

std::string ToString(EVnScreenOrientation o) {
    switch (o) {
    case E::Portrait: return "Portrait";
    case E::LandscapeLeft: return "LandscapeLeft";
    case E::LandscapeRight: return "LandscapeRight";
    case E::PortraitUpsideDown: return "PortraitUpsideDown";
    case E::AutoRotation: return "AutoRotation";
    case E::Unknown: return "Unknown";
    case E::Tav: return "Tav";
    }
    // Reached by a value outside the enumerators: a cast from 9 gives "9".
    return std::to_string(static_cast<int>(o));
}

int vnScreen::Width() { return S().width; }
int vnScreen::Height() { return S().height; }

engine::Vector2 vnScreen::Delta() {
    return engine::Device::type() == engine::EDeviceType::Handheld ? S().delta : CameraDelta();
}

EVnScreenOrientation vnScreen::orientation() { return S().eOrientation; }
bool vnScreen::IsForced() { return S().isForced; }
bool vnScreen::IsMapStyle() { return S().isMapStyle; }
void vnScreen::set_IsMapStyle(bool v) { S().isMapStyle = v; }
float vnScreen::AppWidth() { return S().appWidth; }
float vnScreen::AppHeight() { return S().appHeight; }

void vnScreen::SetAppHeight(float value, bool refresh) {
    // Written as a negated >= because comparisons with NaN are false: a test for value < 0 would
    // let NaN through. Zero is accepted.
    if (!(value >= 0)) return;
    // Stored before the event, so a handler that reads AppHeight already gets the new value.
    S().appHeight = value;
    if (refresh) S().onAppHeigthChange(value);
}

void vnScreen::SetAppWidth(float value, bool refresh) {
    if (!(value >= 0)) return;
    S().appWidth = value;
    if (refresh) S().onAppWidthChange(value);
}

kplAlignUtility::EMode vnScreen::AlignmentMode() { return S().alignmentMode; }
void vnScreen::set_AlignmentMode(kplAlignUtility::EMode mode) { S().alignmentMode = mode; }
void vnScreen::SetAlignmentMode(kplAlignUtility::EMode mode) { S().alignmentMode = mode; }

vnScreenAppHeigthChange& vnScreen::onAppHeigthChange() { return S().onAppHeigthChange; }
vnScreenAppWidthChange& vnScreen::onAppWidthChange() { return S().onAppWidthChange; }
vnScreenOrientationChange& vnScreen::onScreenOrientationChange() { return S().onScreenOrientationChange; }

void vnScreen::Init(EVnScreenOrientation orientation, bool isForced, bool) {
    State& s = S();
    s.height = engine::Screen::height();
    s.width = engine::Screen::width();
    s.appHeight = 0.5f;
    s.appWidth = 0.5f;
    s.eOrientation = orientation;
    s.isForced = isForced;
    s.delta = CameraDelta();
    if (!s.screenChanged.connected())
        s.screenChanged = kpl::Stage::kplSystem::onScreenChangedCallback().Connect(&vnScreen::on_screen_changed);
    // Init leaves isMapStyle alone, so a flag set beforehand still decides what is applied here.
    SetOrientation(orientation);
}

void vnScreen::on_screen_changed() {
    State& s = S();
    const engine::Rect safe = engine::Screen::safeArea();
    const engine::Vector2 pixel = PixelSize();
    // A safe area of 1000 x 2000 pixels with a pixel of 0.002 units gives an app area of 2 x 4.
    // Without a camera it becomes 0 x 0, since 0 passes the setters' check.
    SetAppHeight(safe.height * pixel.y, true);
    SetAppWidth(safe.width * pixel.x, true);
    const E now = ToEVnScreenOrientation(engine::Screen::orientation());
    // The stored value may still be the setting given to Init: after Init with Tav, a first change
    // seen in portrait differs from Tav, so Portrait replaces it and the event is raised.
    if (now != s.eOrientation) {
        s.eOrientation = now;
        s.onScreenOrientationChange(now);
    }
    s.onAppHeigthChange(s.appHeight);
    s.onAppWidthChange(s.appWidth);
}

void vnScreen::SetOrientation(EVnScreenOrientation orientation) {
    using P = engine::EScreenOrientation;
    // The flag wins over the argument, Unknown included.
    if (S().isMapStyle) {
        Permit(true, true, true, true, P::AutoRotation);
        return;
    }
    switch (orientation) {
    case E::Portrait: Permit(true, false, false, false, P::Portrait); break;
    case E::LandscapeLeft: Permit(false, false, true, false, P::LandscapeLeft); break;
    case E::LandscapeRight: Permit(false, false, false, true, P::LandscapeRight); break;
    case E::PortraitUpsideDown: Permit(false, true, false, false, P::PortraitUpsideDown); break;
    case E::AutoRotation: Permit(true, true, true, true, P::AutoRotation); break;
    // Automatic rotation is requested, but the permissions confine it to the two portrait
    // positions.
    case E::Tav: Permit(true, true, false, false, P::AutoRotation); break;
    default: break;
    }
}

EVnScreenOrientation vnScreen::ToEVnScreenOrientation(engine::EScreenOrientation orientation) {
    using P = engine::EScreenOrientation;
    switch (orientation) {
    case P::Portrait: return E::Portrait;
    case P::PortraitUpsideDown: return E::PortraitUpsideDown;
    case P::LandscapeLeft: return E::LandscapeLeft;
    case P::LandscapeRight: return E::LandscapeRight;
    case P::AutoRotation: return E::AutoRotation;
    default: return E::Unknown;
    }
}

EVnScreenOrientation vnScreen::ToEVnScreenOrientation(std::string_view text) {
    struct Name {
        const char* name;
        const char* digit;
        E value;
    };
    // The digits are the enumerators' numeric values, so "2" and "LandscapeRight" give the same
    // result. A change to the enum's numbering must be carried over here.
    static constexpr Name names[] = {{"Portrait", "0", E::Portrait},
                                     {"LandscapeLeft", "1", E::LandscapeLeft},
                                     {"LandscapeRight", "2", E::LandscapeRight},
                                     {"PortraitUpsideDown", "3", E::PortraitUpsideDown},
                                     {"AutoRotation", "4", E::AutoRotation}};
    for (const Name& n : names)
        if (text == n.name || text == n.digit) return n.value;
    return E::Unknown;
}

engine::EScreenOrientation vnScreen::ToStageScreenOrientation(EVnScreenOrientation orientation) {
    using P = engine::EScreenOrientation;
    switch (orientation) {
    case E::Portrait: return P::Portrait;
    case E::LandscapeLeft: return P::LandscapeLeft;
    case E::LandscapeRight: return P::LandscapeRight;
    case E::PortraitUpsideDown: return P::PortraitUpsideDown;
    case E::AutoRotation: return P::AutoRotation;
    // Tav ends here too, so converting it to the platform's type and back gives Unknown.
    default: return P::Unknown;
    }
}

// Half the cut, one side's share if it is split evenly: 100 pixels cut at 0.002 units each give
// 0.1.
float vnScreen::SafeAreaDeltaWidth() { return WidthCut() * 0.5f * PixelSize().x; }
float vnScreen::SafeAreaDeltaHeight() { return HeightCut() * 0.5f * PixelSize().y; }

float vnScreen::SafeBarTopSize() { return IsLandscape(S().eOrientation) ? 0.0f : HeightCut() * 0.5f * PixelSize().y; }

// With 100 pixels cut at 0.002 units each, portrait gives 0.1 here and 0.1 at the top; landscape
// gives 0.2 here and 0 at the top.
float vnScreen::SafeBarBottomSize() {
    return IsLandscape(S().eOrientation) ? HeightCut() * PixelSize().y : HeightCut() * 0.5f * PixelSize().y;
}

// The fresh State also replaces screenChanged, so the next Init connects again.
void vnScreen::ResetStatic() { S() = State(); }
