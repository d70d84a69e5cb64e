// The chart panel made by the widget factory on a 1080 x 1920 screen: the time line built by the
// first document only, the legend's first row for each view (the time, the day name, the day of the
// month, the month and year), the values under the line, the knob held at the plot's edges, the
// arrows' calendar steps, the picked day, a plot that passes its touches on, and the range 0..0.
#include "tests/app/factory/WeekTimerTestSupport.h"

#include "engine/SceneObject.h"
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
        {EAxisXType::Daily, 12.5f, jan, Row{{"Time", "12:30"}}}, // sixty minutes to the hour
        {EAxisXType::Daily, 9.99f, jan, Row{{"Time", "9:59"}}},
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

// Wherever the line stands, the legend lies inside the plot beside the line (on its left
// where there is room and the values there leave it clear, else on its right) at the plot's
// top: over low values at its full height, clear of them; where the values leave less room it
// shrinks to the room, and where they leave none to rows of 44 pixels. It is as wide as its
// rows need, not a third of the panel.
TEST_F(ChartPanelTest, TheLegendStaysInsideThePlotBesideTheLineAndClearOfTheValues) {
    enum class Side { Either, Right };
    enum class Height { Full, Least };
    struct Case {
        const char* points;
        std::vector<float> fractions;
        Side side;
        Height height;
    };
    const Case cases[] = {
        {R"({"x":"0","y":"0.5"},{"x":"0.5","y":"1"},{"x":"1","y":"0.8"})",
         {0.1f, 0.3f, 0.5f, 0.7f, 0.95f},
         Side::Either,
         Height::Full},
        {R"({"x":"0","y":"3.9"},{"x":"0.5","y":"3.8"},{"x":"1","y":"3.9"})",
         {0.1f, 0.3f, 0.5f, 0.7f, 0.95f},
         Side::Either,
         Height::Least},
        // high on the left half, low on the right: the legend keeps to the line's right
        {R"({"x":"0","y":"3.9"},{"x":"0.44","y":"3.9"},{"x":"0.46","y":"0.4"},{"x":"1","y":"0.4"})",
         {0.5f},
         Side::Right,
         Height::Full},
    };
    const float pixel = kpl::Stage::Gui::System::mainCamera()->pixelSize().y;
    float full = 0;
    for (const Case& c : cases) {
        Panel& panel = NewPanel();
        panel.SetData(Document("day", "0", "4", "kWh|Consumption", c.points));
        const float pW = Plot(panel).size().x, pH = Plot(panel).size().y;
        for (float fraction : c.fractions) {
            SCOPED_TRACE(std::string(c.points) + " at " + std::to_string(fraction));
            Legend(panel, fraction);
            panel.onTimeLineDrag();
            auto* box = dynamic_cast<kplGui3dTavChartInfoProController*>(panel.charInfo());
            ASSERT_NE(box, nullptr);
            kplIGui3dItem& legend = *box->item();
            const engine::Vector3 at = legend.transform()->localPosition();
            const float L = legend.size().x, H = legend.size().y;
            const float line = panel.linePosition() - PlotX(panel);
            EXPECT_GE(at.x, -1e-4f);
            EXPECT_LE(at.x + L, pW + 1e-4f) << "never past the plot's right end";
            const bool left = std::fabs(at.x + L - line) < 1e-4f, right = std::fabs(at.x - line) < 1e-4f;
            if (c.side == Side::Right)
                EXPECT_TRUE(right) << "on the right of the line";
            else
                EXPECT_TRUE(left || right) << "beside the line";
            if (line - L > 1e-3f && c.side == Side::Either) {
                EXPECT_TRUE(left) << "on its left where there is room";
            }
            EXPECT_NEAR(at.y, 0, 1e-4f) << "at the plot's top";
            if (c.height == Height::Full) {
                if (full == 0) full = H;
                EXPECT_NEAR(H, full, 1e-4f);
                // above the highest value under it (1 of 4 in the first document, 0.4 in the third)
                EXPECT_LE(H, pH * (1 - (c.side == Side::Right ? 0.4f : 1.0f) / 4) + 1e-4f);
            } else {
                EXPECT_NEAR(H, 44 * pixel * static_cast<float>(box->items().size()), 1e-4f);
            }
            // as wide as its rows need (a legend shrunk in height keeps the width its texts had
            // before they shrank), a third of the panel at most, and every text whole
            if (c.height == Height::Full) {
                EXPECT_NEAR(L, box->FittedWidth(), 3 * pixel);
            }
            EXPECT_LE(L, panel.item()->size().x / 3 + 1e-4f) << "a third of the panel at most";
            for (const auto& row : box->items()) {
                EXPECT_EQ(row->text()->OverflowText(), row->text()->text());
                EXPECT_EQ(row->infoText()->text()->OverflowText(), row->infoText()->textValue());
            }
            panel.onTimeLineUp();
        }
    }
    EXPECT_GT(full, 0);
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

// Two series drawn over each other need a key: each one's caption (its name after "|") in the
// colour its columns or its line are drawn in, opaque, on the title's line after the title and
// within the plot's width; one series is named by the title alone and gets none.
TEST_F(ChartPanelTest, TwoSeriesGetAKeyOfTheirCaptionsInTheirColoursBesideTheTitle) {
    Panel& panel = NewPanel();
    const std::string bars = R"({"x":"0","w":"0.03","steps":["0.2"],"rgba":["40C0F0C0"]},)"
                             R"({"x":"0.5","w":"0.03","steps":["0.6"],"rgba":["40C0F0C0"]})";
    panel.SetData(R"({"text":[],"data":[{"name":"kWh|Energy","type":"column","charttype":"day","min":"0",)"
                  R"("max":"1","bg_rgba":"00000000","text_rgba":"FFFFFFFF","grid_rgba":"FFFFFF30",)"
                  R"("axis_rgba":"F0A030FF","bars":[)" +
                  bars +
                  R"(]},{"name":"kW|Power","type":"line","min":"0","max":"1","bg_rgba":"00000000",)"
                  R"("rgba":"F0A030FF","points":[{"x":"0","y":"0.1"},{"x":"1","y":"0.5"}]}]})");
    auto* axes = dynamic_cast<kplGui3dTavAxisProController*>(panel.axis());
    ASSERT_NE(axes, nullptr);
    const auto label = [&](const std::string& name) -> kplGui3dMeshText* {
        for (const auto& t : axes->textsChart())
            if (t->gameObject()->name() == name) return t.get();
        return nullptr;
    };
    kplGui3dMeshText* title = label("_textMesh_Energy (kWh)");
    kplGui3dMeshText* energy = label("_textMesh_key_Energy");
    kplGui3dMeshText* power = label("_textMesh_key_Power");
    ASSERT_NE(title, nullptr);
    ASSERT_NE(energy, nullptr);
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(energy->color(), kplMathUtility::ColorFromHex("40C0F0FF"));
    EXPECT_EQ(power->color(), kplMathUtility::ColorFromHex("F0A030FF"));
    const float titleEnd = title->offset().x + title->MeasureText(title->text()).x;
    EXPECT_GT(energy->offset().x, titleEnd);
    EXPECT_GT(power->offset().x, energy->offset().x + energy->MeasureText("Energy").x);
    EXPECT_LE(power->offset().x + power->MeasureText("Power").x, axes->item()->size().x);
    for (const kplGui3dMeshText* key : {energy, power}) EXPECT_FLOAT_EQ(key->offset().y, title->offset().y);

    panel.SetData(Document("day", "0", "4"));
    for (const auto& t : axes->textsChart())
        EXPECT_EQ(t->gameObject()->name().rfind("_textMesh_key_", 0), std::string::npos) << t->gameObject()->name();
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

// A plan's small chart keeps its hour labels at the readable size, so they reach further under
// the plot than the band under it leaves: the time line's track and its knob's handle then stand
// under the labels (the track ran through them and the handle covered the "0"), inside the
// panel, and the line still rises from the plot's bottom to its top.
TEST_F(ChartPanelTest, OnAPlanTheTrackAndTheKnobStandUnderTheHourLabels) {
    Panel& panel = NewPanel();
    panel.set_IsMapStyle(true);
    panel.item()->set_size({1.17f, 0.67f, 0});
    panel.SetData(Document("day", "0", "4"));
    auto* axes = dynamic_cast<kplGui3dTavAxisProController*>(panel.axis());
    ASSERT_NE(axes, nullptr);
    for (const float scale : {0.6f, 1.0f}) {
        SCOPED_TRACE(scale);
        panel.item()->transform()->set_localScale({scale, scale, 1});
        panel.Update();
        float labelsBottom = std::numeric_limits<float>::max();
        for (const auto& t : axes->textsChart())
            if (t->gameObject()->name() == "_textMesh_0") labelsBottom = t->textBounds().min().y;
        ASSERT_LT(labelsBottom, std::numeric_limits<float>::max());
        const engine::Bounds track = panel.track()->item()->bounds();
        EXPECT_LT(track.max().y, labelsBottom) << "the track under the labels";
        EXPECT_GT(track.min().y, panel.item()->bounds().min().y) << "inside the panel";
        // the handle: the knob's share of the square it is drawn in, at the track's height
        kplIGui3dImageProController* knob = panel.timeLineButton();
        const float half = knob->imageLetterBoxSize().y * knob->imageScale().y / 2 * scale;
        EXPECT_LT(track.center().y + half, labelsBottom) << "the handle under the labels";
        const engine::Bounds line = panel.timeLine()->item()->bounds(), plot = Plot(panel).bounds();
        EXPECT_NEAR(line.max().y, plot.max().y, 1e-3f);
        EXPECT_NEAR(line.min().y, plot.min().y, 1e-3f);
    }
}
