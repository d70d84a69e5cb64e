/*
 * Feeds hand-built SDL events to SdlInput::HandleEvent and checks what Input makes of them, after
 * NewFrame in one test and through a filter in the other. The screen size is set first because SDL
 * counts rows from the top and Input from the bottom, so y is converted with the height.
 */
#include "engine/input/SdlInput.h"
#include "engine/Screen.h"
#include "engine/input/Input.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

TEST(SdlInput, WindowEventsBecomeInputWithTheOriginBottomLeft) {
    Input::Reset();
    Screen::SetSize(800, 600);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 0; // top row of the window
    SdlInput::HandleEvent(&e);
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.sym = SDLK_KP_ENTER;
    SdlInput::HandleEvent(&k);
    SDL_Event t{};
    t.type = SDL_TEXTINPUT;
    SDL_strlcpy(t.text.text, "\xC3\xA9", sizeof t.text.text);
    SdlInput::HandleEvent(&t);
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.fingerId = 5;
    // SDL gives finger positions as fractions of the window: x is 0.5 * 800 = 400, y is (1 - 0.25)
    // * 600 = 450.
    f.tfinger.x = 0.5f;
    f.tfinger.y = 0.25f;
    SdlInput::HandleEvent(&f);
    SDL_Event unknown{};
    unknown.type = SDL_KEYDOWN;
    unknown.key.keysym.sym = SDLK_CAPSLOCK; // not a key the app reads
    SdlInput::HandleEvent(&unknown);
    // Neither a key without a mapping nor a null event may disturb the events around them.
    SdlInput::HandleEvent(nullptr);
    Input::NewFrame(1.0);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // Row 0 is the top one, so y becomes 600 - 1 - 0 = 599.
    EXPECT_EQ(Input::mousePosition(), Vector3(10, 599, 0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::KeypadEnter));
    EXPECT_EQ(Input::inputString(), "\xC3\xA9");
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 5);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(400, 450));
    Input::Reset();
    Screen::Reset();
}

// A wheel turn carries where the pointer is in the window, so that what lies under it
// (a web page in its frame) can take it.
TEST(SdlInput, AWheelTurnCarriesThePointersPosition) {
    Input::Reset();
    Screen::SetSize(800, 600);
    std::vector<InputEvent> seen;
    Input::SetFilter([&](const InputEvent& e) {
        seen.push_back(e);
        return false;
    });
    SDL_Event w{};
    w.type = SDL_MOUSEWHEEL;
    w.wheel.y = 1;
    w.wheel.mouseX = 120;
    w.wheel.mouseY = 100;
    SdlInput::HandleEvent(&w);
    // The same turn marked as flipped has its sign reversed, so y = 1 arrives as -1.
    w.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    SdlInput::HandleEvent(&w);
    Input::SetFilter(nullptr);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].kind, InputEvent::Kind::Wheel);
    EXPECT_EQ(seen[0].position, Vector2(120, 499));
    EXPECT_EQ(seen[0].wheel, Vector2(0, 1));
    EXPECT_EQ(seen[1].wheel, Vector2(0, -1));
    Input::Reset();
    Screen::Reset();
}
