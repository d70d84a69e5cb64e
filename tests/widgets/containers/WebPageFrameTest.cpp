// The web-page frame: the bar as the back control, a click below it, a title too wide
// for the bar, and the bar across the camera's view after a screen change.
#include "tests/widgets/containers/ChromeTestSupport.h"

#include "engine/Screen.h"
#include "engine/WebView.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "widgets/containers/kplGui3dTavWebPagePro.h"

#include <string>

using namespace containers_test;

namespace {

class WebPageFrameTest : public ChromeTest {
protected:
    void SetUp() override {
        ChromeTest::SetUp();
        frame = &MakeWidget<kplGui3dTavWebPagePro>("_backWebPage");
        const engine::Vector3 min = ViewMin(), max = ViewMax();
        frame->item()->set_size({max.x - min.x, max.y - min.y, 0});
        frame->item()->transform()->set_position({min.x, max.y, 0});
        frame->Update();
    }
    static float ViewWidth() { return kpl::Stage::Gui::System::mainCamera()->worldViewDelta().x; }

    kplGui3dTavWebPageProController* frame = nullptr;
};

} // namespace

TEST_F(WebPageFrameTest, AClickOnTheBarRaisesBackAndAClickBelowItRaisesNothing) {
    kplIGui3dItem& bar = *frame->bar()->item();
    Tap(bar); // no handler: nothing happens
    int backs = 0;
    frame->onClickBackPopUp() += [&](kplIGui3dTavWebPageProController* sender) {
        EXPECT_EQ(sender, frame);
        ++backs;
    };
    Tap(bar);
    EXPECT_EQ(backs, 1);
    Tap(*frame->item()); // the middle of the panel, well below the bar
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(engine::Color32(frame->item()->mesh()->color()), engine::Color32(0, 0, 0, 255));
}

TEST_F(WebPageFrameTest, ATitleWiderThanTheBarEndsWithDots) {
    frame->set_title("Hall");
    EXPECT_EQ(frame->title(), "Hall");
    EXPECT_EQ(frame->bar()->text()->OverflowText(), "Hall");
    const std::string wide(400, 'W');
    frame->set_title(wide);
    const std::string shown = frame->bar()->text()->OverflowText();
    ASSERT_GE(shown.size(), 3u);
    EXPECT_LT(shown.size(), wide.size());
    EXPECT_EQ(shown.substr(shown.size() - 3), "...");
    frame->set_title("");
    EXPECT_TRUE(frame->backArrow()->gameObject()->activeInHierarchy());
}

TEST_F(WebPageFrameTest, TheBarSpansTheViewOneRowHighWithTheArrowAtItsLeftEdge) {
    const float r = RowH();
    kplIGui3dItem& bar = *frame->bar()->item();
    EXPECT_NEAR(bar.size().x, ViewWidth(), 1e-4);
    EXPECT_NEAR(bar.size().y, r, 1e-5);
    // a square half the bar's height, in from the left edge, centred on the bar; the
    // title starts after it
    const engine::Vector3 arrow = frame->backArrow()->size();
    EXPECT_NEAR(arrow.x, 0.5f * r, 1e-6);
    EXPECT_NEAR(arrow.y, 0.5f * r, 1e-6);
    const engine::Vector3 at = frame->backArrow()->gameObject()->transform().localPosition();
    EXPECT_NEAR(at.x, 0.125f * r, 1e-6);
    EXPECT_NEAR(at.y, -(r - arrow.y) / 2, 1e-5);
    EXPECT_NEAR(frame->bar()->text()->offset().x, 0.625f * r, 1e-5);

    engine::Screen::SetSize(1280, 720);
    Run(0.1);
    EXPECT_NEAR(bar.size().x, ViewWidth(), 1e-4);
    EXPECT_NEAR(bar.size().y, r, 1e-5);
}

// Without a web view nothing would ever cover the black panel: its own label says that
// pages cannot be shown, in the middle of the area under the bar. A build with a web view
// keeps the panel empty (the page covers it).
TEST_F(WebPageFrameTest, WithoutAWebViewThePanelSaysPagesCannotBeShown) {
    ASSERT_FALSE(engine::WebView::Available());
    kplIGui3dMeshText* line = frame->text();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), "Web pages cannot be shown on this device");
    const engine::Bounds panel = frame->item()->bounds();
    const engine::Vector3 at = line->transform()->position();
    EXPECT_NEAR(at.x, panel.center().x, 1e-3f);
    EXPECT_LT(at.y, frame->bar()->item()->bounds().min().y);

    engine::WebView::SetCreator(
        [](engine::SceneObject& obj) -> engine::WebView* { return obj.AddComponent<engine::NullWebView>(); });
    auto& withView = MakeWidget<kplGui3dTavWebPagePro>("_withView");
    engine::WebView::SetCreator({});
    EXPECT_EQ(withView.text()->text(), "");
}
