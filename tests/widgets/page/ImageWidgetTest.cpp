// The image widget: the letter box, the press, release and switch looks and callbacks,
// the hide and disable flags, and the blink on the test wall clock.
#include "tests/widgets/rows/CommandRowTestSupport.h"

#include "engine/render/Texture2D.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/page/kplGui3dTavImagePro.h"

#include <memory>
#include <string>
#include <vector>

using namespace widgets_test;
using engine::Vector3;
using EStyle = kplGui3dItemEVisualStyle;

namespace {

// The tests share one event log and one shell pointer. Input goes through scripted mouse lines, so
// the looks and callbacks are reached the way a real press reaches them and not by direct calls.
class ImageWidgetTest : public CommandRowFixture<WidgetsTest> {
protected:
    void SetUp() override {
        CommandRowFixture<WidgetsTest>::SetUp();
        StartPanels();
    }
    // Puts the item's top left corner at (-0.25, 0.25), which centres the default 0.5 by 0.5 item
    // on the origin. A further call repoints m_shell to the new image but leaves the event log as
    // it is, so a test that compares events clears them itself.
    kplGui3dTavImageProController& NewImage(float W = 0.5f, float H = 0.5f) {
        m_shell = &MakeRow<kplGui3dTavImagePro>("image", W, H, EStyle::IconStyle, -0.25f, 0.25f);
        auto& image = m_shell->controller();
        image.onDownCallback() +=
            [this](kplIGui3dTavImageProController*, int id) { events.push_back("down " + std::to_string(id)); };
        image.onUpCallback() +=
            [this](kplIGui3dTavImageProController*, int id) { events.push_back("up " + std::to_string(id)); };
        image.onClickedCallback() +=
            [this](kplIGui3dTavImageProController*, int id) { events.push_back("click " + std::to_string(id)); };
        return image;
    }
    static kplIGui3dItem& Picture(kplGui3dTavImageProController& image) { return *image.imageItem()->item(); }
    static kplIGui3dMesh& Mesh(kplGui3dTavImageProController& image) { return *Picture(image).mesh(); }
    // Normal look red at offset (0, 0), selected look green at (0.5, 0.5).
    static void TwoLooks(kplGui3dTavImageProController& image) {
        image.set_image(std::make_shared<engine::Texture2D>(2, 2));
        image.set_imageColor(engine::Color(engine::Color32(200, 0, 0, 255)));
        image.set_imageSelected(std::make_shared<engine::Texture2D>(2, 2));
        image.set_imageSelectedColor(engine::Color(engine::Color32(0, 200, 0, 255)));
        image.set_imageSelectedTextureOffset({0.5f, 0.5f, 0});
    }
    // Asks the newest image's shell, so NewImage must have run first.
    bool Blinking() const { return m_shell->IsRoutineRunning(kplGui3dTavImageProController::kBlinkRoutine); }
    // Leaves the button held; pair it with ReleaseAt before the next Press. The two frames let the
    // scripted input take effect before the looks are read.
    void Press(kplIGui3dItem& item) {
        Script(At(1) + " mouse down 0 " + Px(item) + "\n");
        Frames(2);
    }
    // Takes screen pixels as text and not an item, so that a release can land away from the
    // pressed item.
    void ReleaseAt(const std::string& px) {
        Script(At(1) + " mouse up 0 " + px + "\n");
        Frames(2);
    }

    kplGui3dTavImagePro* m_shell = nullptr;
    std::vector<std::string> events;
};

} // namespace

TEST_F(ImageWidgetTest, TheLetterBoxFitsTheTextureWithoutEnlargingIt) {
    struct Case {
        const char* name;
        int w, h; // texture pixels; 0: no texture
        // Expected values in a 2 by 2 item, measured from its top left corner with y going down to
        // negative. The scale is the smallest of 1, 2/w and 2/h: 400 x 200 gives 0.005, so a 2 by
        // 1 picture with half the spare height, 0.5, above it. A 1 x 1 texture stays at scale 1
        // and is moved in by 0.5 both ways. The small negative z puts the picture just in front of
        // the item.
        Vector3 size, position;
    } cases[] = {
        {"wide texture", 400, 200, {2, 1, 0}, {0, -0.5f, -0.001f}},
        {"one pixel, not enlarged", 1, 1, {1, 1, 0}, {0.5f, -0.5f, -0.001f}},
        {"no texture", 0, 0, {2, 2, 0}, {0, 0, -0.001f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& image = NewImage(2, 2);
        // A width of 0 stands for a null texture, which must fill the item even with the letter
        // box on.
        image.set_image(c.w ? std::make_shared<engine::Texture2D>(c.w, c.h) : nullptr);
        image.set_letterBox(true);
        image.Update();
        EXPECT_EQ(c.size, Picture(image).size());
        const Vector3 p = Picture(image).transform()->localPosition();
        EXPECT_NEAR(c.position.x, p.x, 1e-6f);
        EXPECT_NEAR(c.position.y, p.y, 1e-6f);
        EXPECT_NEAR(c.position.z, p.z, 1e-6f);
        // The next case builds its image at the same place, so this one is removed first.
        m_shell->sceneObject()->Destroy();
    }
    // without letter box the picture keeps the item's size
    auto& plain = NewImage(2, 2);
    plain.set_image(std::make_shared<engine::Texture2D>(400, 200));
    plain.Update();
    EXPECT_EQ(Vector3(2, 2, 0), Picture(plain).size());
}

TEST_F(ImageWidgetTest, PressReleaseAndSwitchLooksAndCallbacks) {
    auto& image = NewImage();
    EXPECT_EQ(-1, image.ID()) << "an ID never set";
    // The callbacks were attached before this call, yet the log must show 7: the ID is read when
    // an event is raised.
    image.set_ID(7);
    TwoLooks(image);
    Frames(1);
    const std::string outside = "5 5";

    // pressed: the selected look; released outside: the normal look, up and no click
    Press(*image.item());
    // Going back to Color32 compares whole 8-bit channels and avoids float rounding.
    EXPECT_EQ(engine::Color32(0, 200, 0, 255), engine::Color32(Mesh(image).color()));
    EXPECT_EQ(0.5f, Mesh(image).textureOffset().x);
    ReleaseAt(outside);
    EXPECT_EQ(engine::Color32(200, 0, 0, 255), engine::Color32(Mesh(image).color()));
    EXPECT_EQ(0, Mesh(image).textureOffset().x);
    EXPECT_EQ((std::vector<std::string>{"down 7", "up 7"}), events);

    // a tap over the item clicks
    events.clear();
    Press(*image.item());
    ReleaseAt(Px(*image.item()));
    // The order matters too: up comes before click.
    EXPECT_EQ((std::vector<std::string>{"down 7", "up 7", "click 7"}), events);

    // a switch flips its look on each click and keeps it through press and release;
    // SetSwitchState sets it without a callback
    image.set_isSwitch(true);
    events.clear();
    Press(*image.item());
    EXPECT_EQ(engine::Color32(200, 0, 0, 255), engine::Color32(Mesh(image).color())) << "a press changes no look";
    ReleaseAt(Px(*image.item()));
    EXPECT_TRUE(image.switchState());
    EXPECT_EQ(engine::Color32(0, 200, 0, 255), engine::Color32(Mesh(image).color()));
    image.SetSwitchState(false);
    EXPECT_EQ(engine::Color32(200, 0, 0, 255), engine::Color32(Mesh(image).color()));
    // Down, up and click from the tap make three; a fourth entry would mean that SetSwitchState
    // raised a callback.
    EXPECT_EQ(3u, events.size());

    // a switch without selected picture: the click is raised, look and state stay
    image.set_imageSelected(nullptr);
    events.clear();
    Press(*image.item());
    ReleaseAt(Px(*image.item()));
    // The state was set to false above, so a flip by this click would show as true.
    EXPECT_FALSE(image.switchState());
    EXPECT_EQ(engine::Color32(200, 0, 0, 255), engine::Color32(Mesh(image).color()));
    EXPECT_EQ((std::vector<std::string>{"down 7", "up 7", "click 7"}), events);
}

TEST_F(ImageWidgetTest, HiddenAndDisabledLooks) {
    auto& image = NewImage();
    TwoLooks(image);
    const float factor = kplGui3dPanelParts::skin()->disableFactor();

    image.set_IsDisable(true);
    // Transparency runs from 0, opaque, to 1, invisible. A factor of 0.25, for example, would give
    // 0.75.
    EXPECT_FLOAT_EQ(1 - factor, Picture(image).transparency()) << "an opaque item's disabled picture";
    EXPECT_FLOAT_EQ(1 - factor, image.text()->transparency());
    // A bare 1 - factor here would make the picture of an invisible item show again.
    image.item()->set_transparency(1);
    EXPECT_FLOAT_EQ(1, Picture(image).transparency()) << "a faded-out item stays faded out";
    image.item()->set_transparency(0);
    image.set_IsDisable(false);
    EXPECT_FLOAT_EQ(0, Picture(image).transparency());

    image.set_IsHide(true);
    EXPECT_TRUE(Mesh(image).isTrasparent());
    // an equal value lays nothing out: a size change made meanwhile stays unapplied
    image.item()->onSizeChangedCallback().Clear();
    // With the size callback emptied, the picture's size tells whether a setter did a layout: it
    // stays 0.5 after the repeated true and becomes 1 once the flag really changes.
    image.item()->set_size({1, 1, 0});
    image.set_IsHide(true);
    EXPECT_EQ(Vector3(0.5f, 0.5f, 0), Picture(image).size());
    image.set_IsHide(false);
    EXPECT_FALSE(Mesh(image).isTrasparent());
    EXPECT_EQ(Vector3(1, 1, 0), Picture(image).size());
}

TEST_F(ImageWidgetTest, TheBlinkFollowsTheWallClockAndNeverRunsHiddenOrDisabled) {
    SetWallMs(300); // second 0
    auto& image = NewImage();
    TwoLooks(image);
    image.set_isBlinking(true);
    EXPECT_FLOAT_EQ(0, image.item()->transparency()) << "opaque in an even second";
    // Twelve quarter-second steps cover three seconds, so both phases are met. Starting at 300 ms
    // keeps the samples off the exact second, where rounding could pick the wrong phase.
    for (int i = 0; i < 12; ++i) {
        Frames(1, 0.25);
        const long ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(clock.WallNow().time_since_epoch()).count();
        SCOPED_TRACE(ms);
        // Odd seconds are invisible, even ones opaque: 1050 ms is second 1 and gives 1, 2050 ms is
        // second 2 and gives 0.
        EXPECT_FLOAT_EQ((ms / 1000) % 2 == 1 ? 1.0f : 0.0f, image.item()->transparency());
        EXPECT_FLOAT_EQ(image.item()->transparency(), Picture(image).transparency()) << "the picture follows";
    }

    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*flag)(kplGui3dTavImageProController&);
    } cases[] = {
        {"hidden", [](kplGui3dTavImageProController& i) { i.set_IsHide(true); }},
        {"disabled", [](kplGui3dTavImageProController& i) { i.set_IsDisable(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first image is still blinking, but Blinking() now asks about this one.
        auto& other = NewImage();
        SetWallMs(1300); // an odd second
        // The flag is set before blinking is requested, so this checks that the routine does not
        // start, not that a running one is stopped.
        c.flag(other);
        other.set_isBlinking(true);
        EXPECT_FALSE(Blinking());
        Frames(4, 0.25);
        EXPECT_FLOAT_EQ(0, other.item()->transparency());
    }
}
