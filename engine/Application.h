#pragma once
// The application's run loop: owns the world and steps it frame after frame until a
// quit is asked for (or, with --frames N, for N frames), pacing frames to the target
// frame rate when one is set (a window without one waits a display refresh after a
// frame that drew nothing). The display host that the rendering library installed
// (SetWindowHostFactory) opens a window, or with --headless draws off-screen and opens
// none. Without a host nothing is drawn.
//
// At the end of the run every component hears OnQuit, the preferences are saved and
// the window closes; the world (and every object) goes with the Application.
//
// With the environment variable TAV_PROGRESS_FILE set, the loop keeps the number of
// frames done in that file (a test that runs the program watches it to tell a slow run
// from one that hangs).
//
// process-wide: the window host factory, because the rendering library installs it once for every run.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/World.h"
#include "platform/Clock.h"

namespace engine {

class Application;

// What a display (a window, or an off-screen surface when headless) offers the loop.
// Installed by a higher library at start-up.
class IWindowHost {
public:
    virtual ~IWindowHost() = default;
    // Opens the window, or with app.isHeadless() an off-screen surface and no window
    // (and sets engine::Screen); false when it cannot.
    virtual bool Open(Application& app) = 0;
    // Handles pending window and input events before the frame; false when the user
    // asked to close the window.
    virtual bool PumpEvents() = 0;
    // Shows what the frame drew.
    virtual void Present() = 0;
    virtual void Close() = 0;
};

struct ApplicationOptions {
    bool headless = false;
    // Frames to run before quitting; negative: until a quit is asked for.
    long long frames = -1;
    // Arguments the engine does not know, in order, for the app.
    std::vector<std::string> rest;

    // Reads --headless, --frames N (also --frames=N); false with `error` on a bad count.
    static bool Parse(int argc, const char* const* argv, ApplicationOptions& out, std::string* error = nullptr);
};

class Application {
public:
    // `clock` drives frame time and pacing (the default clock when null).
    explicit Application(ApplicationOptions options, platform::IClock* clock = nullptr);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The running (or last made) application, or none.
    static Application* current();

    // The app's identifier in reverse-domain form ("com.example.tav"): the build's
    // TAV_APP_IDENTIFIER unless set.
    static const std::string& identifier();
    static void set_identifier(std::string identifier);

    World& world() { return m_world; }
    const ApplicationOptions& options() const { return m_options; }
    bool isHeadless() const { return m_headless; }

    // Runs the loop; returns the exit code (0, or 1 when the window could not open).
    int Run();
    // Ends the loop after the current frame.
    void Quit();
    static void RequestQuit();
    bool quitRequested() const { return m_quit; }

    // From now on SIGTERM and SIGINT (Ctrl-C) end the loop at the next frame instead of
    // killing the process, so the run's orderly end follows (every component hears
    // OnQuit, the preferences are saved, the world's objects go). A second such signal
    // while stopping ends the process as the signal does by default.
    static void StopOnSignals();
    // The number of the stop signal that arrived, 0 while none did.
    static int stopSignal();
    // Tests: forget the signal that arrived.
    static void ResetStopSignal();

    // Focus and pause changes, from the window host; passed to every component.
    void SetFocus(bool hasFocus);
    void SetPaused(bool paused);
    bool hasFocus() const { return m_focus; }
    bool isPaused() const { return m_paused; }

    // How the loop waits for the next frame (tests advance a fake clock instead).
    using Sleeper = std::function<void(std::chrono::nanoseconds)>;
    void SetSleeper(Sleeper sleeper) { m_sleeper = std::move(sleeper); }
    // Holds the main thread for `duration` through the sleeper (a frame step that paces
    // itself calls it, so runs on a fake clock do not sleep).
    void Sleep(std::chrono::nanoseconds duration) {
        if (m_sleeper) m_sleeper(duration);
    }

    // Installed once by the rendering library.
    using WindowHostFactory = std::function<std::unique_ptr<IWindowHost>()>;
    static void SetWindowHostFactory(WindowHostFactory factory);

private:
    // Waits for the next frame; `drew` tells whether this frame drew a picture.
    void pace(bool drew);
    // The refresh a window without a target rate waits for after a frame that drew nothing.
    static constexpr std::chrono::nanoseconds kIdleFramePeriod{16'666'667};

    ApplicationOptions m_options;
    platform::IClock* m_clock;
    World m_world;
    Application* m_previous;
    bool m_headless;
    bool m_quit = false;
    bool m_focus = true;
    bool m_paused = false;
    Sleeper m_sleeper;
    std::unique_ptr<IWindowHost> m_window;
    std::chrono::steady_clock::time_point m_nextFrame{};
    std::chrono::steady_clock::time_point m_frameStart{};
    bool m_paceStarted = false;
};

} // namespace engine
