// The IP camera widget on a classic host against the fake camera: its value read as XML
// (an element alone or empty keeps the other, an unknown format passed on and starting
// nothing, a malformed value logged without the address and changing nothing), a new
// value restarting a streaming Classic view, the stream following the icon off and back
// on screen, and the Modal view opened by a tap and streaming until a tap beside it.
#include "tests/floorplan/WidgetTestSupport.h"
#include "tests/toolkit/video/IPCameraViewsTestSupport.h"

#include "engine/Transform.h"
#include "floorplan/widgets/kplRuvoVideoStream.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/video/kplGui3dVideoStreamController.h"

#include <gtest/gtest.h>

using namespace floorplan_test;

namespace {

class VideoStreamTest : public toolkit_test::IPCameraViewsFixture<WidgetTest> {
protected:
    VideoStreamTest()
        : site(toolkit_test::FramedJpeg(64, 48, toolkit_test::kCameraGreen, toolkit_test::kCameraBlue),
               {toolkit_test::FramedJpeg(64, 48, toolkit_test::kCameraGreen, toolkit_test::kCameraBlue)}, 20) {}

    kplRuvoVideoStream& Camera(Placement p = {}) {
        kplRuvoVideoStream& w = Show<kplRuvoVideoStream>(p);
        Frames(1); // the visibility pass has seen the icon
        return w;
    }
    static kplGui3dVideoStreamController& View(kplRuvoVideoStream& w) {
        return dynamic_cast<kplGui3dVideoStreamController&>(*w.image());
    }
    std::string Value(const std::string& path, const std::string& format = "mjpeg") {
        return "<url>" + site.Url(path) + "</url><format>" + format + "</format>";
    }
    bool Streaming(int connections) {
        return FramesUntil(
            [&] { return site.camera().connections() == connections && site.camera().openConnections() == 1; });
    }
    bool Stopped() {
        return FramesUntil([&] { return site.camera().openConnections() == 0; });
    }

    toolkit_test::CameraSite site;
};

} // namespace

TEST(kplRuvoVideoStreamValue, EachElementKeepsTheOtherAndAnEmptyOneKeepsTheEarlierValue) {
    struct Case {
        const char* value;
        const char* url;
        const char* format;
        bool read;
    } cases[] = {
        {"<url>http://127.0.0.1/a</url><format>mjpeg</format>", "http://127.0.0.1/a", "mjpeg", true},
        {"<url>http://127.0.0.1/b</url>", "http://127.0.0.1/b", "mjpeg", true},
        {"<url></url><format>jpeg</format>", "http://127.0.0.1/b", "jpeg", true},
        {"<url/><format>h264</format><other>x</other>", "http://127.0.0.1/b", "h264", true},
        {"<url>http://127.0.0.1/c?a=1&amp;b=2</url>", "http://127.0.0.1/c?a=1&b=2", "h264", true},
        {"<url>http://127.0.0.1/d?a=1&b=2</url>", "http://127.0.0.1/c?a=1&b=2", "h264", false},
        {"<url>http://127.0.0.1/e", "http://127.0.0.1/c?a=1&b=2", "h264", false},
        {"", "http://127.0.0.1/c?a=1&b=2", "h264", true},
        {"plain text", "http://127.0.0.1/c?a=1&b=2", "h264", true},
    };
    std::string url, format;
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(kplRuvoVideoStream::ReadValue(c.value, url, format, &error), c.read) << c.value;
        EXPECT_EQ(error.empty(), c.read) << c.value;
        EXPECT_EQ(url, c.url) << c.value;
        EXPECT_EQ(format, c.format) << c.value;
    }
}

TEST_F(VideoStreamTest, AValueIsPassedToTheViewAndAMalformedOneIsLoggedWithoutTheAddress) {
    Placement p;
    p.viewMode = ViewMode::TextOnly; // the view stays hidden: nothing is fetched
    kplRuvoVideoStream& w = Camera(p);
    Send(100, std::string("<url>http://127.0.0.1/a</url><format>mjpeg</format>"));
    Send(100, std::string("<url>http://127.0.0.1/b</url>"));
    EXPECT_EQ(View(w).url(), "http://127.0.0.1/b");
    EXPECT_EQ(View(w).format(), "mjpeg");

    tavtest::LogCapture log;
    Send(100, std::string("<url>http://user:secret@127.0.0.1/c?a=1&b=2</url>"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Count("no well-formed XML"), 1u);
    EXPECT_EQ(log.Count("127.0.0.1"), 0u);
    EXPECT_EQ(log.Count("secret"), 0u);
    EXPECT_EQ(View(w).url(), "http://127.0.0.1/b");
    EXPECT_EQ(w.valueUrl(), "http://127.0.0.1/b");
}

TEST_F(VideoStreamTest, AnUnknownFormatIsPassedOnAndStartsNothing) {
    kplRuvoVideoStream& w = Camera();
    Send(100, Value("/video.mjpg", "h264"));
    Frames(2);
    EXPECT_EQ(View(w).format(), "h264");
    EXPECT_EQ(View(w).mjpeg(), nullptr);
    EXPECT_FALSE(View(w).requestPending());
    EXPECT_EQ(site.camera().connections(), 0);
}

TEST_F(VideoStreamTest, ANewValueRestartsAStreamingClassicView) {
    kplRuvoVideoStream& w = Camera();
    EXPECT_TRUE(w.image()->item()->isActive()); // the view covers the icon
    Send(100, Value("/video.mjpg"));
    ASSERT_TRUE(Streaming(1));
    ASSERT_TRUE(FramesUntil([&] { return View(w).firstFrameDone(); }));
    EXPECT_EQ(w.image()->text()->text(), ""); // the first picture cleared the text

    Send(100, Value("/video.mjpg?second"));
    ASSERT_TRUE(Streaming(2));
    EXPECT_EQ(site.camera().requests().back().rfind("GET /video.mjpg?second", 0), 0u);
}

TEST_F(VideoStreamTest, TheStreamStopsWhileTheIconIsOffScreenAndStartsWhenItComesBack) {
    kplRuvoVideoStream& w = Camera();
    Send(100, Value("/video.mjpg"));
    ASSERT_TRUE(Streaming(1));
    engine::Transform* t = Item(w).transform();
    const engine::Vector3 home = t->position();
    t->set_position(home + engine::Vector3{50, 0, 0}); // the map panned far away
    ASSERT_TRUE(Stopped());
    EXPECT_EQ(site.camera().connections(), 1);
    t->set_position(home);
    ASSERT_TRUE(Streaming(2));

    // The hide rule hides the view, which stops it too.
    w.componentGui().SetHideMode(HideMode::Always, 0, {});
    Send(100, Value("/video.mjpg"));
    EXPECT_FALSE(w.image()->item()->isActive());
    ASSERT_TRUE(Stopped());
}

TEST_F(VideoStreamTest, ModalOpensOnATapUnlessReadOnlyAndStreamsUntilATapBeside) {
    Placement readOnly;
    readOnly.viewMode = ViewMode::Modal;
    readOnly.readOnly = true;
    kplRuvoVideoStream& locked = Camera(readOnly);
    Send(100, Value("/video.mjpg"));
    EXPECT_TRUE(Item(locked).isInteractive()); // seen once: the icon takes taps
    Click(Item(locked));
    EXPECT_FALSE(locked.isOpen());
    EXPECT_FALSE(locked.image()->item()->isActive());
    EXPECT_EQ(site.camera().connections(), 0);

    Placement modal;
    modal.viewMode = ViewMode::Modal;
    modal.uid = 101;
    kplRuvoVideoStream& w = Camera(modal);
    Send(101, Value("/video.mjpg"));
    const int mapLayer = w.image()->item()->layer();
    Click(Item(w));
    ASSERT_TRUE(w.isOpen());
    EXPECT_TRUE(Mesh(w).isTrasparent());                                    // the icon's renderer is off meanwhile
    EXPECT_EQ(w.image()->item()->layer(), kplGui3dSystem::layerNoBlurID()); // over the dock and the strip
    ASSERT_TRUE(Streaming(1));
    ASSERT_TRUE(FramesUntil([&] { return View(w).firstFrameDone(); }));
    Frames(10);
    Send(101, Value("/video.mjpg")); // a value changes nothing of the open view
    EXPECT_TRUE(w.isOpen());
    EXPECT_TRUE(w.image()->item()->isActive());
    EXPECT_EQ(site.camera().openConnections(), 1);

    Play("1 click 5 5\n", 4); // beside the view
    EXPECT_FALSE(w.isOpen());
    EXPECT_FALSE(w.image()->item()->isActive());
    EXPECT_FALSE(Mesh(w).isTrasparent());
    EXPECT_EQ(w.image()->item()->layer(), mapLayer);
    ASSERT_TRUE(Stopped());
}

TEST_F(VideoStreamTest, OutsideClassicAndModalTheViewNeverShowsNorStreamsAndATapOpensNothing) {
    for (ViewMode mode : {ViewMode::Hidden, ViewMode::TextOnly, ViewMode::Widget, ViewMode::KeepOpened}) {
        Placement p;
        p.viewMode = mode;
        p.uid = 200 + static_cast<std::uint32_t>(static_cast<int>(mode) + 1);
        kplRuvoVideoStream& w = Camera(p);
        Send(p.uid, Value("/video.mjpg"));
        // The map's tab hidden and shown again: the view's object comes back active.
        Item(w).gameObject()->set_active(false);
        Frames(1);
        Item(w).gameObject()->set_active(true);
        Frames(2);
        Click(Item(w));
        EXPECT_FALSE(w.isOpen()) << ToString(mode);
        EXPECT_FALSE(w.image()->item()->isActive()) << ToString(mode);
        EXPECT_EQ(View(w).mjpeg(), nullptr) << ToString(mode); // never started
    }
    EXPECT_EQ(site.camera().connections(), 0);
}
