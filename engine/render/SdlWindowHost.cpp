#include "engine/render/SdlWindowHost.h"

#include "engine/Redraw.h"
#include "engine/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/ScreenEvents.h"
#include "engine/input/SdlInput.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/WindowContext.h"
#include "platform/EngineLog.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace engine {
namespace {

bool EnvironmentSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

} // namespace

bool SdlWindowHost::DisplayAvailable(std::string* why) {
    auto fail = [&](std::string reason) {
        if (why) *why = std::move(reason);
        return false;
    };
    if (EnvironmentSet("SDL_VIDEODRIVER")) return true;
    if (!EnvironmentSet("DISPLAY") && !EnvironmentSet("WAYLAND_DISPLAY"))
        return fail("neither DISPLAY nor WAYLAND_DISPLAY is set");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(std::string("no video driver: ") + SDL_GetError());
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver ? driver : "";
    if (name.empty() || name == "offscreen" || name == "dummy") {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return fail("SDL found no display server and would draw " +
                    std::string(name.empty() ? "nowhere" : "with its " + std::string(name) + " driver"));
    }
    // The video stays initialised for the window that follows.
    return true;
}

SdlWindowHost::SdlWindowHost(std::string title, std::function<void()> beforeClose)
    : m_title(std::move(title)), m_beforeClose(std::move(beforeClose)) {}

SdlWindowHost::~SdlWindowHost() { Close(); }

bool SdlWindowHost::Open(Application& app) {
    m_app = &app;
    std::string why;
    if (app.isHeadless()) {
        // Off-screen: the headless device (made by RenderHost, or here).
        if (!GraphicsDevice::isReady() && !GraphicsDevice::InitHeadless(Screen::width(), Screen::height(), &why)) {
            platform::EngineLog::Write("no headless drawing: " + why);
            return false;
        }
        m_open = true;
        return true;
    }
    auto window = WindowContext::Create(m_title, Screen::width(), Screen::height(), &why);
    if (!window) {
        // No display: the run goes on headless, so it still draws (and can take
        // its screenshot).
        platform::EngineLog::Write("no window (" + why + "); drawing headless");
        if (!GraphicsDevice::InitHeadless(Screen::width(), Screen::height(), &why)) return false;
        m_open = true;
        return true;
    }
    m_window = window.get();
    m_windowEvents = m_window->onEvent().Connect([this](const void* e) { handle(e); });
    Screen::SetSize(m_window->width(), m_window->height());
    m_shownWidth = Screen::width();
    m_shownHeight = Screen::height();
    GraphicsDevice::SetBackend(std::move(window));
    SDL_StartTextInput();
    SdlInput::UseSystemClipboard();
    ScreenEvents::SetFullScreenHandler([window = m_window](bool on) { window->SetFullScreen(on); });
    m_screenSaverHeld.reset();
    follow_sleep_timeout();
    m_open = true;
    return true;
}

void SdlWindowHost::follow_sleep_timeout() {
    // SDL holds the screen saver off while its video runs unless told otherwise.
    const bool hold = Screen::sleepTimeout() == Screen::kNeverSleep;
    if (m_screenSaverHeld == hold) return;
    m_screenSaverHeld = hold;
    if (hold)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

bool SdlWindowHost::PumpEvents() {
    if (!m_window) return true;
    // The app set another screen size (engine::Screen::SetSize): the window follows.
    if (Screen::width() != m_shownWidth || Screen::height() != m_shownHeight) {
        m_shownWidth = Screen::width();
        m_shownHeight = Screen::height();
        m_window->Resize(m_shownWidth, m_shownHeight);
    }
    follow_sleep_timeout();
    return m_window->PumpEvents();
}

void SdlWindowHost::Present() {
    // Only a newly drawn frame is shown; otherwise the window keeps the last one.
    const std::uint64_t drawn = Redraw::framesDrawn();
    if (drawn == m_presentedFrame) return;
    m_presentedFrame = drawn;
    if (IGraphicsBackend* b = GraphicsDevice::backend()) b->Present();
}

void SdlWindowHost::Close() {
    if (!m_open) return;
    m_open = false;
    if (m_beforeClose) m_beforeClose();
    if (m_window) {
        Clipboard::SetBackend({}, {});
        ScreenEvents::SetFullScreenHandler({});
        m_windowEvents.Reset();
        m_window = nullptr;
        GraphicsDevice::Shutdown();
    }
}

void SdlWindowHost::handle(const void* raw) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
    // Pointer, keys, text and the window's size become engine input and screen.
    SdlInput::HandleEvent(raw);
    switch (e.type) {
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
            // The window's picture was lost: draw it again.
            Redraw::MarkDirty();
            break;
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The picture must fit a new size: draw it again. A size the window took
            // (the user, the desktop) is the screen's now.
            Redraw::MarkDirty();
            m_shownWidth = Screen::width();
            m_shownHeight = Screen::height();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (m_app) m_app->SetFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (m_app) m_app->SetFocus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (m_app) m_app->SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            Redraw::MarkDirty();
            if (m_app) m_app->SetPaused(false);
            break;
        default: break;
        }
        break;
    default: break;
    }
}

} // namespace engine
