// Headless screens of the base row on a started GUI system with the real Tav skin,
// compared with their reviewed references: rows in the row style at rest (upright and on
// a landscape screen; the timed row's clock readable beside its label), the waiting look
// in the three styles, and a row slid open over two option icons.
#include "tests/widgets/WidgetsTestSupport.h"

#include "services/vnUtility.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "widgets/rows/kplGui3dTavRowPro.h"

using namespace widgets_test;
using EStyle = kplGui3dItemEVisualStyle;

namespace {

class ScreenshotBaseRowTest : public WidgetsScreenTest {
protected:
    bool Begin(int width = 1080, int height = 1920) {
        if (!StartScreen(width, height)) return false;
        list = engine::SceneObject::Create("list");
        list->transform().SetParent(kpl::Stage::Gui::System::transform(), false);
        H = RowH();
        W = kpl::Stage::Gui::System::mainCamera()->worldViewDelta().x;
        list->transform().set_position({-W / 2, 0.9f, 0});
        return true;
    }
    // A row of the list's width at `row` rows down, in `style`.
    kplGui3dTavRowProController& NewRow(int row, const std::string& label, EStyle style = EStyle::RowStyle,
                                        float width = 0) {
        auto& r = Make<kplGui3dTavRowPro>("row");
        r.item()->transform()->SetParent(&list->transform(), false);
        r.item()->transform()->set_localPosition({0, -H * static_cast<float>(row), 0});
        r.item()->set_eVisualStyle(style);
        r.item()->set_size({width > 0 ? width : W, H, 0});
        r.set_label(label);
        r.Update();
        return r;
    }
    // Rows in the row style at rest: plain, with the arrow, timed, with the confirm bar,
    // disabled and required. (A bare base row in the icon or summary style draws only its
    // ground: its owners put their icon or value on it; see the waiting look below.)
    void Styles() {
        m_plain = &NewRow(0, "Living room");
        auto& arrow = NewRow(1, "Lights and blinds");
        arrow.set_isArrowSubMenuVisible(true);
        m_arrow = &arrow;
        auto& timed = NewRow(2, "Garden irrigation");
        timed.set_isTimed(true);
        m_timed = &timed;
        auto& confirmed = NewRow(3, "Heating pump");
        confirmed.set_isConfirmActionBarVisible(true);
        auto& disabled = NewRow(4, "Gate");
        disabled.set_IsDisable(true);
        disabled.Update();
        auto& required = NewRow(5, "Owner's name");
        required.set_isRequiredField(true);
        required.set_notice("Required"); // what the red edge asks for
        required.Update();
    }
    // The waiting look in the three styles, the subject of its own picture: a row (its
    // edge bar), a tile (its ring) and a summary-style row whose values were sent and
    // wait for the server's answer.
    void Waiting() {
        auto& row = NewRow(0, "Heating pump");
        row.set_isFeedbackBarVisible(true);
        auto& tile = NewRow(2, "Kitchen", EStyle::IconStyle, 2 * H);
        tile.item()->set_size({2 * H, 2 * H, 0});
        tile.set_LetterBoxFeedbackBar(true);
        tile.set_isFeedbackBarVisible(true);
        tile.Update();
        auto& summary = NewRow(4, "Cellar", EStyle::SummaryStyle, W * 0.6f);
        summary.set_isFeedbackBarVisible(true);
    }

    // The clock is a square of the label's margin at the row's left edge, drawn at 0.6 of it,
    // and the timed row's label starts where the untimed rows' labels do.
    void ExpectTheClockInTheLabelsMargin() const {
        ASSERT_NE(m_timed, nullptr);
        ASSERT_NE(m_plain, nullptr);
        ASSERT_NE(m_timed->timerIcon(), nullptr);
        const float margin = m_plain->text()->offset().x;
        EXPECT_NEAR(m_timed->timerIcon()->size().x, margin, 1e-4f) << "as wide as the margin";
        EXPECT_NEAR(m_timed->timerIcon()->scale().x, 0.6f, 1e-6f);
        EXPECT_NEAR(m_timed->timerIcon()->gameObject()->transform().position().x, list->transform().position().x, 1e-4f)
            << "at the row's left edge";
        EXPECT_NEAR(m_timed->text()->offset().x, margin, 1e-4f) << "the label in the column";
    }

    // The sub-menu arrow's square is the label's margin of a plain row, 0.4 of a row, its
    // chevron drawn at half of it, and it stands in that margin, clear of the label.
    void ExpectTheArrowAtHalfTheMarginBesideTheLabel() const {
        ASSERT_NE(m_arrow, nullptr);
        ASSERT_NE(m_plain, nullptr);
        const kplGui3dMesh* arrow = m_arrow->arrowSubMenu();
        ASSERT_NE(arrow, nullptr);
        const float margin = 0.4f * vnUtility::CalculateHeightRow(0);
        EXPECT_NEAR(margin, m_plain->text()->offset().x, 1e-5f);
        EXPECT_NEAR(margin, m_arrow->text()->offset().x, 1e-5f) << "the arrow widens no margin";
        const float drawn = arrow->size().x * arrow->scale().x;
        EXPECT_NEAR(0.5f * margin, drawn, 1e-5f);
        const float right = arrow->gameObject()->transform().position().x + (arrow->size().x + drawn) / 2;
        EXPECT_GE(m_arrow->text()->textBounds().min().x, right);
    }

    engine::SceneObject* list = nullptr;
    kplGui3dTavRowProController* m_arrow = nullptr;
    kplGui3dTavRowProController* m_timed = nullptr;
    kplGui3dTavRowProController* m_plain = nullptr;
    float H = 0, W = 0;
};

} // namespace

TEST_F(ScreenshotBaseRowTest, RowsInTheRowStyle) {
    if (!Begin()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Styles();
    ExpectTheClockInTheLabelsMargin();
    ExpectTheArrowAtHalfTheMarginBesideTheLabel();
    Check("rows_base_styles.png");
}

TEST_F(ScreenshotBaseRowTest, RowsInTheRowStyleOnALandscapeScreen) {
    if (!Begin(1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Styles();
    ExpectTheClockInTheLabelsMargin();
    ExpectTheArrowAtHalfTheMarginBesideTheLabel();
    Check("rows_base_styles_landscape.png");
}

TEST_F(ScreenshotBaseRowTest, TheWaitingLookInTheThreeStyles) {
    if (!Begin()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Waiting();
    Frames(2);
    Check("rows_base_waiting.png");
}

TEST_F(ScreenshotBaseRowTest, ARowSlidOpenOverTwoOptions) {
    if (!Begin()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    NewRow(0, "Living room");
    auto& open = NewRow(1, "Favourite scene");
    // the bin drawn white on its red ground, as the favourites list shows it
    IconModel remove = IconModel::DeleteIcon();
    remove.set_IconTextureColor({255, 255, 255, 255});
    open.SetOptions({remove, IconModel::TimerIcon()});
    NewRow(2, "Kitchen");
    open.Show();
    Frames(10, 0.01);
    ASSERT_FALSE(open.isOnAnimation());
    Check("rows_base_options_open.png");
}
