/*
 * Translates SDL events into the engine's own and connects the clipboard to SDL. Mouse, finger,
 * key and text events each fill one InputEvent, which is posted at the end of HandleEvent. Window
 * and display events post nothing: they write the new size and orientation straight to Screen and
 * ScreenEvents, where the next ScreenEvents::Poll finds the change in size or orientation. Events
 * of other kinds are dropped.
 */
#include "engine/input/SdlInput.h"

#include "engine/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/ScreenEvents.h"

#include <SDL.h>

#include <cmath>

namespace engine {

namespace {

// Maps runs that are contiguous in both numberings by offset and the rest one by one. A key the
// engine has no code for gives None, which HandleEvent drops.
KeyCode FromSdl(SDL_Keycode k) {
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    // SDL orders the keypad digits 1 to 9 and then 0, so the run starts at 1 and 0 has a case of
    // its own below. SDLK_KP_3 is 2 past SDLK_KP_1 and gives Keypad3.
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
    case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
    case SDLK_KP_PERIOD: return KeyCode::KeypadPeriod;
    case SDLK_KP_DIVIDE: return KeyCode::KeypadDivide;
    case SDLK_KP_MULTIPLY: return KeyCode::KeypadMultiply;
    case SDLK_KP_MINUS: return KeyCode::KeypadMinus;
    case SDLK_KP_PLUS: return KeyCode::KeypadPlus;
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

// SDL counts y from the top and the engine from the bottom. The -1 keeps the result within the
// rows: at a height of 600, y 0 becomes 599 and y 599 becomes 0.
Vector2 WindowPoint(int x, int y) { return {static_cast<float>(x), static_cast<float>(Screen::height() - 1 - y)}; }

} // namespace

void SdlInput::HandleEvent(const void* sdlEvent) {
    if (!sdlEvent) return;
    const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
    using K = InputEvent::Kind;
    InputEvent out;
    switch (e.type) {
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return; // fingers come as touches
        out.kind = K::MouseMove;
        out.position = WindowPoint(e.motion.x, e.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // SDL can also report a finger as a mouse with this id; letting it through would count one
        // touch twice, as a finger and as a button.
        if (e.button.which == SDL_TOUCH_MOUSEID) return;
        // SDL numbers left, middle and right 1, 2, 3; the engine has left 0, right 1, middle 2.
        // Further buttons only shift down by one, so SDL's 4 becomes 3.
        int b = e.button.button == SDL_BUTTON_LEFT     ? 0
                : e.button.button == SDL_BUTTON_RIGHT  ? 1
                : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                       : e.button.button - 1;
        out.kind = e.type == SDL_MOUSEBUTTONDOWN ? K::MouseDown : K::MouseUp;
        out.id = b;
        out.position = WindowPoint(e.button.x, e.button.y);
        break;
    }
    case SDL_MOUSEWHEEL:
        out.kind = K::Wheel;
        out.position = WindowPoint(e.wheel.mouseX, e.wheel.mouseY); // where the pointer is
        out.wheel = {static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)};
        // With a flipped ("natural") scroll direction SDL reports the amounts with the opposite
        // sign; turning them back gives the same meaning under either setting.
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) out.wheel = out.wheel * -1.0f;
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        out.kind = e.type == SDL_FINGERDOWN ? K::FingerDown : e.type == SDL_FINGERUP ? K::FingerUp : K::FingerMove;
        // SDL's finger ids have 64 bits; the mask keeps the low 31, so the id fits an int and is
        // never negative.
        out.id = static_cast<int>(e.tfinger.fingerId & 0x7FFFFFFF);
        // Finger positions come as fractions of the window, from 0 to 1, and are scaled to the
        // screen size. At a height of 600, a y of 0.25 from the top becomes 450 from the bottom.
        out.position = {e.tfinger.x * static_cast<float>(Screen::width()),
                        (1.0f - e.tfinger.y) * static_cast<float>(Screen::height())};
        // The first finger event is what proves that there is a touch device.
        Input::set_touchSupported(true);
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        KeyCode k = FromSdl(e.key.keysym.sym);
        if (k == KeyCode::None) return;
        out.kind = e.type == SDL_KEYDOWN ? K::KeyDown : K::KeyUp;
        out.id = static_cast<int>(k);
        // Held keys arrive as further key-down events; the flag lets the receiver tell them from
        // the first press.
        out.repeat = e.key.repeat != 0;
        break;
    }
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
            int w = e.window.data1, h = e.window.data2;
            // The event's size is in window units, which on a high-density display differ from
            // pixels. The drawable size replaces it when the window is still known; otherwise the
            // event's numbers stand.
            if (SDL_Window* win = SDL_GetWindowFromID(e.window.windowID)) SDL_GL_GetDrawableSize(win, &w, &h);
            // A size of zero is ignored, so the screen keeps its last usable size.
            if (w > 0 && h > 0) Screen::SetSize(w, h);
            // A square window counts as landscape.
            if (w > 0 && h > 0)
                Screen::set_orientation(w >= h ? EScreenOrientation::LandscapeLeft : EScreenOrientation::Portrait);
        }
        return;
    case SDL_DISPLAYEVENT:
        if (e.display.event == SDL_DISPLAYEVENT_ORIENTATION) {
            switch (e.display.data1) {
            case SDL_ORIENTATION_LANDSCAPE:
                Screen::set_orientation(EScreenOrientation::LandscapeLeft);
                ScreenEvents::set_deviceOrientation(EDeviceOrientation::LandscapeLeft);
                break;
            case SDL_ORIENTATION_LANDSCAPE_FLIPPED:
                Screen::set_orientation(EScreenOrientation::LandscapeRight);
                ScreenEvents::set_deviceOrientation(EDeviceOrientation::LandscapeRight);
                break;
            case SDL_ORIENTATION_PORTRAIT:
                Screen::set_orientation(EScreenOrientation::Portrait);
                ScreenEvents::set_deviceOrientation(EDeviceOrientation::Portrait);
                break;
            case SDL_ORIENTATION_PORTRAIT_FLIPPED:
                Screen::set_orientation(EScreenOrientation::PortraitUpsideDown);
                ScreenEvents::set_deviceOrientation(EDeviceOrientation::PortraitUpsideDown);
                break;
            // An unknown orientation leaves the last known values in place.
            default: break;
            }
        }
        return;
    // Typed characters come apart from the key events, so one key press can post both a KeyDown
    // and a Text.
    case SDL_TEXTINPUT:
        out.kind = K::Text;
        out.text = e.text.text;
        break;
    default: return;
    }
    Input::Post(std::move(out));
}

void SdlInput::UseSystemClipboard() {
    Clipboard::SetBackend(
        [] {
            std::string s;
            // SDL hands over a string that the caller must release with SDL_free, so it is copied
            // first. A null result gives an empty string.
            if (char* t = SDL_GetClipboardText()) {
                s = t;
                SDL_free(t);
            }
            return s;
        },
        [](const std::string& s) { SDL_SetClipboardText(s.c_str()); });
}

} // namespace engine
