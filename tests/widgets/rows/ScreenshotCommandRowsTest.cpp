// Headless screens of the command rows: pulse, scenario and lock rows as list rows and as
// floor-plan tiles, the lock row's code field open with two digits typed, upright and
// on a landscape screen.
#include "tests/widgets/rows/CommandRowTestSupport.h"

#include "engine/Transform.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "widgets/rows/kplGui3dTavRowPulsePro.h"
#include "widgets/rows/kplGui3dTavRowScenarioPro.h"

#include <string>

using namespace widgets_test;
using EStyle = kplGui3dItemEVisualStyle;

namespace {

class ScreenshotCommandRowsTest : public CommandRowFixture<WidgetsScreenTest> {
protected:
    // The skin's lock icon: white when locked, the selection colour when open.
    static IconModel LockIcon() {
        const kplIGui3dSkinPro& skin = Skin();
        const engine::Vector4 cell = skin.tavIcons()->Get("lock");
        const engine::Vector4 sel = skin.tavIconsSelected() ? skin.tavIconsSelected()->Get("lock") : cell;
        IconModel icon;
        icon.set_Icon(skin.tavIcons()->texture());
        icon.set_IconTextureSize({cell.x, cell.y, 0});
        icon.set_IconTextureOffset({cell.z, cell.w, 0});
        icon.set_IconTextureColor(engine::Color32(255, 255, 255, 255));
        icon.set_IconSelected(skin.tavIconsSelected() ? skin.tavIconsSelected()->texture()
                                                      : skin.tavIcons()->texture());
        icon.set_IconSelectedTextureSize({sel.x, sel.y, 0});
        icon.set_IconSelectedTextureOffset({sel.z, sel.w, 0});
        icon.set_IconSelectedTextureColor(engine::Color32(skin.tavSelectionColor()));
        return icon;
    }

    // Three list rows and three tiles of the view's width `W`, the lock row's entry open.
    void Lay(float W) {
        const float R = RowH();
        const float left = -W / 2;
        float y = 0.8f;
        auto& pulse = MakeRow<kplGui3dTavRowPulsePro>("pulse", W, R, EStyle::RowStyle, left, y).controller();
        pulse.baseItemRow()->set_label("Gate pulse");
        pulse.Update();
        y -= R;
        auto& scenario = MakeRow<kplGui3dTavRowScenarioPro>("scenario", W, R, EStyle::RowStyle, left, y).controller();
        scenario.baseItemRow()->set_label("Evening scenario");
        scenario.Update();
        y -= R;
        auto& lock = MakeRow<RecordingLockPro>("lock", W, R, EStyle::RowStyle, left, y).controller();
        lock.baseItemRow()->set_label("Front door");
        lock.SetIcon(LockIcon());
        lock.Update();
        y -= 2 * R;
        const float tile = 2 * R;
        MakeRow<kplGui3dTavRowPulsePro>("pulse tile", tile, tile, EStyle::IconStyle, left + R, y);
        auto& scenarioTile = MakeRow<kplGui3dTavRowScenarioPro>("scenario tile", tile, tile, EStyle::IconStyle,
                                                                left + R + 1.5f * tile, y)
                                 .controller();
        scenarioTile.baseItemRow()->set_withoutBackground(true);
        scenarioTile.Update();
        auto& lockTile =
            MakeRow<RecordingLockPro>("lock tile", tile, tile, EStyle::IconStyle, left + R + 3 * tile, y).controller();
        lockTile.SetIcon(LockIcon());
        lockTile.SetValue(true);
        lockTile.Update();

        // the list row's code entry, two digits typed
        Script(At(1) + " click " + Px(*lock.component()->item()) + "\n" + At(3) + " text 12\n");
        Frames(4);
    }
};

} // namespace

TEST_F(ScreenshotCommandRowsTest, CommandRowsUpright) {
    if (!StartScreen()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    vnScreen::Init(EVnScreenOrientation::Portrait, false, false);
    Lay(kpl::Stage::Gui::System::mainCamera()->worldViewDelta().x);
    Check("command_rows_1080x1920.png");
}

TEST_F(ScreenshotCommandRowsTest, CommandRowsLandscape) {
    if (!StartScreen(1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    vnScreen::Init(EVnScreenOrientation::LandscapeLeft, false, false);
    Lay(kpl::Stage::Gui::System::mainCamera()->worldViewDelta().x * 0.8f);
    Check("command_rows_1280x720.png");
}
