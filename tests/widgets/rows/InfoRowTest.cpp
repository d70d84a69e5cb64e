// The info row: the value text's font on floor plans and map templates, its place in a
// list row, taps only in timer mode, the edit icon of the EditUI mode, the blink on the
// local clock's seconds, and the parts of a disabled or hidden row.
#include "tests/widgets/rows/InfoRowsTestSupport.h"

#include "services/vnUtility.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "widgets/rows/kplGui3dTavRowInfoPro.h"
#include "widgets/rows/kplGui3dTavRowProController.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace rows_test;
using Row = kplGui3dTavRowInfoProController;
using Style = kplGui3dItemEVisualStyle;

namespace {

class InfoRowTest : public InfoRowsTest {
protected:
    Row& NewInfo(float y, Style style = Style::RowStyle) {
        Row& row = NewRow<kplGui3dTavRowInfoPro>("info", y);
        row.item()->set_eVisualStyle(style);
        row.baseItemRow()->set_label("Temperature");
        row.SetValue("21.5 °C");
        row.Update();
        return row;
    }
    static kplIGui3dMeshText& Value(const Row& row) { return *row.info()->text(); }
    static kplIGui3dItem& ValueItem(const Row& row) { return *row.info()->item(); }
    // What a label shows (after its cut or its line breaks).
    static std::string Shown(const kplIGui3dMeshText& text) {
        return dynamic_cast<const kplGui3dMeshText&>(text).shownText();
    }
};

} // namespace

TEST_F(InfoRowTest, FloorPlanFontFollowsTheCanvasAndTheScaleFactor) {
    StartPanels();
    ASSERT_FLOAT_EQ(0.05f, kplGui3dSystem::fontSize());
    struct Case {
        float mapHSize, scale;
        bool inMapTemplate;
        float fontSize, characterSize;
        bool v2;
    };
    const float keep = -1; // the label's own character size stays
    const Case cases[] = {
        {384, 1.5f, false, 0.06f, keep, false}, // 1.5 x 0.02 / 0.5
        {384, 0.5f, false, 0.04f, keep, false}, // a factor below 1 counts as 1
        {0, 1.5f, false, 1, keep, false},
        {768, 0, false, 1, keep, false},
        // in a template the tile sizes it: a quarter of its height per unit of the factor
        // (fontSize as that share), at most 0.7 of it, narrowed to fit inside the round tile
        {768, 0, true, 0, keep, false},
        {768, 1, true, 0.25f, keep, false},
        {768, 2.5f, true, 0.625f, keep, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mapHSize << " " << c.scale << " " << c.inMapTemplate);
        Row& row = NewInfo(0.3f, Style::IconStyle);
        const float before = Value(row).characterSize();
        row.set_mapHSize(c.mapHSize);
        row.set_isInMapTemplate(c.inMapTemplate);
        row.set_textScaleFactor(c.scale); // lays the row out
        if (!c.inMapTemplate) {
            EXPECT_NEAR(c.fontSize, Value(row).fontSize(), 1e-5);
        } else if (c.scale <= 0) {
            EXPECT_NEAR(0.0001f, Value(row).fontSize(), 1e-7);
        } else {
            const engine::Vector3 tile = row.item()->size();
            EXPECT_LE(Value(row).fontSize(), c.fontSize * tile.y + 1e-5);
            EXPECT_GT(Value(row).fontSize(), 0.0f);
            EXPECT_LE(Value(row).MeasureText(Value(row).text()).x, tile.x * 1.05f);
        }
        EXPECT_NEAR(c.characterSize == keep ? before : c.characterSize, Value(row).characterSize(), 1e-6);
        EXPECT_EQ(c.v2, Value(row).isV2());
        // the tile draws no background; its value, where it fits, stands in the tile's middle
        EXPECT_TRUE(row.baseItemRow()->withoutBackground());
        EXPECT_EQ(row.item()->size(), ValueItem(row).size());
        const bool fits = Value(row).textBounds().size().y <= row.item()->bounds().size().y;
        if (c.scale > 0 && fits) ExpectCentredIn(Value(row), *row.item());
        row.item()->gameObject()->Destroy();
    }
}

TEST_F(InfoRowTest, ATemplateTilesValueKeepsInsideItsRoundTileAtTheTemplatesDrawnScale) {
    // A map template drawn smaller (an upright plan) or larger than its design scales its
    // tiles. A value tile is round (its waiting ring is drawn over the whole square): the
    // value's box stays inside the ring's inner edge as drawn, and is not shrunk further
    // than that needs.
    StartPanels();
    const float readable = vnUtility::ReadableFontSize();
    ASSERT_GT(readable, 0.0f);
    struct Case {
        float side, drawn;
        const char* value;
    };
    const Case cases[] = {
        {0.2f, 1.0f, "-12.5 °C"}, {0.2f, 2.5f, "-12.5 °C"}, {0.2f, 2.5f, "12.5 °C"},
        {0.6f, 1.0f, "12.5 °C"},  {0.2f, 0.3f, "-12.5 °C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side << " x " << c.drawn << " " << c.value);
        Row& row = NewInfo(0.3f, Style::IconStyle);
        row.item()->set_size({c.side, c.side, 0});
        row.item()->transform()->set_localScale({c.drawn, c.drawn, 1});
        row.SetValue(c.value);
        row.set_mapHSize(768);
        row.set_isInMapTemplate(true);
        row.set_textScaleFactor(2.5f);
        const engine::Bounds tile = row.item()->bounds(), text = Value(row).textBounds();
        // the ring's inner edge: 0.86 of the tile's half side
        const float inner = 0.86f * 0.5f * tile.size().x;
        const auto farthest = [&](float grow) {
            const float dx =
                std::max(std::fabs(text.min().x - tile.center().x), std::fabs(text.max().x - tile.center().x));
            const float dy =
                std::max(std::fabs(text.min().y - tile.center().y), std::fabs(text.max().y - tile.center().y));
            return std::hypot(dx * grow, dy * grow);
        };
        const float drawnFont = Value(row).fontSize() * std::fabs(Value(row).transform()->lossyScale().y);
        // (the glyphs stand a little off the middle of their box)
        if (farthest(1) > inner * 1.03f) {
            // a value too wide for its ring even at the readable size keeps that size, or
            // less where its tile itself is narrower
            EXPECT_LE(drawnFont, readable * 1.01f) << "the value's box inside the ring";
            EXPECT_LE(text.size().x, tile.size().x * 1.01f) << "the value within its tile";
        } else {
            EXPECT_GT(farthest(1.1f), inner) << "no smaller than the ring needs";
        }
        row.item()->gameObject()->Destroy();
    }
}

TEST_F(InfoRowTest, ARowStyleValueSharesTheRowWithTheLabelInsetFromTheEnd) {
    StartPanels();
    const float unit = vnUtility::CalculateHeightRow(0);
    const float w = 0.9f;
    const std::string longName = "Temperature of the north wing's second floor";
    const std::string longValue = "07/05/2023 10:00:00 measured by the outdoor unit";
    const std::string mediumValue = "07/05/2023 10:00";
    struct Case {
        std::string name, value;
        bool nameWhole, valueWhole;
        float valueWidth; // < 0: at least what the value needs, else this share of the row
        bool underLabel;  // the value does not fit beside the label even at the readable em
    };
    const Case cases[] = {
        {"Temperature", "21.5 °C", true, true, -1, false}, // both fit: neither cut
        {"Time", mediumValue, true, true, -1, false},      // a short label leaves the value more than half
        {longName, "21.5 °C", false, true, -1, false},     // a short value leaves the label more than half
        {longName, mediumValue, false, true, 0.5f, false}, // both long: half each, the value smaller
        {"Time", longValue, true, true, -1, false},        // beside it, smaller (down to the em)
        {longName, longValue, false, true, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " | " + c.value);
        Row& row = NewInfo(0.3f);
        row.baseItemRow()->set_label(c.name);
        row.SetValue(c.value);
        row.Update();
        const kplIGui3dItem& value = ValueItem(row);
        const kplIGui3dMeshText& label = *row.baseItemRow()->text();
        const float O = label.offset().x;
        const float h = row.item()->size().y;
        EXPECT_EQ(engine::TextAnchor::MiddleRight, Value(row).anchor());
        EXPECT_NEAR(-unit / 3, Value(row).offset().x, 1e-6);
        EXPECT_FALSE(Value(row).overflow());
        EXPECT_NEAR(w - value.size().x, value.transform()->localPosition().x, 1e-6)
            << "the value ends at the row's end";
        if (c.valueWidth > 0) {
            EXPECT_NEAR(c.valueWidth * w, value.size().x, 1e-5);
        } else if (c.valueWhole) {
            EXPECT_GE(value.size().x, Value(row).MeasureText(c.value).x + unit / 3 - 1e-5f);
        }
        EXPECT_EQ(c.valueWhole, Shown(Value(row)) == c.value) << Shown(Value(row));
        EXPECT_EQ(c.nameWhole, Shown(label) == c.name) << Shown(label);
        if (c.underLabel) {
            // the label in the upper half over the row's whole width, the value in the
            // lower half from where the label starts
            EXPECT_GT(label.offset().y, 0.1f * h);
            EXPECT_FLOAT_EQ(1, row.baseItemRow()->overflowScale().x);
            EXPECT_NEAR(w - O, value.size().x, 1e-5);
            EXPECT_LE(value.size().y, 0.5f * h + 1e-6f);
            EXPECT_LE(value.transform()->localPosition().y, -0.4f * h);
        } else {
            EXPECT_FLOAT_EQ(0, label.offset().y);
            EXPECT_NEAR(-(h - value.size().y) / 2, value.transform()->localPosition().y, 1e-6);
            // the label's region ends a third of a row before the value, or half that
            // where it lets the label show whole
            // (the label's share of the row's width)
            const float region = row.baseItemRow()->overflowScale().x * w;
            EXPECT_LE(region, w - O - value.size().x - unit / 6 + 1e-5f);
            EXPECT_GE(region, w - O - value.size().x - unit / 3 - 1e-5f);
        }
        row.item()->gameObject()->Destroy();
    }

    // a value that fitted beside its label only on a line of its own goes back beside it
    // once it is short again
    {
        Row& row = NewInfo(0.3f);
        row.SetValue(longValue);
        row.Update();
        ASSERT_GT(row.baseItemRow()->text()->offset().y, 0);
        row.SetValue("21.5 °C");
        row.Update();
        EXPECT_FLOAT_EQ(0, row.baseItemRow()->text()->offset().y);
        EXPECT_EQ("21.5 °C", Shown(Value(row)));
        EXPECT_EQ("Temperature", Shown(*row.baseItemRow()->text()));
        row.item()->gameObject()->Destroy();
    }

    // a row a little too narrow for both texts and a third of a row between them: the gap
    // narrows to keep both whole
    {
        const std::string name = "Current address", text = "192.168.1.10";
        Row& row = NewInfo(0.3f);
        row.baseItemRow()->set_label(name);
        row.SetValue(text);
        row.Update();
        const float O = row.baseItemRow()->text()->offset().x;
        const float narrow = O + row.baseItemRow()->text()->MeasureText(name).x + Value(row).MeasureText(text).x +
                             unit / 3 + 0.75f * unit / 3;
        row.item()->set_size({narrow, ValueItem(row).size().y, 0});
        row.Update();
        EXPECT_EQ(text, Shown(Value(row)));
        EXPECT_EQ(name, Shown(*row.baseItemRow()->text()));
        EXPECT_EQ(std::string::npos, Shown(*row.baseItemRow()->text()).find('\n')) << "on one line";
        row.item()->gameObject()->Destroy();
    }

    // the edit icon of the EditUI mode moves the value a further icon width in
    Row& row = NewInfo(0.3f);
    vnUtility::set_editMode(EEditMode::EditUI);
    row.set_isTimerMode(true);
    const kplIGui3dItem& icon = *row.editIcon()->item();
    ASSERT_TRUE(icon.isActive());
    EXPECT_NEAR(w - icon.size().x, icon.transform()->localPosition().x, 1e-6);
    EXPECT_NEAR(-unit / 3 - icon.size().x, Value(row).offset().x, 1e-6);
    EXPECT_EQ("21.5 °C", Shown(Value(row)));
}

// A value too long for its line takes a smaller font, down to the readable em and no
// further (the one floor of the app's texts; a row's small class is above it here).
TEST_F(InfoRowTest, AValueTooLongForItsLineShrinksDownToTheReadableEm) {
    StartPanels();
    const float em = vnUtility::ReadableFontSize();
    const float small = 0.15f * vnUtility::CalculateHeightRow(0);
    ASSERT_LT(em, small * 0.9f);
    const std::string longValue = "07/05/2023 10:00:00 measured by the outdoor unit";
    const struct Case {
        const char* what;
        std::string value;
        bool atEm; // drawn at the em (cut), else whole within its line
    } cases[] = {
        {"shrunk to fit", longValue, false},
        {"too long even at the em", longValue + " " + longValue + " " + longValue, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Row& row = NewInfo(0.3f);
        row.SetValue(c.value);
        row.Update();
        kplIGui3dMeshText& value = Value(row);
        const float sy = std::fabs(value.transform()->lossyScale().y);
        const float drawn = value.fontSize() * sy;
        EXPECT_GE(drawn, em * 0.999f);
        if (c.atEm) {
            EXPECT_LE(drawn, em * 1.03f);
            EXPECT_LT(value.fontSize(), small * 0.999f) << "below a row's small class";
        } else {
            EXPECT_EQ(c.value, Shown(value));
            EXPECT_LE(value.MeasureText(c.value).x, ValueItem(row).size().x * sy + 1e-4f);
        }
        row.item()->gameObject()->Destroy();
    }
}

TEST_F(InfoRowTest, TapsReportOnlyInTimerModeAndTheEditIconFollowsTheModeAtTheNextSet) {
    StartPanels();
    Row& list = NewInfo(0.6f);
    Row& tile = NewInfo(0.0f, Style::IconStyle);
    int taps = 0;
    list.onClickComponentCallback() += [&taps] { ++taps; };
    tile.onClickComponentCallback() += [&taps] { ++taps; };

    Tap(*list.item());
    Tap(ValueItem(list));
    Tap(*tile.item());
    EXPECT_EQ(0, taps);
    EXPECT_FALSE(tile.item()->isInteractive());

    // timer mode in another edit mode: taps report, no edit icon
    vnUtility::set_editMode(EEditMode::Timer);
    list.set_isTimerMode(true);
    tile.set_isTimerMode(true);
    EXPECT_FALSE(list.editIcon()->item()->isActive());
    EXPECT_TRUE(tile.item()->isInteractive());
    Tap(ValueItem(list));
    Tap(*tile.item());
    EXPECT_EQ(2, taps);

    // the EditUI mode alone shows nothing until isTimerMode is set again
    vnUtility::set_editMode(EEditMode::EditUI);
    EXPECT_FALSE(list.editIcon()->item()->isActive());
    list.set_isTimerMode(true);
    ASSERT_TRUE(list.editIcon()->item()->isActive());
    Tap(*list.editIcon()->item());
    EXPECT_EQ(3, taps);
    list.set_isTimerMode(false);
    EXPECT_FALSE(list.editIcon()->item()->isActive());
    Tap(*list.item());
    EXPECT_EQ(3, taps);

    // a hidden row in timer mode still reports, so the node's options stay within reach
    list.set_IsHide(true);
    list.set_isTimerMode(true);
    Tap(ValueItem(list));
    EXPECT_EQ(4, taps);
}

TEST_F(InfoRowTest, TheValueBlinksWithTheLocalSecondsAndAStoppedBlinkShowsItAtOnce) {
    StartPanels();
    Row& row = NewInfo(0.3f);
    Row& tile = NewInfo(0.0f, Style::IconStyle);
    Seconds(0.5f); // mid-second of an even second
    row.set_isBlinking(true);
    Seconds(0.25f);
    tile.set_isBlinking(true); // started later, blinks in phase
    EXPECT_EQ(0, ValueItem(row).transparency());
    EXPECT_EQ(0, tile.item()->transparency());
    Seconds(1); // odd second
    EXPECT_EQ(1, ValueItem(row).transparency());
    EXPECT_EQ(0, row.item()->transparency()); // in a list only the value blinks
    EXPECT_EQ(1, tile.item()->transparency());
    EXPECT_EQ(1, ValueItem(tile).transparency());
    Seconds(1);
    EXPECT_EQ(0, ValueItem(row).transparency());
    EXPECT_EQ(0, tile.item()->transparency());

    // switched off in an odd second: shown at once, and it stays shown
    Seconds(1);
    ASSERT_EQ(1, ValueItem(row).transparency());
    row.set_isBlinking(false);
    EXPECT_EQ(0, ValueItem(row).transparency());
    Seconds(2);
    EXPECT_EQ(0, ValueItem(row).transparency());

    // a hidden or disabled row does not blink; the setters alone leave a blink running
    tile.set_IsDisable(true);
    Seconds(1);
    tile.set_isBlinking(true);
    EXPECT_EQ(0, tile.item()->transparency());
    Seconds(1);
    EXPECT_EQ(0, tile.item()->transparency());
    tile.set_IsDisable(false);
    row.set_isBlinking(true);
    row.set_IsHide(true);
    row.set_isBlinking(true);
    Seconds(2);
    EXPECT_EQ(0, row.item()->transparency());
    EXPECT_EQ(1, ValueItem(row).transparency()); // hidden
}

TEST_F(InfoRowTest, AnInactiveRowStartsBlinkingOnlyWhenEnabledAgain) {
    StartPanels();
    Row& row = NewInfo(0.3f, Style::IconStyle);
    row.item()->set_isActive(false);
    Seconds(1.5f); // an odd second
    row.set_isBlinking(true);
    row.item()->set_isActive(true);
    Seconds(0.25f);
    EXPECT_EQ(1, row.item()->transparency());
    row.item()->set_isActive(false);
    row.set_isBlinking(false);
    row.item()->set_isActive(true);
    Seconds(1);
    EXPECT_EQ(0, row.item()->transparency());
}

TEST_F(InfoRowTest, ADisabledRowDimsItsPartsAndAFadedOutOneStaysInvisible) {
    StartPanels();
    Row& row = NewInfo(0.3f);
    const float factor = Skin().disableFactor();
    row.set_IsDisable(true);
    EXPECT_NEAR(1 - factor, ValueItem(row).transparency(), 1e-6);
    EXPECT_FALSE(ValueItem(row).isInteractive());
    row.item()->set_transparency(1);
    EXPECT_NEAR(1, ValueItem(row).transparency(), 1e-6);
    EXPECT_NEAR(1, row.editIcon()->item()->transparency(), 1e-6);
    row.item()->set_transparency(0.5f);
    EXPECT_NEAR(1 - 0.5f * factor, ValueItem(row).transparency(), 1e-6);
    row.set_IsDisable(false);
    EXPECT_NEAR(0.5f, ValueItem(row).transparency(), 1e-6);
    EXPECT_TRUE(ValueItem(row).isInteractive());
}
