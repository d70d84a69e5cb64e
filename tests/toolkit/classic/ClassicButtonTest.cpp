// The classic button, background and title bar on a started GUI system with the classic
// widgets installed: the button's events under scripted taps, presses released away,
// drags and long presses; its pictures shown at Update; its caption following size,
// layer and transparency; the background's text colour; the title bar's squares.
#include "tests/toolkit/ClassicTestSupport.h"

#include "engine/render/Texture2D.h"
#include "toolkit/classic/kplGui3dBackgroundController.h"
#include "toolkit/classic/kplGui3dBarController.h"
#include "toolkit/classic/kplGui3dButtonController.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"

#include <string>
#include <vector>

using namespace toolkit_test;
using engine::Color;
using engine::Vector3;
using Strings = std::vector<std::string>;

namespace {

// Each axis must differ by strictly less than eps, so a component that is not a number makes the
// comparison false instead of slipping through.
bool Near(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    return std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps && std::fabs(a.z - b.z) < eps;
}

Vector3 LocalOf(const kplIGui3dItem* item) { return item->transform()->localPosition(); }

class ClassicButtonTest : public ClassicTest {
protected:
    // Gives each test a button 0.6 wide and 0.3 high with a caption. The Update at the end lets
    // the controller take in the new text before a test looks at it. The returned reference stays
    // usable only until the button's game object is destroyed.
    kplGui3dButtonController& NewButton() {
        auto& b = ControllerOf<kplGui3dButtonController>(kplGui3dSystem::Create3dButton());
        Place(*b.item(), -0.3f, 0.2f, 0.6f, 0.3f);
        b.text()->set_text("Press");
        b.Update();
        return b;
    }
    static void Record(kplIGui3dButtonController& b, Strings& events) {
        // Builds one handler per event name. The handlers keep references to the list and to the
        // button, not copies, so both must live as long as the handlers can be called.
        auto add = [&events, &b](const char* name) {
            return [&events, &b, name](kplIGui3dButtonController* sender) {
                // A call with the wrong sender is recorded under a name no case expects, so it
                // shows up as a difference in the list of events and needs no check of its own.
                events.push_back(sender == &b ? name : "another button");
            };
        };
        b.onDownCallback() += add("down");
        b.onUpCallback() += add("up");
        b.onLostCallback() += add("lost");
        b.onClickedCallback() += add("clicked");
    }
    // Width of one screen pixel in world units, so that a test can state a drag distance in pixels
    // whatever the camera's scale.
    static float Pixel() { return kpl::Stage::Gui::System::mainCamera()->pixelSize().x; }
    // Each call makes a separate texture. The tests compare the shared pointers, so two pictures
    // count as different even though their contents are never set apart.
    static std::shared_ptr<engine::Texture2D> Picture() { return engine::Texture2D::Create(4, 4); }
};

} // namespace

TEST_F(ClassicButtonTest, ScriptedPressesGiveTheirEvents) {
    struct Case {
        const char* name;
        // callbacks tells whether handlers are attached at all; longDown is passed to the item's
        // selection callbacks before the script runs.
        bool callbacks, longDown;
        // the script, given the pixels of the button's middle, of a point below it and
        // of a point on it far past the pixel tolerance from the middle
        std::string (*script)(const std::string& on, const std::string& off, const std::string& far);
        // The expected events in their exact order; an extra, missing or swapped one fails the
        // case.
        Strings events;
    };
    // The number before each command is its step in the script. The holds run from step 2 to step
    // 8, six steps for 0.75 s, or 0.125 s a step. A release away ends in lost, whereas a drag past
    // the tolerance ends with up alone, neither lost nor clicked.
    const Case cases[] = {
        {"tap", true, false, [](auto& on, auto&, auto&) { return "2 click " + on + "\n"; }, {"down", "up", "clicked"}},
        {"released away",
         true,
         false,
         [](auto& on, auto& off, auto&) {
             // The move off the button comes before the release, so the pointer is already away
             // when the button goes up.
             return "2 mouse down 0 " + on + "\n3 mouse move " + off + "\n4 mouse up 0 " + off + "\n";
         },
         {"down", "up", "lost"}},
        {"dragged past the tolerance, released over the button",
         true,
         false,
         [](auto& on, auto&, auto& far) {
             return "2 mouse down 0 " + on + "\n3 mouse move " + far + "\n4 mouse up 0 " + far + "\n";
         },
         {"down", "up"}},
        {"held 0.75 s with long press on",
         true,
         true,
         [](auto& on, auto&, auto&) { return "2 mouse down 0 " + on + "\n8 mouse up 0 " + on + "\n"; },
         {"down", "up"}},
        {"held 0.75 s with long press off",
         true,
         false,
         [](auto& on, auto&, auto&) { return "2 mouse down 0 " + on + "\n8 mouse up 0 " + on + "\n"; },
         {"down", "up", "clicked"}},
        {"tap without callbacks", false, false, [](auto& on, auto&, auto&) { return "2 click " + on + "\n"; }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& b = NewButton();
        // Only this switch separates the two holds of equal length: with it on, the release no
        // longer counts as a click.
        b.item()->selectionCallbacks()->set_enableLongDown(c.longDown);
        Strings events;
        if (c.callbacks) Record(b, events);
        // Taken after NewButton has placed the item, since both points below are measured from the
        // box as it stands now.
        const engine::Bounds bounds = b.item()->bounds();
        const std::string far = Px(bounds.center() + Vector3{100 * Pixel(), 0, 0});
        // 0.3 under the lower edge, at the same x as the middle, so only the vertical distance
        // takes the pointer off the button.
        const std::string off = Px(Vector3{bounds.center().x, bounds.min().y - 0.3f, 0});
        Play(c.script(Px(*b.item()), off, far), 12);
        EXPECT_EQ(c.events, events);
        // the press changed nothing on screen
        EXPECT_EQ(kplGui3dSystem::backgroundColor(), b.item()->mesh()->color());
        // The next case puts its button on the same spot, so this one has to be gone first. Its
        // handlers also refer to this iteration's events list, which ends with the loop body; the
        // extra frame lets the removal take effect before that.
        b.item()->gameObject()->Destroy();
        Frames(1);
    }
}

TEST_F(ClassicButtonTest, CreatorStyleAndThePictureOfTheStateAtUpdate) {
    const kplGui3dSystem::Widget w = kplGui3dSystem::Create3dButton();
    auto& b = ControllerOf<kplGui3dButtonController>(w);
    EXPECT_EQ("kplGui3dButton", b.item()->name());
    EXPECT_EQ(kplGui3dSystem::parent(), b.item()->gameObject()->parent());
    EXPECT_EQ(30, b.item()->layer());
    EXPECT_EQ(30, b.text()->gameObject()->layer());
    EXPECT_EQ(kplGui3dSystem::backgroundColor(), b.item()->mesh()->color());
    EXPECT_EQ(engine::TextAnchor::MiddleCenter, b.text()->anchor());
    EXPECT_FLOAT_EQ(kplGui3dSystem::fontSize(), b.text()->fontSize());
    EXPECT_EQ(kplGui3dSystem::fontColor(), b.text()->color());
    EXPECT_FLOAT_EQ(-0.01f, b.text()->transform()->localPosition().z);
    EXPECT_FLOAT_EQ(0, b.zHeight());

    // before holds the picture the creator left on the mesh, so the check after the two setters
    // can tell that neither of them touched it.
    const auto normal = Picture(), chosen = Picture(), before = b.item()->mesh()->texture();
    b.set_texture(normal);
    b.set_textureSelected(chosen);
    EXPECT_EQ(before, b.item()->mesh()->texture()); // stored only
    b.Update();
    EXPECT_EQ(normal, b.item()->mesh()->texture());
    b.set_selected(true);
    EXPECT_EQ(normal, b.item()->mesh()->texture()); // not before Update
    b.Update();
    EXPECT_EQ(chosen, b.item()->mesh()->texture());
    // without a selected picture the mesh keeps the one it has (no fallback)
    b.set_textureSelected(nullptr);
    // Passing through the unselected state puts the normal picture back on the mesh. Without this
    // Update the mesh would still carry chosen, and the check below could not expect normal.
    b.set_selected(false);
    b.Update();
    b.set_selected(true);
    b.Update();
    EXPECT_EQ(normal, b.item()->mesh()->texture());
    // nothing else follows the state
    EXPECT_EQ(kplGui3dSystem::backgroundColor(), b.item()->mesh()->color());
}

TEST_F(ClassicButtonTest, TheCaptionFollowsSizeLayerAndTransparency) {
    auto& b = NewButton();
    auto* caption = dynamic_cast<kplGui3dMeshText*>(b.text());
    // Stops the test on a failed cast, as the lines after it dereference the pointer.
    ASSERT_NE(nullptr, caption);
    EXPECT_TRUE(Near({0.6f, 0.3f, 0}, caption->containerSize()));
    // No Update follows, so the setter itself has to pass the size on. The caption sits at half of
    // it, measured from the top left corner with y going down: 0.8 / 2 = 0.4 and -0.2 / 2 = -0.1.
    b.item()->set_size({0.8f, 0.2f, 0});
    EXPECT_TRUE(Near({0.8f, 0.2f, 0}, caption->containerSize()));
    // laid out again: middle-centre of the new size
    EXPECT_TRUE(Near({0.4f, -0.1f, -0.01f}, caption->transform()->localPosition()));
    b.item()->set_layer(12);
    EXPECT_EQ(12, caption->gameObject()->layer());
    b.item()->set_transparency(0.4f);
    EXPECT_FLOAT_EQ(0.4f, caption->transparency());
}

TEST_F(ClassicButtonTest, ABackgroundCopiesTheFontColourOfItsMomentAndUpdateChangesNothing) {
    // Made before the font colour changes, while its twin is made after; the pair shows that a
    // later change of the system's colour does not reach a background that exists already.
    auto& before = ControllerOf<kplGui3dBackgroundController>(kplGui3dSystem::Create3dBackground());
    const Color old = kplGui3dSystem::fontColor();
    kplGui3dSystem::set_fontColor(Color::red());
    auto& after = ControllerOf<kplGui3dBackgroundController>(kplGui3dSystem::Create3dBackground());
    EXPECT_EQ(old, before.text()->color());
    EXPECT_EQ(Color::red(), after.text()->color());
    EXPECT_EQ("kplGui3dBackground", after.item()->name());
    EXPECT_EQ(kplGui3dSystem::backgroundColor(), after.item()->mesh()->color());
    EXPECT_FLOAT_EQ(-0.01f, after.text()->transform()->localPosition().z);
    EXPECT_EQ("", after.text()->text());
    // its caption is drawn with it: on the toolkit layer, and on any layer it moves to
    EXPECT_EQ(kplGui3dSystem::layerID(), after.text()->gameObject()->layer());
    after.item()->set_layer(12);
    EXPECT_EQ(12, after.text()->gameObject()->layer());

    after.item()->set_size({0.5f, 0.25f, 0});
    // Read after the resize and before Update, so the comparison below isolates what Update does.
    const Vector3 container = after.text()->containerSize();
    const Vector3 place = after.item()->transform()->position();
    after.Update();
    EXPECT_EQ(container, after.text()->containerSize()); // the text's container does not follow
    EXPECT_EQ(place, after.item()->transform()->position());
    EXPECT_EQ(Color::red(), after.text()->color());
    EXPECT_TRUE(Near({0.5f, 0.25f, 0}, after.item()->mesh()->size())); // the rectangle does
    EXPECT_FLOAT_EQ(0, after.zHeight());
}

TEST_F(ClassicButtonTest, TheTitleBarsSquaresFollowItsSize) {
    auto& bar = ControllerOf<kplGui3dBarController>(kplGui3dSystem::Create3dBar());
    EXPECT_EQ("kplGui3dBar", bar.item()->name());
    EXPECT_EQ(Color(0, 0, 0, 0.9f), bar.item()->mesh()->color());
    // The order left, centre, right fixes the meaning of the indices 0, 1 and 2 in the checks on
    // squares().
    kplIGui3dButtonController* buttons[] = {bar.left(), bar.center(), bar.right()};
    for (auto* b : buttons) ASSERT_NE(nullptr, b);
    EXPECT_TRUE(Near({0.5f, 0.5f, 0.5f}, bar.left()->item()->mesh()->scale()));
    EXPECT_TRUE(Near({1.5f, 1.5f, 1.5f}, bar.center()->item()->mesh()->scale()));
    EXPECT_TRUE(Near({0.5f, 0.5f, 0.5f}, bar.right()->item()->mesh()->scale()));

    // Reads the positions anew at each call, so it has to be called after the resize it is meant
    // to check.
    auto squares = [&] {
        std::vector<Vector3> v;
        for (auto* b : buttons) v.push_back(LocalOf(b->item()));
        return v;
    };
    // The side of a square is the bar's height. With 3 by 0.2 the middle one starts at (3 - 0.2) /
    // 2 = 1.4 and the right one at 3 - 0.2 = 2.8.
    bar.item()->set_size({3, 0.2f, 0});
    EXPECT_TRUE(Near({0, 0, -0.02f}, squares()[0]));
    EXPECT_TRUE(Near({1.4f, 0, -0.02f}, squares()[1]));
    EXPECT_TRUE(Near({2.8f, 0, -0.02f}, squares()[2]));
    for (auto* b : buttons) EXPECT_TRUE(Near({0.2f, 0.2f, 0}, b->item()->size()));
    EXPECT_TRUE(Near({3, 0.2f, 0}, bar.text()->containerSize()));

    // a new height: new squares, the middle and right ones moved
    bar.item()->set_size({3, 0.3f, 0});
    EXPECT_TRUE(Near({1.35f, 0, -0.02f}, squares()[1]));
    EXPECT_TRUE(Near({2.7f, 0, -0.02f}, squares()[2]));
    for (auto* b : buttons) EXPECT_TRUE(Near({0.3f, 0.3f, 0}, b->item()->size()));
    // the same size again changes nothing, even what an owner moved meanwhile
    bar.right()->item()->transform()->set_localPosition({5, 5, -0.02f});
    // The right square stays at (5, 5), which shows that the layout runs on a change of size and
    // not on every call of the setter.
    bar.item()->set_size({3, 0.3f, 0});
    EXPECT_TRUE(Near({5, 5, -0.02f}, squares()[2]));
    // narrower than three squares: the same places, overlapping
    bar.item()->set_size({0.5f, 0.3f, 0});
    // (0.5 - 0.3) / 2 = 0.1 and 0.5 - 0.3 = 0.2, with squares still 0.3 wide. The real change of
    // size also brings the right square back from (5, 5).
    EXPECT_TRUE(Near({0.1f, 0, -0.02f}, squares()[1]));
    EXPECT_TRUE(Near({0.2f, 0, -0.02f}, squares()[2]));

    // a layer moves the three buttons and the caption; transparency moves nothing
    bar.item()->set_layer(17);
    for (auto* b : buttons) EXPECT_EQ(17, b->item()->layer());
    EXPECT_EQ(17, bar.text()->gameObject()->layer());
    bar.item()->set_transparency(0.5f);
    // Unlike the single button, whose caption takes over its transparency, the bar keeps the value
    // to itself.
    for (auto* b : buttons) EXPECT_FLOAT_EQ(0, b->item()->transparency());
    EXPECT_FLOAT_EQ(0, bar.text()->transparency());
}
