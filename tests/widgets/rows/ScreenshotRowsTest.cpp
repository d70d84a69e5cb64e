// Headless screens of the switch and bar-graph rows on a started GUI system with the real
// Tav skin at 1080 x 1920, compared with their reviewed references: a switch row off and
// on as a list row and as a tile, bar-graph rows in the Square and Circle looks, and a
// list-view launcher row enabled and disabled.
#include "tests/widgets/WidgetsTestSupport.h"

#include "toolkit/core/kplGui3dAtlas.h"
#include "widgets/rows/kplGui3dTavBarGraphRowPro.h"
#include "widgets/rows/kplGui3dTavListViewRowPro.h"
#include "widgets/rows/kplGui3dTavRowSwitchPro.h"

using namespace widgets_test;
using EStyle = kplGui3dItemEVisualStyle;

namespace {

// Builds one row at a time, compares its picture with a stored reference through CheckControl, and
// destroys the row before the next look is built. SetUp has to succeed first: it starts the screen
// and stores the row height in R, from which the helpers size their rows. Each helper fixes the
// style, place, label and icons of one kind of row and sets its state, so a test body only chooses
// the variant and the matching picture name.
class ScreenshotRowsTest : public WidgetsScreenTest {
protected:
    void SetUp() override {
        WidgetsScreenTest::SetUp();
        // GTEST_SKIP returns from SetUp and keeps the test body from running, so no helper ever
        // works with R still at 0.
        if (!StartScreen()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
        R = RowH();
    }
    // The skin's "switch_off" and "switch_on" icons as the switch's pictures.
    IconModel Icon(bool on) const { return Icon(on ? "switch_on" : "switch_off"); }
    // One of the skin's general icons.
    IconModel Icon(const char* name) const {
        IconModel icon;
        const auto atlas = Skin().icons();
        // One atlas cell packs two pairs: x and y are the size of the picture, z and w its offset
        // within the shared texture. Swapping the pairs would cut out the wrong part.
        const engine::Vector4 cell = atlas->Get(name);
        icon.set_Icon(atlas->texture());
        icon.set_IconTextureSize({cell.x, cell.y, 0});
        icon.set_IconTextureOffset({cell.z, cell.w, 0});
        icon.set_IconTextureColor({255, 255, 255, 255});
        return icon;
    }
    kplGui3dTavRowSwitchProController& Switch(EStyle style, bool on) {
        auto& row = Make<kplGui3dTavRowSwitchPro>("switch");
        row.item()->set_eVisualStyle(style);
        // In both styles x is minus half the width: -0.5 for a list row 1.0 wide, -R for a square
        // tile of 2 * R.
        if (style == EStyle::RowStyle)
            Place(*row.item(), -0.5f, 0.2f, 1.0f, R);
        else
            Place(*row.item(), -R, 0.2f, 2 * R, 2 * R);
        row.baseItemRow()->set_label("Hall light");
        // The order of the arguments matters: the off picture comes first, the on picture second,
        // and SetValue below picks between them.
        row.SetIcon(Icon(false), Icon(true));
        row.Update();
        row.SetValue(on);
        return row;
    }
    kplGui3dTavRowBarGraphProController& BarGraph(EBarGraphVisual look) {
        auto& row = Make<kplGui3dTavBarGraphRowPro>("bar graph");
        row.item()->set_eVisualStyle(EStyle::RowStyle);
        Place(*row.item(), -0.5f, 0.2f, 1.0f, 2 * R);
        row.baseItemRow()->set_label("Water tank");
        // The range is set before the value: with 0 to 100, the 65 below stands at 0.65 of the
        // span.
        row.set_min(0);
        row.set_max(100);
        row.SetMeshBarGraph(look, EBarGraphOrientation::Horizontal, 10, {0, 0, 255, 255}, {0, 255, 0, 255},
                            {255, 255, 0, 255}, {255, 0, 0, 255});
        row.Update();
        row.set_value(65);
        // The caption is handed over as a string of its own, next to the number given to
        // set_value, so a change of the value has to be made in both lines.
        row.SetTextValue("65 %");
        return row;
    }
    kplGui3dTavRowListViewProController& ListView(bool disabled) {
        auto& row = Make<kplGui3dTavListViewRowPro>("list view");
        row.item()->set_eVisualStyle(EStyle::RowStyle);
        Place(*row.item(), -0.5f, 0.2f, 1.0f, R);
        row.baseItemRow()->set_label("Rooms");
        row.SetIcon(Icon("menu"));
        row.set_IsDisable(disabled);
        row.Update();
        return row;
    }
    float R = 0;
};

} // namespace

TEST_F(ScreenshotRowsTest, SwitchRowOffAndOn) {
    for (bool on : {false, true}) {
        auto& row = Switch(EStyle::RowStyle, on);
        CheckControl(*row.item(), on ? "rows_switch_on.png" : "rows_switch_off.png");
        // The next pass puts its row at the same place, so this one has to go first or two rows
        // would overlap there. The reference must not be used after this call.
        row.item()->gameObject()->Destroy();
    }
}

TEST_F(ScreenshotRowsTest, SwitchTileOffAndOn) {
    for (bool on : {false, true}) {
        auto& row = Switch(EStyle::IconStyle, on);
        CheckControl(*row.item(), on ? "rows_switch_tile_on.png" : "rows_switch_tile_off.png");
        row.item()->gameObject()->Destroy();
    }
}

TEST_F(ScreenshotRowsTest, BarGraphRowSquareAndCircle) {
    for (EBarGraphVisual look : {EBarGraphVisual::Square, EBarGraphVisual::Circle}) {
        auto& row = BarGraph(look);
        CheckControl(*row.item(),
                     look == EBarGraphVisual::Square ? "rows_bar_graph_square.png" : "rows_bar_graph_circle.png");
        row.item()->gameObject()->Destroy();
    }
}

TEST_F(ScreenshotRowsTest, ListViewLauncherRowEnabledAndDisabled) {
    for (bool disabled : {false, true}) {
        auto& row = ListView(disabled);
        CheckControl(*row.item(), disabled ? "rows_list_view_disabled.png" : "rows_list_view.png");
        row.item()->gameObject()->Destroy();
    }
}
