// The seeker row: the fade of the playing button (alpha -10 every 0.04 s as a byte) and
// the steady stopped one, the icon tile that expands onto the overlay layer and goes
// back on a tap outside or on a layout pass, the fade of the newly shown button after a
// change of direction, timer mode, Selection mode and the hidden and disabled looks.
#include "tests/widgets/rows/CommandRowTestSupport.h"

#include "engine/Screen.h"
#include "engine/Transform.h"
#include "widgets/values/kplGui3dTavRowSeekerPro.h"

#include <vector>

using namespace widgets_test;
using engine::Color32;
using EStyle = kplGui3dItemEVisualStyle;
using ESeekerValue = kpl::Ruvo::SceneGraph::ESeekerValue;
using System = kpl::Stage::Gui::System;

namespace {

class SeekerRowTest : public CommandRowFixture<WidgetsTest> {
protected:
    kplGui3dTavRowSeekerProController& NewRow(EStyle style, float W = 1.2f, float H = 0.25f, float x = -0.6f,
                                              float y = 0.5f) {
        auto& shell = MakeRow<kplGui3dTavRowSeekerPro>("seeker", W, H, style, x, y);
        m_shell = &shell;
        auto& row = shell.controller();
        IconModel prev = TwoLooks();
        prev.set_IconTextureColor(Color32(10, 20, 30, 255));
        IconModel next = TwoLooks();
        next.set_IconTextureColor(Color32(40, 50, 60, 255));
        row.SetIcon(prev, next);
        row.onValueChangeCallback() +=
            [this](kplIGui3dTavRowSeekerProController*, ESeekerValue v) { sent.push_back(v); };
        row.onClickComponentCallback() += [this] { ++componentTaps; };
        return row;
    }
    bool Running(const char* routine) const { return m_shell->IsRoutineRunning(routine); }
    static int Alpha(kplIGui3dMesh* mesh) { return Color32(mesh->color()).a; }
    void Tap(const kplIGui3dItem& item) {
        Script(At(1) + " click " + Px(item) + "\n");
        Frames(3);
    }
    void TapAt(const engine::Vector3& at) {
        Script(At(1) + " click " + Px(at) + "\n");
        Frames(3);
    }
    bool OverlayShown() { return F().m_overlayCamera->sceneObject()->active(); }

    kplGui3dTavRowSeekerPro* m_shell = nullptr;
    std::vector<ESeekerValue> sent;
    int componentTaps = 0;
};

} // namespace

TEST_F(SeekerRowTest, PrevPlayFadesThePreviousButtonAndPrevStopLeavesItSteady) {
    StartPanels();
    auto& row = NewRow(EStyle::RowStyle);
    Frames(1);
    row.SetValue(ESeekerValue::PrevPlay);
    std::vector<int> alphas{Alpha(row.buttonPrevMesh())};
    for (int i = 1; i < 27; ++i) {
        Frames(1, 0.05); // one step of 0.04 s per frame
        alphas.push_back(Alpha(row.buttonPrevMesh()));
    }
    std::vector<int> expected;
    for (int a = 245; a >= 5; a -= 10) expected.push_back(a);
    expected.push_back(251); // the byte wraps
    expected.push_back(241);
    EXPECT_EQ(expected, alphas);
    EXPECT_TRUE(sent.empty()); // SetValue raises nothing
    EXPECT_EQ(ESeekerValue::PrevPlay, row.GetValue());

    // Idle and unknown numbers are ignored: the fade goes on
    row.SetValue(ESeekerValue::Idle);
    row.SetValue(static_cast<ESeekerValue>(9));
    EXPECT_EQ(ESeekerValue::PrevPlay, row.GetValue());
    EXPECT_TRUE(Running(kplGui3dTavRowSeekerProController::kBlinkPrev));
    // NextPlay starts the next button's fade and leaves the previous one's running
    row.SetValue(ESeekerValue::NextPlay);
    EXPECT_TRUE(Running(kplGui3dTavRowSeekerProController::kBlinkPrev));
    EXPECT_TRUE(Running(kplGui3dTavRowSeekerProController::kBlinkNext));

    row.SetValue(ESeekerValue::PrevStop);
    EXPECT_FALSE(Running(kplGui3dTavRowSeekerProController::kBlinkPrev));
    Frames(5, 0.05);
    const Color32 c(row.buttonPrevMesh()->color());
    EXPECT_EQ(Color32(10, 20, 30, 255), c);
}

TEST_F(SeekerRowTest, ATapOnARowSendsPlayAndFadesAtOnceWhileTheValueWaitsForTheServer) {
    StartPanels();
    auto& row = NewRow(EStyle::RowStyle);
    Frames(1);
    Tap(*row.buttonNext()->item());
    EXPECT_EQ(std::vector<ESeekerValue>{ESeekerValue::NextPlay}, sent);
    EXPECT_TRUE(Running(kplGui3dTavRowSeekerProController::kBlinkNext));
    EXPECT_EQ(ESeekerValue::Idle, row.GetValue());
    Tap(*row.buttonPrev()->item());
    EXPECT_EQ((std::vector<ESeekerValue>{ESeekerValue::NextPlay, ESeekerValue::PrevPlay}), sent);
    EXPECT_EQ(0, componentTaps);

    // in timer mode a tap only picks the row
    row.set_isTimerMode(true);
    Tap(*row.buttonNext()->item());
    EXPECT_EQ(1, componentTaps);
    EXPECT_EQ(2u, sent.size());
}

TEST_F(SeekerRowTest, AnIconTileExpandsOnTheOverlayAndATapOutsidePutsItBack) {
    StartPanels();
    auto& row = NewRow(EStyle::IconStyle, 0.3f, 0.3f, -0.15f, 0.15f);
    Frames(1);
    kplIGui3dItem& tile = *row.item();
    const engine::Vector3 before = tile.transform()->position();
    EXPECT_TRUE(row.isButtonPrevGfxActive());
    EXPECT_FALSE(row.isButtonNextGfxActive());

    Tap(*row.buttonPrev()->item());
    EXPECT_TRUE(sent.empty()); // the tap only expands
    EXPECT_TRUE(row.editMode());
    EXPECT_FLOAT_EQ(0.9f, tile.size().x);
    EXPECT_FLOAT_EQ(0.3f, tile.size().y);
    const engine::Vector3 wide = tile.transform()->position();
    EXPECT_NEAR(-0.45f, wide.x, 1e-5); // the same centre, x = 0
    EXPECT_NEAR(before.y, wide.y, 1e-5);
    EXPECT_NEAR(before.z - 0.1f, wide.z, 1e-5);
    EXPECT_EQ(EStyle::SummaryStyle, tile.eVisualStyle());
    EXPECT_EQ(System::overlayLayerID(), tile.layer());
    EXPECT_EQ(System::overlayLayerID(), row.buttonNext()->item()->layer());
    EXPECT_TRUE(OverlayShown());
    EXPECT_TRUE(row.isButtonNextGfxActive());

    // a button of the expanded tile sends its value; the tile stays open
    Tap(*row.buttonNext()->item());
    EXPECT_EQ(std::vector<ESeekerValue>{ESeekerValue::NextPlay}, sent);
    EXPECT_TRUE(row.editMode());

    TapAt({0, -0.7f, 0});
    EXPECT_FALSE(row.editMode());
    EXPECT_FLOAT_EQ(0.3f, tile.size().x);
    const engine::Vector3 after = tile.transform()->position();
    EXPECT_NEAR(before.x, after.x, 1e-5);
    EXPECT_NEAR(before.y, after.y, 1e-5);
    EXPECT_NEAR(before.z, after.z, 1e-5);
    EXPECT_EQ(EStyle::IconStyle, tile.eVisualStyle());
    EXPECT_EQ(System::mainLayerID(), tile.layer());
    EXPECT_FALSE(OverlayShown());
}

TEST_F(SeekerRowTest, AScreenChangeWhileExpandedRestoresWidthAndPosition) {
    StartPanels();
    auto& row = NewRow(EStyle::IconStyle, 0.3f, 0.3f, -0.15f, 0.15f);
    Frames(1);
    kplIGui3dItem& tile = *row.item();
    const engine::Vector3 before = tile.transform()->position();
    Tap(*row.buttonPrev()->item());
    ASSERT_TRUE(row.editMode());

    engine::Screen::SetSize(1280, 720);
    Frames(2);
    EXPECT_FALSE(row.editMode());
    EXPECT_FLOAT_EQ(0.3f, tile.size().x);
    const engine::Vector3 after = tile.transform()->position();
    EXPECT_NEAR(before.x, after.x, 1e-5);
    EXPECT_NEAR(before.y, after.y, 1e-5);
    EXPECT_NEAR(before.z, after.z, 1e-5);
    EXPECT_EQ(EStyle::IconStyle, tile.eVisualStyle());
    EXPECT_EQ(System::mainLayerID(), tile.layer());
    EXPECT_FALSE(OverlayShown());
    // the tile expands again on the next tap
    Tap(*row.buttonPrev()->item());
    EXPECT_TRUE(row.editMode());
}

TEST_F(SeekerRowTest, AChangeOfDirectionOnATileFadesTheNewlyShownButton) {
    StartPanels();
    auto& row = NewRow(EStyle::IconStyle, 0.3f, 0.3f, -0.15f, 0.15f);
    Frames(1);
    row.SetValue(ESeekerValue::NextPlay);
    EXPECT_TRUE(row.isButtonNextGfxActive());
    EXPECT_FALSE(row.isButtonPrevGfxActive());
    EXPECT_TRUE(Running(kplGui3dTavRowSeekerProController::kBlinkNext));

    row.SetValue(ESeekerValue::PrevPlay);
    EXPECT_TRUE(row.isButtonPrevGfxActive());
    EXPECT_FALSE(row.isButtonNextGfxActive());
    EXPECT_TRUE(Running(kplGui3dTavRowSeekerProController::kBlinkPrev));
    Frames(3, 0.05);
    EXPECT_LT(Alpha(row.buttonPrevMesh()), 255);

    // enabling the row again restarts the fade of the playing value only
    engine::SceneObject* obj = row.item()->gameObject();
    obj->set_active(false);
    obj->set_active(true);
    EXPECT_TRUE(Running(kplGui3dTavRowSeekerProController::kBlinkPrev));
    EXPECT_FALSE(Running(kplGui3dTavRowSeekerProController::kBlinkNext));
}

TEST_F(SeekerRowTest, InTimerModeATapOnATileOnlyPicksTheRow) {
    StartPanels();
    auto& row = NewRow(EStyle::IconStyle, 0.3f, 0.3f, -0.15f, 0.15f);
    Frames(1);
    row.set_isTimerMode(true);
    Tap(*row.buttonPrev()->item());
    EXPECT_EQ(1, componentTaps);
    EXPECT_FALSE(row.editMode());
    EXPECT_FLOAT_EQ(0.3f, row.item()->size().x);
    EXPECT_TRUE(sent.empty());
}

TEST_F(SeekerRowTest, SelectionModePaintsThePlayingButtonOnASummaryTileOnly) {
    StartPanels();
    const Color32 selection(Skin().tavSelectionColor());
    auto& tile = NewRow(EStyle::SummaryStyle, 0.6f, 0.3f);
    tile.set_interactionMode(ESeekerInteractionMode::Selection);
    tile.SetValue(ESeekerValue::PrevPlay);
    EXPECT_EQ(selection, Color32(tile.buttonPrevMesh()->color()));
    EXPECT_EQ(Color32(40, 50, 60, 255), Color32(tile.buttonNextMesh()->color()));
    EXPECT_FALSE(Running(kplGui3dTavRowSeekerProController::kBlinkPrev));
    tile.SetValue(ESeekerValue::PrevStop); // keeps the colours
    EXPECT_EQ(selection, Color32(tile.buttonPrevMesh()->color()));

    auto& row = NewRow(EStyle::RowStyle);
    row.set_interactionMode(ESeekerInteractionMode::Selection);
    row.SetValue(ESeekerValue::NextPlay);
    EXPECT_EQ(Color32(40, 50, 60, 255), Color32(row.buttonNextMesh()->color()));
}

TEST_F(SeekerRowTest, HiddenAndDisabledButtonsTakeNoTapsAndAFadedRowStaysFaded) {
    StartPanels();
    auto& row = NewRow(EStyle::RowStyle);
    Frames(1);
    const float f = Skin().disableFactor();
    row.item()->set_transparency(0.6f);
    row.set_IsDisable(true);
    kplIGui3dItem& prev = *row.buttonPrev()->item();
    EXPECT_NEAR(1 - 0.4f * f, prev.transparency(), 1e-5);
    EXPECT_FALSE(prev.isInteractive());
    Tap(prev);
    EXPECT_TRUE(sent.empty());
    row.set_IsDisable(false);
    EXPECT_NEAR(0.6f, prev.transparency(), 1e-5);
    EXPECT_TRUE(prev.isInteractive());

    row.set_IsHide(true);
    EXPECT_TRUE(prev.mesh()->isTrasparent());
    EXPECT_FALSE(prev.isInteractive());
    row.set_IsHide(false);

    // once DisableAllInteraction was called the layout leaves the buttons alone
    row.DisableAllInteraction(true);
    row.set_IsDisable(true);
    EXPECT_FALSE(prev.isInteractive());
    EXPECT_NEAR(0.6f, prev.transparency(), 1e-5);
    EXPECT_TRUE(row.baseItemRow()->IsDisable());
}
