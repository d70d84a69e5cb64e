// Scrolling a bordered list with the scripted pointer on the fake clock: the pull past
// an edge and the spring-back, a fling that meets the end, short content, taps, the
// horizontal axis, a list that cannot scroll, the scroll bar fading in and out, rows
// switched off outside the view, the crop camera's rectangle and the alignment camera.
#include "tests/toolkit/PanelsTestSupport.h"

#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "toolkit/panels/kplGui3dList.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

using namespace toolkit_test;
using engine::Vector3;

namespace {

constexpr double kFrame = 1.0 / 60;
// world units per pixel: the screen is 2 units and 1920 pixels high
constexpr float kUnitPx = 960;

class ListScrollTest : public PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        StartPanels();
        Frames(1, kFrame);
    }

    // A bordered list 1.0 x 1.0 with its top-left corner at (-0.5, 0.5) and rows of
    // `rowHeight` filling `content`.
    kplGui3dList& NewList(float content, float rowHeight = 0.2f) {
        return NewList(std::vector<float>(static_cast<std::size_t>(std::lround(content / rowHeight)), rowHeight));
    }
    // The same list with rows of the given heights.
    kplGui3dList& NewList(const std::vector<float>& heights) {
        auto* obj = engine::SceneObject::Create("list");
        obj->transform().SetParent(kpl::Stage::Gui::System::transform(), false);
        obj->AddComponent<engine::BoxCollider>()->set_size({1, 1, 0});
        auto* shell = obj->AddComponent<kplGui3dList>();
        shell->item()->set_layer(kpl::Stage::Gui::System::mainLayerID());
        Place(*shell->item(), -0.5f, 0.5f, 1.0f, 1.0f);
        for (const float h : heights) {
            auto* row = MakeButton("row", kpl::Stage::Gui::System::transform());
            row->item()->set_size({1.0f, h, 0});
            shell->kplController()->AddItem(row, {}, false);
            m_rows.push_back(row);
        }
        shell->kplController()->Update();
        Frames(30, kFrame); // at rest
        return *shell;
    }
    static float DriverY(kplGui3dList& list) { return list.controller().driver()->transform().localPosition().y; }
    static float DriverX(kplGui3dList& list) { return list.controller().driver()->transform().localPosition().x; }

    // "x y" of a pixel; y counted from the bottom.
    static std::string P(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
    // A script from the next frame on: `lines` as (frame offset, command).
    void Run(const std::vector<std::pair<int, std::string>>& lines) {
        const long long base = engine::Time::frameCount() + 1;
        std::string s;
        for (const auto& [k, cmd] : lines) s += std::to_string(base + k) + " " + cmd + "\n";
        Script(s);
    }
    // Presses in the list's middle, moves past the pixel tolerance and then by `dy`
    // pixels (upwards positive) in `steps` frames, and releases `hold` frames later.
    void Drag(float dyUnits, int steps, int hold = 1, float dxUnits = 0) {
        const int x0 = 540, y0 = 960;
        std::vector<std::pair<int, std::string>> lines{{0, "mouse down 0 " + P(x0, y0)}};
        const int sx = dxUnits > 0 ? 30 : dxUnits < 0 ? -30 : 0;
        const int sy = dxUnits == 0 ? (dyUnits >= 0 ? 30 : -30) : 0;
        lines.push_back({1, "mouse move " + P(x0 + sx, y0 + sy)});
        for (int i = 1; i <= steps; ++i) {
            const float f = static_cast<float>(i) / static_cast<float>(steps);
            lines.push_back({1 + i, "mouse move " + P(x0 + sx + static_cast<int>(std::lround(dxUnits * kUnitPx * f)),
                                                      y0 + sy + static_cast<int>(std::lround(dyUnits * kUnitPx * f)))});
        }
        lines.push_back(
            {1 + steps + hold, "mouse up 0 " + P(x0 + sx + static_cast<int>(std::lround(dxUnits * kUnitPx)),
                                                 y0 + sy + static_cast<int>(std::lround(dyUnits * kUnitPx)))});
        Run(lines);
    }

    // Exactly the rows within their own height of the list's box are on and the others
    // off and marked out of view, as a pass over every row finds them.
    void ExpectRowsNearView(kplGui3dList& list, const char* when, int frame) {
        const engine::Bounds box = list.item()->bounds();
        int on = 0;
        for (std::size_t i = 0; i < m_rows.size(); ++i) {
            kplIGui3dItem* row = m_rows[i]->item();
            const engine::Bounds b = row->bounds();
            const float h = row->size().y;
            const float above = box.max().y - (b.min().y - h), below = b.max().y + h - box.min().y;
            const bool near = above > 0 && below > 0;
            on += near ? 1 : 0;
            // a row exactly at the edge (a row's height outside the view) may go either way
            if (std::fabs(above) < 1e-4f || std::fabs(below) < 1e-4f) continue;
            EXPECT_EQ(row->isActive(), near) << when << " frame " << frame << " row " << i;
            EXPECT_EQ(row->isOutOfView(), !near) << when << " frame " << frame << " row " << i;
        }
        EXPECT_GE(on, 5) << when << " frame " << frame;
    }

    std::vector<kplGui3dButtonProController*> m_rows;
};

TEST_F(ListScrollTest, APullPastTheTopShowsAQuarterAndSpringsBackInAQuarterSecond) {
    kplGui3dList& list = NewList(3.0f);
    ASSERT_NEAR(0, DriverY(list), 1e-5);
    Drag(-0.4f, 4, 3);
    Frames(6, kFrame); // pressed, moved 0.4 down and held
    EXPECT_NEAR(-0.1f, DriverY(list), 2e-3);
    Frames(3, kFrame); // held, then released
    Frames(7, kFrame);
    EXPECT_LT(DriverY(list), -1e-4); // still on its way
    EXPECT_TRUE(list.controller().springBack().isActive());
    Frames(9, kFrame); // 0.25 s after the release
    EXPECT_NEAR(0, DriverY(list), 1e-5);
    EXPECT_FALSE(list.controller().springBack().isActive());
    EXPECT_NEAR(0, DriverY(list), 1e-5);
}

TEST_F(ListScrollTest, AFlingThatMeetsTheEndStopsAndSpringsBackOverOneSecond) {
    kplGui3dList& list = NewList(3.0f);
    int starts = 0, stops = 0;
    list.controller().onContentUpdateStartCallback() += [&](auto*, Vector3) { ++starts; };
    list.controller().onContentUpdateStopCallback() += [&](auto*, Vector3) { ++stops; };
    Drag(0.6f, 3, 0); // a quick push upwards, released while moving
    int frames = 0;
    for (; frames < 60 && !list.controller().springBack().isActive(); ++frames) Frames(1, kFrame);
    ASSERT_TRUE(list.controller().springBack().isActive());
    EXPECT_FALSE(list.controller().momentum().isActive()); // stopped in the frame that met the end
    EXPECT_GT(DriverY(list), 2.0f);
    EXPECT_EQ(1, starts);
    EXPECT_EQ(0, stops);
    Frames(50, kFrame);
    EXPECT_TRUE(list.controller().springBack().isActive()); // one second, not a quarter
    Frames(12, kFrame);
    EXPECT_NEAR(2.0f, DriverY(list), 1e-4);
    EXPECT_FALSE(list.controller().isSliding());
    EXPECT_EQ(1, stops);
    EXPECT_NEAR(1.0f, list.controller().driverNormalizedPosition().y, 1e-4);
}

TEST_F(ListScrollTest, ShortContentReturnsToItsRestOffset) {
    kplGui3dList& list = NewList(0.6f);
    list.kplController()->set_centerItems(true);
    list.kplController()->Update();
    Frames(30, kFrame);
    ASSERT_NEAR(0.2f, list.controller().driverOffset().y, 1e-5);
    EXPECT_NEAR(-0.2f, DriverY(list), 1e-4);
    Drag(0.3f, 3, 2);
    Frames(5, kFrame);                                      // pressed and moved 0.3 up
    EXPECT_NEAR(-0.2f + 0.3f * 0.25f, DriverY(list), 3e-3); // pulled back towards -0.2
    Frames(30, kFrame);
    EXPECT_NEAR(-0.2f, DriverY(list), 1e-4);
    EXPECT_NEAR(0.5f, list.controller().driverNormalizedPosition().y, 1e-4);
}

TEST_F(ListScrollTest, ATapRaisesNoStartAndOneStop) {
    kplGui3dList& list = NewList(3.0f);
    int starts = 0, stops = 0;
    list.controller().onContentUpdateStartCallback() += [&](auto*, Vector3) { ++starts; };
    list.controller().onContentUpdateStopCallback() += [&](auto*, Vector3) { ++stops; };
    Run({{0, "click " + P(540, 960)}});
    Frames(1, kFrame); // down
    EXPECT_EQ(0, stops);
    Frames(2, kFrame); // up, and the frame after it
    EXPECT_EQ(1, stops);
    Frames(10, kFrame);
    EXPECT_EQ(0, starts);
    EXPECT_EQ(1, stops);
    EXPECT_NEAR(0, DriverY(list), 1e-6);
}

TEST_F(ListScrollTest, HorizontalListsScrollXAndAListThatCannotScrollStays) {
    kplGui3dList& list = NewList(0);
    kplIGui3dListProController& pro = *list.kplController();
    pro.set_horizontal(true);
    for (int i = 0; i < 10; ++i) {
        auto* row = MakeButton("column", kpl::Stage::Gui::System::transform());
        row->item()->set_size({0.3f, 1.0f, 0});
        pro.AddItem(row, {}, false);
    }
    pro.scrollBar()->item()->set_isActive(true);
    pro.Update();
    Frames(30, kFrame);
    EXPECT_NEAR(3.0f, pro.contentArea().x, 1e-5);
    Drag(0, 4, 1, -0.5f);
    Frames(6, kFrame);
    EXPECT_NEAR(-0.5f, DriverX(list), 5e-3);
    EXPECT_NEAR(0, DriverY(list), 1e-6);
    Frames(60, kFrame); // released: slides on to the left
    EXPECT_LT(DriverX(list), -0.5f);
    EXPECT_NEAR(0, DriverY(list), 1e-6);
    // the thumb runs along the bottom edge
    kplIGui3dItem* thumb = pro.scrollBar()->item();
    EXPECT_GT(thumb->size().x, thumb->size().y);
    EXPECT_NEAR(-(1.0f - thumb->size().y), thumb->transform()->localPosition().y, 1e-5);
    EXPECT_GT(thumb->transform()->localPosition().x, 0);

    pro.set_scrollable(false);
    Frames(60, kFrame);
    const float x = DriverX(list);
    Drag(0.3f, 4, 2, -0.3f);
    Frames(10, kFrame);
    EXPECT_NEAR(x, DriverX(list), 1e-6);
    EXPECT_NEAR(0, DriverY(list), 1e-6);
}

// A drag released in the frame after its last move flings the content on; one held still
// for a frame before the release leaves it where the finger left it, however fast it moved.
TEST_F(ListScrollTest, AReleaseAfterTheFingerRestedLeavesTheContentWhereItIs) {
    kplGui3dList& list = NewList(10.0f);
    const float start = DriverY(list);
    for (const int hold : {2, 5}) {
        Drag(0.5f, 3, hold);
        Frames(1 + 3 + hold + 1, kFrame); // released
        const float released = DriverY(list);
        EXPECT_NEAR(0.5f, released - start, 5e-3) << "hold " << hold;
        EXPECT_FALSE(list.controller().momentum().isActive()) << "hold " << hold;
        Frames(60, kFrame);
        EXPECT_FLOAT_EQ(released, DriverY(list)) << "hold " << hold;
        // the next drag starts from here
        Frames(1, kFrame);
        Drag(-0.5f, 3, hold);
        Frames(1 + 3 + hold + 60, kFrame);
        EXPECT_NEAR(start, DriverY(list), 5e-3) << "hold " << hold;
    }
    Drag(0.5f, 3, 1);
    Frames(1 + 3 + 1 + 1, kFrame);
    EXPECT_TRUE(list.controller().momentum().isActive());
    const float flung = DriverY(list);
    Frames(10, kFrame);
    EXPECT_GT(DriverY(list), flung + 0.05f);
}

TEST_F(ListScrollTest, TheScrollBarShowsWhileTheContentMovesAndFadesAfterItRests) {
    kplGui3dList& list = NewList(4.0f);
    kplIGui3dListProController& pro = *list.kplController();
    kplIGui3dItem* thumb = pro.scrollBar()->item();
    thumb->set_isActive(true);
    pro.Update();
    Frames(2, kFrame);
    EXPECT_NEAR(0.25f, thumb->size().y, 1e-4);
    // at rest, before anything moved, it is not drawn: not after a tap, nor when the list
    // fades in
    EXPECT_FLOAT_EQ(1, thumb->transparency());
    Run({{0, "click " + P(540, 960)}});
    Frames(60, kFrame);
    EXPECT_FLOAT_EQ(1, thumb->transparency()) << "a tap";
    list.kplController()->item()->set_transparency(0.5f);
    list.kplController()->item()->set_transparency(0);
    EXPECT_FLOAT_EQ(1, thumb->transparency()) << "the list's fade";
    Drag(0.5f, 5, 2);
    Frames(4, kFrame);
    EXPECT_FLOAT_EQ(0, thumb->transparency()); // shown at the drag's start
    Frames(4, kFrame);
    // its top follows the position (0.5 of 3.0) along the 0.75 the thumb can travel
    EXPECT_NEAR(-DriverY(list) / 3.0f * 0.75f, thumb->transform()->localPosition().y, 1e-3);
    Frames(60 * 3, kFrame);
    EXPECT_NEAR(1, thumb->transparency(), 1e-4); // faded after the rest
    EXPECT_TRUE(thumb->isActive());
    EXPECT_LT(thumb->transform()->localPosition().z, 0); // in front of the rows
}

TEST_F(ListScrollTest, RowsOutsideTheViewAreSwitchedOff) {
    kplGui3dList& list = NewList(10.0f);
    auto active = [&] {
        int n = 0;
        for (auto* r : m_rows) n += r->item()->isActive() ? 1 : 0;
        return n;
    };
    // five rows in the view and the one that comes next (within a row's height)
    EXPECT_EQ(6, active());
    EXPECT_TRUE(m_rows[5]->item()->isActive());
    EXPECT_FALSE(m_rows[6]->item()->isActive());
    // a row coming into view is switched on, then its mark comes off: once
    std::vector<bool> activeAtInView;
    kpl::ScopedConnection inView = m_rows[6]->item()->onInViewCallback().Connect(
        [&](kplIGui3dItem* item) { activeAtInView.push_back(item->isActive() && !item->isOutOfView()); });
    Drag(1.0f, 5, 2);
    Frames(60, kFrame);
    EXPECT_EQ(activeAtInView, std::vector<bool>{true});
    const int first = static_cast<int>(DriverY(list) / 0.2f);
    EXPECT_FALSE(m_rows[0]->item()->isActive());
    EXPECT_TRUE(m_rows[static_cast<std::size_t>(first + 2)]->item()->isActive());
    EXPECT_LE(active(), 8);
    // the rows switched off are marked out of view, the others not
    for (auto* r : m_rows) EXPECT_EQ(r->item()->isOutOfView(), !r->item()->isActive());
    // a row that leaves the list loses the mark and stays as it was
    list.kplController()->RemoveItem(m_rows[0], false);
    EXPECT_FALSE(m_rows[0]->item()->isOutOfView());
    EXPECT_FALSE(m_rows[0]->item()->isActive());
    list.kplController()->RemoveAllItems(false);
    for (auto* r : m_rows) EXPECT_FALSE(r->item()->isOutOfView());
}

// A drag and the slide after it find the rows entering and leaving the view from the
// offset alone: in every frame exactly the rows within a row's height of the list's box
// are on, as a pass over every row finds them; a row added meanwhile, or rows laid out
// again, are measured as well.
TEST_F(ListScrollTest, EveryFrameOfADragShowsExactlyTheRowsNearTheView) {
    kplGui3dList& list = NewList(40.0f);
    ExpectRowsNearView(list, "at rest", 0);
    Drag(1.5f, 6, 0); // released while moving: it slides on
    for (int f = 0; f < 90; ++f) {
        Frames(1, kFrame);
        ExpectRowsNearView(list, "down", f);
    }
    EXPECT_GT(DriverY(list), 1.0f);
    // a row more at the end and the rows laid out again, half as high
    auto* extra = MakeButton("row", kpl::Stage::Gui::System::transform());
    extra->item()->set_size({1.0f, 0.2f, 0});
    list.kplController()->AddItem(extra, {}, false);
    m_rows.push_back(extra);
    for (auto* r : m_rows) r->item()->set_size({1.0f, 0.1f, 0});
    list.kplController()->Reorder(true);
    list.kplController()->Update();
    Frames(30, kFrame);
    ExpectRowsNearView(list, "laid out again", 0);
    Drag(-0.8f, 4, 0);
    for (int f = 0; f < 90; ++f) {
        Frames(1, kFrame);
        ExpectRowsNearView(list, "up", f);
    }
}

// Rows of different heights (a tall row after a short one widens its span past the short
// one's, a row twice as tall as the one before ties with it) are found from the offset
// as well: a drag and the slide after it measure every row once, at the drag's start,
// and every frame shows the rows a pass over every row would.
TEST_F(ListScrollTest, RowsOfMixedHeightsAreFoundFromTheOffsetInEveryFrame) {
    std::vector<float> heights;
    const float pattern[] = {0.1f, 0.2f, 0.1f, 0.1f, 0.25f, 0.2f, 0.1f, 0.3f, 0.15f, 0.1f};
    for (int i = 0; i < 12; ++i) heights.insert(heights.end(), std::begin(pattern), std::end(pattern));
    kplGui3dList& list = NewList(heights);
    ExpectRowsNearView(list, "at rest", 0);
    for (const float pull : {2.5f, -1.2f}) {
        const std::uint64_t before = list.controller().visibilityFullPasses();
        Drag(pull, 8, 0); // released while moving: it slides on
        for (int f = 0; f < 100; ++f) {
            Frames(1, kFrame);
            ExpectRowsNearView(list, pull > 0 ? "down" : "up", f);
        }
        EXPECT_EQ(before + 1, list.controller().visibilityFullPasses()) << "pull " << pull;
    }
    EXPECT_GT(DriverY(list), 1.0f);
}

// A row whose coming into view changes the list (its rows replaced by others: the list
// measures itself again at once) stops the pass that found it: no row is switched by the
// place it had in the list before, neither of the rows gone nor of those now in it.
TEST_F(ListScrollTest, ARowThatChangesTheListAsItComesIntoViewStopsThePass) {
    std::vector<float> heights;
    for (int i = 0; i < 60; ++i) heights.push_back(i % 3 == 1 ? 0.25f : 0.1f);
    kplGui3dList& list = NewList(heights);
    const std::vector<kplGui3dButtonProController*> old = m_rows;
    Drag(2.0f, 8, 2);
    Frames(90, kFrame);
    ASSERT_FALSE(old[5]->item()->isActive());
    // back up: the row comes in at the top of the rows in view, the first switched on
    int changes = 0;
    std::vector<bool> oldActive;
    kpl::ScopedConnection inView = old[5]->item()->onInViewCallback().Connect([&](kplIGui3dItem*) {
        if (changes++ > 0) return;
        list.kplController()->RemoveAllItems(false);
        for (auto* r : old) oldActive.push_back(r->item()->isActive());
        m_rows.clear();
        for (int i = 0; i < 40; ++i) {
            auto* row = MakeButton("row", kpl::Stage::Gui::System::transform());
            row->item()->set_size({1.0f, 0.3f, 0});
            list.kplController()->AddItem(row, {}, false);
            m_rows.push_back(row);
        }
    });
    Drag(-1.5f, 8, 0);
    for (int f = 0; f < 100; ++f) {
        Frames(1, kFrame);
        if (changes > 0) ExpectRowsNearView(list, "after the change", f);
    }
    ASSERT_EQ(1, changes);
    for (std::size_t i = 0; i < old.size(); ++i) {
        EXPECT_EQ(oldActive[i], old[i]->item()->isActive()) << "row gone " << i;
        EXPECT_FALSE(old[i]->item()->isOutOfView()) << "row gone " << i;
    }
}

// ---------------------------------------------------------------- cameras

TEST_F(ListScrollTest, TheCropRectangleFollowsTheListOnTheScreen) {
    kplGui3dList& list = NewList(1.0f);
    auto* camObj = engine::SceneObject::Create("crop", &kpl::Stage::Gui::System::transform()->sceneObject());
    auto* crop = camObj->AddComponent<engine::Camera>();
    list.item()->set_layer(20);
    list.kplController()->AttachCropCamera(crop);
    EXPECT_EQ(1 << 20, crop->cullingMask());
    EXPECT_EQ(20, camObj->layer());
    EXPECT_TRUE(crop->orthographic());
    struct Case {
        const char* what;
        float x, y, w, h;
        engine::Rect rect;
    };
    for (const Case& c : {
             Case{"inside", -0.5f, 0.5f, 1.0f, 1.0f, {0.0556f, 0.25f, 0.8889f, 0.5f}},
             Case{"top above the screen", -0.5f, 1.5f, 1.0f, 2.0f, {0.0556f, 0.25f, 0.8889f, 0.75f}},
             Case{"off the screen", 3.0f, 3.5f, 1.0f, 1.0f, {0, 0, 0, 0}},
         }) {
        SCOPED_TRACE(c.what);
        Place(*list.item(), c.x, c.y, c.w, c.h);
        Frames(1, kFrame);
        const engine::Rect r = crop->rect();
        EXPECT_NEAR(c.rect.x, r.x, 1e-3);
        EXPECT_NEAR(c.rect.y, r.y, 1e-3);
        EXPECT_NEAR(c.rect.width, r.width, 1e-3);
        EXPECT_NEAR(c.rect.height, r.height, 1e-3);
        EXPECT_NEAR(c.rect.height, crop->orthographicSize(), 1e-3);
    }
    EXPECT_EQ(crop, list.kplController()->DetachCropCamera());
    EXPECT_EQ(1, crop->cullingMask());
    EXPECT_EQ(0, camObj->layer());
    EXPECT_EQ(nullptr, list.kplController()->DetachCropCamera());
}

TEST_F(ListScrollTest, TheAlignmentCameraStretchesWhereItCan) {
    kplGui3dList& list = NewList(1.0f);
    kplGui3dListController& e = list.controller();
    e.AttachAlignCamera(&MainCamera(), kplAlignUtility::EMode::Center, true);
    EXPECT_NEAR(1.125f, list.item()->size().x, 1e-4);
    EXPECT_NEAR(2.0f, list.item()->size().y, 1e-4);
    EXPECT_NEAR(0, list.item()->bounds().center().x, 1e-4);
    EXPECT_NEAR(0, list.item()->bounds().center().y, 1e-4);

    Place(*list.item(), -0.5f, 0.5f, 0.5f, 0.5f);
    tavtest::LogCapture log;
    e.AttachAlignCamera(&MainCamera(), kplAlignUtility::EMode::Bottom, true);
    EXPECT_TRUE(log.Contains("MUST BE IMPLEMENTED"));
    EXPECT_NEAR(0.5f, list.item()->size().x, 1e-5);
    EXPECT_NEAR(0.5f, list.item()->size().y, 1e-5);
    EXPECT_NEAR(-1.0f, list.item()->bounds().min().y, 1e-4); // at the bottom edge
    EXPECT_EQ(&MainCamera(), e.DetachAlignCamera());
}

TEST_F(ListScrollTest, Create3dListAttachesItsCropCameraAndDestroyingTheListFreesIt) {
    kplGui3dSystem::Widget w = kplGui3dSystem::Create3dList(true);
    auto* list = dynamic_cast<kplIGui3dListController*>(w.controller);
    ASSERT_NE(nullptr, list);
    engine::Camera* crop = static_cast<kplGui3dListController*>(list)->viewportCamera();
    ASSERT_NE(nullptr, crop);
    const int layer = list->item()->layer();
    EXPECT_EQ(1 << layer, crop->cullingMask());
    engine::Handle<engine::Camera> cropHandle(crop);
    w.component->sceneObject()->Destroy();
    Frames(1, kFrame);
    EXPECT_FALSE(cropHandle);
    EXPECT_EQ(layer, kplGui3dSystem::TakeViewportLayer());
}

} // namespace

namespace {

// The GUI system started with the real list as its shared drop-down list.
class DropDownListTest : public PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        InstallWidgets();
        kplGui3dPanels::InstallCreators(); // the real list over the stand-in
        Start(0, false);
        Frames(1, kFrame);
    }
};

} // namespace

TEST_F(DropDownListTest, TheSharedListShowsItsRowsThroughTheDropDownCameraClippedToItsRectangle) {
    auto& f = kpl::Stage::Gui::System::fields();
    auto* list = dynamic_cast<kplGui3dListProController*>(f.m_dropdownList.get());
    ASSERT_NE(nullptr, list);
    engine::Camera* camera = f.m_dropdownCamera.get();
    const int layer = list->item()->layer();
    EXPECT_EQ(29, layer);
    EXPECT_EQ(1 << 29, camera->cullingMask()); // the list's layer alone
    EXPECT_FALSE(MainCamera().DrawsLayer(29));

    auto* c = MakeFakeWidget<FakeDropDown>("field", kpl::Stage::Gui::System::transform());
    FakeDropDown& field = c->m_controller;
    field.it().set_layer(30);
    field.it().set_size({0.4f, 0.1f, 0});
    field.it().transform()->set_position({-0.2f, 0.5f, 0});
    field.iconButton = MakeButton("icon", &c->transform());
    field.iconButton->item()->set_size({0.05f, 0.05f, 0});
    for (int i = 0; i < 12; ++i)
        field.entries.push_back({"entry " + std::to_string(i), nullptr, {1, 1, 0, 0}, {1, 1, 1, 1}});
    field.textLength = 0.2f;
    kpl::Stage::Gui::System::ShowDropDown(&field, [] {});
    Frames(2, kFrame);

    ASSERT_TRUE(list->item()->isActive());
    EXPECT_EQ(12, list->count());
    for (kplIGui3dBaseController* row : list->children()) EXPECT_EQ(29, row->item()->layer());
    // the camera's rectangle is the list's rectangle on the screen
    const engine::Bounds b = list->item()->bounds();
    const Vector3 lo = MainCamera().WorldToViewportPoint(b.min());
    const Vector3 hi = MainCamera().WorldToViewportPoint(b.max());
    const engine::Rect r = camera->rect();
    EXPECT_NEAR(lo.x, r.x, 1e-4);
    EXPECT_NEAR(lo.y, r.y, 1e-4);
    EXPECT_NEAR(hi.x - lo.x, r.width, 1e-4);
    EXPECT_NEAR(hi.y - lo.y, r.height, 1e-4);
    EXPECT_LT(list->item()->size().y, list->contentArea().y); // more rows than it shows
}
