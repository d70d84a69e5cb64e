// The chart panel made by the widget factory on a 1080 x 1920 screen: the time line built by the
// first document only, the legend's first row for each view (the time, the day name, the day of the
// month, the month and year), the values under the line, the knob held at the plot's edges, the
// arrows' calendar steps, the picked day, a plot that passes its touches on, and the range 0..0.
#include "tests/app/factory/WeekTimerTestSupport.h"

#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "services/vnUtility.h"
#include "toolkit/charts/kplGui3dChartProController.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dDropDownProController.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/core/kplIGui3dYearCalendarProController.h"
#include "toolkit/core/kplMathUtility.h"
#include "toolkit/core/kplSelectable.h"
#include "toolkit/core/kplSystem.h"
#include "toolkit/time/kplGui3dYearCalendarProController.h"
#include "widgets/charts/kplGui3dTavAxisProController.h"
#include "widgets/charts/kplGui3dTavChartInfoProController.h"
#include "widgets/charts/kplGui3dTavChartProController.h"
#include "widgets/charts/kplIGui3dTavAxisProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoColorTextProController.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace weektimer_test;
using Panel = kplGui3dTavChartProController;
using Assets::vn::Extension::EAxisXType;
using platform::DateTime;

namespace {

// A document of one series: its chart type, range and points (x, y as fractions of the range).
std::string Document(const std::string& type, const std::string& min, const std::string& max,
                     const std::string& name = "kWh|Consumption",
                     const std::string& points = R"({"x":"0","y":"0"},{"x":"0.5","y":"3.14159"},{"x":"1","y":"2"})") {
    return R"({"text":[],"data":[{"name":")" + name + R"(","type":"line","charttype":")" + type + R"(","min":")" + min +
           R"(","max":")" + max +
           R"(","bg_rgba":"00000000","rgba":"40C0F0FF","text_rgba":"FFFFFFFF","grid_rgba":"FFFFFF40",)"
           R"("axis_rgba":"FF8000FF","points":[)" +
           points + "]}]}";
}

class ChartPanelTest : public WeekTimerTest {
protected:
    void SetUp() override {
        WeekTimerTest::SetUp();
        m_locale = kplGui3dMeshText::locale();
    }
    void TearDown() override {
        kplGui3dMeshText::set_locale(m_locale);
        WeekTimerTest::TearDown();
    }
    Panel& NewPanel() {
        auto* panel = dynamic_cast<Panel*>(vnFactory::CreateChart().get());
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    int Count(const char* name) const {
        int n = 0;
        for (engine::SceneObject* o : world->objects())
            if (o->name() == name && !o->isDestroyRequested()) ++n;
        return n;
    }
    static kplIGui3dItem& Plot(const Panel& p) { return *p.chart()->item(); }
    static float PlotX(const Panel& p) { return Plot(p).transform()->localPosition().x; }
    // The knob placed so that the line stands at `fraction` of the plot's width.
    static void PlaceLine(Panel& p, float fraction) {
        kplIGui3dItem& knob = *p.timeLineButton()->item();
        const float x = PlotX(p) + fraction * Plot(p).size().x - knob.size().x / 2 + p.timeLine()->item()->size().x;
        const engine::Vector3 at = knob.transform()->localPosition();
        knob.transform()->set_localPosition({x, at.y, at.z});
    }
    // A press on the knob and one move: the legend is filled for the line's place.
    static std::vector<std::pair<std::string, std::string>> Legend(Panel& p, float fraction) {
        PlaceLine(p, fraction);
        p.onTimeLineDown();
        p.onTimeLineMove();
        std::vector<std::pair<std::string, std::string>> rows;
        auto* box = dynamic_cast<kplGui3dTavChartInfoProController*>(p.charInfo());
        if (!box) return rows;
        for (const auto& row : box->items()) rows.emplace_back(row->text()->text(), row->infoText()->textValue());
        return rows;
    }
    // The plot zoomed to min..max of the whole span, as a pinch leaves it.
    static void Zoom(Panel& p, float min, float max) {
        auto* chart = dynamic_cast<kplGui3dChartProController*>(p.chart());
        ASSERT_NE(chart, nullptr);
        engine::Transform& t = chart->container()->transform();
        const float S = 1 / (max - min), W = Plot(p).size().x;
        t.set_localScale({S, 1, 1});
        const engine::Vector3 at = t.localPosition();
        t.set_localPosition({-min * S * W, at.y, at.z});
        chart->Update();
    }

    std::string m_locale;
};

} // namespace

TEST_F(ChartPanelTest, AnEmptyDocumentChangesNothingAndOnlyTheFirstDocumentBuildsTheTimeLine) {
    Panel& panel = NewPanel();
    EXPECT_EQ(panel.item()->name(), "chart");
    EXPECT_NEAR(panel.item()->size().x, vnScreen::AppWidth(), 1e-4f);
    EXPECT_FALSE(panel.track()->item()->isActive());
    panel.SetData("");
    EXPECT_EQ(panel.timeLineButton(), nullptr);
    EXPECT_EQ(panel.axis()->Max(), 0);

    panel.SetData(Document("day", "0", "4"));
    ASSERT_NE(panel.timeLineButton(), nullptr);
    ASSERT_NE(panel.timeLine(), nullptr);
    EXPECT_FALSE(panel.timeLine()->item()->isActive()) << "shown only while the knob is held";
    EXPECT_TRUE(panel.track()->item()->isActive());
    EXPECT_EQ(panel.axis()->Max(), 4);
    EXPECT_EQ(panel.axis()->AxisType(), EAxisXType::Daily);
    // the knob stands under the plot with its line on the plot's left edge
    EXPECT_NEAR(panel.linePosition(), PlotX(panel), panel.timeLine()->item()->size().x);

    panel.SetData(Document("week", "0", "8"));
    EXPECT_EQ(Count("_timeLineButton"), 1);
    EXPECT_EQ(Count("_timeLine"), 1);
    EXPECT_EQ(panel.axis()->AxisType(), EAxisXType::Weekly);
    EXPECT_EQ(panel.chart()->chartsCount(), 1);
}

TEST_F(ChartPanelTest, TheFirstLegendRowReadsTheViewAtTheLine) {
    const platform::Culture& en = platform::Culture::GetOr("en-US");
    const std::array<std::string, 7> week{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    using Row = std::optional<std::pair<std::string, std::string>>;
    struct Case {
        EAxisXType type;
        float r;
        DateTime date;
        Row row;
    };
    const DateTime jan = Local(2023, 1, 15), apr = Local(2023, 4, 15);
    const Case cases[] = {
        {EAxisXType::Daily, 12, jan, Row{{"Time", "12:00"}}},
        {EAxisXType::Daily, 18, jan, Row{{"Time", "18:00"}}},
        {EAxisXType::Daily, 12.5f, jan, Row{{"Time", "12:29"}}}, // the minutes run over 59 steps
        {EAxisXType::Daily, 9.99f, jan, Row{{"Time", "9:58"}}},
        {EAxisXType::Daily, 11.99999f, jan, Row{{"Time", "12:00"}}}, // a rounding short of the hour
        {EAxisXType::Weekly, 3.5f, jan, Row{{"Date", "Thu"}}},
        {EAxisXType::Weekly, 7, jan, Row{{"Date", "Sun"}}}, // the right end reads the seventh day
        {EAxisXType::Monthly, 30.7f, jan, Row{{"Date", "31"}}},
        {EAxisXType::Monthly, 30.7f, apr, std::nullopt},
        {EAxisXType::Monthly, 0, apr, Row{{"Date", "1"}}},
        {EAxisXType::Annual, 0, jan, Row{{"Date", "Jan 2023"}}}, // 1 January, not the day before
        {EAxisXType::Annual, 182.5f, jan, Row{{"Date", "Jul 2023"}}},
        {EAxisXType::Annual, 364.9f, jan, Row{{"Date", "Dec 2023"}}},
        {EAxisXType::Unknown, 3, jan, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " r=" + std::to_string(c.r));
        EXPECT_EQ(Panel::FirstLegendRow(c.type, c.r, c.date, week, en), c.row);
    }
}

TEST_F(ChartPanelTest, TheLegendShowsTheTimeAndTheValuesUnderTheLineAlsoWhenZoomed) {
    kplGui3dMeshText::set_locale("en-US");
    Panel& panel = NewPanel();
    EXPECT_EQ(panel.weekNames()[3], "Thu");
    EXPECT_EQ(panel.weekNames()[6], "Sun");
    panel.SetData(Document("day", "0", "4"));
    const auto middle = Legend(panel, 0.5f);
    EXPECT_TRUE(panel.timeLine()->item()->isActive());
    EXPECT_TRUE(panel.isOnDrag());
    ASSERT_EQ(middle.size(), 2u);
    EXPECT_EQ(middle[0], (std::pair<std::string, std::string>{"Time", "12:00"}));
    // the series' name after its last "|", the value to two decimals
    EXPECT_EQ(middle[1], (std::pair<std::string, std::string>{"Consumption", "3.14"}));
    EXPECT_TRUE(panel.charInfo()->item()->isActive());
    EXPECT_EQ(Legend(panel, 0.75f)[0].second, "18:00");

    panel.onTimeLineUp();
    EXPECT_EQ(panel.charInfo(), nullptr);
    EXPECT_FALSE(panel.timeLine()->item()->isActive());
    EXPECT_FALSE(panel.isOnDrag());
    EXPECT_EQ(Count("_chartInfo"), 0);

    Zoom(panel, 0.25f, 0.5f);
    EXPECT_NEAR(panel.chart()->minZoom(), 0.25f, 1e-4f);
    EXPECT_NEAR(panel.chart()->maxZoom(), 0.5f, 1e-4f);
    EXPECT_EQ(Legend(panel, 0.5f)[0].second, "9:00");
    panel.onTimeLineUp();
}

TEST_F(ChartPanelTest, ARangeOfZeroShowsNeitherLineNorLegend) {
    Panel& panel = NewPanel();
    panel.SetData(Document("day", "0", "0"));
    Legend(panel, 0.5f);
    EXPECT_FALSE(panel.timeLine()->item()->isActive());
    ASSERT_NE(panel.charInfo(), nullptr);
    EXPECT_FALSE(panel.charInfo()->item()->isActive());
}

TEST_F(ChartPanelTest, DraggingPastEitherEndHoldsTheLineAtThePlotWithTheLegendInside) {
    Panel& panel = NewPanel();
    panel.SetData(Document("day", "0", "4"));
    const float pW = Plot(panel).size().x, lineW = panel.timeLine()->item()->size().x;
    for (float fraction : {1.4f, -0.4f}) {
        SCOPED_TRACE(fraction);
        PlaceLine(panel, fraction);
        panel.onTimeLineDown();
        panel.onTimeLineMove();
        panel.onTimeLineDrag();
        const float f = panel.lineFraction();
        kplIGui3dItem& legend = *panel.charInfo()->item();
        const float x = legend.transform()->localPosition().x, L = legend.size().x;
        if (fraction > 1) {
            EXPECT_NEAR(f, 1, lineW / pW);
            // its right edge at the line, which the knob holds within a line's width of the end
            EXPECT_NEAR(x, pW - L, lineW + 1e-4f) << "flush with the plot's right edge";
            EXPECT_LE(x + L, pW + 1e-4f) << "never past it";
        } else {
            EXPECT_NEAR(f, 0, lineW / pW);
            EXPECT_NEAR(x, 0, 1e-4f) << "at the plot's left edge";
        }
        EXPECT_EQ(legend.transform()->parent(), Plot(panel).transform());
        panel.onTimeLineUp();
    }
}

// The legend's top lies at the mean height of the series' highest values under the line; it
// hangs left of the line where the plot leaves it room there, else right of it, a third of
// the panel wide.
TEST_F(ChartPanelTest, TheLegendHangsBesideTheLineAtTheMeanHeightOfTheValues) {
    Panel& panel = NewPanel();
    // one series, flat at 1 of 0..4 from the left to the middle, then 3 of 4
    panel.SetData(Document("day", "0", "4", "kWh|Consumption",
                           R"({"x":"0","y":"1"},{"x":"0.5","y":"1"},{"x":"0.5001","y":"3"},{"x":"1","y":"3"})"));
    const float pH = Plot(panel).size().y;
    for (const float fraction : {0.25f, 0.75f}) {
        SCOPED_TRACE(fraction);
        const auto rows = Legend(panel, fraction);
        panel.onTimeLineDrag();
        kplIGui3dItem& legend = *panel.charInfo()->item();
        const float y = legend.transform()->localPosition().y, L = legend.size().x;
        const float value = fraction < 0.5f ? 1 : 3;
        ASSERT_EQ(rows.size(), 2u);
        // lifted where it would pass the plot's bottom
        float w = (1 - value / 4) * pH;
        const float H = legend.size().y, sy = legend.transform()->lossyScale().y;
        if (H > pH - w) w = pH - H / sy;
        EXPECT_NEAR(-w, y, 1e-4f) << "its top at the value's height";
        EXPECT_NEAR(panel.item()->size().x / 3, L, 1e-4f);
        const float line = panel.linePosition() - PlotX(panel);
        const float x = legend.transform()->localPosition().x;
        if (line > L)
            EXPECT_NEAR(line - L, x, 1e-4f) << "hanging to the left of the line";
        else
            EXPECT_NEAR(line, x, 1e-4f) << "to its right";
        panel.onTimeLineUp();
    }
}

// The legend is 0.8 of a row high for each series and at least a third of the panel wide; on
// a plan that shrinks the panel both sides shrink with it, on one that enlarges it they do not
// grow.
TEST_F(ChartPanelTest, TheLegendIsEightTenthsOfARowHighForEachSeries) {
    const float h = vnUtility::CalculateHeightRow(0);
    const std::string one = Document("day", "0", "4");
    const std::string series = one.substr(one.find("{\"name\""), one.rfind("]}") - one.find("{\"name\""));
    for (const int n : {1, 2, 3}) {
        std::string document = R"({"text":[],"data":[)" + series;
        for (int i = 1; i < n; ++i) document += "," + series;
        document += "]}";
        for (const float scale : {1.0f, 0.6f, 1.8f}) {
            SCOPED_TRACE(testing::Message() << n << " series at a scale of " << scale);
            Panel& panel = NewPanel();
            panel.item()->transform()->set_localScale({scale, scale, 1});
            panel.SetData(document);
            ASSERT_EQ(panel.chart()->chartsCount(), n);
            Legend(panel, 0.5f);
            ASSERT_NE(panel.charInfo(), nullptr);
            const engine::Vector3 size = panel.charInfo()->item()->size();
            const float shrink = std::min(scale, 1.0f);
            EXPECT_NEAR(size.y, h * 0.8f * static_cast<float>(n) * shrink, 1e-4f);
            // (wider where the texts at the readable floor need it)
            EXPECT_GE(size.x, panel.item()->size().x / 3 * shrink - 1e-4f);
            panel.onTimeLineUp();
        }
    }
}

TEST_F(ChartPanelTest, ArrowsAskForTheDateSteppedByTheViewAndLeaveTheLabel) {
    Panel& panel = NewPanel();
    std::vector<DateTime> asked;
    panel.onDateChange() += [&](kplIGui3dTavChartProController*, const DateTime& d) { asked.push_back(d); };
    struct Case {
        EvnChartViewType view;
        DateTime from;
        int direction;
        DateTime wanted;
    };
    const Case cases[] = {
        {EvnChartViewType::Day, Local(2023, 1, 31, 10), +1, Local(2023, 2, 1, 10)},
        {EvnChartViewType::Week, Local(2023, 1, 31, 10), +1, Local(2023, 2, 7, 10)},
        {EvnChartViewType::Month, Local(2023, 1, 31, 10), +1, Local(2023, 2, 28, 10)},
        {EvnChartViewType::Month, Local(2024, 1, 31, 10), +1, Local(2024, 2, 29, 10)},
        {EvnChartViewType::Month, Local(2024, 3, 31, 10), -1, Local(2024, 2, 29, 10)},
        {EvnChartViewType::Year, Local(2024, 2, 29, 10), +1, Local(2025, 2, 28, 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.view));
        panel.set_currentDate(c.from);
        const std::string label = panel.dateLabel()->textValue();
        panel.set_defaultView(c.view);
        asked.clear();
        if (c.direction > 0) {
            panel.arrowNext()->onClickedCallback()(panel.arrowNext());
        } else {
            panel.arrowPrev()->onClickedCallback()(panel.arrowPrev());
        }
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0], c.wanted);
        EXPECT_EQ(panel.currentDate(), c.from);
        EXPECT_EQ(panel.dateLabel()->textValue(), label);
    }
    // the selector's view comes before the default view
    panel.viewSelector()->AddItem("day");
    panel.viewSelector()->AddItem("week");
    panel.viewSelector()->set_selectedItem(1);
    panel.set_currentDate(Local(2023, 1, 31, 10));
    asked.clear();
    panel.StepNext();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], Local(2023, 2, 7, 10));
}

TEST_F(ChartPanelTest, AnArrowWithoutAnyViewAsksForNothing) {
    Panel& panel = NewPanel();
    int asked = 0;
    panel.onDateChange() += [&](kplIGui3dTavChartProController*, const DateTime&) { ++asked; };
    ASSERT_EQ(panel.defaultView(), EvnChartViewType::Unknown);
    panel.StepNext();
    panel.StepPrev();
    EXPECT_EQ(asked, 0);
}

TEST_F(ChartPanelTest, APickedDayBecomesTheDateAtMidnightAndClosesTheCalendar) {
    Panel& panel = NewPanel();
    panel.set_currentDate(Local(2024, 5, 14, 15, 20));
    const std::string label = panel.dateLabel()->textValue();
    std::vector<DateTime> asked;
    panel.onDateChange() += [&](kplIGui3dTavChartProController*, const DateTime& d) { asked.push_back(d); };
    panel.OpenDatePicker();
    auto* calendar = dynamic_cast<kplGui3dYearCalendarProController*>(panel.datePikerCalendar());
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->item()->layer(), kpl::Stage::Gui::System::overlayLayerID());
    panel.OpenDatePicker(); // one calendar at a time
    EXPECT_EQ(panel.datePikerCalendar(), calendar);
    kplIGui3dButtonProController* day20 = calendar->cell(calendar->startDayIndex() + 19);
    day20->onClickedCallback()(day20);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], Local(2024, 5, 20));
    EXPECT_EQ(panel.currentDate(), Local(2024, 5, 20));
    EXPECT_EQ(panel.dateLabel()->textValue(), label) << "the label waits for the host";
    EXPECT_EQ(panel.datePikerCalendar(), nullptr);
}

TEST_F(ChartPanelTest, AFixedPlotPassesItsTouchesToTheParents) {
    Panel& panel = NewPanel();
    EXPECT_TRUE(panel.isZoomable());
    panel.set_isZoomable(false);
    EXPECT_FALSE(panel.isZoomable());
    EXPECT_FALSE(panel.chart()->isManipulable());
    EXPECT_TRUE(Plot(panel).selectable()->parentNotify());
    panel.set_isZoomable(true);
    EXPECT_FALSE(Plot(panel).selectable()->parentNotify());
}

// On a plan the panel is a small item (the map's energy chart: 1.17 by 0.67 of the plan's
// height) drawn at the plan's world scale: however far the plan shrinks it (0.6 on an upright
// screen), the date label draws at least at the readable size.
TEST_F(ChartPanelTest, TheDateLabelReadsAtTheReadableSizeOnAShrunkenPlan) {
    Panel& panel = NewPanel();
    panel.set_currentDate(DateTime::FromParts(2030, 2, 10).value());
    panel.item()->set_size({1.17f, 0.67f, 0});
    for (const float scale : {0.6f, 1.0f}) {
        SCOPED_TRACE(scale);
        panel.item()->transform()->set_localScale({scale, scale, 1});
        panel.Update();
        const kplIGui3dMeshText* date = panel.dateLabel()->text();
        EXPECT_GE(date->fontSize() * scale, vnUtility::ReadableFontSize() * 0.999f);
    }
}

// The map's energy chart (1.17 by 0.67 of the plan, at the plan's world scale): the hour labels
// hang under the x axis and the time line's track runs clear below them, with the knob's handle
// off the hour "0".
TEST_F(ChartPanelTest, OnAPlanTheTrackAndTheKnobRunClearOfTheHourLabels) {
    const struct {
        int width, height; // the screen
        engine::Vector3 size;
        float scale; // the panel's world scale
    } cases[] = {
        {1080, 1920, {1.17f, 0.67f, 0}, 0.6f},
        {1080, 1920, {1.17f, 0.67f, 0}, 1.0f},
        // the energy plan of the landscape map, as the map lays it out on a 1280 x 720 screen:
        // its labels take the plan's scale twice and come out far larger than the track's room
        {1280, 720, {7.0f / 6, 2.0f / 3, 0}, 1.7396f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " at a scale of " << c.scale);
        engine::Screen::SetSize(c.width, c.height);
        kpl::Stage::kplSystem::onScreenChangedCallback()();
        const engine::Vector2 view = kpl::Stage::Gui::System::mainCamera()->worldViewDelta();
        vnScreen::SetAppWidth(view.x, false);
        vnScreen::SetAppHeight(view.y, false);
        if (c.width == 1280) {
            EXPECT_NEAR(vnUtility::CalculateHeightRow(0), 0.1818f, 1e-3f) << "the map's row";
        }
        Panel& panel = NewPanel();
        panel.set_IsMapStyle(true);
        panel.item()->set_size(c.size);
        panel.SetData(Document("day", "0", "4"));
        auto* axes = dynamic_cast<kplGui3dTavAxisProController*>(panel.axis());
        ASSERT_NE(axes, nullptr);
        panel.item()->transform()->set_localScale({c.scale, c.scale, 1});
        panel.Update();
        float labelsBottom = std::numeric_limits<float>::max();
        for (const auto& t : axes->textsChart())
            if (t->gameObject()->name() == "_textMesh_0") labelsBottom = t->textBounds().min().y;
        ASSERT_LT(labelsBottom, std::numeric_limits<float>::max());
        const engine::Bounds track = panel.track()->item()->bounds();
        EXPECT_LT(track.max().y, labelsBottom) << "the track under the labels";
        EXPECT_GT(track.min().y, panel.item()->bounds().min().y) << "inside the panel";
        kplIGui3dImageProController* knob = panel.timeLineButton();
        const float half = knob->imageLetterBoxSize().y * knob->imageScale().y / 2 * c.scale;
        EXPECT_LT(track.center().y + half, labelsBottom) << "the handle under the labels";
        EXPECT_GT(track.center().y - half, panel.item()->bounds().min().y) << "the handle inside the panel";
        // the time line still stands on the plot's bottom edge, as tall as the axes box
        panel.onTimeLineDown();
        const engine::Bounds line = panel.timeLine()->item()->bounds(), plot = Plot(panel).bounds();
        EXPECT_NEAR(line.min().y, plot.min().y, 1e-4f);
        EXPECT_NEAR(line.size().y, panel.axis()->item()->bounds().size().y, 1e-4f);
        panel.onTimeLineUp();
    }
}
