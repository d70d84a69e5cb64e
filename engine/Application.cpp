/*
 * Runs the world frame by frame, from opening the window to the final notice to quit and the
 * saving of preferences. Run pumps window events, steps the world, presents the picture and lets
 * pace wait for the next frame. Quit and the signal handler only leave a mark, which the loop
 * checks before and after a step, so a frame is not cut short. The current application, the stop
 * signal, the identifier and the window factory are shared by the whole process.
 */
#include "engine/Application.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <string_view>
#include <thread>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Redraw.h"
#include "engine/Time.h"

namespace engine {
namespace {
// Set by the constructor and by Run. Each application remembers its predecessor, and its
// destructor puts that one back only if it is itself still current.
Application* g_current = nullptr;
// Written by the signal handler, so lock-free.
std::atomic<int> g_stopSignal{0};
// A handler may interrupt the very thread that is using the variable; an atomic with a lock inside
// could then wait for itself.
static_assert(std::atomic<int>::is_always_lock_free);

// Only stores the number, since logging is not allowed in a signal handler; Run writes the message
// later.
extern "C" void OnStopSignal(int number) { g_stopSignal.store(number); }
Application::WindowHostFactory& Factory() {
    // Made on first use, so a factory can be installed even while other static objects are still
    // being set up.
    static Application::WindowHostFactory f;
    return f;
}

// With TAV_PROGRESS_FILE set (a test run that bounds the program by its progress instead
// of the wall clock), that file holds the number of frames done so far, rewritten in
// place after every frame; a count only grows, so the file is never read half-shortened.
class FrameCountFile {
public:
    FrameCountFile() {
        if (const char* path = std::getenv("TAV_PROGRESS_FILE"); path && *path)
            m_fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    }
    ~FrameCountFile() {
        if (m_fd >= 0) ::close(m_fd);
    }
    // A copy would close the same descriptor twice.
    FrameCountFile(const FrameCountFile&) = delete;
    FrameCountFile& operator=(const FrameCountFile&) = delete;
    void Write(long long frames) const {
        if (m_fd < 0) return;
        // The longest long long takes 20 characters with its sign, so the conversion always fits.
        char text[24];
        const auto end = std::to_chars(text, text + sizeof text, frames).ptr;
        [[maybe_unused]] const ssize_t written = ::pwrite(m_fd, text, static_cast<std::size_t>(end - text), 0);
    }

private:
    int m_fd = -1;
};

// The whole text must be a number: "10x", "-1", "+5" and an overflowing value all fail. After a
// failure out may already hold the rejected number.
bool ParseCount(std::string_view s, long long& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && out >= 0;
}
} // namespace

bool ApplicationOptions::Parse(int argc, const char* const* argv, ApplicationOptions& out, std::string* error) {
    out = ApplicationOptions();
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i] ? argv[i] : "";
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--frames" || a.rfind("--frames=", 0) == 0) {
            std::string_view value;
            if (a == "--frames") {
                if (i + 1 >= argc) {
                    if (error) *error = "--frames needs a number of frames";
                    return false;
                }
                value = argv[++i];
            } else {
                // The prefix has nine characters, so "--frames=30" leaves "30", and "--frames="
                // leaves an empty text that ParseCount refuses.
                value = a.substr(9);
            }
            if (!ParseCount(value, out.frames)) {
                if (error) *error = "--frames needs a whole number of frames, not '" + std::string(value) + "'";
                return false;
            }
        } else {
            out.rest.emplace_back(a);
        }
    }
    return true;
}

// The initialisers rely on the order of the members: m_options and m_clock must come before
// m_world and m_headless, which read them. The parameter options has been moved from by then.
Application::Application(ApplicationOptions options, platform::IClock* clock)
    : m_options(std::move(options)), m_clock(clock ? clock : &platform::DefaultClock()), m_world(m_clock),
      m_previous(g_current), m_headless(m_options.headless) {
    g_current = this;
    m_sleeper = [](std::chrono::nanoseconds d) { std::this_thread::sleep_for(d); };
}

Application::~Application() {
    // Run closes the window on its normal way out; this covers a run left by an exception, while
    // the world still exists.
    if (m_window) {
        m_window->Close();
        m_window.reset();
    }
    if (g_current == this) g_current = m_previous;
}

Application* Application::current() { return g_current; }

namespace {
std::string& Identifier() {
    static std::string identifier = TAV_APP_IDENTIFIER;
    return identifier;
}
} // namespace

const std::string& Application::identifier() { return Identifier(); }
void Application::set_identifier(std::string identifier) { Identifier() = std::move(identifier); }

void Application::SetWindowHostFactory(WindowHostFactory factory) { Factory() = std::move(factory); }

void Application::Quit() { m_quit = true; }

void Application::RequestQuit() {
    if (g_current) g_current->Quit();
}

void Application::StopOnSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // Once: a second signal finds the default again and ends a stop that hangs.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

int Application::stopSignal() { return g_stopSignal.load(); }

void Application::ResetStopSignal() { g_stopSignal.store(0); }

void Application::SetFocus(bool hasFocus) {
    if (m_focus == hasFocus) return;
    // Set before the notice, so a component that asks hasFocus() during it gets the new value.
    // Repeated values are dropped above, so components hear changes only.
    m_focus = hasFocus;
    m_world.NotifyFocus(hasFocus);
}

void Application::SetPaused(bool paused) {
    if (m_paused == paused) return;
    m_paused = paused;
    m_world.NotifyPause(paused);
}

void Application::pace(bool drew) {
    const int fps = m_world.time().targetFrameRate;
    const auto now = m_clock->Now();
    if (fps < 1) {
        // Forgets the old schedule, so a rate set later starts from its own first frame.
        m_paceStarted = false;
        // Without a rate a window's frames follow its display; a frame that drew
        // nothing waits for the next refresh instead of spinning.
        if (!drew && !m_headless && m_window) {
            const auto next = m_frameStart + kIdleFramePeriod;
            if (next > now) m_sleeper(std::chrono::duration_cast<std::chrono::nanoseconds>(next - now));
        }
        return;
    }
    const auto period = std::chrono::nanoseconds(1'000'000'000LL / fps);
    if (!m_paceStarted) {
        m_paceStarted = true;
        m_nextFrame = m_frameStart;
    }
    // Deadlines advance by whole periods, so small oversleeps do not add up. At 100 fps from 0 ms,
    // a step done at 3 ms sleeps 7. If the next ends at 24 ms, its deadline of 20 is kept and the
    // following one is 30; had it ended at 35, the schedule would restart there.
    m_nextFrame += period;
    if (m_nextFrame <= now) {
        // Behind by more than a frame: start again from now instead of rushing.
        if (now - m_nextFrame > period) m_nextFrame = now;
        return;
    }
    m_sleeper(std::chrono::duration_cast<std::chrono::nanoseconds>(m_nextFrame - now));
}

int Application::Run() {
    g_current = this;
    // A quit asked for before Run does not carry over, but a stop signal does and ends the loop
    // before its first frame.
    m_quit = false;
    if (Factory()) m_window = Factory()();
    if (m_window && !m_window->Open(*this)) {
        Log::Error(m_headless ? "the off-screen display could not be made" : "the window could not be opened");
        m_window.reset();
        // Leaves before the loop, so no quit notice is sent and no preferences are saved.
        return 1;
    }
    if (!m_window && !m_headless) {
        Log::Warning("no window system is installed; running without a window");
        m_headless = true;
    }
    long long done = 0;
    const FrameCountFile frameCount;
    auto signalled = [this] {
        const int number = g_stopSignal.load();
        if (number == 0) return false;
        Log::Info(std::string("stopping on ") + (number == SIGINT    ? "SIGINT"
                                                 : number == SIGTERM ? "SIGTERM"
                                                                     : "a signal"));
        m_quit = true;
        return true;
    };
    while (!m_quit && (m_options.frames < 0 || done < m_options.frames)) {
        if (signalled()) break;
        if (m_window && !m_window->PumpEvents()) {
            m_quit = true;
            break;
        }
        m_frameStart = m_clock->Now();
        const std::uint64_t drawnBefore = Redraw::framesDrawn();
        m_world.Step();
        ++done;
        frameCount.Write(done);
        if (m_window) m_window->Present();
        if (m_quit || signalled()) break;
        // No wait follows the last frame: three frames wait at most twice.
        if (m_options.frames < 0 || done < m_options.frames) pace(Redraw::framesDrawn() != drawnBefore);
    }
    // The notice goes out before the save, so preferences that components set while quitting are
    // still written.
    m_world.NotifyQuit();
    Preferences::Save();
    if (m_window) {
        m_window->Close();
        m_window.reset();
    }
    return 0;
}

} // namespace engine
