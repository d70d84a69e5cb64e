// The toolkit demo's graphics and media pages drawn headlessly, each at 1080 x 1920 and
// 1280 x 720, against the reviewed references in tests/fixtures/screens/
// (kpl_gui_demo_<page>_<size>.png): the camera snapshot page after one snapshot of the
// engine's test camera, the video page streaming a loopback camera's picture, and the
// sample row once more with its drop-down open (kpl_gui_demo_create_myitem_open_<size>).
// tools/refresh-screens --demo-page NAME draws one page again.
#include "tests/extras/ToolkitDemoTestSupport.h"
#include "tests/toolkit/ScreenshotSupport.h"

#include "engine/video/DeviceCamera.h"
#include "tests/support/FakeCamera.h"
#include "tests/support/VideoFixtures.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplMathUtility.h"
#include "toolkit/panels/MyItemController.h"
#include "toolkit/video/kplGui3dVideoStreamProController.h"
#include "toolkit/video/kplIGui3dCameraSnapshotProController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <tuple>

namespace {

using namespace demo_test;

struct ScreenSize {
    int width, height;
};

// The result ends both the generated test name and the reference file name, so {1080, 1920} gives
// "1080x1920" in each.
std::string SizeName(const ScreenSize& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

// The parameter pairs a page name with a screen size. The GL device is held here, while the world
// and the demo come from the base fixture.
class ToolkitDemoMediaScreenshotTest : public ToolkitDemoTest,
                                       public ::testing::WithParamInterface<std::tuple<const char*, ScreenSize>> {
protected:
    // The base teardown runs while the device and the test-camera switch are still in place, and
    // the device stops last. The switch is static, so leaving it on would carry over into later
    // tests of the same process.
    void TearDown() override {
        ToolkitDemoTest::TearDown();
        engine::DeviceCamera::set_useFakeCamera(false);
        m_device.Stop();
    }
    // Must run before the demo object is created. On failure the reason goes to m_skip and the
    // caller has to skip by itself, since GTEST_SKIP only returns from the function it stands in.
    bool StartScreen(const ScreenSize& screen) {
        std::string error;
        if (!m_device.Start(screen.width, screen.height, &error)) {
            m_skip = error;
            return false;
        }
        engine::Screen::SetSize(screen.width, screen.height);
        // A fixed seed makes pages that draw on this generator come out the same on each run, as a
        // comparison with a stored picture needs.
        kplMathUtility::SetRandomSeed(1);
        return true;
    }
    // Steps frames, with real pauses for the camera's thread, until `done` holds.
    bool FramesUntil(const std::function<bool()>& done) {
        // The limit is 30 s of real time, measured apart from the frame time that Frames passes,
        // because the camera's thread works in real time.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Frames(1, 1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    toolkit_test::ScreenDevice m_device;
    std::string m_skip;
};

// A picture with a frame of one colour around a centre of another, so that the screen
// shows where the camera's picture ends.
platform::Bytes FramedPicture() {
    return tavtest::EncodeJpeg(320, 240, [](int x, int y) {
        // The border is 24 pixels on each side: 296 is 320 - 24 and 216 is 240 - 24, which leaves
        // a green centre of 272 x 192 in a blue frame.
        const bool frame = x < 24 || y < 24 || x >= 296 || y >= 216;
        return frame ? engine::Color32{40, 60, 210, 255} : engine::Color32{40, 190, 70, 255};
    });
}

TEST_P(ToolkitDemoMediaScreenshotTest, Page) {
    const auto& [page, screen] = GetParam();
    if (!StartScreen(screen)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skip;
    const std::string name = page;
    // Declared outside the branch so that the loopback camera goes on answering until the test
    // body ends.
    std::unique_ptr<tavtest::FakeCamera> camera;
    kpl_gui_demo::Settings s;
    s.pages = {name};
    s.discovery = Discovery();
    if (name == "create_camerasnapshot") engine::DeviceCamera::set_useFakeCamera(true);
    if (name == "create_video_streaming") {
        const platform::Bytes picture = FramedPicture();
        ASSERT_FALSE(picture.empty());
        // The picture is captured by copy: the local one ends with this block, while the camera
        // still calls the lambda later.
        camera = std::make_unique<tavtest::FakeCamera>([picture](int, const std::string&) {
            tavtest::FakeCamera::MjpegOptions o;
            o.repeat = -1;
            o.pauseMs = 20;
            return tavtest::FakeCamera::Mjpeg({picture}, o);
        });
        s.testCameraUrl = camera->Url("/cgi-bin/mjpg/video.cgi?channel=1&subtype=1");
    }
    // The settings are static and have to be in place before the component is added and builds its
    // page.
    kpl_gui_demo::Configure(s);
    object = world->CreateObject("kpl_gui_demo");
    demo = object->AddComponent<kpl_gui_demo>();
    Frames(1);
    ASSERT_EQ(1u, demo->built().size()) << name;
    // For pages of other types the cast gives null and the step is skipped. The view is stopped
    // once a picture has arrived, before the closing frames and before the camera goes out of
    // scope.
    if (auto* view = dynamic_cast<kplGui3dVideoStreamProController*>(demo->oBase())) {
        ASSERT_TRUE(FramesUntil([&] { return view->firstFrameDone(); }));
        view->Stop();
    }
    // A width above 0 shows that the camera has delivered a size. The callback is then called
    // directly, without a click.
    if (auto* snapshot = dynamic_cast<kplIGui3dCameraSnapshotProController*>(demo->oBase())) {
        ASSERT_TRUE(FramesUntil([&] { return snapshot->width() > 0; }));
        snapshot->onSnapshotCallback()(snapshot);
    }
    // Eight default frames make one second, so these give 2 s, the full length of the
    // animation_demo clip.
    Frames(16); // the fades in, the animation to its end
    toolkit_test::ScreenDevice::Check("kpl_gui_demo_" + name + "_" + SizeName(screen) + ".png");
}

// Eleven pages in two sizes make 22 tests, named for example create_chart_1280x720. The names keep
// to letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    MediaPages, ToolkitDemoMediaScreenshotTest,
    ::testing::Combine(::testing::Values("create_canvas", "create_vn", "create_bargraph", "create_blur_background",
                                         "create_video_streaming", "create_drag_demo", "animation_demo",
                                         "create_myitem", "create_chart", "create_stencil_chart",
                                         "create_camerasnapshot"),
                       ::testing::Values(ScreenSize{1080, 1920}, ScreenSize{1280, 720})),
    [](const auto& p) { return std::string(std::get<0>(p.param)) + "_" + SizeName(std::get<1>(p.param)); });

// A suite of its own, because a second TEST_P in the base suite would run for all eleven pages.
class ToolkitDemoSampleRowScreenshotTest : public ToolkitDemoMediaScreenshotTest {};

// Only the size is read from the parameter; the page is fixed in the call to Begin.
TEST_P(ToolkitDemoSampleRowScreenshotTest, DropDownOpen) {
    const ScreenSize screen = std::get<1>(GetParam());
    if (!StartScreen(screen)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skip;
    kpl_gui_demo& d = Begin({"create_myitem"});
    auto* row = dynamic_cast<MyItemController*>(d.oBase());
    ASSERT_NE(nullptr, row);
    row->dropdown()->set_selectedItem(1); // the feedback bar shows
    // Called by hand, with no frame stepped, between the new choice and the click that opens the
    // list.
    row->dropdown()->Update();
    Click(*row->dropdown());
    // The list is reached through the toolkit's shared fields, not through the row. Checking it
    // first makes a missed click fail here and not as a difference in the picture.
    ASSERT_TRUE(System::fields().m_dropdownList->item()->isActive());
    Frames(8);
    toolkit_test::ScreenDevice::Check("kpl_gui_demo_create_myitem_open_" + SizeName(screen) + ".png");
}

INSTANTIATE_TEST_SUITE_P(MediaPages, ToolkitDemoSampleRowScreenshotTest,
                         ::testing::Combine(::testing::Values("create_myitem"),
                                            ::testing::Values(ScreenSize{1080, 1920}, ScreenSize{1280, 720})),
                         [](const auto& p) {
                             return std::string(std::get<0>(p.param)) + "_open_" + SizeName(std::get<1>(p.param));
                         });

} // namespace
