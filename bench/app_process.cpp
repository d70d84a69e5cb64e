// The real app (the tav executable, headless) as a user meets it, each figure beside its
// reference from the same run. The test server runs in this process on a loopback port of
// its own and serves a generated project; the app logs in through a fixed connection of
// its custom app data and is driven by an input script; a screenshot the script writes
// marks the frame it names (its file appears once the frame is drawn and encoded, on the
// main thread within that frame: a figure that ends at a screenshot has the encoding of
// that screenshot, measured here, taken off). CPU is the process's, all its threads
// (the rasteriser's too), read from its CPU clock (bench/support/AppProcess.h).
//
//   BM_PageBuild/N      a tap on a tab of N rows until its rows are drawn (page_ms), and
//                       x_100: the figure over the one of 100 rows
//   BM_IdlePage/N       idle CPU over ten seconds with that page shown (idle_percent of
//                       one core) beside the same app on the demo's three-row page
//                       (demo_percent); resident memory (rss_MB) beside that of the same
//                       process on the menu's tabs just before the tap (tabs_MB):
//                       KB_per_row is the difference over the rows (a reference from
//                       another process would carry that process's own drift of several
//                       MB, and the demo's page holds more than a row of the generated
//                       ones, so it is no reference for memory). A run whose app did not
//                       stay logged in on the same connections over the idle window is
//                       measured again (at most three runs; dropped_runs counts those
//                       left out; none kept fails the case)
//   BM_RestAfterTap/N   idle CPU of the page of N rows over the first thirty seconds from
//                       the frame that drew its rows (idle_percent: the value answers,
//                       their rules and the frames they draw come in it) beside the page
//                       of 100 rows measured the same way (rows100_percent), in five
//                       rounds of both pages (the first of them in turn): the medians;
//                       x_100 is the median of the rounds' ratios of the one over the
//                       other (the goal: at most 1.5 at 4,000 rows), x_100_min and
//                       x_100_max the least and greatest of them
//   BM_Drag/W/H         a drag of a 1,000-row list for 120 frames: drawn frames a second
//                       (fps) and process CPU per drawn frame (cpu_ms_per_frame)
//   BM_DragMixedRows/W/H  the same drag of the 4,000-row list (rows of two heights):
//                       fps beside the same list standing still (still_fps, x_still: the
//                       goal is at least 0.95) and main-thread CPU a frame
//                       (main_ms_per_frame) beside the drag of the 1,000-row list
//                       (main_ms_1000, x_1000: the goal is at most 1.3), medians of three
//                       rounds
//   BM_StartToHome      process start to the first drawn frame of the home menu of a
//                       cached 1,000-component project (start_ms) beside the bare parse
//                       of the same database in this process (parse_ms, x_parse)
//
// Run through tools/bench, on a machine as quiet as can be had: these are times.
#include "bench/support/AppProcess.h"
#include "engine/render/ImageCodec.h"
#include "platform/EngineLog.h"
#include "scene/SceneGraphAll.h"
#include "tests/support/DownloadService.h"
#include "tests/support/SampleProject.h"
#include "tests/support/TestServer.h"
#include "tools/make-project/ProjectBuilder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

struct Served;

// The scratch folder and the projects served from it, in one object of static lifetime
// so the servers stop before the folder goes, and both go when the benchmarks end (the
// projects are destroyed before the folder's path, whatever order the first calls came
// in).
struct Scratchpad {
    fs::path dir;
    std::map<std::pair<int, int>, std::unique_ptr<Served>> projects;

    Scratchpad();
    ~Scratchpad();
    Scratchpad(const Scratchpad&) = delete;
    Scratchpad& operator=(const Scratchpad&) = delete;
};

Scratchpad& Pad() {
    static Scratchpad pad;
    return pad;
}

const fs::path& Scratch() { return Pad().dir; }

// Resident kilobytes of a process.
long ResidentKb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

// A project served on loopback, with a data folder whose custom app data logs in to it.
struct Served {
    std::string name;
    fs::path db, data;
    std::unique_ptr<tavtest::TestServer> server;
    std::unique_ptr<tavtest::DownloadService> download;
    bool cached = false;

    Served() = default;
    Served(const Served&) = delete;
    Served& operator=(const Served&) = delete;
    ~Served() {
        download.reset();
        if (server) server->Stop();
    }

    bool Start(const std::string& projectName, const std::string& user, const tav::ProjectBuilder& builder,
               std::string& error) {
        name = projectName;
        db = Scratch() / (name + ".ruvo");
        data = Scratch() / (name + ".data");
        if (!builder.Write(db.string(), &error)) return false;
        tavtest::ServerOptions o;
        o.user = user;
        o.password = "bench-" + std::to_string(std::random_device{}());
        o.databaseFile = db.string();
        server = std::make_unique<tavtest::TestServer>(o);
        tavtest::DownloadScript script;
        script.data = tavtest::DownloadService::ReadFile(db.string());
        download = std::make_unique<tavtest::DownloadService>(*server, script);
        if (!server->Start(&error)) return false;
        fs::create_directories(data / "dravio");
        const fs::path file = data / "dravio" / "autologin.json";
        std::ofstream(file) << R"({"autologin": {"name": "Bench", "ip": "127.0.0.1", "port": ")" << server->port()
                            << R"(", "user": ")" << user << R"(", "password": ")" << o.password << R"("}})";
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        return true;
    }
};

Scratchpad::Scratchpad() {
    platform::EngineLog::SetQuiet(true);
    std::random_device rd;
    dir = fs::temp_directory_path() / ("tav_bench_app_process_" + std::to_string(rd()));
    fs::create_directories(dir);
}

Scratchpad::~Scratchpad() {
    projects.clear();
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// A generated project whose first tab holds `rows` rows; the demo project for 0.
Served* Project(int rows, int components = 0) {
    auto& projects = Pad().projects;
    auto& slot = projects[{rows, components}];
    if (slot) return slot.get();
    auto s = std::make_unique<Served>();
    tav::ProjectBuilder builder;
    std::string error;
    std::string name;
    if (rows == 0) {
        if (!builder.LoadDescription(tavtest::SampleDescription("demo.json"), &error)) return nullptr;
        name = "demo";
    } else {
        const int n = components > 0 ? components : rows;
        builder.SetProjectJson(tav::ProjectBuilder::MakeLargeProjectJson(n, rows));
        builder.AddImage("img/sheet.png",
                         tav::ProjectBuilder::DrawPng(512, 512, {40, 80, 160, 255}, {250, 250, 250, 255}, 64));
        name = "rows" + std::to_string(rows) + "_of_" + std::to_string(n);
    }
    if (!s->Start(name, rows == 0 ? "demo_classic" : "user", builder, error)) {
        std::fprintf(stderr, "bench_app_process: %s: %s\n", name.c_str(), error.c_str());
        return nullptr;
    }
    slot = std::move(s);
    return slot.get();
}

// One run of the app: Shot names the screenshot files its script may write, Launch
// starts the app with the script, Wait waits for a screenshot file.
class AppRun {
public:
    explicit AppRun(Served& project) : m_project(project) {
        static int counter = 0;
        m_tag = project.name + "_" + std::to_string(++counter);
    }
    ~AppRun() { Stop(); }
    AppRun(const AppRun&) = delete;
    AppRun& operator=(const AppRun&) = delete;

    std::string Shot(const std::string& name) const { return (Scratch() / (m_tag + "_" + name + ".png")).string(); }

    bool Launch(const std::string& script, int width, int height) {
        const fs::path scriptFile = Scratch() / (m_tag + ".input");
        std::ofstream(scriptFile) << script;
        const std::string log = (Scratch() / (m_tag + ".log")).string();
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        m_start = Clock::now();
        m_pid = benchsupport::SpawnApp({TAV_APP_EXE, "--headless", "--size", size, "--input", scriptFile.string()},
                                       m_project.data, log);
        return m_pid > 0;
    }

    struct Mark {
        Clock::time_point at;
        double cpuSeconds = 0, mainSeconds = 0;
        bool ok = false;
    };
    // The moment the screenshot file appeared and the process's CPU time then (all its
    // threads, and its main thread's alone).
    Mark Wait(const std::string& name, double timeoutSeconds = 180) {
        Mark m;
        const std::string file = Shot(name);
        const auto deadline = Clock::now() + std::chrono::duration<double>(timeoutSeconds);
        while (Clock::now() < deadline) {
            if (fs::exists(file)) {
                m.at = Clock::now();
                m.cpuSeconds = benchsupport::ProcessCpuSeconds(m_pid);
                m.mainSeconds = benchsupport::MainThreadCpuSeconds(m_pid);
                m.ok = true;
                return m;
            }
            int status = 0;
            if (m_pid <= 0 || waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        std::fprintf(stderr, "bench_app_process: %s never appeared; the app's log is %s\n", file.c_str(),
                     (Scratch() / (m_tag + ".log")).c_str());
        return m;
    }
    pid_t pid() const { return m_pid; }
    Clock::time_point start() const { return m_start; }
    void Stop() {
        if (m_pid <= 0) return;
        kill(m_pid, SIGTERM);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
    }

private:
    Served& m_project;
    std::string m_tag;
    pid_t m_pid = -1;
    Clock::time_point m_start;
};

// The encoding of one screenshot like the file (decoded and encoded again here).
double EncodeSeconds(const std::string& file) {
    const auto bytes = tavtest::DownloadService::ReadFile(file);
    engine::ImageCodec::Image image;
    if (!engine::ImageCodec::Decode(bytes.data(), bytes.size(), image)) return 0;
    const auto t0 = Clock::now();
    const auto png = engine::ImageCodec::EncodePng(image.pixels.data(), image.width, image.height, image.channels);
    benchmark::DoNotOptimize(png.data());
    return Seconds(t0, Clock::now());
}

std::string Menu(const Served& p) { return p.name == "demo" ? "Ground floor" : "House"; }
std::string Tab(const Served& p) { return p.name == "demo" ? "Living room" : "Kitchen"; }
// The object that shows once the tab's rows are built: the first row's switch (the first
// row of a generated tab is a switch too).
std::string FirstRow(const Served&) { return "_switch"; }

// The first start downloads the project; the measured ones find it cached.
bool EnsureCached(Served& p) {
    if (p.cached) return true;
    AppRun run(p);
    if (!run.Launch("1 wait " + Menu(p) + "\n10 screenshot " + run.Shot("home") + "\n", 1280, 720)) return false;
    p.cached = run.Wait("home").ok;
    return p.cached;
}

// The lines that open the home menu's first entry, wait for its tabs and tap the first
// tab in the frame that writes `tabs`, then wait for the rows. (A line's frame counts from
// the frame in which the wait before it ended.)
std::string ToTab(const Served& p, const std::string& tabs) {
    return "1 wait " + Menu(p) + "\n2 click on " + Menu(p) + "\n0 wait " + Tab(p) + "\n30 screenshot " + tabs +
           "\n30 click on " + Tab(p) + "\n0 wait " + FirstRow(p) + "\n";
}

struct PageFigures {
    double pageSeconds = 0, idlePercent = 0, residentMb = 0;
    // resident memory on the menu's tabs, just before the tap
    double tabsMb = 0;
    bool ok = false;
    // Whether the app stayed logged in over the whole idle window, on the same
    // connections (a session lost and opened again redraws its pages: no idle figure).
    bool connected = true;
};

// The server's connection numbers and which of them are open and logged in.
struct Sessions {
    std::size_t seen = 0;
    std::vector<std::uint64_t> live;
    bool command = false, monitor = false;
};

Sessions SessionsOf(const Served& p) {
    Sessions s;
    const auto all = p.server->Connections();
    s.seen = all.size();
    for (const auto& c : all) {
        if (!c.open || !c.loggedIn) continue;
        s.live.push_back(c.id);
        s.command = s.command || c.role == tavtest::Role::Command;
        s.monitor = s.monitor || c.role == tavtest::Role::Monitor;
    }
    return s;
}

// How the idle CPU of a shown page is taken: after `settle` seconds from the frame that
// drew its rows, over `window` seconds.
struct IdleWindow {
    double settle = 0, window = 0;
};
// ten seconds after two for the slides to end
constexpr IdleWindow kSettledWindow{2, 10};
// the first thirty seconds, from the frame that drew the tapped page's rows
constexpr IdleWindow kRestWindow{0, 30};

// A tap on the first tab until its rows are drawn; then, with `idle`, the idle CPU over
// its window and the resident memory.
PageFigures MeasurePage(Served& p, int width, int height, const IdleWindow* idle) {
    PageFigures f;
    if (!EnsureCached(p)) return f;
    AppRun run(p);
    if (!run.Launch(ToTab(p, run.Shot("tabs")) + "0 screenshot " + run.Shot("rows") + "\n", width, height)) return f;
    const AppRun::Mark tabs = run.Wait("tabs");
    // the tap comes 30 frames after this screenshot: the tabs stand at rest
    if (tabs.ok) f.tabsMb = static_cast<double>(ResidentKb(run.pid())) / 1024;
    const AppRun::Mark rows = tabs.ok ? run.Wait("rows") : AppRun::Mark{};
    if (!rows.ok) return f;
    f.pageSeconds = Seconds(tabs.at, rows.at) - EncodeSeconds(run.Shot("rows"));
    if (idle) {
        std::this_thread::sleep_for(std::chrono::duration<double>(idle->settle));
        const Sessions first = SessionsOf(p);
        const pid_t pid = run.pid();
        f.idlePercent = benchsupport::IdlePercent([pid] { return benchsupport::ProcessCpuSeconds(pid); }, idle->window);
        f.residentMb = static_cast<double>(ResidentKb(run.pid())) / 1024;
        const Sessions last = SessionsOf(p);
        f.connected = first.command && first.monitor && last.seen == first.seen && last.live == first.live;
        if (!f.connected)
            std::fprintf(stderr,
                         "bench_app_process: %s: the app was not logged in over the whole idle window "
                         "(logged-in connections %zu then %zu, connections opened meanwhile %zu)\n",
                         p.name.c_str(), first.live.size(), last.live.size(), last.seen - first.seen);
    }
    f.ok = true;
    return f;
}

double g_pageBuild100 = 0;

// Arg: rows of the tab.
void BM_PageBuild(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    Served* p = Project(rows);
    double total = 0;
    for (auto _ : state) {
        const PageFigures f = p ? MeasurePage(*p, 1280, 720, nullptr) : PageFigures{};
        if (!f.ok) {
            state.SkipWithError("the page was not shown");
            return;
        }
        total += f.pageSeconds;
    }
    const double page = total / static_cast<double>(state.iterations());
    if (rows == 100) g_pageBuild100 = page;
    state.counters["rows"] = rows;
    state.counters["page_ms"] = 1e3 * page;
    state.counters["x_100"] = g_pageBuild100 > 0 ? page / g_pageBuild100 : 0;
}
BENCHMARK(BM_PageBuild)->Arg(100)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(2);

// The idle figures of a page from a run whose session held over the idle window: a run
// that lost it is counted in `dropped` and measured again, at most three times in all.
PageFigures IdleFigures(Served* p, int& dropped, const IdleWindow& window = kSettledWindow) {
    PageFigures f;
    for (int attempt = 0; p && attempt < 3; ++attempt) {
        f = MeasurePage(*p, 1280, 720, &window);
        if (!f.ok || f.connected) break;
        ++dropped;
    }
    return f;
}

// Arg: rows of the tab.
void BM_IdlePage(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    Served* p = Project(rows);
    Served* demo = Project(0);
    PageFigures page, bare;
    int dropped = 0;
    for (auto _ : state) {
        page = IdleFigures(p, dropped);
        bare = IdleFigures(demo, dropped);
        if (!page.ok || !bare.ok) {
            state.SkipWithError("a page was not shown");
            return;
        }
        if (!page.connected || !bare.connected) {
            state.SkipWithError("the app lost its connection in every idle window");
            return;
        }
    }
    state.counters["rows"] = rows;
    state.counters["dropped_runs"] = dropped;
    state.counters["idle_percent"] = page.idlePercent;
    state.counters["demo_percent"] = bare.idlePercent;
    state.counters["rss_MB"] = page.residentMb;
    state.counters["tabs_MB"] = page.tabsMb;
    state.counters["KB_per_row"] = 1024 * (page.residentMb - page.tabsMb) / rows;
}
BENCHMARK(BM_IdlePage)->Arg(100)->Arg(1000)->Arg(4000)->Unit(benchmark::kSecond)->Iterations(1);

// The middle one of some figures (the mean of the middle two of an even count).
double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Rounds of BM_RestAfterTap: each measures both pages, one after the other, the first of
// them in turn, so that a load that comes and goes on the machine weighs on both alike.
// Five: on a calm machine one page's figure still swings by half from run to run, and
// the median of five rounds' ratios holds better than that of three.
constexpr int kRestRounds = 5;

// Arg: rows of the tab. The first thirty seconds of a page at rest, beside the page of
// 100 rows measured the same way in the same run: the medians over the rounds, and the
// median, least and greatest of the rounds' ratios.
void BM_RestAfterTap(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    Served* p = Project(rows);
    Served* reference = Project(100);
    std::vector<double> large, small, ratios;
    int dropped = 0;
    for (auto _ : state) {
        for (int round = 0; round < kRestRounds; ++round) {
            PageFigures page, hundred;
            if (round % 2 == 0) {
                page = IdleFigures(p, dropped, kRestWindow);
                hundred = IdleFigures(reference, dropped, kRestWindow);
            } else {
                hundred = IdleFigures(reference, dropped, kRestWindow);
                page = IdleFigures(p, dropped, kRestWindow);
            }
            if (!page.ok || !hundred.ok) {
                state.SkipWithError("a page was not shown");
                return;
            }
            if (!page.connected || !hundred.connected) {
                state.SkipWithError("the app lost its connection in every idle window");
                return;
            }
            large.push_back(page.idlePercent);
            small.push_back(hundred.idlePercent);
            ratios.push_back(hundred.idlePercent > 0 ? page.idlePercent / hundred.idlePercent : 0);
        }
    }
    state.counters["rows"] = rows;
    state.counters["rounds"] = static_cast<double>(ratios.size());
    state.counters["dropped_runs"] = dropped;
    state.counters["idle_percent"] = Median(large);
    state.counters["rows100_percent"] = Median(small);
    state.counters["x_100"] = Median(ratios);
    state.counters["x_100_min"] = ratios.empty() ? 0 : *std::min_element(ratios.begin(), ratios.end());
    state.counters["x_100_max"] = ratios.empty() ? 0 : *std::max_element(ratios.begin(), ratios.end());
}
BENCHMARK(BM_RestAfterTap)->Arg(4000)->Unit(benchmark::kSecond)->Iterations(1);

struct DragFigures {
    double fps = 0, cpuPerFrame = 0, mainPerFrame = 0;
    const char* error = nullptr;
};

// 120 frames of a tab's rows at width x height: with `drag`, the pointer goes down in the
// middle of the list, moves up by 6 pixels a frame for 60 frames and down again for 60;
// without, the list stands still. Frames a second, and CPU milliseconds a frame of the
// process and of its main thread, from the frame of a screenshot before to the frame of
// one after.
DragFigures MeasureDrag(Served* p, int width, int height, bool drag) {
    constexpr int kFrames = 120;
    DragFigures f;
    if (!p || !EnsureCached(*p)) {
        f.error = "no project";
        return f;
    }
    AppRun run(*p);
    const int x = width / 2, y0 = height * 2 / 5;
    std::string script = ToTab(*p, run.Shot("tabs")) + "60 screenshot " + run.Shot("start") + "\n";
    int y = y0;
    if (drag) {
        script += "61 mouse down 0 " + std::to_string(x) + " " + std::to_string(y0) + "\n";
        for (int i = 1; i <= kFrames; ++i) {
            y += i <= kFrames / 2 ? 6 : -6;
            script += std::to_string(61 + i) + " mouse move " + std::to_string(x) + " " + std::to_string(y) + "\n";
        }
    }
    script += std::to_string(61 + kFrames) + " screenshot " + run.Shot("end") + "\n";
    if (drag)
        script += std::to_string(62 + kFrames) + " mouse up 0 " + std::to_string(x) + " " + std::to_string(y) + "\n";
    if (!run.Launch(script, width, height)) {
        f.error = "the app did not start";
        return f;
    }
    const AppRun::Mark start = run.Wait("start");
    const AppRun::Mark end = start.ok ? run.Wait("end") : AppRun::Mark{};
    if (!end.ok) {
        f.error = drag ? "the drag did not end" : "the frames did not end";
        return f;
    }
    // without the last screenshot's encoding (time and CPU: it runs on the main thread)
    const double encode = EncodeSeconds(run.Shot("end"));
    f.fps = (kFrames + 1) / (Seconds(start.at, end.at) - encode);
    f.cpuPerFrame = 1e3 * (end.cpuSeconds - start.cpuSeconds - encode) / (kFrames + 1);
    f.mainPerFrame = 1e3 * (end.mainSeconds - start.mainSeconds - encode) / (kFrames + 1);
    return f;
}

// Args: width, height. A drag of 120 frames over a tab of 1,000 rows.
void BM_Drag(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    Served* p = Project(1000);
    DragFigures f;
    for (auto _ : state) {
        f = MeasureDrag(p, width, height, true);
        if (f.error) {
            state.SkipWithError(f.error);
            return;
        }
    }
    state.counters["fps"] = f.fps;
    state.counters["cpu_ms_per_frame"] = f.cpuPerFrame;
}
BENCHMARK(BM_Drag)->Args({540, 960})->Args({1280, 720})->Unit(benchmark::kSecond)->Iterations(1);

// Rounds of BM_DragMixedRows, each of the three runs in turn first.
constexpr int kDragRounds = 3;

// Args: width, height. The generated tab of 4,000 rows (rows of every kind, the dimmer
// rows two lines tall) dragged as BM_Drag drags, beside the same tab standing still for
// as many frames and the tab of 1,000 such rows dragged the same way, in rounds: the
// medians of the figures and of the rounds' ratios. x_still: the drag's frames a second
// over those of the list at rest (the goal: at least 0.95); x_1000: the drag's main-thread
// time a frame over that of the 1,000 rows (the goal: at most 1.3).
void BM_DragMixedRows(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    Served* large = Project(4000);
    Served* small = Project(1000);
    std::vector<double> fps, stillFps, main, main1000, xStill, x1000;
    for (auto _ : state) {
        for (int round = 0; round < kDragRounds; ++round) {
            DragFigures runs[3];
            for (int k = 0; k < 3; ++k) {
                const int which = (round + k) % 3;
                runs[which] = which == 0   ? MeasureDrag(large, width, height, true)
                              : which == 1 ? MeasureDrag(large, width, height, false)
                                           : MeasureDrag(small, width, height, true);
                if (runs[which].error) {
                    state.SkipWithError(runs[which].error);
                    return;
                }
            }
            const DragFigures &drag = runs[0], &still = runs[1], &thousand = runs[2];
            fps.push_back(drag.fps);
            stillFps.push_back(still.fps);
            main.push_back(drag.mainPerFrame);
            main1000.push_back(thousand.mainPerFrame);
            xStill.push_back(still.fps > 0 ? drag.fps / still.fps : 0);
            x1000.push_back(thousand.mainPerFrame > 0 ? drag.mainPerFrame / thousand.mainPerFrame : 0);
        }
    }
    state.counters["rounds"] = static_cast<double>(xStill.size());
    state.counters["fps"] = Median(fps);
    state.counters["still_fps"] = Median(stillFps);
    state.counters["main_ms_per_frame"] = Median(main);
    state.counters["main_ms_1000"] = Median(main1000);
    state.counters["x_still"] = Median(xStill);
    state.counters["x_1000"] = Median(x1000);
}
BENCHMARK(BM_DragMixedRows)->Args({540, 960})->Unit(benchmark::kSecond)->Iterations(1);

// Process start to the first drawn frame of the home menu of a cached 1,000-component
// project (tabs of ten rows), beside the bare parse of the same database here.
void BM_StartToHome(benchmark::State& state) {
    Served* p = Project(10, 1000);
    double start = 0, parse = 0;
    for (auto _ : state) {
        if (!p || !EnsureCached(*p)) {
            state.SkipWithError("no project");
            return;
        }
        AppRun run(*p);
        if (!run.Launch("1 wait " + Menu(*p) + "\n0 screenshot " + run.Shot("home") + "\n", 1280, 720)) {
            state.SkipWithError("the app did not start");
            return;
        }
        const AppRun::Mark home = run.Wait("home");
        if (!home.ok) {
            state.SkipWithError("the home menu was not shown");
            return;
        }
        run.Stop();
        start += Seconds(run.start(), home.at) - EncodeSeconds(run.Shot("home"));
        kpl::Ruvo::SceneGraph graph;
        const auto t0 = Clock::now();
        const bool parsed = static_cast<bool>(graph.ParseFromDb(p->db.string(), "user", "3.2.1"));
        parse += Seconds(t0, Clock::now());
        if (!parsed) {
            state.SkipWithError("the project did not parse");
            return;
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["start_ms"] = 1e3 * start / n;
    state.counters["parse_ms"] = 1e3 * parse / n;
    state.counters["x_parse"] = parse > 0 ? start / parse : 0;
}
BENCHMARK(BM_StartToHome)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
