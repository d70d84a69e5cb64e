// Headless screens of the launcher rows on a started GUI system with the real Tav skin,
// compared with their reviewed references: the map-template, PIN-pad and remote-control
// rows in the row style and a remote-control row as a floor-plan tile, each with an icon
// of its own as the scene gives it (the skin's remote-control picture they show before
// is a phone).
#include "tests/widgets/WidgetsTestSupport.h"

#include "toolkit/core/kplGui3dAtlas.h"
#include "widgets/rows/kplGui3dTavRemoteControlRowPro.h"
#include "widgets/rows/kplGui3dTavRowMapTemplatePro.h"
#include "widgets/rows/kplGui3dTavRowPinPadPro.h"

using namespace widgets_test;
using EStyle = kplGui3dItemEVisualStyle;

namespace {

class ScreenshotLauncherRowsTest : public WidgetsScreenTest {
protected:
    void SetUp() override {
        WidgetsScreenTest::SetUp();
        if (!StartScreen()) return;
        list = engine::SceneObject::Create("list");
        list->transform().SetParent(kpl::Stage::Gui::System::transform(), false);
        H = RowH();
        W = kpl::Stage::Gui::System::mainCamera()->worldViewDelta().x;
        list->transform().set_position({-W / 2, 0.9f, 0});
    }
    // A row of the list's width at `row` rows down, in `style`.
    template <class Shell>
    auto& NewRow(int row, const std::string& label, EStyle style = EStyle::RowStyle) {
        auto& r = Make<Shell>("launcher");
        r.item()->transform()->SetParent(&list->transform(), false);
        r.item()->transform()->set_localPosition({0, -H * static_cast<float>(row), 0});
        r.item()->set_eVisualStyle(style);
        r.item()->set_size({W, H, 0});
        r.baseItemRow()->set_label(label);
        r.Update();
        return r;
    }
    engine::SceneObject* list = nullptr;
    float H = 0, W = 0;
};

} // namespace

TEST_F(ScreenshotLauncherRowsTest, TheThreeLaunchersInARowListAndATile) {
    if (!list) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    // the house for the plan of its ground floor
    auto& plan = NewRow<kplGui3dTavRowMapTemplatePro>(0, "Ground floor");
    plan.SetIcon(SkinIcon("logo"));
    plan.Update();
    auto& pin = NewRow<kplGui3dTavRowPinPadPro>(1, "Alarm keypad");
    // a key for the keypad, a television for the TV's remote control
    IconModel key;
    key.set_Icon(kpl::Stage::Gui::System::skin()->tavPinTexture());
    key.set_IconTextureColor({255, 255, 255, 255});
    pin.SetIcon(key);
    auto& remote = NewRow<kplGui3dTavRemoteControlRowPro>(2, "Living room TV");
    remote.SetIcon(SkinIcon("player_device"));
    remote.Update();

    // the bedroom TV's remote control as a tile on a floor plan, below the list: where the
    // plan puts it, inside the plan's own edges (a tile shows no caption: the plan's labels
    // name its places)
    auto& tile = NewRow<kplGui3dTavRemoteControlRowPro>(4, "Bedroom TV", EStyle::IconStyle);
    tile.item()->set_size({2 * H, 2 * H, 0});
    tile.item()->transform()->set_localPosition({H, -4 * H, 0});
    tile.SetIcon(SkinIcon("player_device"));
    tile.Update();
    Check("rows_launchers.png");
}
