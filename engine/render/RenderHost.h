#pragma once
// Puts drawing into an application's run: a window (SdlWindowHost) or, with
// `--headless`, Mesa's software renderer without any display (its context made at once,
// or aside while the scene is made: Options::startDeviceAside); the renderer in the
// world's render stage; and with `--screenshot FILE.png` a PNG of what the last
// frame showed, written when the run ends.
//
//   ApplicationOptions opts;  ApplicationOptions::Parse(argc, argv, opts);
//   Application app(opts);
//   RenderHost::Options ro;   RenderHost::ParseArguments(opts.rest, ro);
//   RenderHost::Attach(app, ro);
//   int rc = app.Run();
//   if (!RenderHost::Finish()) rc = 1;
//
// process-wide: the options and the screenshot state, because one application runs per process.
#include <string>
#include <vector>

namespace engine {

class Application;

class RenderHost {
public:
    struct Options {
        std::string title = "TAV";
        std::string screenshotPath; // empty: none
        int width = 0;              // with height: the screen size; 0 keeps engine::Screen's
        int height = 0;
        // A headless application's device: its context made on a thread of its own while
        // the caller goes on (until AwaitDevice, which the first frame does otherwise),
        // instead of at once in Attach.
        bool startDeviceAside = false;
    };

    // Reads "--screenshot FILE.png" and "--size WxH", ignoring every other
    // argument. False with the reason in `error` for a missing or bad value.
    static bool ParseArguments(const std::vector<std::string>& args, Options& options, std::string* error = nullptr);

    // Installs the window host and the renderer; a headless application gets its
    // headless device at once. False with the reason when that device cannot be
    // made (EGL missing).
    static bool Attach(Application& app, const Options& options, std::string* error = nullptr);
    // Waits for a device that Attach started aside and makes it current here; false with
    // the reason when it cannot be made (EGL missing). True at once without one pending.
    static bool AwaitDevice(std::string* error = nullptr);
    // Writes the screenshot if one was asked for and not yet written (false when
    // writing fails; none after a missing required resource) and ends the device.
    static bool Finish();
};

} // namespace engine
