// The web-page kiosk (tav --scene web_page_main, headless with the web view, 1280 x 720)
// under an X server of this program's own, beside its reference from the same run. The
// page, a building's overview drawn by the page itself (no script, no animation), is
// served on loopback from this process. CPU is that of the app's process and of every
// process it started (the web engine's page and network processes), all threads, read
// from their CPU clocks (bench/support/AppProcess.h).
//
//   BM_StillPageIdle   idle CPU over ten seconds while the kiosk shows the page, which
//                      does not change (still_percent of one core: the app's own process,
//                      still_app_percent, and the web engine's processes it started,
//                      still_web_percent), beside the same kiosk without a page
//                      (empty_percent); x_empty is the first over the second, and
//                      app_x_empty the app's own process over the empty kiosk's. Each
//                      window starts two seconds after the kiosk's first frames (the
//                      page's camera on, for the page)
//
// Run through tools/bench, on a machine as quiet as can be had: these are times.
#include "bench/support/AppProcess.h"
#include "tests/support/HttpStub.h"
#include "tests/support/SampleWebPages.h"
#include "tests/support/testing/XvfbDisplay.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Scratchpad {
    fs::path dir;
    Scratchpad() {
        std::random_device rd;
        dir = fs::temp_directory_path() / ("tav_bench_app_web_kiosk_" + std::to_string(rd()));
        fs::create_directories(dir);
    }
    ~Scratchpad() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    Scratchpad(const Scratchpad&) = delete;
    Scratchpad& operator=(const Scratchpad&) = delete;
};

const fs::path& Scratch() {
    static Scratchpad pad;
    return pad.dir;
}

// One run of the kiosk, showing `url` (none: no page); its script writes a screenshot
// once the kiosk draws (for a page, once the page's camera is on). Stop ends it and the
// processes it started.
class KioskRun {
public:
    KioskRun() = default;
    ~KioskRun() { Stop(); }
    KioskRun(const KioskRun&) = delete;
    KioskRun& operator=(const KioskRun&) = delete;

    bool Launch(const std::string& url) {
        static int counter = 0;
        const std::string tag = "kiosk_" + std::to_string(++counter);
        m_shot = Scratch() / (tag + ".png");
        const fs::path script = Scratch() / (tag + ".input");
        std::ofstream(script) << (url.empty() ? "" : "1 wait _webPageCamera\n") << "5 screenshot " << m_shot.string()
                              << "\n";
        const fs::path data = Scratch() / (tag + ".data");
        fs::create_directories(data);
        m_log = Scratch() / (tag + ".log");
        std::vector<std::string> args = {TAV_APP_EXE, "--scene",  "web_page_main", "--headless",   "--web-view",
                                         "--size",    "1280x720", "--input",       script.string()};
        if (!url.empty()) args.insert(args.end(), {"--url", url});
        // a group of its own, so that Stop ends the web engine's processes with it
        m_pid = benchsupport::SpawnApp(std::move(args), data, m_log, true);
        return m_pid > 0;
    }

    // Waits for the screenshot (the kiosk draws); false when the app ended first or
    // after three minutes.
    bool WaitDrawn() {
        const auto end = Clock::now() + std::chrono::minutes(3);
        while (Clock::now() < end) {
            if (fs::exists(m_shot)) return true;
            int status = 0;
            if (m_pid <= 0 || waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::fprintf(stderr, "bench_app_web_kiosk: the kiosk did not draw; its log is %s\n", m_log.c_str());
        return false;
    }

    pid_t pid() const { return m_pid; }

    void Stop() {
        if (m_pid <= 0) return;
        kill(-m_pid, SIGTERM);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    fs::path m_shot, m_log;
};

// Idle CPU of the kiosk showing `url` (none: no page), in percent of one core, over one
// window: the app's own process and the processes it started (the web engine's); negative
// when it did not draw.
struct Idle {
    double app = -1, started = -1;
};
Idle IdlePercent(const std::string& url) {
    KioskRun run;
    if (!run.Launch(url) || !run.WaitDrawn()) return {};
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const pid_t pid = run.pid();
    const auto t0 = Clock::now();
    const double app0 = benchsupport::ProcessCpuSeconds(pid), tree0 = benchsupport::TreeCpuSeconds(pid);
    std::this_thread::sleep_for(std::chrono::seconds(10));
    const double app1 = benchsupport::ProcessCpuSeconds(pid), tree1 = benchsupport::TreeCpuSeconds(pid);
    const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    return {100 * (app1 - app0) / seconds, 100 * ((tree1 - app1) - (tree0 - app0)) / seconds};
}

void BM_StillPageIdle(benchmark::State& state) {
    const tavtest::XvfbDisplay& display = tavtest::XvfbDisplay::Get();
    if (!display.ok()) {
        state.SkipWithError(("no X server for the web engine: " + display.why()).c_str());
        return;
    }
    tavtest::HttpStub pages;
    pages.Answer("/board", 200, tavtest::BuildingDashboardPage(), "text/html");
    Idle still, empty;
    for (auto _ : state) {
        still = IdlePercent(pages.Url("/board"));
        empty = IdlePercent("");
        if (still.app < 0 || empty.app < 0) {
            state.SkipWithError("the kiosk did not draw");
            return;
        }
    }
    const double stillTotal = still.app + still.started, emptyTotal = empty.app + empty.started;
    state.counters["still_percent"] = stillTotal;
    state.counters["still_app_percent"] = still.app;
    state.counters["still_web_percent"] = still.started;
    state.counters["empty_percent"] = emptyTotal;
    state.counters["x_empty"] = emptyTotal > 0 ? stillTotal / emptyTotal : 0;
    state.counters["app_x_empty"] = empty.app > 0 ? still.app / empty.app : 0;
}
BENCHMARK(BM_StillPageIdle)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
