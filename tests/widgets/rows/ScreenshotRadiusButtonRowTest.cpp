// Headless screen of three radius-button rows of a single-choice list on the started GUI
// system with the real Tav skin, the last one selected with its text field, compared
// with its reviewed reference.
#include "tests/widgets/WidgetsTestSupport.h"

#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplGui3dTavRowRadiusButtonPro.h"

using namespace widgets_test;

namespace {
class ScreenshotRadiusButtonRowTest : public WidgetsScreenTest {};
} // namespace

TEST_F(ScreenshotRadiusButtonRowTest, ThreeRowsOneSelectedWithItsField) {
    if (!StartScreen()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    const char* names[] = {"Off", "Eco", "Custom"};
    for (int i = 0; i < 3; ++i) {
        auto& row = Make<kplGui3dTavRowRadiusButtonPro>(names[i]);
        Place(*row.item(), -0.5f, 0.5f - 0.16f * i, 1.0f, 0.16f);
        row.item()->mesh()->set_color(Skin().tavBackgroundColorA());
        row.baseItemRow()->set_label(names[i]);
        row.set_id(i);
        row.set_inputEnabled(i == 2);
        row.set_radiusEnabled(true);
        if (i == 2) row.set_textValue("19.5 °C");
        row.Update();
        row.set_radiusValue(i == 2);
    }
    Check("rows_radius.png");
}
