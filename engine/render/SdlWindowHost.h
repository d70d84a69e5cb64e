#pragma once
// The application's display: an SDL2 window drawing with the renderer, whose events
// become engine input (through SdlInput), screen size, focus and pause changes; or,
// for a headless application, the off-screen device. When no window can be opened
// (no display) it draws headless. It shows a frame only when the renderer drew a new
// one; an exposed, shown or resized window is drawn again. A screen size the app sets
// (engine::Screen::SetSize) resizes the window before the next frame, and the screen's
// sleep time-out (engine::Screen::sleepTimeout) decides before each frame whether the
// desktop's screen saver may run: not while the screen never sleeps.
#include "engine/Application.h"
#include "platform/Delegate.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {

class WindowContext;

class SdlWindowHost final : public IWindowHost {
public:
    // `beforeClose` runs while the window still shows the last frame.
    explicit SdlWindowHost(std::string title, std::function<void()> beforeClose = {});
    ~SdlWindowHost() override;

    // True when a window would show on a real display: the user chose SDL's video
    // driver (SDL_VIDEODRIVER, taken as it stands), or a display server is named
    // (DISPLAY or WAYLAND_DISPLAY) and SDL's video starts on a driver other than its
    // off-screen or dummy one. False with the reason otherwise.
    static bool DisplayAvailable(std::string* why = nullptr);

    bool Open(Application& app) override;
    bool PumpEvents() override;
    void Present() override;
    void Close() override;

private:
    void handle(const void* sdlEvent);
    void follow_sleep_timeout();

    std::string m_title;
    std::function<void()> m_beforeClose;
    Application* m_app = nullptr;
    WindowContext* m_window = nullptr; // owned by the graphics device
    kpl::ScopedConnection m_windowEvents;
    bool m_open = false;
    std::uint64_t m_presentedFrame = 0; // Redraw::framesDrawn() when last shown
    // The screen size the window was last given or reported.
    int m_shownWidth = 0;
    int m_shownHeight = 0;
    // Whether the screen saver is held off, as last set (none before the first frame).
    std::optional<bool> m_screenSaverHeld;
};

} // namespace engine
