// Headless screens of the value rows of this folder on a started GUI system with the real
// Tav skin at 1080 x 1920, compared with their reviewed references: a seeker tile in
// Selection mode with its previous scenario playing, and a drop-down row as a list row and
// as a tile (whose square field shows the chosen entry's icon).
#include "tests/widgets/WidgetsTestSupport.h"

#include "toolkit/core/kplGui3dAtlas.h"
#include "widgets/values/kplGui3dTavRowDropDownPro.h"
#include "widgets/values/kplGui3dTavRowSeekerPro.h"

#include <utility>

using namespace widgets_test;
using EStyle = kplGui3dItemEVisualStyle;
using ESeekerValue = kpl::Ruvo::SceneGraph::ESeekerValue;

namespace {

class ScreenshotValueRowsTest : public WidgetsScreenTest {
protected:
    void SetUp() override {
        WidgetsScreenTest::SetUp();
        if (!StartScreen()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
        R = RowH();
    }
    // One of the skin's general icons, white.
    static IconModel Icon(const char* name) {
        IconModel icon;
        const auto atlas = Skin().icons();
        const engine::Vector4 cell = atlas->Get(name);
        icon.set_Icon(atlas->texture());
        icon.set_IconTextureSize({cell.x, cell.y, 0});
        icon.set_IconTextureOffset({cell.z, cell.w, 0});
        icon.set_IconTextureColor({255, 255, 255, 255});
        return icon;
    }
    kplGui3dTavRowDropDownProController& DropDown(EStyle style) {
        auto& row = Make<kplGui3dTavRowDropDownPro>("drop-down");
        row.item()->set_eVisualStyle(style);
        if (style == EStyle::RowStyle)
            Place(*row.item(), -0.5f, 0.2f, 1.0f, R);
        else
            Place(*row.item(), -R, 0.2f, 2 * R, 2 * R);
        row.baseItemRow()->set_label("Fan speed");
        // entries with the skin's icons: a square field shows the chosen entry's icon
        const auto atlas = Skin().icons();
        const std::pair<const char*, const char*> entries[] = {
            {"Low", "min_volume"}, {"Medium", "medium_volume"}, {"High", "max_volume"}};
        for (const auto& [name, icon] : entries) row.AddItem(name, atlas->texture(), atlas->Get(icon));
        row.Update();
        row.set_selectedItem(1);
        return row;
    }
    float R = 0;
};

} // namespace

TEST_F(ScreenshotValueRowsTest, SeekerTileInSelectionModeWithThePreviousScenarioPlaying) {
    auto& row = Make<kplGui3dTavRowSeekerPro>("seeker");
    row.item()->set_eVisualStyle(EStyle::SummaryStyle);
    Place(*row.item(), -1.5f * R, 0.2f, 3 * R, R);
    row.SetIcon(Icon("previous"), Icon("next"));
    row.set_interactionMode(ESeekerInteractionMode::Selection);
    row.Update();
    row.SetValue(ESeekerValue::PrevPlay);
    CheckControl(*row.item(), "values_seeker_selection.png");
}

TEST_F(ScreenshotValueRowsTest, DropDownRowAndTile) {
    for (EStyle style : {EStyle::RowStyle, EStyle::IconStyle}) {
        auto& row = DropDown(style);
        CheckControl(*row.item(), style == EStyle::RowStyle ? "values_drop_down_row.png" : "values_drop_down_tile.png");
        row.item()->gameObject()->Destroy();
        Frames(1);
    }
}
