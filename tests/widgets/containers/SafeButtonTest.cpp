// The safe button: taps in its two modes, its body that stays invisible whatever a caller
// paints on it, and the busy indicator that shows only in Reload mode.
#include "tests/widgets/containers/ContainersTestSupport.h"

#include "engine/render/Texture2D.h"
#include "toolkit/panels/kplGui3dLoaderProController.h"
#include "widgets/containers/kplGui3dTavSafeButtonPro.h"

#include <vector>

using namespace containers_test;
using engine::Vector3;

namespace {

// Side of the square loader that the Reload checks expect: in the 1 by 2 button it leaves margins
// of 0.25 across and 0.75 down.
constexpr float kR = 0.5f;

// Googletest builds a new fixture for each test, so a mode, size or listener set in one test does
// not reach the next.
class SafeButtonTest : public ContainersTest {
protected:
    void SetUp() override {
        ContainersTest::SetUp();
        button = &MakeWidget<kplGui3dTavSafeButtonPro>("safeButton");
        button->item()->set_size({1, 2, 0});
        // Children are placed from the top left corner with y going down, so this corner centres
        // the 1 by 2 button on x = 0, y = 0.
        button->item()->transform()->set_position({-0.5f, 1, -0.5f});
    }
    kplIGui3dItem& Loader() const { return *button->loader()->item(); }

    kplGui3dTavSafeButtonProController* button = nullptr;
};

TEST_F(SafeButtonTest, OnlyATapInReloadModeRaisesTheLogout) {
    EXPECT_EQ(button->mode(), ESafeButtonMode::Normal);
    Tap(*button->item()); // nobody listens
    std::vector<kplIGui3dTavSafeButtonProController*> senders;
    button->onLogoutCallback() += [&](kplIGui3dTavSafeButtonProController* s) { senders.push_back(s); };
    Tap(*button->item());
    EXPECT_TRUE(senders.empty());
    button->set_mode(ESafeButtonMode::Reload);
    Tap(*button->item());
    // Comparing whole lists checks the count and the sender at once: one event from three taps,
    // carrying this button.
    EXPECT_EQ(senders, (std::vector<kplIGui3dTavSafeButtonProController*>{button}));
}

TEST_F(SafeButtonTest, TheNextLayoutMakesAPaintedBodyInvisibleAgain) {
    kplIGui3dMesh& mesh = *button->item()->mesh();
    const auto painted = [&] {
        mesh.set_color(engine::Color(1, 0, 0, 1));
        mesh.set_texture(std::make_shared<engine::Texture2D>(2, 2));
        mesh.set_isEmpty(false);
    };
    const std::function<void()> layouts[] = {
        [&] { button->Update(); },
        [&] {
            // Wider than the 1 given in SetUp, so the size really changes; no Update follows, the
            // resize itself has to lay out.
            button->item()->set_size({1.5f, 2, 0});
        },
        [&] { button->item()->onScreenChangedCallback()(1080, 1920); },
    };
    for (const auto& layout : layouts) {
        // Repainted before each layout, or a layout that did nothing would pass on the state the
        // previous one left.
        painted();
        layout();
        EXPECT_EQ(mesh.color().a, 0);
        EXPECT_EQ(mesh.texture(), nullptr);
        EXPECT_TRUE(mesh.isEmpty());
    }
    EXPECT_EQ(button->label(), "");
}

TEST_F(SafeButtonTest, TheLoaderSpinsOnlyInReloadMode) {
    button->Update();
    EXPECT_FALSE(Loader().isActive());
    // In Normal mode the hidden loader takes half the button each way, 0.5 by 1, centred at (1 -
    // 0.5) / 2 and -(2 - 1) / 2.
    EXPECT_NEAR(Loader().size().x, 0.5f, 1e-5);
    EXPECT_NEAR(Loader().size().y, 1, 1e-5);
    EXPECT_NEAR(Loader().transform()->localPosition().x, 0.25f, 1e-5);
    EXPECT_NEAR(Loader().transform()->localPosition().y, -0.5f, 1e-5);

    button->set_mode(ESafeButtonMode::Reload);
    EXPECT_FALSE(Loader().isActive()); // the mode alone lays nothing out
    button->Update();
    EXPECT_TRUE(Loader().isActive());
    EXPECT_NEAR(Loader().size().x, kR, 1e-5);
    // The width is 0.5 in both modes, so only the height, down from 1 to 0.5, shows that the
    // loader was laid out anew.
    EXPECT_NEAR(Loader().size().y, kR, 1e-5);
    // in the middle of the button
    EXPECT_NEAR(Loader().transform()->localPosition().x, (1 - kR) / 2, 1e-5);
    EXPECT_NEAR(Loader().transform()->localPosition().y, -(2 - kR) / 2, 1e-5);
    // and turns on the engine's clock
    auto* loader = dynamic_cast<kplGui3dLoaderProController*>(button->loader());
    ASSERT_NE(loader, nullptr);
    engine::Transform& picture = *loader->loader()->item()->transform();
    // A copy, not a reference, so it keeps the angle from before the frames run.
    const engine::Quaternion before = picture.localRotation();
    Run(0.1);
    EXPECT_NE(picture.localRotation(), before);

    button->set_mode(ESafeButtonMode::Normal);
    button->Update();
    EXPECT_FALSE(Loader().isActive());
}

} // namespace
