// The titled list panel: its layout under the bar at a new size, the bar as the back
// control, the option button and its icon.
#include "tests/widgets/containers/ContainersTestSupport.h"

#include "engine/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "widgets/containers/kplGui3dTavListPro.h"

#include <vector>

using namespace containers_test;
using engine::Vector3;

namespace {

// The row height that the expected values below are written in; a change of the skin's row height
// has to be matched here.
constexpr float kR = 0.5f;

// The panel's origin is its top left corner and y grows upwards, so what lies below the bar has a
// negative local y. Sized 1 by 1.5 for the tap tests, the panel spans x -0.5 to 0.5 and y 1 down
// to -0.5.
class TitledListTest : public ContainersTest {
protected:
    void SetUp() override {
        ContainersTest::SetUp();
        panel = &MakeWidget<kplGui3dTavListPro>("TavList");
        panel->item()->transform()->set_position({-0.5f, 1, 0});
    }
    // The two looks differ in size, offset and colour, so a test can tell from the mesh which one
    // is applied. Without the selected texture the selected size, offset and colour are still
    // filled in; a button that used them regardless would turn to 200, 100, 50 and be caught.
    static IconModel Icon(bool withSelected) {
        IconModel icon;
        auto texture = std::make_shared<engine::Texture2D>(4, 4);
        icon.Init(texture, {0.25f, 0.5f, 0}, {0.5f, 0, 0}, engine::Color32(10, 20, 30, 255),
                  withSelected ? std::make_shared<engine::Texture2D>(4, 4) : nullptr, {0.5f, 0.25f, 0}, {0, 0.5f, 0},
                  engine::Color32(200, 100, 50, 255), "", false, false, -1, EEditMode::Normal);
        return icon;
    }
    kplIGui3dMesh& OptionMesh() const { return *panel->barOptionButton()->item()->mesh(); }

    kplGui3dTavListProController* panel = nullptr;
};

TEST_F(TitledListTest, ANewSizeLaysTheListOutUnderABarOneRowHigh) {
    // No Update follows: setting the size alone must lay out the bar, the list and the separator.
    panel->item()->set_size({4, 3, 0});
    EXPECT_NEAR(panel->barHeight(), kR, 1e-5);
    EXPECT_NEAR(panel->bar()->item()->size().x, 4, 1e-5);
    kplIGui3dItem& list = *panel->list()->item();
    EXPECT_NEAR(list.size().x, 4, 1e-5);
    // The list takes what the bar leaves: 3 - 0.5 = 2.5 high, starting 0.5 below the panel's top.
    EXPECT_NEAR(list.size().y, 3 - kR, 1e-5);
    EXPECT_NEAR(list.transform()->localPosition().y, -kR, 1e-5);
    // the separator runs along the bar's bottom edge
    EXPECT_EQ(panel->linesPoints()[0], Vector3(0, -kR, 0));
    EXPECT_EQ(panel->linesPoints()[1], Vector3(4, -kR, 0));
    // the back arrow: a square half the bar high, in from the left edge, the title after it
    const kplGui3dMesh& arrow = *panel->backArrow();
    EXPECT_NEAR(arrow.size().x, 0.5f * kR, 1e-5);
    EXPECT_NEAR(arrow.size().y, 0.5f * kR, 1e-5);
    const float left = arrow.gameObject()->transform().localPosition().x;
    EXPECT_NEAR(left, 0.125f * kR, 1e-5);
    // With a row of 0.5 the arrow starts at 0.0625 and is 0.25 wide, so the title starts at
    // 0.3125, right at the arrow's edge.
    EXPECT_NEAR(panel->barText()->item()->transform()->localPosition().x, left + 0.5f * kR, 1e-5);
    // the title is shown at once; the body's own label is another text
    panel->set_title("Living room");
    EXPECT_EQ(panel->barText()->textValue(), "Living room");
    panel->set_label("body");
    EXPECT_EQ(panel->title(), "Living room");
}

TEST_F(TitledListTest, ATapOnTheBarRaisesBackWithThePanel) {
    panel->item()->set_size({1, 1.5f, 0});
    Tap(*panel->bar()->item()); // nobody listens: nothing happens
    std::vector<kplIGui3dTavListProController*> senders;
    panel->onBackCallback() += [&](kplIGui3dTavListProController* s) { senders.push_back(s); };
    Tap(*panel->bar()->item());
    // One entry is expected: the tap made before anyone listened is not delivered later, and the
    // sender is the panel, not its bar.
    EXPECT_EQ(senders, (std::vector<kplIGui3dTavListProController*>{panel}));
}

TEST_F(TitledListTest, TheOptionButtonShowsOnlyWhenAskedAndKeepsItsLookWithoutAnIcon) {
    EXPECT_FALSE(panel->showOption());
    panel->set_showOption(true);
    EXPECT_TRUE(panel->showOption());

    panel->SetIconOption(Icon(false));
    // Setting the icon applies its normal look immediately, before any button state is reported.
    EXPECT_EQ(engine::Color32(OptionMesh().color()), engine::Color32(10, 20, 30, 255));
    EXPECT_EQ(OptionMesh().textureOffset(), engine::Vector2(0.5f, 0));
    // no selected look: a press changes nothing
    panel->barOptionButton()->onGfxStateCallback()(panel->barOptionButton(),
                                                   kplGui3dButtonProControllerEGfxState::Selected);
    EXPECT_EQ(engine::Color32(OptionMesh().color()), engine::Color32(10, 20, 30, 255));

    panel->SetIconOption(Icon(true));
    // The state callback is called by hand in place of a real press, so the look can be checked
    // without running input or frames.
    panel->barOptionButton()->onGfxStateCallback()(panel->barOptionButton(),
                                                   kplGui3dButtonProControllerEGfxState::Selected);
    EXPECT_EQ(engine::Color32(OptionMesh().color()), engine::Color32(200, 100, 50, 255));

    // none keeps the look the button has
    panel->SetIconOption(std::nullopt);
    // The stored icon is gone but the mesh is left alone. The NotSelected state below then has no
    // normal look to return to, so the colour stays at the selected 200, 100, 50 rather than going
    // back to 10, 20, 30.
    EXPECT_FALSE(panel->iconOption().has_value());
    panel->barOptionButton()->onGfxStateCallback()(panel->barOptionButton(),
                                                   kplGui3dButtonProControllerEGfxState::NotSelected);
    EXPECT_EQ(engine::Color32(OptionMesh().color()), engine::Color32(200, 100, 50, 255));

    panel->set_showOption(false);
    EXPECT_FALSE(panel->showOption());
}

TEST_F(TitledListTest, ATapOnTheOptionButtonRaisesTheOptionEventNotBack) {
    panel->item()->set_size({1, 1.5f, 0});
    panel->set_showOption(true);
    panel->Update();
    // Both events write to one list, so a tap that also reached the bar would show up as an extra
    // "back". A wrong sender is logged as "?" and fails the comparison too.
    std::vector<std::string> got;
    panel->onBackCallback() += [&](kplIGui3dTavListProController*) { got.push_back("back"); };
    panel->onOptionClickCallback() +=
        [&](kplIGui3dTavListProController* s) { got.push_back(s == panel ? "option" : "?"); };
    Tap(*panel->barOptionButton()->item());
    EXPECT_EQ(got, (std::vector<std::string>{"option"}));
}

} // namespace
