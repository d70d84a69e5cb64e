// The chart description model: render order, the axis items' x labels by kind and window, the
// geometry they hand out, and the item numbering.
#include "widgets/charts/ChartModel.h"
#include "core/kplException.h"
#include "platform/Culture.h"
#include "services/vnUtility.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "widgets/charts/ChartExtension.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace Assets::vn::Models::Chart::ChartModel;
using Assets::vn::Extension::ChartExtension;
using Assets::vn::Extension::EAxisXType;

namespace {

// FromParts gives an optional result that is dereferenced unchecked, so callers must pass a real
// calendar day.
platform::DateTime Date(int y, int m, int d) { return *platform::DateTime::FromParts(y, m, d); }

// The window is in the kind's own units: minutes of the day for Daily (0 to 1440), a fraction from
// 0 to 1 for the other kinds. The second colour is the grid's. Its channels differ from the white
// around it, so a grid line can be told from an axis line by colour.
ChartAxisModel Axis(EAxisXType kind, double zoomMin, double zoomMax, platform::DateTime date = Date(2024, 5, 6)) {
    return ChartAxisModel(0, 100, "kW", "FFFFFFFF", "AABBCCFF", "FFFFFFFF", kind, zoomMin, zoomMax, 0.3, date);
}

// The x labels (neither value labels nor the title) of an axis's geometry.
std::vector<TextModel> XLabels(const AxisProperty& p) {
    std::vector<TextModel> out;
    for (const auto& t : p.Texts)
        if (!t.IsYText && !t.IsGTitle) out.push_back(t);
    return out;
}

// The y axis is vertical too, so IsAxis has to rule it out. The value lines drop out because their
// two ends differ in x.
std::vector<LineModel> VerticalGrid(const AxisProperty& p) {
    std::vector<LineModel> out;
    for (const auto& l : p.Lines)
        if (!l.IsAxis && l.Start.x == l.End.x) out.push_back(l);
    return out;
}

// Points the text locale at a culture for one test and puts both it and the thread's culture back.
class LocaleScope {
public:
    // m_prev is read in the initialiser list, before the body changes the locale; read any later,
    // it would hold the new name.
    explicit LocaleScope(std::string name)
        : m_culture(platform::Culture::Current()), m_prev(kplGui3dMeshText::localeName()) {
        kplGui3dMeshText::set_locale(std::move(name));
    }
    // The body runs before the members are destroyed, so the locale goes back first and m_culture
    // restores the thread's culture last, whatever set_locale did to it.
    ~LocaleScope() { kplGui3dMeshText::set_locale(m_prev); }

private:
    platform::CultureScope m_culture;
    std::string m_prev;
};

} // namespace

TEST(ChartModel, AxesRenderFirstAndItemsWithoutASeriesLeaveNoTrace) {
    ChartModel model;
    // The line goes in before the axis on purpose: the axis can only come first in the document if
    // rendering reorders the items.
    model.AddChartItem(std::make_shared<ChartLineModel>(std::vector<PointModel>{{0, 0.5}, {1, 0.25}}, 0, 10));
    model.AddChartItem(std::make_shared<ChartLineModel>(std::vector<PointModel>{{0, 0.5}}, 0, 10)); // one point
    model.AddChartItem(std::make_shared<ChartAreaModel>(0, 10));
    model.AddChartItem(std::make_shared<ChartAxisModel>(Axis(EAxisXType::Unknown, 0, 1)));
    const std::string doc = model.DrawGraphic();
    const auto mixed = doc.find("\"type\":\"mixedline\"");
    // The quote before the word line keeps this search from matching inside "mixedline".
    const auto line = doc.find("\"type\":\"line\"");
    ASSERT_NE(mixed, std::string::npos);
    ASSERT_NE(line, std::string::npos);
    EXPECT_LT(mixed, line);
    EXPECT_EQ(doc.find("\"type\":\"line\"", line + 1), std::string::npos) << "the one-point line holds no chart";
    EXPECT_EQ(model.DrawGraphic(), doc) << "every render starts a new document";

    ChartModel areaOnly;
    areaOnly.AddChartItem(std::make_shared<ChartAreaModel>(0, 1));
    // An area with no series still yields a whole document, with both arrays present and empty.
    EXPECT_EQ(areaOnly.DrawGraphic(), "{\"text\":[],\"data\":[]}");
}

TEST(ChartModel, BarItemsRenderTheirBars) {
    // The list is passed as a shared pointer, and the container keeps that pointer rather than a
    // copy. A bar added through the container therefore shows up in steps as well.
    auto steps = std::make_shared<std::vector<BarItemModel>>(std::vector<BarItemModel>{{3, "FF0000FF"}});
    BarContainerModel bar(steps, 0.2, 0.1, "00FF00FF");
    bar.AddBarItem({4, "0000FFFF"});
    EXPECT_EQ(steps->size(), 2u) << "the list is the caller's";
    EXPECT_EQ(bar.Bar->items.size(), 2u);
    ChartModel model;
    model.AddChartItem(std::make_shared<ChartBarModel>(0, 10, std::vector<BarContainerModel>{bar}));
    const std::string doc = model.DrawGraphic();
    EXPECT_NE(doc.find("\"steps\": [\"3\",\"4\"], \"rgba\":[\"FF0000FF\",\"0000FFFF\"]"), std::string::npos) << doc;
    // The name carries the sum of the bars, 3 + 4 = 7, so it takes in the bar added after
    // construction.
    EXPECT_NE(doc.find("\"name\":\"7 \""), std::string::npos) << doc;
}

TEST(ChartModel, DailyAxisLabelsEachHourInTheWindowWithAGridLine) {
    struct Case {
        double zoomMin, zoomMax;
        std::vector<std::string> labels;
        std::vector<double> xs;
    };
    std::vector<Case> cases;
    Case whole{0, 1440, {}, {}};
    // Hours 0 to 23 are labelled. Hour 24 would fall on the right edge at x = 1 and gets neither a
    // label nor a line.
    for (int h = 0; h < 24; ++h) {
        whole.labels.push_back(std::to_string(h));
        whole.xs.push_back(h / 24.0);
    }
    cases.push_back(whole);
    // Minutes 600 to 720 are the hours 10 to 12. Hour 11 is minute 660, so it stands at (660 -
    // 600) / 120 = 0.5. Both ends of the window count, which puts 12 at x = 1.
    cases.push_back({600, 720, {"10", "11", "12"}, {0, 0.5, 1}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoomMin);
        const auto p = Axis(EAxisXType::Daily, c.zoomMin, c.zoomMax).Property();
        const auto labels = XLabels(p);
        ASSERT_EQ(labels.size(), c.labels.size());
        const auto grid = VerticalGrid(p);
        ASSERT_EQ(grid.size(), c.labels.size());
        for (std::size_t i = 0; i < labels.size(); ++i) {
            EXPECT_EQ(labels[i].TextValue, c.labels[i]);
            EXPECT_NEAR(labels[i].Transform.Position().x, c.xs[i], 1e-9);
            EXPECT_DOUBLE_EQ(labels[i].Transform.Position().y, 0);
            EXPECT_DOUBLE_EQ(labels[i].Transform.FontSize(), 0.3);
            // The tolerance of 1e-6 leaves room for single-precision rounding, which the label's
            // 1e-9 does not.
            EXPECT_NEAR(grid[i].Start.x, c.xs[i], 1e-6);
            EXPECT_FLOAT_EQ(grid[i].End.y, 1);
            // the grid colour with a third of its alpha (FF becomes 55)
            EXPECT_FLOAT_EQ(grid[i].ColorStart.a, 0x55 / 255.0f);
            // Red stays at the AA that Axis passes in; the cut to a third is made on the alpha.
            EXPECT_FLOAT_EQ(grid[i].ColorStart.r, 0xAA / 255.0f);
        }
    }
}

TEST(ChartModel, WeeklyMonthlyAndAnnualLabelsByPlace) {
    LocaleScope locale("en-US");
    const auto week = XLabels(Axis(EAxisXType::Weekly, 0, 1).Property());
    const std::vector<std::string> days = {"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"};
    ASSERT_EQ(week.size(), 7u);
    for (std::size_t j = 0; j < 7; ++j) {
        EXPECT_EQ(week[j].TextValue, days[j]);
        // Each day starts its own seventh of the width, so THU (j = 3) stands at 3/7, about 0.429,
        // and nothing stands at x = 1.
        EXPECT_NEAR(week[j].Transform.Position().x, j / 7.0, 1e-9);
        // Weekly labels ignore the size 0.3 that Axis passes and take 0.03 of the row height. The
        // factor must stay 0.03f: a double 0.03 is a slightly different number and would fail the
        // exact comparison.
        EXPECT_DOUBLE_EQ(week[j].Transform.FontSize(), static_cast<double>(0.03f * vnUtility::CalculateHeightRow(0)));
    }

    // A day's slot is 1/31 of the width whatever the month's length. Day 29 of a leap February
    // stands at 28/31, about 0.903, and the last two slots stay empty.
    const auto leap = XLabels(Axis(EAxisXType::Monthly, 0, 1, Date(2024, 2, 10)).Property());
    ASSERT_EQ(leap.size(), 29u);
    EXPECT_EQ(leap.back().TextValue, "29");
    EXPECT_NEAR(leap.back().Transform.Position().x, 28 / 31.0, 1e-9);

    const auto year = XLabels(Axis(EAxisXType::Annual, 0, 1).Property());
    ASSERT_EQ(year.size(), 12u);
    EXPECT_EQ(year.front().TextValue, "JAN");
    EXPECT_EQ(year.back().TextValue, "DEC");
    // Annual labels come without vertical grid lines, unlike the daily ones.
    EXPECT_TRUE(VerticalGrid(Axis(EAxisXType::Annual, 0, 1).Property()).empty());
    EXPECT_TRUE(XLabels(Axis(EAxisXType::Unknown, 0, 1).Property()).empty());
}

TEST(ChartModel, AnUnknownLocaleTakesTheEnglishNamesAndTheThreadKeepsItsCulture) {
    const platform::Culture* italian = platform::Culture::Get("it-IT");
    ASSERT_NE(italian, nullptr);
    {
        // The thread is set to Italian after the locale, so a fallback to the thread's culture
        // would show as LUN instead of MON.
        LocaleScope locale("xx-not-a-culture");
        platform::CultureScope scope(*italian);
        const auto week = XLabels(Axis(EAxisXType::Weekly, 0, 1).Property());
        ASSERT_EQ(week.size(), 7u);
        EXPECT_EQ(week[0].TextValue, "MON");
        EXPECT_EQ(&platform::Culture::Current(), italian);
    }
    {
        LocaleScope locale("it-IT");
        platform::CultureScope scope(platform::Culture::Invariant());
        const auto p = ChartAxisModel(0, 0.3, "", "FFFFFFFF", "FFFFFFFF", "FFFFFFFF", EAxisXType::Weekly, 0, 1, 1,
                                      Date(2024, 1, 1))
                           .Property();
        // The thread runs on the invariant culture here, so the Italian day name can only come
        // from the text locale.
        EXPECT_EQ(XLabels(p)[0].TextValue, "LUN");
        EXPECT_EQ(p.Texts[1].TextValue, "0.10") << "the text locale's culture with a dot";
        EXPECT_TRUE(platform::Culture::Current().isInvariant());
    }
}

TEST(ChartModel, ReadingTheGeometryAgainGivesTheSameSegments) {
    const ChartAxisModel axis = Axis(EAxisXType::Daily, 0, 1440);
    const auto first = axis.Property();
    // Property is read twice from one const item. If a read added to stored geometry, the second
    // result would be longer than the first.
    const auto second = axis.Property();
    EXPECT_EQ(first.Lines.size(), second.Lines.size());
    // 24 hour lines, the two axis lines and four value lines.
    EXPECT_EQ(first.Lines.size(), 24u + 2u + 4u);
    EXPECT_EQ(first.Texts.size(), second.Texts.size());
    EXPECT_EQ(AxisProperty(nullptr).Lines.size(), 0u);
}

TEST(ChartModel, ExtensionNumbersItemsAndScalesTheWindow) {
    // The numbering is shared by all item types and counts constructions: the area is already
    // destroyed when the line is built, yet its number is not reused. No other item may be built
    // between these two statements, or b would not be a + 1.
    const int a = ChartAreaModel(0, 1).ID();
    const int b = ChartLineModel({}, 0, 1).ID();
    EXPECT_GE(a, 0);
    EXPECT_EQ(b, a + 1);
    // The factor turns a window given as fractions into the axis's units: 0.25 of a day becomes
    // 360 minutes, which is hour 6.
    EXPECT_DOUBLE_EQ(ChartExtension::GetMultiplyingFactor(EAxisXType::Daily), 1440);
    EXPECT_DOUBLE_EQ(ChartExtension::GetMultiplyingFactor(EAxisXType::Unknown), 1);
    EXPECT_DOUBLE_EQ(ChartExtension::GetMultiplyingFactor(EAxisXType::Weekly), 1);
}

// The constructor itself rejects an axis or grid colour of the wrong length and a grid colour
// whose alpha pair is not hex.
TEST(ChartModel, BadColoursFailTheAxisItem) {
    for (const auto& [axis, grid] : std::vector<std::pair<std::string, std::string>>{
             {"FFF", "FFFFFFFF"}, {"FFFFFFFF", "FFFFFF"}, {"FFFFFFFF", "FFFFFFzz"}}) {
        EXPECT_THROW(ChartAxisModel(0, 1, "", axis, grid, "FFFFFFFF", EAxisXType::Daily, 0, 1440, 1, Date(2024, 1, 1)),
                     kpl::kplException);
    }
    // a segment colour that is no hex fails when the geometry is read
    EXPECT_THROW(
        ChartAxisModel(0, 1, "", "GGGGGGGG", "FFFFFFFF", "FFFFFFFF", EAxisXType::Unknown, 0, 1, 1, Date(2024, 1, 1))
            .Property(),
        kpl::kplException);
}

TEST(ChartModel, NonFiniteAndReversedInputsBuildAnAxisThatEnds) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Each row is min, max, zoomMin, zoomMax. The rows cover NaN throughout, infinite values, a
    // window of zero width (5 to 5), both ranges reversed, and finite ends so far apart that a
    // label loop stepping through them would not finish.
    const std::vector<std::array<double, 4>> inputs = {
        {nan, nan, nan, nan}, {0, inf, 0, 1440}, {-inf, inf, 5, 5}, {10, -10, 1440, 0}, {-1e300, 1e300, -1e300, 1e300}};
    for (const auto& [min, max, zoomMin, zoomMax] : inputs) {
        for (const EAxisXType kind : {EAxisXType::Daily, EAxisXType::Weekly, EAxisXType::Monthly, EAxisXType::Annual}) {
            const ChartAxisModel axis(min, max, "t", "FFFFFFFF", "FFFFFFFF", "FFFFFFFF", kind, zoomMin, zoomMax, 1,
                                      Date(2024, 2, 1));
            const auto p = axis.Property();
            // However bad the range, at least as many lines remain as the two axes need.
            EXPECT_GE(p.Lines.size(), 2u);
            ChartModel model;
            model.AddChartItem(std::make_shared<ChartAxisModel>(axis));
            EXPECT_FALSE(model.DrawGraphic().empty());
        }
    }
}
