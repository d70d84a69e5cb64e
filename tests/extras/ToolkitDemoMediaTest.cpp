// The toolkit demo's graphics and media pages (kpl_gui_demo) in a world of the test's own
// on a fake clock: the sample row page, the bar graph driven by its slider, the row's
// visual styles, the blurred-background button, the animation clip, the stencil chart's
// range reports, the device camera's snapshots on the engine's test camera and the MJPEG
// view against a loopback camera, whose password never reaches the log.
#include "tests/extras/ToolkitDemoTestSupport.h"

#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/DeviceCamera.h"
#include "platform/Crypto.h"
#include "platform/NumberFormat.h"
#include "tests/support/FakeCamera.h"
#include "tests/support/VideoFixtures.h"
#include "toolkit/charts/kplIGui3dChartProController.h"
#include "toolkit/charts/kplIGui3dMeshBarGraph.h"
#include "toolkit/core/kplAnimationClipEmpty.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplGui3dMeshCanvas.h"
#include "toolkit/core/kplIAnimationClip.h"
#include "toolkit/core/kplIGui3dBarGraphProController.h"
#include "toolkit/core/kplIGui3dButtonMatrixProController.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dCameraBlurProController.h"
#include "toolkit/core/kplIGui3dCanvasProController.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSliderProController.h"
#include "toolkit/panels/MyItemController.h"
#include "toolkit/panels/kplGui3dButtonMatrixPro.h"
#include "toolkit/panels/kplGui3dImagePro.h"
#include "toolkit/panels/kplGui3dSliderPro.h"
#include "toolkit/video/kplGui3dVideoStreamProController.h"
#include "toolkit/video/kplIGui3dCameraSnapshotProController.h"
#include "widgets/values/kplIGui3dTavRowShutterProController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace demo_test;
using engine::Color;

// Adds to the demo fixture what these pages need: a lookup of components beside the page's main
// object, waiting for a camera thread, and a search of the captured log.
class ToolkitDemoMediaTest : public ToolkitDemoTest {
protected:
    // The world is taken down before the static test-camera switch goes off, so that the switch
    // does not leak into the next test.
    void TearDown() override {
        ToolkitDemoTest::TearDown();
        engine::DeviceCamera::set_useFakeCamera(false);
    }
    // The first component of type T on an object right under the GUI host.
    template <class T>
    static T* FindUnderHost() {
        // Looks only at direct children, in child order, and not at grandchildren. Without a host
        // the loop does not start and the result is null, which callers have to assert on.
        engine::Transform* host = System::transform();
        for (std::size_t i = 0; host && i < host->childCount(); ++i)
            if (auto* c = host->GetChild(i)->sceneObject().GetComponent<T>()) return c;
        return nullptr;
    }
    // Steps frames, with real pauses for the camera's thread, until `done` holds.
    bool FramesUntil(const std::function<bool()>& done) {
        // Real time bounds the wait at 30 s, whatever time the frames are given. The condition is
        // tested before the first step, so one that already holds costs no frame.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Frames(1, 1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // Taken from the bounds and not from the transform's position, which need not lie in the
    // middle of an item.
    static Vector3 Centre(const kplIGui3dItem& item) { return item.bounds().center(); }
    // Matches a part of any captured line, so a negative check covers everything logged since the
    // capture began.
    bool LogHolds(const std::string& text) const {
        for (const std::string& line : log.Lines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
};

// Checks the landscape layout against exact numbers, then builds the page again in a fresh world
// for a portrait screen, where only the limits are checked.
TEST_F(ToolkitDemoMediaTest, SampleRowPageLaysTheRowOutAtItsSize) {
    engine::Screen::SetSize(1280, 720);
    kpl_gui_demo& d = Begin({"create_myitem"});
    auto* row = dynamic_cast<MyItemController*>(d.oBase());
    ASSERT_NE(nullptr, row);
    EXPECT_EQ("Tav Row", row->label());
    kplIGui3dItem* item = row->item();
    EXPECT_TRUE(item->isDraggable());
    EXPECT_EQ(System::mainLayerID(), item->layer());
    EXPECT_NEAR(1.5f, item->size().x, 1e-6f);
    EXPECT_NEAR(0.15f, item->size().y, 1e-6f);
    EXPECT_NEAR(0, Centre(*item).x, 1e-4f);
    EXPECT_NEAR(0, Centre(*item).y, 1e-4f);
    EXPECT_NEAR(0.005f, row->feedbackBar()->size().x, 1e-6f);
    EXPECT_NEAR(0.15f, row->feedbackBar()->size().y, 1e-6f);
    const kplIGui3dItem* field = row->dropdown()->item();
    // The field takes half the row's width (1.5 / 2 = 0.75) and nine tenths of its height (0.15 x
    // 0.9 = 0.135).
    EXPECT_NEAR(0.75f, field->size().x, 1e-6f);
    EXPECT_NEAR(0.135f, field->size().y, 1e-6f);
    // Measured from the row's top left corner, the field ends at 0.7425 + 0.75 = 1.4925. That
    // leaves 0.0075 at the right, the same margin as above and below it: (0.15 - 0.135) / 2.
    EXPECT_NEAR(0.7425f, field->transform()->localPosition().x, 1e-6f);
    EXPECT_NEAR(-0.0075f, field->transform()->localPosition().y, 1e-6f);
    EXPECT_FALSE(row->isFeedbackBarVisible());

    // a portrait screen gets a narrower row that stays on it
    End();
    // The new size is set before the second world and its page are built, so the layout is made
    // for portrait from the start. ResetStatics clears the toolkit's shared state, which would
    // otherwise still belong to the first world.
    engine::Screen::SetSize(1080, 1920);
    world = std::make_unique<engine::World>(&clock);
    ResetStatics();
    kpl_gui_demo& portrait = Begin({"create_myitem"});
    const engine::Bounds b = portrait.oBase()->item()->bounds();
    const Vector3 view = System::mainCamera()->worldViewDelta();
    // No fixed width is expected here, only that the row is no wider than the camera's view and
    // stays centred.
    EXPECT_LE(b.size().x, view.x);
    EXPECT_NEAR(0, b.center().x, 1e-4f);
}

TEST_F(ToolkitDemoMediaTest, CanvasFillsTheViewLessHalfAUnitWithAnInterfaceRectangleOverIt) {
    kpl_gui_demo& d = Begin({"create_canvas"});
    auto* canvas = dynamic_cast<kplIGui3dCanvasProController*>(d.oBase());
    ASSERT_NE(nullptr, canvas);
    const Vector3 view = System::mainCamera()->worldViewDelta();
    // The expected size is worked out from the camera's view, so the check holds for whatever
    // screen size the fixture has set.
    EXPECT_NEAR(view.x - 0.5f, canvas->item()->size().x, 1e-5f);
    EXPECT_NEAR(view.y - 0.5f, canvas->item()->size().y, 1e-5f);
    EXPECT_NEAR(0, Centre(*canvas->item()).x, 1e-4f);
    EXPECT_NEAR(0, Centre(*canvas->item()).y, 1e-4f);
    engine::Transform* ui = canvas->meshCanvas()->gameObject()->transform().Find("ui.chart");
    ASSERT_NE(nullptr, ui);
    EXPECT_EQ(canvas->item()->layer(), ui->sceneObject().layer());
    const auto* rect = ui->sceneObject().GetComponent<engine::RectTransform>();
    ASSERT_NE(nullptr, rect);
    // Anchors at opposite corners with zero offsets stretch the rectangle over its whole parent,
    // with no size of its own to keep in step.
    EXPECT_EQ(engine::Vector2(0, 0), rect->anchorMin());
    EXPECT_EQ(engine::Vector2(1, 1), rect->anchorMax());
    EXPECT_EQ(engine::Vector2(0, 0), rect->offsetMin());
    EXPECT_EQ(engine::Vector2(0, 0), rect->offsetMax());
}

// Values are set on the slider and read from the graph, its text and its mesh, so the test covers
// the link between them and not just the graph.
TEST_F(ToolkitDemoMediaTest, BarGraphOpensFullAndFollowsItsSliderInWholeSteps) {
    kpl_gui_demo& d = Begin({"create_bargraph"});
    auto* graph = dynamic_cast<kplIGui3dBarGraphProController*>(d.oBase());
    ASSERT_NE(nullptr, graph);
    auto* slider = FindUnderHost<kplGui3dSliderPro>();
    ASSERT_NE(nullptr, slider);
    kplIGui3dSliderProController& s = *slider->kplController();
    EXPECT_EQ(10, graph->value());
    EXPECT_EQ("10", graph->text()->text());
    EXPECT_EQ(0, s.min());
    EXPECT_EQ(10, s.max());
    EXPECT_EQ(1, s.step());

    kplIGui3dMeshBarGraph& bars = *graph->meshBarGraph();
    ASSERT_EQ(10, bars.barsCount());
    EXPECT_EQ(EBarGraphVisual::Circle, bars.eMode());
    s.SetValue(3);
    EXPECT_EQ(3, graph->value());
    EXPECT_EQ("3", graph->text()->text());
    const auto& colours = bars.mesh()->colors();
    ASSERT_FALSE(colours.empty());
    // The mesh holds one colour per vertex and each bar has the same number of vertices, so k *
    // perBar is the first vertex of bar k. The bar count was asserted to be 10 above, which makes
    // the division exact.
    const std::size_t perBar = colours.size() / 10;
    // With the value at 3, bars 0 to 2 are opaque and bars 3 to 9 are dimmed to an alpha of 0.1.
    for (std::size_t k = 0; k < 10; ++k) EXPECT_FLOAT_EQ(k < 3 ? 1.0f : 0.1f, colours[k * perBar].a) << "bar " << k;
    // the first bar blue, the last red (the gradient's ends)
    EXPECT_EQ(Color::blue().r, colours[0].r);
    EXPECT_EQ(Color::blue().b, colours[0].b);
    EXPECT_EQ(Color::red().r, colours[9 * perBar].r);
    EXPECT_EQ(Color::red().g, colours[9 * perBar].g);
    // whole-number steps
    s.SetValue(6.4f);
    // The slider's step is 1, so 6.4 settles on 6 before it reaches the graph, and the text shows
    // no fraction.
    EXPECT_EQ(6, graph->value());
    EXPECT_EQ("6", graph->text()->text());
}

// Goes through the three styles in the order 2, 0, 1. Each click therefore has to change the style
// and size left by the one before.
TEST_F(ToolkitDemoMediaTest, TheStyleButtonsResizeTheShutterRowAndCentreItAgain) {
    kpl_gui_demo& d = Begin({"create_vn"});
    auto* row = dynamic_cast<kplIGui3dTavRowShutterProController*>(d.oBase());
    ASSERT_NE(nullptr, row);
    auto* matrix = FindUnderHost<kplGui3dButtonMatrixPro>();
    ASSERT_NE(nullptr, matrix);
    Frames(8); // the matrix fades in
    // made as wide as the app area, but within the screen
    EXPECT_LE(row->item()->size().x, System::mainCamera()->worldViewDelta().x);
    struct Case {
        int button;
        kplGui3dItemEVisualStyle style;
        Vector3 size;
    } cases[] = {{2, kplGui3dItemEVisualStyle::SummaryStyle, {0.5f, 0.5f, 0}},
                 {0, kplGui3dItemEVisualStyle::IconStyle, {0.25f, 0.25f, 0}},
                 {1, kplGui3dItemEVisualStyle::RowStyle, {1, 0.25f, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Moved off centre on purpose: without this the centre checks below would pass even if the
        // click did not place the row again.
        row->item()->transform()->set_position({0.3f, -0.4f, 0}); // dragged away
        Click(*matrix->kplController()->GetButton(c.button));
        EXPECT_EQ(c.style, row->item()->eVisualStyle());
        EXPECT_NEAR(c.size.x, row->item()->size().x, 1e-6f);
        EXPECT_NEAR(c.size.y, row->item()->size().y, 1e-6f);
        EXPECT_NEAR(0, Centre(*row->item()).x, 1e-4f);
        EXPECT_NEAR(0, Centre(*row->item()).y, 1e-4f);
    }
}

// Clicks the toggle three times: on with effects, off again, then on without effects. The look is
// recorded before the first click so that the later states can be compared with it.
TEST_F(ToolkitDemoMediaTest, BlurButtonIsAPillAndTakesBackItsOwnLookWhenSwitchedOff) {
    kpl_gui_demo& d = Begin({"create_blur_background"});
    auto* button = dynamic_cast<kplIGui3dButtonProController*>(d.oBase());
    ASSERT_NE(nullptr, button);
    kplIGui3dItem* item = button->item();
    kplIGui3dMesh* mesh = item->mesh();
    EXPECT_TRUE(button->toggle());
    EXPECT_TRUE(item->isDraggable());
    EXPECT_EQ(15, mesh->cornerMask());
    // The radius has to follow each change of size, not just the first: a height of 0.4 gives 0.2
    // and 0.8 gives 0.4.
    for (float h : {0.4f, 0.8f}) {
        item->set_size({1.2f, h, 0});
        EXPECT_NEAR(h / 2, mesh->cornerRadius(), 1e-6f);
    }
    // These values are the button's own look. They must be read before the first click, which
    // swaps the layer, the texture and the colours.
    const int layer = item->layer();
    const auto texture = mesh->texture();
    const engine::Vector2 offset = mesh->textureOffset(), size = mesh->textureSize();
    EXPECT_EQ(Color::blue() * 0.8f, mesh->color());
    EXPECT_EQ(Color::white(), button->text()->color());

    ASSERT_NE(nullptr, System::fxCamera()) << "the demo runs with effects on";
    Click(*button);
    ASSERT_TRUE(button->selected());
    EXPECT_EQ(System::mainGuiNoBlurLayerID(), item->layer());
    // The selected button draws the effects camera's own texture. The null check that follows
    // rules out a match between two missing textures.
    EXPECT_EQ(System::fxCamera()->texture(), mesh->textureRender());
    EXPECT_NE(nullptr, mesh->textureRender());
    EXPECT_EQ(Color::white(), mesh->color());
    EXPECT_EQ(Color::black(), button->text()->color());

    Click(*button);
    ASSERT_FALSE(button->selected());
    // Switching off has to restore every recorded value and drop the render texture, so that the
    // button no longer depends on the effects camera.
    EXPECT_EQ(layer, item->layer());
    EXPECT_EQ(texture, mesh->texture());
    EXPECT_EQ(nullptr, mesh->textureRender());
    EXPECT_EQ(offset, mesh->textureOffset());
    EXPECT_EQ(size, mesh->textureSize());
    EXPECT_EQ(Color::blue() * 0.8f, mesh->color());

    // effects off: no blurred texture to offer, the selected look is white and black only
    System::fields().m_fxCamera = {};
    Click(*button);
    ASSERT_TRUE(button->selected());
    // Without an effects camera the button stays on its own layer and keeps its own texture; only
    // the two colours change.
    EXPECT_EQ(layer, item->layer());
    EXPECT_EQ(nullptr, mesh->textureRender());
    EXPECT_EQ(texture, mesh->texture());
    EXPECT_EQ(Color::white(), mesh->color());
    EXPECT_EQ(Color::black(), button->text()->color());
}

// Starts two clips about a second apart and checks that each one moves its own button and ends by
// itself.
TEST_F(ToolkitDemoMediaTest, EachAnimationGlidesItsButtonAcrossInTwoSecondsAndEnds) {
    engine::Screen::SetSize(1280, 720);
    kpl_gui_demo& d = Begin({"create_drag_demo"});
    // a clip's first step comes at once and takes the last frame's time: a frame of no time
    Frames(1, 0);
    kplIAnimationClip* first = d.animation_demo();
    ASSERT_NE(nullptr, first);
    // The clip component removes itself when it ends, so the pointer to it must not be used after
    // that. The handle follows the scene object, which outlives the clip.
    engine::Handle<engine::SceneObject> a(first->gameObject());
    EXPECT_FLOAT_EQ(2, first->duration());
    EXPECT_EQ(kplAnimatorEase::EType::OutExpo, first->easeType());
    EXPECT_TRUE(first->isRunning());
    EXPECT_FLOAT_EQ(-1, a->transform().position().x); // where the clip starts
    EXPECT_EQ(0, a->transform().position().y);

    // Half of the 2 s has passed. Exponential ease-out gives 1 - 2^-5 = 0.96875 of the way from -1
    // to 1, which is x = 0.9375 and lies between the two limits.
    Frames(8); // 1 s: fast at first
    EXPECT_GT(a->transform().position().x, 0.9f);
    EXPECT_LT(a->transform().position().x, 1.0f);
    // Again a frame of no time, so that the second clip's first step does not jump ahead by the
    // length of the last frame.
    Frames(1, 0);
    kplIAnimationClip* second = d.animation_demo();
    engine::Handle<engine::SceneObject> b(second->gameObject());
    ASSERT_NE(a.get(), b.get()) << "a button of its own";
    EXPECT_FLOAT_EQ(-1, b->transform().position().x);

    // Ten frames are 1.25 s. The first clip is now at 2.25 s, past its end, while the second is at
    // 1.25 s and still short of x = 1.
    Frames(10); // the first clip's 2 s are over, the second is half-way
    EXPECT_FLOAT_EQ(1, a->transform().position().x);
    EXPECT_EQ(nullptr, a->GetComponent<kplAnimationClipEmpty>()) << "the clip removed itself";
    ASSERT_NE(nullptr, b->GetComponent<kplAnimationClipEmpty>());
    EXPECT_LT(b->transform().position().x, 1.0f);
    // Brings the second clip to 2.5 s, past its own 2 s.
    Frames(10);
    EXPECT_FLOAT_EQ(1, b->transform().position().x);
    EXPECT_EQ(nullptr, b->GetComponent<kplAnimationClipEmpty>());
}

// Pans at full width first, where nothing may be logged, then zooms in and compares the log with
// the range and values read back from the chart.
TEST_F(ToolkitDemoMediaTest, StencilChartLogsTheNewRangeAndTheValuesUnderItsMiddle) {
    engine::Screen::SetSize(1280, 720);
    kpl_gui_demo& d = Begin({"create_stencil_chart"});
    auto* chart = dynamic_cast<kplIGui3dChartProController*>(d.oBase());
    ASSERT_NE(nullptr, chart);
    EXPECT_TRUE(chart->isManipulable());
    ASSERT_GT(chart->chartsCount(), 0);
    const Vector3 c = Centre(*chart->item());

    // at the full width a pan moves nothing, and nothing is logged
    Drag(c, c + Vector3{0.4f, 0, 0});
    EXPECT_TRUE(Matching("Visible area").empty());

    // a drag with the right button held too zooms in (downwards)
    std::string s = At(1, "mouse down 1 " + Px(c)) + At(1, "mouse down 0 " + Px(c));
    for (int i = 1; i <= 4; ++i) s += At(1 + 2 * i, "mouse move " + Px(c - Vector3{0, 0.1f * i, 0}));
    s += At(11, "mouse up 0 " + Px(c - Vector3{0, 0.4f, 0})) + At(11, "mouse up 1 " + Px(c - Vector3{0, 0.4f, 0}));
    Script(s);
    // The script's last events are at 11, so 13 frames run past its end.
    Frames(13);
    const auto ranges = Matching("Visible area xmin:");
    ASSERT_FALSE(ranges.empty());
    const std::string& last = ranges.back();
    EXPECT_NE(std::string::npos, last.find(" xmax:")) << last;
    // Both ends must have moved inwards from the full range of 0 to 1, which shows that the drag
    // zoomed and did not only pan.
    EXPECT_GT(chart->minZoom(), 0);
    EXPECT_LT(chart->maxZoom(), 1);
    // Built with the same number formatting as the log line, so the comparison is exact and needs
    // no tolerance.
    const std::string expected = "Visible area xmin:" + platform::FormatNumber(chart->minZoom()) +
                                 " xmax:" + platform::FormatNumber(chart->maxZoom());
    EXPECT_EQ(expected, last);

    // after the last range: one line per value of every series under the middle
    std::vector<std::string> lines = log.Lines();
    // Searching backwards finds the last line with this range. base() of a reverse iterator points
    // one past the element found, so the copy starts with the line after it.
    const auto from = std::find(lines.rbegin(), lines.rend(), last).base();
    std::vector<std::string> after(from, lines.end());
    std::size_t values = 0;
    // The middle of the visible part as a fraction of the whole: a range of 0.2 to 0.6 gives 0.4.
    const float middle = (chart->maxZoom() - chart->minZoom()) * 0.5f + chart->minZoom();
    std::vector<std::string> wanted;
    for (int i = 0; i < chart->chartsCount(); ++i) {
        // The chart has to be made current first, because both the values and the name read below
        // come from the current one.
        chart->SetCurrentChart(i);
        for (const kplGui3dMeshChartData& v : chart->GetChartValueAtDelta(middle)) {
            wanted.push_back(chart->meshChart()->name() + " > [" + platform::FormatNumber(v.x) + "," +
                             platform::FormatNumber(v.y) + "]");
            ++values;
        }
    }
    // Guards against an empty result: with no values at all, two empty lists would compare equal.
    ASSERT_GT(values, 0u);
    // Later log lines are cut off, so only the lines straight after the range count. If too few
    // were logged, the shorter list still fails the comparison.
    after.resize(std::min(after.size(), wanted.size()));
    EXPECT_EQ(wanted, after);
}

// Follows one image through two snapshots and two deletes, checking that a texture is destroyed as
// soon as it is replaced or deleted.
TEST_F(ToolkitDemoMediaTest, SnapshotsReplaceEachOtherAndDeleteClearsOnce) {
    engine::DeviceCamera::set_useFakeCamera(true);
    kpl_gui_demo& d = Begin({"create_camerasnapshot"});
    auto* snapshot = dynamic_cast<kplIGui3dCameraSnapshotProController*>(d.oBase());
    ASSERT_NE(nullptr, snapshot);
    auto* shell = FindUnderHost<kplGui3dImagePro>();
    ASSERT_NE(nullptr, shell);
    kplIGui3dImageProController& image = *shell->kplController();
    EXPECT_EQ(nullptr, image.image());
    EXPECT_TRUE(image.item()->isActive()) << "shown empty before the first snapshot";
    EXPECT_TRUE(image.letterBox());
    // The snapshot's size is taken from the camera's, so the test waits until the camera both
    // plays and reports a width.
    ASSERT_TRUE(FramesUntil([&] { return snapshot->isInPlay() && snapshot->width() > 0; }));

    snapshot->onSnapshotCallback()(snapshot);
    // The test's own shared pointer keeps the texture object alive after the page lets go of it,
    // so isDestroyed can still be asked below.
    const std::shared_ptr<engine::Texture2D> first = image.image();
    ASSERT_NE(nullptr, first);
    // A snapshot has half the camera's width and height, by whole-number division.
    EXPECT_EQ(snapshot->width() / 2, first->width());
    EXPECT_EQ(snapshot->height() / 2, first->height());

    snapshot->onSnapshotCallback()(snapshot);
    const std::shared_ptr<engine::Texture2D> second = image.image();
    ASSERT_NE(nullptr, second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->isDestroyed());
    EXPECT_FALSE(second->isDestroyed());

    snapshot->onDeleteSnapshotCallback()(snapshot);
    EXPECT_EQ(nullptr, image.image());
    EXPECT_TRUE(second->isDestroyed());
    EXPECT_TRUE(image.item()->isActive()) << "the empty image stays";
    // A second delete must find nothing to do and leave the image empty.
    snapshot->onDeleteSnapshotCallback()(snapshot); // nothing left to delete
    EXPECT_EQ(nullptr, image.image());
}

// A password made for the run, so that no file holds it.
std::string RunPassword() {
    // Eight random bytes become 16 hex digits, so the password is 19 characters long with its
    // prefix and will not turn up in the log by chance.
    const platform::Bytes bytes = platform::RandomBytes(8);
    return "pw-" + platform::ToHexLower(bytes.data(), bytes.size());
}

// Streams one picture first, then makes the camera refuse, so the password is looked for in the
// log of both a good and a failed connection.
TEST_F(ToolkitDemoMediaTest, VideoPageShowsTheTestCamerasPicturesAndLogsNoPassword) {
    const engine::Color32 green{40, 190, 70, 255};
    const platform::Bytes jpeg = tavtest::EncodeJpeg(64, 48, green);
    ASSERT_FALSE(jpeg.empty());
    tavtest::FakeCamera::MjpegOptions o;
    o.repeat = -1;
    o.pauseMs = 10;
    // The lambda refers to the picture and the options by reference. Both are declared before the
    // camera and so outlive it.
    tavtest::FakeCamera camera([&](int, const std::string&) { return tavtest::FakeCamera::Mjpeg({jpeg}, o); });
    const std::string password = RunPassword();

    kpl_gui_demo::Settings s;
    s.pages = {"create_video_streaming"};
    s.discovery = Discovery();
    // The credentials are part of the URL given to the page, which is what could carry them into a
    // log line.
    s.testCameraUrl = camera.Url("/cgi-bin/mjpg/video.cgi?channel=1&subtype=1", "demo:" + password);
    kpl_gui_demo::Configure(s);
    object = world->CreateObject("kpl_gui_demo");
    demo = object->AddComponent<kpl_gui_demo>();
    Frames(1);
    auto* view = dynamic_cast<kplGui3dVideoStreamProController*>(demo->oBase());
    ASSERT_NE(nullptr, view);
    EXPECT_EQ("mjpeg", view->format());
    ASSERT_TRUE(FramesUntil([&] { return view->firstFrameDone(); }));
    ASSERT_NE(nullptr, view->canvas());
    EXPECT_EQ(64, view->canvas()->width());
    const Color c = view->canvas()->GetPixel(32, 24);
    // Adding 0.5 before the cast rounds each channel to the nearest byte. The comparison allows a
    // small difference because JPEG does not keep colours exactly.
    EXPECT_TRUE(tavtest::Near(engine::Color32(static_cast<std::uint8_t>(c.r * 255 + 0.5f),
                                              static_cast<std::uint8_t>(c.g * 255 + 0.5f),
                                              static_cast<std::uint8_t>(c.b * 255 + 0.5f), 255),
                              green));
    ASSERT_FALSE(camera.requests().empty());
    // A match at position 0 means that the request line starts with the bare path and its query.
    // The closing space shows that nothing was added to it.
    EXPECT_EQ(0u, camera.requests()[0].find("GET /cgi-bin/mjpg/video.cgi?channel=1&subtype=1 "));

    // the camera refuses: the view's error line names the camera without the password
    camera.set_script([](int, const std::string&) { return tavtest::FakeCamera::ErrorPage(401); });
    // Starts the view again after the script was swapped, so that the new connection gets the 401
    // answer.
    view->Start();
    // The wait comes first: before the error line exists, finding no password in the log would
    // prove little.
    ASSERT_TRUE(FramesUntil([&] { return LogHolds("kplGui3dVideoStreamPro: "); }));
    EXPECT_FALSE(LogHolds(password));
    view->Stop();
}

TEST_F(ToolkitDemoMediaTest, VideoPageWithoutATestCameraConnectsNowhere) {
    // This camera runs, but its address is not given to the page. It is there to count
    // connections, and the count must stay 0.
    tavtest::FakeCamera camera([](int, const std::string&) { return tavtest::FakeCamera::ErrorPage(404); });
    kpl_gui_demo& d = Begin({"create_video_streaming"});
    auto* view = dynamic_cast<kplGui3dVideoStreamProController*>(d.oBase());
    ASSERT_NE(nullptr, view);
    EXPECT_EQ("", view->url());
    // One second of frames gives the page time to start a connection, if it were going to.
    Frames(8);
    EXPECT_FALSE(view->mjpegStream());
    EXPECT_EQ(0, camera.connections());
    EXPECT_FALSE(view->firstFrameDone());
}

// Each case writes a file with its own text and permissions. The accepted ones show that spaces
// and a CRLF around the URL are trimmed; the refused ones cover group read, write by others and a
// second line.
TEST_F(ToolkitDemoMediaTest, TestCameraFileMustBeTheOwnersOnlyAndOneLine) {
    const fs::path file = dir / "camera.url";
    const std::string url = "http://demo:" + RunPassword() + "@127.0.0.1:9/cgi-bin/mjpg/video.cgi";
    struct Case {
        std::string text;
        fs::perms perms;
        bool ok;
        std::string error; // a part of the error
    } cases[] = {{url + "\n", fs::perms::owner_read | fs::perms::owner_write, true, ""},
                 {"  " + url + "  \r\n", fs::perms::owner_read, true, ""},
                 {url + "\n", fs::perms::owner_read | fs::perms::group_read, false, "chmod 600"},
                 {url + "\n", fs::perms::owner_read | fs::perms::others_write, false, "chmod 600"},
                 {url + "\nhttp://other\n", fs::perms::owner_read, false, "more than one line"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // Some cases leave the file readable but not writable, so opening it for writing again
        // could fail. Removing it first gives each case a new file.
        fs::remove(file);
        std::FILE* f = std::fopen(file.c_str(), "wb");
        ASSERT_NE(nullptr, f);
        std::fwrite(c.text.data(), 1, c.text.size(), f);
        std::fclose(f);
        // Set only after the text is written, because some cases take away the owner's right to
        // write.
        fs::permissions(file, c.perms);
        std::string read, error;
        EXPECT_EQ(c.ok, kpl_gui_demo::ReadTestCameraFile(file.string(), read, error)) << error;
        if (c.ok)
            EXPECT_EQ(url, read);
        else
            EXPECT_NE(std::string::npos, error.find(c.error)) << error;
        // Checked for accepted and refused files alike, since the URL holds a password and an
        // error message may end up in a log.
        EXPECT_EQ(std::string::npos, error.find(url)) << "the URL stays out of the message";
    }
    std::string read, error;
    EXPECT_FALSE(kpl_gui_demo::ReadTestCameraFile((dir / "missing").string(), read, error));
    // A directory exists and can be opened for reading on some systems, so it needs a refusal of
    // its own. The message checked next is the one from this call.
    EXPECT_FALSE(kpl_gui_demo::ReadTestCameraFile(dir.string(), read, error));
    EXPECT_NE(std::string::npos, error.find("no regular file")) << error;
}

} // namespace
