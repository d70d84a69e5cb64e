// The chart generators and the chart mesh: vertex tables of the four kinds, the
// column data operations and the value read-out along the category axis.
#include "tests/toolkit/ToolkitTestSupport.h"

#include "toolkit/charts/kplGui3dMeshChart.h"
#include "toolkit/core/MeshFactory.h"

#include <cmath>
#include <limits>

using engine::Color;
using engine::MeshTopology;
using engine::Vector3;
using kpl::Stage::MeshFactory;

namespace {

class ChartMeshTest : public toolkit_test::ToolkitTest {};

bool Near(const Vector3& a, const Vector3& b) {
    return std::fabs(a.x - b.x) < 1e-5f && std::fabs(a.y - b.y) < 1e-5f && std::fabs(a.z - b.z) < 1e-5f;
}

void ExpectVertices(const std::vector<Vector3>& actual, const std::vector<Vector3>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_TRUE(Near(actual[i], expected[i]))
            << "vertex " << i << ": (" << actual[i].x << ", " << actual[i].y << ", " << actual[i].z << ")";
}

// z of a triangle's normal as the camera (looking along +z) sees it: negative faces it.
float FacingZ(const std::vector<Vector3>& v, int a, int b, int c) {
    const Vector3 e1 = v[b] - v[a], e2 = v[c] - v[a];
    return e1.x * e2.y - e1.y * e2.x;
}

} // namespace

TEST_F(ChartMeshTest, LineAndMixedLineVerticesAndSegments) {
    const std::vector<Vector3> pts{{0, 0, 0}, {0.25f, 0.5f, 0}, {0.5f, -1, 0.5f}, {1, 2, 0}};
    const std::vector<Color> cols{Color::red(), Color::green(), Color::blue(), Color::white()};
    auto line = MeshFactory::CreateChartLine(pts, cols, {2, 4, 3}, nullptr);
    ExpectVertices(line->vertices(), {{0, 0, 0}, {1, -1, 0}, {-2, -2, 1.5f}, {4, -4, 0}});
    EXPECT_EQ(line->colors(), cols);
    EXPECT_EQ(line->GetIndices(MeshTopology::Lines), (std::vector<int>{0, 1, 1, 2, 2, 3}));
    EXPECT_TRUE(line->triangles().empty());
    EXPECT_TRUE(line->normals().empty());
    EXPECT_TRUE(line->uv().empty());
    EXPECT_FLOAT_EQ(line->bounds().size().x, 6);
    EXPECT_FLOAT_EQ(line->bounds().size().y, 4);

    // the same mesh object is reused and rewritten
    auto mixed = MeshFactory::CreateChartMixedLine(pts, cols, {1, 1, 1}, line);
    EXPECT_EQ(mixed, line);
    EXPECT_EQ(mixed->GetIndices(MeshTopology::Lines), (std::vector<int>{0, 1, 2, 3}));
    // the documented example: (0.25, 0.5, 0) becomes (0.5, -0.25, 0)
    EXPECT_TRUE(Near(mixed->vertices()[1], {0.5f, -0.25f, 0}));

    // a lone last point of a mixed line draws no segment; a short colour array is
    // padded with white
    auto odd = MeshFactory::CreateChartMixedLine({{0, 0, 0}, {1, 1, 0}, {2, 2, 0}}, {Color::red()}, {1, 1, 1}, nullptr);
    EXPECT_EQ(odd->GetIndices(MeshTopology::Lines), (std::vector<int>{0, 1}));
    EXPECT_EQ(odd->colors(), (std::vector<Color>{Color::red(), Color::white(), Color::white()}));

    for (const auto& few : {std::vector<Vector3>{}, std::vector<Vector3>{{1, 1, 0}}}) {
        EXPECT_EQ(MeshFactory::CreateChartLine(few, {}, {1, 1, 1}, nullptr)->vertexCount(), 0);
        EXPECT_EQ(MeshFactory::CreateChartMixedLine(few, {}, {1, 1, 1}, nullptr)->vertexCount(), 0);
        EXPECT_EQ(MeshFactory::CreateChartAreaLine(few, Color::red(), {1, 1, 1}, nullptr)->vertexCount(), 0);
    }
}

TEST_F(ChartMeshTest, AreaSegmentsAboveBelowAndAcrossZero) {
    // values 1 -> 2 (above), 2 -> -2 (crossing), -2 -> -1 (below)
    const std::vector<Vector3> pts{{0, 1, 0}, {1, 2, 0}, {2, -2, 0}, {3, -1, 0}};
    auto m = MeshFactory::CreateChartAreaLine(pts, Color::blue(), {1, 0.5f, 1}, nullptr);
    ExpectVertices(m->vertices(), {// above: (0,P) (u,P) (0,C) (u,P) (c,C) (0,C)
                                   {0, 0, 0},
                                   {1, 0, 0},
                                   {0, -0.5f, 0},
                                   {1, 0, 0},
                                   {2, -0.5f, 0},
                                   {0, -0.5f, 0},
                                   // crossing, split where the line crosses zero (1.5)
                                   {0, -0.5f, 0},
                                   {2, -0.5f, 0},
                                   {0, -0.75f, 0},
                                   {0, -0.75f, 0},
                                   {-2, -1, 0},
                                   {0, -1, 0},
                                   // below
                                   {0, -1, 0},
                                   {-2, -1, 0},
                                   {0, -1.5f, 0},
                                   {-2, -1, 0},
                                   {-1, -1.5f, 0},
                                   {0, -1.5f, 0}});
    EXPECT_EQ(m->triangles(), (std::vector<int>{0, 1, 2, 3, 4, 5,   //
                                                6, 7, 8, 11, 10, 9, //
                                                14, 13, 12, 17, 16, 15}));
    // every triangle of any area faces the camera, whichever side of zero it is on
    const auto& v = m->vertices();
    const auto& t = m->triangles();
    for (std::size_t i = 0; i < t.size(); i += 3) {
        const float z = FacingZ(v, t[i], t[i + 1], t[i + 2]);
        EXPECT_LE(z, 1e-6f) << "triangle " << i / 3;
    }
    ASSERT_EQ(m->colors().size(), 18u);
    EXPECT_EQ(m->colors()[5], Color::blue());
    EXPECT_EQ(m->normals()[7], Vector3(0, 0, -1));
    // UVs (-y / sy, |x / sx|) from the bounds (4 x 1.5)
    ASSERT_EQ(m->uv().size(), 18u);
    EXPECT_NEAR(m->uv()[4].x, 0.5f / 1.5f, 1e-5f);
    EXPECT_NEAR(m->uv()[4].y, 0.5f, 1e-5f);
    EXPECT_NEAR(m->uv()[10].y, 0.5f, 1e-5f);

    // off the middle: from 3 down to -1 the line reaches zero three quarters along, and
    // both parts of the fill meet it there
    auto steep = MeshFactory::CreateChartAreaLine({{0, 3, 0}, {1, -1, 0}}, Color::red(), {1, 1, 1}, nullptr);
    ExpectVertices(steep->vertices(), {{0, 0, 0}, {3, 0, 0}, {0, -0.75f, 0}, {0, -0.75f, 0}, {-1, -1, 0}, {0, -1, 0}});

    // a segment from a negative value up to a positive one
    auto up = MeshFactory::CreateChartAreaLine({{0, -1, 0}, {1, 1, 0}}, Color::red(), {1, 1, 1}, nullptr);
    EXPECT_EQ(up->triangles(), (std::vector<int>{2, 1, 0, 3, 4, 5}));
    for (std::size_t i = 0; i < 6; i += 3) {
        const auto& uv = up->vertices();
        EXPECT_LE(FacingZ(uv, up->triangles()[i], up->triangles()[i + 1], up->triangles()[i + 2]), 1e-6f);
    }
}

TEST_F(ChartMeshTest, StackedColumnsWithNegativeSteps) {
    // column 0 at position 0, width 0.1: steps 1, -2, 1; column 1 at 0.2, width 0.1: step 0.5
    auto m = MeshFactory::CreateChartColumn2(2, {0, 0.2f}, {0.1f, 0.1f}, {3, 1}, {1, -2, 1, 0.5f},
                                             {Color::red(), Color::green(), Color::blue(), Color::white()}, {2, 10, 1},
                                             nullptr);
    ExpectVertices(m->vertices(), {// values 0..1
                                   {0, 0, 0},
                                   {0, -1, 0},
                                   {2, 0, 0},
                                   {2, -1, 0},
                                   // values -1..1
                                   {-2, 0, 0},
                                   {-2, -1, 0},
                                   {2, 0, 0},
                                   {2, -1, 0},
                                   // values -1..0
                                   {-2, 0, 0},
                                   {-2, -1, 0},
                                   {0, 0, 0},
                                   {0, -1, 0},
                                   // column 1
                                   {0, -2, 0},
                                   {0, -3, 0},
                                   {1, -2, 0},
                                   {1, -3, 0}});
    EXPECT_EQ(m->triangles().size(), 24u);
    EXPECT_EQ(std::vector<int>(m->triangles().begin() + 6, m->triangles().begin() + 12),
              (std::vector<int>{4, 6, 5, 7, 5, 6}));
    EXPECT_EQ(m->colors()[4], Color::green());
    EXPECT_EQ(m->colors()[15], Color::white());
    EXPECT_EQ(m->normals().size(), 16u);
    const auto& v = m->vertices();
    for (std::size_t i = 0; i < m->triangles().size(); i += 3)
        EXPECT_LE(FacingZ(v, m->triangles()[i], m->triangles()[i + 1], m->triangles()[i + 2]), 1e-6f);
    // UVs from the bounds (4 x 3)
    EXPECT_NEAR(m->uv()[13].x, 1, 1e-5f);
    EXPECT_NEAR(m->uv()[13].y, 0, 1e-5f);
    EXPECT_NEAR(m->uv()[4].y, 0.5f, 1e-5f);

    // arrays shorter than the counts draw what they hold, never past them
    auto shortArrays = MeshFactory::CreateChartColumn2(3, {0}, {1}, {2}, {}, {}, {1, 1, 1}, nullptr);
    EXPECT_EQ(shortArrays->vertexCount(), 8);
}

TEST_F(ChartMeshTest, OlderColumnLayoutAndMatchHeight) {
    // two columns, widths 0.1 and 0.2, spaces 0.05: tops 0 and -0.15
    auto m = MeshFactory::CreateChartColumn(2, {0.05f, 0.05f}, {0.1f, 0.2f}, {1, 1}, {1, 2},
                                            {Color::red(), Color::blue()}, false, nullptr);
    ExpectVertices(m->vertices(), {{0, 0, 0},
                                   {0, -0.1f, 0},
                                   {1, 0, 0},
                                   {1, -0.1f, 0}, //
                                   {0, -0.15f, 0},
                                   {0, -0.35f, 0},
                                   {2, -0.15f, 0},
                                   {2, -0.35f, 0}});
    // matchHeight: the previous quad's bottom-right takes this column's last x
    auto joined = MeshFactory::CreateChartColumn(2, {0.05f, 0.05f}, {0.1f, 0.2f}, {1, 1}, {1, 2},
                                                 {Color::red(), Color::blue()}, true, nullptr);
    EXPECT_FLOAT_EQ(joined->vertices()[3].x, 2);
    // with a negative previous height, the bottom-left x is copied instead
    auto negative = MeshFactory::CreateChartColumn(2, {0, 0}, {1, 1}, {1, 1}, {-1, -3}, {}, true, nullptr);
    EXPECT_FLOAT_EQ(negative->vertices()[1].x, -3);
    EXPECT_FLOAT_EQ(negative->vertices()[3].x, 0);
}

TEST_F(ChartMeshTest, MeshDrawsByTypeAndKeepsCallerArrays) {
    kplGui3dMeshChart chart;
    chart.Init();
    EXPECT_EQ(chart.name(), "kplGui3dMeshChart");
    auto* renderer = chart.gameObject()->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer->sharedMaterial(), nullptr);
    EXPECT_NE(renderer->sharedMaterial(), kpl::Stage::Gui::System::skin()->rgbaUvMaterial());
    EXPECT_EQ(renderer->sharedMaterial()->shader(), kpl::Stage::Gui::System::skin()->rgbaUvMaterial()->shader());

    auto pts = std::make_shared<std::vector<Vector3>>(std::vector<Vector3>{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}});
    auto cols = std::make_shared<std::vector<Color>>(4, Color::white());
    chart.SetLine(pts, cols);
    chart.set_eType(EChartType::Line);
    chart.Update();
    EXPECT_EQ(chart.mesh()->GetIndices(MeshTopology::Lines).size(), 6u);
    EXPECT_FLOAT_EQ(chart.size().y, 3);
    chart.set_eType(EChartType::MixedLine);
    chart.Update();
    EXPECT_EQ(chart.mesh()->GetIndices(MeshTopology::Lines).size(), 4u);

    // the arrays are the caller's: a change shows at the next Update
    (*pts)[3] = {5, 1, 0};
    chart.set_eType(EChartType::Line);
    chart.Update();
    EXPECT_FLOAT_EQ(chart.size().y, 5);

    // Unknown keeps the drawn geometry
    chart.set_eType(EChartType::Unknown);
    chart.Update();
    EXPECT_EQ(chart.mesh()->vertexCount(), 4);

    // Clear empties the geometry and the column and area data, not the line points
    chart.Clear();
    EXPECT_EQ(chart.mesh()->vertexCount(), 0);
    chart.set_eType(EChartType::Line);
    chart.Update();
    EXPECT_EQ(chart.mesh()->vertexCount(), 4);

    // isEmpty rebuilds at once, both ways
    chart.set_isEmpty(true);
    EXPECT_EQ(chart.mesh()->vertexCount(), 0);
    chart.set_isEmpty(false);
    EXPECT_EQ(chart.mesh()->vertexCount(), 4);

    chart.SetAreaLine({{0, 1, 0}, {1, 1, 0}}, Color::red());
    chart.set_eType(EChartType::AreaLine);
    chart.Update();
    EXPECT_EQ(chart.mesh()->vertexCount(), 6);
    EXPECT_EQ(chart.mesh()->colors()[0], Color::red());

    chart.Term();
    EXPECT_EQ(chart.mesh(), nullptr);
    EXPECT_EQ(renderer->sharedMaterial(), nullptr);
}

TEST_F(ChartMeshTest, ChartsOfTheSameFewLinesDrawOneGeometryAndLongerOnesTheirOwn) {
    const auto drawn = [](kplGui3dMeshChart& c) {
        return c.gameObject()->GetComponent<engine::MeshFilter>()->sharedMesh();
    };
    const auto lines = [](kplGui3dMeshChart& c, std::vector<Vector3> pts, EChartType type = EChartType::MixedLine) {
        if (!c.gameObject()) c.Init();
        const std::size_t n = pts.size();
        c.SetMixedLine(std::make_shared<std::vector<Vector3>>(std::move(pts)),
                       std::make_shared<std::vector<Color>>(n, Color::gray()));
        c.set_eType(type);
        c.Update();
    };
    const std::vector<Vector3> separator{{0, -1, 0}, {4, -1, 0}};
    kplGui3dMeshChart a, b, other, connected;
    lines(a, separator);
    lines(b, separator);
    lines(other, {{0, -2, 0}, {4, -2, 0}});
    lines(connected, separator, EChartType::Line);
    EXPECT_EQ(drawn(a), drawn(b));
    EXPECT_NE(drawn(a), drawn(other));
    EXPECT_NE(drawn(a), drawn(connected));
    EXPECT_EQ(drawn(a)->GetIndices(MeshTopology::Lines), (std::vector<int>{0, 1}));
    EXPECT_EQ(drawn(a)->colors(), std::vector<Color>(2, Color::gray()));
    EXPECT_FLOAT_EQ(a.size().y, 4); // read without taking the geometry over

    // moved, emptied or torn down, one leaves the other's geometry as it was
    lines(a, {{0, -3, 0}, {4, -3, 0}});
    EXPECT_NE(drawn(a), drawn(b));
    EXPECT_TRUE(Near(drawn(b)->vertices()[1], {-1, -4, 0}));
    lines(a, separator);
    EXPECT_EQ(drawn(a), drawn(b)); // shares again
    a.set_isEmpty(true);
    EXPECT_EQ(drawn(a)->vertexCount(), 0);
    EXPECT_EQ(drawn(b)->vertexCount(), 2);
    a.Term();
    EXPECT_EQ(drawn(b)->vertexCount(), 2);

    // data lines write a geometry of their own
    std::vector<Vector3> data;
    for (int i = 0; i < 9; ++i) data.push_back({static_cast<float>(i), 1, 0});
    kplGui3dMeshChart d1, d2;
    lines(d1, data, EChartType::Line);
    lines(d2, data, EChartType::Line);
    EXPECT_NE(drawn(d1), drawn(d2));
    EXPECT_EQ(drawn(d1)->vertexCount(), 9);

    // a point that is not a number orders with no key: such lines share with nothing
    const float nan = std::numeric_limits<float>::quiet_NaN();
    kplGui3dMeshChart n1, n2;
    lines(n1, {{0, nan, 0}, {4, -1, 0}});
    lines(n2, {{0, nan, 0}, {4, -1, 0}});
    EXPECT_NE(drawn(n1), drawn(b));
    EXPECT_NE(drawn(n1), drawn(n2));
}

TEST_F(ChartMeshTest, ColumnDataOperations) {
    kplGui3dMeshChart chart;
    chart.Init();
    auto steps = std::make_shared<std::vector<int>>(std::vector<int>{2, 0});
    auto pos = std::make_shared<std::vector<float>>(std::vector<float>{0, 0.2f});
    auto width = std::make_shared<std::vector<float>>(std::vector<float>{0.1f, 0.1f});
    auto heights = std::make_shared<std::vector<float>>(std::vector<float>{1, 2, 3});
    auto colors = std::make_shared<std::vector<Color>>(std::vector<Color>{Color::red(), Color::green(), Color::blue()});
    chart.SetColumn(2, steps, pos, width, heights, colors);
    EXPECT_EQ((*steps)[1], 1); // a step count of 0 becomes 1 in the caller's array
    EXPECT_EQ(chart.barsStepsCount(), 3);
    chart.Update();
    EXPECT_EQ(chart.mesh()->vertexCount(), 12);

    // a third column: arrays grow, existing entries stay
    chart.SetBars(3);
    EXPECT_EQ(steps->size(), 3u);
    EXPECT_EQ((*steps)[2], 1);
    EXPECT_EQ(chart.barsStepsCount(), 4);
    EXPECT_EQ(heights->size(), 4u);
    EXPECT_EQ((*heights)[2], 3);

    chart.SetBarProperties(2, 0.1f, 0.4f, 2);
    EXPECT_EQ(chart.barsStepsCount(), 5);
    EXPECT_EQ(heights->size(), 5u);
    chart.SetBarStepProperties(2, 1, -4, Color::black());
    EXPECT_EQ((*heights)[4], -4);
    EXPECT_EQ((*colors)[4], Color::black());
    // out of range: ignored
    chart.SetBarProperties(3, 1, 1, 1);
    chart.SetBarProperties(-1, 1, 1, 1);
    chart.SetBarStepProperties(0, 2, 9, Color::white());
    chart.SetBarStepProperties(-1, 0, 9, Color::white());
    chart.SetBarStepProperties(0, -1, 9, Color::white());
    EXPECT_EQ(chart.barsStepsCount(), 5);
    EXPECT_EQ(*heights, (std::vector<float>{1, 2, 3, 0, -4}));
    // a steps value of 0 counts as 1
    chart.SetBarProperties(0, 0.1f, 0, 0);
    EXPECT_EQ((*steps)[0], 1);
    EXPECT_EQ(chart.barsStepsCount(), 4);

    chart.Clear();
    EXPECT_EQ(chart.barsCount(), 0);
    EXPECT_EQ(chart.barsStepsCount(), 0);
    EXPECT_EQ(steps->size(), 3u); // the caller's arrays are left alone

    // arrays shorter than the count they come with grow when a column beyond them is set
    auto shortPos = std::make_shared<std::vector<float>>(std::vector<float>{0});
    auto shortWidth = std::make_shared<std::vector<float>>();
    chart.SetColumn(3, nullptr, shortPos, shortWidth, nullptr, nullptr);
    chart.SetBarProperties(2, 0.1f, 0.6f, 1);
    EXPECT_EQ(*shortPos, (std::vector<float>{0, 0, 0.6f}));
    EXPECT_EQ(*shortWidth, (std::vector<float>{0, 0, 0.1f}));
    auto r = chart.GetChartValueAtDelta(0.65f);
    ASSERT_EQ(r.size(), 1u);
}

TEST_F(ChartMeshTest, ValueAtDelta) {
    kplGui3dMeshChart chart;
    chart.Init();
    chart.gameObject()->set_name("temperature");
    chart.set_color({0.2f, 0.4f, 0.6f, 1});

    // columns at 0 (width 0.1) and 0.2 (width 0.1); the second has two steps
    chart.SetColumn(
        2, std::make_shared<std::vector<int>>(std::vector<int>{1, 2}),
        std::make_shared<std::vector<float>>(std::vector<float>{0, 0.2f}),
        std::make_shared<std::vector<float>>(std::vector<float>{0.1f, 0.1f}),
        std::make_shared<std::vector<float>>(std::vector<float>{5, 6, 7}),
        std::make_shared<std::vector<Color>>(std::vector<Color>{Color::red(), Color::green(), Color::blue()}));
    chart.set_eType(EChartType::Column);
    auto r = chart.GetChartValueAtDelta(0.05f);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].name, "temperature");
    EXPECT_EQ(r[0].color, Color::red());
    EXPECT_FLOAT_EQ(r[0].x, 0.05f);
    EXPECT_FLOAT_EQ(r[0].y, 5);
    r = chart.GetChartValueAtDelta(0.25f);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_FLOAT_EQ(r[0].y, 6);
    EXPECT_FLOAT_EQ(r[1].y, 7);
    EXPECT_EQ(r[1].color, Color::blue());
    for (float delta : {0.0f, 0.1f, 0.15f, 0.3f, -1.0f})
        EXPECT_TRUE(chart.GetChartValueAtDelta(delta).empty()) << delta;

    // a line: the nearer point, exactly half way the one before
    chart.SetLine({{0, 10, 0}, {1, 20, 0}, {2, 30, 0}}, {});
    chart.set_eType(EChartType::Line);
    struct Case {
        float delta, x, y;
    } cases[] = {{-5, 0, 10},   {0, 0, 10},    {0.4f, 0, 10}, {0.5f, 0, 10}, {0.6f, 1, 20},
                 {1.5f, 1, 20}, {1.7f, 2, 30}, {2, 2, 30},    {9, 2, 30}};
    for (const auto& c : cases) {
        r = chart.GetChartValueAtDelta(c.delta);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_FLOAT_EQ(r[0].x, c.x) << c.delta;
        EXPECT_FLOAT_EQ(r[0].y, c.y) << c.delta;
        EXPECT_EQ(r[0].color, chart.color());
        EXPECT_EQ(r[0].name, "temperature");
    }
    // one point: that point for any delta; no points: one entry (0, 0)
    chart.SetLine({{3, 4, 0}}, {});
    r = chart.GetChartValueAtDelta(100);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_FLOAT_EQ(r[0].x, 3);
    EXPECT_FLOAT_EQ(r[0].y, 4);
    chart.SetLine(std::vector<Vector3>{}, {});
    r = chart.GetChartValueAtDelta(1);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_FLOAT_EQ(r[0].x, 0);
    EXPECT_FLOAT_EQ(r[0].y, 0);

    // the area kind reads the area points
    chart.SetAreaLine({{0, 1, 0}, {1, -1, 0}}, Color::red());
    chart.set_eType(EChartType::AreaLine);
    r = chart.GetChartValueAtDelta(0.9f);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_FLOAT_EQ(r[0].y, -1);

    chart.set_eType(EChartType::MixedLine);
    EXPECT_TRUE(chart.GetChartValueAtDelta(0.5f).empty());
    chart.set_eType(EChartType::Line);
    chart.set_isEmpty(true);
    EXPECT_TRUE(chart.GetChartValueAtDelta(0.5f).empty());
}
