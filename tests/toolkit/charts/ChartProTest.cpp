// The pan-and-zoom chart on a started GUI system with the real skin: pans, pinches and
// the mouse zoom, scripted through the pointer (kplPointerInput) and selection records
// handed to the item one engine frame apart on the fake clock; the visible range and
// when it is told; the series list, the depths of series and labels; and what a
// document leaves on the series it reuses.
#include "tests/toolkit/PanelsTestSupport.h"

#include "core/kplJson.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/charts/kplGui3dChartPro.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplContrast.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplMathUtility.h"
#include "toolkit/core/kplPointerInput.h"
#include "toolkit/core/kplSelectable.h"

#include <string>
#include <utility>
#include <vector>

using namespace toolkit_test;
using engine::Color;
using engine::Vector2;
using engine::Vector3;
using EState = kplSelectionManager::EState;

namespace {

const std::string kPoints = R"(,"points":[{"x":"0","y":"0"},{"x":"0.5","y":"1"},{"x":"1","y":"0.5"}])";
std::string Series(const std::string& type, const std::string& extra = kPoints) {
    return R"({"type":")" + type + R"(","min":"0","max":"1","bg_rgba":"10203040")" + extra + "}";
}
std::string Doc(const std::string& data, const std::string& labels = "") {
    return R"({"text":[)" + labels + R"(],"data":[)" + data + "]}";
}
const std::string kLabel = R"({"name":"Label","x":"0.5","y":"0.5","r":"0","s":"n","a":"mc","pt":"17"})";

class ChartProTest : public PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        StartPanels();
        kplPointerInput::set_source([this] { return pointer; });
        chart = &Make<kplGui3dCharStencilPro>("chart");
        Place(*chart->item(), -0.5f, 0.5f, 1, 0.6f);
        chart->set_isManipulable(true);
        chart->BuildFromJsonData(Doc(Series("line")));
        connection = chart->onManipulationCallback().Connect(
            [this](kplIGui3dChartProController*, float a, float b) { told.emplace_back(a, b); });
    }
    void TearDown() override {
        connection.Reset();
        kplPointerInput::set_source(nullptr);
        PanelsTest::TearDown();
    }

    kplIGui3dItem& Item() const { return *chart->item(); }
    Vector3 Centre() const { return Item().bounds().center(); }
    static Vector2 Pixel(Vector3 point) {
        const Vector3 p = MainCamera().WorldToScreenPoint(point);
        return {p.x, p.y};
    }
    // One selection record on the item, then one engine frame.
    void Send(EState state) {
        auto d = std::make_shared<kplSelectionManager::SelectionData>();
        d->camera = &MainCamera();
        d->eState = state;
        d->objectOver = Item().gameObject();
        Item().selectable()->kplOnSelctionManager(d);
        world->StepFrames(1, clock, 1.0 / 60);
    }
    void Two(Vector3 a, Vector3 b) {
        pointer.isTouch = true;
        pointer.touchCount = 2;
        pointer.touch0 = Pixel(a);
        pointer.touch1 = Pixel(b);
        pointer.position = pointer.touch0;
    }
    void One(Vector3 a) {
        pointer.touchCount = 1;
        pointer.position = pointer.touch0 = Pixel(a);
    }
    void Release() {
        pointer.touchCount = 0;
        pointer.rightButton = false;
        Send(EState::Up);
    }
    // Two fingers about `mid`, spread to `factor` times the separation at which the
    // pinch began (past the pixel tolerance).
    void Pinch(float factor, Vector3 mid) {
        const float sep = 0.3f, begin = sep + 0.1f;
        Two(mid - Vector3(sep / 2, 0, 0), mid + Vector3(sep / 2, 0, 0));
        Send(EState::Down);
        Two(mid - Vector3(begin / 2, 0, 0), mid + Vector3(begin / 2, 0, 0));
        Send(EState::Drag);
        Two(mid - Vector3(begin * factor / 2, 0, 0), mid + Vector3(begin * factor / 2, 0, 0));
        Send(EState::Drag);
        Release();
    }
    void Pinch(float factor) { Pinch(factor, Centre()); }
    // One finger (or the left mouse button) from `a` to `b` in steps.
    void Drag(Vector3 a, Vector3 b, bool touch = true) {
        pointer.isTouch = touch;
        One(a);
        Send(EState::Down);
        for (int i = 1; i <= 4; ++i) {
            One(a + (b - a) * (i / 4.0f));
            Send(EState::Drag);
        }
        Release();
    }
    float ScaleX() const { return chart->container()->transform().localScale().x; }

    kplGui3dChartProController* chart = nullptr;
    kplPointerInput pointer;
    std::vector<std::pair<float, float>> told;
    kpl::ScopedConnection connection;
};

} // namespace

TEST_F(ChartProTest, PinchZoomsAboutTheFingersAndNeverOutBeyondTheFullWidth) {
    Pinch(2);
    EXPECT_NEAR(2, ScaleX(), 1e-3f);
    EXPECT_NEAR(0.25f, chart->minZoom(), 1e-3f);
    EXPECT_NEAR(0.75f, chart->maxZoom(), 1e-3f);
    ASSERT_FALSE(told.empty());
    EXPECT_NEAR(0.25f, told.back().first, 1e-3f);
    EXPECT_NEAR(0.75f, told.back().second, 1e-3f);
    // only horizontally: the height, the place of the top edge and the turn stay
    const engine::Transform& c = chart->container()->transform();
    EXPECT_NEAR(1, c.localScale().y, 1e-6f);
    EXPECT_NEAR(0, c.localPosition().y, 1e-6f);
    EXPECT_NEAR(1, std::fabs(c.localRotation().w), 1e-6f);

    // pinching in beyond the full width snaps back to it
    Pinch(0.2f);
    EXPECT_NEAR(1, ScaleX(), 1e-6f);
    EXPECT_NEAR(0, chart->minZoom(), 1e-6f);
    EXPECT_NEAR(1, chart->maxZoom(), 1e-6f);
    EXPECT_NEAR(0, c.localPosition().x, 1e-6f);

    // a pinch about a point off the centre keeps that point under the fingers
    Pinch(4, Centre() + Vector3(0.25f, 0, 0));
    EXPECT_NEAR(0.25f, chart->maxZoom() - chart->minZoom(), 1e-3f);
    EXPECT_NEAR(0.75f, chart->minZoom() + 0.25f * 0.75f, 1e-3f);
}

TEST_F(ChartProTest, DragPansAndStopsAtEitherEnd) {
    Pinch(2);
    told.clear();
    // to the right: the content follows the finger from where the drag began (the first
    // step, which leaves the pixel tolerance), 0.15 of the item's width at scale 2
    Drag(Centre(), Centre() + Vector3(0.2f, 0, 0));
    EXPECT_NEAR(0.25f - 0.15f / 2, chart->minZoom(), 2e-3f);
    EXPECT_NEAR(0.5f, chart->maxZoom() - chart->minZoom(), 1e-4f);
    // far past the left end: the left end stays at the item's left edge
    Drag(Centre(), Centre() + Vector3(0.5f, 0, 0));
    EXPECT_NEAR(0, chart->minZoom(), 1e-6f);
    EXPECT_NEAR(0.5f, chart->maxZoom(), 1e-4f);
    // and past the right end
    for (int i = 0; i < 4; ++i) Drag(Centre(), Centre() - Vector3(0.5f, 0, 0));
    EXPECT_NEAR(1, chart->maxZoom(), 1e-5f);
    EXPECT_NEAR(0.5f, chart->minZoom(), 1e-4f);
    ASSERT_FALSE(told.empty());
    EXPECT_NEAR(1, told.back().second, 1e-5f);
    // with the mouse the same
    Drag(Centre(), Centre() + Vector3(0.2f, 0, 0), false);
    EXPECT_NEAR(0.5f - 0.15f / 2, chart->minZoom(), 2e-3f);
}

TEST_F(ChartProTest, TheRangeIsToldOnlyWhenItMoves) {
    // at the full width a drag moves nothing
    Drag(Centre(), Centre() + Vector3(0.3f, 0, 0));
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(0, chart->minZoom());
    EXPECT_EQ(1, chart->maxZoom());
    // nor does a layout or a document of the same width
    chart->Update();
    chart->BuildFromJsonData(Doc(Series("arealine")));
    EXPECT_TRUE(told.empty());

    Pinch(2);
    ASSERT_FALSE(told.empty());
    told.clear();
    // a size change that moves the range is told
    Item().set_size({2, 0.6f, 0});
    ASSERT_EQ(1u, told.size());
    EXPECT_NEAR(0.125f, told[0].first, 1e-3f);
    EXPECT_NEAR(0.625f, told[0].second, 1e-3f);
    // a reset is not
    told.clear();
    chart->ResetManipulator();
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(0, chart->minZoom());
    EXPECT_EQ(1, chart->maxZoom());
    EXPECT_EQ(1, ScaleX());
    EXPECT_EQ(0, chart->container()->transform().localPosition().x);
    // not manipulable: touches do nothing
    chart->set_isManipulable(false);
    Pinch(2);
    EXPECT_EQ(1, ScaleX());
    EXPECT_TRUE(told.empty());
}

TEST_F(ChartProTest, TheMouseZoomsWithTheRightButtonByVerticalMovement) {
    pointer.isTouch = false;
    pointer.rightButton = true;
    const Vector3 c = Centre();
    One(c);
    Send(EState::Down);
    for (int i = 1; i <= 4; ++i) {
        One(c - Vector3(0, 0.1f * i, 0)); // down zooms in
        pointer.rightButton = true;
        Send(EState::Drag);
    }
    Release();
    EXPECT_GT(ScaleX(), 1.2f);
    EXPECT_NEAR(1.0f / ScaleX(), chart->maxZoom() - chart->minZoom(), 1e-4f);
    EXPECT_NEAR(1, chart->container()->transform().localScale().y, 1e-6f);
}

TEST_F(ChartProTest, SeriesListAndDepths) {
    chart->SetChartsCount(0);
    EXPECT_EQ(1, chart->chartsCount());
    chart->SetChartsCount(3);
    chart->SetCurrentChart(7);
    EXPECT_EQ(2, chart->content().currentChart());
    EXPECT_EQ(chart->content().charts()[2].mesh.get(), chart->meshChart());
    chart->SetCurrentChart(0);
    EXPECT_EQ(0, chart->content().currentChart());

    chart->BuildFromJsonData(Doc(Series("line") + "," + Series("column", R"(,"bars":[])") + "," + Series("arealine"),
                                 kLabel + "," + kLabel));
    ASSERT_EQ(3, chart->chartsCount());
    // the last series read is the current one
    EXPECT_EQ(2, chart->content().currentChart());
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(-(0.02f + 0.001f * i), chart->content().charts()[i].mesh->transform()->localPosition().z, 1e-6f);
    for (const auto& label : chart->content().texts())
        EXPECT_NEAR(-0.023f, label.text->transform()->localPosition().z, 1e-6f);
    EXPECT_NEAR(-0.024f, chart->text()->transform()->localPosition().z, 1e-6f);
    EXPECT_NEAR(-0.024f, chart->zHeight(), 1e-6f);
    // the labels stretch with a zoom: they are the container's
    EXPECT_EQ(chart->container(), &chart->content().texts()[0].text->transform()->parent()->sceneObject());

    // fewer series: the surplus ones go, the depths of the rest stay
    chart->SetChartsCount(1);
    EXPECT_EQ(1, chart->chartsCount());
    EXPECT_EQ(1u, chart->container()->transform().childCount() - chart->content().texts().size());
}

TEST_F(ChartProTest, ThePanelsFilterDropsMixedLinesAndLabels) {
    chart->BuildFromJsonData(Doc(Series("line"), kLabel));
    ASSERT_EQ(1u, chart->content().texts().size());
    chart->set_doNotBuildMixedLineAndText(true);
    tavtest::LogCapture log;
    chart->BuildFromJsonData(Doc(Series("mixedline", R"(,"points":[{"x0":"0","y0":"0","x1":"1","y1":"1"}])"), kLabel));
    EXPECT_TRUE(chart->content().texts().empty());
    EXPECT_EQ(1, chart->chartsCount());
    EXPECT_EQ(0u, chart->meshChart()->mesh()->vertexCount());
    EXPECT_EQ(0, chart->backgroundColor().a);
    EXPECT_TRUE(log.Lines().empty());
    // a mixed line in front of two lines: two series
    chart->BuildFromJsonData(Doc(Series("mixedline", R"(,"points":[])") + "," + Series("line") + "," + Series("line")));
    EXPECT_EQ(2, chart->chartsCount());
}

TEST_F(ChartProTest, AReusedSeriesKeepsItsTintAndAnUnknownKindKeepsItsDrawing) {
    chart->BuildFromJsonData(
        Doc(R"({"type":"arealine","min":"0","max":"1","bg_rgba":"0","rgba":"FF0000FF")" + kPoints + "}," +
            Series("column", R"(,"bars":[{"x":"0","w":"0.5","steps":["1"],"rgba":["FFFFFFFF"]}])")));
    const kplIGui3dMeshChart& first = *chart->content().charts()[0].mesh;
    EXPECT_EQ(Color(1, 0, 0, 1), first.color());
    // a line with its own colours does not change the tint
    chart->BuildFromJsonData(
        Doc(Series("line", kPoints + R"(,"colors":["00FF00FF","00FF00FF","00FF00FF"])") + "," + Series("something")));
    EXPECT_EQ(Color(1, 0, 0, 1), first.color());
    EXPECT_EQ(EChartType::Line, first.eType());
    // the unknown kind takes its place (its depth) and keeps the columns drawn before
    const kplGui3dMeshChart& second = *chart->content().charts()[1].mesh;
    EXPECT_EQ(EChartType::Unknown, second.eType());
    EXPECT_EQ(4u, second.mesh()->vertexCount());
    EXPECT_NEAR(-0.021f, second.transform()->localPosition().z, 1e-6f);
    // a line without colours tints the mesh and draws its points white
    chart->BuildFromJsonData(
        Doc(R"({"type":"line","min":"0","max":"1","bg_rgba":"0","rgba":"0000FFFF")" + kPoints + "}"));
    EXPECT_EQ(Color(0, 0, 1, 1), first.color());
    EXPECT_EQ(Color::white(), first.mesh()->colors()[1]);
    // the series' name comes back with its values
    chart->BuildFromJsonData(
        Doc(R"({"type":"line","name":"Power|kW","min":"0","max":"1","bg_rgba":"0")" + kPoints + "}"));
    const auto values = chart->GetChartValueAtDelta(0.6f);
    ASSERT_EQ(1u, values.size());
    EXPECT_EQ("Power|kW", values[0].name);
    EXPECT_EQ(0.5f, values[0].x);
    EXPECT_EQ(1, values[0].y);
}

TEST_F(ChartProTest, StencilVariantMasksAndThePlainOneDoesNot) {
    ASSERT_NE(nullptr, chart->mask());
    EXPECT_EQ("_mask", chart->mask()->gameObject()->name());
    EXPECT_NEAR(1, chart->mask()->size().x, 1e-6f);
    const auto& maskMaterial = chart->mask()->gameObject()->GetComponent<engine::MeshRenderer>()->sharedMaterial();
    const auto& seriesMaterial =
        chart->content().charts()[0].mesh->gameObject()->GetComponent<engine::MeshRenderer>()->sharedMaterial();
    // the mask is drawn first
    EXPECT_LT(maskMaterial->renderQueue(), seriesMaterial->renderQueue());
    auto& plain = Make<kplGui3dChartPro>("plain");
    EXPECT_EQ(nullptr, plain.mask());
    EXPECT_EQ(0, plain.stencil());
    // the GUI system's creators make both
    kplIGui3dChartProController* made = kpl::Stage::Gui::System::CreateStencilChart();
    ASSERT_NE(nullptr, made);
    EXPECT_EQ("kpl.Stage.StencilChart", made->item()->name());
    ASSERT_NE(nullptr, kpl::Stage::Gui::System::CreateChart());
    EXPECT_EQ(1, made->chartsCount());
}

TEST(ChartProNoSeriesTest, ValuesWithoutSeriesAreAnEmptyList) {
    kplGui3dChartProController chart(0);
    EXPECT_TRUE(chart.GetChartValueAtDelta(0.5f).empty());
    EXPECT_EQ(0, chart.chartsCount());
}

TEST_F(ChartProTest, DestroyingTheChartTakesItsSeriesAndLabels) {
    chart->BuildFromJsonData(kplGui3dChartProController::BuildDemoJson());
    ASSERT_EQ(5, chart->chartsCount());
    ASSERT_NE(nullptr, engine::SceneObject::Find("Random AreaLine"));
    connection.Reset();
    Item().gameObject()->Destroy();
    world->StepFrames(1, clock, 1.0 / 60);
    for (const char* name : {"Random Column", "Random AreaLine", "Random Line", "Mixed Line"})
        EXPECT_EQ(nullptr, engine::SceneObject::Find(name)) << name;
}

// The sample document is shown on the dark screens (the demo's chart pages, the stencil view):
// every colour its columns and lines are drawn in, at its own alpha over the darkest plot they
// stand on, stands out at least 3:1, so that no series all but vanishes. An area's fill is a
// tint under the others and is told apart by its extent, not by its colour.
TEST(ChartProSampleTest, EverySampleSeriesColourStandsOutOnTheDarkPlot) {
    const engine::Color plot = kplMathUtility::ColorFromHex("1E233EFF"); // (30, 35, 62)
    const kpl::JsonObjectPtr root = kpl::kplJson::Parse(kplGui3dChartProController::BuildDemoJson());
    ASSERT_TRUE(root);
    const kpl::JsonArrayPtr data = (*root)["data"].asArray();
    ASSERT_TRUE(data);
    int checked = 0;
    const auto expect = [&](const std::string& series, const kpl::JsonValue& value) {
        const std::string text = value.TextForm().value_or("");
        const engine::Color c = kplMathUtility::ColorFromHex(text);
        const engine::Color drawn(c.r * c.a + plot.r * (1 - c.a), c.g * c.a + plot.g * (1 - c.a),
                                  c.b * c.a + plot.b * (1 - c.a), 1);
        EXPECT_GE(kplContrast::Ratio(drawn, plot), kplContrast::kShape) << series << " " << text;
        ++checked;
    };
    for (const kpl::JsonValue& entry : *data) {
        const kpl::JsonObjectPtr s = entry.asObject();
        ASSERT_TRUE(s);
        const std::string name = (*s)["name"].TextForm().value_or("");
        const std::string type = (*s)["type"].TextForm().value_or("");
        if (type == "line" || type == "mixedline") expect(name, (*s)["rgba"]);
        if (const kpl::JsonValue* colours = s->find("colors"))
            for (const kpl::JsonValue& c : *colours->asArray()) expect(name, c);
        if (const kpl::JsonValue* bars = s->find("bars"))
            for (const kpl::JsonValue& bar : *bars->asArray())
                for (const kpl::JsonValue& c : *(*bar.asObject())["rgba"].asArray()) expect(name, c);
    }
    // the three lines' own colours, the seven point and segment colours, three steps of six bars
    EXPECT_EQ(checked, 3 + 7 + 6 * 3);
}

// The sample's columns stand apart inside the plot's span (none touches the next or runs past
// the right end), each named under it, and every label reads at least 4.5:1 on the dark plot.
TEST(ChartProSampleTest, TheSampleColumnsStandApartInsideThePlotWithReadableLabels) {
    const engine::Color plot = kplMathUtility::ColorFromHex("1E233EFF");
    const kpl::JsonObjectPtr root = kpl::kplJson::Parse(kplGui3dChartProController::BuildDemoJson());
    ASSERT_TRUE(root);
    const auto number = [](const kpl::JsonValue& v) { return std::stof(v.TextForm().value_or("nan")); };
    std::vector<float> columnX;
    for (const kpl::JsonValue& entry : *(*root)["data"].asArray())
        if (const kpl::JsonValue* bars = entry.asObject()->find("bars")) {
            float end = -1;
            for (const kpl::JsonValue& bar : *bars->asArray()) {
                const float x = number((*bar.asObject())["x"]), w = number((*bar.asObject())["w"]);
                EXPECT_GE(x, 0);
                EXPECT_LE(x + w, 1 + 1e-6f) << "column at " << x << " runs past the right end";
                EXPECT_GT(x, end + 0.05f) << "column at " << x << " touches the one before";
                end = x + w;
                columnX.push_back(x);
            }
        }
    ASSERT_EQ(columnX.size(), 6u);
    std::vector<float> namedX;
    for (const kpl::JsonValue& entry : *(*root)["text"].asArray()) {
        const kpl::JsonObjectPtr label = entry.asObject();
        ASSERT_TRUE(label);
        const std::string name = (*label)["name"].TextForm().value_or("");
        const engine::Color c = kplMathUtility::ColorFromHex((*label)["rgba"].TextForm().value_or(""));
        const engine::Color drawn(c.r * c.a + plot.r * (1 - c.a), c.g * c.a + plot.g * (1 - c.a),
                                  c.b * c.a + plot.b * (1 - c.a), 1);
        EXPECT_GE(kplContrast::Ratio(drawn, plot), kplContrast::kText) << name;
        if (name.rfind("Bar ", 0) == 0) namedX.push_back(number((*label)["x"]));
    }
    EXPECT_EQ(namedX, columnX);
}
