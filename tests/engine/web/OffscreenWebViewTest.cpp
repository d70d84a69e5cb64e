// The web view on the web engine: pages served on loopback drawn into the frame, a
// registered scheme handed over, script messages, failures, the view's end and the
// app's frame rate while the web page manager shows a page; what a page cannot do (save
// files, leave its sandbox, reach the app without a registered scheme, outgrow its
// bounds, take the view away with a link it cannot show); a page drawn as it loads, and
// a hung page ended. Each program starts an X server of its own (Xvfb on a free display,
// no TCP) for the web engine, and runs with a home folder of its own; without Xvfb or
// the engine the tests are skipped.
#include "tests/engine/render/SceneSupport.h"
#include "tests/support/testing/LogCapture.h"
#include "tests/support/testing/RefusedAddress.h"
#include "tests/support/testing/TempFolder.h"
#include "tests/support/testing/XvfbDisplay.h"

#include "engine/Device.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Texture2D.h"
#include "engine/web/OffscreenWebView.h"
#include "platform/SystemBrowser.h"
#include "services/WebPageManager.h"
#include "toolkit/core/kplSystem.h"

#include <SDL2/SDL.h>
#include <gtk/gtk.h>
#include <httplib.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

// The sanitizer's defaults of this program (the environment's options come on top).
extern "C" const char* __ubsan_default_options() { return "suppressions=" TAV_WEB_UBSAN_SUPPRESSIONS; }
// What the toolkit and the web engine allocate once per process and keep until it ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libgtk-3.so\nleak:libgdk-3.so\nleak:libwebkit2gtk-4.1.so\nleak:libjavascriptcoregtk-4.1.so\n"
           "leak:libfontconfig.so\nleak:libglib-2.0.so\nleak:libgobject-2.0.so\nleak:libdbus-1.so\n";
}

namespace {

using namespace engine;
using namespace std::chrono_literals;

namespace fs = std::filesystem;

// The program's X server and the web engine on it, started once, with a home folder of
// the program's own (its user folders and the app's data folder in it), set before the
// toolkit reads it. A file waits there under the name the tests' downloads offer, in the
// home folder and in its download folder. What a desktop keeps elsewhere (the GL driver's
// shader cache, the desktop's settings) stays out of it; there is no session's runtime
// folder (the view makes one of its own).
struct WebEngine {
    bool ok = false;
    std::string why;
    fs::path home, outside;
    WebEngine() {
        const tavtest::XvfbDisplay& display = tavtest::XvfbDisplay::Get(); // before the home folder of its own
        home = tavtest::NewTempFolder("webhome");
        outside = tavtest::NewTempFolder("webruntime");
        fs::permissions(outside, fs::perms::owner_all);
        unsetenv("XDG_RUNTIME_DIR");
        setenv("MESA_SHADER_CACHE_DIR", (outside / "mesa").c_str(), 1);
        setenv("GSETTINGS_BACKEND", "memory", 1);
        for (const char* dir : {"Downloads", ".config", ".local/share", ".cache", ".local/state", "data"})
            fs::create_directories(home / dir);
        std::ofstream(home / ".config/user-dirs.dirs") << "XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n";
        std::ofstream(home / "victim.txt") << "kept";
        std::ofstream(home / "Downloads/victim.txt") << "kept";
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
        setenv("XDG_DATA_HOME", (home / ".local/share").c_str(), 1);
        setenv("XDG_CACHE_HOME", (home / ".cache").c_str(), 1);
        setenv("XDG_STATE_HOME", (home / ".local/state").c_str(), 1);
        setenv("TAV_DATA_DIR", (home / "data").c_str(), 1);
        why = display.why();
        ok = display.ok() && OffscreenWebView::Install(&why);
    }
    ~WebEngine() {
        std::error_code ec;
        fs::remove_all(home, ec);
        fs::remove_all(outside, ec);
    }
};

const WebEngine& Server() {
    static WebEngine engine;
    return engine;
}

std::string Page(const std::string& body, const std::string& script = "") {
    return "<!doctype html><html><head><style>html,body{margin:0;height:100%}</style></head><body " + body +
           "</body><script>" + script + "</script></html>";
}

// Every file under `dir` with its contents.
std::map<std::string, std::string> FilesUnder(const fs::path& dir) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file()) {
            if (!it->is_directory()) files[fs::relative(it->path(), dir).string()] = "(not a file)";
            continue;
        }
        std::ifstream in(it->path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        files[fs::relative(it->path(), dir).string()] = text.str();
    }
    return files;
}

// The web engine's page processes that descend from this program and have not ended
// (the views' own: not those of a trial start, tav-webtrial).
std::set<pid_t> PageProcesses() {
    auto stat = [](pid_t pid, std::string& comm, char& state, pid_t& parent) {
        std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
        std::string line;
        if (!std::getline(in, line)) return false;
        const auto open = line.find('('), close = line.rfind(')');
        if (open == std::string::npos || close == std::string::npos) return false;
        comm = line.substr(open + 1, close - open - 1);
        std::istringstream rest(line.substr(close + 1));
        rest >> state >> parent;
        return !rest.fail();
    };
    std::set<pid_t> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/proc", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || !std::all_of(name.begin(), name.end(), ::isdigit)) continue;
        const pid_t pid = std::stoi(name);
        std::string comm;
        char state = 0;
        pid_t parent = 0;
        if (!stat(pid, comm, state, parent) || comm.rfind("WebKitWebProces", 0) != 0 || state == 'Z') continue;
        for (int depth = 0; depth < 16 && parent > 1; ++depth) {
            if (parent == getpid()) {
                found.insert(pid);
                break;
            }
            char s = 0;
            if (!stat(parent, comm, s, parent) || comm == "tav-webtrial") break;
        }
    }
    return found;
}

// A line of a process's /proc status ("Seccomp", "NoNewPrivs", "NSpid"), without its name.
std::string StatusOf(pid_t pid, const std::string& field) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(field + ":", 0) == 0) {
            std::string value = line.substr(field.size() + 1);
            value.erase(0, value.find_first_not_of(" \t"));
            return value;
        }
    return "";
}

// A process's own memory (resident, backed by no file) in MB; 0 once it has ended.
double OwnMegabytes(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/statm");
    unsigned long size = 0, resident = 0, shared = 0;
    if (!(in >> size >> resident >> shared)) return 0.0;
    return static_cast<double>(resident - shared) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// A script in bubblewrap's place until it goes, in mounts of the calling thread's own (the
// engine and the view start their programs from it).
class FakeBubblewrap {
public:
    explicit FakeBubblewrap(const std::string& script) {
        const fs::path fake = tavtest::NewTempFolder("fakebwrap") / "bwrap";
        std::ofstream(fake) << script;
        fs::permissions(fake, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            why = std::string("no mount namespace of the test's own: ") + std::strerror(errno);
            return;
        }
        on = mount(fake.c_str(), "/usr/bin/bwrap", nullptr, MS_BIND, nullptr) == 0;
        if (!on) why = std::string("no bind mount: ") + std::strerror(errno);
    }
    ~FakeBubblewrap() { Remove(); }
    FakeBubblewrap(const FakeBubblewrap&) = delete;
    FakeBubblewrap& operator=(const FakeBubblewrap&) = delete;
    void Remove() {
        if (on) umount2("/usr/bin/bwrap", MNT_DETACH);
        on = false;
    }
    bool on = false;
    std::string why;
};

// A page's script that takes 100 MB a second.
constexpr const char* kGrowScript = "var kept=[];setInterval(function(){var b=new Uint8Array(4<<20);"
                                    "for(var i=0;i<b.length;i+=4096)b[i]=1;kept.push(b)},40);";

// Another site on loopback (127.0.0.2) whose pages ask to be kept apart from their opener
// (Cross-Origin-Opener-Policy: same-origin): the engine would serve a navigation to one
// from a page process it starts itself. Its pages are green; /grow also takes 100 MB a second.
class OtherSite {
public:
    OtherSite() {
        for (const char* path : {"/green", "/grow"})
            m_http.Get(path, [path](const httplib::Request&, httplib::Response& res) {
                res.set_header("Cross-Origin-Opener-Policy", "same-origin");
                res.set_content(Page("style='background:#00ff00'>", path == std::string("/grow") ? kGrowScript : ""),
                                "text/html");
            });
        port = m_http.bind_to_any_port("127.0.0.2");
        if (port > 0) m_thread = std::thread([this] { m_http.listen_after_bind(); });
    }
    ~OtherSite() {
        m_http.stop();
        if (m_thread.joinable()) m_thread.join();
    }
    OtherSite(const OtherSite&) = delete;
    OtherSite& operator=(const OtherSite&) = delete;
    std::string Url(const std::string& path) const { return "http://127.0.0.2:" + std::to_string(port) + path; }
    int port = 0;

private:
    httplib::Server m_http;
    std::thread m_thread;
};

// A bubblewrap that runs a plain sandbox (as a quick check of it would) but fails the
// engine's own launch of a page process (its arguments in a file).
constexpr const char* kFailingLaunch = "#!/bin/sh\n"
                                       "[ \"$1\" = --ro-bind ] && exit 0\n"
                                       "echo 'bwrap: the launch is refused' >&2\n"
                                       "exit 1\n";

class OffscreenWebViewTest : public render_test::SceneTest {
protected:
    static constexpr int kWidth = 320, kHeight = 240;
    // The frame from the top-left corner; in GL's bottom-left pixels it spans
    // x 40..200, y 90..210.
    static constexpr Rect kFrame{40, 30, 160, 120};

    void SetUp() override {
        StartDevice(kWidth, kHeight);
        if (IsSkipped()) return;
        if (!Server().ok) GTEST_SKIP() << "no web engine: " << Server().why;
        // the web engine runs on its own time: the view's bounds read the clock of the world
        world = std::make_unique<engine::World>(&m_realClock);
        Camera* app = MakeCamera("app");
        app->set_backgroundColor(Color::blue()); // the app's screen around the page
        m_http.Get("/red", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(Page("style='background:#ff0000'>"), "text/html");
        });
        m_http.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("gone", "text/plain");
        });
        m_http.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(m_mutex);
            ++m_slowAsked;
            m_cv.wait_for(lock, 60s, [this] { return m_release; });
            res.set_content(Page(">late"), "text/html");
        });
        // the first request is held unanswered (as a request the web engine never sends),
        // every later one is answered
        m_http.Get("/stalled-once", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(m_mutex);
            if (++m_stalledAsked == 1) m_cv.wait_for(lock, 60s, [this] { return m_release; });
            res.set_content(Page("style='background:#00ff00'>"), "text/html");
        });
        m_http.Get("/link", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(Page("style='background:#00ff00'><a id=l href='tav://cmd?x=1&name=hall%20light'>go</a>",
                                 "setTimeout(function(){document.getElementById('l').click()},50)"),
                            "text/html");
        });
        m_http.Get("/script", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(Page(">", "window.webkit.messageHandlers.app.postMessage('tav://hello?a=b%20c');"
                                      "window.webkit.messageHandlers.app.postMessage('other://no');"
                                      "window.webkit.messageHandlers.app.postMessage('tav://last');"),
                            "text/html");
        });
        m_http.Get("/button", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(Page("style='background:#ffffff' onclick=\"document.body.style.background='#00ff00';"
                                 "window.webkit.messageHandlers.app.postMessage('tav://tapped')\"><input id=f "
                                 "onfocus=\"window.webkit.messageHandlers.app.postMessage('tav://focused')\" "
                                 "oninput=\"window.webkit.messageHandlers.app.postMessage('tav://typed?v='+"
                                 "encodeURIComponent(this.value))\">"),
                            "text/html");
        });
        m_http.Get("/counted", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(m_mutex);
            ++m_countedAsked;
            res.set_content(Page("style='background:#ff0000'>"), "text/html");
        });
        m_http.Get("/held", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(Page("style='background:#00ff00'>text before its picture<img src='/hold'>"), "text/html");
        });
        // a picture whose answer never comes (until the test ends)
        m_http.Get("/hold", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(m_mutex);
            ++m_holdAsked;
            m_cv.wait_for(lock, 60s, [this] { return m_release; });
            res.set_content("", "image/png");
        });
        m_http.Get("/attachment", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Content-Disposition", "attachment; filename=\"victim.txt\"");
            res.set_content("overwritten", "text/plain");
        });
        // a page that offers two files: an attachment in a frame, and a blob of its own
        // through a link with the download attribute
        m_http.Get("/offers", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(Page("style='background:#00ff00'><iframe src='/attachment'></iframe>"
                                 "<a id=d download='victim.txt'>save</a>",
                                 "var a=document.getElementById('d');"
                                 "a.href=URL.createObjectURL(new Blob(['overwritten'],{type:'text/plain'}));"
                                 "a.click();"),
                            "text/html");
        });
        m_http.Get("/bridge", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(Page(">", "document.body.style.background=window.webkit&&window.webkit.messageHandlers&&"
                                      "window.webkit.messageHandlers.app?'#ff0000':'#00ff00';"),
                            "text/html");
        });
        // links the view cannot follow, clicked once the page has loaded
        m_http.Get("/leave", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(Page("style='background:#00ff00'><a id=m href='mailto:someone@example.org'>mail</a>"
                                 "<a id=f href='foo://bar'>own scheme</a>",
                                 "window.onload=function(){setTimeout(function(){"
                                 "document.getElementById('m').click();document.getElementById('f').click();"
                                 "},50)}"),
                            "text/html");
        });
        // a page that opens a new window on a tap: a link's target, or a script
        m_http.Get("/blank", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(Page("style='background:#00ff00'><a href='/red' target='_blank' "
                                 "style='display:block;width:100%;height:100%'>open</a>"),
                            "text/html");
        });
        m_http.Get("/open", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(Page("style='background:#00ff00' onclick=\"window.open('/red')\">"), "text/html");
        });
        m_http.Get("/grow", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(Page("style='background:#00ff00'>", kGrowScript), "text/html");
        });
        // a page four thousand pixels long under a link at its top; it says where it is
        // scrolled to and what text is selected
        m_http.Get("/long", [](const httplib::Request&, httplib::Response& res) {
            std::string words;
            for (int i = 0; i < 400; ++i) words += "word" + std::to_string(i) + " ";
            res.set_content(
                Page("style='background:#ffffff'><a id=l href='#' style='display:block;height:40px' "
                     "onclick=\"window.webkit.messageHandlers.app.postMessage('tav://tapped');return false\">top</a>"
                     "<div style='height:4000px;font-size:30px'>" +
                         words + "</div>",
                     "function say(m){window.webkit.messageHandlers.app.postMessage(m)}"
                     "window.onscroll=function(){say('tav://scrolled?y='+Math.round(window.scrollY))};"
                     "document.oncontextmenu=function(){say('tav://menu')};"
                     "document.onselectionchange=function(){var t=String(window.getSelection());"
                     "if(t)say('tav://selected?t='+encodeURIComponent(t))};"),
                "text/html");
        });
        m_http.Get("/animated", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<!doctype html><html><head><style>html,body{margin:0;height:100%}"
                            "@keyframes k{from{background:#ff0000}to{background:#0000ff}}"
                            "body{animation:k 0.5s infinite alternate}</style></head><body></body></html>",
                            "text/html");
        });
        // a field at the top and a button under it that says what the field holds
        m_http.Get("/form", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(
                Page("style='background:#ffffff'><input id=f style='position:absolute;left:0;top:0;width:150px' "
                     "onfocus=\"window.webkit.messageHandlers.app.postMessage('tav://focused')\">"
                     "<button style='position:absolute;left:0;top:60px;width:160px;height:60px' "
                     "onclick=\"window.webkit.messageHandlers.app.postMessage('tav://value?v='+"
                     "encodeURIComponent(document.getElementById('f').value))\">show</button>"),
                "text/html");
        });
        // a page whose first bytes come (a coloured body) and whose rest never does
        m_http.Get("/never", [this](const httplib::Request&, httplib::Response& res) {
            {
                std::lock_guard lock(m_mutex);
                ++m_neverAsked;
            }
            res.set_content_provider(
                4096, "text/html", [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    if (offset == 0) {
                        const std::string head = "<!doctype html><html><head><style>html,body{margin:0;height:100%}"
                                                 "</style></head><body style='background:#00ff00'>first part";
                        sink.write(head.data(), head.size());
                        return true;
                    }
                    std::unique_lock lock(m_mutex);
                    m_cv.wait_for(lock, 60s, [this] { return m_release; });
                    return false;
                });
        });
        // a page that opens twenty windows on one tap
        m_http.Get("/popups", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(Page("style='background:#00ff00' onclick=\"for(var i=0;i<20;i++)window.open('/red?'+i)\">"),
                            "text/html");
        });
        // a page that asks for the camera and the microphone, and says how it was answered
        m_http.Get("/media", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(Page(">", "function say(m){window.webkit.messageHandlers.app.postMessage("
                                      "'tav://media?r='+m)}"
                                      "try{navigator.mediaDevices.getUserMedia({video:true,audio:true})"
                                      ".then(function(){say('granted')},function(){say('refused')})}"
                                      "catch(e){say('refused')}"),
                            "text/html");
        });
        m_port = m_http.bind_to_any_port("127.0.0.1");
        ASSERT_GT(m_port, 0);
        // the socket listens already: the page's first request waits in its queue
        m_thread = std::thread([this] { m_http.listen_after_bind(); });
    }

    void TearDown() override {
        {
            std::lock_guard lock(m_mutex);
            m_release = true;
        }
        m_cv.notify_all();
        if (world) {
            world.reset();
            OffscreenWebView::Pump();
        }
        m_http.stop();
        if (m_thread.joinable()) m_thread.join();
        Input::Reset();
        HeadlessTest::TearDown();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

    OffscreenWebView* MakeView() {
        SceneObject* o = world->CreateObject("page");
        auto* view = o->AddComponent<OffscreenWebView>();
        view->set_frame(kFrame);
        view->SetBackgroundColor(Color::white());
        view->onLoadFailed() += [this](WebView*, const std::string& reason) { failures.push_back(reason); };
        view->onMessageReceived() += [this](WebView*, const WebViewMessage& m) { messages.push_back(m); };
        view->onPageFinished() += [this](WebView*, int status, const std::string&) { statuses.push_back(status); };
        return view;
    }

    // A view whose page process is up (a page of its own shown in it), for the tests of a
    // load's bound, which the start of a page process would use up on a busy machine; what
    // that page reported is forgotten.
    OffscreenWebView* MakeViewWithItsProcess() {
        OffscreenWebView* view = MakeView();
        view->Load(Url("/red"));
        view->Show(false, WebViewTransitionEdge::None, 0.4f);
        if (!PageShows(view, {255, 0, 0, 255})) ADD_FAILURE() << "the view's first page was never drawn";
        failures.clear();
        statuses.clear();
        messages.clear();
        return view;
    }

    // Steps frames (drawing each) until `done` holds; false after a generous bound (a
    // trial start and a page process's start each take 20 s on a machine busy five times
    // over).
    bool StepUntil(const std::function<bool()>& done, std::chrono::seconds bound = 180s) {
        const auto end = std::chrono::steady_clock::now() + bound;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            world->Step();
            RenderPipeline::RenderFrame();
            std::this_thread::sleep_for(5ms);
        }
        world->Step();
        RenderPipeline::RenderFrame();
        return true;
    }

    // Waits until the page has drawn a picture whose centre is `colour`.
    bool PageShows(OffscreenWebView* view, const Color32& colour) {
        return StepUntil([&] {
            auto picture = view->picture();
            if (!view->drawsPage() || !picture) return false;
            const Color c = picture->GetPixel(picture->width() / 2, picture->height() / 2);
            return (bool)render_test::Near(Color32{static_cast<std::uint8_t>(c.r * 255 + 0.5f),
                                                   static_cast<std::uint8_t>(c.g * 255 + 0.5f),
                                                   static_cast<std::uint8_t>(c.b * 255 + 0.5f), 255},
                                           colour);
        });
    }

    // A tap (a mouse press and release) at an engine screen position.
    static void Tap(Vector2 at) {
        for (auto kind : {InputEvent::Kind::MouseDown, InputEvent::Kind::MouseUp}) {
            InputEvent e;
            e.kind = kind;
            e.position = at;
            Input::Post(e);
        }
    }

    // The page processes that came up since `before` (waits for one).
    std::set<pid_t> NewPageProcesses(const std::set<pid_t>& before) {
        std::set<pid_t> added;
        StepUntil([&] {
            added.clear();
            for (pid_t pid : PageProcesses())
                if (!before.count(pid)) added.insert(pid);
            return !added.empty();
        });
        return added;
    }

    static void Post(InputEvent::Kind kind, Vector2 at, int id = 0) {
        InputEvent e;
        e.kind = kind;
        e.position = at;
        e.id = id;
        Input::Post(e);
    }
    // One frame of the app (the web engine's pending work runs in it).
    void Frame() {
        world->Step();
        RenderPipeline::RenderFrame();
    }
    // The last message of the page with that path, if any.
    const WebViewMessage* Said(const std::string& path) const {
        for (auto it = messages.rbegin(); it != messages.rend(); ++it)
            if (it->path == path) return &*it;
        return nullptr;
    }
    // Where the page says it is scrolled to (0 before it said so).
    int ScrolledTo() const {
        const WebViewMessage* m = Said("scrolled");
        return m ? std::atoi(m->args.at("y").c_str()) : 0;
    }

    platform::RealClock m_realClock;
    httplib::Server m_http;
    std::thread m_thread;
    int m_port = 0;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_release = false;
    int m_slowAsked = 0;
    int m_stalledAsked = 0;
    int m_holdAsked = 0;
    int m_countedAsked = 0;
    int m_neverAsked = 0;
    std::vector<std::string> failures;
    std::vector<WebViewMessage> messages;
    std::vector<int> statuses;
};

// The page's own colour in the frame and the app's screen around it, also after the web
// engine has probed (and terminated) the process's shared surfaceless EGL display.
TEST_F(OffscreenWebViewTest, PageIsDrawnInsideItsFrameAndTheAppAroundIt) {
    OffscreenWebView* view = MakeView();
    view->Load(Url("/red"));
    view->Show(false, WebViewTransitionEdge::None, 0.4f);
    ASSERT_TRUE(PageShows(view, {255, 0, 0, 255}));
    EXPECT_EQ(view->picture()->width(), 160);
    EXPECT_EQ(view->picture()->height(), 120);
    EXPECT_TRUE(render_test::Near(ScreenPixel(120, 150), {255, 0, 0, 255})); // the middle of the frame
    EXPECT_TRUE(render_test::Near(ScreenPixel(41, 91), {255, 0, 0, 255}));   // its corners
    EXPECT_TRUE(render_test::Near(ScreenPixel(198, 208), {255, 0, 0, 255}));
    for (auto [x, y] : {std::pair{38, 150}, {202, 150}, {120, 88}, {120, 212}, {10, 10}})
        EXPECT_TRUE(render_test::Near(ScreenPixel(x, y), {0, 0, 255, 255})) << x << "," << y;
    EXPECT_EQ(statuses, std::vector<int>{200});
    EXPECT_TRUE(failures.empty());
    EXPECT_NE(world->Find("_webPageCamera"), nullptr); // what a scripted run waits for

    // Hidden, the app's screen shows where the page was.
    view->Hide(false, WebViewTransitionEdge::None, 0.4f);
    ASSERT_TRUE(StepUntil([&] { return !view->drawsPage(); }));
    EXPECT_TRUE(render_test::Near(ScreenPixel(120, 150), {0, 0, 255, 255}));
    EXPECT_EQ(world->Find("_webPageCamera"), nullptr);
}

TEST_F(OffscreenWebViewTest, RegisteredSchemeIsHandedToTheAppAndNotLoaded) {
    OffscreenWebView* view = MakeView();
    view->AddUrlScheme("TAV");
    view->Load(Url("/link"));
    view->Show(false, WebViewTransitionEdge::None, 0.4f);
    ASSERT_TRUE(StepUntil([&] { return !messages.empty(); }));
    const WebViewMessage& m = messages.front();
    EXPECT_EQ(m.rawMessage, "tav://cmd?x=1&name=hall%20light");
    EXPECT_EQ(m.scheme, "tav");
    EXPECT_EQ(m.path, "cmd");
    EXPECT_EQ(m.args, (std::map<std::string, std::string>{{"x", "1"}, {"name", "hall light"}}));
    // the page stays
    ASSERT_TRUE(PageShows(view, {0, 255, 0, 255}));
    EXPECT_EQ(view->uri(), Url("/link"));
    EXPECT_TRUE(failures.empty());
}

TEST_F(OffscreenWebViewTest, ScriptMessagesOfRegisteredSchemesReachTheApp) {
    OffscreenWebView* view = MakeView();
    view->AddUrlScheme("tav");
    view->Load(Url("/script"));
    view->Show(false, WebViewTransitionEdge::None, 0.4f);
    // the page's messages arrive in the order it sent them: one of the unregistered
    // scheme would come before the last
    ASSERT_TRUE(StepUntil([&] { return !statuses.empty() && !messages.empty() && messages.back().path == "last"; }));
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].path, "hello");
    EXPECT_EQ(messages[0].args.at("a"), "b c");
}

TEST_F(OffscreenWebViewTest, FailedLoadsAreReportedOnceWithTheirReasonAndDrawNothing) {
    tavtest::RefusedAddress refused;
    ASSERT_TRUE(refused.ok());
    struct Case {
        std::string url, reason;
    };
    const std::vector<Case> cases = {
        {Url("/missing"), "HTTP 404 from 127.0.0.1"},
        {"http://" + refused.text() + "/", "127.0.0.1: "},
        {Url("/slow"), "the page from 127.0.0.1 did not finish loading within 4 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        OffscreenWebView* view = MakeViewWithItsProcess();
        OffscreenWebView::set_loadTimeout(4000ms);
        view->Load(c.url);
        ASSERT_TRUE(StepUntil([&] { return !failures.empty(); }));
        EXPECT_EQ(failures[0].rfind(c.reason, 0), 0u) << failures[0];
        EXPECT_FALSE(view->drawsPage()); // the app's own screen shows in the frame
        // a second report of the failed load would come before the next load's page (in a
        // new page process after the load given up)
        OffscreenWebView::set_loadTimeout(30000ms);
        view->Load(Url("/red"));
        ASSERT_TRUE(PageShows(view, {255, 0, 0, 255}));
        EXPECT_EQ(failures.size(), 1u) << failures.back();
        engine::Destroy(view->sceneObject());
        ASSERT_TRUE(StepUntil([] { return true; }));
    }
}

// A request left unanswered is asked for once more at half the bound: the page comes
// from the second, and nothing is reported as failed.
TEST_F(OffscreenWebViewTest, ALoadWithoutAnswerIsAskedForOnceMoreBeforeItFails) {
    OffscreenWebView* view = MakeViewWithItsProcess();
    OffscreenWebView::set_loadTimeout(8000ms);
    view->Load(Url("/stalled-once"));
    ASSERT_TRUE(PageShows(view, {0, 255, 0, 255}));
    EXPECT_TRUE(failures.empty()) << failures.front();
    EXPECT_EQ(statuses, std::vector<int>{200});
    {
        std::lock_guard lock(m_mutex);
        EXPECT_EQ(m_stalledAsked, 2);
    }
    OffscreenWebView::set_loadTimeout(30000ms);
}

// Frames a fifth of a second apart (an app slowed down by a loaded machine) use up a
// tenth of a second of the bound each: after eight of them, though longer than the bound
// on the clock, the load still waits; it fails in the frames after its tenth. The frames
// are counted from the page's request on (the trial start of its process and the
// engine's way to the server take what they take, the engine run without frames).
TEST_F(OffscreenWebViewTest, TheLoadsBoundIsCountedInTheFramesThatRunTheEngine) {
    OffscreenWebView::set_loadTimeout(1000ms);
    OffscreenWebView* view = MakeView();
    view->Load(Url("/slow"));
    view->Show(false, WebViewTransitionEdge::None, 0.4f);
    const auto asked = [this] {
        std::lock_guard lock(m_mutex);
        return m_slowAsked > 0;
    };
    for (const auto end = std::chrono::steady_clock::now() + 120s; !asked() && failures.empty();) {
        ASSERT_LT(std::chrono::steady_clock::now(), end) << "the page was never asked for";
        OffscreenWebView::Pump();
        std::this_thread::sleep_for(5ms);
    }
    ASSERT_TRUE(failures.empty()) << failures.front();
    const auto started = std::chrono::steady_clock::now();
    for (int frame = 0; frame < 8; ++frame) {
        std::this_thread::sleep_for(200ms);
        world->Step();
    }
    EXPECT_GT(std::chrono::steady_clock::now() - started, 1000ms);
    EXPECT_TRUE(failures.empty()) << failures.front();
    int frames = 8;
    while (failures.empty() && frames < 40) {
        std::this_thread::sleep_for(200ms);
        world->Step();
        ++frames;
    }
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], "the page from 127.0.0.1 did not finish loading within 1 s");
    EXPECT_GE(frames, 10);
    OffscreenWebView::set_loadTimeout(30000ms);
}

// A tap away from the field blurs it, as it would for a finger: text goes to the field
// once a tap has focused it.
TEST_F(OffscreenWebViewTest, TapAndTextInsideTheFrameGoToThePageAndOutsideToTheApp) {
    OffscreenWebView* view = MakeView();
    view->AddUrlScheme("tav");
    view->Load(Url("/button"));
    view->Show(false, WebViewTransitionEdge::None, 0.4f);
    ASSERT_TRUE(PageShows(view, {255, 255, 255, 255}));
    auto post = [](InputEvent::Kind kind, Vector2 at) {
        InputEvent e;
        e.kind = kind;
        e.position = at;
        Input::Post(e);
    };
    // outside: the app's
    post(InputEvent::Kind::MouseDown, {10, 10});
    post(InputEvent::Kind::MouseUp, {10, 10});
    Input::NewFrame(0);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // inside (away from the text field): the page's
    post(InputEvent::Kind::MouseDown, {150, 120});
    post(InputEvent::Kind::MouseUp, {150, 120});
    Input::NewFrame(1);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    ASSERT_TRUE(StepUntil([&] { return !messages.empty(); }));
    EXPECT_EQ(messages[0].path, "tapped");
    ASSERT_TRUE(PageShows(view, {0, 255, 0, 255}));
    EXPECT_TRUE(render_test::Near(ScreenPixel(150, 120), {0, 255, 0, 255}));

    // a tap into the text field (the page's top-left corner), then typed text reaches it
    messages.clear();
    post(InputEvent::Kind::MouseDown, {50, 200});
    post(InputEvent::Kind::MouseUp, {50, 200});
    Input::NewFrame(2);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    ASSERT_TRUE(StepUntil([&] {
        return std::any_of(messages.begin(), messages.end(),
                           [](const WebViewMessage& m) { return m.path == "focused"; });
    }));
    InputEvent text;
    text.kind = InputEvent::Kind::Text;
    text.text = "ab";
    Input::Post(text);
    ASSERT_TRUE(StepUntil([&] { return !messages.empty() && messages.back().args["v"] == "ab"; }));
}

// A finger on a touch panel: a tap clicks what it lands on, a drag scrolls the page
// under it and selects no text.
TEST_F(OffscreenWebViewTest, AFingerTapClicksAndAFingerDragScrollsThePageWithoutSelecting) {
    OffscreenWebView* view = MakeView();
    view->AddUrlScheme("tav");
    view->Load(Url("/long"));
    view->Show(false, WebViewTransitionEdge::None, 0.4f);
    ASSERT_TRUE(PageShows(view, {255, 255, 255, 255}));
    // the link at the page's top (page point 80, 20)
    Post(InputEvent::Kind::FingerDown, {120, 190}, 3);
    Frame();
    Post(InputEvent::Kind::FingerUp, {120, 190}, 3);
    ASSERT_TRUE(StepUntil([&] { return Said("tapped") != nullptr; }));

    // 300 pixels upwards, 30 a frame, from near the frame's bottom; the finger leaves the
    // frame on its way and the page keeps it
    Post(InputEvent::Kind::FingerDown, {120, 100}, 4);
    Frame();
    for (int i = 1; i <= 10; ++i) {
        Post(InputEvent::Kind::FingerMove, {120, 100.0f + 30.0f * static_cast<float>(i)}, 4);
        Frame();
    }
    Post(InputEvent::Kind::FingerUp, {120, 400}, 4);
    ASSERT_TRUE(StepUntil([&] { return ScrolledTo() >= 250; })) << ScrolledTo();
    EXPECT_EQ(Said("selected"), nullptr) << Said("selected")->args.at("t");
    Input::NewFrame(0);
    EXPECT_EQ(Input::touchCount(), 0); // the page's, not the app's
}

// A long press is the page's: its context menu event comes, and the web engine opens no
// menu of its own (a window of the toolkit's beside the app's, which the app cannot
// place or reach).
TEST_F(OffscreenWebViewTest, ALongPressGivesThePageItsContextMenuAndOpensNoMenuWindow) {
    OffscreenWebView* view = MakeView();
    view->AddUrlScheme("tav");
    view->Load(Url("/long"));
    view->Show(false, WebViewTransitionEdge::None, 0.4f);
    ASSERT_TRUE(PageShows(view, {255, 255, 255, 255}));
    const auto windows = [] { // the toolkit's windows shown
        GList* list = gtk_window_list_toplevels();
        int n = 0;
        for (GList* l = list; l; l = l->next) n += gtk_widget_get_visible(GTK_WIDGET(l->data)) ? 1 : 0;
        g_list_free(list);
        return n;
    };
    const int before = windows();
    gint pressMs = 500;
    g_object_get(gtk_settings_get_default(), "gtk-long-press-time", &pressMs, nullptr);
    // the finger held still for twice the toolkit's long press, frame after frame
    Post(InputEvent::Kind::FingerDown, {120, 120}, 2);
    const auto until = std::chrono::steady_clock::now() + 2 * std::chrono::milliseconds(pressMs);
    while (std::chrono::steady_clock::now() < until) {
        Frame();
        std::this_thread::sleep_for(5ms);
    }
    Post(InputEvent::Kind::FingerUp, {120, 120}, 2);
    ASSERT_TRUE(StepUntil([&] { return Said("menu") != nullptr; }));
    EXPECT_EQ(windows(), before);
    EXPECT_EQ(Said("tapped"), nullptr); // no click
}

// The window's wheel scrolls the page under the pointer; outside the frame it is the app's.
TEST_F(OffscreenWebViewTest, TheWheelScrollsThePageUnderThePointerAndOutsideItIsTheApps) {
    OffscreenWebView* view = MakeView();
    view->AddUrlScheme("tav");
    view->Load(Url("/long"));
    view->Show(false, WebViewTransitionEdge::None, 0.4f);
    ASSERT_TRUE(PageShows(view, {255, 255, 255, 255}));
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -3; // towards the user: down the page
    wheel.wheel.mouseX = 10;
    wheel.wheel.mouseY = 229; // the window's rows from the top: GL's (10, 10)
    SdlInput::HandleEvent(&wheel);
    Input::NewFrame(0);
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, -3));
    wheel.wheel.mouseX = 120;
    wheel.wheel.mouseY = 89; // the frame's middle
    SdlInput::HandleEvent(&wheel);
    Input::NewFrame(1);
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
    ASSERT_TRUE(StepUntil([&] { return ScrolledTo() > 0; }));
}

// Text typed into a field and a tap on a button in the very next frame: the button reads
// the whole text, the keys came before the tap as they were made.
TEST_F(OffscreenWebViewTest, KeysAndTapsReachThePageInTheOrderTheyWereMade) {
    OffscreenWebView* view = MakeView();
    view->AddUrlScheme("tav");
    view->Load(Url("/form"));
    view->Show(false, WebViewTransitionEdge::None, 0.4f);
    ASSERT_TRUE(PageShows(view, {255, 255, 255, 255}));
    for (const bool finger : {true, false}) {
        SCOPED_TRACE(finger ? "finger" : "mouse");
        const auto down = finger ? InputEvent::Kind::FingerDown : InputEvent::Kind::MouseDown;
        const auto up = finger ? InputEvent::Kind::FingerUp : InputEvent::Kind::MouseUp;
        messages.clear();
        // the field (page point 10, 10)
        Post(down, {50, 200});
        Frame();
        Post(up, {50, 200});
        ASSERT_TRUE(StepUntil([&] { return Said("focused") != nullptr; }));
        view->RunScript("document.getElementById('f').value=''");
        InputEvent text;
        text.kind = InputEvent::Kind::Text;
        text.text = "123";
        Input::Post(text);
        Frame();
        // the button (page point 80, 90)
        Post(down, {120, 120});
        Frame();
        Post(up, {120, 120});
        ASSERT_TRUE(StepUntil([&] { return Said("value") != nullptr; }));
        EXPECT_EQ(Said("value")->args.at("v"), "123");
    }
}

// A page that stands still is not taken again, nor is the app's screen drawn again; one
// that changes later is.
TEST_F(OffscreenWebViewTest, AStillPageCostsNoPicturesAndAChangedOneGetsANewPicture) {
    OffscreenWebView* view = MakeView();
    view->AddUrlScheme("tav");
    view->Load(Url("/red"));
    view->Show(false, WebViewTransitionEdge::None, 0.4f);
    ASSERT_TRUE(PageShows(view, {255, 0, 0, 255}));
    // the page has painted what it shows once a frame of its own has passed
    view->RunScript("requestAnimationFrame(function(){requestAnimationFrame(function(){"
                    "window.webkit.messageHandlers.app.postMessage('tav://settled')})})");
    ASSERT_TRUE(StepUntil([&] { return Said("settled") != nullptr; }));
    for (int i = 0; i < 10; ++i) Frame();
    const int pictures = view->pictures();
    int due = 0; // frames the app would have drawn
    for (int i = 0; i < 30; ++i) {
        world->Step();
        if (RenderPipeline::FrameDue()) ++due;
        RenderPipeline::RenderFrame();
    }
    EXPECT_EQ(view->pictures(), pictures);
    EXPECT_EQ(due, 0);
    view->RunScript("document.body.style.background='#00ff00'");
    ASSERT_TRUE(PageShows(view, {0, 255, 0, 255}));
    EXPECT_TRUE(render_test::Near(ScreenPixel(120, 150), {0, 255, 0, 255}));
}

// An animation keeps the page's picture coming.
TEST_F(OffscreenWebViewTest, AnAnimatedPageKeepsGettingNewPictures) {
    OffscreenWebView* view = MakeView();
    view->Load(Url("/animated"));
    view->Show(false, WebViewTransitionEdge::None, 0.4f);
    ASSERT_TRUE(StepUntil([&] { return view->drawsPage(); }));
    const int first = view->pictures();
    ASSERT_TRUE(StepUntil([&] { return view->pictures() >= first + 5; }));
}

TEST_F(OffscreenWebViewTest, APageProcessThatEndsIsReportedOnceAndTheFrameIsLeftToTheApp) {
    OffscreenWebView* view = MakeView();
    view->Load(Url("/red"));
    view->Show(false, WebViewTransitionEdge::None, 0.4f);
    ASSERT_TRUE(PageShows(view, {255, 0, 0, 255}));
    view->EndPageProcess();
    ASSERT_TRUE(StepUntil([&] { return !failures.empty(); }));
    EXPECT_EQ(failures[0], "the page's process ended (127.0.0.1)");
    EXPECT_FALSE(view->drawsPage());
    EXPECT_TRUE(render_test::Near(ScreenPixel(120, 150), {0, 0, 255, 255})); // the app's screen
    // a new load on the same view shows the page again; a second report of the ended
    // process would come before it
    view->Load(Url("/red"));
    ASSERT_TRUE(PageShows(view, {255, 0, 0, 255}));
    EXPECT_EQ(failures.size(), 1u);
}

TEST_F(OffscreenWebViewTest, DestroyedWhileLoadingEndsWithoutHangAndANewViewLoads) {
    OffscreenWebView* first = MakeView();
    first->Load(Url("/slow"));
    first->Show(false, WebViewTransitionEdge::None, 0.4f);
    // destroyed while the server holds the page's answer
    ASSERT_TRUE(StepUntil([&] {
        std::lock_guard lock(m_mutex);
        return m_slowAsked > 0;
    }));
    first->Stop();
    engine::Destroy(first->sceneObject());
    ASSERT_TRUE(StepUntil([] { return true; }));
    EXPECT_TRUE(failures.empty());

    OffscreenWebView* second = MakeView();
    second->Load(Url("/red"));
    second->Show(false, WebViewTransitionEdge::None, 0.4f);
    ASSERT_TRUE(PageShows(second, {255, 0, 0, 255}));
}

// The page process runs in the engine's sandbox: seccomp filtering, no new privileges,
// a process namespace of its own (its own number inside it), and no capability (also
// where the app runs as root).
TEST_F(OffscreenWebViewTest, ThePageProcessRunsInTheSandbox) {
    const std::set<pid_t> before = PageProcesses();
    OffscreenWebView* view = MakeView();
    view->Load(Url("/red"));
    view->Show(false, WebViewTransitionEdge::None, 0.4f);
    ASSERT_TRUE(PageShows(view, {255, 0, 0, 255})) << (failures.empty() ? "" : failures.front());
    const std::set<pid_t> pages = NewPageProcesses(before);
    ASSERT_FALSE(pages.empty());
    for (pid_t pid : pages) {
        SCOPED_TRACE(pid);
        EXPECT_EQ(StatusOf(pid, "Seccomp"), "2");
        EXPECT_EQ(StatusOf(pid, "NoNewPrivs"), "1");
        EXPECT_EQ(StatusOf(pid, "CapEff"), "0000000000000000");
        EXPECT_EQ(StatusOf(pid, "CapPrm"), "0000000000000000");
        const std::string ids = StatusOf(pid, "NSpid");
        EXPECT_NE(ids.find_first_of(" \t"), std::string::npos) << ids; // one number per namespace
    }
}

// Where the sandbox cannot start (here: the engine's off switch is set), no page is loaded
// and the frame is told why.
TEST_F(OffscreenWebViewTest, WithoutItsSandboxNoPageIsLoadedAndTheFrameIsToldWhy) {
    setenv("WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS", "1", 1);
    OffscreenWebView* view = MakeView();
    view->Load(Url("/counted"));
    view->Show(false, WebViewTransitionEdge::None, 0.4f);
    const bool told = StepUntil([&] { return !failures.empty(); });
    unsetenv("WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS");
    ASSERT_TRUE(told);
    EXPECT_EQ(failures[0], "the page sandbox is turned off: WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS is set");
    EXPECT_FALSE(view->drawsPage());
    {
        std::lock_guard lock(m_mutex);
        EXPECT_EQ(m_countedAsked, 0);
    }
    // with the sandbox, the same view shows the page
    view->Load(Url("/counted"));
    ASSERT_TRUE(PageShows(view, {255, 0, 0, 255}));
}

// The program's X server ends with the program, also with one that dies (as a program
// the web engine ends would): none is left running, holding the program's files.
TEST(XvfbDisplayTest, AProgramThatDiesLeavesNoServerBehind) {
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // the program anew, with no server yet
    if (!std::getenv("TAV_XVFB_MARK")) setenv("TAV_XVFB_MARK", ("dies-" + std::to_string(getpid())).c_str(), 1);
    const std::string mark = std::string("TAV_XVFB_MARK=") + std::getenv("TAV_XVFB_MARK");
    auto marked = [&mark] {
        int found = 0;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator("/proc", ec)) {
            std::ifstream comm(entry.path() / "comm");
            std::string name;
            if (!std::getline(comm, name) || name != "Xvfb") continue;
            std::ifstream environ(entry.path() / "environ", std::ios::binary);
            std::string text((std::istreambuf_iterator<char>(environ)), std::istreambuf_iterator<char>());
            for (std::size_t at = 0; at < text.size(); at = text.find('\0', at) + 1) {
                if (text.compare(at, mark.size() + 1, mark + '\0') == 0) ++found;
                if (text.find('\0', at) == std::string::npos) break;
            }
        }
        return found;
    };
    EXPECT_EXIT(
        {
            const tavtest::XvfbDisplay& display = tavtest::XvfbDisplay::Get();
            std::fprintf(stderr, "server: %s, %d\n", display.ok() ? "started" : display.why().c_str(), marked());
            std::error_code ec;
            fs::remove_all(std::getenv("HOME"), ec); // the server's scratch home, which its end would remove
            std::raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "server: started, 1");
    const auto end = std::chrono::steady_clock::now() + 30s;
    while (marked() > 0 && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(marked(), 0);
}

// Whether a client reaching the program's X server through its socket file (as a sandboxed
// page process does) is let in: its connection's setup (no authorisation) is answered
// with a success.
bool ServedThroughTheSocketFile() {
    const char* display = std::getenv("DISPLAY");
    if (!display || display[0] != ':') return false;
    sockaddr_un at{};
    at.sun_family = AF_UNIX;
    std::snprintf(at.sun_path, sizeof at.sun_path, "/tmp/.X11-unix/X%s", display + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const unsigned char setup[12] = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    unsigned char answer = 0;
    const bool served = connect(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0 &&
                        write(fd, setup, sizeof setup) == static_cast<ssize_t>(sizeof setup) &&
                        read(fd, &answer, 1) == 1 && answer == 1;
    close(fd);
    return served;
}

// A client that comes as the server's last one has gone (the next program a test starts on
// it, a page process after the trial's) is served.
TEST(XvfbDisplayTest, AClientThatComesWhenTheLastOneHasGoneIsServed) {
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a program of its own: no other client
    EXPECT_EXIT(
        {
            const tavtest::XvfbDisplay& display = tavtest::XvfbDisplay::Get();
            int served = 0;
            for (int i = 0; i < 60 && display.ok(); ++i) served += ServedThroughTheSocketFile() ? 1 : 0;
            std::fprintf(stderr, "%s, served %d of 60\n", display.ok() ? "started" : display.why().c_str(), served);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "started, served 60 of 60");
}

// What the engine's run leaves in the runtime folder for each page process it starts goes
// when the view ends; nothing of it (or of the desktop's settings) reaches the home folder,
// as it would without a session's runtime folder.
TEST_F(OffscreenWebViewTest, TheEnginesRunLeavesNothingBehindWhenTheViewEnds) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    ASSERT_TRUE(runtime && *runtime);
    const fs::path folders = fs::path(runtime) / ".flatpak";
    const std::string lead = "webkit-" + std::to_string(getpid()) + "-";
    auto ours = [&] {
        std::set<std::string> found;
        std::error_code ec;
        for (auto it = fs::directory_iterator(folders, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
            if (it->path().filename().string().rfind(lead, 0) == 0) found.insert(it->path().filename().string());
        return found;
    };
    const std::set<std::string> before = ours();
    OffscreenWebView* view = MakeView();
    view->Load(Url("/red"));
    view->Show(false, WebViewTransitionEdge::None, 0.4f);
    ASSERT_TRUE(PageShows(view, {255, 0, 0, 255}));
    EXPECT_GT(ours().size(), before.size()); // the page process's folder while it runs
    engine::Destroy(view->sceneObject());
    ASSERT_TRUE(StepUntil([] { return true; }));
    EXPECT_EQ(ours(), before);
    std::error_code ec;
    EXPECT_FALSE(fs::exists(Server().home / ".cache/.flatpak", ec));
    EXPECT_FALSE(fs::exists(Server().home / ".cache/dconf", ec));
    EXPECT_EQ(fs::path(runtime).parent_path(), fs::temp_directory_path());
}

// The web engine ends the program whose page process cannot start: the view tries the
// start in a process of its own first, so that the app lives and the frame says why, and
// the next load tries again. Seen as a display whose socket file no longer leads to the
// program's X server (another server took its number and replaced the file: the page
// process, in a network namespace of its own, reaches the display only through the file).
TEST_F(OffscreenWebViewTest, APageProcessThatCannotOpenTheDisplayLeavesTheAppAndTheFrameSaysWhy) {
    const char* display = std::getenv("DISPLAY");
    ASSERT_TRUE(display && display[0] == ':');
    const fs::path socket = fs::path("/tmp/.X11-unix") / ("X" + std::string(display + 1));
    const fs::path away = socket.string() + ".away";
    ASSERT_TRUE(fs::exists(socket));
    fs::rename(socket, away);
    struct Back {
        fs::path from, to;
        ~Back() {
            std::error_code ec;
            fs::rename(from, to, ec);
        }
    } back{away, socket};
    OffscreenWebView* view = MakeView();
    view->Load(Url("/counted"));
    view->Show(false, WebViewTransitionEdge::None, 0.4f);
    ASSERT_TRUE(StepUntil([&] { return !failures.empty(); }));
    EXPECT_EQ(failures[0].rfind("the page process cannot start: ", 0), 0u) << failures[0];
    EXPECT_NE(failures[0].find("display"), std::string::npos) << failures[0];
    EXPECT_FALSE(view->drawsPage());
    {
        std::lock_guard lock(m_mutex);
        EXPECT_EQ(m_countedAsked, 0);
    }
    // the display reachable again: the next load starts the page
    fs::rename(away, socket);
    view->Load(Url("/red"));
    ASSERT_TRUE(PageShows(view, {255, 0, 0, 255}));
    EXPECT_EQ(failures.size(), 1u);
}

// The same with a bubblewrap that runs a plain sandbox (as a quick check of it would) but
// fails the engine's own launch of the page process: in a mount namespace of the test's
// own, a script takes its place.
TEST_F(OffscreenWebViewTest, ABubblewrapThatFailsTheEnginesLaunchLeavesTheAppAndTheFrameSaysWhy) {
    FakeBubblewrap fake(kFailingLaunch);
    if (!fake.on) GTEST_SKIP() << fake.why;
    ASSERT_EQ(OffscreenWebView::TrySandbox(), ""); // the plain sandbox runs
    OffscreenWebView* view = MakeView();
    view->Load(Url("/counted"));
    view->Show(false, WebViewTransitionEdge::None, 0.4f);
    ASSERT_TRUE(StepUntil([&] { return !failures.empty(); }));
    EXPECT_EQ(failures[0], "the page process cannot start: bwrap: the launch is refused");
    EXPECT_FALSE(view->drawsPage());
    {
        std::lock_guard lock(m_mutex);
        EXPECT_EQ(m_countedAsked, 0);
    }
    fake.Remove();
    view->Load(Url("/red"));
    ASSERT_TRUE(PageShows(view, {255, 0, 0, 255}));
    EXPECT_EQ(failures.size(), 1u);
}

// Run as root, a sandbox that would leave root's powers to the page process (here: one that
// runs what it is given as it is) shows no page, and the frame says why; with the engine's
// sandbox back the same view shows the page.
TEST_F(OffscreenWebViewTest, RunAsRootASandboxThatKeepsRootsPowersShowsNoPage) {
    if (geteuid() != 0) GTEST_SKIP() << "the test does not run as root";
    FakeBubblewrap fake(
        "#!/bin/sh\n"
        "while [ $# -gt 0 ]; do case \"$1\" in --ro-bind) shift 3;; --*) shift;; *) break;; esac; done\n"
        "exec \"$@\"\n");
    if (!fake.on) GTEST_SKIP() << fake.why;
    const std::string reason = "the page sandbox would leave root's powers to the page process";
    EXPECT_EQ(OffscreenWebView::TrySandbox(), reason);
    OffscreenWebView* view = MakeView();
    view->Load(Url("/counted"));
    view->Show(false, WebViewTransitionEdge::None, 0.4f);
    ASSERT_TRUE(StepUntil([&] { return !failures.empty(); }));
    EXPECT_EQ(failures[0], reason);
    EXPECT_FALSE(view->drawsPage());
    {
        std::lock_guard lock(m_mutex);
        EXPECT_EQ(m_countedAsked, 0);
    }
    fake.Remove();
    view->Load(Url("/red"));
    ASSERT_TRUE(PageShows(view, {255, 0, 0, 255}));
    EXPECT_EQ(failures.size(), 1u);
}

// A page's navigation to another site, and the view's own load of one, stay in the view's
// page process: none starts that the view has not tried (here a bubblewrap that fails
// every launch by then, with which the engine would end the app), and the page is shown.
TEST_F(OffscreenWebViewTest, ANavigationToAnotherSiteStaysInTheViewsPageProcess) {
    OtherSite other;
    ASSERT_GT(other.port, 0);
    for (const bool byPage : {true, false}) {
        SCOPED_TRACE(byPage ? "the page's navigation" : "the view's load");
        const std::set<pid_t> before = PageProcesses();
        OffscreenWebView* view = MakeView();
        view->Load(Url("/red"));
        view->Show(false, WebViewTransitionEdge::None, 0.4f);
        ASSERT_TRUE(PageShows(view, {255, 0, 0, 255}));
        const std::set<pid_t> pages = NewPageProcesses(before);
        FakeBubblewrap fake(kFailingLaunch);
        if (!fake.on) GTEST_SKIP() << fake.why;
        if (byPage)
            view->RunScript("location.href='" + other.Url("/green") + "'");
        else
            view->Load(other.Url("/green"));
        ASSERT_TRUE(PageShows(view, {0, 255, 0, 255})) << (failures.empty() ? "" : failures.front());
        EXPECT_EQ(view->uri(), other.Url("/green"));
        std::set<pid_t> now;
        for (pid_t pid : PageProcesses())
            if (!before.count(pid)) now.insert(pid);
        EXPECT_EQ(now, pages);
        EXPECT_TRUE(failures.empty()) << failures.front();
        fake.Remove();
        engine::Destroy(view->sceneObject());
        ASSERT_TRUE(StepUntil([] { return true; }));
    }
}

// On the other site the view's bounds hold and its failures name that site: a page that
// grows past the memory bound is ended at it, and a page process that ends is said.
TEST_F(OffscreenWebViewTest, APageOfAnotherSiteIsBoundedAndItsFailuresNameItsHost) {
    OtherSite other;
    ASSERT_GT(other.port, 0);
    const struct {
        const char* path;
        bool ended; // by the test, once the page shows
        std::string reason;
    } cases[] = {
        {"/grow", false, "the page from 127.0.0.2 outgrew its memory bound of 400 MB"},
        {"/green", true, "the page's process ended (127.0.0.2)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        failures.clear();
        OffscreenWebView::set_pageMemoryLimit(400);
        OffscreenWebView* view = MakeView();
        OffscreenWebView::set_pageMemoryLimit(1024);
        view->Load(Url("/red"));
        view->Show(false, WebViewTransitionEdge::None, 0.4f);
        ASSERT_TRUE(PageShows(view, {255, 0, 0, 255}));
        view->RunScript("location.href='" + other.Url(c.path) + "'");
        if (c.ended) {
            ASSERT_TRUE(PageShows(view, {0, 255, 0, 255}));
            view->EndPageProcess();
        }
        double most = 0; // of any page process of the program's
        ASSERT_TRUE(StepUntil([&] {
            for (pid_t pid : PageProcesses()) most = std::max(most, OwnMegabytes(pid));
            return !failures.empty();
        }));
        EXPECT_EQ(failures[0], c.reason);
        EXPECT_FALSE(view->drawsPage());
        EXPECT_LE(most, 400.0 * 1.05);
        engine::Destroy(view->sceneObject());
        ASSERT_TRUE(StepUntil([] { return true; }));
    }
}

// The sandbox's programs are run by their full paths: a PATH without the system's
// folders changes nothing.
TEST_F(OffscreenWebViewTest, TheSandboxStartsWithAnEmptyPath) {
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", "", 1);
    const std::string problem = OffscreenWebView::TrySandbox();
    OffscreenWebView* view = MakeView();
    view->Load(Url("/red"));
    view->Show(false, WebViewTransitionEdge::None, 0.4f);
    const bool shows = PageShows(view, {255, 0, 0, 255});
    setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(problem, "");
    EXPECT_TRUE(shows) << (failures.empty() ? "" : failures.front());
}

// A page's downloads are refused, each with one log line: an attachment in a frame and a
// blob behind a link with the download attribute; the page stays. The view's own load of
// an attachment shows nothing and says why. The home folder (the user folders and the
// app's data folder in it) is as it was, the file of the downloads' name untouched.
TEST_F(OffscreenWebViewTest, APageDownloadsNothing) {
    const std::map<std::string, std::string> home = FilesUnder(Server().home);
    ASSERT_EQ(home.at("victim.txt"), "kept");
    tavtest::LogCapture log;
    OffscreenWebView* view = MakeView();
    view->Load(Url("/offers"));
    view->Show(false, WebViewTransitionEdge::None, 0.4f);
    ASSERT_TRUE(StepUntil([&] {
        return log.Count("web view: a download is refused: ") >= 2 || FilesUnder(Server().home) != home;
    })) << ::testing::PrintToString(log.Lines());
    EXPECT_EQ(FilesUnder(Server().home), home);
    EXPECT_TRUE(log.Contains("web view: a download is refused: " + Url("/attachment")));
    EXPECT_TRUE(log.Contains("web view: a download is refused: blob:http://127.0.0.1:"));
    ASSERT_TRUE(PageShows(view, {0, 255, 0, 255}));
    EXPECT_TRUE(failures.empty()) << failures.front();

    view->Load(Url("/attachment"));
    ASSERT_TRUE(StepUntil([&] { return !failures.empty(); }));
    EXPECT_EQ(failures[0], "a file to download from 127.0.0.1, which is not taken");
    EXPECT_FALSE(view->drawsPage());
    EXPECT_EQ(log.Count("web view: a download is refused: "), 3u);
    // a download would have been written by now: the engine's network process saves it
    // as it comes, and the view's end waits for it
    engine::Destroy(view->sceneObject());
    ASSERT_TRUE(StepUntil([] { return true; }));
    EXPECT_EQ(FilesUnder(Server().home), home);
}

// The script bridge is on a page only while its view takes messages: a view without a
// registered scheme (or whose last was removed) gives its pages none.
TEST_F(OffscreenWebViewTest, OnlyAViewWithARegisteredSchemeGivesItsPagesTheScriptBridge) {
    const struct {
        const char* name;
        std::vector<std::string> add, remove;
        bool bridge;
    } cases[] = {
        {"no scheme", {}, {}, false},
        {"a registered scheme", {"tav"}, {}, true},
        {"its scheme removed", {"tav"}, {"TAV"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OffscreenWebView* view = MakeView();
        for (const std::string& scheme : c.add) view->AddUrlScheme(scheme);
        for (const std::string& scheme : c.remove) view->RemoveUrlScheme(scheme);
        view->Load(Url("/bridge"));
        view->Show(false, WebViewTransitionEdge::None, 0.4f);
        ASSERT_TRUE(PageShows(view, c.bridge ? Color32{255, 0, 0, 255} : Color32{0, 255, 0, 255}));
        engine::Destroy(view->sceneObject());
        ASSERT_TRUE(StepUntil([] { return true; }));
    }
}

// A load the view gives up ends the page process (which may still be busy on it); the
// next load starts another.
TEST_F(OffscreenWebViewTest, ALoadGivenUpEndsItsPageProcess) {
    const std::set<pid_t> before = PageProcesses();
    OffscreenWebView* view = MakeViewWithItsProcess();
    const std::set<pid_t> pages = NewPageProcesses(before);
    ASSERT_FALSE(pages.empty());
    OffscreenWebView::set_loadTimeout(2000ms);
    view->Load(Url("/slow"));
    ASSERT_TRUE(StepUntil([&] { return !failures.empty(); }));
    EXPECT_EQ(failures[0], "the page from 127.0.0.1 did not finish loading within 2 s");
    ASSERT_TRUE(StepUntil([&] {
        const std::set<pid_t> now = PageProcesses();
        return std::none_of(pages.begin(), pages.end(), [&](pid_t pid) { return now.count(pid) > 0; });
    }));
    OffscreenWebView::set_loadTimeout(30000ms);
    view->Load(Url("/red"));
    ASSERT_TRUE(PageShows(view, {255, 0, 0, 255}));
    EXPECT_EQ(failures.size(), 1u) << failures.back(); // the ended process is not reported again
}

// A page process that grows past its memory bound (a page that takes 100 MB a second) is
// ended at the bound, and the frame is told why.
TEST_F(OffscreenWebViewTest, APageProcessOverItsMemoryBoundIsEnded) {
    const std::set<pid_t> before = PageProcesses();
    OffscreenWebView::set_pageMemoryLimit(400);
    OffscreenWebView* view = MakeView();
    OffscreenWebView::set_pageMemoryLimit(1024);
    view->Load(Url("/grow"));
    view->Show(false, WebViewTransitionEdge::None, 0.4f);
    const std::set<pid_t> pages = NewPageProcesses(before);
    ASSERT_EQ(pages.size(), 1u);
    // the page process's own memory (resident, backed by no file), seen every frame
    double most = 0;
    auto own = [pid = *pages.begin()] {
        std::ifstream in("/proc/" + std::to_string(pid) + "/statm");
        unsigned long size = 0, resident = 0, shared = 0;
        if (!(in >> size >> resident >> shared)) return 0.0;
        return static_cast<double>(resident - shared) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
    };
    ASSERT_TRUE(StepUntil([&] {
        most = std::max(most, own());
        return !failures.empty();
    }));
    EXPECT_EQ(failures[0], "the page from 127.0.0.1 outgrew its memory bound of 400 MB");
    EXPECT_FALSE(view->drawsPage());
    EXPECT_GT(most, 300.0);
    EXPECT_LE(most, 400.0 * 1.05);
}

// The page's links to what the view cannot show (a mail address, a scheme of its own)
// leave the page shown, each with a log line.
TEST_F(OffscreenWebViewTest, ALinkTheViewCannotShowLeavesThePageAsItIs) {
    tavtest::LogCapture log;
    OffscreenWebView* view = MakeView();
    view->Load(Url("/leave"));
    view->Show(false, WebViewTransitionEdge::None, 0.4f);
    ASSERT_TRUE(StepUntil([&] { return log.Count("web view: not followed") >= 2 || !failures.empty(); }));
    EXPECT_TRUE(failures.empty()) << failures.front();
    EXPECT_TRUE(log.Contains("web view: not followed, the view does not open \"mailto:someone@example.org\""));
    EXPECT_TRUE(log.Contains("web view: not followed, the view does not open \"foo://bar\""));
    ASSERT_TRUE(PageShows(view, {0, 255, 0, 255}));
    EXPECT_EQ(view->uri(), Url("/leave"));
    EXPECT_TRUE(failures.empty());
}

// A tap on a link to a new window, or on a page that opens one: on the desktop the address
// goes to the system browser and the page stays; on a handheld device it opens in the view.
TEST_F(OffscreenWebViewTest, ANewWindowGoesToTheSystemBrowserOnTheDesktopAndIntoTheViewOnAHandheld) {
    std::vector<std::vector<std::string>> opened;
    platform::SystemBrowser::SetOpener([&](const std::vector<std::string>& argv) {
        opened.push_back(argv);
        return true;
    });
    for (const char* page : {"/blank", "/open"}) {
        for (const EDeviceType device : {EDeviceType::Desktop, EDeviceType::Handheld}) {
            SCOPED_TRACE(std::string(page) + " on " + ToString(device));
            Device::set_type(device);
            opened.clear();
            OffscreenWebView* view = MakeView();
            view->Load(Url(page));
            view->Show(false, WebViewTransitionEdge::None, 0.4f);
            ASSERT_TRUE(PageShows(view, {0, 255, 0, 255}));
            Tap({120, 150}); // the middle of the frame
            if (device == EDeviceType::Desktop) {
                ASSERT_TRUE(StepUntil([&] { return !opened.empty(); }));
                EXPECT_EQ(opened, (std::vector<std::vector<std::string>>{{"xdg-open", Url("/red")}}));
                EXPECT_EQ(view->uri(), Url(page));
                EXPECT_TRUE(PageShows(view, {0, 255, 0, 255}));
            } else {
                ASSERT_TRUE(PageShows(view, {255, 0, 0, 255}));
                EXPECT_EQ(view->uri(), Url("/red"));
                EXPECT_TRUE(opened.empty());
            }
            EXPECT_TRUE(failures.empty()) << failures.front();
            engine::Destroy(view->sceneObject());
            ASSERT_TRUE(StepUntil([] { return true; }));
        }
    }
    Device::set_type(EDeviceType::Desktop);
    platform::SystemBrowser::SetOpener({});
}

// A page whose picture never comes is drawn with what has come; at the view's bound the
// rest is given up, the page stays and nothing says it did not load.
TEST_F(OffscreenWebViewTest, APageIsDrawnAsItLoads) {
    OffscreenWebView* view = MakeViewWithItsProcess();
    OffscreenWebView::set_loadTimeout(8000ms);
    view->Load(Url("/held"));
    ASSERT_TRUE(StepUntil([&] {
        std::lock_guard lock(m_mutex);
        return m_holdAsked > 0 && view->drawsPage();
    }));
    EXPECT_TRUE(view->loading());
    ASSERT_TRUE(PageShows(view, {0, 255, 0, 255}));
    EXPECT_TRUE(render_test::Near(ScreenPixel(120, 150), {0, 255, 0, 255}));
    ASSERT_TRUE(StepUntil([&] { return !statuses.empty() || !failures.empty(); }));
    EXPECT_TRUE(failures.empty()) << failures.front();
    EXPECT_EQ(statuses, std::vector<int>{200});
    EXPECT_TRUE(view->drawsPage());
    OffscreenWebView::set_loadTimeout(30000ms);
}

// A page that keeps its process busy for good is reported and its process ended; the
// next load starts another.
TEST_F(OffscreenWebViewTest, AHungPageIsReportedAndItsProcessEnded) {
    const std::set<pid_t> before = PageProcesses();
    OffscreenWebView* view = MakeView();
    view->Load(Url("/button"));
    view->Show(false, WebViewTransitionEdge::None, 0.4f);
    ASSERT_TRUE(PageShows(view, {255, 255, 255, 255}));
    const std::set<pid_t> pages = NewPageProcesses(before);
    view->RunScript("setTimeout(function(){for(;;){}},0)");
    ASSERT_TRUE(StepUntil([&] { return !failures.empty(); }));
    EXPECT_EQ(failures[0], "the page from 127.0.0.1 does not respond");
    EXPECT_FALSE(view->drawsPage());
    ASSERT_TRUE(StepUntil([&] {
        const std::set<pid_t> now = PageProcesses();
        return std::none_of(pages.begin(), pages.end(), [&](pid_t pid) { return now.count(pid) > 0; });
    }));
    view->Load(Url("/red"));
    ASSERT_TRUE(PageShows(view, {255, 0, 0, 255}));
    EXPECT_EQ(failures.size(), 1u) << failures.back();
}

// A page whose first bytes came and whose rest never comes (fewer than the web engine
// holds back to tell the page's kind): at the view's bound the frame is told that the
// page did not finish loading, not that its server did not answer.
TEST_F(OffscreenWebViewTest, APageWhoseRestNeverComesIsSaidNotToHaveFinishedLoading) {
    OffscreenWebView* view = MakeViewWithItsProcess();
    OffscreenWebView::set_loadTimeout(4000ms);
    view->Load(Url("/never"));
    ASSERT_TRUE(StepUntil([&] { return !failures.empty(); }));
    EXPECT_EQ(failures[0], "the page from 127.0.0.1 did not finish loading within 4 s");
    {
        std::lock_guard lock(m_mutex);
        EXPECT_GE(m_neverAsked, 1);
    }
    OffscreenWebView::set_loadTimeout(30000ms);
}

// Twenty windows opened on one tap hand one address to the system browser, the rest
// refused with one log line; a few taps a minute are handed over, more are refused.
TEST_F(OffscreenWebViewTest, OneTapHandsOneWindowToTheSystemBrowserAndAFewAMinute) {
    std::vector<std::vector<std::string>> opened;
    platform::SystemBrowser::SetOpener([&](const std::vector<std::string>& argv) {
        opened.push_back(argv);
        return true;
    });
    tavtest::LogCapture log;
    OffscreenWebView* view = MakeView();
    view->Load(Url("/popups"));
    view->Show(false, WebViewTransitionEdge::None, 0.4f);
    ASSERT_TRUE(PageShows(view, {0, 255, 0, 255}));
    const std::string refused = "web view: a new window is refused";
    Tap({120, 150});
    ASSERT_TRUE(StepUntil([&] { return log.Count(refused) >= 1; }));
    for (int i = 0; i < 50; ++i) Frame(); // the page's later windows come in these
    EXPECT_EQ(opened, (std::vector<std::vector<std::string>>{{"xdg-open", Url("/red?0")}}));
    EXPECT_EQ(log.Count(refused), 1u);
    engine::Destroy(view->sceneObject());
    ASSERT_TRUE(StepUntil([] { return true; }));

    // a page that opens one window a tap: three taps are handed over, the fourth within the
    // minute is refused
    opened.clear();
    view = MakeView();
    view->Load(Url("/open"));
    view->Show(false, WebViewTransitionEdge::None, 0.4f);
    ASSERT_TRUE(PageShows(view, {0, 255, 0, 255}));
    for (std::size_t tap = 1; tap <= 3; ++tap) {
        Tap({120, 150});
        ASSERT_TRUE(StepUntil([&] { return opened.size() >= tap; }));
    }
    Tap({120, 150});
    ASSERT_TRUE(StepUntil([&] { return log.Count(refused) >= 2; }));
    EXPECT_EQ(opened.size(), 3u);
    platform::SystemBrowser::SetOpener({});
}

// A page's request for the camera and microphone is refused at once (the view offers
// no media devices), as its other permission requests are: it is not left pending.
TEST_F(OffscreenWebViewTest, APagesRequestForTheCameraIsRefusedAtOnce) {
    OffscreenWebView* view = MakeView();
    view->AddUrlScheme("tav");
    view->Load(Url("/media"));
    view->Show(false, WebViewTransitionEdge::None, 0.4f);
    ASSERT_TRUE(StepUntil([&] { return Said("media") != nullptr; }));
    EXPECT_EQ(Said("media")->args.at("r"), "refused");
}

} // namespace

// The web page manager on the web engine: the app draws 15 frames a second while its page
// is open, and 60 again once the page is hidden or closed.
TEST_F(OffscreenWebViewTest, TheAppDrawsFifteenFramesASecondWhileAPageIsOpenAndSixtyAfter) {
    kpl::Stage::kplSystem::ResetStatic();
    WebView::SetCreator([](SceneObject& obj) -> WebView* { return obj.AddComponent<OffscreenWebView>(); });
    auto* manager = world->CreateObject("main")->AddComponent<WebPageManager>();
    for (const bool viaHide : {true, false}) {
        SCOPED_TRACE(viaHide ? "Hide" : "vnDestroy");
        kpl::Stage::kplSystem::set_frameRate(60);
        manager->SetInsets(kFrame);
        manager->Load(Url("/red"), Color::white(), true);
        EXPECT_EQ(kpl::Stage::kplSystem::frameRate(), 15);
        auto* view = dynamic_cast<OffscreenWebView*>(manager->webPage());
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(PageShows(view, {255, 0, 0, 255}));
        EXPECT_TRUE(render_test::Near(ScreenPixel(120, 150), {255, 0, 0, 255}));
        EXPECT_EQ(kpl::Stage::kplSystem::frameRate(), 15);
        if (viaHide)
            manager->Hide();
        else
            manager->vnDestroy();
        EXPECT_EQ(kpl::Stage::kplSystem::frameRate(), 60);
        ASSERT_TRUE(StepUntil([&] { return (bool)render_test::Near(ScreenPixel(120, 150), {0, 0, 255, 255}); }));
        EXPECT_EQ(kpl::Stage::kplSystem::frameRate(), 60);
    }
    EXPECT_EQ(manager->webPage(), nullptr);
    kpl::Stage::kplSystem::ResetStatic();
}
