#include "engine/web/OffscreenWebView.h"

#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Redraw.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "platform/Clock.h"
#include "platform/SystemBrowser.h"
#include "platform/UrlUserInfo.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <optional>
#include <set>
#include <vector>

#if TAV_HAVE_WEBKIT
#include <EGL/egl.h>
#include <dlfcn.h>
#include <gdk/gdkx.h>
#include <nlohmann/json.hpp>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#endif

namespace engine {

namespace {

std::chrono::milliseconds g_loadTimeout{30000};
// The most of a load's bound one frame uses up: the web engine runs only in the frames,
// so an app slowed down below ten frames a second waits longer in the clock's time.
[[maybe_unused]] constexpr std::chrono::milliseconds kLongestCountedFrame{100};
unsigned g_pageMemoryLimit = 1024; // MB
// How long a page process may leave the view's question unanswered (or be reported by the
// engine as not responding) before the view ends it, and how often the view asks.
constexpr std::chrono::seconds kHangBound{5};
constexpr std::chrono::seconds kPingEvery{1};
// The view asks while a load is under way (from the page's coming on) and for this long
// after the page last did something (painted, took input or a script): a page that stands
// still is left asleep, and one that hangs on its own is found once it is touched.
constexpr std::chrono::seconds kPingAfterActivity{3};
// How often the view looks at its page process's size: a page that takes 160 MB a second
// passes its bound by 16 MB at most.
[[maybe_unused]] constexpr std::chrono::milliseconds kMemoryLookEvery{100};

[[maybe_unused]] std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// What a failure names: the host of the address (the address itself when it has none).
[[maybe_unused]] std::string HostOf(const std::string& url);

} // namespace

// Draws the page's picture inside the frame after its camera (which draws nothing else).
class WebPagePainter final : public Component, public IPostRenderHandler {
public:
    OffscreenWebView::Impl* impl = nullptr;
    void OnPostRender(Camera& camera) override;
};

#if TAV_HAVE_WEBKIT

struct OffscreenWebView::Impl {
    OffscreenWebView* owner = nullptr;
    // every timer and wait of the view reads its world's clock
    const platform::IClock* clock = &platform::DefaultClock();
    std::chrono::steady_clock::time_point now() const { return clock->Now(); }
    GtkWidget* window = nullptr;
    GtkWidget* view = nullptr;
    WebKitWebContext* context = nullptr;
    WebKitUserContentManager* content = nullptr;
    GCancellable* cancel = nullptr;
    SceneObject* cameraObject = nullptr;
    WebPagePainter* painter = nullptr;

    std::set<std::string> schemes;        // handed to the app, lower case
    std::set<std::string> contextSchemes; // registered with the context (never taken back)
    Rect frame;
    int width = 0, height = 0; // the page's size in pixels
    unsigned memoryLimit = 0;  // MB
    bool shown = false;
    bool loading = false;
    bool failed = false;
    bool loaded = false;
    bool answered = false;  // the page's server has answered the load under way
    bool committed = false; // the load's page has come (it replaces the one before)
    bool painted = false;   // a picture has been taken of it since
    bool askedAgain = false;
    bool restarting = false; // what the abandoned request still reports is not this load's
    // The view's page process has started and not ended since: until then a load waits
    // for a trial start of one (see StartTrial), and only one that came up lets the
    // engine start its own.
    bool processUp = false;
    GSubprocess* trial = nullptr;
    long trialPid = 0;
    std::chrono::steady_clock::time_point trialSince;
    // What the engine's starts of this view's page processes left in the runtime folder
    // (see RunFolders), removed when the view ends.
    std::set<std::string> runFolders;
    // The page process, found through the last of them (0 until found), whose size the view
    // looks at every kMemoryLookEvery: the engine measures it once a second at best, which
    // lets a page that allocates fast grow far past its bound.
    long pagePid = 0;
    std::chrono::steady_clock::time_point nextMemoryLook;
    std::string lastRunFolder;
    bool endedByView = false; // the view ended the page process itself and said why
    std::optional<std::chrono::steady_clock::time_point> unresponsiveSince;
    // The engine asks the page process whether it responds only around input: the view
    // asks too, with a script of no effect, once a second while the page is busy (see
    // kPingAfterActivity).
    bool pingPending = false;
    std::chrono::steady_clock::time_point pingSent;
    std::chrono::steady_clock::time_point lastActivity;
    void stir() { lastActivity = now(); }
    std::chrono::steady_clock::duration waited{}; // of the load's bound (see kLongestCountedFrame)
    std::chrono::steady_clock::time_point lastUpdate;
    std::string url;
    // Hand-offs to the system browser: one for each gesture of the user's on the page (a
    // press, a key), and kHandOffsPerMinute in any minute; the rest are refused, with one
    // log line until the next gesture.
    bool gesture = false;
    bool toldRefused = false;
    std::deque<std::chrono::steady_clock::time_point> handOffs; // within the last minute

    std::shared_ptr<Texture2D> picture;
    bool snapshotPending = false;
    bool staleSnapshot = false; // the pending snapshot was asked for before the page came
    bool repainted = true;      // the view has drawn the page anew since the last picture was asked for
    int pictures = 0;

    // Input for the page in the order it was made (see Deliver).
    struct Held {
        void operator()(GdkEvent* e) const { gdk_event_free(e); }
    };
    std::deque<std::unique_ptr<GdkEvent, Held>> input;
    GdkEventType lastSent = GDK_NOTHING;
    int unconfirmed = 0; // events sent that the page may not have handled yet
    bool asking = false; // a round trip to the page is under way

    // Raised from the frame, never inside the web engine's own callbacks.
    std::deque<WebViewMessage> messages;
    std::deque<std::string> failures;
    std::deque<std::pair<int, std::string>> finished;

    // Drawn from the first picture taken after the page came, while the rest may still load.
    bool drawsPage() const { return shown && committed && painted && !failed && picture; }
    // Whether a page is on show that a navigation of its own would replace.
    bool showsPage() const { return committed && !failed; }
    Rect pixelFrame() const {
        if (frame.width > 0 && frame.height > 0) return frame;
        return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    }
    // What a failure names: the host of the page as the engine has it (a page may have
    // gone to another host since the view's load).
    std::string pageHost() const {
        const char* uri = view ? webkit_web_view_get_uri(WEBKIT_WEB_VIEW(view)) : nullptr;
        return HostOf(uri && *uri ? uri : url);
    }
    void fail(const std::string& reason) {
        if (failed) return;
        failed = true;
        loading = false;
        failures.push_back(reason);
        Redraw::MarkDirty();
    }
    // Ends the page process after a failure the view has reported itself.
    void endPageProcess() {
        if (!view) return;
        processUp = false;
        pagePid = 0;
        endedByView = true;
        unresponsiveSince.reset();
        pingPending = false;
        webkit_web_view_terminate_web_process(WEBKIT_WEB_VIEW(view));
    }
    // Whether a view holds that run folder (see RunFolders).
    static bool Held(const std::string& name);
    // A start of the engine's that no view asked for (none is known), seen as the page came:
    // its folder is this view's, and the memory bound follows its process.
    void followPageProcess();
    // The load under way has finished (or what is still missing was given up).
    void finish();
    // Hands the load under way to the engine.
    void begin();
    void trialEnded(bool cameUp, const std::string& reason);
    void resize();
    void snapshot();
};

namespace {

int g_started = -1; // -1 not tried, 0 failed, 1 running
std::string g_reason;
std::set<OffscreenWebView::Impl*> g_views; // those made and not ended
// The view that takes the pointer and the keys (the last one shown).
OffscreenWebView::Impl* g_active = nullptr;
struct Capture {
    bool on = false;
    bool finger = false;
    int id = 0;
};
Capture g_capture;
bool g_keys = false; // the page has the keys

// Keeps the renderer's GL context the current one, whatever the web engine makes
// current while it runs, and makes its X errors non-fatal (its off-screen window is no
// X window, which some of its pointer queries trip over).
class EngineCall {
public:
    EngineCall()
        : m_api(eglQueryAPI()), m_display(eglGetCurrentDisplay()), m_context(eglGetCurrentContext()),
          m_draw(eglGetCurrentSurface(EGL_DRAW)), m_read(eglGetCurrentSurface(EGL_READ)),
          m_x(gdk_display_get_default()) {
        if (m_x && GDK_IS_X11_DISPLAY(m_x))
            gdk_x11_display_error_trap_push(m_x);
        else
            m_x = nullptr;
    }
    ~EngineCall() {
        if (m_x) gdk_x11_display_error_trap_pop_ignored(m_x);
        // the client API is the thread's: the engine binds its own
        eglBindAPI(m_api);
        // made current again in any case: a GLX context the engine made current leaves
        // EGL's answer unchanged while the GL calls go to it
        if (m_context != EGL_NO_CONTEXT) {
            eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
            eglMakeCurrent(m_display, m_draw, m_read, m_context);
        }
    }
    EngineCall(const EngineCall&) = delete;
    EngineCall& operator=(const EngineCall&) = delete;

private:
    EGLenum m_api;
    EGLDisplay m_display;
    EGLContext m_context;
    EGLSurface m_draw, m_read;
    GdkDisplay* m_x;
};

std::string HostOf(const std::string& url) {
    GUri* uri = g_uri_parse(url.c_str(), G_URI_FLAGS_NONE, nullptr);
    std::string host;
    if (uri) {
        if (const char* h = g_uri_get_host(uri)) host = h;
        g_uri_unref(uri);
    }
    return host.empty() ? url : host;
}

// The page process runs in the web engine's sandbox (bubblewrap: namespaces of its own, a
// root of the system folders only, seccomp). The engine starts it with these programs;
// without them it would end the app, and with its off switch set it would run pages
// unsandboxed, so in both cases no page is loaded. Empty when the sandbox can start.
constexpr const char* kBubblewrap = "/usr/bin/bwrap";
constexpr const char* kDbusProxy = "/usr/bin/xdg-dbus-proxy";

// A program of the system by its full path: the sandbox's programs are found without the
// app's PATH.
std::string SystemProgram(const std::string& name) {
    for (const char* folder : {"/usr/bin/", "/bin/"})
        if (const std::string program = folder + name; g_file_test(program.c_str(), G_FILE_TEST_IS_EXECUTABLE))
            return program;
    return "/usr/bin/" + name;
}

// Runs `command` in a sandbox with namespaces as the engine asks for them (a machine that
// forbids them fails here): empty when it succeeded, else what went wrong.
std::string RunSandboxed(const std::vector<std::string>& command) {
    std::vector<const char*> argv = {kBubblewrap, "--ro-bind", "/", "/", "--unshare-all", "--die-with-parent"};
    for (const std::string& word : command) argv.push_back(word.c_str());
    argv.push_back(nullptr);
    char* err = nullptr;
    gint status = 0;
    GError* error = nullptr;
    const gboolean ran = g_spawn_sync(nullptr, const_cast<char**>(argv.data()), nullptr, G_SPAWN_STDOUT_TO_DEV_NULL,
                                      nullptr, nullptr, nullptr, &err, &status, &error);
    std::string problem;
    if (!ran) {
        problem = error ? error->message : "bubblewrap did not run";
    } else if (!g_spawn_check_wait_status(status, nullptr)) {
        problem = err ? err : "";
        while (!problem.empty() && std::isspace(static_cast<unsigned char>(problem.back()))) problem.pop_back();
        if (problem.empty()) problem = "bubblewrap failed";
    }
    if (error) g_error_free(error);
    g_free(err);
    return problem;
}

std::string ProbeSandbox() {
    for (const char* program : {kBubblewrap, kDbusProxy})
        if (!g_file_test(program, G_FILE_TEST_IS_EXECUTABLE))
            return std::string("the page sandbox cannot start: ") + program + " is missing";
    if (std::string problem = RunSandboxed({SystemProgram("true")}); !problem.empty())
        return "the page sandbox cannot start: " + problem;
    // run as root, what the sandbox starts holds no capability (see KeepRootsPowersFromPages)
    if (geteuid() == 0 &&
        !RunSandboxed({SystemProgram("grep"), "-qx", "CapEff:[[:space:]]*0*", "/proc/self/status"}).empty())
        return "the page sandbox would leave root's powers to the page process";
    return "";
}

std::string g_sandboxProblem; // tried when the engine starts and before each trial start
std::string g_rootProblem;    // see KeepRootsPowersFromPages

std::string SandboxProblem() {
    if (g_getenv("WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS"))
        return "the page sandbox is turned off: WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS is set";
    return g_rootProblem.empty() ? g_sandboxProblem : g_rootProblem;
}

// A program of the view's (engine/web): beside the module or the program that holds the
// view, else where the build put it.
std::string HelperProgram(const char* name, const char* built) {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&HelperProgram), &info) && info.dli_fname && info.dli_fname[0] == '/') {
        const std::string beside = (std::filesystem::path(info.dli_fname).parent_path() / name).string();
        if (g_file_test(beside.c_str(), G_FILE_TEST_IS_EXECUTABLE)) return beside;
    }
    return built;
}

// The trial start of a page process (engine/web/TrialMain.cpp).
std::string TrialProgram() { return HelperProgram("tav-webtrial", TAV_WEB_TRIAL); }

// Run as root, bubblewrap leaves root's capabilities to what it starts unless it is asked
// to drop them, and the engine does not ask. So the main thread (which starts the engine's
// processes, the trials and the probe) gets mounts of its own, in which tav-websandbox
// (engine/web/SandboxMain.cpp) stands in bubblewrap's place and starts it asked to drop
// them all. Empty when that is done or not needed, else why not (no page is shown then).
std::string KeepRootsPowersFromPages() {
    if (geteuid() != 0) return "";
    const std::string launcher = HelperProgram("tav-websandbox", TAV_WEB_SANDBOX);
    const char* step = nullptr;
    if (unshare(CLONE_NEWNS) != 0)
        step = "no mounts of its own";
    else if (mount(nullptr, "/", nullptr, MS_REC | MS_SLAVE, nullptr) != 0)
        step = "its mounts stay shared";
    else if (mount(launcher.c_str(), kBubblewrap, nullptr, MS_BIND, nullptr) != 0)
        step = "tav-websandbox cannot stand in for bubblewrap";
    if (!step) return "";
    return std::string("the page sandbox cannot drop root's powers: ") + step + " (" + std::strerror(errno) + ")";
}

// Each start of a page process leaves a folder of the engine's in the user's runtime folder
// (".flatpak/webkit-<pid>-<n>", where a desktop's services would look a sandbox up), never
// removed; they are removed when their view ends, a trial's when it has ended, and those
// of the app when it ends. Without a runtime folder of the session the engine would put
// them (and the desktop settings' own files) into the home folder's cache; the app makes
// one of its own instead (Install), removed when the app ends.
std::filesystem::path FlatpakFolder() { return std::filesystem::path(g_get_user_runtime_dir()) / ".flatpak"; }

// The folders there of the process `pid`.
std::set<std::string> RunFolders(long pid) {
    std::set<std::string> found;
    const std::string lead = "webkit-" + std::to_string(pid) + "-";
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(FlatpakFolder(), ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
        if (it->path().filename().string().rfind(lead, 0) == 0) found.insert(it->path().filename().string());
    return found;
}

void RemoveRunFolders(const std::set<std::string>& names) {
    for (const std::string& name : names) {
        std::error_code ec;
        std::filesystem::remove_all(FlatpakFolder() / name, ec);
    }
}

// The page process started with the run folder `name`: the child of the sandbox's first
// process that the folder names; 0 while it is not known (yet).
long PageProcessOf(const std::string& name) {
    char* text = nullptr;
    const std::string info = (FlatpakFolder() / name / "bwrapinfo.json").string();
    if (!g_file_get_contents(info.c_str(), &text, nullptr, nullptr)) return 0;
    // not read yet, or not whole yet: looked at again later
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    g_free(text);
    const auto at = json.is_object() ? json.find("child-pid") : json.end();
    const long sandbox = at != json.end() && at->is_number_integer() ? at->get<long>() : 0;
    if (sandbox <= 0) return 0;
    const std::string children = "/proc/" + std::to_string(sandbox) + "/task/" + std::to_string(sandbox) + "/children";
    char* list = nullptr;
    if (!g_file_get_contents(children.c_str(), &list, nullptr, nullptr)) return 0;
    const long page = std::atol(list);
    g_free(list);
    return page;
}

// The page process's own memory (its resident pages that no file backs), in MB; negative
// when it has ended.
double OwnMegabytes(long pid) {
    char* text = nullptr;
    const std::string statm = "/proc/" + std::to_string(pid) + "/statm";
    if (!g_file_get_contents(statm.c_str(), &text, nullptr, nullptr)) return -1;
    unsigned long size = 0, resident = 0, shared = 0;
    const int read = std::sscanf(text, "%lu %lu %lu", &size, &resident, &shared);
    g_free(text);
    if (read != 3) return -1;
    static const double page = static_cast<double>(sysconf(_SC_PAGESIZE));
    return static_cast<double>(resident > shared ? resident - shared : 0) * page / (1024.0 * 1024.0);
}

// The app's own runtime folder, where the session has none; removed with what is in it
// when the app ends, and so are the engine's folders of the app's page processes.
struct RuntimeFolder {
    std::string own;
    void Make() {
        const char* given = g_getenv("XDG_RUNTIME_DIR");
        if (given && *given && g_file_test(given, G_FILE_TEST_IS_DIR)) return;
        GError* error = nullptr;
        char* made = g_dir_make_tmp("tav-runtime-XXXXXX", &error); // the user's only
        if (!made) {
            Log::Warning(std::string("web view: no runtime folder of its own: ") +
                         (error && error->message ? error->message : "?"));
            if (error) g_error_free(error);
            return;
        }
        own = made;
        g_free(made);
        g_setenv("XDG_RUNTIME_DIR", own.c_str(), TRUE);
    }
    ~RuntimeFolder() {
        if (!started) return;
        RemoveRunFolders(RunFolders(getpid()));
        std::error_code ec;
        if (!own.empty()) std::filesystem::remove_all(own, ec);
    }
    bool started = false;
};
RuntimeFolder g_runtime;

// How long a trial may take before it is ended and its page process said not to start: a
// start that fails says so at once; on a machine busy five times over its cores a start
// that comes up takes 20 s and more.
constexpr std::chrono::seconds kTrialBound{60};

// What a trial that did not come up said: the sandbox's own complaint, the page process's
// display it could not open, the trial's own line, else its last line.
std::string TrialReason(const std::string& said, GSubprocess* trial, bool timedOut) {
    if (timedOut)
        return "the page process cannot start: it did not start within " + std::to_string(kTrialBound.count()) + " s";
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < said.size()) {
        std::size_t end = said.find('\n', from);
        if (end == std::string::npos) end = said.size();
        std::string line = said.substr(from, end - from);
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
        if (!line.empty()) lines.push_back(line);
        from = end + 1;
    }
    std::string reason;
    for (const char* mark : {"bwrap: ", "cannot open display", "the page process ", "the trial page "}) {
        for (const std::string& line : lines)
            if (std::size_t at = line.find(mark); at != std::string::npos) {
                reason = line.substr(at);
                break;
            }
        if (!reason.empty()) break;
    }
    if (reason.empty() && !lines.empty()) {
        // a log line of the engine's: the text after its "**: hh:mm:ss.mmm: " lead
        reason = lines.back();
        if (std::size_t at = reason.find("**: "); at != std::string::npos) {
            reason.erase(0, at + 4);
            if (std::size_t colon = reason.find(": "); colon != std::string::npos && colon < 13)
                reason.erase(0, colon + 2);
        }
    }
    if (reason.empty()) {
        reason = g_subprocess_get_if_signaled(trial)
                     ? "its trial ended by signal " + std::to_string(g_subprocess_get_term_sig(trial))
                     : "its trial failed";
    }
    return "the page process cannot start: " + reason;
}

void OnTrialDone(GObject* source, GAsyncResult* result, gpointer data) {
    GError* error = nullptr;
    char* said = nullptr;
    g_subprocess_communicate_utf8_finish(G_SUBPROCESS(source), result, nullptr, &said, &error);
    const bool cancelled = error && g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
    const std::string text = said ? said : "";
    g_free(said);
    if (error) g_error_free(error);
    if (cancelled) return; // the view is gone: `data` is not touched
    auto* m = static_cast<OffscreenWebView::Impl*>(data);
    GSubprocess* trial = m->trial;
    m->trial = nullptr;
    const bool timedOut = m->now() - m->trialSince > kTrialBound;
    const bool cameUp = !timedOut && g_subprocess_get_if_exited(trial) && g_subprocess_get_exit_status(trial) == 0;
    const std::string reason = cameUp ? "" : TrialReason(text, trial, timedOut);
    RemoveRunFolders(RunFolders(m->trialPid));
    g_object_unref(trial);
    m->trialEnded(cameUp, reason);
}

// The trial's process ends with the app's (the thread that starts it is the main thread).
void TrialSetup(gpointer) { prctl(PR_SET_PDEATHSIG, SIGKILL); }

// Starts a page process in a process of its own, as the engine would start the view's
// (see engine/web/TrialMain.cpp): a launch that fails there ends only the trial.
void StartTrial(OffscreenWebView::Impl& m) {
    if (m.trial) return;
    g_sandboxProblem = ProbeSandbox();
    if (const std::string sandbox = SandboxProblem(); !sandbox.empty()) {
        m.fail(sandbox);
        return;
    }
    const std::string program = TrialProgram();
    const char* argv[] = {program.c_str(), nullptr};
    GSubprocessLauncher* launcher = g_subprocess_launcher_new(
        static_cast<GSubprocessFlags>(G_SUBPROCESS_FLAGS_STDOUT_SILENCE | G_SUBPROCESS_FLAGS_STDERR_PIPE));
    g_subprocess_launcher_set_child_setup(launcher, TrialSetup, nullptr, nullptr);
    GError* error = nullptr;
    m.trial = g_subprocess_launcher_spawnv(launcher, argv, &error);
    g_object_unref(launcher);
    if (!m.trial) {
        const std::string why = error && error->message ? error->message : program + " did not run";
        if (error) g_error_free(error);
        m.fail("the page process cannot be tried: " + why);
        return;
    }
    m.trialSince = m.now();
    const char* id = g_subprocess_get_identifier(m.trial);
    m.trialPid = id ? std::atol(id) : 0;
    g_subprocess_communicate_utf8_async(m.trial, nullptr, m.cancel, OnTrialDone, &m);
}

// A view's navigations stay in its page process: the engine would start one of its own for
// a page of another site, and for one whose Cross-Origin-Opener-Policy asks to be kept apart
// from its opener (a view has no other window to keep it from), starts the view cannot try
// first (see StartTrial). Its other engine features stay as they are.
void KeepNavigationsInTheirProcess(WebKitSettings* settings) {
    WebKitFeatureList* features = webkit_settings_get_all_features();
    for (gsize i = 0; i < webkit_feature_list_get_length(features); ++i) {
        WebKitFeature* feature = webkit_feature_list_get(features, i);
        const std::string id = webkit_feature_get_identifier(feature);
        if (id == "ProcessSwapOnCrossSiteNavigation" || id == "CrossOriginOpenerPolicy")
            webkit_settings_set_feature_enabled(settings, feature, FALSE);
    }
    webkit_feature_list_unref(features);
}

// The schemes whose pages the view shows itself; a page's navigation to any other is not
// followed.
bool ShowsScheme(const std::string& scheme) {
    return scheme == "http" || scheme == "https" || scheme == "file" || scheme == "about" || scheme == "data" ||
           scheme == "blob";
}

std::string SchemeOf(const std::string& uri) {
    char* scheme = g_uri_parse_scheme(uri.c_str());
    std::string text = scheme ? Lower(scheme) : "";
    g_free(scheme);
    return text;
}

constexpr std::size_t kHandOffsPerMinute = 3;

// Whether the page may hand an address to the system browser now (it is counted if so).
bool TakeHandOff(OffscreenWebView::Impl& m) {
    const auto now = m.now();
    while (!m.handOffs.empty() && now - m.handOffs.front() >= std::chrono::minutes(1)) m.handOffs.pop_front();
    if (!m.gesture || m.handOffs.size() >= kHandOffsPerMinute) return false;
    m.gesture = false;
    m.handOffs.push_back(now);
    return true;
}

// An address a page would open outside the shown page: a new window, or a scheme the view
// cannot show. On a handheld device a new window's page opens in the view instead; on
// the desktop a web address goes to the system browser; anything else stays unopened.
void LeaveView(OffscreenWebView::Impl& m, const std::string& uri, bool newWindow) {
    const std::string shown = platform::RemoveUserInfo(uri);
    if (newWindow && Device::type() == EDeviceType::Handheld && ShowsScheme(SchemeOf(uri)) &&
        SchemeOf(uri) != "about") {
        Log::Info("web view: a new window's page opens in the view: " + shown);
        webkit_web_view_load_uri(WEBKIT_WEB_VIEW(m.view), uri.c_str());
        return;
    }
    if (Device::type() != EDeviceType::Handheld && platform::SystemBrowser::IsWebAddress(uri)) {
        if (!TakeHandOff(m)) {
            if (!m.toldRefused)
                Log::Info("web view: a new window is refused (one a tap, " + std::to_string(kHandOffsPerMinute) +
                          " a minute): " + shown);
            m.toldRefused = true;
            return;
        }
        m.toldRefused = false;
        Log::Info("web view: handed to the system browser: " + shown);
        platform::SystemBrowser::Open(uri);
        return;
    }
    Log::Info("web view: not followed, the view does not open \"" + shown + "\"");
}

void OnSnapshot(GObject* source, GAsyncResult* result, gpointer data) {
    GError* error = nullptr;
    cairo_surface_t* surface = webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(source), result, &error);
    if (error) {
        const bool cancelled = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
        g_error_free(error);
        if (cancelled) return; // the view is gone: `data` is not touched
        auto* m = static_cast<OffscreenWebView::Impl*>(data);
        m->snapshotPending = false;
        m->staleSnapshot = false;
        m->repainted = true; // asked for again
        return;
    }
    auto* m = static_cast<OffscreenWebView::Impl*>(data);
    m->snapshotPending = false;
    const bool stale = m->staleSnapshot;
    m->staleSnapshot = false;
    if (stale) m->repainted = true; // the picture of the page before: the page that came is asked for
    if (!surface) return;
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* bytes = cairo_image_surface_get_data(surface);
    if (bytes && w > 0 && h > 0 && w <= Texture2D::kMaxSide && h <= Texture2D::kMaxSide &&
        cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32) {
        if (!m->picture || m->picture->width() != w || m->picture->height() != h)
            m->picture = Texture2D::Create(w, h, TextureFormat::RGBA32);
        std::vector<Color32> pixels(static_cast<std::size_t>(w) * h);
        for (int y = 0; y < h; ++y) {
            // cairo's rows run from the top, the texture's from the bottom; a pixel is
            // B, G, R, A in memory (native-endian ARGB on a little-endian machine)
            const unsigned char* row = bytes + static_cast<std::size_t>(y) * stride;
            Color32* out = pixels.data() + static_cast<std::size_t>(h - 1 - y) * w;
            for (int x = 0; x < w; ++x) out[x] = {row[4 * x + 2], row[4 * x + 1], row[4 * x], row[4 * x + 3]};
        }
        m->picture->SetPixels32(pixels);
        m->picture->Apply(false);
        ++m->pictures;
        if (m->committed && !stale) m->painted = true;
        Redraw::MarkDirty();
    }
    cairo_surface_destroy(surface);
}

// The view drew what the page's process painted into its off-screen window: the page
// has changed (a still page draws nothing, so it costs no pictures).
gboolean OnPainted(GtkWidget*, cairo_t*, gpointer data) {
    auto* m = static_cast<OffscreenWebView::Impl*>(data);
    m->repainted = true;
    m->stir();
    return FALSE;
}

// The engine's menu of a long press would open as a window of the toolkit's own, outside
// the app's screen and beyond its input: the page has its context menu event, and no
// menu opens.
gboolean OnContextMenu(WebKitWebView*, WebKitContextMenu*, GdkEvent*, WebKitHitTestResult*, gpointer) { return TRUE; }

void OnLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
    auto* m = static_cast<OffscreenWebView::Impl*>(data);
    if (event == WEBKIT_LOAD_STARTED) m->restarting = false;
    if (m->restarting) return;
    if (event == WEBKIT_LOAD_REDIRECTED || event == WEBKIT_LOAD_COMMITTED) m->answered = true;
    if (event == WEBKIT_LOAD_COMMITTED) m->followPageProcess();
    if (event == WEBKIT_LOAD_COMMITTED && m->loading && !m->committed) {
        // the page is drawn from its first picture: one asked for before it came is the
        // page before
        m->committed = true;
        m->painted = false;
        m->staleSnapshot = m->snapshotPending;
        m->repainted = true; // the page that came is pictured, whether or not it draws again
        Redraw::MarkDirty();
    }
    if (event == WEBKIT_LOAD_FINISHED && m->loading) m->finish();
}

gboolean OnLoadFailed(WebKitWebView*, WebKitLoadEvent, char* uri, GError* error, gpointer data) {
    auto* m = static_cast<OffscreenWebView::Impl*>(data);
    if (m->restarting) return TRUE; // the request given up for a new one
    // a load that was stopped or replaced by another is no failure of the page
    if (g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED) ||
        g_error_matches(error, WEBKIT_POLICY_ERROR, WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE))
        return TRUE;
    if (m->showsPage() && !m->loading) {
        // a navigation of the shown page that failed: the page stays as it is
        Log::Info("web view: not followed, " + platform::RemoveUserInfo(uri ? uri : "") +
                  " did not load: " + (error && error->message ? error->message : "the page did not load"));
        return TRUE;
    }
    m->fail(HostOf(uri ? uri : m->url) + ": " + (error && error->message ? error->message : "the page did not load"));
    return TRUE; // no error page of the engine's: the app shows its own
}

void OnProcessTerminated(WebKitWebView*, WebKitWebProcessTerminationReason reason, gpointer data) {
    auto* m = static_cast<OffscreenWebView::Impl*>(data);
    m->unresponsiveSince.reset();
    m->processUp = false;
    m->pagePid = 0;
    if (m->endedByView && reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) { // the view has said why already
        m->endedByView = false;
        return;
    }
    m->failed = false; // a process that ends after a failure is reported all the same, once
    if (reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT)
        m->fail("the page from " + m->pageHost() + " outgrew its memory bound of " + std::to_string(m->memoryLimit) +
                " MB");
    else
        m->fail("the page's process ended (" + m->pageHost() + ")");
}

void OnResponsive(GObject* view, GParamSpec*, gpointer data) {
    auto* m = static_cast<OffscreenWebView::Impl*>(data);
    if (webkit_web_view_get_is_web_process_responsive(WEBKIT_WEB_VIEW(view)))
        m->unresponsiveSince.reset();
    else if (!m->unresponsiveSince)
        m->unresponsiveSince = m->now();
}

void OnPing(GObject* source, GAsyncResult* result, gpointer data) {
    GError* error = nullptr;
    if (JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, &error))
        g_object_unref(value);
    if (error) {
        const bool cancelled = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
        g_error_free(error);
        if (cancelled) return; // the view is gone: `data` is not touched
    }
    static_cast<OffscreenWebView::Impl*>(data)->pingPending = false;
}

bool IsAttachment(WebKitURIResponse* response) {
    SoupMessageHeaders* headers = response ? webkit_uri_response_get_http_headers(response) : nullptr;
    const char* disposition = headers ? soup_message_headers_get_one(headers, "Content-Disposition") : nullptr;
    if (!disposition) return false;
    std::string value = Lower(disposition);
    value.erase(0, value.find_first_not_of(" \t"));
    return value.rfind("attachment", 0) == 0;
}

// The view downloads nothing: a response it would save instead of showing is not taken.
gboolean DecideResponse(OffscreenWebView::Impl& m, WebKitResponsePolicyDecision* decision) {
    WebKitURIResponse* response = webkit_response_policy_decision_get_response(decision);
    if (webkit_response_policy_decision_is_mime_type_supported(decision) && !IsAttachment(response)) return FALSE;
    WebKitURIRequest* request = webkit_response_policy_decision_get_request(decision);
    const char* uri = request ? webkit_uri_request_get_uri(request) : nullptr;
    const std::string address = uri ? uri : "";
    Log::Info("web view: a download is refused: " + platform::RemoveUserInfo(address));
    webkit_policy_decision_ignore(WEBKIT_POLICY_DECISION(decision));
    // the view's own load that answered with a file: nothing is shown, and the frame says why
    if (webkit_response_policy_decision_is_main_frame_main_resource(decision) && m.loading && !m.committed)
        m.fail("a file to download from " + HostOf(address.empty() ? m.url : address) + ", which is not taken");
    return TRUE;
}

gboolean OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer data) {
    auto* m = static_cast<OffscreenWebView::Impl*>(data);
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE)
        return DecideResponse(*m, WEBKIT_RESPONSE_POLICY_DECISION(decision));
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    WebKitURIRequest* request = action ? webkit_navigation_action_get_request(action) : nullptr;
    const char* uri = request ? webkit_uri_request_get_uri(request) : nullptr;
    if (!uri) return FALSE;
    WebViewMessage message = WebView::ParseMessage(uri);
    if (m->schemes.count(message.scheme)) {
        m->messages.push_back(std::move(message));
        webkit_policy_decision_ignore(decision);
        return TRUE;
    }
    const bool newWindow = type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION;
    // the page's links to what the view cannot show leave the page as it is; the view's
    // own load of one fails (nothing is shown yet) and the frame says why
    if (newWindow || (m->showsPage() && !ShowsScheme(SchemeOf(uri)))) {
        webkit_policy_decision_ignore(decision);
        LeaveView(*m, uri, newWindow);
        return TRUE;
    }
    return FALSE;
}

// window.open(): no second view; the address goes where a new window's link goes.
GtkWidget* OnCreateWindow(WebKitWebView*, WebKitNavigationAction* action, gpointer data) {
    auto* m = static_cast<OffscreenWebView::Impl*>(data);
    WebKitURIRequest* request = action ? webkit_navigation_action_get_request(action) : nullptr;
    const char* uri = request ? webkit_uri_request_get_uri(request) : nullptr;
    if (uri && *uri) LeaveView(*m, uri, true);
    return nullptr;
}

// A download that starts all the same (a link with the download attribute, a script's
// blob) is cancelled before it has a file.
gboolean OnDownloadDestination(WebKitDownload*, char*, gpointer) { return TRUE; }

void OnDownloadStarted(WebKitWebContext*, WebKitDownload* download, gpointer) {
    g_signal_connect(download, "decide-destination", G_CALLBACK(OnDownloadDestination), nullptr);
    WebKitURIRequest* request = webkit_download_get_request(download);
    const char* uri = request ? webkit_uri_request_get_uri(request) : nullptr;
    Log::Info("web view: a download is refused: " + platform::RemoveUserInfo(uri ? uri : ""));
    webkit_download_cancel(download);
}

void OnScriptMessage(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer data) {
    auto* m = static_cast<OffscreenWebView::Impl*>(data);
    JSCValue* value = webkit_javascript_result_get_js_value(result);
    if (!value || !jsc_value_is_string(value)) return;
    char* text = jsc_value_to_string(value);
    if (!text) return;
    WebViewMessage message = WebView::ParseMessage(text);
    g_free(text);
    if (m->schemes.count(message.scheme)) m->messages.push_back(std::move(message));
}

// A registered scheme's requests that are no navigation (a picture, a frame) load nothing.
void OnSchemeRequest(WebKitURISchemeRequest* request, gpointer) {
    GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_SUPPORTED, "handed to the app");
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
}

GdkDevice* Pointer() {
    GdkDisplay* display = gdk_display_get_default();
    GdkSeat* seat = display ? gdk_display_get_default_seat(display) : nullptr;
    return seat ? gdk_seat_get_pointer(seat) : nullptr;
}

GdkDevice* Keyboard() {
    GdkDisplay* display = gdk_display_get_default();
    GdkSeat* seat = display ? gdk_display_get_default_seat(display) : nullptr;
    return seat ? gdk_seat_get_keyboard(seat) : nullptr;
}

// Input reaches the page in the order it was made. The web engine keeps the order of the
// keys among themselves and of the pointer's events among themselves, but it hands each
// kind to the page's process one at a time, after the page has handled the one before:
// a tap made after typed text would overtake the keys still waiting there. So events of
// the kind last sent go at once, and one of the other kind waits until the page has
// answered a round trip for each event sent before it: each answer comes after at least
// one more of them was handled. (Moves that follow moves are merged by the engine while
// they wait, and count once; a finger lifted makes the three events of a click.)
constexpr std::size_t kMaxHeldInput = 10000;

void Drain(OffscreenWebView::Impl& m);

void OnPageAnswered(GObject* source, GAsyncResult* result, gpointer data) {
    GError* error = nullptr;
    webkit_web_view_can_execute_editing_command_finish(WEBKIT_WEB_VIEW(source), result, &error);
    bool gone = false; // the page's process: nothing sent before is waiting any more
    if (error) {
        const bool cancelled = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
        g_error_free(error);
        if (cancelled) return; // the view is gone: `data` is not touched
        gone = true;
    }
    auto* m = static_cast<OffscreenWebView::Impl*>(data);
    m->asking = false;
    m->unconfirmed = gone ? 0 : std::max(0, m->unconfirmed - 1);
    Drain(*m);
}

// A round trip to the page's process (a question about its editing state, which it
// answers after the events sent before it).
void Ask(OffscreenWebView::Impl& m) {
    if (m.asking || m.unconfirmed <= 0 || !m.view) return;
    m.asking = true;
    webkit_web_view_can_execute_editing_command(WEBKIT_WEB_VIEW(m.view), WEBKIT_EDITING_COMMAND_COPY, m.cancel,
                                                OnPageAnswered, &m);
}

bool IsKey(GdkEventType type) { return type == GDK_KEY_PRESS || type == GDK_KEY_RELEASE; }

bool Merged(GdkEventType type) { return type == GDK_MOTION_NOTIFY || type == GDK_TOUCH_UPDATE || type == GDK_SCROLL; }

void Drain(OffscreenWebView::Impl& m) {
    while (!m.input.empty() && m.view) {
        const GdkEventType type = m.input.front()->type;
        if (m.unconfirmed > 0 && IsKey(type) != IsKey(m.lastSent)) break;
        if (!(Merged(type) && type == m.lastSent)) m.unconfirmed += type == GDK_TOUCH_END ? 3 : 1;
        m.lastSent = type;
        const auto event = std::move(m.input.front());
        m.input.pop_front();
        gtk_widget_event(m.view, event.get());
    }
    // confirmed in the background too, so that the next event of the other kind finds
    // the page caught up
    Ask(m);
}

// Takes the event (its own) and hands it to the page when its turn comes.
void Deliver(OffscreenWebView::Impl& m, GdkEvent* event) {
    if (m.input.size() >= kMaxHeldInput) {
        gdk_event_free(event);
        return;
    }
    m.input.emplace_back(event);
    m.stir();
    Drain(m);
}

void SendPointer(OffscreenWebView::Impl& m, GdkEventType type, double x, double y, bool pressed) {
    GdkWindow* target = gtk_widget_get_window(m.view);
    if (!target) return;
    GdkEvent* event = gdk_event_new(type);
    if (type == GDK_MOTION_NOTIFY) {
        event->motion.window = GDK_WINDOW(g_object_ref(target));
        event->motion.send_event = TRUE;
        event->motion.time = GDK_CURRENT_TIME;
        event->motion.x = event->motion.x_root = x;
        event->motion.y = event->motion.y_root = y;
        event->motion.state = pressed ? GDK_BUTTON1_MASK : 0;
    } else {
        event->button.window = GDK_WINDOW(g_object_ref(target));
        event->button.send_event = TRUE;
        event->button.time = GDK_CURRENT_TIME;
        event->button.x = event->button.x_root = x;
        event->button.y = event->button.y_root = y;
        event->button.button = 1;
        event->button.state = type == GDK_BUTTON_RELEASE ? GDK_BUTTON1_MASK : 0;
    }
    if (GdkDevice* device = Pointer()) gdk_event_set_device(event, device);
    // straight to the view: the off-screen window takes no pointer grab
    Deliver(m, event);
}

// A finger as the toolkit's touch sequence (its id + 1: a sequence is never null); the
// view's gestures make a tap a click and a drag a scroll.
void SendTouch(OffscreenWebView::Impl& m, GdkEventType type, int finger, double x, double y) {
    GdkWindow* target = gtk_widget_get_window(m.view);
    if (!target) return;
    GdkEvent* event = gdk_event_new(type);
    event->touch.window = GDK_WINDOW(g_object_ref(target));
    event->touch.send_event = TRUE;
    event->touch.time = static_cast<guint32>(g_get_monotonic_time() / 1000);
    event->touch.x = event->touch.x_root = x;
    event->touch.y = event->touch.y_root = y;
    event->touch.sequence = reinterpret_cast<GdkEventSequence*>(static_cast<std::uintptr_t>(finger) + 1);
    event->touch.emulating_pointer = FALSE;
    event->touch.state = type == GDK_TOUCH_BEGIN ? 0 : GDK_BUTTON1_MASK;
    if (GdkDevice* device = Pointer()) gdk_event_set_device(event, device);
    Deliver(m, event);
}

void SendScroll(OffscreenWebView::Impl& m, double x, double y, const Vector2& steps) {
    GdkWindow* target = gtk_widget_get_window(m.view);
    if (!target) return;
    GdkEvent* event = gdk_event_new(GDK_SCROLL);
    event->scroll.window = GDK_WINDOW(g_object_ref(target));
    event->scroll.send_event = TRUE;
    event->scroll.time = GDK_CURRENT_TIME;
    event->scroll.x = event->scroll.x_root = x;
    event->scroll.y = event->scroll.y_root = y;
    event->scroll.direction = GDK_SCROLL_SMOOTH;
    event->scroll.delta_x = -steps.x;
    event->scroll.delta_y = -steps.y;
    if (GdkDevice* device = Pointer()) gdk_event_set_device(event, device);
    Deliver(m, event);
}

void SendKey(OffscreenWebView::Impl& m, guint keyval, bool press) {
    GdkWindow* target = gtk_widget_get_window(m.view);
    if (!target || keyval == 0) return;
    GdkEvent* event = gdk_event_new(press ? GDK_KEY_PRESS : GDK_KEY_RELEASE);
    event->key.window = GDK_WINDOW(g_object_ref(target));
    event->key.send_event = TRUE;
    event->key.time = GDK_CURRENT_TIME;
    event->key.keyval = keyval;
    GdkKeymapKey* keys = nullptr;
    gint count = 0;
    if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(gdk_display_get_default()), keyval, &keys,
                                          &count) &&
        count > 0) {
        event->key.hardware_keycode = static_cast<guint16>(keys[0].keycode);
        event->key.group = static_cast<guint8>(keys[0].group);
    }
    g_free(keys);
    if (GdkDevice* device = Keyboard()) gdk_event_set_device(event, device);
    Deliver(m, event);
}

void FocusPage(OffscreenWebView::Impl& m) {
    GdkWindow* top = gtk_widget_get_window(m.window);
    if (!top) return;
    gtk_widget_grab_focus(m.view);
    GdkEvent* event = gdk_event_new(GDK_FOCUS_CHANGE);
    event->focus_change.window = GDK_WINDOW(g_object_ref(top));
    event->focus_change.send_event = TRUE;
    event->focus_change.in = TRUE;
    if (GdkDevice* device = Keyboard()) gdk_event_set_device(event, device);
    gtk_widget_send_focus_change(m.window, event);
    gdk_event_free(event);
}

guint KeyvalOf(int code) {
    switch (static_cast<KeyCode>(code)) {
    case KeyCode::Backspace: return GDK_KEY_BackSpace;
    case KeyCode::Tab: return GDK_KEY_Tab;
    case KeyCode::Return: return GDK_KEY_Return;
    case KeyCode::Escape: return GDK_KEY_Escape;
    case KeyCode::Delete: return GDK_KEY_Delete;
    case KeyCode::UpArrow: return GDK_KEY_Up;
    case KeyCode::DownArrow: return GDK_KEY_Down;
    case KeyCode::RightArrow: return GDK_KEY_Right;
    case KeyCode::LeftArrow: return GDK_KEY_Left;
    case KeyCode::Home: return GDK_KEY_Home;
    case KeyCode::End: return GDK_KEY_End;
    default: return 0; // printable keys arrive as text
    }
}

// The page's point of an engine screen position (bottom-left origin), and whether it
// lies inside the frame.
bool PagePoint(const OffscreenWebView::Impl& m, const Vector2& at, double& x, double& y) {
    const Rect f = m.pixelFrame();
    x = at.x - f.x;
    y = (static_cast<float>(Screen::height()) - at.y) - f.y;
    return x >= 0 && y >= 0 && x < f.width && y < f.height;
}

bool FilterEvent(const InputEvent& e);

// Input handed to the page runs the web engine's handlers at once: its X errors are not
// fatal, and the renderer's GL context stays current.
bool FilterInput(const InputEvent& e) {
    if (!g_active) return false;
    EngineCall call;
    return FilterEvent(e);
}

bool FilterEvent(const InputEvent& e) {
    OffscreenWebView::Impl* m = g_active;
    if (!m || !m->drawsPage()) {
        g_capture = {};
        g_keys = false;
        return false;
    }
    double x = 0, y = 0;
    const bool inside = PagePoint(*m, e.position, x, y);
    using K = InputEvent::Kind;
    switch (e.kind) {
    case K::MouseDown:
    case K::FingerDown:
        if (!inside || g_capture.on) {
            if (!g_capture.on) g_keys = false;
            return g_capture.on;
        }
        g_capture = {true, e.kind == K::FingerDown, e.id};
        m->gesture = true;
        if (!g_keys) FocusPage(*m);
        g_keys = true;
        if (g_capture.finger) {
            SendTouch(*m, GDK_TOUCH_BEGIN, e.id, x, y);
        } else {
            SendPointer(*m, GDK_MOTION_NOTIFY, x, y, false);
            SendPointer(*m, GDK_BUTTON_PRESS, x, y, false);
        }
        return true;
    case K::MouseMove:
    case K::FingerMove:
        if (g_capture.on && g_capture.finger == (e.kind == K::FingerMove) && g_capture.id == e.id) {
            if (g_capture.finger)
                SendTouch(*m, GDK_TOUCH_UPDATE, e.id, x, y);
            else
                SendPointer(*m, GDK_MOTION_NOTIFY, x, y, true);
            return true;
        }
        if (inside && e.kind == K::MouseMove) SendPointer(*m, GDK_MOTION_NOTIFY, x, y, false);
        return false;
    case K::MouseUp:
    case K::FingerUp:
    case K::FingerCancel:
        if (g_capture.on && g_capture.finger == (e.kind != K::MouseUp) && g_capture.id == e.id) {
            if (g_capture.finger)
                SendTouch(*m, e.kind == K::FingerUp ? GDK_TOUCH_END : GDK_TOUCH_CANCEL, e.id, x, y);
            else
                SendPointer(*m, GDK_BUTTON_RELEASE, x, y, true);
            g_capture = {};
            return true;
        }
        return false;
    case K::Wheel:
        if (!inside) return false;
        SendScroll(*m, x, y, e.wheel);
        return true;
    case K::KeyDown:
    case K::KeyUp:
        if (!g_keys) return false;
        if (e.kind == K::KeyDown) m->gesture = true;
        SendKey(*m, KeyvalOf(e.id), e.kind == K::KeyDown);
        return true;
    case K::Text: {
        if (!g_keys) return false;
        const char* p = e.text.c_str();
        while (*p) {
            const gunichar c = g_utf8_get_char_validated(p, -1);
            if (c == static_cast<gunichar>(-1) || c == static_cast<gunichar>(-2)) break;
            const guint keyval = gdk_unicode_to_keyval(c);
            SendKey(*m, keyval, true);
            SendKey(*m, keyval, false);
            p = g_utf8_next_char(p);
        }
        return true;
    }
    }
    return false;
}

} // namespace

void OffscreenWebView::Impl::finish() {
    loading = false;
    if (failed) return;
    int status = 0;
    if (WebKitWebResource* resource = webkit_web_view_get_main_resource(WEBKIT_WEB_VIEW(view)))
        if (WebKitURIResponse* response = webkit_web_resource_get_response(resource))
            status = static_cast<int>(webkit_uri_response_get_status_code(response));
    const char* uri = webkit_web_view_get_uri(WEBKIT_WEB_VIEW(view));
    const std::string address = uri ? uri : url;
    finished.emplace_back(status, address);
    if (status >= 400) {
        fail("HTTP " + std::to_string(status) + " from " + HostOf(address));
        return;
    }
    loaded = true;
}

void OffscreenWebView::Impl::begin() {
    EngineCall call;
    resize();
    lastUpdate = now();
    // the engine starts the page process it needs inside the call
    const std::set<std::string> before = RunFolders(getpid());
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), url.c_str());
    std::set<std::string> started;
    for (const std::string& name : RunFolders(getpid()))
        if (!before.count(name)) started.insert(name);
    if (!started.empty()) {
        // a new page process: those of the view before it have ended
        RemoveRunFolders(runFolders);
        runFolders = started;
        lastRunFolder = *started.rbegin();
        pagePid = 0;
    }
    Redraw::MarkDirty();
}

bool OffscreenWebView::Impl::Held(const std::string& name) {
    return std::any_of(g_views.begin(), g_views.end(), [&](const Impl* v) { return v->runFolders.count(name) > 0; });
}

void OffscreenWebView::Impl::followPageProcess() {
    std::string started;
    for (const std::string& name : RunFolders(getpid()))
        if (!Held(name)) started = name;
    if (started.empty()) return;
    runFolders.insert(started);
    lastRunFolder = started;
    pagePid = 0;
    nextMemoryLook = {};
}

void OffscreenWebView::Impl::trialEnded(bool cameUp, const std::string& reason) {
    if (!cameUp) {
        // no page process: the load under way fails with the reason, the next one tries again
        if (loading)
            fail(reason);
        else
            Log::Warning("web view: " + reason);
        return;
    }
    processUp = true;
    if (loading && !failed) begin();
}

void OffscreenWebView::Impl::resize() {
    const Rect f = pixelFrame();
    const int w = std::max(1, static_cast<int>(std::lround(f.width)));
    const int h = std::max(1, static_cast<int>(std::lround(f.height)));
    if (w == width && h == height) return;
    width = w;
    height = h;
    gtk_widget_set_size_request(view, w, h);
    gtk_window_resize(GTK_WINDOW(window), w, h);
}

void OffscreenWebView::Impl::snapshot() {
    if (snapshotPending || !repainted || !shown || failed || !view) return;
    snapshotPending = true;
    repainted = false;
    EngineCall call;
    webkit_web_view_get_snapshot(WEBKIT_WEB_VIEW(view), WEBKIT_SNAPSHOT_REGION_VISIBLE, WEBKIT_SNAPSHOT_OPTIONS_NONE,
                                 cancel, OnSnapshot, this);
}

bool OffscreenWebView::Install(std::string* reason) {
    if (g_started < 0) {
        // the app's locale stays as it is: numbers are read and written the same way
        gtk_disable_setlocale();
        g_runtime.Make();
        g_runtime.started = true;
        if (!gtk_init_check(nullptr, nullptr)) {
            g_started = 0;
            g_reason = "no X display could be opened for the web engine";
        } else {
            g_started = 1;
            g_rootProblem = KeepRootsPowersFromPages();
            g_sandboxProblem = ProbeSandbox();
            if (const std::string problem = SandboxProblem(); !problem.empty())
                Log::Warning("web view: no page is shown: " + problem);
            WebView::SetCreator([](SceneObject& obj) -> WebView* { return obj.AddComponent<OffscreenWebView>(); });
            Input::SetFilter(FilterInput);
        }
    }
    if (!g_started && reason) *reason = g_reason;
    return g_started == 1;
}

void OffscreenWebView::Pump(int rounds) {
    if (g_started != 1) return;
    // most frames the engine has nothing to do: they cost no call into it
    if (!g_main_context_pending(nullptr)) return;
    EngineCall call;
    for (int i = 0; i < rounds && g_main_context_iteration(nullptr, FALSE); ++i) {}
}

OffscreenWebView::OffscreenWebView() : m(std::make_unique<Impl>()) { m->owner = this; }

OffscreenWebView::~OffscreenWebView() = default;

void OffscreenWebView::OnCreate() {
    m->clock = &sceneObject()->world().clock();
    g_views.insert(m.get());
    EngineCall call;
    // nothing of a page is kept on disk; its process is bounded in memory (ended above the
    // bound) and runs in the engine's sandbox
    WebKitWebsiteDataManager* data = webkit_website_data_manager_new_ephemeral();
    WebKitMemoryPressureSettings* memory = webkit_memory_pressure_settings_new();
    m->memoryLimit = g_pageMemoryLimit;
    webkit_memory_pressure_settings_set_memory_limit(memory, m->memoryLimit);
    webkit_memory_pressure_settings_set_kill_threshold(memory, 1.0);
    // the view itself looks at the page process's size ten times a second; the engine's own look
    // is the backstop, rarely, since each look wakes a still page's process
    webkit_memory_pressure_settings_set_poll_interval(memory, 30.0);
    m->context = WEBKIT_WEB_CONTEXT(g_object_new(WEBKIT_TYPE_WEB_CONTEXT, "website-data-manager", data,
                                                 "memory-pressure-settings", memory, nullptr));
    webkit_memory_pressure_settings_free(memory);
    g_object_unref(data);
    webkit_web_context_set_sandbox_enabled(m->context, TRUE);
    g_signal_connect(m->context, "download-started", G_CALLBACK(OnDownloadStarted), nullptr);
    m->content = webkit_user_content_manager_new();
    // the script bridge is there only while the app takes messages (a scheme is registered)
    g_signal_connect(m->content, "script-message-received::app", G_CALLBACK(OnScriptMessage), m.get());
    m->view = GTK_WIDGET(
        g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", m->context, "user-content-manager", m->content, nullptr));
    WebKitSettings* settings = webkit_web_view_get_settings(WEBKIT_WEB_VIEW(m->view));
    // pictures come from snapshots: the view composites without the GPU
    webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    // no camera or microphone: a page's request for them is refused at once (left on, it
    // would wait for good on devices the sandbox does not reach)
    webkit_settings_set_enable_media_stream(settings, FALSE);
    KeepNavigationsInTheirProcess(settings);
    m->window = gtk_offscreen_window_new();
    gtk_container_add(GTK_CONTAINER(m->window), m->view);
    m->cancel = g_cancellable_new();
    g_signal_connect(m->view, "load-changed", G_CALLBACK(OnLoadChanged), m.get());
    g_signal_connect(m->view, "load-failed", G_CALLBACK(OnLoadFailed), m.get());
    g_signal_connect(m->view, "web-process-terminated", G_CALLBACK(OnProcessTerminated), m.get());
    g_signal_connect(m->view, "decide-policy", G_CALLBACK(OnDecidePolicy), m.get());
    g_signal_connect(m->view, "create", G_CALLBACK(OnCreateWindow), m.get());
    g_signal_connect(m->view, "notify::is-web-process-responsive", G_CALLBACK(OnResponsive), m.get());
    // a picture is taken only after the page painted something new
    g_signal_connect(m->view, "draw", G_CALLBACK(OnPainted), m.get());
    g_signal_connect(m->view, "context-menu", G_CALLBACK(OnContextMenu), m.get());
    m->resize();
    gtk_widget_show_all(m->window);

    m->cameraObject = SceneObject::Create("_webPageCamera");
    m->cameraObject->set_active(false); // until there is a page to draw
    auto* camera = m->cameraObject->AddComponent<Camera>();
    camera->set_clearFlags(CameraClearFlags::Nothing);
    camera->set_cullingMask(0);
    camera->set_orthographic(true);
    camera->set_depth(depth());
    m->painter = m->cameraObject->AddComponent<WebPagePainter>();
    m->painter->impl = m.get();
}

void OffscreenWebView::OnDestroy() {
    g_views.erase(m.get());
    EngineCall call;
    if (g_active == m.get()) {
        g_active = nullptr;
        g_capture = {};
        g_keys = false;
    }
    if (m->painter) m->painter->impl = nullptr;
    if (m->cameraObject) engine::Destroy(m->cameraObject);
    m->cameraObject = nullptr;
    m->painter = nullptr;
    if (m->cancel) {
        g_cancellable_cancel(m->cancel);
        g_object_unref(m->cancel);
        m->cancel = nullptr;
    }
    if (m->trial) {
        g_subprocess_force_exit(m->trial);
        g_object_unref(m->trial);
        m->trial = nullptr;
        RemoveRunFolders(RunFolders(m->trialPid));
    }
    if (m->view) {
        g_signal_handlers_disconnect_by_data(m->view, m.get());
        webkit_web_view_stop_loading(WEBKIT_WEB_VIEW(m->view));
    }
    if (m->content) g_signal_handlers_disconnect_by_data(m->content, m.get());
    if (m->context) g_signal_handlers_disconnect_by_func(m->context, (gpointer)OnDownloadStarted, nullptr);
    if (m->window) gtk_widget_destroy(m->window); // takes the view with it (and ends its page process)
    m->window = m->view = nullptr;
    RemoveRunFolders(m->runFolders);
    m->runFolders.clear();
    if (m->content) g_object_unref(m->content);
    if (m->context) g_object_unref(m->context);
    m->content = nullptr;
    m->context = nullptr;
    Redraw::MarkDirty();
    Pump();
}

void OffscreenWebView::OnUpdate() {
    Pump();
    if (!m->view) return;
    const auto now = m->now();
    // the load's bound starts when the engine has it
    if (m->loading && !m->trial)
        m->waited += std::min<std::chrono::steady_clock::duration>(now - m->lastUpdate, kLongestCountedFrame);
    if (m->trial && now - m->trialSince > kTrialBound) g_subprocess_force_exit(m->trial);
    m->lastUpdate = now;
    const auto waited = m->waited;
    if (m->loading && !m->answered && !m->askedAgain && waited > g_loadTimeout / 2 && waited <= g_loadTimeout) {
        // A fresh network process now and then opens its connections and never sends the
        // request on them; asked again, the same server answers at once.
        m->askedAgain = true;
        m->restarting = true;
        EngineCall call;
        webkit_web_view_load_uri(WEBKIT_WEB_VIEW(m->view), m->url.c_str());
    }
    if (m->loading && waited > g_loadTimeout) {
        const std::string host = m->pageHost();
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(g_loadTimeout).count();
        EngineCall call;
        if (m->committed) {
            // the page is shown: what has not come by now is given up, the page stays
            Log::Info("web view: the rest of the page did not come within " + std::to_string(seconds) +
                      " s and is given up (" + host + ")");
            m->finish();
            webkit_web_view_stop_loading(WEBKIT_WEB_VIEW(m->view));
        } else {
            // nothing came: the load is given up with its process, which may still be busy on
            // it. Said as what is known: the server may have answered part of the page, which
            // the web engine holds back until it has the first 512 bytes (to tell its kind).
            m->fail("the page from " + host + " did not finish loading within " + std::to_string(seconds) + " s");
            webkit_web_view_stop_loading(WEBKIT_WEB_VIEW(m->view));
            m->endPageProcess();
        }
    }
    if (m->pingPending && now - m->pingSent > kHangBound && !m->unresponsiveSince) m->unresponsiveSince = m->pingSent;
    // asked once the page has come (a page process still starting, slow on a busy machine,
    // is no hung one; a load that never comes is bounded as a load)
    if (!m->pingPending && !m->failed && !m->trial && m->committed &&
        (m->loading || now - m->lastActivity < kPingAfterActivity) && now - m->pingSent >= kPingEvery) {
        m->pingPending = true;
        m->pingSent = now;
        EngineCall call;
        webkit_web_view_evaluate_javascript(WEBKIT_WEB_VIEW(m->view), "0", -1, nullptr, nullptr, m->cancel, OnPing,
                                            m.get());
    }
    if (m->processUp && !m->failed && !m->lastRunFolder.empty() && now >= m->nextMemoryLook) {
        m->nextMemoryLook = now + kMemoryLookEvery;
        if (!m->pagePid) m->pagePid = PageProcessOf(m->lastRunFolder);
        const double size = m->pagePid ? OwnMegabytes(m->pagePid) : 0;
        if (size < 0) {
            m->pagePid = 0;
        } else if (size > m->memoryLimit) {
            // past its bound: said, and its process ended (the next load starts one)
            EngineCall call;
            m->fail("the page from " + m->pageHost() + " outgrew its memory bound of " +
                    std::to_string(m->memoryLimit) + " MB");
            webkit_web_view_stop_loading(WEBKIT_WEB_VIEW(m->view));
            m->endPageProcess();
        }
    }
    if (m->unresponsiveSince && now - *m->unresponsiveSince > kHangBound) {
        // a page busy for good: said once, and its process ended (the next load starts one)
        EngineCall call;
        m->fail("the page from " + m->pageHost() + " does not respond");
        m->endPageProcess();
    }
    if (m->shown && !m->failed && !m->trial && (m->loaded || m->loading)) m->snapshot();
    // Raised after the engine's callbacks have returned: a handler may close the view.
    while (!m->finished.empty()) {
        auto [status, address] = m->finished.front();
        m->finished.pop_front();
        m_onPageFinished(this, status, address);
    }
    while (!m->failures.empty()) {
        std::string reason = m->failures.front();
        m->failures.pop_front();
        Log::Warning("web view: the page is not shown: " + reason);
        onLoadFailed()(this, reason);
    }
    while (!m->messages.empty()) {
        WebViewMessage message = m->messages.front();
        m->messages.pop_front();
        m_onMessageReceived(this, message);
    }
    // the page's camera is on while it has a page to draw
    if (m->cameraObject) m->cameraObject->set_active(m->drawsPage());
}

void OffscreenWebView::AddPermissionTrustDomain(const std::string&) {}
void OffscreenWebView::SetShowSpinnerWhileLoading(bool) {}
void OffscreenWebView::SetImmersiveModeEnabled(bool) {}

void OffscreenWebView::SetBackgroundColor(const Color& color) {
    if (!m->view) return;
    const GdkRGBA rgba{color.r, color.g, color.b, color.a};
    webkit_web_view_set_background_color(WEBKIT_WEB_VIEW(m->view), &rgba);
}

void OffscreenWebView::Load(const std::string& url) {
    if (!m->view) return;
    m->url = url;
    m->loading = true;
    m->failed = false;
    m->loaded = false;
    m->committed = false;
    m->painted = false;
    m->answered = false;
    m->askedAgain = false;
    m->restarting = false;
    m->waited = {};
    m->lastUpdate = m->now();
    if (!m->processUp) {
        // the load begins when a trial start of its page process has come up (the sandbox
        // tried again first)
        StartTrial(*m);
        Redraw::MarkDirty();
        return;
    }
    if (const std::string sandbox = SandboxProblem(); !sandbox.empty()) {
        m->fail(sandbox); // no page without the sandbox
        return;
    }
    m->begin();
}

void OffscreenWebView::Show(bool, WebViewTransitionEdge, float) {
    m->shown = true;
    g_active = m.get();
    Redraw::MarkDirty();
}

void OffscreenWebView::Hide(bool, WebViewTransitionEdge, float) {
    m->shown = false;
    if (g_active == m.get()) {
        g_active = nullptr;
        g_capture = {};
        g_keys = false;
    }
    Redraw::MarkDirty();
}

void OffscreenWebView::Stop() {
    if (m->view) webkit_web_view_stop_loading(WEBKIT_WEB_VIEW(m->view));
    m->loading = false;
}

void OffscreenWebView::CleanCache() {
    if (m->context) webkit_web_context_clear_cache(m->context);
}

void OffscreenWebView::set_depth(float depth) {
    WebView::set_depth(depth);
    if (Camera* camera = m->cameraObject ? m->cameraObject->GetComponent<Camera>() : nullptr) {
        camera->set_depth(depth);
        Redraw::MarkDirty();
    }
}

Rect OffscreenWebView::frame() const { return m->frame; }

void OffscreenWebView::set_frame(const Rect& frame) {
    m->frame = frame;
    if (m->view) m->resize();
    Redraw::MarkDirty();
}

void OffscreenWebView::AddUrlScheme(const std::string& scheme) {
    const std::string s = Lower(scheme);
    if (s.empty()) return;
    if (m->schemes.empty() && m->content)
        webkit_user_content_manager_register_script_message_handler(m->content, "app");
    m->schemes.insert(s);
    // web schemes stay the engine's: only their navigations are handed over
    if (s == "http" || s == "https" || s == "file" || s == "about" || s == "data" || s == "blob") return;
    if (m->context && m->contextSchemes.insert(s).second)
        webkit_web_context_register_uri_scheme(m->context, s.c_str(), OnSchemeRequest, nullptr, nullptr);
}

void OffscreenWebView::RemoveUrlScheme(const std::string& scheme) {
    if (m->schemes.erase(Lower(scheme)) && m->schemes.empty() && m->content)
        webkit_user_content_manager_unregister_script_message_handler(m->content, "app");
}

std::shared_ptr<Texture2D> OffscreenWebView::picture() const { return m->picture; }
bool OffscreenWebView::drawsPage() const { return m->drawsPage(); }
bool OffscreenWebView::loading() const { return m->loading; }
int OffscreenWebView::pictures() const { return m->pictures; }

std::string OffscreenWebView::uri() const {
    const char* uri = m->view ? webkit_web_view_get_uri(WEBKIT_WEB_VIEW(m->view)) : nullptr;
    return uri ? uri : "";
}

void OffscreenWebView::RunScript(const std::string& script) {
    m->stir();
    if (m->view)
        webkit_web_view_evaluate_javascript(WEBKIT_WEB_VIEW(m->view), script.c_str(), -1, nullptr, nullptr, nullptr,
                                            nullptr, nullptr);
}

void OffscreenWebView::EndPageProcess() {
    if (!m->view) return;
    EngineCall call;
    m->endedByView = false; // reported as a crash would be
    webkit_web_view_terminate_web_process(WEBKIT_WEB_VIEW(m->view));
}

#else // no WebKitGTK in this build

struct OffscreenWebView::Impl {
    Rect frame;
    bool drawsPage() const { return false; }
    Rect pixelFrame() const { return frame; }
    std::shared_ptr<Texture2D> picture;
};

namespace {
std::string HostOf(const std::string& url) { return url; }
} // namespace

bool OffscreenWebView::Install(std::string* reason) {
    if (reason) *reason = "this build has no web engine";
    return false;
}
void OffscreenWebView::Pump(int) {}
OffscreenWebView::OffscreenWebView() : m(std::make_unique<Impl>()) {}
OffscreenWebView::~OffscreenWebView() = default;
void OffscreenWebView::OnCreate() {}
void OffscreenWebView::OnDestroy() {}
void OffscreenWebView::OnUpdate() {}
void OffscreenWebView::AddPermissionTrustDomain(const std::string&) {}
void OffscreenWebView::SetShowSpinnerWhileLoading(bool) {}
void OffscreenWebView::SetImmersiveModeEnabled(bool) {}
void OffscreenWebView::SetBackgroundColor(const Color&) {}
void OffscreenWebView::Load(const std::string&) {}
void OffscreenWebView::Show(bool, WebViewTransitionEdge, float) {}
void OffscreenWebView::Hide(bool, WebViewTransitionEdge, float) {}
void OffscreenWebView::Stop() {}
void OffscreenWebView::CleanCache() {}
void OffscreenWebView::set_depth(float depth) { WebView::set_depth(depth); }
Rect OffscreenWebView::frame() const { return m->frame; }
void OffscreenWebView::set_frame(const Rect& frame) { m->frame = frame; }
void OffscreenWebView::AddUrlScheme(const std::string&) {}
void OffscreenWebView::RemoveUrlScheme(const std::string&) {}
std::shared_ptr<Texture2D> OffscreenWebView::picture() const { return nullptr; }
bool OffscreenWebView::drawsPage() const { return false; }
bool OffscreenWebView::loading() const { return false; }
int OffscreenWebView::pictures() const { return 0; }
std::string OffscreenWebView::uri() const { return ""; }
void OffscreenWebView::RunScript(const std::string&) {}
void OffscreenWebView::EndPageProcess() {}

#endif

std::string OffscreenWebView::TrySandbox() {
#if TAV_HAVE_WEBKIT
    return ProbeSandbox();
#else
    return "this build has no web engine";
#endif
}

std::chrono::milliseconds OffscreenWebView::loadTimeout() { return g_loadTimeout; }
void OffscreenWebView::set_loadTimeout(std::chrono::milliseconds bound) { g_loadTimeout = bound; }
unsigned OffscreenWebView::pageMemoryLimit() { return g_pageMemoryLimit; }
void OffscreenWebView::set_pageMemoryLimit(unsigned megabytes) { g_pageMemoryLimit = megabytes; }

void WebPagePainter::OnPostRender(Camera&) {
    if (!impl || !impl->drawsPage()) return;
    static std::shared_ptr<Material> material = Material::Load("kpl/materials/kpl_cg_rgba_uv");
    if (!material) return;
    const Rect f = impl->pixelFrame();
    GLint saved[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, saved);
    // the frame's top-left origin turned into GL's bottom-left one; the viewport clips
    const int x = static_cast<int>(std::lround(f.x));
    const int w = static_cast<int>(std::lround(f.width)), h = static_cast<int>(std::lround(f.height));
    const int y = Screen::height() - static_cast<int>(std::lround(f.y)) - h;
    glViewport(x, y, w, h);
    material->set_mainTexture(impl->picture);
    Graphics::DrawFullScreenQuad(*material, 0);
    material->set_mainTexture(nullptr);
    glViewport(saved[0], saved[1], saved[2], saved[3]);
}

} // namespace engine
