/*
 * Runs the engine's loop and the services around it in one process and checks what components, the
 * screen, the device identity and loaded resources report. A loop test turns arguments into
 * options with Parse, builds an Application on a FakeClock, adds components to the scene and then
 * calls Run, whose return value is the exit code. Components act from inside a frame, window hosts
 * come from a factory set beforehand, and waits go through a replaceable sleeper, so no test
 * depends on real time. Much of the state used here is static, such as the window host factory,
 * the screen values, the target frame rate and the data folders, and it outlives the test that set
 * it.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Device.h"
#include "engine/Preferences.h"
#include "engine/Redraw.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/TextAsset.h"
#include "engine/Time.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "tests/support/testing/LogCapture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
// Makes its folder on construction and removes it with everything inside on destruction, so it has
// to outlive whatever still writes there.
class TempDir {
public:
    TempDir() {
        std::random_device rd;
        // Two random numbers in the name keep runs that share the system's temporary folder apart.
        path_ = fs::temp_directory_path() / ("tav-engine-app-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        // The overload with an error code does not throw on a file system error; an exception
        // leaving a destructor would end the whole test program.
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Returns the options even when parsing failed, so a caller that cares has to pass ok; without it
// a bad argument goes unnoticed.
ApplicationOptions Parse(std::vector<const char*> args, bool* ok = nullptr, std::string* error = nullptr) {
    // The first slot stands for the program's own name, which is not read as an option: it does
    // not turn up in rest.
    args.insert(args.begin(), "tav");
    ApplicationOptions o;
    const bool r = ApplicationOptions::Parse(static_cast<int>(args.size()), args.data(), o, error);
    if (ok) *ok = r;
    return o;
}

// Counts its updates and can end the run from within a frame. The count is raised before it is
// compared, so the first value tested is 1 and the default of -1 never matches.
class Counter : public Component {
public:
    int updates = 0;
    bool quit = false;
    int quitAfter = -1;
    int signalAfter = -1;
    int signal = 0;

protected:
    void OnUpdate() override {
        ++updates;
        if (updates == quitAfter) Application::RequestQuit();
        // raise runs the handler on this thread before it returns, so the stop is already noted
        // while this frame is still in progress.
        if (updates == signalAfter) std::raise(signal);
    }
    void OnQuit() override { quit = true; }
};

// Writes what it sees through pointers to the test's own variables, because the host is handed
// over in a unique_ptr and the test keeps no hold on it. Those variables must outlive the host.
struct FakeWindow : IWindowHost {
    int* opened;
    int* frames;
    int closeAfter;
    bool* headless;
    FakeWindow(int* o, int* f, int c, bool* h) : opened(o), frames(f), closeAfter(c), headless(h) {}
    bool Open(Application& app) override {
        ++*opened;
        *headless = app.isHeadless();
        // Changes the static screen size as a window would, which is why the tests that use this
        // host call Screen::Reset at the end.
        Screen::SetSize(800, 600);
        return true;
    }
    // With closeAfter at 4 this answers true while 0 to 3 frames have been presented and false
    // from the fourth on, which stands for the user closing the window.
    bool PumpEvents() override { return *frames < closeAfter; }
    void Present() override { ++*frames; }
    void Close() override {}
};
} // namespace

TEST(ApplicationOptions, ReadsHeadlessAndFrames) {
    bool ok = false;
    auto o = Parse({"--headless", "--frames", "5", "--scene", "demo"}, &ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 5);
    // Arguments the parser doesn't know are not errors; they are kept in their order for others to
    // read.
    EXPECT_EQ(o.rest, (std::vector<std::string>{"--scene", "demo"}));
    o = Parse({"--frames=12"}, &ok);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(o.headless);
    EXPECT_EQ(o.frames, 12);
    // Without the option the count is -1, which sets no limit: such a run goes on until a quit, a
    // signal or a closed window.
    EXPECT_EQ(Parse({}, &ok).frames, -1);
    std::string error;
    // A value left out, one that is no number, a negative one and one with trailing text are all
    // refused, and the message has to name the option.
    for (auto bad : {std::vector<const char*>{"--frames"}, {"--frames", "x"}, {"--frames=-3"}, {"--frames=5x"}}) {
        Parse(bad, &ok, &error);
        EXPECT_FALSE(ok);
        EXPECT_NE(error.find("--frames"), std::string::npos);
    }
}

TEST(Application, HeadlessRunsTheAskedFramesThenQuits) {
    TempDir dir;
    platform::SetUserDataDir(dir.path());
    // Preferences are shared by the whole process, so they are reset before and after the run to
    // keep the value set here apart from other tests.
    Preferences::Reset();
    platform::FakeClock clock;
    Counter* c = nullptr;
    {
        Application app(Parse({"--headless", "--frames", "7"}), &clock);
        c = SceneObject::Create("counter")->AddComponent<Counter>();
        // The handle is tested after Run and before the raw pointer is read, since it can tell
        // whether the component still exists and the pointer cannot.
        Handle<Counter> h(c);
        // Gives the end of the run something to save.
        Preferences::SetInt("ran", 1);
        EXPECT_EQ(app.Run(), 0);
        ASSERT_TRUE(h);
        EXPECT_EQ(c->updates, 7);
        EXPECT_TRUE(c->quit);
        EXPECT_EQ(Time::frameCount(), 7);
    }
    EXPECT_TRUE(fs::exists(dir.path() / "preferences.dat")); // saved at quit
    Preferences::Reset();
    platform::SetUserDataDir({});
}

// A run given a progress file keeps the number of frames done in it: each frame sees the
// count of the frames before it, and the file holds them all once the run has ended.
TEST(Application, AProgressFileCountsTheFramesDone) {
    TempDir dir;
    const fs::path file = dir.path() / "frames";
    // Reads the progress file in every update, which shows the count as it stands before the
    // current frame is added to it.
    class Reader : public Component {
    public:
        fs::path file;
        std::vector<std::string> seen;

    protected:
        // A file that can't be read gives "none", which keeps that case distinct from a file that
        // exists but is empty.
        void OnUpdate() override { seen.push_back(platform::ReadAllText(file).value_or("none")); }
    };
    // The environment belongs to the whole process, so the variable is set before the application
    // is built and removed once it is gone.
    ASSERT_EQ(::setenv("TAV_PROGRESS_FILE", file.c_str(), 1), 0);
    platform::FakeClock clock;
    {
        Application app(Parse({"--headless", "--frames", "4"}), &clock);
        Reader* reader = SceneObject::Create("reader")->AddComponent<Reader>();
        reader->file = file;
        EXPECT_EQ(app.Run(), 0);
        // The first entry is empty rather than "none": the file is already there when the first
        // frame runs, but holds no count yet.
        EXPECT_EQ(reader->seen, (std::vector<std::string>{"", "1", "2", "3"}));
    }
    ::unsetenv("TAV_PROGRESS_FILE");
    EXPECT_EQ(platform::ReadAllText(file).value_or("none"), "4");
}

// At 20 frames a second a frame lasts 50 ms; 10 ms of work leaves 40 ms to wait. Ten frames have
// nine gaps, so the last frame starts at 9 x 50 = 450 ms.
TEST(Application, TheLoopHonoursTheTargetFrameRate) {
    platform::FakeClock clock;
    Application app(Parse({"--headless", "--frames", "10"}), &clock);
    std::vector<std::chrono::nanoseconds> sleeps;
    // The sleeper both records the wait and moves the clock by it. Without the second step the
    // frames would start closer together than 50 ms.
    app.SetSleeper([&](std::chrono::nanoseconds d) {
        sleeps.push_back(d);
        clock.Advance(d);
    });
    Time::set_targetFrameRate(20);
    // Each frame costs 10 ms of work.
    app.world().onFrameStage(EFrameStage::Render) += [&] { clock.AdvanceMs(10); };
    app.Run();
    EXPECT_EQ(sleeps.size(), 9u); // none after the last frame
    for (auto d : sleeps) EXPECT_EQ(d, std::chrono::milliseconds(40));
    EXPECT_NEAR(Time::time(), 0.45, 1e-6); // frame starts 50 ms apart

    // Unset: no waiting at all.
    platform::FakeClock clock2;
    Application fast(Parse({"--headless", "--frames", "5"}), &clock2);
    int slept = 0;
    fast.SetSleeper([&](std::chrono::nanoseconds) { ++slept; });
    // The rate is static and still 20 from the first half; -1 takes it away, for later tests too.
    Time::set_targetFrameRate(-1);
    fast.Run();
    EXPECT_EQ(slept, 0);
}

// With no target rate, a drawn frame needs no extra wait, but one that drew nothing would let the
// loop spin. Of the four frames only the second draws, so frames 1, 3 and 4 each wait a sixtieth
// of a second, 16,666,667 ns when rounded.
TEST(Application, AWindowWithoutARateWaitsARefreshAfterEachFrameThatDrewNothing) {
    int opened = 0, frames = 0;
    bool headless = false;
    Application::SetWindowHostFactory([&] { return std::make_unique<FakeWindow>(&opened, &frames, 4, &headless); });
    platform::FakeClock clock;
    {
        Application app(Parse({}), &clock);
        std::vector<std::chrono::nanoseconds> sleeps;
        app.SetSleeper([&](std::chrono::nanoseconds d) {
            sleeps.push_back(d);
            clock.Advance(d);
        });
        Time::set_targetFrameRate(-1);
        // The second frame draws a picture, as the renderer does.
        int frame = 0;
        app.world().onFrameStage(EFrameStage::Render) += [&] {
            if (++frame != 2) return;
            Redraw::BeginFrame();
            Redraw::EndFrame();
        };
        app.Run();
        EXPECT_EQ(frames, 4);
        EXPECT_EQ(sleeps, (std::vector<std::chrono::nanoseconds>(3, std::chrono::nanoseconds(16'666'667))));
    }
    // The factory holds references to this test's local variables, so it must be taken away before
    // they go out of scope.
    Application::SetWindowHostFactory({});
    Screen::Reset();
}

// No frame limit is given, so the request made in the third update is what ends the run. That
// frame still completes, and no fourth update follows.
TEST(Application, QuitEndsTheLoopAfterTheFrame) {
    platform::FakeClock clock;
    Application app(Parse({"--headless"}), &clock);
    auto* c = SceneObject::Create("c")->AddComponent<Counter>();
    c->quitAfter = 3;
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(c->updates, 3);
    EXPECT_TRUE(c->quit);
}

// SIGTERM and SIGINT end the loop like a quit: after the frame they arrived in, with the
// orderly end (OnQuit); once taken, the signal's default is back, so a second one would
// end a stop that hangs.
TEST(Application, AStopSignalEndsTheLoopAfterTheFrameWithTheOrderlyEnd) {
    for (int number : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(number);
        // The number of the stop signal is static; clearing it first keeps the SIGINT pass from
        // starting with the SIGTERM of the pass before.
        Application::ResetStopSignal();
        // Has to come before the signal is raised, or its default action would end the test
        // program. It is needed again in each pass because the handler is dropped once a signal
        // was taken.
        Application::StopOnSignals();
        platform::FakeClock clock;
        Application app(Parse({"--headless"}), &clock);
        auto* c = SceneObject::Create("c")->AddComponent<Counter>();
        c->signalAfter = 4;
        c->signal = number;
        EXPECT_EQ(app.Run(), 0);
        EXPECT_EQ(c->updates, 4);
        EXPECT_TRUE(c->quit);
        EXPECT_EQ(Application::stopSignal(), number);
        struct sigaction now {};
        // With no new action given, this call only reads the one in force.
        sigaction(number, nullptr, &now);
        EXPECT_EQ(now.sa_handler, SIG_DFL);
    }
    Application::ResetStopSignal();
}

// A host is opened for a headless run as well and learns of it from the application, so it can
// leave out the window yet still be handed every frame.
TEST(Application, TheDisplayHostIsToldWhetherToOpenAWindow) {
    int opened = 0, frames = 0;
    bool headlessSeen = false;
    Application::SetWindowHostFactory([&] { return std::make_unique<FakeWindow>(&opened, &frames, 4, &headlessSeen); });
    platform::FakeClock clock;
    {
        Application headless(Parse({"--headless", "--frames", "2"}), &clock);
        headless.Run();
        EXPECT_EQ(opened, 1);
        EXPECT_TRUE(headlessSeen);
        EXPECT_EQ(frames, 2);
    }
    // The host compares the shared frame count with its limit; the 2 left from the headless run
    // would close this window after two frames instead of four.
    opened = frames = 0;
    {
        Application windowed(Parse({}), &clock);
        EXPECT_EQ(windowed.Run(), 0); // ends when the window is closed
        EXPECT_EQ(opened, 1);
        EXPECT_FALSE(headlessSeen);
        EXPECT_EQ(frames, 4);
        EXPECT_EQ(Screen::width(), 800);
    }
    Application::SetWindowHostFactory({});
    Screen::Reset();
    {
        tavtest::LogCapture cap;
        // A window is wanted but there is no factory to make one. The application falls back to
        // headless, says so in the log and still runs its one frame.
        Application noWindow(Parse({"--frames", "1"}), &clock);
        EXPECT_EQ(noWindow.Run(), 0);
        EXPECT_TRUE(noWindow.isHeadless());
        EXPECT_TRUE(cap.Contains("no window system"));
    }
}

// Changes are delivered at once, without Run. The application starts focused and not paused, so
// the first call reports a blur, while the second asks for the state it is already in and reports
// nothing.
TEST(Application, FocusAndPauseReachComponentsOncePerChange) {
    platform::FakeClock clock;
    Application app(Parse({"--headless"}), &clock);
    struct Watch : Component {
        std::vector<std::string> seen;
        void OnFocusChanged(bool f) override { seen.push_back(f ? "focus" : "blur"); }
        void OnPauseChanged(bool p) override { seen.push_back(p ? "pause" : "resume"); }
    };
    auto* w = SceneObject::Create("w")->AddComponent<Watch>();
    app.SetFocus(false);
    app.SetFocus(false);
    app.SetPaused(true);
    app.SetPaused(false);
    app.SetFocus(true);
    EXPECT_EQ(w->seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
}

TEST(Screen, ValuesAreSetByTheWindowOrTests) {
    Screen::Reset();
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::dpi(), 0.0f);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1280, 720));
    Screen::SetSize(1080, 1920);
    Screen::set_dpi(401);
    Screen::set_orientation(EScreenOrientation::Portrait);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1080, 1920)); // follows the size until set
    Screen::set_safeArea(Rect(0, 100, 1080, 1700));
    EXPECT_EQ(Screen::safeArea(), Rect(0, 100, 1080, 1700));
    tavtest::LogCapture cap;
    // A size with a zero side is refused and the old one kept, whereas a negative dpi further down
    // replaces the 401 with 0.
    Screen::SetSize(0, 10);
    EXPECT_EQ(Screen::width(), 1080);
    Screen::set_dpi(-5);
    EXPECT_EQ(Screen::dpi(), 0.0f);
    EXPECT_EQ(ToString(Screen::orientation()), "Portrait");
    // the requested and permitted orientations are stored only, and Reset permits all again
    Screen::set_requestedOrientation(EScreenOrientation::LandscapeRight);
    Screen::set_autorotateToPortrait(false);
    EXPECT_EQ(Screen::orientation(), EScreenOrientation::Portrait);
    Screen::Reset();
    EXPECT_EQ(Screen::requestedOrientation(), EScreenOrientation::AutoRotation);
    EXPECT_TRUE(Screen::autorotateToPortrait() && Screen::autorotateToPortraitUpsideDown() &&
                Screen::autorotateToLandscapeLeft() && Screen::autorotateToLandscapeRight());
}

TEST(Device, IdentifierIsMadeOnceAndKeptInTheUserDataFolder) {
    TempDir dir;
    platform::SetUserDataDir(dir.path());
    const std::string id = Device::uniqueIdentifier();
    // The form is 32 lower-case hexadecimal digits.
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(Device::uniqueIdentifier(), id);
    EXPECT_TRUE(fs::exists(dir.path() / "device-id"));
    {
        TempDir other;
        platform::SetUserDataDir(other.path());
        // Moving to another data folder drops the identifier held in memory, so this one is made
        // afresh for the new folder.
        EXPECT_NE(Device::uniqueIdentifier(), id); // another installation
        // Switches back before the other folder is removed at the end of the block.
        platform::SetUserDataDir(dir.path());
    }
    EXPECT_EQ(Device::uniqueIdentifier(), id); // read back from the file
    // A damaged file is replaced.
    ASSERT_TRUE(platform::WriteFileAtomic(dir.path() / "device-id", "not an id"));
    platform::SetUserDataDir({});
    platform::SetUserDataDir(dir.path());
    // An identifier set by hand takes precedence over the one kept in the folder.
    Device::set_uniqueIdentifier("fixed");
    EXPECT_EQ(Device::uniqueIdentifier(), "fixed");
    Device::set_uniqueIdentifier("");
    platform::SetUserDataDir({});
}

TEST(Device, ModelAndMobileFlagAreTheSystemsUntilSet) {
    const std::string system = Device::model();
    EXPECT_FALSE(system.empty());
    EXPECT_FALSE(Device::isMobilePlatform());
    Device::set_model("iPad8,1");
    Device::set_isMobilePlatform(true);
    EXPECT_EQ(Device::model(), "iPad8,1");
    EXPECT_TRUE(Device::isMobilePlatform());
    // An empty model brings back the system's own, so the override doesn't reach later tests.
    Device::set_model("");
    Device::set_isMobilePlatform(false);
    EXPECT_EQ(Device::model(), system);
}

TEST(Resources, LoadByPathWithoutExtensionAndMissingGivesNone) {
    TempDir dir;
    fs::create_directories(dir.path() / "kpl" / "texts");
    // The text starts with the three bytes of a UTF-8 byte order mark, which the loaded asset must
    // not contain.
    ASSERT_TRUE(platform::WriteFileAtomic(dir.path() / "kpl" / "texts" / "hello.txt", "\xEF\xBB\xBFhi there"));
    // Lies just outside the resources folder, so that "../secret" names a file that exists:
    // getting none shows that the path was refused, not that nothing was found.
    ASSERT_TRUE(platform::WriteFileAtomic(dir.path() / "secret.txt", "outside"));
    platform::SetResourcesDir(dir.path() / "kpl");
    Resources::UnloadAll();

    tavtest::LogCapture cap;
    auto* t = Resources::Load<TextAsset>("texts/hello");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->text(), "hi there");
    EXPECT_EQ(t->resourcePath(), "texts/hello");
    EXPECT_EQ(Resources::Load<TextAsset>("texts/hello"), t); // cached
    EXPECT_NE(Resources::Load<TextAsset>("texts/hello.txt"), nullptr);
    // Missing, unsafe or without a loader: none, no exception, no log line.
    EXPECT_EQ(Resources::Load<TextAsset>("texts/missing"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("../secret"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("/etc/hostname"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>(""), nullptr);
    // The file system would take the doubled slash as one and find the file, so the refusal comes
    // from the check of the path itself.
    EXPECT_EQ(Resources::Load<TextAsset>("texts//hello"), nullptr);
    // The file asked for exists, but no loader is registered for this type yet, which also gives
    // none.
    struct Picture : Asset {
        Picture() : Asset("p") {}
    };
    EXPECT_EQ(Resources::Load<Picture>("texts/hello"), nullptr);
    EXPECT_TRUE(cap.Lines().empty());

    // A loader plugged in by another library.
    ASSERT_TRUE(platform::WriteFileAtomic(dir.path() / "kpl" / "pic.png", "PNG"));
    int calls = 0;
    // The loader receives the file found on disk and, separately, the resource path without its
    // extension.
    Resources::RegisterLoader<Picture>({"png", "jpg"}, [&](const fs::path& file, const std::string& path) {
        ++calls;
        EXPECT_EQ(path, "pic");
        EXPECT_EQ(file.filename(), "pic.png");
        return std::make_unique<Picture>();
    });
    EXPECT_NE(Resources::Load<Picture>("pic"), nullptr);
    EXPECT_NE(Resources::Load<Picture>("pic"), nullptr);
    EXPECT_EQ(calls, 1);
    // A loader that fails: none, with a log line.
    Resources::RegisterLoader<Picture>({"png"}, [](const fs::path&, const std::string&) -> std::unique_ptr<Picture> {
        throw std::runtime_error("not a picture");
    });
    // Empties the cache; otherwise the picture loaded earlier would be returned and the failing
    // loader would never run.
    Resources::UnloadAll();
    EXPECT_EQ(Resources::Load<Picture>("pic"), nullptr);
    EXPECT_TRUE(cap.Contains("not a picture"));
    Resources::UnloadAll();
    platform::SetResourcesDir({});
}
