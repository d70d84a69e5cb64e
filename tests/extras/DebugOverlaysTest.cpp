// The frame-rate overlays and the chart and keyboard test scenes on the fake clock: the
// measured frame rate with a half rounded to even, the frame logger's moving average and
// its line every frame, the chart scene's counting routine, the keyboard scene's editing
// moving between buttons. Screens: the toolkit demo's start page with both overlays on
// (overlay_*), the keyboard scene while a label is edited (test_keyboard_*) and the chart
// scene's empty canvas (test_chart_*).
#include "extras/debug_overlays.h"
#include "extras/test_scenes.h"
#include "tests/extras/ToolkitDemoTestSupport.h"

#include "engine/text/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "platform/Culture.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "tests/support/testing/FakeTouchScreenKeyboard.h"
#include "tests/toolkit/ScreenshotSupport.h"
#include "toolkit/core/kplIGui3dButtonProController.h"

namespace {

using namespace demo_test;

class DebugOverlaysTest : public ToolkitDemoTest {
protected:
    void SetUp() override {
        ToolkitDemoTest::SetUp();
        vnUtility::ResetStatic();
        vnScreen::ResetStatic();
        frameLogger::OverrideTotalMemoryMb(7842);
    }
    void TearDown() override {
        if (scene) scene->Destroy();
        scene = nullptr;
        ToolkitDemoTest::TearDown();
        frameLogger::OverrideTotalMemoryMb(std::nullopt);
        tavtest::FakeTouchScreenKeyboard::Uninstall();
        vnUtility::ResetStatic();
        vnScreen::ResetStatic(); // the chart scene sets the orientation
    }
    template <class T>
    T* Scene(const char* name) {
        scene = world->CreateObject(name);
        return scene->AddComponent<T>();
    }
    engine::SceneObject* scene = nullptr;
    platform::CultureScope culture{platform::Culture::GetOr("en-US")};
};

TEST_F(DebugOverlaysTest, FramerateDebuggerShowsTheFramesOfEachPeriodRoundedHalfToEven) {
    auto* fps = Scene<FramerateDebugger>("overlays")->sceneObject()->GetComponent<FramerateDebugger>();
    fps->set_frequency(0.5f);
    Frames(1, 1.0 / 60);
    EXPECT_EQ(fps->fps(), "");
    struct Case {
        double dt;
        const char* shown;
    };
    // 16 ms frames make 62.5 a second: the half goes to the even 62
    for (const Case& c : {Case{1.0 / 60, "FPS: 60"}, Case{0.016, "FPS: 62"}, Case{0.04, "FPS: 25"},
                          Case{0.024, "FPS: 42"}, Case{1.0 / 60, "FPS: 60"}}) {
        SCOPED_TRACE(c.shown);
        // one whole period on the new frame time, then the next one measures only it
        Frames(static_cast<int>(1.0 / c.dt) + 2, c.dt);
        EXPECT_EQ(fps->fps(), c.shown);
    }
    // drawn at the top right in screen pixels, 100 from the right edge and 10 from the top
    ASSERT_NE(fps->label(), nullptr);
    EXPECT_EQ(fps->label()->text(), "FPS: 60");
    engine::TextMesh* text = fps->label()->textMesh();
    ASSERT_NE(text, nullptr);
    const engine::Vector3 at = text->sceneObject()->transform().position();
    EXPECT_FLOAT_EQ(at.x, 1080 - 100);
    EXPECT_FLOAT_EQ(at.y, 1920 - 10);
    EXPECT_EQ(text->sceneObject()->layer(), OverlayLabel::kLayer);
    engine::Camera* camera = OverlayLabel::OverlayCamera(*world);
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->DrawsLayer(OverlayLabel::kLayer));
    EXPECT_FALSE(camera->DrawsLayer(30));
}

TEST_F(DebugOverlaysTest, FrameLoggerLogsEveryFrameFromAnAverageThatStartsAtZero) {
    Frames(1, 1.0 / 60); // the world's first frame takes no time
    auto* logger = Scene<frameLogger>("overlays");
    Frames(1, 1.0 / 60);
    // the first frame's average is a tenth of its time: ten times the frame rate
    EXPECT_NEAR(logger->deltaTime(), 0.1f / 60, 1e-6f);
    EXPECT_EQ(logger->line(), "1.7 ms (600 fps) total memory (7842 Mb)");
    EXPECT_EQ(log.Count("1.7 ms (600 fps) total memory (7842 Mb)"), 1u);
    Frames(59, 1.0 / 60);
    EXPECT_EQ(log.Count(" fps) total memory (7842 Mb)"), 60u);
    EXPECT_NEAR(logger->deltaTime(), (1.0f - std::pow(0.9f, 60.0f)) / 60, 1e-5f);
    EXPECT_EQ(logger->line(), "16.6 ms (60 fps) total memory (7842 Mb)");
    ASSERT_NE(logger->label(), nullptr);
    EXPECT_EQ(logger->label()->text(), logger->line());
    // at the top left, the font as high as 2 % of the screen
    engine::TextMesh* text = logger->label()->textMesh();
    EXPECT_FLOAT_EQ(text->sceneObject()->transform().position().x, 0);
    EXPECT_FLOAT_EQ(text->sceneObject()->transform().position().y, 1920);
    EXPECT_EQ(text->fontSize(), 38);
}

TEST_F(DebugOverlaysTest, TheChartSceneCountsEveryHalfSecondUntilItGoes) {
    auto* chart = Scene<testChart>("testChart");
    Frames(1, 0.1);
    ASSERT_NE(chart->chart(), nullptr);
    EXPECT_EQ(chart->chart()->name(), "Chart");
    EXPECT_EQ(chart->chart()->layer(), System::mainLayerID());
    const auto* rect = chart->chart()->GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->pivot(), engine::Vector2(0, 1));
    EXPECT_EQ(rect->sizeDelta(), engine::Vector2(1, 1));
    EXPECT_NE(chart->chart()->GetComponent<engine::Canvas>(), nullptr);
    EXPECT_FLOAT_EQ(vnUtility::scaleFactor(), 0.7f);
    EXPECT_EQ(chart->counter(), 1);
    Frames(11, 0.1); // 1.2 s
    EXPECT_EQ(chart->counter(), 3);
    EXPECT_TRUE(chart->IsRoutineRunning(testChart::kRoutine));
    scene->Destroy();
    scene = nullptr;
    Frames(10, 0.1); // nothing left to run
}

TEST_F(DebugOverlaysTest, TheKeyboardSceneEditsTheClickedButtonsLabel) {
    auto keyboards = tavtest::FakeTouchScreenKeyboard::Install();
    auto* keys = Scene<testKeyboard>("testKeyboard");
    Frames(2);
    for (int n = 1; n <= 3; ++n) {
        ASSERT_NE(keys->button(n), nullptr);
        EXPECT_EQ(keys->button(n)->label(), "Click to edit");
        EXPECT_EQ(keys->button(n)->item()->name(), "_btn" + std::to_string(n));
    }
    auto click = [&](int n) {
        keys->button(n)->onClickedCallback()(keys->button(n));
        Frames(1);
    };
    // top, middle, bottom
    EXPECT_GT(keys->button(1)->item()->transform()->position().y, keys->button(2)->item()->transform()->position().y);
    EXPECT_GT(keys->button(2)->item()->transform()->position().y, keys->button(3)->item()->transform()->position().y);

    click(3);
    ASSERT_EQ(keyboards->opened.size(), 1u);
    EXPECT_EQ(keyboards->last()->text(), "");
    EXPECT_EQ(keys->selected(), keys->button(3));
    keyboards->last()->Type("hi");
    Frames(1);
    EXPECT_EQ(keys->button(3)->label(), "hi");
    EXPECT_EQ(keys->button(1)->label(), "Click to edit");

    // another button while editing: the editing moves there with an empty text
    click(1);
    ASSERT_EQ(keyboards->opened.size(), 2u);
    EXPECT_EQ(keys->selected(), keys->button(1));
    EXPECT_EQ(keys->value(), "");
    keyboards->last()->Type("yo");
    keyboards->opened.front()->Type("!");
    keyboards->last()->PressDone();
    Frames(2);
    EXPECT_EQ(keys->button(1)->label(), "yo"); // also after the keyboard closed
    EXPECT_EQ(keys->button(3)->label(), "hi");
}

// ---- screens

struct ScreenSize {
    int width, height;
};

class DebugOverlaysScreenshotTest : public DebugOverlaysTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    void TearDown() override {
        DebugOverlaysTest::TearDown();
        m_device.Stop();
    }
    bool Start(std::string& error) {
        if (!m_device.Start(GetParam().width, GetParam().height, &error)) return false;
        engine::Screen::SetSize(GetParam().width, GetParam().height);
        return true;
    }
    std::string Name(const std::string& what) const {
        return what + "_" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height) + ".png";
    }
    toolkit_test::ScreenDevice m_device;
};

TEST_P(DebugOverlaysScreenshotTest, TheDemoStartPageWithBothOverlays) {
    std::string error;
    if (!Start(error)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << error;
    Begin();
    object->AddComponent<FramerateDebugger>();
    object->AddComponent<frameLogger>();
    Frames(75, 1.0 / 60);
    toolkit_test::ScreenDevice::Check(Name("overlay_kpl_gui_demo"));
}

TEST_P(DebugOverlaysScreenshotTest, TheKeyboardSceneWhileALabelIsEdited) {
    std::string error;
    if (!Start(error)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << error;
    auto keyboards = tavtest::FakeTouchScreenKeyboard::Install();
    auto* keys = Scene<testKeyboard>("testKeyboard");
    Frames(2);
    keys->button(2)->onClickedCallback()(keys->button(2));
    keyboards->last()->Type("Living room");
    Frames(2);
    toolkit_test::ScreenDevice::Check(Name("test_keyboard"));
}

TEST_P(DebugOverlaysScreenshotTest, TheChartSceneWithItsEmptyCanvas) {
    std::string error;
    if (!Start(error)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << error;
    Scene<testChart>("testChart");
    Frames(4);
    toolkit_test::ScreenDevice::Check(Name("test_chart"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, DebugOverlaysScreenshotTest,
                         ::testing::Values(ScreenSize{1080, 1920}, ScreenSize{1280, 720}), [](const auto& p) {
                             return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
                         });

} // namespace
