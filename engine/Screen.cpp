/*
 * Keeps the screen's values in one process-wide record that the getters read and the setters
 * overwrite. Changes of size or safe area and a reset ask for a redraw; the other setters only
 * store. A bad size is refused and leaves the old one in place, whereas a bad dpi is replaced by
 * 0.
 */
#include "engine/Screen.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Redraw.h"

namespace engine {
namespace {
// These initial values are also what Reset restores.
struct State {
    int width = 1280;
    int height = 720;
    float dpi = 0.0f;
    EScreenOrientation orientation = EScreenOrientation::LandscapeLeft;
    Rect safeArea;
    bool hasSafeArea = false;
    int sleepTimeout = Screen::kSystemSetting;
    EScreenOrientation requested = EScreenOrientation::AutoRotation;
    bool toPortrait = true;
    bool toPortraitUpsideDown = true;
    bool toLandscapeLeft = true;
    bool toLandscapeRight = true;
};
// Built on first use, so it is ready even when called while other statics are being initialised.
State& S() {
    static State s;
    return s;
}
} // namespace

std::string ToString(EScreenOrientation o) {
    switch (o) {
    case EScreenOrientation::Unknown: return "Unknown";
    case EScreenOrientation::Portrait: return "Portrait";
    case EScreenOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
    case EScreenOrientation::LandscapeLeft: return "LandscapeLeft";
    case EScreenOrientation::LandscapeRight: return "LandscapeRight";
    case EScreenOrientation::AutoRotation: return "AutoRotation";
    }
    // Reached only by a value outside the enum, so a cast 9 gives "9".
    return std::to_string(static_cast<int>(o));
}

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
float Screen::dpi() { return S().dpi; }
EScreenOrientation Screen::orientation() { return S().orientation; }
int Screen::sleepTimeout() { return S().sleepTimeout; }

Rect Screen::safeArea() {
    const State& s = S();
    // The fallback is computed on each call and so follows SetSize; an area that was set keeps its
    // own numbers when the size changes.
    return s.hasSafeArea ? s.safeArea : Rect(0, 0, static_cast<float>(s.width), static_cast<float>(s.height));
}

void Screen::SetSize(int width, int height) {
    if (width < 1 || height < 1) {
        Log::Error("screen size " + std::to_string(width) + " x " + std::to_string(height) + " refused");
        return;
    }
    // Repeating the current size costs no redraw.
    if (S().width == width && S().height == height) return;
    S().width = width;
    S().height = height;
    Redraw::MarkDirty();
}

// NaN, infinity, zero and negative values all become 0, the "not reported" value.
void Screen::set_dpi(float dpi) { S().dpi = std::isfinite(dpi) && dpi > 0.0f ? dpi : 0.0f; }
void Screen::set_orientation(EScreenOrientation o) { S().orientation = o; }

void Screen::set_safeArea(const Rect& area) {
    Redraw::MarkDirty();
    State& s = S();
    // Both sides must be positive: an area of 0 x 50 brings back the whole screen, as does a NaN
    // side.
    s.hasSafeArea = area.width > 0.0f && area.height > 0.0f;
    s.safeArea = area;
}

// Stored without a range check, since the negative settings share this integer with the seconds.
void Screen::set_sleepTimeout(int seconds) { S().sleepTimeout = seconds; }

EScreenOrientation Screen::requestedOrientation() { return S().requested; }
void Screen::set_requestedOrientation(EScreenOrientation o) { S().requested = o; }
bool Screen::autorotateToPortrait() { return S().toPortrait; }
void Screen::set_autorotateToPortrait(bool v) { S().toPortrait = v; }
bool Screen::autorotateToPortraitUpsideDown() { return S().toPortraitUpsideDown; }
void Screen::set_autorotateToPortraitUpsideDown(bool v) { S().toPortraitUpsideDown = v; }
bool Screen::autorotateToLandscapeLeft() { return S().toLandscapeLeft; }
void Screen::set_autorotateToLandscapeLeft(bool v) { S().toLandscapeLeft = v; }
bool Screen::autorotateToLandscapeRight() { return S().toLandscapeRight; }
void Screen::set_autorotateToLandscapeRight(bool v) { S().toLandscapeRight = v; }

void Screen::Reset() {
    // Overwrites every field at once, including the sleep timeout, which returns to
    // kSystemSetting.
    S() = State();
    Redraw::MarkDirty();
}

} // namespace engine
