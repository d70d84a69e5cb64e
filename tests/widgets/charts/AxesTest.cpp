// The chart axes: the x-axis kind from the document's chart type, the labels and lines each window
// draws, the label size by kind and style, and redraws that keep the picture when a colour is bad.
#include "tests/support/testing/LogCapture.h"
#include "tests/widgets/WidgetsTestSupport.h"

#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "widgets/charts/kplGui3dTavAxisPro.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

using Assets::vn::Extension::EAxisXType;
using Axes = kplGui3dTavAxisProController;
using engine::Vector3;

namespace {

class AxesTest : public widgets_test::WidgetsTest {
protected:
    Axes& NewAxes(float w = 0.9f, float h = 0.6f) {
        Axes& axes = Make<kplGui3dTavAxisPro>("chart");
        Place(*axes.item(), -0.45f, 0.5f, w, h);
        axes.Update();
        return axes;
    }
    static platform::DateTime Date(int y, int m, int d) { return *platform::DateTime::FromParts(y, m, d); }
    // The x labels drawn: text to x offset (value labels and the title left out).
    static std::map<std::string, float> XLabels(const Axes& axes, const std::vector<std::string>& texts) {
        std::map<std::string, float> out;
        for (const auto& label : axes.textsChart())
            for (const auto& t : texts)
                if (label->gameObject()->name() == "_textMesh_" + t) out[t] = label->offset().x;
        return out;
    }
    // The drawn width of the x label `text`, in the widget's units.
    static float Width(const Axes& axes, const std::string& text) {
        for (const auto& label : axes.textsChart())
            if (label->gameObject()->name() == "_textMesh_" + text) return label->MeasureText(text).x;
        return 0;
    }
};

} // namespace

TEST_F(AxesTest, ChartTypeChoosesTheKindAndAnUnknownTextKeepsIt) {
    StartPanels();
    Axes& axes = NewAxes();
    EXPECT_EQ(axes.AxisType(), EAxisXType::Unknown);
    const std::vector<std::pair<std::optional<std::string>, EAxisXType>> steps = {
        {"weird", EAxisXType::Unknown},    {"day", EAxisXType::Daily},   {"weird", EAxisXType::Daily},
        {std::nullopt, EAxisXType::Daily}, {"year", EAxisXType::Annual}, {"", EAxisXType::Unknown},
    };
    for (const auto& [type, kind] : steps) {
        axes.SetData("kW", type, 0, 10, "FFFFFFFF", "FFFFFFFF", "FFFFFFFF", -0.001f);
        EXPECT_EQ(axes.AxisType(), kind) << type.value_or("(none)");
    }
}

TEST_F(AxesTest, ANewWidgetHasAnEmptyRangeAndDrawsNothing) {
    StartPanels();
    Axes& axes = NewAxes();
    EXPECT_EQ(axes.Min(), 0);
    EXPECT_EQ(axes.Max(), 0);
    EXPECT_TRUE(axes.textsChart().empty());
    EXPECT_TRUE(axes.linesPointsGrid().empty());
    EXPECT_TRUE(axes.linesPointsAxis().empty());
    EXPECT_EQ(axes.label(), "");
    EXPECT_EQ(axes.scaleAxis(), engine::Vector2(0.8f, 0.9f));
    // an empty range stores only the date
    axes.DrawLines(0.2f, 0.4f, Date(2023, 2, 1));
    EXPECT_EQ(axes.Date().Month(), 2);
    EXPECT_EQ(axes.zoomMin(), 0);
    EXPECT_TRUE(axes.textsChart().empty());
}

TEST_F(AxesTest, EachKindPlacesItsLabelsInTheWindow) {
    StartPanels();
    const platform::CultureScope keepCulture(platform::Culture::Current());
    kplGui3dMeshText::set_locale("en-US");
    Axes& axes = NewAxes(3, 1); // wide enough for every label of each kind
    const float w = axes.item()->size().x;
    const float a = w * 0.8f;
    struct Case {
        const char* type;
        float zoomMin, zoomMax;
        platform::DateTime date;
        std::vector<std::string> texts;
        std::vector<float> places; // in the plot's width: each label's left end at its line
    };
    std::vector<Case> cases;
    cases.push_back({"day", 0.25f, 0.5f, Date(2024, 5, 6), {"6", "7", "8", "9", "10", "11", "12"}, {}});
    for (int i = 0; i <= 6; ++i) cases.back().places.push_back(i / 6.0f);
    cases.push_back(
        {"year", 0, 1, Date(2024, 5, 6), {"JAN", "FEB", "JUN", "DEC"}, {0, 1 / 12.0f, 5 / 12.0f, 11 / 12.0f}});
    cases.push_back({"year", 0.5f, 1, Date(2024, 5, 6), {"JUL", "DEC"}, {0, 5 / 6.0f}});
    cases.push_back({"month", 0, 1, Date(2023, 2, 14), {"1", "2", "28"}, {0, 1 / 31.0f, 27 / 31.0f}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        axes.SetData("kW", std::string(c.type), 0, 100, "FFFFFFFF", "FFFFFF80", "FFFFFFFF", -0.001f);
        axes.DrawLines(c.zoomMin, c.zoomMax, c.date);
        const auto labels = XLabels(axes, c.texts);
        ASSERT_EQ(labels.size(), c.texts.size());
        for (std::size_t i = 0; i < c.texts.size(); ++i)
            EXPECT_NEAR(labels.at(c.texts[i]), w - a + a * c.places[i], 1e-4f) << c.texts[i];
    }
    // February 2023 has 28 days: no label 29; 5 value labels, the title and 28 day labels
    EXPECT_TRUE(XLabels(axes, {"29"}).empty());
    EXPECT_EQ(axes.textsChart().size(), 5u + 1u + 28u);
    // the axis mesh holds the two axis lines, the grid mesh the four value lines (no hour lines)
    EXPECT_EQ(axes.linesPointsAxis().size(), 4u);
    EXPECT_EQ(axes.linesPointsGrid().size(), 8u);
}

TEST_F(AxesTest, OnANarrowPlotTheHourLabelsKeepOneStepAndNeverTouch) {
    StartPanels();
    // narrow plots of several widths, from every hour shown to a few
    for (const float w : {3.0f, 0.9f, 0.5f, 0.3f, 0.2f}) {
        SCOPED_TRACE(w);
        Axes& axes = NewAxes(w, 0.4f);
        axes.SetData("kW", std::string("day"), 0, 100, "FFFFFFFF", "FFFFFFFF", "FFFFFFFF", -0.001f);
        for (const auto& [zoomMin, zoomMax] : {std::pair{0.0f, 1.0f}, std::pair{0.3f, 0.8f}}) {
            axes.DrawLines(zoomMin, zoomMax, Date(2024, 5, 6));
            std::vector<const kplGui3dMeshText*> hours;
            // the hour labels: under the plot and from the y axis on (the value labels stand left
            // of it, the lowest just under the x axis)
            const Vector3 size = axes.item()->size();
            for (const auto& label : axes.textsChart())
                if (label->offset().y < -size.y * 0.9f && label->offset().x >= size.x * 0.2f - 1e-4f)
                    hours.push_back(label.get());
            ASSERT_GE(hours.size(), 2u);
            const int step = std::stoi(hours[1]->text()) - std::stoi(hours[0]->text());
            ASSERT_GE(step, 1);
            // the labels shown are the hours that are multiples of the step, so that a pan keeps them
            EXPECT_EQ(std::stoi(hours[0]->text()) % step, 0) << hours[0]->text();
            for (std::size_t i = 1; i < hours.size(); ++i) {
                SCOPED_TRACE(hours[i]->text());
                EXPECT_EQ(std::stoi(hours[i]->text()) - std::stoi(hours[i - 1]->text()), step);
                const float end = hours[i - 1]->offset().x +
                                  const_cast<kplGui3dMeshText*>(hours[i - 1])->MeasureText(hours[i - 1]->text()).x;
                EXPECT_GT(hours[i]->offset().x, end);
            }
            if (w == 3.0f) {
                EXPECT_EQ(step, 1) << "a wide plot shows every hour";
            }
            if (w == 0.2f) {
                EXPECT_GT(step, 1);
            }
            if (zoomMin == 0 && zoomMax == 1) {
                EXPECT_EQ(axes.linesPointsGrid().size(), 2u * (24u + 4u)) << "every hour keeps its grid line";
            }
        }
    }
}

TEST_F(AxesTest, TheTitleShowsTheCaptionWithItsUnit) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"kWh|Energy", "Energy (kWh)"}, {"Energy", "Energy"},
        {"|Energy", "Energy"},          {"kWh|", "kWh"},
        {"a|b|Power", "Power (a|b)"},   {"", ""},
    };
    for (const auto& [name, title] : cases) EXPECT_EQ(Axes::TitleText(name), title) << name;
    StartPanels();
    Axes& axes = NewAxes();
    axes.SetData("kWh|Energy", std::string("day"), 0, 4, "FFFFFFFF", "FFFFFFFF", "FFFFFFFF", -0.001f);
    axes.DrawLines(0, 1, Date(2024, 5, 6));
    std::vector<std::string> texts;
    for (const auto& label : axes.textsChart()) texts.push_back(label->text());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Energy (kWh)"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "kWh|Energy"), texts.end());
}

// A value label hangs centred on a twentieth of the plot left of the y axis, its top 4 pixels
// under its grid line.
TEST_F(AxesTest, TheValueLabelsHangUnderTheirLinesLeftOfTheYAxis) {
    StartPanels();
    for (const auto& [w, h] : {std::pair{0.9f, 1.6f}, std::pair{1.6f, 0.7f}}) {
        SCOPED_TRACE(w);
        Axes& axes = NewAxes(w, h);
        axes.SetData("kW", std::string("day"), 0, 4, "FFFFFFFF", "FFFFFFFF", "FFFFFFFF", -0.001f);
        axes.DrawLines(0, 1, Date(2024, 5, 6));
        const float a = w * 0.8f, b = h * 0.9f;
        const float pixel = kpl::Stage::Gui::System::mainCamera()->pixelSize().x;
        // the two labels "0": the value 0 left of the y axis, the hour 0 under the x axis
        std::vector<kplGui3dMeshText*> zeros;
        for (const auto& label : axes.textsChart())
            if (label->text() == "0") zeros.push_back(label.get());
        ASSERT_EQ(zeros.size(), 2u);
        if (zeros[0]->offset().x > zeros[1]->offset().x) std::swap(zeros[0], zeros[1]);
        kplGui3dMeshText& value = *zeros[0];
        const Vector3 vs = value.MeasureText("0");
        EXPECT_NEAR(value.offset().y, -b - 4 * pixel, 1e-4f);
        EXPECT_NEAR(value.offset().x + vs.x * 0.5f, w - a - 0.05f * a, 1e-4f);
    }
}

// A value label that would run into an hour label under the x axis ("0.0" beside the hour "0"
// reads "0.00") is left out; where they stand apart both are drawn.
TEST_F(AxesTest, AValueLabelNeverRunsIntoAnHourLabel) {
    StartPanels();
    for (const auto& [w, max] : {std::pair{0.3f, 1.2f}, std::pair{0.9f, 1.2f}, std::pair{1.6f, 4.0f}}) {
        SCOPED_TRACE(w);
        Axes& axes = NewAxes(w, 1.0f);
        axes.SetData("kW", std::string("day"), 0, max, "FFFFFFFF", "FFFFFFFF", "FFFFFFFF", -0.001f);
        axes.DrawLines(0, 1, Date(2024, 5, 6));
        const float a = w * 0.8f;
        const float axis = w - a;
        struct Box {
            std::string text;
            float x, y, w, h;
        };
        std::vector<Box> values, hours;
        for (const auto& label : axes.textsChart()) {
            const Vector3 m = label->MeasureText(label->text());
            const Box box{label->text(), label->offset().x, label->offset().y, m.x, m.y};
            // the value labels are centred left of the y axis, the hour labels start on or after it
            (box.x + box.w * 0.5f < axis ? values : hours).push_back(box);
        }
        ASSERT_FALSE(hours.empty());
        bool lowest = false;
        for (const Box& v : values) {
            lowest = lowest || v.y < -0.85f;
            for (const Box& h : hours) {
                SCOPED_TRACE(v.text + " and " + h.text);
                const bool apart = v.x + v.w < h.x || h.x + h.w < v.x || v.y - v.h >= h.y || h.y - h.h >= v.y;
                EXPECT_TRUE(apart);
            }
        }
        if (w == 1.6f) {
            EXPECT_TRUE(lowest) << "the lowest value label stays where it stands clear";
        }
    }
}

namespace {

// The sizes and scales the chart is drawn at: the chart panel upright and in landscape, and the
// map's chart on a plan shrunk into an upright screen, unscaled, and grown into a landscape one.
struct ChartSize {
    const char* what;
    int screenW, screenH;
    float w, h, scale;
    bool map;
};

void PrintTo(const ChartSize& s, std::ostream* os) { *os << s.what; }

class AxesAtSizeTest : public AxesTest, public ::testing::WithParamInterface<ChartSize> {
protected:
    void TearDown() override {
        AxesTest::TearDown();
        engine::Screen::Reset();
    }
};

} // namespace

// For every kind, no label drawn meets another and the title stands wholly above the plot. The
// labels are children of the widget: their boxes are taken in its own units, as their offsets are.
TEST_P(AxesAtSizeTest, NoLabelMeetsAnotherAndTheTitleStandsAboveThePlot) {
    const ChartSize& s = GetParam();
    engine::Screen::SetSize(s.screenW, s.screenH);
    StartPanels();
    const platform::CultureScope keepCulture(platform::Culture::Current());
    kplGui3dMeshText::set_locale("en-US");
    Axes& axes = NewAxes(s.w, s.h);
    axes.set_IsMapStyle(s.map);
    axes.item()->transform()->set_localScale({s.scale, s.scale, 1});
    struct Box {
        std::string text;
        float x, y, w, h;
    };
    for (const char* type : {"day", "week", "month", "year"}) {
        SCOPED_TRACE(type);
        axes.SetData("kWh|Energy", std::string(type), 0, 1.2, "FFFFFFFF", "FFFFFF30", "F0A030FF", -0.001f);
        axes.DrawLines(0, 1, Date(2030, 10, 2));
        // each label's box from its offset, with its drawn size taken back into the widget's units
        std::vector<Box> boxes;
        for (const auto& label : axes.textsChart()) {
            const Vector3 m = label->MeasureText(label->text());
            const Vector3 scale = label->transform()->lossyScale();
            boxes.push_back({label->text(), label->offset().x, label->offset().y, m.x / std::fabs(scale.x),
                             m.y / std::fabs(scale.y)});
        }
        ASSERT_GT(boxes.size(), 8u);
        // side by side, two labels read as two with a word space between them; a value label and
        // an x label, two numbers, only with half an em (a space also groups a number's digits)
        const float em = axes.fontSizeText();
        const float axis = s.w * (1 - axes.scaleAxis().x);
        const auto isValue = [&](const Box& b) { return b.x + b.w * 0.5f < axis; };
        const auto title =
            std::find_if(boxes.begin(), boxes.end(), [](const Box& b) { return b.text == "Energy (kWh)"; });
        ASSERT_NE(title, boxes.end());
        // the title's letters, drawn a little under its offset, end above the plot's top edge
        for (const auto& label : axes.textsChart())
            if (label->text() == title->text) {
                const engine::Bounds drawn = label->MeasureTextBounds(label->text());
                EXPECT_GE(axes.item()->transform()->InverseTransformPoint(drawn.min()).y, 0)
                    << "the title's foot lies under the plot's top edge";
            }
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const Box &p = boxes[i], &q = boxes[j];
                const float gap = (isValue(p) != isValue(q) ? 0.5f : 0.25f) * em;
                const bool apart =
                    p.x + p.w + gap <= q.x || q.x + q.w + gap <= p.x || p.y - p.h >= q.y || q.y - q.h >= p.y;
                EXPECT_TRUE(apart) << "\"" << p.text << "\" meets \"" << q.text << "\"";
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, AxesAtSizeTest,
                         ::testing::Values(ChartSize{"PanelUpright", 1080, 1920, 0.94f, 1.52f, 1, false},
                                           ChartSize{"PanelLandscape", 1280, 720, 2.96f, 1.52f, 1, false},
                                           ChartSize{"MapUpright", 1080, 1920, 0.97f, 0.56f, 0.61f, true},
                                           ChartSize{"MapUnscaled", 1280, 720, 0.97f, 0.56f, 1, true},
                                           ChartSize{"MapLandscape", 1280, 720, 0.97f, 0.56f, 1.74f, true}),
                         [](const ::testing::TestParamInfo<ChartSize>& size) { return std::string(size.param.what); });

TEST_F(AxesTest, DailyHourLinesSpanThePlotInAThirdOfTheGridAlpha) {
    StartPanels();
    Axes& axes = NewAxes();
    axes.SetData("kW", std::string("day"), 0, 100, "FFFFFFFF", "FFFFFFFF", "FFFFFFFF", -0.001f);
    axes.DrawLines(0, 1, Date(2024, 5, 6));
    const float b = axes.item()->size().y * 0.9f;
    // 24 hour lines, then 4 value lines
    ASSERT_EQ(axes.linesPointsGrid().size(), 2u * (24u + 4u));
    EXPECT_FLOAT_EQ(axes.linesPointsGrid()[1].y, b);
    EXPECT_FLOAT_EQ(axes.linesColorsGrid()[0].a, 0x55 / 255.0f);
    EXPECT_FLOAT_EQ(axes.linesColorsGrid().back().a, 1.0f);
}

// The label size by the kind's count of labels (24 hours, three letters of 7 days, 31 days,
// three letters of 12 months); the map's small charts count the days and months once, under a cap.
TEST_F(AxesTest, LabelSizeFollowsTheKindAndMapStyleCapsIt) {
    StartPanels();
    Axes& axes = NewAxes(10, 1);
    const std::vector<std::pair<const char*, float>> list = {
        {"day", 10 / 24.0f * 0.5f},
        {"week", 10 / 21.0f * 0.5f},
        {"month", 10 / 31.0f * 0.5f},
        {"year", 10 / 36.0f * 0.5f},
        {"", 5},
    };
    for (const auto& [type, size] : list) {
        axes.SetData("", std::string(type), 0, 1, "FFFFFFFF", "FFFFFFFF", "FFFFFFFF", -0.001f);
        EXPECT_FLOAT_EQ(axes.fontSizeText(), size) << type;
    }
    // a narrow list axis: its labels' size where legible, raised only to the legible floor
    const float legible = vnUtility::ReadableFontSize();
    for (const float w : {0.02f, 60 * legible}) {
        Axes& narrowList = NewAxes(w, 1);
        narrowList.SetData("", std::string("day"), 0, 1, "FFFFFFFF", "FFFFFFFF", "FFFFFFFF", -0.001f);
        EXPECT_FLOAT_EQ(narrowList.fontSizeText(), std::max(w / 24 * 0.5f, legible)) << w;
    }
    axes.set_IsMapStyle(true);
    const float cap = 0.1f * RowH();
    // never under the readable size once drawn at the widget's world scale (1 here)
    const float readable = vnUtility::ReadableFontSize();
    axes.SetData("", std::string("day"), 0, 1, "FFFFFFFF", "FFFFFFFF", "FFFFFFFF", -0.001f);
    EXPECT_FLOAT_EQ(axes.fontSizeText(), std::max(std::min(10 / 24.0f * 0.5f, cap), readable));
    Axes& narrow = NewAxes(0.05f, 1);
    narrow.set_IsMapStyle(true);
    narrow.SetData("", std::string("week"), 0, 1, "FFFFFFFF", "FFFFFFFF", "FFFFFFFF", -0.001f);
    EXPECT_FLOAT_EQ(narrow.fontSizeText(), std::max(std::min(0.05f / 7 * 0.5f, cap), readable));
    // the world scale of the widget applies after the cap, and the floor is divided by it
    axes.item()->transform()->set_localScale({4, 4, 1});
    EXPECT_FLOAT_EQ(axes.fontSizeText(), std::max(std::min(10 / 24.0f * 0.5f, cap) * 4, readable / 4));
    EXPECT_GT(std::min(10 / 24.0f * 0.5f, cap) * 4, readable / 4) << "the scale shows past the floor";
}

// On a plan the map's chart takes the plan's world scale, which its labels take once more when
// drawn: whatever the plan's scale (a plan fitted into an upright screen shrinks it well under 1),
// every label, the title too, draws at least at the app's smallest readable size, and one above it
// keeps its size.
TEST_F(AxesTest, MapChartLabelsReadAtTheReadableSizeAtAnyPlanScale) {
    StartPanels();
    const float readable = vnUtility::ReadableFontSize();
    ASSERT_GT(readable, 0);
    for (const float scale : {0.6f, 1.0f, 1.75f}) {
        SCOPED_TRACE(scale);
        Axes& axes = NewAxes(0.97f, 0.53f);
        axes.set_IsMapStyle(true);
        axes.item()->transform()->set_localScale({scale, scale, 1});
        axes.SetData("kWh|Energy", std::string("day"), 0, 1, "FFFFFFFF", "FFFFFF30", "F0A030FF", -0.001f);
        ASSERT_FALSE(axes.textsChart().empty());
        const float designed = std::min(0.97f / 24 * 0.5f, 0.1f * RowH()) * scale;
        for (const auto& label : axes.textsChart()) {
            const float drawn = label->fontSize() * label->transform()->lossyScale().y;
            EXPECT_GE(drawn, readable * 0.999f) << label->gameObject()->name();
            EXPECT_GE(label->fontSize(), designed * 0.999f) << label->gameObject()->name();
        }
    }
}

TEST_F(AxesTest, ABadColourIsLoggedOnceAndPansKeepThePicture) {
    StartPanels();
    Axes& axes = NewAxes();
    axes.SetData("kW", std::string("day"), 0, 100, "FFFFFFFF", "FFFFFFFF", "FFFFFFFF", -0.001f);
    axes.DrawLines(0, 1, Date(2024, 5, 6));
    const auto labels = axes.textsChart().size();
    const auto grid = axes.linesPointsGrid();
    tavtest::LogCapture log;
    for (const char* bad : {"FFFFFF", "GGGGGGGG", "FFFFFFFFFF"}) {
        EXPECT_NO_THROW(axes.SetData("other", std::string("week"), 0, 50, bad, "FFFFFFFF", "FFFFFFFF", -0.001f));
    }
    EXPECT_EQ(log.Lines().size(), 3u);
    log.Clear();
    EXPECT_EQ(axes.AxisType(), EAxisXType::Daily);
    EXPECT_EQ(axes.Max(), 100);
    for (int step = 0; step < 5; ++step) EXPECT_NO_THROW(axes.DrawLines(0.1f * step, 0.1f * step + 0.5f, axes.Date()));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(axes.textsChart().empty());
    EXPECT_NE(labels, 0u);
    EXPECT_NE(grid.size(), 0u);
}
