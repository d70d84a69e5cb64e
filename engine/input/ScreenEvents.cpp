#include "engine/input/ScreenEvents.h"

#include <utility>
#include <vector>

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
    std::vector<std::pair<ScreenEvents::ListenerId, std::function<void()>>> listeners;
    ScreenEvents::ListenerId next = 1;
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
    S().fullScreen = on;
    if (S().fullScreenHandler) S().fullScreenHandler(on);
}
void ScreenEvents::SetFullScreenHandler(std::function<void(bool)> handler) {
    S().fullScreenHandler = std::move(handler);
}

ScreenEvents::ListenerId ScreenEvents::AddChangedListener(std::function<void()> listener) {
    auto id = S().next++;
    S().listeners.emplace_back(id, std::move(listener));
    return id;
}

void ScreenEvents::RemoveChangedListener(ListenerId id) {
    auto& l = S().listeners;
    for (auto it = l.begin(); it != l.end(); ++it)
        if (it->first == id) {
            l.erase(it);
            return;
        }
}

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
    if (!changed) return;
    auto snapshot = s.listeners;
    for (auto& [id, fn] : snapshot)
        if (fn) fn();
}

void ScreenEvents::Reset() {
    auto handler = std::move(S().fullScreenHandler);
    S() = State{};
    S().fullScreenHandler = std::move(handler);
}

} // namespace engine
