/*
 * Keeps one process-wide record of the screen and raises the changed event when Poll finds the
 * screen different from that record. The device orientation and the full-screen mode sit in the
 * same record but take no part in the comparison.
 */
#include "engine/input/ScreenEvents.h"

#include <utility>

namespace engine {

namespace {

struct State {
    EDeviceOrientation device = EDeviceOrientation::Unknown;
    bool fullScreen = false;
    std::function<void(bool)> fullScreenHandler;
    bool seen = false;
    int w = 0, h = 0;
    float dpi = 0;
    EScreenOrientation orientation = EScreenOrientation::Unknown;
    Rect safe;
    kpl::Delegate<void()> changedEvent;
};

State& S() {
    static State s;
    return s;
}

} // namespace

EDeviceOrientation ScreenEvents::deviceOrientation() { return S().device; }
void ScreenEvents::set_deviceOrientation(EDeviceOrientation o) { S().device = o; }
bool ScreenEvents::fullScreen() { return S().fullScreen; }
void ScreenEvents::set_fullScreen(bool on) {
    if (S().fullScreen == on) return;
    // Stored before the handler runs, so a handler that reads the mode sees the new one, and
    // setting the same value again from there ends at the check above.
    S().fullScreen = on;
    if (S().fullScreenHandler) S().fullScreenHandler(on);
}
void ScreenEvents::SetFullScreenHandler(std::function<void(bool)> handler) {
    S().fullScreenHandler = std::move(handler);
}

kpl::Delegate<void()>& ScreenEvents::onChanged() { return S().changedEvent; }

void ScreenEvents::Poll() {
    State& s = S();
    Rect safe = Screen::safeArea();
    bool changed = !s.seen || s.w != Screen::width() || s.h != Screen::height() || s.dpi != Screen::dpi() ||
                   s.orientation != Screen::orientation() || !(s.safe == safe);
    s.seen = true;
    s.w = Screen::width();
    s.h = Screen::height();
    s.dpi = Screen::dpi();
    s.orientation = Screen::orientation();
    s.safe = safe;
    // Raised after the new values are stored: a handler that polls again finds no difference and
    // doesn't raise it a second time.
    if (changed) s.changedEvent();
}

void ScreenEvents::Reset() {
    // The window's handler survives the reset, and it isn't told that the mode went back to false.
    auto handler = std::move(S().fullScreenHandler);
    S() = State{};
    S().fullScreenHandler = std::move(handler);
}

} // namespace engine
