// The chart-writer objects: the axis refresh, the series helpers, colour checks and the documents
// they write, compared with reviewed golden files and read back by the chart views' reader.
#include "core/kplException.h"
#include "platform/Culture.h"
#include "tests/support/testing/SourceDir.h"
#include "toolkit/charts/kplGui3dChartDocument.h"
#include "widgets/charts/AreaChart.h"
#include "widgets/charts/AxisChart.h"
#include "widgets/charts/BarChart.h"
#include "widgets/charts/ChartContainer.h"
#include "widgets/charts/LineChart.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace ZUrereRodaza::libs::Charts;

namespace {

// Keeps the stored order, which the tests rely on to index labels by step, and leaves out the
// title and other texts that are not value labels. The pointers refer to the axis's own elements,
// so read them before the axis is refreshed again or destroyed.
std::vector<const Text*> ValueLabels(const AxisChart& axis) {
    std::vector<const Text*> out;
    for (const Text& t : axis.texts.Texts())
        if (t.isYText()) out.push_back(&t);
    return out;
}

// Picks by the _isAxis flag alone, so a caller's own unflagged segment would be returned along
// with the lines that Refresh adds.
std::vector<const Line*> GridLines(const AxisChart& axis) {
    std::vector<const Line*> out;
    for (const Line& l : axis.lines)
        if (!l._isAxis) out.push_back(&l);
    return out;
}

// Compares with tests/fixtures/charts/<name>; TAV_UPDATE_GOLDEN=1 rewrites the file instead.
void ExpectGolden(const std::string& name, const std::string& text) {
    const std::string path = std::string(TAV_SOURCE_DIR) + "/tests/fixtures/charts/" + name;
    // In rewrite mode the helper returns without any assertion, so only the caller's other checks
    // still test the text.
    if (const char* update = std::getenv("TAV_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the return. Binary mode here and in the read below keeps line ends byte for byte.
        std::ofstream(path, std::ios::binary) << text;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    // A fatal assertion leaves only this helper, which must return void for it to compile. The
    // calling test goes on with its remaining checks.
    ASSERT_TRUE(in) << "missing golden file " << path;
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_EQ(ss.str(), text) << "differs from " << path;
}

} // namespace

TEST(ChartWriterAxis, RefreshComputesStepsLabelsAndGridLines) {
    // One range and what Refresh must make of it. Heights are shares of the range, (value - min) /
    // (max - min): in -40..40 the label 10 sits at (10 + 40) / 80 = 0.625. The maximum gets no
    // label: 0..100 with step 20 ends at 80.
    struct Case {
        double max, min;
        double step;
        std::vector<std::string> labels;
        std::vector<double> heights;
        std::vector<double> gridHeights;
    };
    const double third = 1.0 / 3.0;
    // A range on both sides of zero is walked up from zero and then down from it, so "0" and its
    // grid line at 0.5 come twice. With a minimum of zero the "0" label has no grid line. The last
    // step is 0.1f widened to double, which a plain 0.1 would not match under EXPECT_DOUBLE_EQ.
    const std::vector<Case> cases = {
        {100, 0, 20, {"0", "20", "40", "60", "80"}, {0, 0.2, 0.4, 0.6, 0.8}, {0.2, 0.4, 0.6, 0.8}},
        {40,
         -40,
         10,
         {"0", "10", "20", "30", "0", "-10", "-20", "-30"},
         {0.5, 0.625, 0.75, 0.875, 0.5, 0.375, 0.25, 0.125},
         {0.5, 0.625, 0.75, 0.875, 0.5, 0.375, 0.25, 0.125}},
        {0.3, 0, static_cast<double>(0.1f), {"0.00", "0.10", "0.20"}, {0, third, 2 * third}, {third, 2 * third}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("max " + std::to_string(c.max) + " min " + std::to_string(c.min));
        AxisChart axis;
        // The setter takes the minimum first, while the case table lists the maximum first.
        axis.setMinMax(c.min, c.max);
        axis.Refresh();
        EXPECT_DOUBLE_EQ(axis._stepValue, c.step);
        const auto labels = ValueLabels(axis);
        // Fatal, because the loop below indexes both lists with the same counter.
        ASSERT_EQ(labels.size(), c.labels.size());
        for (std::size_t i = 0; i < labels.size(); ++i) {
            EXPECT_EQ(labels[i]->TextValue(), c.labels[i]);
            // The tolerance absorbs the float step: 0.1f / 0.3 is about 5e-9 away from a third.
            EXPECT_NEAR(labels[i]->Transform().Position().y, c.heights[i], 1e-6);
            EXPECT_DOUBLE_EQ(labels[i]->Transform().Position().x, -0.05);
            EXPECT_EQ(labels[i]->TextAnchor(), "mr");
        }
        const auto grid = GridLines(axis);
        ASSERT_EQ(grid.size(), c.gridHeights.size());
        for (std::size_t i = 0; i < grid.size(); ++i) {
            EXPECT_NEAR(grid[i]->pStart.y, c.gridHeights[i], 1e-6);
            EXPECT_DOUBLE_EQ(grid[i]->pEnd.x, 1);
        }
        // the two axis lines first, the title last
        ASSERT_GE(axis.lines.size(), 2u);
        EXPECT_TRUE(axis.lines[0]._isAxis);
        EXPECT_TRUE(axis.lines[1]._isAxis);
        EXPECT_TRUE(axis.texts.Texts().back().isGTitle());
    }
}

TEST(ChartWriterAxis, RangesWithoutPositiveWidthEndWithAxisLinesOnly) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The widths are -5, 0, NaN and infinity. NaN makes every ordered comparison false, so a guard
    // that only asks whether max <= min would let it through, and an infinite width has no finite
    // step to walk with.
    for (const auto& [min, max] : std::vector<std::pair<double, double>>{{10, 5}, {3, 3}, {nan, 1}, {0, inf}}) {
        AxisChart axis;
        axis.yText = "kW";
        axis.setMinMax(min, max);
        axis.Refresh();
        EXPECT_EQ(axis.lines.size(), 2u);
        EXPECT_TRUE(ValueLabels(axis).empty());
        // The title is still written when there are no steps, and it is the only text left.
        ASSERT_EQ(axis.texts.Texts().size(), 1u);
        EXPECT_EQ(axis.texts.Texts()[0].TextValue(), "kW");
    }
}

TEST(ChartWriterAxis, ARangeFarWiderThanItsStepStillEnds) {
    AxisChart axis;
    axis.setMinMax(-1e12, 0.01); // step 0.01 from the maximum: 1e14 steps down to the minimum
    axis.Refresh();
    // The limit holds for each pass, and there is one pass up from zero and one down, hence the
    // factor of two. Without it the downward pass would try to add 1e14 labels.
    EXPECT_LE(ValueLabels(axis).size(), 2 * AxisChart::kMaxStepsPerPass);
}

TEST(ChartWriterAxis, RefreshReplacesItsOwnSegmentsAndKeepsTheCallers) {
    AxisChart axis;
    // Added before the first Refresh, so it stays at index 0. It is not an axis line, so Refresh
    // cannot tell its own grid lines from it by that flag alone.
    axis.AddLine(0.5, 0, 0.5, 1, "11223344", false); // an x-axis grid line of the caller
    axis.setMinMax(0, 100);
    axis.Refresh();
    const auto once = axis.lines.size();
    axis.Refresh();
    axis.Refresh();
    EXPECT_EQ(axis.lines.size(), once);
    EXPECT_EQ(axis.lines[0]._color + axis.lines[0]._alpha, "11223344");
    // One segment of the caller, two axis lines and four grid lines, at 20, 40, 60 and 80.
    EXPECT_EQ(axis.lines.size(), 1u + 2u + 4u);
}

TEST(ChartWriterAxis, ValueLabelsUseTheLabelCultureWithADotAndLeaveTheThreadAlone) {
    const platform::Culture* italian = platform::Culture::Get("it-IT");
    ASSERT_NE(italian, nullptr);
    // Makes a culture with a decimal comma current for the rest of the test, so a label formatted
    // with the current culture would read "0,10".
    platform::CultureScope scope(*italian);
    AxisChart axis;
    axis.setMinMax(0, 0.3);
    axis.Refresh();
    EXPECT_EQ(ValueLabels(axis)[1]->TextValue(), "0.10");
    AxisChart big;
    big.setMinMax(0, 20000); // step 2000
    // The label culture is set per axis and also brings its group separator: the first step above
    // zero, 2000, reads "2,000".
    big.setLabelCulture(platform::Culture::GetOr("en-US"));
    big.Refresh();
    EXPECT_EQ(ValueLabels(big)[1]->TextValue(), "2,000");
    // Compares addresses: after both refreshes the current culture must be the very same object,
    // not just an equal one.
    EXPECT_EQ(&platform::Culture::Current(), italian);
    EXPECT_EQ(platform::Culture::Current().decimalSeparator, ",");
}

// On the range -10..10 a value v has the height (v + 10) / 20, so zero lies at 0.5 and -5 at 0.25.
// Label positions follow from these: 0.5 - 0.03 = 0.47, 0.5 - 0.018 = 0.482 and 0.25 - 0.03 =
// 0.22.
TEST(ChartWriterBars, ValueLabelsSitUnderTheZeroLineOrUnderTheBar) {
    BarChart chart;
    chart.setMinMax(-10, 10);
    chart.unitMeasure = "kWh";
    // One value for each placement rule. 12.4 also lies above the maximum and shows the rounding
    // to "12". The bars share position and width, so x is the same for all three and only y
    // differs.
    for (const double v : {0.0, 12.4, -5.0}) {
        auto bar = std::make_shared<Bar>(0.2, 0.1);
        bar->Add(std::make_shared<BarItem>(v, "FF0000FF"));
        chart.Add(bar);
    }
    const std::string text = chart.toJSONText();
    // zero bar: the number is left out, 0.03 under its lower end (the zero line at 0.5)
    EXPECT_NE(text.find("\"name\":\" kWh\",\"x\":\"0.256\",\"y\":\"0.47\""), std::string::npos) << text;
    // positive bar: 0.018 under the zero line
    EXPECT_NE(text.find("\"name\":\"12 kWh\",\"x\":\"0.256\",\"y\":\"0.482\""), std::string::npos) << text;
    // negative bar: 0.03 under its lower end (0.25)
    EXPECT_NE(text.find("\"name\":\"-5 kWh\",\"x\":\"0.256\",\"y\":\"0.22\""), std::string::npos) << text;

    // Without a unit, a zero bar's label shrinks to the single space that separates number and
    // unit.
    BarChart plain;
    plain.setMinMax(0, 1);
    auto zero = std::make_shared<Bar>();
    zero->Add(std::make_shared<BarItem>(0, "FF0000FF"));
    plain.Add(zero);
    EXPECT_NE(plain.toJSONText().find("\"name\":\" \""), std::string::npos);

    // a format the platform rejects: no labels, and "{}" for a failed data part never arises from it
    plain.textFormatOfValue = "{0:D2}";
    // The failure empties the whole text instead of throwing or dropping just the one label.
    EXPECT_EQ(plain.toJSONText(), "");
}

TEST(ChartWriterSeries, DistributionsAndScrolling) {
    BarChart bars;
    // Bar i of n starts at i / n, here 0, 0.25, 0.5 and 0.75, and the last argument becomes the
    // width.
    bars.makeDistribution({5, 6, 7, 8}, 0.3, 0.1);
    ASSERT_EQ(bars.bars.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(bars.bars[i]->_xpos, 0.25 * static_cast<double>(i), 1e-7);
        EXPECT_DOUBLE_EQ(bars.bars[i]->_width, 0.1);
        ASSERT_EQ(bars.bars[i]->items.size(), 1u);
        EXPECT_EQ(bars.bars[i]->items[0]->_color, "FFFF00FF");
        EXPECT_DOUBLE_EQ(bars.bars[i]->Value(), 5.0 + static_cast<double>(i));
    }

    LineChart line;
    line.AddPoint(0, 1);
    line.AddPoint(0.5, 2);
    line.AddPoint(1, 3);
    // The x positions stay put while each y moves one point to the left and the new value enters
    // on the right: 1, 2, 3 becomes 2, 3, 7. An empty line has no point to take the value, so the
    // call below throws.
    line.shiftValues(7);
    ASSERT_EQ(line.points.size(), 3u);
    const double expected[3][2] = {{0, 2}, {0.5, 3}, {1, 7}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(line.points[i].x, expected[i][0]);
        EXPECT_DOUBLE_EQ(line.points[i].y, expected[i][1]);
    }
    LineChart empty;
    EXPECT_THROW(empty.shiftValues(1), kpl::kplException);

    AreaChart area;
    area.makeDistribution({1, 2, 3});
    ASSERT_EQ(area.points.size(), 3u);
    // The position is worked out in float and then widened. 2.0 / 3.0 in double differs by about
    // 2e-8, too much for this comparison.
    EXPECT_DOUBLE_EQ(area.points[2].x, static_cast<double>((1.0f / 3.0f) * 2.0f));
}

TEST(ChartWriterColours, AShortFullColourFailsAndStoresNothing) {
    LineChart line;
    AxisChart axis;
    // Lengths from zero to seven characters, since a full colour needs eight. The lambdas hold
    // references, so the same two objects can be checked for changes after the throws.
    const std::vector<std::function<void()>> setters = {
        [&] { line.setRGBAColor("FF00FF"); },      [&] { line.setBackgroundRGBAColor("1234567"); },
        [&] { axis.setTextRGBAColor(""); },        [&] { axis.setGridRGBAColor("ABC"); },
        [&] { axis.setAxisRGBAColor("0000000"); }, [&] { axis.AddLine(0, 0, 1, 1, "FFF", true); },
    };
    for (const auto& set : setters) EXPECT_THROW(set(), kpl::kplException);
    // The defaults must survive in both halves, which means the length is checked before either
    // the colour or the alpha is stored. For AddLine it must be checked before the segment is
    // appended.
    EXPECT_EQ(line._color + line._alpha, "FF0000FF");
    EXPECT_EQ(line._backgroundColor + line._backgroundAlpha, "00000000");
    EXPECT_EQ(axis._colorText + axis._alphaText, "FFFFFFFF");
    EXPECT_EQ(axis._colorGrid + axis._alphaGrid, "FFFFFFFF");
    EXPECT_EQ(axis._colorAxis + axis._alphaAxis, "FFFFFFFF");
    EXPECT_TRUE(axis.lines.empty());
    line.setRGBAColor("12345678AB"); // longer: the first eight characters
    EXPECT_EQ(line._color + line._alpha, "12345678");
}

TEST(ChartWriterDocument, EmptyContainerWritesEmptyArrays) {
    ChartContainer container;
    // Both keys are written even when there is nothing to put in them.
    EXPECT_EQ(container.toJSONString(), "{\"text\":[],\"data\":[]}");
}

TEST(ChartWriterDocument, LineThenAreaMatchesGoldenAndReadsBack) {
    const platform::Culture* italian = platform::Culture::Get("it-IT");
    ASSERT_NE(italian, nullptr);
    platform::CultureScope scope(*italian); // a comma culture: the writer still writes "."
    ChartContainer container;
    auto line = std::make_shared<LineChart>();
    line->lineTitle = "Power";
    line->setMinMax(-0.5, 1500.25);
    line->setRGBAColor("00FF00CC");
    line->AddPoint(0, 0.123456);
    // This value and 0.99995 lie halfway between two four-decimal numbers, so the golden file pins
    // how the line's rounding treats such ties.
    line->AddPoint(0.5, 0.00005);
    line->AddPoint(1, 0.99995);
    auto area = std::make_shared<AreaChart>();
    area->setBackgroundRGBAColor("0000FF44");
    area->setMinMax(0, 1e15);
    area->AddPoint(0, 0.123456);
    area->AddPoint(1, 0.00001);
    container.Add(line);
    container.Add(area);
    // Add sets a plain pointer back to the container, so a series that outlives its container must
    // not follow it.
    EXPECT_EQ(line->container, &container);
    const std::string doc = container.toJSONString();
    ExpectGolden("writer-line-area.json", doc);
    EXPECT_NE(doc.find("\"x\":\"0\", \"y\":\"0.1235\""), std::string::npos);   // line: rounded
    EXPECT_NE(doc.find("\"x\":\"0\", \"y\":\"0.123456\""), std::string::npos); // area: as it is
    EXPECT_NE(doc.find("\"y\":\"1E-05\""), std::string::npos);
    EXPECT_NE(doc.find("\"max\":\"1E+15\""), std::string::npos);
    EXPECT_NE(doc.find("\" },],\"data\""), std::string::npos)
        << "the area's empty text part leaves an empty last element";

    // The reader has to accept the trailing comma checked above, which strict JSON forbids. It
    // returns the numbers as written, so the line's first y is 0.1235 and no longer 0.123456.
    const auto read = kplGui3dChartDocument::Read(doc, {});
    ASSERT_EQ(read.status, kplGui3dChartDocument::EStatus::Accepted) << read.error;
    ASSERT_EQ(read.series.size(), 2u);
    EXPECT_FLOAT_EQ(read.series[0].points[0].y, 0.1235f);
    EXPECT_FLOAT_EQ(read.series[1].points[0].y, 0.123456f);
}

TEST(ChartWriterDocument, BarsAxisAndFixedLabelsMatchGolden) {
    ChartContainer container;
    auto axis = std::make_shared<AxisChart>();
    axis->setMinMax(0, 100);
    axis->yText = "kW";
    axis->AddText(0.5, 0, "12", 0, textAnchor::MiddleLeft, textStyle::Normal, 6, "FFFFFFFF", false);
    // Runs after the fixed label was added, so the document shows the caller's text together with
    // the axis's own.
    axis->Refresh();
    auto bars = std::make_shared<ZuruBarChart>();
    bars->setMinMax(0, 100);
    bars->AddFasciaBar(0.1, 30, 40);
    bars->AddFasciaBar(0.3, 1, 2, 3);
    auto energy = std::make_shared<EnergyBar>(0.6, 0.2);
    energy->AddEnergy(10, 20, 30);
    bars->Add(energy);
    bars->Add(std::make_shared<Bar>()); // no steps: an empty element in "bars"
    auto standard = std::make_shared<Bar>();
    standard->Add(std::make_shared<BarItem>(5, "00FF00FF"));
    bars->Add(standard);
    auto update = std::make_shared<LineChartValueUpdateOnTheRight>();
    update->AddPoint(0, 0);
    update->AddPoint(1, 1);
    container.Add(axis);
    container.Add(bars);
    container.Add(update);
    const std::string doc = container.toJSONString();
    ExpectGolden("writer-axis-bars.json", doc);
    // an axis whose series colour was never set: the defaults, each segment's own colour in "colors"
    EXPECT_NE(doc.find("\t\"rgba\":\"FF0000FF\",\t\"points\":[{\"x0\""), std::string::npos);
    // A float 0.1 widened to double and written with 15 significant digits. Computing the width in
    // double would change the text and the golden file.
    EXPECT_NE(doc.find("\"w\":\"0.100000001490116\""), std::string::npos);
    EXPECT_NE(doc.find(",,{\"w\""), std::string::npos) << "the bar without steps leaves an empty element";
}

TEST(ChartWriterDocument, TextsWithQuotesAndBackslashesRoundTrip) {
    // An unescaped quote would end the string early and a lone backslash would start an escape, so
    // the text survives only if the writer escapes both and the reader undoes it.
    const std::string title = "He said \"hi\" \\o/";
    ChartContainer container;
    auto axis = std::make_shared<AxisChart>();
    axis->setMinMax(0, 10);
    axis->yText = title;
    axis->Refresh();
    auto line = std::make_shared<LineChart>();
    line->lineTitle = "tab\there";
    line->AddPoint(0, 0);
    line->AddPoint(1, 1);
    container.Add(axis);
    container.Add(line);
    const auto read =
        kplGui3dChartDocument::Read(container.toJSONString(), {kplGui3dChartDocument::EFlavour::Classic, false});
    ASSERT_EQ(read.status, kplGui3dChartDocument::EStatus::Accepted) << read.error;
    std::vector<std::string> names;
    for (const auto& l : read.labels) names.push_back(l.name);
    // Searches by name because the axis's value labels are in the same list, so no position is
    // assumed.
    EXPECT_NE(std::find(names.begin(), names.end(), title), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "tab\there"), names.end());
}
