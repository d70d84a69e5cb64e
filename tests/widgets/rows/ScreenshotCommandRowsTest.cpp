// Headless screens of the command rows: pulse, scenario and lock rows as list rows and as
// floor-plan tiles, the lock row's code field open with two digits typed, upright and
// on a landscape screen.
#include "tests/widgets/rows/CommandRowTestSupport.h"

#include "engine/Transform.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "widgets/rows/kplGui3dTavRowPulsePro.h"
#include "widgets/rows/kplGui3dTavRowScenarioPro.h"

#include <algorithm>
#include <string>

using namespace widgets_test;
using EStyle = kplGui3dItemEVisualStyle;

namespace {

class ScreenshotCommandRowsTest : public CommandRowFixture<WidgetsScreenTest> {
protected:
    // An icon of the skin's app icon sheet: white, the selection colour when selected.
    static IconModel SheetIcon(const char* name) {
        const kplIGui3dSkinPro& skin = Skin();
        const engine::Vector4 cell = skin.tavIcons()->Get(name);
        IconModel icon;
        icon.set_Icon(skin.tavIcons()->texture());
        icon.set_IconTextureSize({cell.x, cell.y, 0});
        icon.set_IconTextureOffset({cell.z, cell.w, 0});
        icon.set_IconTextureColor(engine::Color32(255, 255, 255, 255));
        icon.set_IconSelected(skin.tavIcons()->texture());
        icon.set_IconSelectedTextureSize({cell.x, cell.y, 0});
        icon.set_IconSelectedTextureOffset({cell.z, cell.w, 0});
        icon.set_IconSelectedTextureColor(engine::Color32(skin.tavSelectionColor()));
        return icon;
    }

    // Three list rows and three tiles across the width `W`, the lock row's entry open.
    void Lay(float W) {
        const float R = RowH();
        const float left = -W / 2;
        float y = 0.8f;
        auto& pulse = MakeRow<kplGui3dTavRowPulsePro>("pulse", W, R, EStyle::RowStyle, left, y).controller();
        pulse.baseItemRow()->set_label("Gate pulse");
        pulse.SetIcon(SheetIcon("perimeter"));
        pulse.Update();
        y -= R;
        auto& scenario = MakeRow<kplGui3dTavRowScenarioPro>("scenario", W, R, EStyle::RowStyle, left, y).controller();
        scenario.baseItemRow()->set_label("Evening scenario");
        scenario.Update();
        y -= R;
        auto& lock = MakeRow<RecordingLockPro>("lock", W, R, EStyle::RowStyle, left, y).controller();
        lock.baseItemRow()->set_label("Front door");
        lock.SetIcon(SheetIcon("lock"));
        lock.Update();

        // tiles of a floor plan: pulse, scenario, and an open lock (its selected look)
        y -= 2 * R;
        const float cell = W / 3, tile = std::min(cell * 0.8f, 3 * R);
        auto at = [&](int i) { return left + cell * i + (cell - tile) / 2; };
        auto& pulseTile =
            MakeRow<kplGui3dTavRowPulsePro>("pulse tile", tile, tile, EStyle::IconStyle, at(0), y).controller();
        pulseTile.SetIcon(SheetIcon("perimeter"));
        MakeRow<kplGui3dTavRowScenarioPro>("scenario tile", tile, tile, EStyle::IconStyle, at(1), y);
        auto& lockTile = MakeRow<RecordingLockPro>("lock tile", tile, tile, EStyle::IconStyle, at(2), y).controller();
        lockTile.baseItemRow()->set_isMapStyle(true);
        lockTile.SetIcon(SheetIcon("lock"));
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
