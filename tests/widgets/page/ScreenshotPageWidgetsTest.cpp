// Headless screens of the page components: icon tiles (with timer icon and feedback
// bar, in the editing look with its edit button, disabled), the error row as a list row
// and as a tile, and the plain item.
#include "tests/widgets/rows/CommandRowTestSupport.h"

#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "widgets/page/kplGui3dTavErrorRowPro.h"
#include "widgets/page/kplGui3dTavIconPro.h"
#include "widgets/page/kplGui3dTavItemPro.h"

#include <algorithm>
#include <memory>
#include <string>

using namespace widgets_test;
using EStyle = kplGui3dItemEVisualStyle;
#include <algorithm>

namespace {

class ScreenshotPageWidgetsTest : public CommandRowFixture<WidgetsScreenTest> {
protected:
    static std::shared_ptr<IconModel> SheetIcon(const char* name) {
        const kplIGui3dSkinPro& skin = Skin();
        const engine::Vector4 cell = skin.tavIcons()->Get(name);
        auto icon = std::make_shared<IconModel>();
        icon->set_Icon(skin.tavIcons()->texture());
        icon->set_IconTextureSize({cell.x, cell.y, 0});
        icon->set_IconTextureOffset({cell.z, cell.w, 0});
        icon->set_IconTextureColor(engine::Color32(255, 255, 255, 255));
        icon->set_IconSelected(skin.tavIcons()->texture());
        icon->set_IconSelectedTextureSize({cell.x, cell.y, 0});
        icon->set_IconSelectedTextureOffset({cell.z, cell.w, 0});
        icon->set_IconSelectedTextureColor(engine::Color32(skin.tavSelectionColor()));
        return icon;
    }
    kplGui3dTavIconProController& Icon(const char* caption, float x, float y, float side) {
        auto& icon = MakeRow<kplGui3dTavIconPro>(caption, side, side * 1.2f, EStyle::RowStyle, x, y).controller();
        icon.set_icon(SheetIcon("lock"));
        icon.text()->set_text(caption);
        icon.set_fontSize(0.25f * RowH());
        icon.Update();
        return icon;
    }
    // Three icon tiles in a row, two error rows and a plain item under them.
    void Lay(float W) {
        const float R = RowH();
        // tiles about two rows high, as the app's icon bars lay them whatever the width
        const float left = -W / 2, side = std::min(W / 4, 2.2f * R);
        auto& timed = Icon("Timed", left + side * 0.25f, 0.9f, side);
        timed.set_isTimed(true);
        timed.set_isFeedbackBarVisible(true);
        auto& editing = Icon("Editing", left + side * 1.5f, 0.9f, side);
        editing.set_isTimerMode(true);
        editing.set_isEditable(true);
        editing.Update();
        auto& disabled = Icon("Disabled", left + side * 2.75f, 0.9f, side);
        disabled.set_IsDisable(true);

        float y = 0.9f - side * 1.4f;
        auto& row = MakeRow<kplGui3dTavErrorRowPro>("errorRow", W, R, EStyle::RowStyle, left, y).controller();
        row.Update();
        y -= 1.5f * R;
        auto& tile =
            MakeRow<kplGui3dTavErrorRowPro>("errorTile", 2 * R, 2 * R, EStyle::IconStyle, left + R, y).controller();
        tile.Update();

        auto* item =
            dynamic_cast<kplIGui3dTavItemProController*>(kplGui3dSystem::Create3d("Create3dTavItemPro").controller);
        ASSERT_NE(nullptr, item);
        item->item()->set_layer(kpl::Stage::Gui::System::mainLayerID());
        Place(*item->item(), left + 4 * R, y, 3 * R, 2 * R);
        item->text()->set_text("Plain item");
        item->Update();
        Frames(2);
    }
};

} // namespace

TEST_F(ScreenshotPageWidgetsTest, PageWidgetsUpright) {
    if (!StartScreen()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    kplGui3dTavItemPro::InstallCreator();
    PinRowHeight(0.12f);
    Lay(1.05f);
    Check("page_widgets.png");
    kplGui3dTavItemPro::InstallCreator(false);
}

TEST_F(ScreenshotPageWidgetsTest, PageWidgetsLandscape) {
    if (!StartScreen(1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    kplGui3dTavItemPro::InstallCreator();
    // the row height the app takes on this screen, not the upright one pinned
    vnUtility::set_scaleFactor(1);
    Lay(2.4f);
    Check("page_widgets_landscape.png");
    kplGui3dTavItemPro::InstallCreator(false);
}
