// The web page manager on a recording stand-in web view (and on the built-in null view),
// and the page probe against the loopback HTTP stub on a fake clock.
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "platform/Clock.h"
#include "services/WebPageManager.h"
#include "services/vnWebLoader.h"
#include "tests/services/RecordingWebView.h"
#include "tests/services/WorkerTestSupport.h"
#include "tests/support/HttpStub.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/core/kplSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

using web_test::RecordingWebView;
using worker_test::Eventually;

namespace {

// Fixture for the page manager. Views are made by the creator installed here and recorded in
// views, so a test can look at the calls a view received and raise its events by hand.
class WebPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The frame rate and the screen callback are static state shared between tests, so they
        // are reset both before and after each one.
        kpl::Stage::kplSystem::ResetStatic();
        // The creator captures this fixture, so TearDown has to take it out again; left in place
        // it would point to a fixture that is gone.
        engine::WebView::SetCreator([this](engine::SceneObject& obj) -> engine::WebView* {
            auto* view = obj.AddComponent<RecordingWebView>();
            views.push_back(view);
            return view;
        });
        manager = engine::SceneObject::Create("main")->AddComponent<WebPageManager>();
        manager->onDestroyWebPage() += [this] { ++destroyed; };
    }
    void TearDown() override {
        engine::WebView::SetCreator({});
        kpl::Stage::kplSystem::ResetStatic();
    }
    // The newest view, also after the manager has let go of it. Null until the first one is made.
    RecordingWebView* view() const { return views.empty() ? nullptr : views.back(); }

    // The world holds the clock's address. Members are destroyed in reverse order, so declaring
    // the clock first keeps it alive longer than the world.
    platform::FakeClock clock;
    engine::World world{&clock};
    // Views are added and never removed, so the size counts the views made in the test, not those
    // still open.
    std::vector<RecordingWebView*> views;
    WebPageManager* manager = nullptr;
    int destroyed = 0;
};

} // namespace

// Hide and vnDestroy must leave the same state behind, so both run through the same checks.
TEST_F(WebPageTest, APageOpensAtFifteenFramesAndHideOrDestroyLeavesNoPageAtSixty) {
    for (const bool viaHide : {true, false}) {
        SCOPED_TRACE(viaHide ? "Hide" : "vnDestroy");
        // The counter belongs to the fixture and would otherwise carry the first round's 1 into
        // the second.
        destroyed = 0;
        manager->Load("https://example.org/page?x=1", engine::Color(0.1f, 0.2f, 0.3f, 1), true);
        RecordingWebView* page = view();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(manager->webPage(), page);
        EXPECT_EQ(kpl::Stage::kplSystem::frameRate(), 15);
        EXPECT_TRUE(manager->webPageIsOnScreen());
        // The order matters: spinner and immersive mode are set before the address is loaded, and
        // the view is shown last.
        EXPECT_EQ(page->calls, (std::vector<std::string>{"spinner off", "immersive on",
                                                         "load https://example.org/page?x=1", "show 0 None 0.400000"}));
        EXPECT_EQ(page->background, engine::Color(0.1f, 0.2f, 0.3f, 1));

        if (viaHide)
            manager->Hide();
        else
            manager->vnDestroy();
        EXPECT_EQ(manager->actualActivePage(), 0);
        EXPECT_FALSE(manager->webPageIsOnScreen());
        EXPECT_EQ(manager->webPage(), nullptr);
        EXPECT_EQ(kpl::Stage::kplSystem::frameRate(), 60);
        EXPECT_EQ(destroyed, 1);
        // Only the last three calls are compared, as the four from opening the page come before
        // them.
        EXPECT_EQ(std::vector<std::string>(page->calls.end() - 3, page->calls.end()),
                  (std::vector<std::string>{"stop", "clean", "hide 0 None 0.400000"}));
        // The checks above still read the old view through page, so the destroyed objects may be
        // flushed only after them.
        world.FlushDestroyed();
    }
    // The next load makes a new view.
    manager->Load("https://example.org/", engine::Color(), false);
    // One view from each of the two rounds and one from this load.
    EXPECT_EQ(views.size(), 3u);
}

// A page whose frame stands on a pop-up is drawn in front of the main screen's pages; the
// next page after it goes back to the main screen's place.
TEST_F(WebPageTest, APageOnAPopUpIsDrawnOverThePopUpsUntilItsViewGoes) {
    manager->Load("https://example.org/", engine::Color(), false);
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(view()->depth(), engine::WebView::kDefaultDepth);
    manager->set_onPopUp(true);
    EXPECT_TRUE(manager->onPopUp());
    EXPECT_GT(view()->depth(), engine::WebView::kDefaultDepth);
    manager->vnDestroy();
    // vnDestroy itself clears the flag, before another view exists. A flag that survived would put
    // the next page in front as well.
    EXPECT_FALSE(manager->onPopUp());
    manager->Load("https://example.org/", engine::Color(), false);
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(view()->depth(), engine::WebView::kDefaultDepth);
}

TEST_F(WebPageTest, HideWithoutAViewOnlySetsSixtyFrames) {
    // Starts from 15 so that the 60 below can only come from Hide.
    kpl::Stage::kplSystem::set_frameRate(15);
    manager->Hide();
    EXPECT_EQ(kpl::Stage::kplSystem::frameRate(), 60);
    EXPECT_TRUE(views.empty());
    EXPECT_EQ(manager->actualActivePage(), 0);
    // With no view there is nothing to destroy, so the event is not raised.
    EXPECT_EQ(destroyed, 0);
}

// Later loads reuse the open view. If the handlers were added on each load, a single message would
// be handled three times.
TEST_F(WebPageTest, LoadsOnOneViewSubscribeThePageHandlersOnceAndThePageCannotCloseItself) {
    for (int i = 0; i < 3; ++i) manager->Load("https://example.org/" + std::to_string(i), engine::Color(), false);
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(view()->onPageFinished().Count(), 1u);
    EXPECT_EQ(view()->onMessageReceived().Count(), 1u);
    ASSERT_TRUE(view()->shouldClose());
    // The view asks this handler whether it may close; false refuses it.
    EXPECT_FALSE(view()->shouldClose()(view()));
    // The counter goes up with each load, not with each view: three loads on one view give 3.
    EXPECT_EQ(manager->actualActivePage(), 3);
}

TEST_F(WebPageTest, MessagesArePassedOnOnlyForRegisteredSchemes) {
    std::vector<std::string> got;
    webPageManagerMessageEvent handler;
    handler += [&](const engine::WebViewMessage& m) { got.push_back(m.scheme + ":" + m.path); };
    manager->set_onMessageFromWeb(handler);
    ASSERT_NE(view(), nullptr); // writing the subscriber makes the view
    manager->AddScheme("tav");
    EXPECT_EQ(view()->calls.back(), "add scheme tav");

    view()->Send("tav", "close");
    // Schemes are compared without regard to letter case, and the message is passed on with the
    // spelling it came in.
    view()->Send("TAV", "open");
    view()->Send("javascript", "steal");
    manager->RemoveScheme("tav");
    // Removing the scheme takes effect at once for a view that is already open.
    view()->Send("tav", "late");
    EXPECT_EQ(got, (std::vector<std::string>{"tav:close", "TAV:open"}));
    // A new view starts without the old one's schemes.
    manager->AddScheme("tav");
    manager->vnDestroy();
    manager->Load("https://example.org/", engine::Color(), false);
    view()->Send("tav", "stale");
    // Still the two messages from before: the scheme was registered again, but it went with the
    // view that vnDestroy closed.
    EXPECT_EQ(got.size(), 2u);
}

// A failure goes three ways: to the subscribers, to the log and into loadFailure, which keeps it
// until the next load or until the view goes.
TEST_F(WebPageTest, APageThatCannotBeShownIsLoggedAndReportedWithItsReasonUntilTheNextLoad) {
    std::vector<std::string> reasons;
    manager->onLoadFailed() += [&](const std::string& reason) { reasons.push_back(reason); };
    tavtest::LogCapture log;
    manager->Load("https://example.org/a", engine::Color(), false);
    manager->Load("https://example.org/b", engine::Color(), false);
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(view()->onLoadFailed().Count(), 1u); // once per view
    EXPECT_EQ(manager->loadFailure(), "");

    // Raising the view's own event plays the part of a page that failed to load.
    view()->onLoadFailed()(view(), "HTTP 404 from example.org");
    EXPECT_EQ(reasons, std::vector<std::string>{"HTTP 404 from example.org"});
    EXPECT_EQ(manager->loadFailure(), "HTTP 404 from example.org");
    EXPECT_EQ(log.Count("web page: not shown: HTTP 404 from example.org"), 1u);

    // the next load starts without it; a view that is gone reports nothing more
    manager->Load("https://example.org/c", engine::Color(), false);
    EXPECT_EQ(manager->loadFailure(), "");
    view()->onLoadFailed()(view(), "example.org: Connection refused");
    EXPECT_EQ(manager->loadFailure(), "example.org: Connection refused");
    // Kept because the view is asked to report once more after the manager has dropped it. Nothing
    // flushes destroyed objects in between.
    RecordingWebView* gone = view();
    manager->vnDestroy();
    EXPECT_EQ(manager->loadFailure(), "");
    gone->onLoadFailed()(gone, "late");
    // The two failures of the open view; "late" did not get through.
    EXPECT_EQ(reasons.size(), 2u);
}

TEST_F(WebPageTest, OnlyAllowListedHostsAreTrustedForPermissions) {
    // Loads an address and returns only the trust calls it caused. The view is reused and its
    // calls add up, so the list is emptied for the next load.
    auto trusted = [&](const std::string& url) {
        manager->Load(url, engine::Color(), false);
        std::vector<std::string> out;
        for (const std::string& c : view()->calls)
            if (c.rfind("trust ", 0) == 0) out.push_back(c);
        view()->calls.clear();
        return out;
    };
    EXPECT_TRUE(trusted("https://example.org/").empty()); // empty by default
    // The listed name is spelled with a capital and still matches the host of the address below.
    manager->set_settings({{"Example.org"}});
    EXPECT_EQ(trusted("https://example.org/cam"), (std::vector<std::string>{"trust example.org"}));
    EXPECT_TRUE(trusted("https://other.example/").empty());
    // An address that does not read is loaded all the same.
    manager->Load("not a url", engine::Color(), false);
    // The list was emptied by the helper, so index 2 is the third call of this load, after the
    // spinner and immersive calls.
    EXPECT_EQ(view()->calls[2], "load not a url");
}

TEST_F(WebPageTest, ScreenChangesAndFramesReachTheSubscribersWhileAPageIsOpen) {
    int screens = 0, frames = 0;
    manager->onUpdate() += [&] { ++frames; };
    manager->onScreenChange() += [&] { ++screens; };
    // Raised with no page open, so it must not reach the subscriber.
    kpl::Stage::kplSystem::onScreenChangedCallback()();
    EXPECT_EQ(screens, 0); // no page
    manager->Load("https://example.org/", engine::Color(), false);
    kpl::Stage::kplSystem::onScreenChangedCallback()();
    EXPECT_EQ(screens, 1);
    world.Step();
    world.Step();
    EXPECT_EQ(frames, 2);
    manager->vnDestroy(); // drops the frame's subscribers
    manager->Load("https://example.org/", engine::Color(), false);
    kpl::Stage::kplSystem::onScreenChangedCallback()();
    // Stays at 1 although a page is open again, because the subscribers went with the earlier
    // page.
    EXPECT_EQ(screens, 1);
}

// No creator is set here, so the manager gets the built-in view. Each load logs one line, and the
// counter and frame rate behave as with a real page.
TEST(WebPageNullView, TheBuiltInViewShowsNothingButTheCounterAndFrameRatesWork) {
    platform::FakeClock clock;
    engine::World world(&clock);
    kpl::Stage::kplSystem::ResetStatic();
    auto* manager = engine::SceneObject::Create("main")->AddComponent<WebPageManager>();
    tavtest::LogCapture log;
    manager->Load("https://example.org/", engine::Color(), false);
    manager->Load("https://example.org/2", engine::Color(), false);
    EXPECT_EQ(log.Count("web pages are not shown on this platform"), 2u);
    EXPECT_NE(dynamic_cast<engine::NullWebView*>(manager->webPage()), nullptr);
    EXPECT_EQ(kpl::Stage::kplSystem::frameRate(), 15);
    manager->Hide();
    EXPECT_EQ(manager->actualActivePage(), 0);
    EXPECT_EQ(kpl::Stage::kplSystem::frameRate(), 60);
    kpl::Stage::kplSystem::ResetStatic();
}

// ---- the page probe

namespace {

// Fixture for the page probe. The probe works on a thread of its own, but its period runs on the
// fake clock, so a further pass begins only when a test calls NextPass.
class WebLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        stub.Answer("/a", 200, "a");
        stub.Answer("/b", 200, "b");
        stub.Answer("/gone", 404);
    }
    void TearDown() override {
        // Answers still held back are let go first, as a worker waiting for one could not end. The
        // workers must be finished before the members they use are destroyed.
        stub.Release();
        EXPECT_TRUE(vnThread::WaitForWorkers(std::chrono::seconds(10)));
    }
    std::unique_ptr<vnWebLoader> Loader(std::vector<std::string> paths, bool force) {
        std::vector<std::string> urls;
        for (const auto& p : paths) urls.push_back(stub.Url(p));
        auto loader = std::make_unique<vnWebLoader>(std::move(urls), force, 2000, &clock);
        loader->OnReloadCurrentPage() += [this](int index) {
            // Reports arrive while the test's thread may be reading the list, so both sides take
            // the lock.
            std::lock_guard lock(mutex);
            reports.push_back(index);
        };
        return loader;
    }
    // Waits until the probe has finished `n` passes and waits for its period: each pass
    // after the first was begun by NextPass, whose wake the wait counts once more.
    static bool Passes(vnWebLoader& loader, std::uint64_t n) {
        // One pass needs one wait. Two passes need three: the wait after the first pass, the count
        // after the wake, and the wait after the second. thread() is checked first because it is
        // null once the probe is stopped.
        return Eventually([&] { return loader.thread() && loader.thread()->waits() >= 2 * n - 1; });
    }
    void NextPass(vnWebLoader& loader) {
        // The clock has to move before the wake; a worker woken at the old time would find its
        // period not over and go back to waiting.
        clock.AdvanceMs(loader.reloadTimeMilliseconds());
        loader.thread()->Wake();
    }
    std::vector<int> Reports() {
        // Returns a copy made under the lock, so the caller can compare it while the probe runs
        // on.
        std::lock_guard lock(mutex);
        return reports;
    }

    tavtest::HttpStub stub;
    platform::FakeClock clock;
    std::mutex mutex;
    std::vector<int> reports;
};

} // namespace

TEST(WebLoaderPeriod, IsTheGivenTimeAboveOneSecondElseOneSecond) {
    // 1000 gives the same result by either rule; 1001 is the first value that is kept as given.
    const std::pair<int, int> cases[] = {{0, 1000}, {-5, 1000}, {1000, 1000}, {1001, 1001}};
    for (const auto& [given, period] : cases)
        EXPECT_EQ(vnWebLoader({"http://127.0.0.1/"}, false, given).reloadTimeMilliseconds(), period) << given;
}

TEST_F(WebLoaderTest, WithoutForceReloadOnlyAChangedAnswerIsReported) {
    auto loader = Loader({"/gone"}, false);
    loader->Start();
    ASSERT_TRUE(Passes(*loader, 1));
    EXPECT_TRUE(Reports().empty()); // nothing answers: -1 is what it had
    loader->Stop();

    // The earlier loader has been stopped, so replacing it here leaves no probe running beside the
    // new one.
    loader = Loader({"/gone", "/b"}, false);
    loader->Start();
    ASSERT_TRUE(Passes(*loader, 1));
    NextPass(*loader);
    ASSERT_TRUE(Passes(*loader, 2));
    // Both passes find index 1, but only the first is a change, from -1 to 1, so it is reported
    // once.
    EXPECT_EQ(Reports(), (std::vector<int>{1}));
    EXPECT_EQ(loader->lastActiveIndex(), 1);
}

TEST_F(WebLoaderTest, WithForceReloadEveryPassReportsAndTheFirstAnsweringUrlWins) {
    auto dead = Loader({"/gone"}, true);
    dead->Start();
    ASSERT_TRUE(Passes(*dead, 1));
    // With forced reload even a pass without an answer is reported, as -1.
    EXPECT_EQ(Reports(), (std::vector<int>{-1}));
    dead->Stop();
    reports.clear();

    auto loader = Loader({"/gone", "/a", "/b"}, true);
    loader->Start();
    ASSERT_TRUE(Passes(*loader, 1));
    NextPass(*loader);
    ASSERT_TRUE(Passes(*loader, 2));
    // Index 0 answers 404, which does not count as an answer, so index 1 wins in both passes and
    // "/b" at index 2 is not reported.
    EXPECT_EQ(Reports(), (std::vector<int>{1, 1}));
    for (const auto& r : stub.requests()) EXPECT_EQ(r.method, "HEAD");
}

TEST_F(WebLoaderTest, StopDuringAPassRaisesNothingAndTheThreadEnds) {
    stub.AnswerSlowly("/slow", "");
    auto loader = Loader({"/slow"}, true);
    loader->Start();
    // Waits until the request has reached the stub, so that Stop falls into the middle of a pass.
    ASSERT_TRUE(stub.WaitRequests(1));
    loader->Stop();
    EXPECT_EQ(loader->thread(), nullptr);
    stub.Release();
    // The worker must have ended before the reports are checked; a report raised late would
    // otherwise be missed.
    EXPECT_TRUE(vnThread::WaitForWorkers(std::chrono::seconds(10)));
    EXPECT_TRUE(Reports().empty());
}
