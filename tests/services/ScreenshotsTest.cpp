// The screen capture of the GUI system's main camera and the store-screenshot tool,
// drawn headlessly; the tool runs on scripted key presses and the fake clock.
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Texture.h"
#include "services/DravioScreenshot.h"
#include "tests/engine/render/SceneSupport.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/video/ScreenCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace {

namespace fs = std::filesystem;

// The GUI system's main camera as the capture sees it: a real camera.
class MainCamera final : public kplIGui3dOrthogonalCameraProController {
public:
    explicit MainCamera(engine::Camera* c) : m_camera(c) {}
    kplIGui3dImageProController* background() const override { return nullptr; }
    engine::Camera* camera() const override { return m_camera; }
    engine::Vector3 worldViewMin() const override { return {-1, -1, 0}; }
    engine::Vector3 worldViewMax() const override { return {1, 1, 0}; }
    engine::Vector3 worldViewDelta() const override { return {2, 2, 0}; }
    engine::Vector2 pixelSize() const override { return {0.01f, 0.01f}; }
    void Update() override {}

private:
    engine::Camera* m_camera;
};

class ScreenCaptureTest : public render_test::SceneTest {
protected:
    void TearDown() override {
        // The fields still hold the address of the test body's local MainCamera, which is
        // destroyed when the body returns, so they are cleared before the base class takes its own
        // scene down.
        kpl::Stage::Gui::System::ResetFields();
        SceneTest::TearDown();
    }
};

TEST_F(ScreenCaptureTest, GivesTheMainCameraPictureAtTheScreenSize) {
    StartDevice(160, 120);
    engine::Camera* camera = MakeCamera();
    camera->set_backgroundColor({0.1f, 0.2f, 0.3f, 1});
    MakeQuad("left", -1.4f, -1, 0, 0.5f, 0, {1, 0.5f, 0, 1});
    MakeQuad("right", 0.2f, -0.3f, 1.2f, 1, 0, {0, 0.8f, 0.4f, 1});
    MainCamera main(camera);
    kpl::Stage::Gui::System::fields().m_mainCamera = {&main, nullptr};

    // An ordinary frame is drawn and read back first; it is the reference the captured picture is
    // compared with, pixel for pixel.
    engine::RenderPipeline::RenderFrame();
    std::vector<std::uint8_t> frame;
    int w = 0, h = 0;
    ASSERT_TRUE(engine::GraphicsDevice::ReadScreenPixels(frame, w, h));

    ScreenCapture* capture = world->CreateObject("capture")->AddComponent<ScreenCapture>();
    // Counted once the component exists, so whatever it creates when added is in the baseline and
    // the count after the shot shows just what GetScreenshot left behind.
    const std::size_t textures = engine::Texture::liveCount();
    auto shot = capture->GetScreenshot(ScreenCapture::CaptureMethod::RenderToTex_Synch);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 160);
    EXPECT_EQ(shot->height(), 120);
    // the frame's rows come from the top, the texture's from the bottom
    int differing = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Flips the rows: with a 160 x 120 frame, texture pixel (0, 0) is compared with row
            // 119, which starts at byte 119 * 160 * 4 = 76160. The cast keeps the product in
            // size_t.
            const std::uint8_t* p = frame.data() + (static_cast<std::size_t>(h - 1 - y) * w + x) * 4;
            const engine::Color32 c = engine::Color32(shot->GetPixel(x, y));
            if (!render_test::Near(c, {p[0], p[1], p[2], p[3]})) ++differing;
        }
    EXPECT_EQ(differing, 0);
    // The capture has to hand the camera back without a target and leave no render texture active,
    // or later frames would be drawn off screen.
    EXPECT_EQ(camera->targetTexture(), nullptr);
    EXPECT_EQ(engine::RenderTexture::active(), nullptr);
    // only the returned texture stays
    EXPECT_EQ(engine::Texture::liveCount(), textures + 1);

    // An enum value of 1 gives a null result. Calling it before the last count means that a
    // texture left behind by this refused call would be noticed too.
    EXPECT_EQ(capture->GetScreenshot(static_cast<ScreenCapture::CaptureMethod>(1)), nullptr);
    shot.reset();
    EXPECT_EQ(engine::Texture::liveCount(), textures);
}

// The tool on a fake clock with scripted key presses in a temporary current directory.
class StoreScreenshotTest : public render_test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // After a skip the paths stay empty, and TearDown still runs; it tests m_previousDir so
        // that it does not change to an empty path.
        if (IsSkipped()) return;
        m_dir = fs::temp_directory_path() / ("tav_store_screens_" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        m_previousDir = fs::current_path();
        fs::current_path(m_dir);
        engine::Input::Reset();
    }
    void TearDown() override {
        // Goes back before m_dir is removed, since some platforms refuse to delete the current
        // directory.
        if (!m_previousDir.empty()) fs::current_path(m_previousDir);
        world.reset();
        engine::Input::Reset();
        fs::remove_all(m_dir);
        SceneTest::TearDown();
    }

    void Script(const std::string& text) {
        engine::InputSystem::Attach(*world, std::make_shared<engine::InputScript>(engine::InputScript::Parse(text)));
    }

    // Steps frames of 0.25 s until the folder holds `count` files (at most `frames`),
    // noting the clock's time when each file appeared.
    void RunUntil(std::size_t count, int frames) {
        // `written` keeps its names between calls, so `count` is a total and not the number of new
        // files. The limit on frames also bounds the clock: 120 frames are 30 seconds.
        for (int i = 0; i < frames && written.size() < count; ++i) {
            clock.Advance(std::chrono::milliseconds(250));
            world->Step();
            const fs::path folder = m_dir / "Screenshots";
            if (!fs::exists(folder)) continue;
            // Folders are noted as well as files, and the time is that of the first frame that saw
            // the name, so it is exact to one 0.25 s step.
            for (const auto& e : fs::directory_iterator(folder))
                if (!written.count(e.path().filename().string()))
                    written[e.path().filename().string()] = engine::Time::time();
        }
    }

    std::shared_ptr<engine::Texture2D> Read(const std::string& name) {
        std::ifstream in(m_dir / "Screenshots" / name, std::ios::binary);
        std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        return engine::Texture2D::Decode(bytes);
    }

    fs::path m_dir;
    fs::path m_previousDir;
    std::map<std::string, double> written;
};

TEST_F(StoreScreenshotTest, KeyOneWritesTheTenStoreSizesOneSecondApartAndLeavesNoTexture) {
    StartDevice(400, 300); // smaller than every entry
    const std::size_t textures = engine::Texture::liveCount();
    // 1 and 2 in one frame start the first list only; 2 during the sequence starts nothing
    Script("2 key press Alpha1\n2 key press Alpha2\n20 key press Alpha2\n");
    world->CreateObject("tool")->AddComponent<DravioScreenshot>();
    // A second baseline, taken with the tool added, separates textures the tool holds from
    // textures left over by the sequence.
    const std::size_t toolTextures = engine::Texture::liveCount();
    RunUntil(10, 120);

    const std::vector<std::tuple<std::string, int, int>> expected{
        {"_3_5_0.png", 640, 960},
        {"_4_0_0.png", 640, 1136},
        {"_4_7_0.png", 750, 1334},
        {"_5_5_0.png", 1242, 2208},
        {"_ipad_0.png", 1536, 2008},
        {"_ipad_pro_0.png", 2048, 2732},
        {"_play_store_mobile_0.png", 1080, 1920},
        {"_play_store_tablet_0.png", 1269, 2304},
        {"_6_5_0.png", 1242, 2688},
        {"_ipad_pro_3gen_0.png", 2048, 2732},
    };
    ASSERT_EQ(written.size(), expected.size());
    double previous = -1;
    for (const auto& [name, width, height] : expected) {
        // Must come before written[name] is read, as operator[] would insert a missing name with
        // the time 0.
        ASSERT_TRUE(written.count(name)) << name;
        const auto picture = Read(name);
        ASSERT_TRUE(picture) << name;
        EXPECT_EQ(picture->width(), width) << name;
        EXPECT_EQ(picture->height(), height) << name;
        if (previous >= 0) {
            EXPECT_GE(written[name] - previous, 1.0 - 1e-6) << name;
        }
        previous = written[name];
    }
    // the screen was letter-boxed within the 400 x 300 screen: the last entry's shape
    EXPECT_EQ(engine::Screen::height(), 300);
    // 300 * 2048 / 2732 is about 224.9, which the cast cuts to 224.
    EXPECT_EQ(engine::Screen::width(), static_cast<int>(300.0f * (2048.0f / 2732.0f)));

    // nothing more follows: the second key press was ignored
    RunUntil(11, 40);
    // Those 40 frames add 10 seconds with files one second apart, time enough for a second list to
    // show itself.
    EXPECT_EQ(written.size(), 10u);
    EXPECT_EQ(engine::Texture::liveCount(), toolTextures);
    EXPECT_GE(toolTextures, textures);
}

TEST_F(StoreScreenshotTest, EachKeyWritesItsOwnList) {
    StartDevice(200, 200);
    for (int key = 2; key <= 5; ++key) {
        // Built outside a world just to read its lists. The list index is the key less one and
        // ends the names checked here: key 3 uses scene(2), which starts with _3_5_2.png.
        DravioScreenshot tool;
        EXPECT_EQ(tool.scene(key - 1).front().Name(), "_3_5_" + std::to_string(key - 1) + ".png");
        EXPECT_EQ(tool.scene(key - 1).back().Name(), "_ipad_pro_3gen_" + std::to_string(key - 1) + ".png");
    }
    Script("2 key press Alpha3\n");
    world->CreateObject("tool")->AddComponent<DravioScreenshot>();
    RunUntil(1, 12);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_TRUE(written.count("_3_5_2.png"));
}

TEST_F(StoreScreenshotTest, AFileThatCannotBeWrittenEndsTheSequence) {
    StartDevice(200, 200);
    fs::create_directories(m_dir / "Screenshots" / "_4_0_0.png"); // a folder where the second file goes
    tavtest::LogCapture log;
    Script("2 key press Alpha1\n");
    auto* tool = world->CreateObject("tool")->AddComponent<DravioScreenshot>();
    // The folder made above counts as one name and _3_5_0.png as the second, so a third would mean
    // that the sequence went on; without it all 40 frames run.
    RunUntil(3, 40);
    EXPECT_TRUE(written.count("_3_5_0.png"));
    EXPECT_FALSE(written.count("_4_7_0.png"));
    EXPECT_FALSE(tool->isRunning());
    EXPECT_TRUE(log.Contains("cannot open"));
}

} // namespace
