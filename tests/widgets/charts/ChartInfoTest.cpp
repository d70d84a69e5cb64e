// The chart legend box: rows sharing the box's height from the top, alternating backgrounds that
// start again after RemoveAllRow, one font size for name and value, and the empty box.
#include "tests/widgets/WidgetsTestSupport.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/vnUtility.h"
#include "toolkit/core/kplGui3dMeshBorder.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "widgets/charts/kplGui3dTavChartInfoPro.h"
#include "widgets/rows/kplGui3dTavRowInfoColorTextPro.h"

#include <gtest/gtest.h>

using Box = kplGui3dTavChartInfoProController;

namespace {

class ChartInfoTest : public widgets_test::WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        // the app factory's creator: a row under the GUI root on the main layer
        vnFactory::InstallCreateInfoColorText([](const std::string& name) {
            auto& row = Make<kplGui3dTavRowInfoColorTextPro>(name.c_str());
            return kplControllerRef<kplIGui3dTavRowInfoColorTextProController>(&row, nullptr);
        });
    }
    void TearDown() override {
        vnFactory::InstallCreateInfoColorText({});
        WidgetsTest::TearDown();
    }
    Box& NewBox(float h = 0.9f) {
        Box& box = Make<kplGui3dTavChartInfoPro>("_chartInfo");
        Place(*box.item(), -0.3f, 0.5f, 0.6f, h);
        box.Update();
        return box;
    }
    static kplIGui3dItem& RowItem(const Box& box, std::size_t i) { return *box.items()[i]->item(); }
    static engine::Color Background(const Box& box, std::size_t i) { return RowItem(box, i).mesh()->color(); }
};

} // namespace

TEST_F(ChartInfoTest, RowsShareTheHeightFromTheTopAndShrinkAsRowsAreAdded) {
    StartPanels();
    Box& box = NewBox();
    box.addRow("12:30", engine::Color::white(), "", engine::Color::white());
    EXPECT_FLOAT_EQ(RowItem(box, 0).size().y, 0.9f);
    box.addRow("Power", engine::Color::red(), "1", engine::Color::white());
    EXPECT_FLOAT_EQ(RowItem(box, 0).size().y, 0.45f) << "the earlier row shrinks at once";
    box.addRow("Energy", engine::Color::green(), "2", engine::Color::white());
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        kplIGui3dItem& row = RowItem(box, i);
        EXPECT_NEAR(row.size().y, 0.3f, 1e-6f);
        EXPECT_FLOAT_EQ(row.size().x, 0.6f);
        EXPECT_NEAR(row.transform()->localPosition().y, -0.3f * static_cast<float>(i), 1e-6f);
        EXPECT_EQ(row.gameObject()->parent(), box.item()->gameObject());
        // name and value share one size
        EXPECT_FLOAT_EQ(box.items()[i]->text()->fontSize(), box.items()[i]->infoText()->text()->fontSize());
    }
    EXPECT_EQ(box.items()[1]->text()->color(), engine::Color::red());
    EXPECT_EQ(box.items()[2]->infoText()->textValue(), "2");
}

TEST_F(ChartInfoTest, UnderAScaledPlotTheTextsStayReadableOnTheScreen) {
    StartPanels();
    const float readable = vnUtility::ReadableFontSize();
    ASSERT_GT(readable, 0);
    // a short box (rows far under the readable size) at full and half world scale, with a long
    // name that must shrink to fit
    for (const float scale : {1.0f, 0.5f}) {
        SCOPED_TRACE(scale);
        Box& box = NewBox(readable * 1.2f);
        box.item()->transform()->set_localScale({scale, scale, 1});
        box.addRow("Time", engine::Color::white(), "7:12", engine::Color::white());
        box.addRow("Energy consumed by the whole house", engine::Color::white(), "0.29", engine::Color::white());
        for (std::size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            const float name = box.items()[i]->text()->fontSize();
            EXPECT_GE(name * scale, readable * 0.999f);
            EXPECT_FLOAT_EQ(name, box.items()[i]->infoText()->text()->fontSize());
            // and both fit side by side: the box grows where the floor leaves them too wide
            kplIGui3dMeshText& nameText = *box.items()[i]->text();
            kplIGui3dMeshText& valueText = *box.items()[i]->infoText()->text();
            const float needed = nameText.MeasureText(nameText.text()).x +
                                 valueText.MeasureText(box.items()[i]->infoText()->textValue()).x;
            EXPECT_LE(needed, box.item()->size().x - vnUtility::CalculateHeightRow(0) + 1e-4f);
        }
    }
}

// A row's name and value shrink alike where they do not fit side by side; a row that fits
// keeps its size.
TEST_F(ChartInfoTest, ARowTooLongShrinksItsNameAndValueAlike) {
    StartPanels();
    Box& box = NewBox(0.3f);
    box.addRow("Time", engine::Color::white(), "7:12", engine::Color::white());
    const float alone = box.items()[0]->text()->fontSize();
    box.addRow("Energy consumed by the whole house", engine::Color::white(), "0.29", engine::Color::white());
    const float size = box.items()[1]->text()->fontSize();
    EXPECT_FLOAT_EQ(box.items()[1]->infoText()->text()->fontSize(), size);
    EXPECT_LT(size, box.items()[0]->text()->fontSize()) << "only the long row shrinks";
    EXPECT_LE(box.items()[0]->text()->fontSize(), alone);
}

TEST_F(ChartInfoTest, BackgroundsAlternateAndStartAgainAfterRemoveAllRow) {
    StartPanels();
    Box& box = NewBox();
    const engine::Color a = Skin().tavBackgroundColorA(), b = Skin().tavBackgroundColorB();
    ASSERT_NE(a, b);
    for (const char* name : {"one", "two", "three"})
        box.addRow(name, engine::Color::white(), "v", engine::Color::white());
    EXPECT_EQ(Background(box, 0), a);
    EXPECT_EQ(Background(box, 1), b);
    EXPECT_EQ(Background(box, 2), a);
    box.RemoveAllRow(); // the last row removed had A
    EXPECT_TRUE(box.items().empty());
    EXPECT_TRUE(box.backgroundA());
    Frames(1);
    for (const char* name : {"one", "two", "three"}) EXPECT_EQ(box.item()->transform()->Find(name), nullptr) << name;
    EXPECT_NE(box.item()->transform()->Find("_border"), nullptr);
    box.addRow("again", engine::Color::white(), "v", engine::Color::white());
    EXPECT_EQ(Background(box, 0), a);
}

TEST_F(ChartInfoTest, AnEmptyBoxShowsItsBackgroundAndAOnePixelFrame) {
    StartPanels();
    Box& box = NewBox(0.5f);
    EXPECT_EQ(box.item()->mesh()->color(), Skin().tavBackgroundColorA());
    ASSERT_NE(box.border(), nullptr);
    EXPECT_FLOAT_EQ(box.border()->thickness(), kpl::Stage::Gui::System::mainCamera()->pixelSize().x);
    EXPECT_EQ(box.border()->size(), box.item()->size());
    EXPECT_EQ(box.border()->color(), Skin().textColor());
    EXPECT_EQ(box.label(), "");
    // layer and transparency reach the frame and the rows
    box.addRow("x", engine::Color::white(), "1", engine::Color::white());
    box.item()->set_layer(5);
    EXPECT_EQ(box.border()->gameObject()->layer(), 5);
    EXPECT_EQ(RowItem(box, 0).layer(), 5);
    box.item()->set_transparency(0.4f);
    EXPECT_FLOAT_EQ(RowItem(box, 0).transparency(), 0.4f);
}
