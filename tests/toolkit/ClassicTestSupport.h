#pragma once
// Pieces of the classic widget tests: a GUI system started with the panels and the
// classic widgets installed (PanelsTest) on a screen of the fixture's size, classic
// widgets made by their classic creators under the classic parent on layer 30, scripts
// played from the current frame, and the screens of classic widgets.
#include "tests/toolkit/PanelsTestSupport.h"

#include "toolkit/classic/kplGui3dSystem.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace toolkit_test {

// The controller of a widget a classic creator made, as `C`.
template <class C>
C& ControllerOf(const kplGui3dSystem::Widget& w) {
    auto* c = dynamic_cast<C*>(w.controller);
    EXPECT_NE(nullptr, c);
    return *c;
}

class ClassicTest : public PanelsTest {
protected:
    // A fixture sets these in its constructor: the screen, whether SetUp starts the GUI
    // system, and on which road (desktop input or the on-screen keyboard).
    int screenWidth = 1080, screenHeight = 1920;
    bool startInSetUp = true, desktop = true;

    void SetUp() override {
        PanelsTest::SetUp();
        engine::Screen::SetSize(screenWidth, screenHeight);
        if (startInSetUp) StartPanels(desktop);
    }

    // Plays `script`, whose frame numbers count from the current frame (1: the next
    // one), for `frames` frames.
    void Play(const std::string& script, int frames) {
        const long base = static_cast<long>(world->time().frameCount);
        std::istringstream in(script);
        std::string line, shifted;
        while (std::getline(in, line)) {
            const std::size_t space = line.find(' ');
            if (line.empty() || space == std::string::npos) continue;
            shifted += std::to_string(base + std::stol(line.substr(0, space))) + line.substr(space) + "\n";
        }
        Script(shifted);
        Frames(frames);
    }
    // A click on the middle of `item` and the frames to deliver it.
    void Click(const kplIGui3dItem& item) { Play(std::string(desktop ? "1 click " : "1 tap ") + Px(item) + "\n", 4); }
};

class ClassicScreenTest : public PanelsScreenTest {};

} // namespace toolkit_test
