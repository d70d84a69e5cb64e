#pragma once
// Starts drawing for an application: a headless device (`--headless`) or a window,
// the renderer in the world's render stage, and at the end the screenshot asked
// for with `--screenshot FILE.png` (what the last frame showed).
#include <string>
#include <vector>

namespace engine {

class World;

class RenderHost {
public:
    struct Options {
        bool headless = false;
        int width = 1280;
        int height = 720;
        std::string title = "TAV";
        std::string screenshotPath;  // empty: none
    };

    // Reads "--headless", "--screenshot FILE" and "--size WxH" from the arguments,
    // ignoring all others. False with the reason in `error` for a missing or bad
    // value (a screenshot path must end in ".png").
    static bool ParseArguments(const std::vector<std::string>& args, Options& options, std::string* error = nullptr);

    // Opens the device (headless, or a window; without a display a window falls
    // back to headless with a log line) and installs the renderer in `world`.
    // False with the reason when no device can be made at all.
    static bool Start(const Options& options, World& world, std::string* error = nullptr);
    // Handles window events; false once the window was closed (always true headless).
    static bool PumpEvents();
    // Writes the screenshot if one was asked for (false when that fails) and ends
    // the device.
    static bool Finish();
    static bool isHeadless();
};

} // namespace engine
