// The error row: taps reported on the left share of its width, its label and separator
// by style, its arrow and feedback bar, and the meshes it frees when it goes.
#include "tests/widgets/rows/CommandRowTestSupport.h"

#include "engine/render/Mesh.h"
#include "toolkit/charts/kplGui3dMeshChart.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "widgets/page/kplGui3dTavErrorRowPro.h"

#include <memory>
#include <string>

using namespace widgets_test;
using EStyle = kplGui3dItemEVisualStyle;

namespace {

class ErrorRowTest : public CommandRowFixture<WidgetsTest> {
protected:
    void SetUp() override {
        CommandRowFixture<WidgetsTest>::SetUp();
        StartPanels();
        PinRowHeight(0.25f);
    }
    kplGui3dTavErrorRowProController& NewRow(EStyle style = EStyle::RowStyle) {
        auto& shell = MakeRow<kplGui3dTavErrorRowPro>("errorRow", 1.0f, 0.25f, style, -0.5f, 0.5f);
        m_shell = &shell;
        return shell.controller();
    }
    // A tap at `share` of the row's width, halfway down.
    void TapAt(kplGui3dTavErrorRowProController& row, float share) {
        const engine::Vector3 at = row.item()->transform()->TransformPoint({share * 1.0f, -0.125f, 0});
        Frames(4); // apart from the previous tap
        Script(At(1) + " click " + Px(at) + "\n");
        Frames(3);
    }

    kplGui3dTavErrorRowPro* m_shell = nullptr;
};

} // namespace

TEST_F(ErrorRowTest, TapsAreReportedOnlyOnTheShareOfTheWidthFromTheLeft) {
    auto& row = NewRow();
    int taps = 0;
    Frames(1);
    TapAt(row, 0.3f);
    EXPECT_EQ(0, taps) << "no callback, no report";
    row.onClickedCallback() += [&](kplIGui3dTavErrorRowProController*) { ++taps; };
    struct Case {
        float percent, at;
        int reported;
    };
    const Case cases[] = {
        {100, 0.95f, 1}, {50, 0.49f, 1}, {50, 0.505f, 0}, {100, 0.05f, 1},
        {0, 0.05f, 0},   {-5, 0.05f, 0}, {150, 0.05f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.percent) + " at " + std::to_string(c.at));
        row.set_PercentualAreaRegion(c.percent);
        taps = 0;
        TapAt(row, c.at);
        EXPECT_EQ(c.reported, taps);
    }
    EXPECT_FLOAT_EQ(50, NewRow().PercentualAreaRegion());
}

TEST_F(ErrorRowTest, LabelAndSeparatorFollowTheStyle) {
    auto& row = NewRow();
    row.set_label("something else");
    EXPECT_EQ("something else", row.label());
    row.Update();
    EXPECT_EQ("ERROR LINE", row.label());
    EXPECT_TRUE(row.lines()->gameObject()->active());
    // the error icon half a row high at the right, centred
    const float e = 0.125f;
    EXPECT_NEAR(e, row.errorIcon()->size().x, 1e-5f);
    const engine::Vector3 icon = row.errorIcon()->gameObject()->transform().localPosition();
    EXPECT_NEAR(1.0f - 1.5f * e, icon.x, 1e-5f);
    EXPECT_NEAR(0.5f * e - 0.125f, icon.y, 1e-5f);

    row.item()->set_eVisualStyle(EStyle::IconStyle);
    row.set_label("tile text");
    row.Update();
    EXPECT_EQ("", row.label());
    EXPECT_FALSE(row.lines()->gameObject()->active());
    EXPECT_EQ(row.item()->size(), row.errorIcon()->size());

    row.item()->set_eVisualStyle(EStyle::RowStyle);
    row.Update();
    EXPECT_TRUE(row.lines()->gameObject()->active());
    EXPECT_EQ("ERROR LINE", row.label());

    // the arrow at half scale at the left edge, the feedback bar along it
    EXPECT_FALSE(row.isArrowSubMenuVisible());
    row.set_isArrowSubMenuVisible(true);
    row.set_isFeedbackBarVisible(true);
    EXPECT_TRUE(row.isArrowSubMenuVisible());
    EXPECT_TRUE(row.isFeedbackBarVisible());
    EXPECT_FLOAT_EQ(0.5f, row.arrowSubMenu()->scale().x);
    EXPECT_NEAR(0, row.arrowSubMenu()->gameObject()->transform().localPosition().x, 1e-5f);
    EXPECT_NEAR(0.005f, row.feedbackBar()->size().x, 1e-6f);
}

TEST_F(ErrorRowTest, DestroyingTheRowFreesItsMeshes) {
    auto& row = NewRow();
    Frames(1);
    std::weak_ptr<engine::Mesh> separator = row.lines()->mesh();
    std::weak_ptr<engine::Mesh> icon = row.errorIcon()->mesh();
    ASSERT_FALSE(separator.expired());
    ASSERT_FALSE(icon.expired());
    m_shell->sceneObject()->Destroy();
    Frames(1);
    EXPECT_TRUE(separator.expired());
    EXPECT_TRUE(icon.expired());
}
