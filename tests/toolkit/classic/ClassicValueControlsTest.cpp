// The classic bar graph and slider on a started GUI system with the classic widgets
// installed: the bars lit by value and range (a range without width lights none and no
// number that is none reaches the mesh), the label's place and size by look; the
// slider's value under its setters and under scripted drags (bounds, steps, the
// snapping held inside the range, a turned slider), its fill and its text.
#include "tests/toolkit/ClassicTestSupport.h"

#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "toolkit/charts/kplGui3dMeshBarGraph.h"
#include "toolkit/classic/kplGui3dBarGraphController.h"
#include "toolkit/classic/kplGui3dSliderController.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace toolkit_test;
using engine::Color;
using engine::Quaternion;
using engine::Vector3;

namespace {

bool Near(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    return std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps && std::fabs(a.z - b.z) < eps;
}

// How many bars the mesh draws lit (at its highest alpha); -1 when a vertex colour or
// place is no number.
int Lit(const kplIGui3dMeshBarGraph& bars) {
    const auto mesh = bars.mesh();
    if (!mesh) return 0;
    const auto& colors = mesh->colors();
    for (const Vector3& v : mesh->vertices())
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return -1;
    int lit = 0;
    for (std::size_t bar = 0; bar * 4 < colors.size(); ++bar) {
        if (!std::isfinite(colors[bar * 4].a)) return -1;
        if (colors[bar * 4].a > 0.5f) ++lit;
    }
    return lit;
}

class ClassicBarGraphTest : public ClassicTest {
protected:
    kplGui3dBarGraphController& NewBarGraph(float w = 1, float h = 0.2f) {
        auto& g = ControllerOf<kplGui3dBarGraphController>(kplGui3dSystem::Create3dBarGraph());
        Place(*g.item(), -0.5f, 0.5f, w, h);
        return g;
    }
};

} // namespace

TEST_F(ClassicBarGraphTest, ValuesLightTheBarsWithinTheRange) {
    auto& g = NewBarGraph();
    EXPECT_EQ("kplGui3dBarGraph", g.item()->name());
    EXPECT_TRUE(g.item()->mesh()->isEmpty());
    EXPECT_EQ(kplGui3dSystem::backgroundColor(), g.meshBarGraph()->color());
    EXPECT_TRUE(Near({0, 0, -0.02f}, g.meshBarGraph()->transform()->localPosition()));
    EXPECT_TRUE(Near({1, 0.2f, 0}, g.meshBarGraph()->size()));
    EXPECT_EQ(engine::TextAnchor::MiddleLeft, g.text()->anchor());
    EXPECT_EQ(kplGui3dSystem::fontColor(), g.text()->color());
    EXPECT_EQ(20, g.meshBarGraph()->barsCount());
    EXPECT_EQ(0, Lit(*g.meshBarGraph()));

    struct Case {
        float value;
        int lit;
    } cases[] = {{0.5f, 10}, {-3, 0}, {7, 20}, {0.25f, 5}, {1, 20}, {0, 0}};
    for (const Case& c : cases) {
        g.set_value(c.value);
        EXPECT_EQ(c.lit, Lit(*g.meshBarGraph())) << c.value;
    }

    // a bound alone changes nothing until the next value or layout
    g.set_value(0.5f);
    g.set_max(2);
    EXPECT_EQ(10, Lit(*g.meshBarGraph()));
    g.set_min(-2);
    EXPECT_EQ(10, Lit(*g.meshBarGraph()));
    g.set_value(1);
    EXPECT_EQ(15, Lit(*g.meshBarGraph()));
    g.set_min(0);
    g.Update();
    EXPECT_EQ(10, Lit(*g.meshBarGraph()));
    // a layer reaches the bars and the label
    g.item()->set_layer(18);
    EXPECT_EQ(18, g.meshBarGraph()->gameObject()->layer());
    EXPECT_EQ(18, g.text()->gameObject()->layer());
}

TEST_F(ClassicBarGraphTest, ARangeWithoutWidthOrAValueThatIsNoNumberLightsNone) {
    auto& g = NewBarGraph();
    g.set_value(0.5f);
    ASSERT_EQ(10, Lit(*g.meshBarGraph()));
    g.set_min(3);
    g.set_max(3);
    for (float v : {3.0f, 2.0f, 4.0f}) {
        g.set_value(v);
        EXPECT_EQ(0, Lit(*g.meshBarGraph())) << v;
    }
    g.Update();
    EXPECT_EQ(0, Lit(*g.meshBarGraph()));
    g.set_min(0);
    g.set_max(1);
    g.set_value(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(0, Lit(*g.meshBarGraph()));
    g.set_value(std::numeric_limits<float>::infinity());
    EXPECT_EQ(20, Lit(*g.meshBarGraph()));
    EXPECT_EQ(0.0f, kplGui3dBarGraphController::Position(1, 0, std::numeric_limits<float>::infinity()));
}

TEST_F(ClassicBarGraphTest, TheCircleLookPutsTheLabelUnderTheArcAtTheWidthsFontSize) {
    auto& g = NewBarGraph(0.5f, 0.5f);
    g.text()->set_text("42 %");
    g.meshBarGraph()->Rebuild(20, EBarGraphVisual::Circle, EBarGraphOrientation::Horizontal);
    g.Update();
    EXPECT_EQ(engine::TextAnchor::LowerCenter, g.text()->anchor());
    EXPECT_FLOAT_EQ(kplGui3dSystem::fontSize(), g.text()->fontSize()); // 0.5 x 2 = 1 times it
    g.item()->set_size({1, 1, 0});
    EXPECT_FLOAT_EQ(2 * kplGui3dSystem::fontSize(), g.text()->fontSize());
    // back to another look: the size stays, the label moves to the middle left
    g.meshBarGraph()->Rebuild(20, EBarGraphVisual::Square, EBarGraphOrientation::Horizontal);
    g.Update();
    EXPECT_EQ(engine::TextAnchor::MiddleLeft, g.text()->anchor());
    EXPECT_FLOAT_EQ(2 * kplGui3dSystem::fontSize(), g.text()->fontSize());
}

namespace {

class ClassicSliderTest : public ClassicTest {
protected:
    // A slider 1 x 0.1 with its top-left corner at (-0.5, 0.5): 960 pixels of the 1080 x
    // 1920 screen.
    kplGui3dSliderController& NewSlider() {
        auto& s = ControllerOf<kplGui3dSliderController>(kplGui3dSystem::Create3dSlider());
        Place(*s.item(), -0.5f, 0.5f, 1, 0.1f);
        s.onChangedCallback() += [this](float v) { changes.push_back(v); };
        return s;
    }
    static float FillWidth(const kplGui3dSliderController& s) { return s.slider()->size().x; }
    // The pixel at the fraction `f` of the slider's length (its middle across).
    static std::string At(const kplGui3dSliderController& s, float f) {
        const engine::Bounds b = s.item()->bounds();
        return Px(Vector3{b.min().x + f * (b.max().x - b.min().x), b.center().y, 0});
    }
    // A press at the first fraction, one move per frame to each of the others, the release.
    void Drag(const kplGui3dSliderController& s, const std::vector<float>& fractions) {
        std::string script = "1 mouse down 0 " + At(s, fractions.front()) + "\n";
        int frame = 2;
        for (std::size_t i = 1; i < fractions.size(); ++i)
            script += std::to_string(frame++) + " mouse move " + At(s, fractions[i]) + "\n";
        script += std::to_string(frame) + " mouse up 0 " + At(s, fractions.back()) + "\n";
        Play(script, frame + 3);
    }
    std::vector<float> changes;
};

} // namespace

TEST_F(ClassicSliderTest, SettersHoldTheValueToTheRangeAndAnnounceChanges) {
    auto& s = NewSlider();
    EXPECT_EQ("kplGui3dSlider", s.item()->name());
    EXPECT_EQ(Skin().selectionColor(), s.slider()->mesh()->color());
    EXPECT_EQ(Skin().selectionColor(), s.slider()->mesh()->alphaColor());
    EXPECT_FALSE(s.slider()->isInteractive());
    EXPECT_FLOAT_EQ(-0.01f, s.slider()->transform()->localPosition().z);
    EXPECT_FLOAT_EQ(-0.02f, s.text()->transform()->localPosition().z);
    EXPECT_FLOAT_EQ(0, FillWidth(s));

    struct Step {
        const char* what;
        void (*act)(kplGui3dSliderController&);
        float value, fill;
        std::vector<float> changes; // what this step announced
    };
    const Step steps[] = {
        {"a new value", [](auto& x) { x.set_value(0.25f); }, 0.25f, 0.25f, {0.25f}},
        {"the same value", [](auto& x) { x.set_value(0.25f); }, 0.25f, 0.25f, {}},
        {"above max", [](auto& x) { x.set_value(5); }, 1, 1, {1}},
        {"above max again", [](auto& x) { x.set_value(7); }, 1, 1, {}},
        {"max raised (the fill waits for the next value)", [](auto& x) { x.set_max(6); }, 1, 1, {}},
        {"min raised past the value", [](auto& x) { x.set_min(2); }, 2, 0, {}},
        {"a value inside", [](auto& x) { x.set_value(5); }, 5, 0.75f, {5}},
        {"max lowered past the value", [](auto& x) { x.set_max(4); }, 4, 1, {}},
        {"the range 0 to 10 by 4, then 10",
         [](auto& x) {
             x.set_min(0);
             x.set_max(10);
             x.set_step(4);
             x.set_value(10);
         },
         8,
         0.8f,
         {8}},
        {"3 by 4", [](auto& x) { x.set_value(3); }, 4, 0.4f, {4}},
        {"min and max equal",
         [](auto& x) {
             x.set_step(0);
             x.set_min(3);
             x.set_max(3);
         },
         3,
         0,
         {}},
        {"a value with min and max equal", [](auto& x) { x.set_value(9); }, 3, 0, {}},
        {"no number", [](auto& x) { x.set_value(std::numeric_limits<float>::quiet_NaN()); }, 3, 0, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        changes.clear();
        step.act(s);
        EXPECT_FLOAT_EQ(step.value, s.value());
        EXPECT_NEAR(step.fill, FillWidth(s), 1e-5f);
        EXPECT_EQ(step.changes, changes);
        EXPECT_TRUE(std::isfinite(s.GetNormalizedValue()));
    }
    EXPECT_FLOAT_EQ(0, s.GetNormalizedValue()); // a range without width
    EXPECT_FLOAT_EQ(0, s.range());

    s.set_max(10);
    s.set_min(0);
    EXPECT_FLOAT_EQ(10, s.range());
    s.set_value(10);
    EXPECT_FLOAT_EQ(1, s.GetNormalizedValue());
    s.set_value(0);
    EXPECT_FLOAT_EQ(0, s.GetNormalizedValue());
    s.SetFromNormalizedValue(1.5f);
    EXPECT_FLOAT_EQ(10, s.value());
    s.SetFromNormalizedValue(0.3f);
    EXPECT_FLOAT_EQ(3, s.value());
    changes.clear();
    s.Update();
    EXPECT_TRUE(changes.empty()); // Update redraws only
}

TEST_F(ClassicSliderTest, DragsSetTheValueFromThePointerOnEveryMove) {
    auto& s = NewSlider();
    // past the left edge, back and forth: min every time, each event announced
    Drag(s, {0.5f, -0.2f, -0.4f, 1.3f, 1.6f, 0.5f});
    ASSERT_GE(changes.size(), 6u);
    EXPECT_NEAR(0.5f, changes.front(), 2e-3f);
    const std::vector<float> tail(changes.end() - 5, changes.end());
    EXPECT_FLOAT_EQ(0, tail[0]);
    EXPECT_FLOAT_EQ(0, tail[1]);
    EXPECT_FLOAT_EQ(1, tail[2]);
    EXPECT_FLOAT_EQ(1, tail[3]);
    EXPECT_NEAR(0.5f, tail[4], 2e-3f);
    EXPECT_NEAR(FillWidth(s), s.value(), 1e-5f); // the fill ends under the pointer

    // a step of 0.01: multiples of it
    s.set_step(0.01f);
    changes.clear();
    Drag(s, {0.123f, 0.4567f, 0.789f});
    ASSERT_FALSE(changes.empty());
    for (float v : changes) EXPECT_NEAR(0, std::fabs(v * 100 - std::round(v * 100)), 1e-3f) << v;
    EXPECT_NEAR(0.79f, s.value(), 1e-6f);
    EXPECT_NEAR(0.79f, FillWidth(s), 1e-5f);

    // the range 0 to 10 by 4: the right end gives 8, never 12
    s.set_max(10);
    s.set_step(4);
    changes.clear();
    Drag(s, {0.9f, 1.2f});
    ASSERT_FALSE(changes.empty());
    for (float v : changes) EXPECT_FLOAT_EQ(8, v);
    EXPECT_NEAR(0.8f, FillWidth(s), 1e-5f);

    // switched off and on again, the slider still takes presses on its filled part
    s.item()->set_isInteractive(false);
    s.item()->set_isInteractive(true);
    EXPECT_FALSE(s.slider()->isInteractive());
    s.set_step(0);
    changes.clear();
    Drag(s, {0.2f, 0.3f});
    ASSERT_FALSE(changes.empty());
    EXPECT_NEAR(3, s.value(), 0.03f);
}

TEST_F(ClassicSliderTest, ATurnedSliderFollowsTheDragAlongItsLength) {
    auto& s = NewSlider();
    // turned a quarter turn anticlockwise: it runs upwards from its origin
    Place(*s.item(), 0, -0.5f, 1, 0.1f);
    s.item()->transform()->set_rotation(Quaternion::Euler(0, 0, 90));
    const Vector3 origin = s.item()->transform()->position();
    auto along = [&](float f) { return Px(origin + Vector3{0.05f, f, 0}); };
    Play("1 mouse down 0 " + along(0.25f) + "\n2 mouse move " + along(0.75f) + "\n3 mouse move " + along(1.2f) +
             "\n4 mouse up 0 " + along(1.2f) + "\n",
         7);
    ASSERT_GE(changes.size(), 3u);
    EXPECT_NEAR(0.25f, changes[0], 3e-3f);
    EXPECT_NEAR(0.75f, changes[1], 3e-3f);
    EXPECT_FLOAT_EQ(1, changes[2]);

    // the weekly tuner's road: the pointer where it is, through the main camera
    changes.clear();
    Play("1 mouse move " + along(0.4f) + "\n", 2);
    s.SetValueFromRayCast(engine::RaycastHit{});
    ASSERT_EQ(1u, changes.size());
    EXPECT_NEAR(0.4f, changes[0], 3e-3f);
}

TEST_F(ClassicSliderTest, TheTextCarriesTheFormatAndSuffixAndRidesWithTheFill) {
    auto& s = NewSlider();
    s.text()->set_text("owner's");
    s.set_suffix(" %");
    s.set_value(0.5f);
    EXPECT_EQ("owner's", s.text()->text()); // without a format callback the text stays
    s.onFormatInfoCallback() = [](float v) { return std::to_string(static_cast<int>(std::lround(v * 100))); };
    s.set_value(0.8f);
    EXPECT_EQ("80 %", s.text()->text());
    EXPECT_TRUE(Near({0, 0, 0}, s.text()->offset())); // centred

    s.set_moveInfoWithSlider(true);
    const float w = s.text()->MeasureText("80 %").x;
    ASSERT_GT(w, 0);
    ASSERT_LT(w, 0.8f);
    s.Update();
    const float textWidth = s.text()->textBounds().size().x;
    // the fill (0.8) is wider than the text: the text ends where the fill ends
    EXPECT_NEAR(0.8f - (textWidth + 1) / 2, s.text()->offset().x, 1e-5f);
    EXPECT_NEAR(-0.5f + 0.8f, s.text()->textBounds().max().x, 2e-3f);
    // narrower than the text: the text starts at the left edge
    s.set_value(0.01f);
    const float narrowWidth = s.text()->textBounds().size().x;
    EXPECT_NEAR(-(1 - narrowWidth) / 2, s.text()->offset().x, 1e-5f);
    EXPECT_NEAR(-0.5f, s.text()->textBounds().min().x, 2e-3f);

    // layer and transparency reach the fill and the text
    s.item()->set_layer(19);
    s.item()->set_transparency(0.3f);
    EXPECT_EQ(19, s.slider()->layer());
    EXPECT_EQ(19, s.text()->gameObject()->layer());
    EXPECT_FLOAT_EQ(0.3f, s.slider()->transparency());
    EXPECT_FLOAT_EQ(0.3f, s.text()->transparency());
    // a resize keeps the fill's fraction
    s.set_value(0.5f);
    s.item()->set_size({2, 0.2f, 0});
    EXPECT_TRUE(Near({1, 0.2f, 0}, s.slider()->size()));
}
