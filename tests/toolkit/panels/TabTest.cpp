// The tab carousel on a started GUI system, scripted on the fake clock: the clamped
// current tab and its event, names, the arrows at the ends, drags at the last tab and
// across half the width (the slots swap on a page turn), swipes and their time limit,
// the round marks and the area for the pages, and a long drag in Rotate mode.
#include "tests/toolkit/PanelsTestSupport.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "toolkit/core/kplContrast.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dTabPro.h"

#include <cmath>
#include <string>
#include <vector>

using namespace toolkit_test;
using engine::Vector3;
using EMode = kplGui3dTabProControllerEMode;

namespace {

// One report of the slot record.
struct Report {
    std::array<int, 2> indices;
    std::array<float, 2> deltas, positions;
    std::array<engine::Quaternion, 2> rotations;
};

class TabTest : public PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        StartPanels();
    }
    // A carousel one unit wide (960 pixels) unless told, its origin at (-0.5, 0.5).
    kplGui3dTabProController& NewTabs(int tabs, int current, float width = 1) {
        auto& t = Make<kplGui3dTabPro>("tabs");
        Place(*t.item(), -0.5f, 0.5f, width, 0.4f);
        for (int i = 0; i < tabs; ++i) t.AddTab("Tab " + std::to_string(i));
        t.set_currentID(current);
        t.Update();
        auto record = [](std::vector<Report>& into) {
            return [&into](kplIGui3dTabProController*, const std::array<int, 2>& i, const std::array<float, 2>& d,
                           const std::array<float, 2>& p, const std::array<engine::Quaternion, 2>& r) {
                into.push_back({i, d, p, r});
            };
        };
        t.onInteractStartCallback() += record(starts);
        t.onInteractCallback() += record(steps);
        t.onInteractEndCallback() += record(ends);
        t.onChangedCallback() += [this](kplIGui3dTabProController* s) { changes.push_back(s->currentID()); };
        return t;
    }
    static std::string At(int offset, const std::string& what) {
        return std::to_string(engine::Time::frameCount() + offset) + " " + what + "\n";
    }
    // A drag from the widget's middle: a first step of 40 pixels in the drag's direction
    // starts it, then `dx` pixels more from there (negative: to the left) in `moves` steps,
    // one per frame of `dt` seconds, released at the end. Measured from the drag's start,
    // the pointer moves dx / 960 widths on a widget one unit wide.
    void Drag(const kplGui3dTabProController& t, int dx, int moves = 4, double dt = 0.125) {
        const engine::Vector3 c = MainCamera().WorldToScreenPoint(t.item()->bounds().center());
        const int x = static_cast<int>(std::lround(c.x)), y = static_cast<int>(std::lround(c.y));
        const int x0 = x + (dx < 0 ? -40 : 40);
        auto at = [y](int px) { return std::to_string(px) + " " + std::to_string(y); };
        std::string s = At(1, "mouse down 0 " + at(x)) + At(2, "mouse move " + at(x0));
        for (int i = 1; i <= moves; ++i) s += At(2 + i, "mouse move " + at(x0 + dx * i / moves));
        s += At(3 + moves, "mouse up 0 " + at(x0 + dx));
        Script(s);
        Frames(moves + 5, dt);
    }
    std::vector<Report> starts, steps, ends;
    std::vector<int> changes;
};

} // namespace

TEST_F(TabTest, TheCurrentTabIsClampedAndAnUnchangedOneRaisesNothing) {
    auto& t = NewTabs(3, 0);
    struct Case {
        int set, expected;
        bool raised;
    } cases[] = {{5, 2, true}, {2, 2, false}, {-4, 0, true}, {0, 0, false}, {1, 1, true}};
    for (const Case& c : cases) {
        const std::size_t before = changes.size();
        t.set_currentID(c.set);
        EXPECT_EQ(c.expected, t.currentID()) << c.set;
        EXPECT_EQ(c.raised, changes.size() == before + 1) << c.set;
    }
    EXPECT_EQ(0, t.previousID());
    EXPECT_EQ("Tab 2", t.GetTabName(2));
    EXPECT_EQ("", t.GetTabName(3));
    // the current tab's bar is marked
    EXPECT_TRUE(t.tab(1)->selected());
    EXPECT_FALSE(t.tab(0)->selected());
    EXPECT_EQ(engine::Color(1, 1, 1, 1), t.tab(1)->item()->mesh()->color());

    auto& none = NewTabs(0, 3);
    EXPECT_EQ(-1, none.currentID());
    EXPECT_EQ("", none.GetTabName(0));
    EXPECT_EQ("", none.GetTabName(-1));
}

// The marks of the other pages and the arrows at rest, drawn with their alpha, stand out
// (3:1) from the dark face they are drawn on, also on the lighter panel tone a holder may
// give the carousel afterwards (the half-white arrows and the see-through grey marks alone
// would not); the current page's mark is white.
TEST_F(TabTest, MarksAndArrowsAtRestStandOutFromTheFace) {
    auto& t = NewTabs(3, 1);
    const kplIGui3dSkinPro& skin = *kpl::Stage::Gui::System::skin();
    auto drawn = [](const engine::Color& c, const engine::Color& face) {
        return engine::Color{face.r + (c.r - face.r) * c.a, face.g + (c.g - face.g) * c.a,
                             face.b + (c.b - face.b) * c.a, 1};
    };
    for (const engine::Color face : {skin.backgroundColor(), skin.tavBackgroundColorB()}) {
        SCOPED_TRACE(face.ToString());
        t.item()->mesh()->set_color(face);
        t.Update();
        const struct {
            const char* what;
            engine::Color color;
        } parts[] = {{"another page's mark", t.tab(0)->item()->mesh()->color()},
                     {"the left arrow", t.prevButton()->item()->mesh()->color()},
                     {"the right arrow", t.nextButton()->item()->mesh()->color()}};
        for (const auto& p : parts) {
            SCOPED_TRACE(p.what);
            EXPECT_GE(kplContrast::Ratio(drawn(p.color, face), face), kplContrast::kShape) << p.color.ToString();
        }
    }
    EXPECT_EQ(engine::Color(1, 1, 1, 1), t.tab(1)->item()->mesh()->color());
}

TEST_F(TabTest, TheStripSitsAboveTheLowerEdgeAndThePagesGetTheAreaAboveIt) {
    auto& t = NewTabs(4, 0);
    const float h = 0.025f;
    // a quarter of the width each, one strip height above the lower edge
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(0.25f, t.tab(i)->item()->size().x, 1e-6);
        EXPECT_NEAR(h, t.tab(i)->item()->size().y, 1e-6);
        EXPECT_NEAR(0.25f * i, t.tab(i)->item()->transform()->localPosition().x, 1e-6) << i;
        EXPECT_NEAR(-(0.4f - 2 * h), t.tab(i)->item()->transform()->localPosition().y, 1e-6) << i;
    }
    EXPECT_NEAR(1 - 0.4f, t.nextButton()->item()->transform()->localPosition().x, 1e-6);

    // each mark is the skin's item fill on a square of the strip's height
    const kplIGui3dSkinPro& skin = *kpl::Stage::Gui::System::skin();
    for (int i = 0; i < t.tabsCount(); ++i) {
        SCOPED_TRACE("tab " + std::to_string(i));
        const kplIGui3dMesh& mesh = *t.tab(i)->item()->mesh();
        EXPECT_EQ(skin.itemBackgroundTexture(), mesh.texture());
        EXPECT_NEAR(h, mesh.size().x * mesh.scale().x, 1e-6);
        EXPECT_NEAR(h, mesh.size().y * mesh.scale().y, 1e-6);
    }

    // arrows: squares of the carousel's height, the glyph 0.3 of it
    for (kplIGui3dButtonProController* arrow : {t.prevButton(), t.nextButton()}) {
        EXPECT_NEAR(0.4f, arrow->item()->size().x, 1e-6);
        EXPECT_NEAR(0.3f, arrow->item()->mesh()->scale().x, 1e-6);
    }

    t.item()->set_size({2, 0.2f, 0.1f});
    const Vector3 v = t.visibleSize();
    EXPECT_NEAR(2, v.x, 1e-6);
    EXPECT_NEAR(0.125f, v.y, 1e-6);
    EXPECT_NEAR(0.1f, v.z, 1e-6);
}

TEST_F(TabTest, TheLeftArrowAtTheFirstTabReportsTheRestRecordOnly) {
    auto& t = NewTabs(3, 0);
    starts.clear();
    Script(At(1, "click " + Px(*t.prevButton()->item())));
    Frames(3);
    EXPECT_TRUE(changes.empty());
    ASSERT_EQ(1u, starts.size());
    const Report& r = starts[0];
    EXPECT_EQ(0, r.indices[0]);
    EXPECT_EQ(-1, r.indices[1]);
    EXPECT_NEAR(-0.5f, r.positions[0], 1e-5);
    EXPECT_NEAR(-1.5f, r.positions[1], 1e-5);
    EXPECT_FLOAT_EQ(0, r.deltas[0]);
    EXPECT_FLOAT_EQ(1, r.deltas[1]);

    // the right arrow turns the page
    Script(At(1, "click " + Px(*t.nextButton()->item())));
    Frames(3);
    EXPECT_EQ((std::vector<int>{1}), changes);
}

TEST_F(TabTest, ADragLeftAtTheLastTabMovesAQuarterAndShowsNoNeighbour) {
    auto& t = NewTabs(3, 2);
    Drag(t, -192); // a fifth of the width
    ASSERT_FALSE(steps.empty());
    const Report& r = steps.back();
    const float d = 0.2f;
    EXPECT_EQ(2, r.indices[0]);
    EXPECT_EQ(-1, r.indices[1]);
    EXPECT_NEAR(d / 2, r.deltas[0], 1e-3);
    // the page follows a quarter of the pointer's way
    EXPECT_NEAR(-0.5f - 0.25f * d, r.positions[0], 1e-3);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(2, t.currentID());
    ASSERT_FALSE(ends.empty());
    EXPECT_NEAR(-0.5f, ends.back().positions[t.resourceID()], 1e-5);
}

TEST_F(TabTest, AReleaseShortOfHalfTheWidthSnapsBackAndAtHalfTurnsThePage) {
    auto& t = NewTabs(3, 0);
    Drag(t, -470); // 0.49 of the width
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(0, t.resourceID());

    Drag(t, -480); // half the width
    EXPECT_EQ((std::vector<int>{1}), changes);
    // the slots swapped: the new tab in R, the old one in S to be animated out
    EXPECT_EQ(1, t.resourceID());
    EXPECT_EQ(0, t.shadowID());
    const Report& end = ends.back();
    EXPECT_EQ(1, end.indices[1]);
    EXPECT_EQ(0, end.indices[0]);
    EXPECT_NEAR(-0.5f, end.positions[1], 1e-5);
    EXPECT_NEAR(-1.5f, end.positions[0], 1e-5);
    EXPECT_FLOAT_EQ(0, end.deltas[1]);
    EXPECT_FLOAT_EQ(1, end.deltas[0]);
}

TEST_F(TabTest, AQuickSwipeTurnsThePageAndASlowOneIsIgnored) {
    auto& t = NewTabs(3, 0);
    // a short stroke moving for 0.05 s: snaps back at the release, then the swipe
    Drag(t, -160, 1, 0.05);
    EXPECT_EQ((std::vector<int>{1}), changes);

    // the same stroke moving for 0.15 s
    changes.clear();
    Drag(t, -160, 3, 0.05);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(1, t.currentID());
}

TEST_F(TabTest, ALongDragInRotateModeReportsAFiniteRotation) {
    auto& t = NewTabs(3, 1, 0.25f);
    t.set_mode(EMode::Rotate);
    Drag(t, 720); // three widths to the right
    ASSERT_FALSE(steps.empty());
    for (const Report& r : steps)
        for (const engine::Quaternion& q : r.rotations) {
            EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w));
            EXPECT_TRUE(std::isfinite(q.eulerAngles().y));
        }
    for (const Report& r : steps)
        for (float p : r.positions) EXPECT_TRUE(std::isfinite(p));
}
