// The info colour text row: a new row's text and colour, the font size a caller fixes
// (kept in list and summary rows, not on floor plans), the label offset a caller moves,
// and fields that wait for the next layout.
#include "tests/widgets/rows/InfoRowsTestSupport.h"

#include "services/vnUtility.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/rows/kplGui3dTavRowInfoColorTextPro.h"
#include "widgets/rows/kplGui3dTavRowProController.h"

#include <cmath>

using namespace rows_test;
using Row = kplGui3dTavRowInfoColorTextProController;
using Style = kplGui3dItemEVisualStyle;

namespace {

class InfoColorTextRowTest : public InfoRowsTest {
protected:
    Row& NewText(float y, Style style = Style::RowStyle) {
        Row& row = NewRow<kplGui3dTavRowInfoColorTextPro>("infoColorText", y);
        row.item()->set_eVisualStyle(style);
        row.baseItemRow()->set_label("Status");
        row.Update();
        return row;
    }
    static kplIGui3dMeshText& Value(const Row& row) { return *row.infoText()->text(); }
    static float Unit() { return vnUtility::CalculateHeightRow(0); }
};

} // namespace

TEST_F(InfoColorTextRowTest, ANewRowShowsItsPlaceholderTextInTheSkinsColour) {
    StartPanels();
    Row& row = NewText(0.3f);
    EXPECT_EQ("textInfoColor", row.infoText()->textValue());
    EXPECT_EQ(Skin().textColor(), row.infoText()->textColor());
    row.SetColor(engine::Color::yellow());
    row.SetText("Running", -1);
    EXPECT_EQ("Running", Value(row).text());
    EXPECT_EQ(engine::Color::yellow(), row.infoText()->textColor());
}

TEST_F(InfoColorTextRowTest, AFixedFontSizeIsKeptInListAndSummaryRowsButNotOnFloorPlans) {
    StartPanels();
    for (Style style : {Style::RowStyle, Style::SummaryStyle}) {
        SCOPED_TRACE(ToString(style));
        Row& row = NewText(0.3f, style);
        row.SetText("auto", -1);
        EXPECT_NEAR(Unit() * 0.3f, Value(row).fontSize(), 1e-6);
        EXPECT_FALSE(row.baseItemRow()->customFont());
        row.SetText("fixed", 0.05f);
        row.SetText("still fixed", -1);
        row.Update();
        EXPECT_NEAR(0.05f, Value(row).fontSize(), 1e-6);
        EXPECT_NEAR(0.05f, row.baseItemRow()->text()->fontSize(), 1e-6);
        EXPECT_TRUE(row.baseItemRow()->customFont());
        row.item()->gameObject()->Destroy();
    }
    Row& tile = NewText(0.3f, Style::IconStyle);
    tile.set_mapHSize(384);
    tile.set_textScaleFactor(1.5f);
    tile.SetText("tile", 0.05f);
    EXPECT_NEAR(0.06f, Value(tile).fontSize(), 1e-5);
    ExpectCentredIn(Value(tile), *tile.item());
}

TEST_F(InfoColorTextRowTest, TheLabelOffsetAndTheValueInsetTakeEffectAtTheNextLayout) {
    StartPanels();
    Row& row = NewText(0.3f);
    // -1: the label keeps the base row's offset, the value is inset by a third of a row
    EXPECT_NEAR(-Unit() / 3, Value(row).offset().x, 1e-6);
    const float standard = row.baseItemRow()->text()->offset().x;
    EXPECT_GT(standard, 0);

    row.set_textXOffest(0);
    EXPECT_NEAR(standard, row.baseItemRow()->text()->offset().x, 1e-6);
    row.Update();
    // without ignoreTextOffset the base row puts its offset back; the label keeps the row
    // less the value and a third of a row between them
    EXPECT_NEAR(standard, row.baseItemRow()->text()->offset().x, 1e-6);
    const float w = row.item()->size().x, v = row.infoText()->item()->size().x;
    EXPECT_NEAR((w - standard - v - Unit() / 3) / w, row.baseItemRow()->overflowScale().x, 1e-6);
    EXPECT_NEAR(-Unit() / 3, Value(row).offset().x, 1e-6); // left as it was

    row.baseItemRow()->set_ignoreTextOffset(true);
    row.Update();
    EXPECT_NEAR(0, row.baseItemRow()->text()->offset().x, 1e-6);
}

TEST_F(InfoColorTextRowTest, TapsReportInTimerModeAndATileTakesNoneOutsideIt) {
    StartPanels();
    Row& row = NewText(0.6f);
    Row& tile = NewText(0.0f, Style::IconStyle);
    int taps = 0;
    row.onClickComponentCallback() += [&taps] { ++taps; };
    tile.onClickComponentCallback() += [&taps] { ++taps; };
    Tap(*row.infoText()->item());
    EXPECT_EQ(0, taps);
    EXPECT_TRUE(row.infoText()->item()->isInteractive());
    EXPECT_FALSE(tile.item()->isInteractive());
    EXPECT_FALSE(tile.infoText()->item()->isInteractive());
    row.set_isTimerMode(true);
    tile.set_isTimerMode(true);
    Tap(*row.infoText()->item());
    Tap(*tile.item());
    EXPECT_EQ(2, taps);
}

// A value too long for its share of the row (the server time beside a long label) is drawn
// smaller until it fits, never below the readable em, and each layout starts
// again from the row's own size (no shrinking layout after layout).
TEST_F(InfoColorTextRowTest, AValueThatDoesNotFitIsDrawnSmallerDownToTheReadableEm) {
    StartPanels();
    const float readable = vnUtility::ReadableFontSize();
    struct Case {
        const char* value;
        float width; // of the row
        bool fits;   // at the readable em or above
    };
    for (const Case c :
         {Case{"07/05/2023 10:42:00", 0.9f, true}, Case{"Tuesday 07/05/2023 10:42:00 +02:00 summer", 0.5f, true},
          Case{"Tuesday 07/05/2023 10:42:00 +02:00 summer time of the central european zone", 0.3f, false}}) {
        SCOPED_TRACE(c.value);
        Row& r = NewText(0.3f);
        r.baseItemRow()->set_label("Connection name");
        r.item()->set_size({c.width, 0.1f, 0});
        r.SetText(c.value, -1);
        r.Update();
        const float font = Value(r).fontSize();
        const float smallest = readable / std::fabs(Value(r).transform()->lossyScale().y);
        EXPECT_LT(font, Unit() * 0.3f);
        EXPECT_GE(font + 1e-6f, std::min(smallest, Unit() * 0.3f));
        const float room = r.infoText()->item()->size().x + Value(r).offset().x;
        if (c.fits)
            EXPECT_LE(Value(r).MeasureText(c.value).x, room + 1e-5f);
        else
            EXPECT_NEAR(font, smallest, smallest * 1e-3f);
        r.Update();
        EXPECT_NEAR(font, Value(r).fontSize(), 1e-6f);
        r.SetText("on", -1);
        r.Update();
        EXPECT_NEAR(Unit() * 0.3f, Value(r).fontSize(), 1e-6f); // a short value is back at the row's size
        r.item()->gameObject()->Destroy();
    }
}
