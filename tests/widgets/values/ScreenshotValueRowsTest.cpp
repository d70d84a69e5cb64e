// Headless screens of the value rows of this folder on a started GUI system with the real
// Tav skin at 1080 x 1920, compared with their reviewed references: an RGB colour-light
// row on at 78 % as a list row and as a tile, a HUE light row for a colour light and for a
// white-only one, a seeker tile in
// Selection mode with its previous scenario playing, and a drop-down row as a list row and
// as a tile (whose square field shows the chosen entry's icon).
#include "tests/widgets/values/ColorRowTestSupport.h"

#include "toolkit/core/kplGui3dAtlas.h"
#include "widgets/values/kplGui3dTavHUERowPro.h"
#include "widgets/values/kplGui3dTavRGBRowPro.h"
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
        InstallPresetButtons();
    }
    void TearDown() override {
        vnFactory::InstallCreateButtonPreset({});
        WidgetsScreenTest::TearDown();
    }
    // The switch's pictures: the skin's "switch_off" and "switch_on".
    static IconModel SwitchIcon() {
        IconModel icon = Icon("switch_off");
        const IconModel on = Icon("switch_on");
        icon.set_IconSelected(on.Icon());
        icon.set_IconSelectedTextureSize(on.IconTextureSize());
        icon.set_IconSelectedTextureOffset(on.IconTextureOffset());
        icon.set_IconSelectedTextureColor(on.IconTextureColor());
        return icon;
    }
    // A double row, or a tile of two row heights, at the screen's top.
    template <class Shell>
    auto& ColorRow(EStyle style, const char* label) {
        auto& row = Make<Shell>("colour row");
        row.item()->set_eVisualStyle(style);
        if (style == EStyle::RowStyle)
            Place(*row.item(), -0.5f, 0.2f, 1.0f, 2 * R);
        else
            Place(*row.item(), -R, 0.2f, 2 * R, 2 * R);
        row.baseItemRow()->set_label(label);
        row.SetIcon(SwitchIcon());
        row.Update();
        return row;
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
        row.baseItemRow()->set_label("Kitchen speaker");
        // the speaker's volume steps with the skin's loudspeaker icons: a square field shows
        // the chosen entry's icon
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

TEST_F(ScreenshotValueRowsTest, RGBRowOnAt78PercentAsRowAndTile) {
    for (EStyle style : {EStyle::RowStyle, EStyle::IconStyle}) {
        auto& row = ColorRow<kplGui3dTavRGBRowPro>(style, "Living room");
        row.setColor({200, 100, 0, 255}, false);
        CheckControl(*row.item(), style == EStyle::RowStyle ? "values_rgb_row.png" : "values_rgb_tile.png");
        row.item()->gameObject()->Destroy();
        Frames(1);
    }
}

TEST_F(ScreenshotValueRowsTest, HUERowForAColourAndAWhiteLight) {
    for (HueLightType type : {HueLightType::RGB, HueLightType::White}) {
        auto& row = ColorRow<kplGui3dTavHUERowPro>(EStyle::RowStyle, "Hue lamp");
        row.set_lightType(type);
        row.setColor({0, 90, 180, 255}, false);
        CheckControl(*row.item(), type == HueLightType::RGB ? "values_hue_rgb.png" : "values_hue_white.png");
        row.item()->gameObject()->Destroy();
        Frames(1);
    }
}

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
