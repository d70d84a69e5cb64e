// The map-template canvas: the design fitted into the widget and the widgets on it scaled
// alike, the corners, the outline's colour and the two tap states (open and read-only).
#include "tests/widgets/containers/ContainersTestSupport.h"

#include "engine/Screen.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "widgets/containers/kplGui3dTavMapTemplatePro.h"

#include <vector>

using namespace containers_test;
using engine::Vector3;

namespace {

// Fixture with one map template whose events share a log with the buttons placed on it, so a test
// sees who took a tap and in which order.
class MapTemplateTest : public ContainersTest {
protected:
    void SetUp() override {
        ContainersTest::SetUp();
        map = &MakeWidget<kplGui3dTavMapTemplatePro>("mapTemplate");
        map->onCloseClicked() += [this](kplIGui3dTavMapTemplateProController* s) {
            // The sender handed to the callback has to be the widget itself, which is checked on
            // every event.
            EXPECT_EQ(s, map);
            log.events.push_back("close");
        };
        map->onOverlayClicked() += [this](kplIGui3dTavMapTemplateProController* s) {
            EXPECT_EQ(s, map);
            log.events.push_back("overlay");
        };
    }
    // A plain button for the canvas; its taps are logged under `name`.
    kplIGui3dButtonProController* Button(const std::string& name) {
        // Returns a bare pointer. Once the button is added to the template, removeAllItemToList()
        // destroys its object, and the pointer must not be used after that.
        kplIGui3dButtonProController* button = kpl::Stage::Gui::System::CreateButton();
        button->item()->set_name(name);
        button->onClickedCallback() += log.Recorder(name);
        return button;
    }
    kplIGui3dItem& Canvas() const { return *map->canvas()->item(); }
    // The screen of 100 x 200 pixels: 0.01 world units per pixel.
    static void HundredthPixels() {
        engine::Screen::SetSize(100, 200);
        // The camera is updated by hand so that the pixel size follows the new screen size before
        // anything is laid out. The view is 2 units high, hence 2 / 200 = 0.01.
        kpl::Stage::Gui::System::mainCamera()->Update();
        ASSERT_NEAR(kpl::Stage::Gui::System::mainCamera()->pixelSize().y, 0.01f, 1e-6);
    }

    kplGui3dTavMapTemplateProController* map = nullptr;
    EventLog log;
};

// Takes the actual value first and names the axis in the message.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << "y";
    EXPECT_NEAR(actual.z, expected.z, 1e-4) << "z";
}

TEST_F(MapTemplateTest, TheDesignIsFittedIntoTheWidgetAndNeverEnlarged) {
    HundredthPixels();
    struct Case {
        engine::Vector2 design;
        Vector3 size;
        Vector3 position;
    };
    // At 0.01 per pixel the second design would measure 10 x 5; fitting it into 4 x 4 takes the
    // factor 0.4 and gives 4 x 2. The rest is split evenly, so y = -(4 - 2) / 2 = -1. The first
    // design already fits at 2 x 1 and is only centred.
    const Case cases[] = {
        {{200, 100}, {2, 1, 0}, {1, -1.5f, -0.001f}},    // fits at one design pixel per screen pixel
        {{1000, 500}, {4, 2, 0}, {0, -1, -0.001f}},      // shrunk to the widget's width
        {{100, 1000}, {0.4f, 4, 0}, {1.8f, 0, -0.001f}}, // shrunk to the widget's height
    };
    map->item()->set_size({4, 4, 0});
    for (const Case& c : cases) {
        // The setter lays the canvas out itself; no Update() is needed before reading the result.
        map->set_CanvasSize(c.design);
        ExpectNear(Canvas().size(), c.size);
        ExpectNear(Canvas().transform()->localPosition(), c.position);
    }
}

TEST_F(MapTemplateTest, WidgetsOnTheCanvasAreScaledLikeTheDesignAtTheNextLayout) {
    HundredthPixels();
    map->item()->set_size({4, 4, 0});
    map->set_CanvasSize({1000, 500});
    kplIGui3dButtonProController* a = Button("a");
    a->item()->set_size({1, 1, 0});
    // Position and size are given in design pixels, with y counted downwards from the top; only
    // the depth is in world units and is not scaled.
    map->addItemToList(a, {100, 50, -0.005f}, {20, 10, 0});
    map->addItemToList(nullptr, {0, 0, 0}, {1, 1, 0}); // ignored
    ASSERT_EQ(map->items().size(), 1u);
    EXPECT_EQ(a->item()->transform()->parent(), Canvas().transform());
    ExpectNear(a->item()->size(), {1, 1, 0}); // where it was put until the next layout

    map->Update();
    // The design's 1000 pixels span 4 units, so one pixel is 0.004: 20 x 10 becomes 0.08 x 0.04,
    // and the position 100, 50 becomes 0.4, -0.2.
    ExpectNear(a->item()->size(), {0.08f, 0.04f, 0});
    ExpectNear(a->item()->transform()->localPosition(), {0.4f, -0.2f, -0.005f});

    map->item()->set_size({2, 2, 0}); // a size change lays out again
    // Half the widget size halves the factor to 0.002. It is applied to the stored design values,
    // not to the last result, so repeated resizing does not add up errors.
    ExpectNear(a->item()->size(), {0.04f, 0.02f, 0});
    ExpectNear(a->item()->transform()->localPosition(), {0.2f, -0.1f, -0.005f});

    const Vector3 before = Canvas().transform()->localPosition();
    // The canvas stays centred whatever position is set, and the widgets on it don't move either.
    map->set_CanvasPosition({300, 300});
    ExpectNear(Canvas().transform()->localPosition(), before);
    ExpectNear(a->item()->transform()->localPosition(), {0.2f, -0.1f, -0.005f});

    // The handle doesn't keep the object alive; it turns false once the object is destroyed. A
    // frame is run before the check to let the removal take effect.
    engine::Handle<engine::SceneObject> object(a->item()->gameObject());
    map->removeAllItemToList();
    world->StepFrames(1, clock, 0.05);
    EXPECT_FALSE(object);
    EXPECT_TRUE(map->items().empty());
}

TEST_F(MapTemplateTest, CornersAndOutline) {
    map->item()->set_size({1, 1, 0});
    map->set_CanvasSize({100, 100});
    EXPECT_NEAR(Canvas().mesh()->cornerRadius(), 0.01f, 1e-6);
    EXPECT_EQ(Canvas().mesh()->cornerResolution(), 30);
    EXPECT_NEAR(map->border()->radius(), 0.01f, 1e-6);
    // Canvas and outline have to change together, otherwise a round border would surround a square
    // canvas. Both radius and corner steps drop to 0.
    map->set_roundedCorner(false);
    EXPECT_EQ(Canvas().mesh()->cornerRadius(), 0);
    EXPECT_EQ(Canvas().mesh()->cornerResolution(), 0);
    EXPECT_EQ(map->border()->radius(), 0);
    EXPECT_EQ(map->border()->steps(), 0);
    ExpectNear(map->border()->item()->size(), Canvas().size());

    EXPECT_EQ(map->BorderColor(), engine::Color32(128, 128, 128, 255));
    // Recolours the outline only; lineColor() keeps reporting the grey it was created with.
    map->set_BorderColor({255, 0, 0, 255});
    EXPECT_EQ(map->BorderColor(), engine::Color32(255, 0, 0, 255));
    EXPECT_EQ(map->lineColor(), engine::Color32(128, 128, 128, 255)); // the creation colour stays

    map->set_CanvasColor({0, 0, 255, 255});
    EXPECT_EQ(engine::Color32(Canvas().mesh()->color()), engine::Color32(0, 0, 255, 255));
}

TEST_F(MapTemplateTest, OpenTheTapsReachTheWidgetsReadOnlyTheOverlayTakesThemAll) {
    map->item()->set_size({1.6f, 1.6f, 0});
    // Puts the 1.6 x 1.6 widget's top-left corner at -0.8, 0.8, which centres it on the origin.
    map->item()->transform()->set_position({-0.8f, 0.8f, -0.5f});
    map->set_CanvasSize({1000, 500});
    kplIGui3dButtonProController* near = Button("near");
    kplIGui3dButtonProController* far = Button("far");
    // In design pixels the buttons cover x 100 to 300 and 600 to 800, both at y 100 to 300. The
    // lower right corner of the 1000 x 500 design therefore stays free for the tap on the bare
    // canvas.
    map->addItemToList(near, {100, 100, -0.005f}, {200, 200, 0});
    map->addItemToList(far, {600, 100, -0.1f}, {200, 200, 0});
    map->Update();
    EXPECT_FALSE(map->overlay()->item()->isActive());

    Tap(*near->item());
    Tap(*far->item());
    // the canvas's lower right corner, where no widget stands
    const engine::Bounds canvas = Canvas().bounds();
    Run(0.05);
    Script(std::to_string(static_cast<long>(world->time().frameCount) + 1) + " click " +
           Px(Vector3{canvas.max().x - 0.05f, canvas.min().y + 0.05f, canvas.center().z}) + "\n");
    Run(0.15);
    // Each button consumes its own tap; only the one on the empty canvas raises the close event.
    EXPECT_EQ(log.events, (std::vector<std::string>{"near", "far", "close"}));

    log.events.clear();
    map->set_isReadOnly(true);
    EXPECT_TRUE(map->overlay()->item()->isActive());
    // The overlay has to stand in front of the frontmost widget to catch its taps: -0.15 is nearer
    // than the far button's -0.1.
    EXPECT_NEAR(map->overlay()->item()->transform()->localPosition().z, -0.15f, 1e-5);
    EXPECT_EQ(map->item()->layer(), map->overlay()->item()->layer()) << "the overlay follows the widget's layer";
    Tap(*near->item());
    Tap(*far->item());
    Tap(Canvas());
    // The third tap hits the canvas, which raised close before; in the read-only state it goes to
    // the overlay like the others.
    EXPECT_EQ(log.events, (std::vector<std::string>{"overlay", "overlay", "overlay"}));
}

} // namespace
