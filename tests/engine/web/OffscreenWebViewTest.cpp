// The web view on the web engine: pages served on loopback drawn into the frame, a
// registered scheme handed over, script messages, failures, the view's end and the
// app's frame rate while the web page manager shows a page. Each program starts an X
// server of its own (Xvfb on a free display, no TCP) for the web engine; without Xvfb or
// the engine the tests are skipped.
#include "tests/engine/render/SceneSupport.h"
#include "tests/support/testing/RefusedAddress.h"
#include "tests/support/testing/XvfbDisplay.h"

#include "engine/input/Input.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Texture2D.h"
#include "engine/web/OffscreenWebView.h"
#include "services/WebPageManager.h"
#include "toolkit/core/kplSystem.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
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

// The program's X server and the web engine on it, started once.
struct WebEngine {
    bool ok = false;
    std::string why;
    WebEngine() {
        const tavtest::XvfbDisplay& display = tavtest::XvfbDisplay::Get();
        why = display.why();
        ok = display.ok() && OffscreenWebView::Install(&why);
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
        world = std::make_unique<engine::World>(&clock);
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

    // Steps frames (drawing each) until `done` holds; false after a generous bound.
    bool StepUntil(const std::function<bool()>& done, std::chrono::seconds bound = 60s) {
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

    httplib::Server m_http;
    std::thread m_thread;
    int m_port = 0;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_release = false;
    int m_slowAsked = 0;
    int m_stalledAsked = 0;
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
    OffscreenWebView::set_loadTimeout(1500ms);
    struct Case {
        std::string url, reason;
    };
    const std::vector<Case> cases = {
        {Url("/missing"), "HTTP 404 from 127.0.0.1"},
        {"http://" + refused.text() + "/", "127.0.0.1: "},
        {Url("/slow"), "no answer from 127.0.0.1 within 1 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        failures.clear();
        OffscreenWebView* view = MakeView();
        view->Load(c.url);
        view->Show(false, WebViewTransitionEdge::None, 0.4f);
        ASSERT_TRUE(StepUntil([&] { return !failures.empty(); }));
        EXPECT_EQ(failures[0].rfind(c.reason, 0), 0u) << failures[0];
        EXPECT_FALSE(view->drawsPage()); // the app's own screen shows in the frame
        // a second report of the failed load would come before the next load's page
        view->Load(Url("/red"));
        ASSERT_TRUE(PageShows(view, {255, 0, 0, 255}));
        EXPECT_EQ(failures.size(), 1u) << failures.back();
        engine::Destroy(view->sceneObject());
        ASSERT_TRUE(StepUntil([] { return true; }));
    }
    OffscreenWebView::set_loadTimeout(30000ms);
}

// A request left unanswered is asked for once more at half the bound: the page comes
// from the second, and nothing is reported as failed.
TEST_F(OffscreenWebViewTest, ALoadWithoutAnswerIsAskedForOnceMoreBeforeItFails) {
    OffscreenWebView::set_loadTimeout(8000ms);
    OffscreenWebView* view = MakeView();
    view->Load(Url("/stalled-once"));
    view->Show(false, WebViewTransitionEdge::None, 0.4f);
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
// on the clock, the load still waits; it fails in the frames after its tenth.
TEST_F(OffscreenWebViewTest, TheLoadsBoundIsCountedInTheFramesThatRunTheEngine) {
    OffscreenWebView::set_loadTimeout(1000ms);
    OffscreenWebView* view = MakeView();
    view->Load(Url("/slow"));
    view->Show(false, WebViewTransitionEdge::None, 0.4f);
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
    EXPECT_EQ(failures[0].rfind("no answer from 127.0.0.1 within 1 s", 0), 0u) << failures[0];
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
