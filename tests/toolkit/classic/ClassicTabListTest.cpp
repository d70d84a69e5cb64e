// The classic tab list on a started GUI system with the classic widgets installed: the
// contents shown, hidden and sized by tab changes and the mark of the chosen tab, the
// tabs laid out in cells, the strip sized only by ForceUpdate, the align camera, and
// the viewport layer with its crop camera.
#include "tests/toolkit/ClassicTestSupport.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "toolkit/classic/kplGui3dBackgroundController.h"
#include "toolkit/classic/kplGui3dButtonController.h"
#include "toolkit/classic/kplGui3dTabListController.h"
#include "toolkit/core/kplIGui3dListController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplSystem.h"

#include <cmath>
#include <tuple>
#include <vector>

using namespace toolkit_test;
using engine::Vector3;

namespace {

// Each axis must differ by strictly less than eps. A NaN in a coordinate makes its comparison
// false, so it counts as not near.
bool Near(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    return std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps && std::fabs(a.z - b.z) < eps;
}

bool Active(kplIGui3dBaseController* c) { return c->item()->gameObject()->active(); }

class ClassicTabListTest : public ClassicTest {
protected:
    // The numbers in the tests rest on this placement: left edge -0.5, top edge 0.5, width 1.0,
    // height 0.8. ForceUpdate has to follow Place, because the strip takes its size from the list
    // only there.
    kplGui3dTabListController& NewTabList() {
        auto& tabs = ControllerOf<kplGui3dTabListController>(kplGui3dSystem::Create3dTabList(false));
        Place(*tabs.item(), -0.5f, 0.5f, 1.0f, 0.8f);
        tabs.ForceUpdate();
        return tabs;
    }
    // The size given here matters for its proportions. The list rescales a tab to the strip's
    // height, so 2 x 1 ends up as 0.2 x 0.1 in a strip 0.1 high.
    kplGui3dButtonController& NewTab(const Vector3& size) {
        auto& tab = ControllerOf<kplGui3dButtonController>(kplGui3dSystem::Create3dButton());
        tab.item()->set_size(size);
        return tab;
    }
    kplIGui3dBaseController* NewContent() {
        return &ControllerOf<kplGui3dBackgroundController>(kplGui3dSystem::Create3dBackground());
    }
};

} // namespace

TEST_F(ClassicTabListTest, ATabChangeShowsOnlyTheSelectedContentAndMarksTheTab) {
    auto& tabs = NewTabList();
    std::vector<kplIGui3dBaseController*> tab;
    for (int i = 0; i < 3; ++i) {
        tab.push_back(&NewTab({2, 1, 0}));
        tabs.AddGui3dItem(tab.back(), 1);
    }
    kplIGui3dBaseController* first = NewContent();
    kplIGui3dBaseController* second = NewContent();
    kplIGui3dBaseController* extra = NewContent();
    // No tab is selected yet, so content registered for a tab is hidden as it is added. The third
    // call finds tab[1] already taken: extra goes under the same driver but is not hidden.
    tabs.AddGui3dItemToTab(first, tab[0]);
    tabs.AddGui3dItemToTab(second, tab[1]);
    tabs.AddGui3dItemToTab(extra, tab[1]); // the tab keeps its first content
    EXPECT_EQ(second, tabs.Get3dItemTab(tab[1]));
    EXPECT_EQ(nullptr, tabs.Get3dItemTab(tab[2]));
    EXPECT_EQ(nullptr, tabs.Get3dItemTab(nullptr));
    // The contents hang under a driver object, not directly under the tab list, and sit at z -0.1
    // in its space.
    engine::Transform* driver = first->item()->transform()->parent();
    ASSERT_NE(nullptr, driver);
    EXPECT_EQ("kplGui3dDriver", driver->sceneObject().name());
    EXPECT_EQ(driver, extra->item()->transform()->parent());
    EXPECT_TRUE(Near({0, 0, -0.1f}, extra->item()->transform()->localPosition()));
    EXPECT_FALSE(Active(first));
    EXPECT_FALSE(Active(second));
    EXPECT_TRUE(Active(extra));

    std::vector<std::tuple<kplIGui3dBaseController*, kplIGui3dBaseController*>> reports;
    // The handler holds references to tabs and reports, so both must outlive every tab change
    // raised here.
    tabs.onTabChangeCallback() +=
        [&](kplIGui3dTabListController* sender, kplIGui3dBaseController* selected, kplIGui3dBaseController* lost) {
            EXPECT_EQ(&tabs, sender);
            reports.emplace_back(selected, lost);
        };
    const engine::Color chosen = Skin().selectionColor();
    const engine::Color none{0, 0, 0, 0};
    // The list is 0.8 high and its strip takes 0.1, which leaves 1.0 x 0.7 for the content.
    const Vector3 below{1.0f, 0.8f - 0.1f, 0}; // the area below the strip
    // The rows run in order on one tab list, so each lost value is what the row before left
    // showing: tab 2 shows nothing, hence null in the third row. The canvas counts only when both
    // sides are set: {2, 0} still gives 1.0 x 0.7, while {0.6, 0.4} is used as it is.
    struct Case {
        int index;
        engine::Vector2 canvas;
        kplIGui3dBaseController *shown, *lost;
        Vector3 size;
    } cases[] = {
        {0, {0, 0}, first, nullptr, below},
        {2, {0, 0}, nullptr, first, {}}, // a tab without content hides the previous one
        {1, {2, 0}, second, nullptr, below},
        {0, {0.6f, 0.4f}, first, second, {0.6f, 0.4f, 0}},
    };
    for (const Case& c : cases) {
        reports.clear();
        // The canvas is set before the selection, so the content shown by that selection is sized
        // with it.
        tabs.set_tabContentCanvas(c.canvas);
        tabs.tabsList()->SelectItemByIndex(c.index);
        ASSERT_EQ(1u, reports.size()) << c.index;
        EXPECT_EQ(c.shown, std::get<0>(reports[0])) << c.index;
        EXPECT_EQ(c.lost, std::get<1>(reports[0])) << c.index;
        // When the row shows nothing, c.shown is null and matches neither content, so both must be
        // inactive.
        for (kplIGui3dBaseController* content : {first, second})
            EXPECT_EQ(content == c.shown, Active(content)) << c.index;
        // Tab changes handle only a tab's registered content, so extra stays visible throughout,
        // even while tab[1] is not chosen.
        EXPECT_TRUE(Active(extra)) << c.index;
        if (c.shown) {
            EXPECT_TRUE(Near(c.size, c.shown->item()->size())) << c.index;
        }
        // The mark follows the index, not the content: tab 2 is marked although it has none, and
        // the other tabs go back to a fully clear colour.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(i == c.index ? chosen : none, tab[static_cast<std::size_t>(i)]->item()->mesh()->alphaColor())
                << c.index << " tab " << i;
    }
}

TEST_F(ClassicTabListTest, TabsInCellsAreCentredAndTheStripWaitsForForceUpdate) {
    auto& tabs = NewTabList();
    EXPECT_TRUE(Near({1, 0.1f, 0}, tabs.tabsSize()));
    EXPECT_TRUE(Near({1.0f, 0.1f, 0}, tabs.tabsList()->size()));
    std::vector<kplIGui3dBaseController*> tab;
    for (int i = 0; i < 3; ++i) {
        tab.push_back(&NewTab({2, 1, 0}));
        tabs.AddGui3dItem(tab.back(), {0.5f, 0, 0}, 1);
    }
    // Left edges of the tabs: a 0.2 wide tab centred in a 0.5 wide cell starts at (0.5 - 0.2) / 2
    // = 0.15, and each further cell adds 0.5.
    const float lefts[] = {0.15f, 0.65f, 1.15f};
    for (int i = 0; i < 3; ++i) {
        kplIGui3dItem* item = tab[static_cast<std::size_t>(i)]->item();
        EXPECT_TRUE(Near({0.2f, 0.1f, 0}, item->size())) << i;
        EXPECT_NEAR(lefts[i], item->transform()->localPosition().x, 1e-4f) << i;
        EXPECT_NEAR(0, item->transform()->localPosition().y, 1e-4f) << i;
    }
    // The driver measures the cells, not the strip: 3 x 0.5 = 1.5, more than the strip's width of
    // 1.0.
    EXPECT_NEAR(1.5f, tabs.tabsList()->driverSize().x, 1e-4f);

    // a new strip height is only stored until ForceUpdate; the strip follows the tab
    // list's width in TopLeft
    tabs.set_tabsSize({3, 0.2f, 0});
    tabs.item()->set_size({1.4f, 0.8f, 0});
    EXPECT_TRUE(Near({1.0f, 0.1f, 0}, tabs.tabsList()->size()));
    tabs.ForceUpdate();
    // Only the height comes from tabsSize. Its width of 3 is ignored in favour of the list's 1.4.
    EXPECT_TRUE(Near({1.4f, 0.2f, 0}, tabs.tabsList()->size()));
}

TEST_F(ClassicTabListTest, TheAlignCameraIsFollowedUntilDetached) {
    auto& tabs = NewTabList();
    engine::Camera& cam = MainCamera();
    const auto* main = kpl::Stage::Gui::System::mainCamera();
    const Vector3 topLeft{main->worldViewMin().x, main->worldViewMax().y, 0};
    // The list was placed at (-0.5, 0.5), so the checks below show that attaching moves it at
    // once, without a screen change.
    tabs.AttachAlignCamera(&cam, kplAlignUtility::EMode::TopLeft, false);
    EXPECT_NEAR(topLeft.x, tabs.item()->transform()->position().x, 1e-3f);
    EXPECT_NEAR(topLeft.y, tabs.item()->transform()->position().y, 1e-3f);

    // a screen change brings it back
    tabs.item()->transform()->set_position({0, 0, 0});
    // Raising the callback directly stands for a screen change. The view itself keeps its size, so
    // the expected corner is still topLeft.
    kpl::Stage::kplSystem::onScreenChangedCallback()();
    EXPECT_NEAR(topLeft.x, tabs.item()->transform()->position().x, 1e-3f);
    EXPECT_NEAR(topLeft.y, tabs.item()->transform()->position().y, 1e-3f);

    // once detached it stays where it is put
    EXPECT_EQ(&cam, tabs.DetachAlignCamera());
    tabs.item()->transform()->set_position({0.1f, 0.2f, 0});
    kpl::Stage::kplSystem::onScreenChangedCallback()();
    EXPECT_TRUE(Near({0.1f, 0.2f, 0}, tabs.item()->transform()->position()));
    // The first detach handed the camera back, so a second one has nothing to return.
    EXPECT_EQ(nullptr, tabs.DetachAlignCamera());
}

TEST_F(ClassicTabListTest, AViewportTabListTakesTheNextLayerWithItsCropCamera) {
    // Taking a layer and giving it straight back reveals which one the tab list will receive,
    // since the same layer is handed out next.
    const std::optional<int> next = kplGui3dSystem::TakeViewportLayer();
    ASSERT_TRUE(next.has_value());
    kplGui3dSystem::ReturnViewportLayer(*next);

    const kplGui3dSystem::Widget w = kplGui3dSystem::Create3dTabList(true);
    auto& tabs = ControllerOf<kplGui3dTabListController>(w);
    EXPECT_EQ(*next, tabs.item()->layer());
    EXPECT_EQ(*next, tabs.tabsList()->item()->layer());
    engine::SceneObject* crop = engine::SceneObject::Find("kplGui3dListCameraCrop");
    ASSERT_NE(nullptr, crop);
    engine::Camera* cam = crop->GetComponent<engine::Camera>();
    ASSERT_NE(nullptr, cam);
    // The crop camera draws this one layer and the main camera leaves it out, so the viewport's
    // objects are not drawn twice. A layer n is the single bit 1 << n: layer 5 would give 32.
    EXPECT_EQ(1 << *next, cam->cullingMask());
    EXPECT_FALSE(MainCamera().cullingMask() & (1 << *next));

    // the layer is held while the tab list lives and comes back with it
    const std::optional<int> other = kplGui3dSystem::TakeViewportLayer();
    ASSERT_TRUE(other.has_value());
    EXPECT_NE(*next, *other);
    kplGui3dSystem::ReturnViewportLayer(*other);
    // FlushDestroyed completes the destruction, so the layer's return can be checked right away.
    // The tabs reference must not be used past this point.
    w.component->sceneObject()->Destroy();
    world->FlushDestroyed();
    // An empty optional would not equal *next, so this also covers the case where no layer is
    // handed out.
    EXPECT_EQ(*next, kplGui3dSystem::TakeViewportLayer());
}
