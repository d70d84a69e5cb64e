#pragma once
// engine::OffscreenWebView: the web view of a desktop Linux, on WebKitGTK (the 4.1 API;
// this Debian release supports it for trusted content only). The page is laid out in an
// off-screen GTK window of the frame's size; its pictures are snapshots the view asks
// for while a page is shown and has painted something new (at most one at a time, once a
// frame: a page that stands still costs no picture, and the app's screen is not drawn
// again for it), copied into a texture that a camera of the view's own draws inside the
// frame rectangle, clipped
// to it, above the app's main screen and below its pop-ups, drop-downs and message
// boxes. Until a page has drawn, after it failed and after it was hidden nothing is
// drawn there, so the app's own screen (its empty state) shows; the camera's object,
// "_webPageCamera", is active only while the page is drawn (a scripted run waits for it).
//
// The engine's GLib main context is run from the frame loop, without waiting: every
// frame each view runs what is pending (bounded), so nothing of the web engine ever
// holds the main thread. Loads are asynchronous; a page is drawn from its first picture
// after it came (committed), while the rest of it may still load. A load that has not
// finished within loadTimeout() is stopped: when nothing of it came it is reported as
// failed (it "did not finish loading"), once, and its page process is ended; when its page came, the
// page stays and what is missing is given up. One whose server has not answered at half
// that bound is asked for once more (the web engine's network process now and then
// leaves its first request unsent), within the same bound. The bound is counted in the
// frames that run the engine, each for its time but a tenth of a second at most: an app
// slowed down to a few frames a second (a loaded machine) gives the engine as many
// chances before it gives up as one at full speed.
//
// Navigations to a registered scheme are handed to onMessageReceived (raw text,
// scheme, path, arguments) and not loaded; so is each text a page's script posts
// with `window.webkit.messageHandlers.app.postMessage("scheme://path?k=v")` when its
// scheme is registered. That script bridge is on a view's pages only while it has a
// registered scheme. A main page answering with an HTTP status of 400 or more, a
// network error, a web process that ended (also past its memory bound) or stopped
// responding are reported on onLoadFailed, once per load, with the status or error and
// the host.
//
// What a page cannot do: its process runs in the engine's sandbox (bubblewrap: its own
// namespaces, a root of the system folders only, seccomp); where the sandbox cannot
// start (its programs missing, namespaces forbidden, its off switch set) no page is
// loaded and the load fails with the reason. The engine ends the program whose page
// process fails to start (its display unreachable from inside the sandbox, a sandbox that
// fails the engine's launch): so a view without a running page process first starts one
// in a trial of its own (tav-webtrial, engine/web/TrialMain.cpp, the engine's own launch
// in a process of its own), and only one that came up lets the load begin; where it did
// not, the load fails with what the trial said, and the next load tries again. A view's
// navigations stay in that process (the engine would start one of its own, untried, for a
// page of another site), and the memory bound follows the process that serves the view.
// Run as root, the sandbox is asked to drop every capability of the page process (through
// tav-websandbox, engine/web/SandboxMain.cpp); where it would not, no page is shown. Each
// start of a page process leaves a folder of the engine's in the user's runtime folder,
// removed when the view ends or starts another; where the session has no runtime folder
// the app makes one of its own (not the home folder's cache, where the engine would put
// it), removed when the app ends. Nothing is downloaded: a response the view would save
// instead of show (not a kind it shows, or an attachment) is refused, a download that
// starts all the same is cancelled, each with a log line naming the address; the view's
// own load of one fails. Its process is ended past pageMemoryLimit() (its memory that no
// file backs, looked at ten times a second: the engine's own look, once a second at best,
// lets a fast page grow far past it), when its load is given up, and when it has not
// answered the view (asked once a second while it loads and for 3 s after it last painted
// or took input or a script: a still page's process is left asleep) or the engine for 5 s.
// A link or a script's navigation to what the view cannot show (mailto:, a scheme of its
// own) is not followed and the page stays (a log line); a new window's address (a link's target, window.open) opens in
// the view on a handheld device, and in the system browser on the desktop (web
// addresses only: platform::SystemBrowser; one for each press or key of the user's on
// the page and three a minute at most, the rest refused with one log line until the
// next), and a failed navigation of a shown page leaves the page as it is. A page has no
// camera or microphone (its request for them fails at once).
//
// Input: while a page is shown, the pointer pressed inside the frame goes to the page
// (with its moves and release, wherever they go), and the keys and typed text go to
// the page from a press inside the frame until one outside it; the wheel turned over the
// frame scrolls the page; everything else is the app's (engine::Input's filter). A
// finger reaches the page as a touch, so that a tap clicks, a drag scrolls and a long
// press is the page's context menu event (the engine's own menu, a window of the
// toolkit's, is not opened). The page gets keys and the pointer in the order they were
// made, however long it takes to handle them.
//
// Install starts the web engine once per process (on the main thread) and installs
// the creator; it fails, leaving the null view, where no X display can be opened or
// the build has no WebKitGTK. Main thread only.
//
// process-wide: the started toolkit and the input filter, because GTK runs once per
// process and the screen has one pointer; whether the sandbox can start, tried when the
// engine starts and before each trial; run as root, the main thread's own mounts, because
// the engine starts its processes from it; the app's own runtime folder, because the
// environment is the process's; the load bound and the memory bound, because they are
// the platform's.
#include "engine/WebView.h"

#include <chrono>
#include <memory>
#include <string>

namespace engine {

class Texture2D;

class OffscreenWebView final : public WebView {
public:
    OffscreenWebView();
    ~OffscreenWebView() override;

    // Starts the web engine and installs the creator of these views; false, with the
    // reason, where it cannot start (the null view then stays). A second call answers
    // as the first did.
    static bool Install(std::string* reason = nullptr);
    // Runs the web engine's pending work without waiting (at most `rounds` events).
    static void Pump(int rounds = 200);
    // Tries whether the page sandbox can start (as Install and each trial start do): empty
    // when it can, else why not.
    static std::string TrySandbox();
    static std::chrono::milliseconds loadTimeout();
    static void set_loadTimeout(std::chrono::milliseconds bound);
    // The memory a page process may use, in MB (1024 by default): one that grows past it is
    // ended and reported. Read when a view is made.
    static unsigned pageMemoryLimit();
    static void set_pageMemoryLimit(unsigned megabytes);

    void AddPermissionTrustDomain(const std::string& domain) override;
    void SetShowSpinnerWhileLoading(bool show) override;
    void SetBackgroundColor(const Color& color) override;
    void SetImmersiveModeEnabled(bool enabled) override;
    void Load(const std::string& url) override;
    void Show(bool fade, WebViewTransitionEdge edge, float duration) override;
    void Hide(bool fade, WebViewTransitionEdge edge, float duration) override;
    void Stop() override;
    void CleanCache() override;
    void set_depth(float depth) override;
    Rect frame() const override;
    void set_frame(const Rect& frame) override;
    void AddUrlScheme(const std::string& scheme) override;
    void RemoveUrlScheme(const std::string& scheme) override;

    WebViewPageFinishedEvent& onPageFinished() override { return m_onPageFinished; }
    WebViewMessageEvent& onMessageReceived() override { return m_onMessageReceived; }
    const WebViewShouldClose& shouldClose() const override { return m_shouldClose; }
    void set_shouldClose(WebViewShouldClose answer) override { m_shouldClose = std::move(answer); }

    // What the view shows: the last picture of the page (none before the first), and
    // whether it is drawn (shown, its page come and pictured since, not failed), and
    // whether the view's load is still under way (its page may be drawn already).
    std::shared_ptr<Texture2D> picture() const;
    bool drawsPage() const;
    bool loading() const;
    // Snapshots taken so far (tests wait for the next one).
    int pictures() const;
    // The page's address as the engine has it (empty before a load).
    std::string uri() const;
    // Runs a script in the page (tests; the result is ignored).
    void RunScript(const std::string& script);
    // Ends the page's web process, as a crash would (tests).
    void EndPageProcess();

    struct Impl;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    std::unique_ptr<Impl> m;
    WebViewPageFinishedEvent m_onPageFinished;
    WebViewMessageEvent m_onMessageReceived;
    WebViewShouldClose m_shouldClose;
};

} // namespace engine
