#include "engine/render/SdlWindowHost.h"

#include "engine/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/WindowContext.h"
#include "platform/EngineLog.h"

#include <SDL.h>

namespace engine {
namespace {

KeyCode keyFromSdl(SDL_Keycode k)
{
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (k - SDLK_KP_1));
    switch (k) {
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_KP_0: return KeyCode::Keypad0;
    case SDLK_KP_PERIOD: return KeyCode::KeypadPeriod;
    case SDLK_KP_DIVIDE: return KeyCode::KeypadDivide;
    case SDLK_KP_MULTIPLY: return KeyCode::KeypadMultiply;
    case SDLK_KP_MINUS: return KeyCode::KeypadMinus;
    case SDLK_KP_PLUS: return KeyCode::KeypadPlus;
    case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_INSERT: return KeyCode::Insert;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_LALT: return KeyCode::LeftAlt;
    default: return KeyCode::None;
    }
}

} // namespace

SdlWindowHost::SdlWindowHost(std::string title, std::function<void()> beforeClose)
    : m_title(std::move(title)), m_beforeClose(std::move(beforeClose))
{
}

SdlWindowHost::~SdlWindowHost()
{
    Close();
}

bool SdlWindowHost::Open(Application& app)
{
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
    m_window->set_eventHandler([this](const void* e) { handle(e); });
    Screen::SetSize(m_window->width(), m_window->height());
    GraphicsDevice::SetBackend(std::move(window));
    SDL_StartTextInput();
    Clipboard::SetBackend(
        [] {
            char* t = SDL_GetClipboardText();
            std::string s = t ? t : "";
            SDL_free(t);
            return s;
        },
        [](const std::string& s) { SDL_SetClipboardText(s.c_str()); });
    m_open = true;
    return true;
}

bool SdlWindowHost::PumpEvents()
{
    return m_window ? m_window->PumpEvents() : true;
}

void SdlWindowHost::Present()
{
    if (IGraphicsBackend* b = GraphicsDevice::backend()) b->Present();
}

void SdlWindowHost::Close()
{
    if (!m_open) return;
    m_open = false;
    if (m_beforeClose) m_beforeClose();
    if (m_window) {
        Clipboard::SetBackend({}, {});
        m_window = nullptr;
        GraphicsDevice::Shutdown();
    }
}

void SdlWindowHost::handle(const void* raw)
{
    const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
    const int h = Screen::height();
    auto post = [](InputEvent ev) { Input::Post(std::move(ev)); };
    switch (e.type) {
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (m_window) Screen::SetSize(m_window->width(), m_window->height());
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: if (m_app) m_app->SetFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: if (m_app) m_app->SetFocus(false); break;
        case SDL_WINDOWEVENT_MINIMIZED: if (m_app) m_app->SetPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED: if (m_app) m_app->SetPaused(false); break;
        default: break;
        }
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        post({InputEvent::Kind::MouseMove, 0, {static_cast<float>(e.motion.x), static_cast<float>(h - e.motion.y)}});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        const int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
        post({e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::MouseDown : InputEvent::Kind::MouseUp, button,
              {static_cast<float>(e.button.x), static_cast<float>(h - e.button.y)}});
        break;
    }
    case SDL_MOUSEWHEEL: {
        InputEvent ev{InputEvent::Kind::Wheel};
        ev.wheel = {static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)};
        post(ev);
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const InputEvent::Kind kind = e.type == SDL_FINGERDOWN   ? InputEvent::Kind::FingerDown
                                      : e.type == SDL_FINGERUP   ? InputEvent::Kind::FingerUp
                                                                 : InputEvent::Kind::FingerMove;
        post({kind, static_cast<int>(e.tfinger.fingerId & 0x7fffffff),
              {e.tfinger.x * static_cast<float>(Screen::width()), (1.0f - e.tfinger.y) * static_cast<float>(h)}});
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const KeyCode k = keyFromSdl(e.key.keysym.sym);
        if (k == KeyCode::None) break;
        InputEvent ev{e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, static_cast<int>(k)};
        ev.repeat = e.key.repeat != 0;
        post(ev);
        break;
    }
    case SDL_TEXTINPUT: {
        InputEvent ev{InputEvent::Kind::Text};
        ev.text = e.text.text;
        post(ev);
        break;
    }
    default: break;
    }
}

} // namespace engine
