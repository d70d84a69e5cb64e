// The pop-up panel on a started GUI system, scripted on the fake clock: the bar's tap
// with and without closeOnClick, ClosePopUp with and without its back event, the close
// event seeing the content before it is destroyed, one-item and stacked content,
// centre mode, a caller's own size, the back arrow's height and the option icon's
// press swap.
#include "tests/toolkit/PanelsTestSupport.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "toolkit/charts/kplGui3dMeshChart.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/panels/kplGui3dTavPopUpPro.h"

#include <string>
#include <vector>

using namespace toolkit_test;
using engine::Vector3;
using kpl::Stage::Gui::System;

namespace {

class PopUpTest : public PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        // the panels' own list holds the content
        kplGui3dPanels::InstallCreators();
        Start(0, false, true);
    }
    // Made the factory's way and sized to the app area by its first Update.
    kplGui3dPopUpProController& NewPopUp() {
        auto& p = Make<kplGui3dTavPopUpPro>("popUp");
        p.set_title("Settings");
        p.Update();
        return p;
    }
    // A content widget of the given height.
    static kplIGui3dButtonProController* Row(float h, const std::string& name) {
        auto* row = MakeButton(name.c_str(), System::transform());
        row->item()->set_size({1, h, 0});
        row->Update();
        return row;
    }
    static std::string At(int offset, const std::string& what) {
        return std::to_string(engine::Time::frameCount() + offset) + " " + what + "\n";
    }
    static void ExpectNearSize(const Vector3& expected, const Vector3& actual) {
        EXPECT_NEAR(expected.x, actual.x, 1e-5);
        EXPECT_NEAR(expected.y, actual.y, 1e-5);
    }
    void TapBar(kplGui3dPopUpProController& p) {
        // the bar's middle, clear of the arrow, icon and option button
        Script(At(1, "click " + Px(*p.bar()->item())));
    }
};

} // namespace

TEST_F(PopUpTest, ABarTapRaisesBackAndClosesOnlyWithCloseOnClick) {
    // closeOnClick off: the back event, the panel stays
    auto& p = NewPopUp();
    engine::Handle<engine::SceneObject> obj(p.item()->gameObject());
    int back = 0, closed = 0;
    p.set_closeOnClick(false);
    p.onClickBack() += [&](kplIGui3dTavPopUpProController* s) {
        EXPECT_EQ(&p, s);
        ++back;
    };
    p.onClosePopUp() += [&](kplIGui3dTavPopUpProController*) { ++closed; };
    TapBar(p);
    Frames(4);
    EXPECT_EQ(1, back);
    EXPECT_EQ(0, closed);
    EXPECT_TRUE(obj);

    // closeOnClick on and no back handler: closed at the end of the tap's frame, only
    // the close event
    p.onClickBack().Clear();
    p.set_closeOnClick(true);
    TapBar(p);
    Frames(4);
    EXPECT_EQ(1, back);
    EXPECT_EQ(1, closed);
    EXPECT_FALSE(obj);
}

TEST_F(PopUpTest, ClosePopUpRaisesBackOnlyWhenToldAndCloseAtTheFramesEnd) {
    for (bool fire : {false, true}) {
        auto& p = NewPopUp();
        engine::Handle<engine::SceneObject> obj(p.item()->gameObject());
        std::vector<std::string> events;
        p.onClickBack() += [&](kplIGui3dTavPopUpProController*) { events.push_back("back"); };
        p.onClosePopUp() += [&](kplIGui3dTavPopUpProController*) { events.push_back("close"); };
        p.set_closeOnClick(false); // ClosePopUp does not read it
        p.ClosePopUp(fire);
        EXPECT_EQ(fire ? std::vector<std::string>{"back"} : std::vector<std::string>{}, events);
        EXPECT_TRUE(obj); // still there until the frame ends
        Frames(1);
        EXPECT_EQ(fire ? (std::vector<std::string>{"back", "close"}) : std::vector<std::string>{"close"}, events);
        EXPECT_FALSE(obj);
    }
}

TEST_F(PopUpTest, TheCloseEventSeesTheContentWhichIsDestroyedRightAfter) {
    auto& p = NewPopUp();
    kplIGui3dButtonProController* a = Row(0.3f, "a");
    kplIGui3dButtonProController* b = Row(0.3f, "b");
    p.list()->AddItem(a, {}, false);
    p.list()->AddItem(b, {}, false);
    engine::Handle<engine::SceneObject> ha(a->item()->gameObject()), hb(b->item()->gameObject());
    engine::Handle<engine::SceneObject> obj(p.item()->gameObject());
    int seen = -1;
    p.onClosePopUp() += [&](kplIGui3dTavPopUpProController* s) { seen = s->list()->count(); };
    p.ClosePopUp(false);
    Frames(1);
    EXPECT_EQ(2, seen);
    EXPECT_FALSE(ha);
    EXPECT_FALSE(hb);
    EXPECT_FALSE(obj);

    // a screen destroying the panel's object closes it too, once
    auto& other = NewPopUp();
    other.list()->AddItem(Row(0.3f, "c"), {}, false);
    int closed = 0;
    other.onClosePopUp() += [&](kplIGui3dTavPopUpProController*) { ++closed; };
    other.item()->gameObject()->Destroy();
    Frames(2);
    EXPECT_EQ(1, closed);
}

TEST_F(PopUpTest, OneItemFillsTheContentAreaAndListModeStacksTheRows) {
    auto& p = NewPopUp();
    const float r = kplGui3dPanelParts::RowHeight();
    const engine::Vector2 app = kplGui3dPanelParts::AppSize();
    kplIGui3dButtonProController* a = Row(0.3f, "a");
    kplIGui3dButtonProController* b = Row(0.2f, "b");
    p.list()->AddItem(a, {}, false);
    p.list()->AddItem(b, {}, false);
    p.Update();
    const Vector3 area = p.list()->item()->size();
    EXPECT_NEAR(app.x, area.x, 1e-5);
    EXPECT_NEAR(app.y - r, area.y, 1e-5);
    EXPECT_NEAR(-r, p.list()->item()->transform()->localPosition().y, 1e-5);
    for (auto* c : {a, b}) {
        EXPECT_NEAR(area.x, c->item()->size().x, 1e-5);
        EXPECT_NEAR(area.y, c->item()->size().y, 1e-5);
    }
    EXPECT_NEAR(a->item()->transform()->position().x, b->item()->transform()->position().x, 1e-5);
    EXPECT_NEAR(a->item()->transform()->position().y, b->item()->transform()->position().y, 1e-5);
    EXPECT_FALSE(p.list()->scrollable());
    EXPECT_TRUE(p.list()->centerItems());

    // list mode: the list changes at once, the rows at the next Update
    p.set_oneItem(false);
    EXPECT_TRUE(p.list()->scrollable());
    EXPECT_FALSE(p.list()->centerItems());
    EXPECT_TRUE(p.list()->scrollBar()->item()->isActive());
    a->item()->set_size({1, 0.3f, 0});
    b->item()->set_size({1, 0.2f, 0});
    p.Update();
    EXPECT_NEAR(app.x, a->item()->size().x, 1e-5);
    EXPECT_NEAR(0.3f, a->item()->size().y, 1e-5);
    EXPECT_NEAR(0.2f, b->item()->size().y, 1e-5);
    // stacked: b starts where a ends
    EXPECT_NEAR(a->item()->bounds().min().y, b->item()->bounds().max().y, 1e-4);
}

TEST_F(PopUpTest, CentreModeHidesTheBarOnADarkBodyAndWaitsForUpdate) {
    auto& p = NewPopUp();
    p.set_centerMode(true);
    EXPECT_TRUE(p.bar()->item()->isActive()); // until the next Update
    p.Update();
    EXPECT_FALSE(p.bar()->item()->isActiveInHierarchy());
    EXPECT_FALSE(p.backArrow()->gameObject()->activeInHierarchy());
    EXPECT_FALSE(p.lines()->gameObject()->activeInHierarchy());
    EXPECT_EQ(engine::Color(engine::Color32(0, 0, 0, 200)), p.item()->mesh()->color());
    EXPECT_EQ(nullptr, p.item()->mesh()->texture());
    // the content centred under the bar's row, which stays clear for the page's own bar
    const float r = p.bar()->item()->size().y;
    ASSERT_GT(r, 0);
    ExpectNearSize(p.item()->size() - engine::Vector3{0, r, 0}, p.list()->item()->size());
    EXPECT_NEAR(-r, p.list()->item()->transform()->localPosition().y, 1e-5f);

    p.set_centerMode(false);
    p.Update();
    EXPECT_TRUE(p.bar()->item()->isActive());
    EXPECT_EQ(Skin().tavBackgroundColorB(), p.item()->mesh()->color());
    EXPECT_EQ(Skin().tavBackgroundTexture(), p.item()->mesh()->texture());
}

TEST_F(PopUpTest, ACustomSizeIsKeptAndThePartsFollowIt) {
    auto& p = NewPopUp();
    p.set_customSize(true);
    Place(*p.item(), -0.4f, 0.3f, 0.8f, 0.6f);
    p.Update();
    const float r = kplGui3dPanelParts::RowHeight();
    EXPECT_NEAR(0.8f, p.item()->size().x, 1e-5);
    EXPECT_NEAR(0.6f, p.item()->size().y, 1e-5);
    EXPECT_NEAR(-0.4f, p.item()->transform()->position().x, 1e-5);
    EXPECT_NEAR(0.8f, p.bar()->item()->size().x, 1e-5);
    EXPECT_NEAR(0.6f - r, p.list()->item()->size().y, 1e-5);
    // the separator runs along the bar's lower edge
    EXPECT_NEAR(-r, p.linesPoints()[0].y, 1e-5);
    EXPECT_NEAR(0.8f, p.linesPoints()[1].x, 1e-5);
}

TEST_F(PopUpTest, TheBackArrowIsVisibleAndTheTitleStartsAfterIt) {
    auto& p = NewPopUp();
    const float r = kplGui3dPanelParts::RowHeight();
    // a square half the bar's height, in from the left edge, the title after it
    const float hb = p.bar()->item()->size().y;
    EXPECT_NEAR(0.5f * hb, p.backArrow()->size().x, 1e-6);
    EXPECT_NEAR(0.5f * hb, p.backArrow()->size().y, 1e-6);
    const float left = p.backArrow()->gameObject()->transform().localPosition().x;
    EXPECT_NEAR(0.125f * r, left, 1e-6);
    EXPECT_NEAR(left + 0.5f * hb, p.barText()->item()->transform()->localPosition().x, 1e-6);
    EXPECT_EQ("Settings", p.title());
    EXPECT_EQ("bar", p.bar()->item()->name());
    EXPECT_EQ("backArrow", p.backArrow()->gameObject()->name());
    EXPECT_EQ("List", p.list()->item()->name());
    EXPECT_FALSE(p.showOptionButton());
}

TEST_F(PopUpTest, TheOptionButtonRaisesItsEventAndSwapsItsIconWhilePressed) {
    auto& p = NewPopUp();
    int option = 0, back = 0;
    p.onClickOptionButton() += [&](kplIGui3dTavPopUpProController*) { ++option; };
    p.onClickBack() += [&](kplIGui3dTavPopUpProController*) { ++back; };
    IconModel icon;
    icon.set_IconTextureColor(engine::Color32(255, 0, 0, 255));
    icon.set_IconSelectedTextureColor(engine::Color32(0, 255, 0, 255));
    p.setOptionIcon(icon);
    p.set_showOptionButton(true);
    p.Update();
    kplIGui3dMesh* mesh = p.optionButton()->item()->mesh();
    EXPECT_EQ(engine::Color(engine::Color32(255, 0, 0, 255)), mesh->color());
    const std::string at = Px(*p.optionButton()->item());
    Script(At(1, "mouse down 0 " + at) + At(2, "mouse up 0 " + at));
    Frames(1);
    EXPECT_EQ(engine::Color(engine::Color32(0, 255, 0, 255)), mesh->color());
    Frames(3);
    EXPECT_EQ(engine::Color(engine::Color32(255, 0, 0, 255)), mesh->color());
    EXPECT_EQ(1, option);
    EXPECT_EQ(0, back);
    EXPECT_TRUE(p.item()->gameObject()->active()); // the panel stays

    // without a record the look stays as it is
    p.setOptionIcon(std::nullopt);
    Script(At(1, "mouse down 0 " + at) + At(2, "mouse up 0 " + at));
    Frames(1);
    EXPECT_EQ(engine::Color(engine::Color32(255, 0, 0, 255)), mesh->color());
    Frames(3);
}

TEST_F(PopUpTest, TheIconShowsOnlyWithAPicture) {
    auto& p = NewPopUp();
    engine::Transform* icon = p.bar()->item()->transform()->Find("icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->sceneObject().activeInHierarchy()) << "no picture: nothing drawn at the bar's end";
    p.set_iconTexture(Skin().icons()->texture());
    EXPECT_TRUE(icon->sceneObject().activeInHierarchy());
    p.set_iconTexture(nullptr);
    EXPECT_FALSE(icon->sceneObject().activeInHierarchy());
}
