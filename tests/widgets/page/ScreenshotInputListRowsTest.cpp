// Headless screens of the text-input row (a list row with its text, and a floor-plan tile
// widened for an edit over the overlay) and of the dynamic list row with its list open.
#include "tests/widgets/rows/CommandRowTestSupport.h"

#include "tests/support/testing/FakeTouchScreenKeyboard.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "widgets/page/kplGui3dTavDynamicPro.h"
#include "widgets/page/kplGui3dTavInputTextPro.h"
#include "widgets/rows/kplGui3dTavRowProController.h"

#include <string>

using namespace widgets_test;
using EStyle = kplGui3dItemEVisualStyle;

namespace {

// Lays rows on a headless screen, opens them with a scripted click and hands the settled picture
// to Check under a file name for each screen shape. Row builds and styles a row, LayInputs and
// LayOpenList fill it and tap it, and the tests differ only in screen size, row height and width.
// The fake keyboard is in place from SetUp to TearDown, so the edit that a tap starts needs no
// real one.
class ScreenshotInputListRowsTest : public CommandRowFixture<WidgetsScreenTest> {
protected:
    void SetUp() override {
        CommandRowFixture::SetUp();
        tavtest::FakeTouchScreenKeyboard::Install();
    }
    void TearDown() override {
        tavtest::FakeTouchScreenKeyboard::Uninstall();
        CommandRowFixture::TearDown();
    }
    static IconModel SheetIcon(const char* name) {
        const kplIGui3dSkinPro& skin = Skin();
        // The atlas cell packs two pairs: x and y are the size of the icon's part of the shared
        // texture, z and w its offset.
        const engine::Vector4 cell = skin.tavIcons()->Get(name);
        IconModel icon;
        icon.set_Icon(skin.tavIcons()->texture());
        icon.set_IconTextureSize({cell.x, cell.y, 0});
        icon.set_IconTextureOffset({cell.z, cell.w, 0});
        icon.set_IconTextureColor(engine::Color32(255, 255, 255, 255));
        return icon;
    }
    template <class Shell>
    auto& Row(const char* label, float W, float H, EStyle style, float x, float y) {
        auto& row = MakeRow<Shell>(label, W, H, style, x, y).controller();
        row.baseItemRow()->set_label(label);
        // Text sizes are shares of the row height, so they follow the pinned value: 0.3 * 0.12 =
        // 0.036 upright, 0.3 * 0.2 = 0.06 in landscape.
        row.text()->set_fontSize(0.3f * RowH());
        row.text()->set_offset({0.25f * RowH(), 0, 0});
        row.Update();
        return row;
    }
    // A list row with its text, and a floor-plan tile whose icon was tapped.
    void LayInputs(float W) {
        const float R = RowH();
        auto& row = Row<kplGui3dTavInputTextPro>("Greeting", W, R, EStyle::RowStyle, -W / 2, 0.9f);
        row.SetValue("Welcome home");
        // Row() has already updated once with no value, so what is set afterwards needs an
        // Update() of its own.
        row.Update();
        // Starting at -0.7 R with a width of 1.4 R centres the tile on x = 0, as -W / 2 does for
        // the full row.
        auto& tile = Row<kplGui3dTavInputTextPro>("Code", 1.4f * R, 1.4f * R, EStyle::IconStyle, -0.7f * R, 0.3f);
        tile.baseItemRow()->set_isMapStyle(true);
        tile.SetIcon(SheetIcon("hand"));
        tile.SetValue("21");
        tile.Update();
        // One frame runs with the finished layout before the click position is taken from the
        // icon; the frames after the click let the edit open before the picture is checked.
        Frames(1);
        Script(At(1) + " click " + Px(*tile.icon()->item()) + "\n");
        Frames(4);
    }
    void LayOpenList(float W) {
        auto& row = Row<kplGui3dTavDynamicPro>("Scene", W, RowH(), EStyle::RowStyle, -W / 2, 0.9f);
        // The names go in before the selection, which refers to one of them by index.
        for (const char* name : {"Morning", "Evening", "Away"}) row.AddItem(name);
        row.set_selectedItem(1);
        row.Update();
        Frames(1);
        Script(At(1) + " click " + Px(*row.dropDown()->item()) + "\n");
        Frames(4);
    }
};

} // namespace

TEST_F(ScreenshotInputListRowsTest, InputRowsUpright) {
    if (!StartScreen()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    // The row height has to be pinned before the rows are laid, because LayInputs and Row read
    // RowH() at once and keep the sizes they work out from it.
    PinRowHeight(0.12f);
    LayInputs(1.05f);
    Check("input_rows_1080x1920.png");
}

TEST_F(ScreenshotInputListRowsTest, InputRowsLandscape) {
    if (!StartScreen(1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    PinRowHeight(0.2f);
    LayInputs(2.4f);
    Check("input_rows_1280x720.png");
}

TEST_F(ScreenshotInputListRowsTest, DynamicListOpenUpright) {
    if (!StartScreen()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    PinRowHeight(0.12f);
    LayOpenList(1.05f);
    Check("dynamic_list_open_1080x1920.png");
}

TEST_F(ScreenshotInputListRowsTest, DynamicListOpenLandscape) {
    if (!StartScreen(1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    PinRowHeight(0.2f);
    LayOpenList(2.4f);
    Check("dynamic_list_open_1280x720.png");
}
