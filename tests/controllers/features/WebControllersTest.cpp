// The web-page controllers: the system browser on the desktop (a recording opener, only
// http and https addresses), the in-app web view on a handheld device (a recording web
// view behind the web page manager) with its frame on the pop-up layer, favourites, what
// Destroy closes, and the dynamic web page's probe against the loopback HTTP stub on a
// fake clock.
#include "tests/controllers/actuators/ActuatorTestSupport.h"
#include "tests/services/RecordingWebView.h"
#include "tests/services/WorkerTestSupport.h"
#include "tests/support/HttpStub.h"

#include "controllers/features/browserMVController.h"
#include "controllers/features/dynamicWebPageMVController.h"
#include "controllers/features/webMVController.h"
#include "engine/Device.h"
#include "engine/Handle.h"
#include "engine/Transform.h"
#include "platform/Clock.h"
#include "platform/SystemBrowser.h"
#include "services/WebPageManager.h"
#include "services/vnScreen.h"
#include "services/vnThread.h"
#include "services/vnWebLoader.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "widgets/containers/kplIGui3dTavWebPageProController.h"
#include "widgets/rows/kplGui3dTavRowBrowserPro.h"
#include "widgets/rows/kplGui3dTavRowPro.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

using namespace controllers_test;
using web_test::RecordingWebView;
using worker_test::Eventually;

namespace {

using Object = engine::Handle<engine::SceneObject>;
// A null widget, or one whose item is gone, gives an empty handle. Tests take the handle while the
// widget still lives and ask Alive about it afterwards, so the raw widget pointer isn't touched
// once the controller may have let it go.
Object ObjectOf(kplIGui3dBaseController* widget) {
    return widget && widget->item() ? Object(widget->item()->gameObject()) : Object();
}
// An object counts as dead as soon as its destruction is requested, before the engine has removed
// it; an empty handle counts as dead too.
bool Alive(const Object& o) { return o && !o->isDestroyRequested(); }

// The layer's state is read from the active flag of the scene object that carries the pop-up
// camera. Without such a camera the layer counts as hidden.
bool PopUpLayerShown() {
    engine::Camera* camera = kpl::Stage::Gui::System::fields().m_popupCamera.get();
    return camera && camera->sceneObject()->active();
}

// Fixture for both device types: the system browser and the in-app web view are replaced by
// recorders, so a test can tell which of the two a tap reached. The hooks are static and capture
// the fixture, hence the matching resets in TearDown.
class WebControllersTest : public ActuatorTest {
protected:
    void SetUp() override {
        ActuatorTest::SetUp();
        engine::WebView::SetCreator([this](engine::SceneObject& obj) -> engine::WebView* {
            auto* view = obj.AddComponent<RecordingWebView>();
            // Views come and go with the pages, so they write their addresses to a list the
            // fixture owns. Loads() can still be compared after the view that did the loading is
            // closed.
            view->loads = &loads;
            ++views;
            return view;
        });
        manager = engine::SceneObject::Create("main")->AddComponent<WebPageManager>();
        // The manager travels with webMain, which replaces the base fixture's main as the model
        // for the length of the test.
        webMain.manager = manager;
        vnUtility::set_tav_model(&webMain);
        // One argument vector is stored per launch, so comparing the whole list checks the
        // program, its arguments and the number of launches together. Returning true reports the
        // launch as a success.
        platform::SystemBrowser::SetOpener([this](const std::vector<std::string>& argv) {
            opened.push_back(argv);
            return true;
        });
        web.name = "Weather";
        browser.name = "Manual";
    }
    // Runs after a failed ASSERT too. The opener and the creator hold this fixture's pointer and
    // the model points at its webMain member, so all three are replaced before the fixture is
    // gone.
    void TearDown() override {
        platform::SystemBrowser::SetOpener({});
        vnUtility::set_editMode(EEditMode::Normal);
        vnUtility::set_tav_model(&main);
        engine::WebView::SetCreator({});
        ActuatorTest::TearDown();
    }
    kplIGui3dTavRowBrowserProController* Row() { return NewRowOf<kplGui3dTavRowBrowserPro>("browser"); }
    // The address takes the route of a server value: a text frame with a url element. It is put
    // between the tags without escaping, so the "&" in "x;y&z" reaches the node as it stands.
    void WebUrl(const std::string& url) {
        web.SetValue(scene_test::MakeTextFrame(43, Scope::Response, "<url>" + url + "</url>"));
    }
    // Null while the manager has no page. The unchecked cast holds because the creator installed
    // in SetUp makes every view a RecordingWebView.
    RecordingWebView* view() const {
        return manager->webPage() ? static_cast<RecordingWebView*>(manager->webPage()) : nullptr;
    }
    // Every address loaded into any web view so far.
    const std::vector<std::string>& Loads() const { return loads; }

    tavtest::LogCapture log;
    SG::Web web{&scene};
    SG::Browser browser{&scene};
    FakeMainController webMain;
    WebPageManager* manager = nullptr;
    int views = 0;
    std::vector<std::string> loads;
    std::vector<std::vector<std::string>> opened;
};

} // namespace

TEST_F(WebControllersTest, OnTheDesktopOnlyHttpAndHttpsAddressesReachTheSystemBrowserAsTheOneArgument) {
    kplIGui3dTavRowBrowserProController* row = Row();
    // One controller serves all the cases and is built before the first address arrives, so a tap
    // has to use the node's address of that moment and not one kept from construction.
    webMVController c(&web, &tav, row, &sceneController, false);
    struct Case {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://example.org/a b", true},
        {"HTTP://Example.org/x;y&z", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://h/x", false},
        {"", false},
        {"//example.org/x", false},
        {"https://ann:s3cret@h/x'\"$(id)", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.url);
        // Launches and log lines are dropped before each address, so the counts below belong to
        // this case alone.
        opened.clear();
        log.Clear();
        WebUrl(k.url);
        row->onOpenBrowserCallback()(row);
        if (k.opens) {
            EXPECT_EQ((std::vector<std::vector<std::string>>{{"xdg-open", k.url}}), opened);
        } else {
            EXPECT_TRUE(opened.empty());
            // A refusal leaves exactly one log line, for the empty address as well as for a
            // foreign scheme.
            EXPECT_EQ(1u, log.Count("not opened"));
        }
    }
    // The log was last cleared at the start of the final case, so these lines are the ones of the
    // address with the password. That case has to stay last in the table, or this loop would look
    // at another address's lines.
    for (const std::string& line : log.Lines()) EXPECT_EQ(std::string::npos, line.find("s3cret")) << line;
    EXPECT_EQ(0, views) << "no in-app web view on the desktop";
}

TEST_F(WebControllersTest, ABrowserRowAlwaysUsesTheSystemBrowser) {
    for (const engine::EDeviceType type : {engine::EDeviceType::Desktop, engine::EDeviceType::Handheld}) {
        // The type is set before the row and the controller are built, so both the construction
        // and the tap happen on the device under test.
        engine::Device::set_type(type);
        opened.clear();
        browser.url = "https://example.org/manual";
        kplIGui3dTavRowBrowserProController* row = Row();
        browserMVController c(&browser, &tav, row, &sceneController);
        row->onOpenBrowserCallback()(row);
        EXPECT_EQ((std::vector<std::vector<std::string>>{{"xdg-open", "https://example.org/manual"}}), opened);
        EXPECT_EQ(0, views);
        // app values are sent, server values are not
        browser.onValueChangeCallback()(&browser, SG::EChanger::Tav);
        // The same handler is raised with both changers: Tav adds no node value, Model adds
        // exactly one. The list is emptied afterwards so that the second device type starts from
        // nothing.
        EXPECT_TRUE(tav.nodeValues.empty());
        browser.onValueChangeCallback()(&browser, SG::EChanger::Model);
        EXPECT_EQ(1u, tav.nodeValues.size());
        tav.nodeValues.clear();
    }
    engine::Device::set_type(engine::EDeviceType::Desktop);
}

TEST_F(WebControllersTest, OnAHandheldTheFrameOpensOnThePopUpLayerAndBackHidesTheLayerOnlyOnAPage) {
    engine::Device::set_type(engine::EDeviceType::Handheld);
    WebUrl("https://example.org/weather");
    struct Case {
        bool inListView;
        float z;
        // A page's frame stands at depth -0.001 and Back hides the layer. In a list view it stands
        // at -1.5 and the layer stays up after Back, with just the frame and the web page gone.
        bool layerAfterBack;
    } cases[] = {{false, -0.001f, false}, {true, -1.5f, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.inListView ? "list view" : "page");
        kplIGui3dTavRowBrowserProController* row = Row();
        webMVController c(&web, &tav, row, &sceneController, k.inListView);
        row->onOpenBrowserCallback()(row);
        kplIGui3dTavWebPageProController* frame = c.backGfx();
        ASSERT_NE(nullptr, frame);
        EXPECT_EQ("Weather", frame->title());
        EXPECT_NEAR(k.z, frame->item()->transform()->localPosition().z, 1e-6f);
        EXPECT_EQ(engine::Vector3(vnScreen::AppWidth(), vnScreen::AppHeight(), 0), frame->item()->size());
        EXPECT_TRUE(PopUpLayerShown());
        // The view is created for the first page, so it can be looked at only after the tap.
        ASSERT_NE(nullptr, view());
        EXPECT_TRUE(manager->onPopUp()) << "the page is drawn over the pop-up its frame stands on";
        EXPECT_EQ("https://example.org/weather", Loads().back());
        EXPECT_EQ(engine::Color::white(), view()->background);

        // Taken before Back, because the frame pointer must not be used once the controller has
        // given the frame up.
        const Object frameObject = ObjectOf(frame);
        frame->onClickBackPopUp()(frame);
        Frames(2);
        EXPECT_EQ(nullptr, c.backGfx());
        EXPECT_FALSE(Alive(frameObject));
        EXPECT_EQ(nullptr, manager->webPage()) << "the page is hidden";
        EXPECT_EQ(k.layerAfterBack, PopUpLayerShown());
        // The list view case leaves the layer shown; hiding it here keeps that state out of
        // whatever runs next.
        kpl::Stage::Gui::System::HideLayerPopUp();
    }
    engine::Device::set_type(engine::EDeviceType::Desktop);
}

TEST_F(WebControllersTest, ARotationWhileAPageIsOpenResizesAndRealignsTheFrame) {
    engine::Device::set_type(engine::EDeviceType::Handheld);
    WebUrl("https://example.org/weather");
    kplIGui3dTavRowBrowserProController* row = Row();
    webMVController c(&web, &tav, row, &sceneController, false);
    row->onOpenBrowserCallback()(row);
    kplIGui3dTavWebPageProController* frame = c.backGfx();
    ASSERT_NE(nullptr, frame);
    // Kept for the swap below and for putting the sizes back at the end, since vnScreen holds them
    // for the whole process.
    const float w = vnScreen::AppWidth(), h = vnScreen::AppHeight();
    // The rotation is played by exchanging the two sizes: an area of 800 by 480 would become 480
    // by 800. Both values change before the callback runs, so a handler finds the same size in its
    // arguments and in vnScreen.
    vnScreen::SetAppWidth(h, false);
    vnScreen::SetAppHeight(w, false);
    frame->item()->onScreenChangedCallback()(h, w);
    EXPECT_EQ(engine::Vector3(h, w, 0), frame->item()->size());
    // The new alignment must keep the depth of a page's frame, not merely its place in the plane.
    EXPECT_NEAR(-0.001f, frame->item()->transform()->localPosition().z, 1e-6f);
    // the web view's insets follow as well, and the page is loaded again
    const std::size_t loaded = Loads().size();
    manager->onScreenChange()();
    // The count was taken after the frame's own callback, so the one extra load comes from the
    // manager's screen change.
    EXPECT_EQ(loaded + 1, Loads().size());
    vnScreen::SetAppWidth(w, false);
    vnScreen::SetAppHeight(h, false);
    engine::Device::set_type(engine::EDeviceType::Desktop);
}

// A page that cannot be shown leaves the frame to its notice with the reason, until the
// page is loaded again.
TEST_F(WebControllersTest, OnAHandheldAPageThatCannotBeShownPutsTheReasonInTheFrameUntilItLoadsAgain) {
    engine::Device::set_type(engine::EDeviceType::Handheld);
    WebUrl("http://127.0.0.1:8080/weather");
    kplIGui3dTavRowBrowserProController* row = Row();
    webMVController c(&web, &tav, row, &sceneController, false);
    row->onOpenBrowserCallback()(row);
    kplIGui3dTavWebPageProController* frame = c.backGfx();
    ASSERT_NE(nullptr, frame);
    ASSERT_NE(nullptr, view());
    EXPECT_EQ("", frame->notice());
    // The failure is raised on the view's own event, with the bare reason. The sentence around it
    // is added on the way to the frame.
    view()->onLoadFailed()(view(), "HTTP 404 from 127.0.0.1");
    EXPECT_EQ("The page cannot be shown (HTTP 404 from 127.0.0.1)", frame->notice());
    ASSERT_NE(nullptr, frame->text());
    // The stored notice and the text on the frame's mesh are compared separately, so a notice that
    // was kept but not drawn would show up here.
    EXPECT_EQ("The page cannot be shown (HTTP 404 from 127.0.0.1)", frame->text()->text());
    // a screen change loads the page again
    manager->onScreenChange()();
    // Loading again takes the old reason away, and the address is the same one as before the
    // failure.
    EXPECT_EQ("", frame->notice());
    EXPECT_EQ("http://127.0.0.1:8080/weather", Loads().back());
    frame->onClickBackPopUp()(frame);
    Frames(2);
    kpl::Stage::Gui::System::HideLayerPopUp();
    engine::Device::set_type(engine::EDeviceType::Desktop);
}

TEST_F(WebControllersTest, DestroyingAWebControllerClosesTheSharedWebViewButABrowserControllerDoesNot) {
    // This page is opened through the manager itself, with no controller behind it, so it stands
    // for a page that belongs to somebody else.
    manager->Load("https://example.org/other", engine::Color::white(), true);
    {
        browserMVController b(&browser, &tav, Row(), &sceneController);
        b.Destroy();
    }
    EXPECT_NE(nullptr, manager->webPage()) << "a browser controller leaves it";
    // Counted before the controller exists. An equal count after Destroy shows that its reload
    // handler is gone while the object itself is still alive, so the removal doesn't wait for the
    // destructor.
    const std::size_t reloads = vnISceneController::onReloadScene().Count();
    auto c = std::make_unique<webMVController>(&web, &tav, Row(), &sceneController, false);
    c->Destroy();
    EXPECT_EQ(nullptr, manager->webPage()) << "one web view for the app: closed whoever opened it";
    EXPECT_EQ(reloads, vnISceneController::onReloadScene().Count());
    // A second call must do no harm, as a controller may be destroyed by a reload and then again
    // by its owner.
    c->Destroy();

    // a scene reload destroys an open page's controller with its frame
    engine::Device::set_type(engine::EDeviceType::Handheld);
    WebUrl("https://example.org/weather");
    kplIGui3dTavRowBrowserProController* row = Row();
    webMVController open(&web, &tav, row, &sceneController, false);
    row->onOpenBrowserCallback()(row);
    const Object frameObject = ObjectOf(open.backGfx());
    // Raising the event plays the scene reload. The open controller must react to it by taking
    // down its frame, the web page and the pop-up layer without a call to its Destroy from here.
    vnISceneController::onReloadScene()();
    Frames(2);
    EXPECT_FALSE(Alive(frameObject));
    EXPECT_EQ(nullptr, manager->webPage());
    EXPECT_FALSE(PopUpLayerShown());
    engine::Device::set_type(engine::EDeviceType::Desktop);
}

TEST_F(WebControllersTest, InFavoritesModeATapAddsTheNodeAndShowsTheConfirmBarInEveryStyle) {
    for (const kplGui3dItemEVisualStyle style :
         {kplGui3dItemEVisualStyle::RowStyle, kplGui3dItemEVisualStyle::IconStyle}) {
        SCOPED_TRACE(static_cast<int>(style));
        sceneController.added.clear();
        kplIGui3dTavRowBrowserProController* webRow = Row();
        kplIGui3dTavRowBrowserProController* browserRow = Row();
        // Both styles are tried because the tap and the confirm bar go through the row's item,
        // whose style is set before the controllers attach to it.
        webRow->item()->set_eVisualStyle(style);
        browserRow->item()->set_eVisualStyle(style);
        webMVController w(&web, &tav, webRow, &sceneController, false);
        browserMVController b(&browser, &tav, browserRow, &sceneController);
        // The mode changes after the controllers are built, so they have to follow it while
        // running.
        vnUtility::set_editMode(EEditMode::Favorites);
        EXPECT_TRUE(webRow->isTimerMode());
        webRow->onClickComponentCallback()();
        browserRow->onClickComponentCallback()();
        // The nodes appear in the order of the taps, once each, and neither tap reaches the
        // browser.
        EXPECT_EQ((std::vector<SG::Base*>{&web, &browser}), sceneController.added);
        EXPECT_TRUE(webRow->baseItemRow()->isConfirmActionBarVisible());
        EXPECT_TRUE(browserRow->baseItemRow()->isConfirmActionBarVisible());
        EXPECT_TRUE(opened.empty());
        vnUtility::set_editMode(EEditMode::Normal);
        // Leaving the mode takes the bar away with no further tap on the row.
        EXPECT_FALSE(webRow->baseItemRow()->isConfirmActionBarVisible());
    }
}

// ---- the dynamic web page

namespace {

// Adds a probe that runs on a worker thread against a local HTTP stub. The clock is fake but the
// thread is real, so tests move the time by hand and then wait for the thread to catch up.
class DynamicWebPageTest : public WebControllersTest {
protected:
    void SetUp() override {
        WebControllersTest::SetUp();
        // Both addresses start out failing, so a probe pass finds nothing until a test changes an
        // answer.
        stub.Answer("/a", 404);
        stub.Answer("/b", 404);
        dynamicWebPageMVController::set_probeClock(&probeClock);
        page.name = "Status";
        page.set_urls({stub.Url("/a"), stub.Url("/b")});
        page.set_reloadTime(2);
    }
    void TearDown() override {
        stub.Release();
        // The workers must have ended before the clock is withdrawn: a probe may still be reading
        // it, and it is a member of this fixture.
        EXPECT_TRUE(vnThread::WaitForWorkers(std::chrono::seconds(10)));
        dynamicWebPageMVController::set_probeClock(nullptr);
        WebControllersTest::TearDown();
    }
    kplIGui3dTavRowProController* PlainRow() {
        auto* row = MakeRow<kplGui3dTavRowPro>("row", 1.0f, RowH(), kplGui3dItemEVisualStyle::RowStyle).kplController();
        Frames(1);
        return row;
    }
    // The probe finished `n` passes (see the probe's own tests).
    static bool Passes(dynamicWebPageMVController& c, std::uint64_t n) {
        // The thread's wait count stands at 1 after the first pass and rises by two with each
        // further one: 3 after the second, 5 after the third. The null checks cover a controller
        // whose probe is gone.
        return Eventually([&] { return c.web() && c.web()->thread() && c.web()->thread()->waits() >= 2 * n - 1; });
    }
    // The clock moves before the wake, so the woken thread reads a time at which its interval is
    // over. The interval is taken from the probe, not repeated here.
    void NextPass(dynamicWebPageMVController& c) {
        probeClock.AdvanceMs(c.web()->reloadTimeMilliseconds());
        c.web()->thread()->Wake();
    }
    // The worker adds pages while the main thread takes them out, so even reading the size needs
    // the queue's mutex.
    std::size_t Queued(dynamicWebPageMVController& c) {
        std::lock_guard lock(c.webPageQueue()->mutex);
        return c.webPageQueue()->pages.size();
    }

    tavtest::HttpStub stub;
    platform::FakeClock probeClock;
    SG::DynamicWebPage page{&scene};
};

} // namespace

TEST_F(DynamicWebPageTest, TheFirstAnsweringAddressIsQueuedOnceAndLoadedAndSilenceLoadsNothing) {
    dynamicWebPageMVController c(&page, &tav, PlainRow(), &sceneController);
    // The constructor loads the first address itself, without waiting for the probe to find out
    // whether it answers.
    ASSERT_EQ(1u, Loads().size());
    EXPECT_EQ(stub.Url("/a"), Loads()[0]) << "the first address at once";
    ASSERT_TRUE(Passes(c, 1));
    EXPECT_EQ(0u, Queued(c)) << "nothing answers: nothing queued";

    stub.Answer("/b", 200);
    NextPass(c);
    ASSERT_TRUE(Passes(c, 2));
    EXPECT_EQ(1u, Queued(c));
    NextPass(c);
    ASSERT_TRUE(Passes(c, 3));
    // No frame has run since the second pass, so its entry is still waiting and a count of 1 means
    // the third pass added nothing.
    EXPECT_EQ(1u, Queued(c)) << "an unchanged answer is queued once";
    // The queue is emptied by a frame on the main thread; the probe's worker just fills it.
    Frames(1);
    EXPECT_EQ(0u, Queued(c));
    ASSERT_EQ(2u, Loads().size());
    EXPECT_EQ(stub.Url("/b"), Loads()[1]) << "the answering address is loaded";
    EXPECT_EQ(engine::Color::white(), view()->background);

    stub.Answer("/b", 404);
    NextPass(c);
    ASSERT_TRUE(Passes(c, 4));
    // Going from an answer to none is a change and queues an empty text. The first pass found no
    // answer either but had nothing to change from, so it queued nothing.
    EXPECT_EQ(1u, Queued(c)) << "the empty text, once";
    Frames(1);
    EXPECT_EQ(0u, Queued(c));
    EXPECT_EQ(2u, Loads().size()) << "the empty text loads nothing";
}

TEST_F(DynamicWebPageTest, WithForceReloadEveryRoundQueuesAndDestroyStopsTheProbe) {
    page.set_forceReload(true);
    auto c = std::make_unique<dynamicWebPageMVController>(&page, &tav, PlainRow(), &sceneController);
    ASSERT_TRUE(Passes(*c, 1));
    NextPass(*c);
    ASSERT_TRUE(Passes(*c, 2));
    // One entry for each of the two passes, although neither address answers. No frame has run in
    // between to take one out.
    EXPECT_EQ(2u, Queued(*c));
    // Shares ownership of the queue, so that it can still be inspected after Destroy.
    const std::shared_ptr<dynamicWebPageMVController::PageQueue> queue = c->webPageQueue();
    // The lambda gives the lock back as it returns. Held any longer, it could block the worker
    // while Destroy is stopping it.
    const std::size_t before = [&] {
        std::lock_guard lock(queue->mutex);
        return queue->pages.size();
    }();

    c->Destroy();
    EXPECT_EQ(nullptr, c->web());
    EXPECT_EQ(nullptr, manager->webPage()) << "the web view is closed";
    // With the worker ended, no late entry can slip in between the wait and the final count.
    EXPECT_TRUE(vnThread::WaitForWorkers(std::chrono::seconds(10)));
    probeClock.AdvanceMs(5000);
    Frames(2);
    std::lock_guard lock(queue->mutex);
    EXPECT_EQ(before, queue->pages.size()) << "no event after Destroy";
}

TEST_F(DynamicWebPageTest, ANodeWithoutAddressesFailsAndLeavesNoHandler) {
    page.set_urls({});
    const std::size_t reloads = vnISceneController::onReloadScene().Count();
    const std::size_t updates = manager->onUpdate().Count();
    // When a constructor throws, the object's destructor doesn't run and nobody can call Destroy
    // on it. A handler added before the throw would therefore stay behind and point at a dead
    // object, which the counts below rule out.
    EXPECT_THROW(dynamicWebPageMVController(&page, &tav, PlainRow(), &sceneController), std::out_of_range);
    EXPECT_EQ(reloads, vnISceneController::onReloadScene().Count());
    EXPECT_EQ(updates, manager->onUpdate().Count());
    EXPECT_EQ(0u, page.onGuiBehaviourChangeCallback().Count());
    EXPECT_EQ(0, views);
}

// The page is drawn in the row's place: in row style over the value's half, in icon
// style (a box on a plan) over the box, a margin in; it follows the row when it moves.
TEST_F(DynamicWebPageTest, WithAWebViewTheRowShowsThePageInItsPlaceAndNoNotice) {
    for (const kplGui3dItemEVisualStyle style :
         {kplGui3dItemEVisualStyle::RowStyle, kplGui3dItemEVisualStyle::IconStyle}) {
        SCOPED_TRACE(ToString(style));
        auto* row = MakeRow<kplGui3dTavRowPro>("row", 1.0f, RowH(), style).kplController();
        Frames(1);
        // Addresses add up over both styles, so the load is checked against the count before this
        // controller.
        const std::size_t loaded = Loads().size();
        dynamicWebPageMVController c(&page, &tav, row, &sceneController);
        auto* base = dynamic_cast<kplGui3dTavRowProController*>(row);
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(base->notice(), "");
        EXPECT_EQ(base->noticeItem(), nullptr);
        ASSERT_EQ(loaded + 1, Loads().size());
        ASSERT_NE(manager->webPage(), nullptr);

        // Screen points count y from the bottom and the page's rectangle counts it from the top.
        // With a height of 600 and a row between y 100 and 140, the rectangle starts at 600 - 140
        // = 460 and is 40 high.
        const auto rowOnScreen = [&] {
            const engine::Bounds b = row->item()->bounds();
            const engine::Vector3 lo = MainCamera().WorldToScreenPoint(b.min()),
                                  hi = MainCamera().WorldToScreenPoint(b.max());
            const float H = static_cast<float>(engine::Screen::height());
            return engine::Rect(lo.x, H - hi.y, hi.x - lo.x, hi.y - lo.y);
        };
        const engine::Rect box = rowOnScreen(), area = manager->webPage()->frame();
        EXPECT_GT(area.width, 0.3f * box.width);
        EXPECT_GT(area.height, 0.6f * box.height);
        // In row style the page has to start in the right half, give or take a pixel: for a row at
        // x 100 that is 200 wide, beyond 199. In icon style it just has to lie inside the left
        // edge.
        EXPECT_GT(area.x, box.x + (style == kplGui3dItemEVisualStyle::RowStyle ? 0.5f * box.width - 1 : 0.0f));
        EXPECT_GT(area.y, box.y);
        EXPECT_LT(area.x + area.width, box.x + box.width);
        EXPECT_LT(area.y + area.height, box.y + box.height);

        engine::Transform* t = row->item()->transform();
        t->set_position(t->position() + engine::Vector3(0, -0.5f * row->item()->size().y, 0));
        Frames(1);
        // Compares how far the page and the row have moved rather than where they are, so the
        // margin drops out of the sum.
        EXPECT_NEAR(manager->webPage()->frame().y - area.y, rowOnScreen().y - box.y, 1.0f)
            << "the page follows its row";
        // Without this the check above would also pass if neither of them had moved.
        EXPECT_GT(rowOnScreen().y - box.y, 1.0f);
        c.Destroy();
        Frames(1);
    }
}

// A box panned off the screen leaves the page no place: the view, which would draw a page
// without a frame over the whole screen, is hidden until the box is back in view.
TEST_F(DynamicWebPageTest, ABoxPannedOffTheScreenHidesItsPageUntilItIsBack) {
    auto* row = MakeRow<kplGui3dTavRowPro>("row", 1.0f, RowH(), kplGui3dItemEVisualStyle::IconStyle).kplController();
    Frames(1);
    dynamicWebPageMVController c(&page, &tav, row, &sceneController);
    ASSERT_NE(view(), nullptr);
    const engine::Rect shown = view()->frame();
    ASSERT_GT(shown.width, 0.0f);
    // Matches the start of the last recorded call, so an entry that goes on after the call's name
    // still counts.
    const auto last = [&](const char* call) {
        const std::vector<std::string>& calls = view()->calls;
        return !calls.empty() && calls.back().rfind(call, 0) == 0;
    };
    ASSERT_TRUE(last("show"));

    engine::Transform* t = row->item()->transform();
    const engine::Vector3 home = t->position();
    t->set_position(home + engine::Vector3(1000, 0, 0)); // far beyond the screen's right side
    Frames(1);
    EXPECT_EQ(view()->frame(), engine::Rect());
    EXPECT_TRUE(last("hide")) << "the page is not drawn over the whole screen";
    const std::size_t calls = view()->calls.size();
    Frames(2);
    EXPECT_EQ(calls, view()->calls.size()) << "hidden once";

    // Putting the saved position back gives exactly the old numbers, where adding and subtracting
    // 1000 could round. That is why the frame can be compared for equality.
    t->set_position(home);
    Frames(1);
    EXPECT_EQ(view()->frame(), shown);
    EXPECT_TRUE(last("show"));
    c.Destroy();
}

TEST_F(DynamicWebPageTest, APageThatCannotBeShownPutsTheReasonInTheNoticeUntilTheProbeLoadsAgain) {
    auto* row = PlainRow();
    dynamicWebPageMVController c(&page, &tav, row, &sceneController);
    auto* base = dynamic_cast<kplGui3dTavRowProController*>(row);
    ASSERT_NE(base, nullptr);
    ASSERT_NE(manager->webPage(), nullptr);
    manager->webPage()->onLoadFailed()(manager->webPage(), "HTTP 502 from example.org");
    EXPECT_EQ(base->notice(), "The page cannot be shown (HTTP 502 from example.org)");
    Frames(1);
    EXPECT_EQ(manager->webPage()->frame(), engine::Rect()) << "the notice stands where the page went";

    // the probe's own empty answers may come first: one entry a frame
    c.webPageQueue()->Enqueue("https://example.org/again");
    // Gives up after 20 frames, so an address that doesn't load fails the test instead of hanging
    // it.
    for (int i = 0; i < 20 && Loads().back() != "https://example.org/again"; ++i) Frames(1);
    EXPECT_EQ(Loads().back(), "https://example.org/again");
    EXPECT_EQ(base->notice(), "");
}
