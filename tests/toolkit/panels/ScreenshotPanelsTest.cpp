// Headless screens of the panel controls on a started GUI system with the real Tav skin
// at 1080 x 1920, over the main camera's scene background, compared with their reviewed
// references: the buttons' four looks, letter-boxed images at three anchors, a rounded
// line border, a bar graph at half its range and the loader with a message.
#include "tests/support/VideoFixtures.h"
#include "tests/toolkit/PanelsTestSupport.h"

#include "engine/render/Texture2D.h"
#include "toolkit/charts/kplGui3dMeshBarGraph.h"
#include "toolkit/panels/kplGui3dBarGraphPro.h"
#include "toolkit/panels/kplGui3dButtonPro.h"
#include "toolkit/panels/kplGui3dImagePro.h"
#include "toolkit/panels/kplGui3dLineBorderPro.h"
#include "toolkit/panels/kplGui3dLoaderPro.h"

using namespace toolkit_test;
using engine::Color;

namespace {

class ScreenshotPanelsTest : public PanelsScreenTest {
protected:
    void SetUp() override {
        PanelsScreenTest::SetUp();
        if (!StartScreen()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    }
    // A 200 x 100 picture of a house's porch (sky above, lawn below), so a wrong place or
    // turn shows.
    static std::shared_ptr<engine::Texture2D> Porch() {
        auto t = engine::Texture2D::Create(200, 100);
        const tavtest::PixelPattern porch = tavtest::PorchPicture(200, 100);
        std::vector<engine::Color32> px(200 * 100);
        for (int y = 0; y < 100; ++y) // row 0 at the bottom
            for (int x = 0; x < 200; ++x) px[y * 200 + x] = porch(x, 99 - y);
        t->SetPixels32(px);
        t->Apply();
        return t;
    }
};

} // namespace

TEST_F(ScreenshotPanelsTest, ButtonsInTheirFourLooks) {
    struct Row {
        const char* label;
        float y;
    };
    const Row rows[] = {{"Selected", 0.75f}, {"Not selected", 0.35f}, {"Long down", -0.05f}, {"Disabled", -0.45f}};
    std::vector<kplGui3dButtonProController*> buttons;
    for (const Row& r : rows) {
        auto& b = Make<kplGui3dButtonPro>("button");
        Place(*b.item(), -0.4f, r.y, 0.8f, 0.25f);
        b.set_label(r.label);
        b.Update();
        buttons.push_back(&b);
    }
    buttons[0]->set_toggle(true);
    buttons[0]->set_selected(true);
    buttons[2]->set_longDown(true);
    buttons[3]->set_disable(true);
    // the third one held past the long press
    Script("2 mouse down 0 " + Px(*buttons[2]->item()) + "\n");
    Frames(8);
    ASSERT_EQ(kplGui3dButtonProControllerEGfxState::LongDown, buttons[2]->eGfxState());
    Check("panels_buttons.png");
}

TEST_F(ScreenshotPanelsTest, LetterBoxedImagesAtThreeAnchors) {
    const auto picture = Porch();
    const EImageLetterBoxAnchor anchors[] = {EImageLetterBoxAnchor::UpperLeft, EImageLetterBoxAnchor::MiddleCenter,
                                             EImageLetterBoxAnchor::LowerRight};
    float y = 0.85f;
    for (EImageLetterBoxAnchor a : anchors) {
        auto& image = Make<kplGui3dImagePro>("image");
        Place(*image.item(), -0.45f, y, 0.9f, 0.55f);
        image.set_backgroundColor({0.35f, 0.37f, 0.42f, 1});
        image.text()->set_text("");
        image.set_image(picture);
        image.set_letterBox(true);
        image.set_letterBoxContentSize({0, 0});
        image.set_letterBoxAnchor(a);
        // frames taller than the picture's aspect for the first two, wider for the last
        if (a == EImageLetterBoxAnchor::UpperLeft) image.item()->set_size({0.6f, 0.55f, 0});
        if (a == EImageLetterBoxAnchor::LowerRight) image.item()->set_size({0.9f, 0.35f, 0});
        image.Update();
        y -= 0.6f;
    }
    Check("panels_images_letterboxed.png");
}

TEST_F(ScreenshotPanelsTest, RoundedLineBorder) {
    auto& border = Make<kplGui3dLineBorderPro>("border");
    Place(*border.item(), -0.4f, 0.25f, 0.8f, 0.5f);
    border.set_radius(0.06f);
    border.set_steps(8);
    border.set_lineColor(engine::Color32(78, 201, 255, 255));
    border.text()->set_text("Border");
    border.Update();
    CheckControl(*border.item(), "panels_line_border.png");
}

TEST_F(ScreenshotPanelsTest, BarGraphAtHalfItsRange) {
    auto& graph = Make<kplGui3dBarGraphPro>("bars");
    Place(*graph.item(), -0.45f, 0.15f, 0.9f, 0.3f);
    graph.barGraph()->SetAlpha(0.25f, 1);
    graph.set_min(0);
    graph.set_max(100);
    graph.Update();
    graph.set_value(50);
    CheckControl(*graph.item(), "panels_bar_graph.png");
}

TEST_F(ScreenshotPanelsTest, LoaderWithAMessage) {
    auto& loader = Make<kplGui3dLoaderPro>("loader");
    Place(*loader.item(), -0.3f, 0.3f, 0.6f, 0.6f);
    loader.Update();
    loader.set_message("Loading...");
    Check("panels_loader.png");
}
