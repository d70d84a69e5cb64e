// Headless screen of the read-only rows on the started GUI system with the real Tav
// skin, compared with its reviewed reference: an info row, an info colour row and an
// info colour text row as list rows and as floor-plan tiles.
#include "tests/widgets/WidgetsTestSupport.h"

#include "engine/Color.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "widgets/rows/kplGui3dTavRowInfoColorPro.h"
#include "widgets/rows/kplGui3dTavRowInfoColorTextPro.h"
#include "widgets/rows/kplGui3dTavRowInfoPro.h"
#include "widgets/rows/kplGui3dTavRowProController.h"

using namespace widgets_test;
using Style = kplGui3dItemEVisualStyle;

namespace {

class ScreenshotInfoRowsTest : public WidgetsScreenTest {
protected:
    template <class Shell>
    auto& NewRow(const char* name, float x, float y, float w, float h, Style style) {
        auto& row = Make<Shell>(name);
        Place(*row.item(), x, y, w, h);
        row.item()->set_eVisualStyle(style);
        row.baseItemRow()->set_label(name);
        return row;
    }
    // The three info rows, each (dx, dy) from the one before.
    void AddInfoRows(float x, float y, float w, float h, float dx, float dy, Style style) {
        auto& info = NewRow<kplGui3dTavRowInfoPro>("Temperature", x, y, w, h, style);
        info.SetValue("21.5 °C");
        info.set_textScaleFactor(2.5f); // lays the row out
        auto& color = NewRow<kplGui3dTavRowInfoColorPro>("Alarm", x + dx, y + dy, w, h, style);
        color.Update();
        // the alarm's bell, tinted with the state's colour
        const IconModel bell = IconModel::NotificationDefaultIcon();
        color.SetIcon(&bell, 0.75f);
        color.SetValue(0);
        color.SetColor(engine::Color::red());
        auto& text = NewRow<kplGui3dTavRowInfoColorTextPro>("Pump", x + 2 * dx, y + 2 * dy, w, h, style);
        text.SetColor(engine::Color::green());
        text.set_textScaleFactor(2.5f);
        text.SetText("Running", -1);
    }
};

} // namespace

TEST_F(ScreenshotInfoRowsTest, InfoRowsInAListAndAsFloorPlanTiles) {
    if (!StartScreen()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    AddInfoRows(-0.5f, 0.8f, 1.0f, 0.16f, 0, -0.16f, Style::RowStyle);
    AddInfoRows(-0.5f, 0.0f, 0.3f, 0.3f, 0.35f, 0, Style::IconStyle);
    Check("rows_info.png");
}
