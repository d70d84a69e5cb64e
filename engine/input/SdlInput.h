#pragma once
// Turns the window's SDL2 events (mouse, touch fingers, keyboard, text input) into
// engine input events, with y turned to count from the bottom of the window.
// The window host hands every event to HandleEvent (a handler of
// WindowContext::onEvent).
namespace engine {

class SdlInput {
public:
    static void HandleEvent(const void* sdlEvent);
    // Uses the SDL clipboard for engine::Clipboard (call once a window is open).
    static void UseSystemClipboard();
};

} // namespace engine
