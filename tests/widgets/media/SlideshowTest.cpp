// The media slideshow on a started GUI system, scripted on the fake clock: the clamped
// current page, drags short of and past half the width, the last page's resistance,
// quick and slow flicks, and its two switches (indicator strip, arrows).
#include "tests/widgets/WidgetsTestSupport.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "toolkit/core/kplContrast.h"
#include "widgets/media/kplGui3dTavSlideshowPro.h"

#include <string>
#include <vector>

using namespace toolkit_test;
using engine::Vector3;

namespace {

struct Report {
    std::array<int, 2> indices;
    std::array<float, 2> deltas, positions;
};

// One event as it came: 'c' a page change (with the page and the previous page), 's',
// 'i' and 'e' the interaction start, step and end.
struct Event {
    char kind;
    int current, previous;
};

class SlideshowTest : public widgets_test::WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        StartPanels();
    }
    // A slideshow one unit wide (960 pixels) unless told, its origin at (-0.5, 0.5).
    kplGui3dTavSlideshowProController& NewShow(int pages, int current, float width = 1) {
        auto& s = Make<kplGui3dTavSlideshowPro>("show");
        Place(*s.item(), -0.5f, 0.5f, width, 0.4f);
        for (int i = 0; i < pages; ++i) s.AddTab("Page " + std::to_string(i));
        s.set_currentID(current);
        s.Update();
        auto record = [this](std::vector<Report>& into, char kind) {
            return [this, &into, kind](kplIGui3dTavSlideshowProController* sender, const std::array<int, 2>& i,
                                       const std::array<float, 2>& d, const std::array<float, 2>& p,
                                       const std::array<engine::Quaternion, 2>&) {
                into.push_back({i, d, p});
                events.push_back({kind, sender->currentID(), sender->previousID()});
            };
        };
        s.onInteractStartCallback() += record(starts, 's');
        s.onInteractCallback() += record(steps, 'i');
        s.onInteractEndCallback() += record(ends, 'e');
        s.onChangedCallback() += [this](kplIGui3dTavSlideshowProController* sender) {
            changes.push_back(sender->currentID());
            events.push_back({'c', sender->currentID(), sender->previousID()});
        };
        return s;
    }
    static std::string At(int offset, const std::string& what) {
        return std::to_string(engine::Time::frameCount() + offset) + " " + what + "\n";
    }
    // A drag from the widget's middle: a first step of 40 pixels starts it, then `dx`
    // pixels more (negative: to the left) in `moves` steps, one per frame of `dt` seconds,
    // released at the end. On a widget one unit wide the pointer moves dx / 960 widths.
    void Drag(const kplGui3dTavSlideshowProController& s, int dx, int moves = 4, double dt = 0.125) {
        const Vector3 c = MainCamera().WorldToScreenPoint(s.item()->bounds().center());
        const int x = static_cast<int>(std::lround(c.x)), y = static_cast<int>(std::lround(c.y));
        const int x0 = x + (dx < 0 ? -40 : 40);
        auto at = [y](int px) { return std::to_string(px) + " " + std::to_string(y); };
        std::string script = At(1, "mouse down 0 " + at(x)) + At(2, "mouse move " + at(x0));
        for (int i = 1; i <= moves; ++i) script += At(2 + i, "mouse move " + at(x0 + dx * i / moves));
        script += At(3 + moves, "mouse up 0 " + at(x0 + dx));
        Script(script);
        Frames(moves + 5, dt);
    }
    void Forget() {
        starts.clear();
        steps.clear();
        ends.clear();
        changes.clear();
        events.clear();
    }
    std::vector<Report> starts, steps, ends;
    std::vector<int> changes;
    std::vector<Event> events;
};

} // namespace

TEST_F(SlideshowTest, TheCurrentPageIsClampedToThePagesAndAnUnchangedOneRaisesNothing) {
    auto& none = NewShow(0, -1);
    for (int v : {0, 7, -3}) {
        none.set_currentID(v);
        EXPECT_EQ(-1, none.currentID()) << v;
    }
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ("", none.GetTabName(0));

    auto& s = NewShow(5, 1);
    Forget();
    struct Case {
        int set, expected;
        bool raised;
    } cases[] = {{1, 1, false}, {7, 4, true}, {4, 4, false}, {-3, 0, true}};
    for (const Case& c : cases) {
        const std::size_t before = changes.size();
        s.set_currentID(c.set);
        EXPECT_EQ(c.expected, s.currentID()) << c.set;
        EXPECT_EQ(c.raised, changes.size() == before + 1) << c.set;
    }
    EXPECT_EQ(4, s.previousID());
    EXPECT_EQ("Page 3", s.GetTabName(3));
    // a page change does not republish the slots
    EXPECT_TRUE(starts.empty());
}

TEST_F(SlideshowTest, ASlowDragShortOfHalfTheWidthSpringsBack) {
    auto& s = NewShow(3, 0);
    Forget();
    Drag(s, -288); // 0.3 of the width to the left
    EXPECT_TRUE(changes.empty());
    ASSERT_FALSE(ends.empty());
    EXPECT_EQ(0, s.currentID());
    EXPECT_NEAR(-0.5f + 1, ends.back().positions[s.shadowID()], 1e-4);
    EXPECT_NEAR(-0.5f, ends.back().positions[s.resourceID()], 1e-4);
    EXPECT_FALSE(s.dragging());
}

TEST_F(SlideshowTest, ADragPastHalfTheWidthTurnsThePageBeforeTheEndIsReported) {
    auto& s = NewShow(5, 2);
    Forget();
    Drag(s, -576); // 0.6 of the width
    EXPECT_EQ((std::vector<int>{3}), changes);
    EXPECT_EQ(2, s.previousID());
    // the change first, then the end of the interaction
    std::vector<char> tail;
    for (const Event& e : events)
        if (e.kind == 'c' || e.kind == 'e') tail.push_back(e.kind);
    EXPECT_EQ((std::vector<char>{'c', 'e'}), tail);
    const Report& end = ends.back();
    const auto R = static_cast<std::size_t>(s.resourceID()), S = static_cast<std::size_t>(s.shadowID());
    EXPECT_EQ(3, end.indices[R]);
    EXPECT_EQ(2, end.indices[S]);
    EXPECT_NEAR(-0.5f, end.positions[R], 1e-4);
    EXPECT_NEAR(-1.5f, end.positions[S], 1e-4);
    EXPECT_FLOAT_EQ(0, end.deltas[R]);
    EXPECT_FLOAT_EQ(1, end.deltas[S]);
}

TEST_F(SlideshowTest, OnTheLastPageADragLeftMeetsResistanceAndSpringsBack) {
    auto& s = NewShow(3, 2);
    Forget();
    Drag(s, -768); // 0.8 of the width: beyond any fade limit
    ASSERT_FALSE(steps.empty());
    for (const Report& r : steps) {
        EXPECT_EQ(-1, r.indices[s.shadowID()]);
        EXPECT_LE(r.deltas[s.resourceID()], 0.5f + 1e-5f);
    }
    const Report& last = steps.back();
    EXPECT_NEAR(-0.5f - 0.25f * 0.8f, last.positions[s.resourceID()], 2e-3);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(2, s.currentID());
    EXPECT_NEAR(-0.5f, ends.back().positions[s.resourceID()], 1e-5);
}

TEST_F(SlideshowTest, AQuickFlickTurnsOneWayOnlyAndASlowOneOnlySnapsBack) {
    auto& s = NewShow(3, 0);
    Forget();
    Drag(s, -160, 1, 0.05); // left, moving for 0.05 s, a sixth of the width
    EXPECT_EQ((std::vector<int>{1}), changes);
    // the release first snaps back (an end without change), then the swipe turns
    ASSERT_EQ(2u, ends.size());
    EXPECT_EQ(0, events[events.size() - 3].current);
    EXPECT_EQ('c', events[events.size() - 2].kind);
    EXPECT_EQ(1, ends.back().indices[s.resourceID()]);
    EXPECT_EQ(0, ends.back().indices[s.shadowID()]);

    // one slideshow at a time under the pointer
    s.item()->gameObject()->Destroy();
    Frames(1);
    auto& first = NewShow(3, 0);
    Forget();
    Drag(first, 160, 1, 0.05); // right on the first page
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(0, first.currentID());

    first.item()->gameObject()->Destroy();
    Frames(1);
    auto& slow = NewShow(3, 0);
    Forget();
    Drag(slow, -160, 4, 0.05); // left, moving for 0.2 s
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(0, slow.currentID());
}

TEST_F(SlideshowTest, TheSwitchesStartOffAndTheStripTakesItsSquareCells) {
    auto& s = NewShow(4, 0, 0.2f);
    EXPECT_FALSE(s.isTabsEnabled());
    EXPECT_FALSE(s.isArrowEnabled());
    EXPECT_FALSE(s.prevButton()->item()->isActive());
    EXPECT_FALSE(s.nextButton()->item()->isActive());
    EXPECT_FALSE(s.tab(0)->item()->isActive());
    EXPECT_NEAR(0.4f, s.visibleSize().y, 1e-6);

    s.set_isTabsEnabled(true);
    s.set_isArrowEnabled(true);
    s.Update();
    EXPECT_TRUE(s.tab(3)->item()->isActive());
    EXPECT_TRUE(s.nextButton()->item()->isActive());
    EXPECT_NEAR(0.4f - 0.075f, s.visibleSize().y, 1e-6);
    EXPECT_NEAR(0.2f, s.visibleSize().x, 1e-6);
    kplIGui3dItem* cell = s.tab(2)->item();
    EXPECT_NEAR(0.05f, cell->size().x, 1e-6);
    EXPECT_NEAR(0.025f, cell->size().y, 1e-6);
    EXPECT_NEAR(0.1f, cell->transform()->localPosition().x, 1e-6);
    const Vector3 scale = cell->mesh()->scale();
    EXPECT_NEAR(0.5f, scale.x, 1e-5);
    EXPECT_NEAR(1, scale.y, 1e-5);
    // the indicators stay on the slideshow's layer
    s.item()->set_layer(5);
    s.Update();
    EXPECT_EQ(5, cell->layer());
    // the current page's indicator is white, the others their faint grey moved just far
    // enough to stand out (3:1) from the face
    EXPECT_EQ(engine::Color(1, 1, 1, 1), s.tab(0)->item()->mesh()->color());
    const engine::Color face = s.item()->mesh()->color(), mark = s.tab(1)->item()->mesh()->color();
    const engine::Color drawn{face.r + (mark.r - face.r) * mark.a, face.g + (mark.g - face.g) * mark.a,
                              face.b + (mark.b - face.b) * mark.a, 1};
    EXPECT_GE(kplContrast::Ratio(drawn, face), kplContrast::kShape) << mark.ToString();
    EXPECT_LT(kplContrast::Ratio(drawn, face), kplContrast::kShape + 0.2f) << mark.ToString();
}
