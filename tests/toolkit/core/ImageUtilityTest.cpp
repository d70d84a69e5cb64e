// Resizing pixel arrays with each filter, and the picture of an area of the GUI world.
#include "tests/toolkit/ToolkitTestSupport.h"

#include "engine/Color32.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplImageUtility.h"

using engine::Color;
using engine::Color32;
using Filter = kplImageUtility::ImageFilterMode;

namespace {

// 4 x 4 pixels, row after row: red = 40 x column, green = 40 x row, blue = 10 x index.
std::vector<Color> Source() {
    std::vector<Color> px;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) px.push_back(Color32(40 * col, 40 * row, 10 * (row * 4 + col), 255));
    return px;
}

// The texture's pixels as bytes "r,g,b,a" per pixel, row after row.
std::vector<std::string> Bytes(const engine::Texture2D& t) {
    std::vector<std::string> out;
    for (const Color32& c : t.GetPixels32())
        out.push_back(std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
                      std::to_string(c.a));
    return out;
}

} // namespace

TEST(ImageUtility, ResizesAFourByFourImageWithEachFilter) {
    const auto src = Source();
    struct Case {
        Filter filter;
        float scale;
        int width, height;
        std::vector<std::string> pixels;
    } cases[] = {
        // columns 0 and 2 of rows 0 and 2
        {Filter::Nearest, 0.5f, 2, 2, {"0,0,0,255", "80,0,20,255", "0,80,80,255", "80,80,100,255"}},
        // on whole source positions the bilinear filter reads single pixels too
        {Filter::Biliner, 0.5f, 2, 2, {"0,0,0,255", "80,0,20,255", "0,80,80,255", "80,80,100,255"}},
        // (0,0) alone; (1,0) the mean of (1,0) and (2,0); (1,1) the mean of columns and rows 1-2
        {Filter::Average, 0.5f, 2, 2, {"0,0,0,255", "60,0,15,255", "0,60,60,255", "60,60,75,255"}},
        // 3 x 3: sample positions 0, 4/3 and 8/3 of the source
        {Filter::Biliner,
         0.75f,
         3,
         3,
         {"0,0,0,255", "53,0,13,255", "107,0,27,255", "0,53,53,255", "53,53,67,255", "107,53,80,255", "0,107,107,255",
          "53,107,120,255", "107,107,133,255"}},
        // an unknown filter: the right size, every pixel clear
        {static_cast<Filter>(3), 0.5f, 2, 2, {"0,0,0,0", "0,0,0,0", "0,0,0,0", "0,0,0,0"}},
    };
    for (const auto& c : cases) {
        auto t = kplImageUtility::ResizeTexture(src, 4, 4, c.scale, c.filter);
        ASSERT_TRUE(t) << ToString(c.filter);
        EXPECT_EQ(t->width(), c.width);
        EXPECT_EQ(t->height(), c.height);
        EXPECT_EQ(t->format(), engine::TextureFormat::RGBA32);
        EXPECT_FALSE(t->mipmaps());
        EXPECT_EQ(Bytes(*t), c.pixels) << ToString(c.filter) << " x" << c.scale;
    }
}

TEST(ImageUtility, ScaleOneKeepsThePixelsAndLargerScalesStayInsideTheSource) {
    const auto src = Source();
    auto source = engine::Texture2D::Create(4, 4);
    source->SetPixels(src);
    auto same = kplImageUtility::ResizeTexture(*source, Filter::Nearest, 1.0f);
    ASSERT_TRUE(same);
    EXPECT_EQ(Bytes(*same), Bytes(*source));

    for (Filter f : {Filter::Nearest, Filter::Biliner, Filter::Average}) {
        auto big = kplImageUtility::ResizeTexture(src, 4, 4, 2.0f, f);
        ASSERT_TRUE(big);
        EXPECT_EQ(big->width(), 8);
        const auto px = big->GetPixels32();
        // the last column samples at 3.5: the far edge reads the last source column
        EXPECT_EQ(px[7].r, 120) << ToString(f);
        EXPECT_EQ(px[0].r, 0) << ToString(f);
    }
    // the texture overload: the same as the array form
    auto half = kplImageUtility::ResizeTexture(*source, Filter::Average, 0.5f);
    ASSERT_TRUE(half);
    EXPECT_EQ(Bytes(*half), Bytes(*kplImageUtility::ResizeTexture(src, 4, 4, 0.5f, Filter::Average)));
}

TEST(ImageUtility, InputThatGivesNoPictureGivesNone) {
    const auto src = Source();
    EXPECT_FALSE(kplImageUtility::ResizeTexture(std::span(src).first(15), 4, 4, 0.5f, Filter::Nearest));
    EXPECT_FALSE(kplImageUtility::ResizeTexture(src, 0, 4, 0.5f, Filter::Nearest));
    EXPECT_FALSE(kplImageUtility::ResizeTexture(src, 4, 4, 0.0f, Filter::Nearest));
    EXPECT_FALSE(kplImageUtility::ResizeTexture(src, 4, 4, -1.0f, Filter::Nearest));
    EXPECT_FALSE(kplImageUtility::ResizeTexture(src, 4, 4, 1e9f, Filter::Nearest));
    EXPECT_FALSE(kplImageUtility::ResizeTexture(src, 4, 4, 0.125f, Filter::Average)); // 0.5 pixels round to 0
}

namespace {

class MainCamera final : public kplIGui3dOrthogonalCameraProController {
public:
    explicit MainCamera(engine::Camera* c) : m_camera(c) {}
    engine::Camera* camera() const override { return m_camera; }
    engine::Vector3 worldViewMin() const override { return {-1, -1, 0}; }
    engine::Vector3 worldViewMax() const override { return {1, 1, 0}; }
    engine::Vector3 worldViewDelta() const override { return {2, 2, 0}; }
    engine::Vector2 pixelSize() const override { return {2.0f / 64, 2.0f / 64}; }
    kplIGui3dImageProController* background() const override { return nullptr; }
    void Update() override {}

private:
    engine::Camera* m_camera;
};

class ScreenShotAreaTest : public toolkit_test::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        std::string error;
        if (!engine::GraphicsDevice::InitHeadless(64, 64, &error))
            GTEST_SKIP() << "no headless OpenGL ES 3 context: " << error;
        m_device = true;
        auto* o = engine::SceneObject::Create("_mainCamera");
        o->transform().set_position({0, 0, -10});
        camera = o->AddComponent<engine::Camera>();
        camera->set_orthographic(true);
        camera->set_orthographicSize(1);
        main = std::make_unique<MainCamera>(camera);
        kpl::Stage::Gui::System::fields().m_mainCamera = {main.get(), nullptr};
    }
    void TearDown() override {
        ToolkitTest::TearDown();
        if (m_device) engine::GraphicsDevice::Shutdown();
    }
    bool m_device = false;
    engine::Camera* camera = nullptr;
    std::unique_ptr<MainCamera> main;
};

} // namespace

TEST_F(ScreenShotAreaTest, DrawsTheAreaBeforeReadingItAndRemovesItsCamera) {
    // A red item over the top-left quarter of a 64 x 64 screen whose view is 2 x 2 units.
    toolkit_test::TestWidget w("item", {1, 1, 0});
    w.it().set_layer(30);
    w.obj->transform().set_position({-1, 1, 0});
    w.it().gui3dMesh()->set_color(Color::red());
    w.it().gui3dMesh()->Update();
    world->Step();
    const std::size_t cameras = engine::Camera::All().size();

    auto picture = kplImageUtility::ScreenShotArea({-1, 0, 0}, {0, 1, 0});
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 32);
    EXPECT_EQ(picture->height(), 32);
    EXPECT_EQ(picture->format(), engine::TextureFormat::RGB24);
    int red = 0;
    for (const Color32& c : picture->GetPixels32())
        if (c.r > 200 && c.g < 50 && c.b < 50) ++red;
    EXPECT_GE(red, 32 * 32 * 9 / 10); // the area was drawn before it was read

    EXPECT_EQ(engine::RenderTexture::active(), nullptr);
    world->FlushDestroyed();
    EXPECT_EQ(engine::Camera::All().size(), cameras);
    EXPECT_EQ(world->Find("_screenShotCamera"), nullptr);

    // a box outside the screen gives no picture and leaves no camera either
    EXPECT_FALSE(kplImageUtility::ScreenShotArea({5, 5, 0}, {6, 6, 0}));
    world->FlushDestroyed();
    EXPECT_EQ(engine::Camera::All().size(), cameras);
}

TEST(ImageUtility, MatchCameraViewportKeepsThePartOnTheScreen) {
    platform::FakeClock clock;
    engine::World world(&clock);
    kpl::Stage::Gui::System::ResetFields();
    engine::Screen::SetSize(64, 64);
    auto* o = engine::SceneObject::Create("cam");
    o->transform().set_position({0, 0, -10});
    auto* cam = o->AddComponent<engine::Camera>();
    cam->set_orthographic(true);
    cam->set_orthographicSize(1);
    engine::Bounds lowerHalfBelow;
    lowerHalfBelow.SetMinMax({-0.5f, -1.5f, 0}, {0.5f, -0.5f, 0}); // its lower half is below the screen
    kplImageUtility::MatchCameraViewportToObjectBounds(*cam, lowerHalfBelow);
    EXPECT_FLOAT_EQ(cam->rect().y, 0);
    EXPECT_FLOAT_EQ(cam->rect().height, 0.25f); // mx.y in the viewport
    EXPECT_FLOAT_EQ(cam->rect().x, 0.25f);
    EXPECT_FLOAT_EQ(cam->rect().width, 0.5f);
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 0.25f);
    EXPECT_FLOAT_EQ(o->transform().position().z, -1);

    engine::Bounds off;
    off.SetMinMax({5, 5, 0}, {6, 6, 0});
    kplImageUtility::MatchCameraViewportToObjectBounds(*cam, off);
    EXPECT_EQ(cam->rect().width, 0);
    EXPECT_EQ(cam->rect().height, 0);
    EXPECT_EQ(o->transform().position(), engine::Vector3::zero());
    engine::Screen::Reset();
}
