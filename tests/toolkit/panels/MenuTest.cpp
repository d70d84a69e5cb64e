// The menu made by the factory on a started GUI system with the real skin (its parts,
// the fits to a count and to a height with and without its title bar, entries added and
// destroyed, the viewport made and destroyed, the selection event dropped on release)
// and the floating menu (the angle of a movement, the sector a scripted pointer move
// over the pad lights, the log of each angle, the pad back in the centre).
#include "tests/toolkit/PanelsTestSupport.h"

#include "tests/support/testing/LogCapture.h"
#include "toolkit/core/kplIGui3dButtonMatrixProController.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/panels/kplGui3dFloatMenuPro.h"
#include "toolkit/panels/kplGui3dMenuProController.h"

#include <cmath>
#include <memory>
#include <string>

using namespace toolkit_test;
using engine::Vector3;
using kpl::Stage::Gui::System;

namespace {

class MenuTest : public PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        StartPanels();
    }
    kplGui3dMenuProController& NewMenu() {
        auto* menu =
            dynamic_cast<kplGui3dMenuProController*>(kpl::Stage::Factory::CreateMenu(System::transform(), false));
        EXPECT_NE(nullptr, menu);
        return *menu;
    }
};

void ExpectNear(const Vector3& expected, const Vector3& actual) {
    EXPECT_NEAR(expected.x, actual.x, 1e-5f);
    EXPECT_NEAR(expected.y, actual.y, 1e-5f);
    EXPECT_NEAR(expected.z, actual.z, 1e-5f);
}

} // namespace

TEST_F(MenuTest, NewMenuFromTheFactoryReadsMenuAndHasNoEntries) {
    kplGui3dMenuProController& menu = NewMenu();
    EXPECT_EQ("kpl.Stage.Menu", menu.item()->name());
    EXPECT_EQ(System::transform(), menu.item()->transform()->parent());
    EXPECT_EQ("Menu", menu.label());
    EXPECT_EQ("", menu.text()->text());
    EXPECT_FLOAT_EQ(0.25f, menu.itemHeight());
    EXPECT_EQ(0, menu.itemPixelHeight());
    EXPECT_EQ(0, menu.itemsCount());
    EXPECT_FALSE(menu.horizontal());
    EXPECT_NE(nullptr, menu.scrollBar());
    ASSERT_NE(nullptr, menu.titleBar());
    EXPECT_EQ("_titleBar", menu.titleBar()->item()->name());
    EXPECT_EQ("_list", menu.list()->item()->name());
    EXPECT_EQ(menu.item()->transform(), menu.list()->item()->transform()->parent());

    menu.set_itemPixelHeight(42);
    EXPECT_EQ(42, menu.itemPixelHeight());
    menu.set_label("Seats");
    EXPECT_EQ("Seats", menu.titleBar()->label());
}

TEST_F(MenuTest, FitsToACountUnderItsTitleBarAndToAHeight) {
    kplGui3dMenuProController& menu = NewMenu();
    menu.item()->set_size({1, 2, 0}); // the first layout gives the bar its height
    kplIGui3dItem* bar = menu.titleBar()->item();
    kplIGui3dItem* list = menu.list()->item();

    menu.BestFitFromCount(4);
    ExpectNear({1, 1.15f, 0}, menu.item()->size());
    ExpectNear({1, 0.15f, 0}, bar->size());
    ExpectNear({1, 1, 0}, list->size());
    EXPECT_NEAR(0, list->transform()->localPosition().x, 1e-6f);
    EXPECT_NEAR(-0.15f, list->transform()->localPosition().y, 1e-6f);
    EXPECT_LT(bar->transform()->localPosition().z, list->transform()->localPosition().z); // in front

    bar->set_isActive(false);
    menu.BestFitFromCount(4);
    ExpectNear({1, 1, 0}, menu.item()->size());
    ExpectNear({1, 1, 0}, list->size());
    EXPECT_NEAR(0, list->transform()->localPosition().y, 1e-6f);

    menu.BestFitFromHeight(0.8f);
    ExpectNear({1, 0.8f, 0}, menu.item()->size());
    ExpectNear({1, 0.8f, 0}, list->size());
}

TEST_F(MenuTest, EntriesViewportAndReleaseOfTheSelectionEvent) {
    kplGui3dMenuProController& menu = NewMenu();
    Place(*menu.item(), -0.5f, 0.5f, 1, 1);
    for (int i = 0; i < 3; ++i) {
        auto* entry = System::CreateButton();
        entry->item()->set_size({1, 0.25f, 0});
        menu.AddItem(entry);
    }
    menu.Update();
    EXPECT_EQ(3, menu.itemsCount());
    engine::SceneObject* first = menu.list()->children().front()->item()->gameObject();
    const engine::Handle<engine::SceneObject> entry(first);

    menu.CreateViewPort();
    engine::SceneObject* camera = menu.viewPort();
    ASSERT_NE(nullptr, camera);
    EXPECT_EQ(menu.item()->transform(), camera->transform().parent());
    const int viewportLayer = menu.list()->item()->layer();
    EXPECT_NE(menu.item()->layer(), viewportLayer);
    EXPECT_TRUE(camera->GetComponent<engine::Camera>()->DrawsLayer(viewportLayer));

    const engine::Handle<engine::SceneObject> cameraObject(camera);
    menu.DestroyViewPort();
    menu.DestroyViewPort(); // nothing any more
    Frames(1);
    EXPECT_FALSE(cameraObject);
    EXPECT_EQ(nullptr, menu.viewPort());
    EXPECT_EQ(menu.item()->layer(), menu.list()->item()->layer());

    menu.RemoveAllItems();
    Frames(1);
    EXPECT_EQ(0, menu.itemsCount());
    EXPECT_FALSE(entry);

    // release drops every subscriber of the list's selection event
    auto token = std::make_shared<int>(0);
    menu.onSelectionChangedCallback() += [token](auto*, auto*, auto*) {};
    EXPECT_EQ(2, token.use_count());
    menu.onDestroy();
    EXPECT_TRUE(menu.list()->onSelectionChangedCallback().Empty());
    EXPECT_EQ(1, token.use_count());
    menu.item()->gameObject()->Destroy();
    Frames(1);
}

TEST_F(MenuTest, FloatingMenuLightsTheSectorOfTheMovementAndLogsItsAngle) {
    auto& floating = Make<kplGui3dFloatMenuPro>("floating");
    Place(*floating.item(), -0.5f, 0.5f, 1, 1);
    floating.Update();
    ASSERT_NE(nullptr, floating.pad());
    ASSERT_NE(nullptr, floating.matrix());
    EXPECT_EQ(4, floating.matrix()->count());
    const float r = 0.2f; // the row height without an app
    ExpectNear({r, r, 0}, floating.pad()->item()->size());
    ExpectNear({(1 - r) / 2, -(1 - r) / 2, -0.006f}, floating.pad()->item()->transform()->localPosition());
    ExpectNear({2 * r, 2 * r, 0}, floating.matrix()->item()->size());
    const engine::Color background = floating.item()->mesh()->color();

    struct Case {
        int dx, dy;
        float angle;
        int lit;
    };
    const Case cases[] = {
        {10, 0, 0, 0}, {0, 10, 90, 1}, {-10, -1, 185.71059f, 2}, {1, -10, 275.71059f, 3}, {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
        EXPECT_NEAR(c.angle, kplGui3dFloatMenuProController::Angle({float(c.dx), float(c.dy)}), 1e-3f);
        if (c.dx == 0 && c.dy == 0) continue; // a pointer that does not move reports no move

        tavtest::LogCapture log;
        const Vector3 centre = MainCamera().WorldToScreenPoint(floating.pad()->item()->bounds().center());
        const int x = static_cast<int>(std::lround(centre.x)), y = static_cast<int>(std::lround(centre.y));
        const long f = static_cast<long>(world->time().frameCount) + 1;
        auto at = [](int px, int py) { return std::to_string(px) + " " + std::to_string(py); };
        // pressed on the pad, the pointer moves by the case's movement
        Script(std::to_string(f) + " mouse down 0 " + at(x, y) + "\n" + std::to_string(f + 1) + " mouse move " +
               at(x + c.dx, y + c.dy) + "\n" + std::to_string(f + 2) + " mouse up 0 " + at(x + c.dx, y + c.dy) + "\n");
        Frames(4);
        floating.Update();

        std::vector<kplIGui3dButtonProController*> buttons = floating.matrix()->buttons();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(i == c.lit ? engine::Color::white() : engine::Color::black(), buttons[i]->item()->mesh()->color())
                << "button " << i;
        bool logged = false;
        for (const std::string& line : log.Lines())
            if (line.find(std::to_string(static_cast<int>(c.angle))) != std::string::npos) logged = true;
        EXPECT_TRUE(logged);
        EXPECT_EQ(background, floating.item()->mesh()->color());
    }

    // a dragged pad comes back to the centre on the next Update
    floating.pad()->item()->transform()->set_localPosition({0, 0, -0.006f});
    floating.Update();
    ExpectNear({(1 - r) / 2, -(1 - r) / 2, -0.006f}, floating.pad()->item()->transform()->localPosition());
}

// The floating menu keeps the button's default caption until its owner gives one.
TEST_F(MenuTest, AFloatingMenuKeepsTheButtonsDefaultCaption) {
    auto& floating = Make<kplGui3dFloatMenuPro>("floating");
    Place(*floating.item(), -1, 0.5f, 2, 1);
    floating.Update();
    EXPECT_EQ("Button", floating.text()->text());
}
