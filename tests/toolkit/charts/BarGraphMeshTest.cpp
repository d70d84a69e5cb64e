// The bar-graph generator and mesh: bar positions of every look, lighting by
// position, alpha and colours.
#include "tests/toolkit/ToolkitTestSupport.h"

#include "toolkit/charts/kplGui3dMeshBarGraph.h"
#include "toolkit/core/MeshFactory.h"

#include <cmath>

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using kpl::Stage::MeshFactory;

namespace {

class BarGraphMeshTest : public toolkit_test::ToolkitTest {
protected:
    // A graph of `n` bars of `look` over w x h, laid out.
    void Make(kplGui3dMeshBarGraph& g, int n, EBarGraphVisual look, float w = 1, float h = 1,
              EBarGraphOrientation o = EBarGraphOrientation::Horizontal) {
        g.Init();
        g.set_size({w, h, 0});
        g.Rebuild(n, look, o);
        g.Update();
    }
    static std::vector<float> Alphas(const kplGui3dMeshBarGraph& g) {
        std::vector<float> a;
        const auto& c = g.mesh()->colors();
        for (std::size_t i = 0; i < c.size(); i += 4) a.push_back(c[i].a);
        return a;
    }
};

bool Near(const Vector3& a, const Vector3& b, float eps = 1e-5f) {
    return std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps && std::fabs(a.z - b.z) < eps;
}

} // namespace

TEST_F(BarGraphMeshTest, GeneratorBarsAndKeptColours) {
    auto m = MeshFactory::CreateBarGraph(1, 0.5f, 4, 0.125f, nullptr);
    ASSERT_EQ(m->vertexCount(), 16);
    // pitch 0.28125, width 0.15625: the last bar ends at x = 1
    const float x0[] = {0, 0.28125f, 0.5625f, 0.84375f};
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(Near(m->vertices()[4 * k], {x0[k], 0, 0})) << k;
        EXPECT_TRUE(Near(m->vertices()[4 * k + 3], {x0[k] + 0.15625f, -0.5f, 0})) << k;
    }
    EXPECT_NEAR(m->vertices()[15].x, 1, 1e-6f);
    EXPECT_EQ(std::vector<int>(m->triangles().begin(), m->triangles().begin() + 6),
              (std::vector<int>{0, 1, 2, 2, 1, 3}));
    EXPECT_NEAR(m->uv()[3].x, 0.15625f, 1e-6f);
    EXPECT_NEAR(m->uv()[3].y, -1, 1e-6f);
    EXPECT_EQ(m->colors()[0], Color::white());
    EXPECT_EQ(m->normals()[9], Vector3(0, 0, -1));

    // the same count keeps the colours; another count starts white
    auto colours = m->colors();
    colours[5] = Color::red();
    m->set_colors(colours);
    MeshFactory::CreateBarGraph(2, 1, 4, 0, m);
    EXPECT_EQ(m->colors()[5], Color::red());
    MeshFactory::CreateBarGraph(2, 1, 5, 0, m);
    EXPECT_EQ(m->colors()[5], Color::white());
    EXPECT_EQ(MeshFactory::CreateBarGraph(1, 1, 0, 0, m)->vertexCount(), 0);
}

TEST_F(BarGraphMeshTest, LayoutOfEveryLook) {
    {
        kplGui3dMeshBarGraph g;
        Make(g, 4, EBarGraphVisual::Square);
        const auto& v = g.mesh()->vertices();
        const float x0[] = {0, 0.28125f, 0.5625f, 0.84375f};
        for (int k = 0; k < 4; ++k) {
            EXPECT_TRUE(Near(v[4 * k], {x0[k], 0, 0})) << k;
            EXPECT_TRUE(Near(v[4 * k + 1], {x0[k] + 0.15625f, 0, 0})) << k;
            EXPECT_TRUE(Near(v[4 * k + 2], {x0[k], -1, 0})) << k;
        }
    }
    {
        kplGui3dMeshBarGraph g;
        Make(g, 4, EBarGraphVisual::Square, 1, 2, EBarGraphOrientation::Vertical);
        const auto& v = g.mesh()->vertices();
        // stacked upwards without gaps, bar 0 at the bottom
        EXPECT_TRUE(Near(v[0], {0, -2, 0}));
        EXPECT_TRUE(Near(v[1], {0, -1.5f, 0}));
        EXPECT_TRUE(Near(v[3], {1, -1.5f, 0}));
        EXPECT_TRUE(Near(v[13], {0, 0, 0}));
        EXPECT_NEAR(g.mesh()->uv()[0].y, -1, 1e-6f);
        EXPECT_NEAR(g.mesh()->uv()[2].x, 1, 1e-6f);
    }
    {
        kplGui3dMeshBarGraph g;
        Make(g, 4, EBarGraphVisual::SquareIncrease, 1, 1);
        const auto& v = g.mesh()->vertices();
        const float heights[] = {3.0f / 16, 7.0f / 16, 11.0f / 16, 15.0f / 16};
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(v[4 * k].x, 0.265625f * k, 1e-6f) << k;
            EXPECT_NEAR(v[4 * k + 1].x - v[4 * k].x, 0.203125f, 1e-6f) << k;
            EXPECT_NEAR(v[4 * k].y - v[4 * k + 2].y, heights[k], 1e-6f) << k;
            EXPECT_NEAR(v[4 * k + 2].y, -1, 1e-6f);
        }
    }
    {
        kplGui3dMeshBarGraph g;
        Make(g, 4, EBarGraphVisual::SquareDecrease, 1, 2);
        const auto& v = g.mesh()->vertices();
        const float heights[] = {2, 1.5f, 1, 0.5f};
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(v[4 * k].y - v[4 * k + 2].y, heights[k], 1e-6f) << k;
        EXPECT_NEAR(v[4].x, 0.28125f, 1e-6f);
    }
    {
        kplGui3dMeshBarGraph g;
        Make(g, 3, EBarGraphVisual::Circle, 2, 2);
        g.set_barCircleSpace(0);
        g.Update();
        const auto& v = g.mesh()->vertices();
        // three 90-degree slots from 225 degrees (lower left) clockwise over the top:
        // the outer corners meet at 315, 45 and end at 135 (lower right)
        const float r2 = std::sqrt(0.5f);
        EXPECT_TRUE(Near(v[0], {1 - r2, -1 - r2, 0}));
        EXPECT_TRUE(Near(v[1], {1 - r2, -1 + r2, 0}));
        EXPECT_TRUE(Near(v[4], v[1]));
        EXPECT_TRUE(Near(v[9], {1 + r2, -1 - r2, 0}));
        // the inner ring at 70 % of the radius
        EXPECT_TRUE(Near(v[2], {1 - 0.7f * r2, -1 - 0.7f * r2, 0}));
    }
    {
        // a scale centres the bars in the unscaled box
        kplGui3dMeshBarGraph g;
        Make(g, 4, EBarGraphVisual::Square, 1, 1);
        g.set_scale({0.5f, 0.5f, 1});
        g.Update();
        const auto& v = g.mesh()->vertices();
        EXPECT_TRUE(Near(v[0], {0.25f, -0.25f, 0}));
        EXPECT_TRUE(Near(v[15], {0.75f, -0.75f, 0}));
        // the arc too
        kplGui3dMeshBarGraph c;
        Make(c, 20, EBarGraphVisual::Circle, 2, 2);
        c.set_scale({0.5f, 0.5f, 1});
        c.Update();
        const auto b = c.mesh()->bounds();
        EXPECT_NEAR(b.center().x, 1, 0.05f);
        EXPECT_GT(b.min().x, 0.45f);
        EXPECT_LT(b.max().x, 1.55f);
    }
}

TEST_F(BarGraphMeshTest, PositionLightsBarsAndRewritesOnlyTheChange) {
    kplGui3dMeshBarGraph g;
    Make(g, 20, EBarGraphVisual::Square);
    // defaults: min 0.2, max 1, nothing lit, gradient from green to red
    EXPECT_EQ(g.lastIndex(), 0);
    EXPECT_EQ(Alphas(g), std::vector<float>(20, 0.2f));
    const auto& c = g.mesh()->colors();
    EXPECT_EQ(c[0].g, 1);
    EXPECT_EQ(c[0].r, 0);
    EXPECT_EQ(c[79].r, 1);
    EXPECT_EQ(c[79].g, 0);

    g.SetPosition(0.5f);
    EXPECT_EQ(g.lastIndex(), 10);
    auto a = Alphas(g);
    for (int k = 0; k < 20; ++k) EXPECT_FLOAT_EQ(a[k], k < 10 ? 1 : 0.2f) << k;
    const auto version = g.mesh()->version();
    g.SetPosition(0.5f); // no change: nothing written
    EXPECT_EQ(g.mesh()->version(), version);
    // going down rewrites only the bars between: a bar outside that range keeps a
    // value written behind the graph's back
    auto colours = g.mesh()->colors();
    colours[0].a = 0.5f;
    g.mesh()->set_colors(colours);
    g.SetPosition(0.25f);
    a = Alphas(g);
    EXPECT_FLOAT_EQ(a[0], 0.5f);
    EXPECT_FLOAT_EQ(a[4], 1);
    EXPECT_FLOAT_EQ(a[5], 0.2f);
    EXPECT_FLOAT_EQ(a[9], 0.2f);

    g.SetPosition(1.5f);
    EXPECT_EQ(g.lastIndex(), 20);
    g.SetPosition(-1);
    EXPECT_EQ(g.lastIndex(), 0);
    a = Alphas(g);
    EXPECT_FLOAT_EQ(a[19], 0.2f);

    // SetAlpha relights by the stored level
    g.SetPosition(0.1f);
    g.SetAlpha(0, 0.8f);
    a = Alphas(g);
    EXPECT_FLOAT_EQ(a[1], 0.8f);
    EXPECT_FLOAT_EQ(a[2], 0);
}

TEST_F(BarGraphMeshTest, ColoursGradientAndSingleBar) {
    kplGui3dMeshBarGraph g;
    Make(g, 10, EBarGraphVisual::Square);
    g.SetPosition(0.5f);
    g.SetBarColor(Color::blue(), 3);
    const auto& c = g.mesh()->colors();
    EXPECT_LT(c[4 * 2].b, 0.1f); // bar 2 untouched (its gradient colour)
    EXPECT_FLOAT_EQ(c[4 * 2].a, 1);
    for (int k = 3; k < 10; ++k) {
        EXPECT_EQ(c[4 * k].b, 1) << k;
        EXPECT_FLOAT_EQ(c[4 * k + 3].a, 0.2f) << k; // the colour's own alpha is not used
    }
    EXPECT_EQ(g.lastIndex(), 5);

    // average colours: the bars keep theirs
    g.SetColors({Color::red(), Color::red()}, {0, 1}, true);
    EXPECT_EQ(g.mesh()->colors()[4 * 5].b, 1);
    // gradient applied
    g.SetColors({Color::black(), Color::white()}, {0, 1}, false);
    EXPECT_NEAR(g.mesh()->colors()[4 * 9].r, 1, 1e-6f);
    EXPECT_NEAR(g.mesh()->colors()[4 * 3].r, 3.0f / 9, 1e-6f);

    // one bar: the gradient position is not a number, the bar takes the last colour
    kplGui3dMeshBarGraph one;
    Make(one, 1, EBarGraphVisual::Square);
    EXPECT_EQ(one.mesh()->colors()[0].r, 1);
    EXPECT_EQ(one.mesh()->colors()[0].g, 0);

    // a rebuild with the same count keeps the colours before the gradient applies
    kplGui3dMeshBarGraph avg;
    avg.Init();
    avg.SetColors({}, {}, true);
    avg.SetBarColor(Color::blue(), 0);
    avg.Rebuild(20, EBarGraphVisual::Square, EBarGraphOrientation::Horizontal);
    EXPECT_EQ(avg.mesh()->colors()[40].b, 1);

    // zero bars and an empty graph build nothing and fail nowhere
    kplGui3dMeshBarGraph none;
    Make(none, 0, EBarGraphVisual::Circle);
    none.SetPosition(1);
    EXPECT_EQ(none.mesh()->vertexCount(), 0);
    g.set_isEmpty(true);
    EXPECT_EQ(g.mesh()->vertexCount(), 0);
    g.SetBarColor(Color::red(), 0);
    g.Rebuild(5, EBarGraphVisual::Square, EBarGraphOrientation::Horizontal);
    EXPECT_EQ(g.mesh()->vertexCount(), 0);
    g.Term();
    EXPECT_EQ(g.mesh(), nullptr);
}
