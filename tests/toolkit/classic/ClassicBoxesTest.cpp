// The classic buttons box and message box on a started GUI system with the classic
// widgets installed: the box's best fit, layout, selection and its handlers; the shared
// message box through ShowMessageBox (buttons by mask, the body text's place, the
// highlight, clicks), narrowed to a portrait view; and the classic start-up without the
// lines of missing shared widgets.
#include "tests/toolkit/ClassicTestSupport.h"

#include "engine/render/Camera.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/classic/kplGui3dButtonsBoxController.h"
#include "toolkit/classic/kplGui3dMessageBoxController.h"
#include "toolkit/classic/kplGui3dOrthogonalCamera.h"
#include "toolkit/classic/kplIGui3dBackgroundController.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"

#include <cstdint>
#include <string>
#include <vector>

using namespace toolkit_test;
using engine::Color;
using engine::Vector3;
using Strings = std::vector<std::string>;

namespace {

// The tolerance applies to each axis separately and the comparison is strict. A NaN component
// fails every comparison, so a broken layout cannot pass as near.
bool Near(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    return std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps && std::fabs(a.z - b.z) < eps;
}

// Positions are relative to the parent, with the box's top left corner as origin. Rows further
// down therefore have a more negative y, and moving the box leaves the expected numbers unchanged.
Vector3 LocalOf(const kplIGui3dBaseController* c) { return c->item()->transform()->localPosition(); }

// The alpha colour expected of a button in the buttons box that is not selected. The selected one
// carries the skin's selection colour instead.
const Color kNoTint{0, 0, 0, 0};

// Keeps the buttons in the order of their creation, so that an index into the vector equals the id
// the box hands to its handlers. A test that creates another button itself has to append it too,
// or the two drift apart.
class ClassicButtonsBoxTest : public ClassicTest {
protected:
    // Makes a box whose button captions are their ids. When it returns the buttons already stand
    // in their places: the tests read positions straight away, without calling Update.
    kplGui3dButtonsBoxController& NewBox(int count, float side = 0.2f) {
        auto& box = ControllerOf<kplGui3dButtonsBoxController>(kplGui3dSystem::Create3dButtonsBox());
        box.set_buttonSize(side);
        for (int i = 0; i < count; ++i) {
            buttons.push_back(box.CreateButton());
            buttons.back()->text()->set_text(std::to_string(i));
        }
        box.item()->transform()->set_position({-0.4f, 0.5f, 0});
        // The best fit depends on the button side and the number of buttons, so the size is taken
        // after both are set.
        box.item()->set_size(box.bestFitSize());
        return box;
    }
    // Writes down each handler call with the id and whether the button is that id's.
    void Record(kplGui3dButtonsBoxController& box, Strings& log) {
        auto entry = [this, &log](const char* what, kplIGui3dButtonController* b, int id) {
            // The range is checked before indexing, so an id such as -1 is logged as a mismatch
            // instead of reading outside the vector. A mismatch lengthens the entry, and a plain
            // expectation such as "select 1" then checks the pointer as well as the id.
            const bool matches = id >= 0 && id < static_cast<int>(buttons.size()) && buttons[id] == b;
            log.push_back(std::string(what) + " " + std::to_string(id) + (matches ? "" : " (another button)"));
        };
        box.onDeselectCallback() += [entry](kplIGui3dButtonController* b, int id) { entry("deselect", b, id); };
        box.onSelectCallback() += [entry](kplIGui3dButtonController* b, int id) { entry("select", b, id); };
    }
    // Selection in this box shows in the mesh's alpha colour. The message box below shows its
    // highlight in the mesh's main colour and the text colour instead.
    static Color Tint(kplIGui3dButtonController* b) { return b->item()->mesh()->alphaColor(); }
    std::vector<kplIGui3dButtonController*> buttons;
};

} // namespace

TEST_F(ClassicButtonsBoxTest, ANewBoxHasNoButtonsAndNoSelection) {
    auto& box = ControllerOf<kplGui3dButtonsBoxController>(kplGui3dSystem::Create3dButtonsBox());
    EXPECT_EQ("kplGui3dButtonsBox", box.item()->name());
    EXPECT_EQ(-1, box.selectedButton());
    // Without buttons the best fit falls back to one by one rather than shrinking to the margins.
    EXPECT_EQ(Vector3(1, 1, 0), box.bestFitSize());
    EXPECT_EQ(0, box.buttonsCount());
    EXPECT_EQ(nullptr, box.GetSelectButton());
    // Ids are clamped when there are buttons, but an empty box has nothing to clamp to: both calls
    // return null, and the selection checked after them is still -1.
    EXPECT_EQ(nullptr, box.SelectButton(0));
    EXPECT_EQ(nullptr, box.GetButton(0));
    EXPECT_EQ(-1, box.selectedButton());
    EXPECT_FLOAT_EQ(0.4f, box.buttonSize());
    EXPECT_FLOAT_EQ(0.01f, box.spaceBetweenItems());
    EXPECT_EQ(engine::TextAnchor::UpperCenter, box.text()->anchor());
    EXPECT_EQ("_textItem", box.text()->gameObject()->name());
    EXPECT_TRUE(Near({0, -0.02f, 0}, box.text()->offset()));
    EXPECT_EQ(Skin().backgroundColor(), box.item()->mesh()->color());
    EXPECT_EQ(Skin().textColor(), box.text()->color());
    EXPECT_FLOAT_EQ(0.02f, box.item()->mesh()->cornerRadius());
    EXPECT_EQ(6, box.item()->mesh()->cornerResolution());
}

TEST_F(ClassicButtonsBoxTest, BestFitAndLayoutInOneRowAndInRows) {
    auto& box = NewBox(3);
    // Each button takes a step of 0.2 + 0.01 = 0.21, and the margins add 0.01 + 0.02. Three in a
    // row give 3 x 0.21 + 0.03 = 0.66 across and 0.21 + 0.03 = 0.24 down. The left edges follow as
    // 0.02 + i x 0.21.
    EXPECT_TRUE(Near({0.66f, 0.24f, 0}, box.bestFitSize()));
    const float xs[] = {0.02f, 0.23f, 0.44f};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Near({xs[i], -0.02f, -0.01f}, LocalOf(buttons[i])));
        EXPECT_TRUE(Near({0.2f, 0.2f, 0}, buttons[i]->item()->size()));
        EXPECT_EQ(6, buttons[i]->item()->mesh()->cornerResolution());
        EXPECT_FLOAT_EQ(0.02f, buttons[i]->item()->mesh()->cornerRadius());
        EXPECT_FALSE(buttons[i]->text()->editable());
    }
    // a button made after the layout waits at the origin, 1 x 1, for the next layout
    kplIGui3dButtonController* late = box.CreateButton();
    buttons.push_back(late);
    EXPECT_TRUE(Near({0, 0, -0.01f}, LocalOf(late)));
    EXPECT_TRUE(Near({1, 1, 0}, late->item()->size()));
    // The best fit counts the new button at once, 4 x 0.21 + 0.03 = 0.87, although its place, 0.02
    // + 3 x 0.21 = 0.65, is only assigned by the Update below.
    EXPECT_TRUE(Near({0.87f, 0.24f, 0}, box.bestFitSize()));
    box.Update();
    EXPECT_TRUE(Near({0.65f, -0.02f, -0.01f}, LocalOf(late)));

    // two to a row: k = 2 rows
    box.ReorderButtons(2);
    // Four buttons, two to a row, make a square of 2 x 0.21 + 0.03 = 0.45 on each side.
    EXPECT_TRUE(Near({0.01f + 2 * 0.21f + 0.02f, 0.02f + 2 * 0.21f + 0.01f, 0}, box.bestFitSize()));
    box.item()->set_size(box.bestFitSize());
    // One step is taken off the second button's x, so it is compared with the first button's
    // place: it stays in the top row at x = 0.23. The third button starts the next row at y =
    // -(0.02 + 0.21) = -0.23.
    EXPECT_TRUE(Near({0.02f, -0.02f, -0.01f}, LocalOf(buttons[1]) - Vector3{0.21f, 0, 0}));
    EXPECT_TRUE(Near({0.02f, -0.23f, -0.01f}, LocalOf(buttons[2])));
    EXPECT_TRUE(Near({0.23f, -0.23f, -0.01f}, LocalOf(buttons[3])));
    // The reverse of the best fit: from the width of 0.45 and two to a row, (0.45 - 0.03) / 2 -
    // 0.01 gives back the side of 0.2.
    EXPECT_NEAR((0.45f - 0.02f - 0.01f) / 2 - 0.01f, box.GetBestButtonSize(2), 1e-5f);
    EXPECT_TRUE(std::isfinite(box.GetBestButtonSize(0))); // no division by zero
    // below one to a row: back to one row at the next layout
    box.ReorderButtons(0);
    box.Update();
    // The third button is back in the top row at 0.02 + 2 x 0.21 = 0.44. The test last sized the
    // box to a width of 0.45, so the row is broken by the count given to ReorderButtons and not by
    // the room in the box.
    EXPECT_TRUE(Near({0.44f, -0.02f, -0.01f}, LocalOf(buttons[2])));

    // the box's layer and transparency reach every button and the title
    box.item()->set_layer(21);
    box.item()->set_transparency(0.25f);
    for (auto* b : buttons) {
        EXPECT_EQ(21, b->item()->layer());
        EXPECT_FLOAT_EQ(0.25f, b->item()->transparency());
    }
    EXPECT_EQ(21, box.text()->gameObject()->layer());
    EXPECT_FLOAT_EQ(0.25f, box.text()->transparency());
}

TEST_F(ClassicButtonsBoxTest, ATitlePushesTheRowsDownByTwiceItsHeight) {
    auto& box = NewBox(3);
    box.text()->set_text("Mode");
    box.Update();
    const float t = box.text()->textBounds().size().y;
    // With a text height of zero the expectations below would equal those of a box without a title
    // and prove nothing, so the test stops here in that case.
    ASSERT_GT(t, 0);
    // For a title 0.05 high the first row would start at -(0.1 + 0.02) = -0.12, and the best fit
    // would grow from 0.24 to 0.34. The width stays at 0.66.
    EXPECT_TRUE(Near({0.02f, -(2 * t + 0.02f), -0.01f}, LocalOf(buttons[0])));
    box.set_spaceBetweenItems(0.01f); // computes the best fit again, now with the title
    EXPECT_TRUE(Near({0.66f, 2 * t + 0.24f, 0}, box.bestFitSize()));
}

TEST_F(ClassicButtonsBoxTest, SelectionClampsTintsAndRaisesDeselectBeforeSelect) {
    auto& box = NewBox(3);
    Strings log;
    Record(box, log);
    const Color chosen = Skin().selectionColor();

    // Ids outside the range are clamped to the nearest end: with three buttons 7 selects the last
    // and -3 the first. The box records the clamped id, not the one passed in.
    EXPECT_EQ(buttons[2], box.SelectButton(7));
    EXPECT_EQ(2, box.selectedButton());
    EXPECT_EQ(buttons[0], box.SelectButton(-3));
    EXPECT_EQ(0, box.selectedButton());
    EXPECT_EQ(chosen, Tint(buttons[0]));
    EXPECT_EQ(kNoTint, Tint(buttons[2]));
    // The two clamped selections have already written entries. They are dropped so that the next
    // comparison covers a single change.
    log.clear();

    box.SelectButton(1);
    EXPECT_EQ((Strings{"deselect 0", "select 1"}), log);
    EXPECT_EQ(kNoTint, Tint(buttons[0]));
    EXPECT_EQ(chosen, Tint(buttons[1]));
    EXPECT_EQ(buttons[1], box.GetSelectButton());

    // a click on the selected button deselects and selects it again
    log.clear();
    Click(*buttons[1]->item());
    EXPECT_EQ((Strings{"deselect 1", "select 1"}), log);
    EXPECT_EQ(chosen, Tint(buttons[1]));
    // a click on another one moves the selection
    log.clear();
    Click(*buttons[2]->item());
    EXPECT_EQ((Strings{"deselect 1", "select 2"}), log);

    // DeselectAll clears the tint and raises nothing
    log.clear();
    box.DeselectAll();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(-1, box.selectedButton());
    // The tint goes although no handler entry was logged, so DeselectAll resets the button itself
    // and does not depend on the deselect handlers.
    EXPECT_EQ(kNoTint, Tint(buttons[2]));
    EXPECT_EQ(nullptr, box.GetSelectButton());

    // GetButton raises the deselect handlers for the button it names and records it
    EXPECT_EQ(buttons[2], box.GetButton(9));
    EXPECT_EQ((Strings{"deselect 2"}), log);
    EXPECT_EQ(2, box.selectedButton());

    // handlers set in place of the default ones: no tint any more
    box.onSelectCallback() = kplButtonsBoxSelectCallback{};
    box.DeselectAll();
    box.SelectButton(0);
    EXPECT_EQ(kNoTint, Tint(buttons[0]));
}

namespace {

// The shared message box on a landscape screen wide enough for its 1.5 units.
class ClassicMessageBoxTest : public ClassicTest {
protected:
    // The screen size is set in the constructor because the base SetUp runs after it and starts
    // the GUI system with these values.
    ClassicMessageBoxTest() {
        screenWidth = 1280;
        screenHeight = 720;
    }
    void SetUp() override {
        ClassicTest::SetUp();
        // The shared message box exists only once the shared resources are built, so the lookup
        // has to follow. If the assertion below fails, the test body is not run and never meets a
        // null box.
        kplGui3dSystem::BuildSharedResources();
        box = dynamic_cast<kplGui3dMessageBoxController*>(kplGui3dSystem::messageBox());
        ASSERT_NE(nullptr, box);
    }
    // In the mask 1 stands for the left button, 2 for the centre and 4 for the right, and the
    // captions follow in the same order. The argument true brings up the modal region behind the
    // box.
    void Show(int mask, const kplMessageBoxOnButtonCallback& callback = {}) {
        kplGui3dSystem::ShowMessageBox("Copy Monday to every day?", true, mask, "Yes", "Later", "No", callback);
    }
    static bool Shown(kplIGui3dButtonController* b) { return b->item()->gameObject()->active(); }
    // Both the button's mesh and its text have to carry the selection colours. A button with only
    // one of them changed is neither highlighted nor plain, so a half-applied highlight fails
    // either way.
    static bool Highlighted(kplIGui3dButtonController* b) {
        return b->item()->mesh()->color() == Skin().selectionColor() &&
               b->text()->color() == kplGui3dSystem::selectionFontColor();
    }
    static bool Plain(kplIGui3dButtonController* b) {
        return b->item()->mesh()->color() == kplGui3dSystem::backgroundColor() &&
               b->text()->color() == kplGui3dSystem::fontColor();
    }
    kplGui3dMessageBoxController* box = nullptr;
};

} // namespace

TEST_F(ClassicMessageBoxTest, TheSharedBoxIsMadeHiddenAndLaidOutByTheMask) {
    EXPECT_EQ("_messageBox", box->item()->name());
    EXPECT_EQ("_buttonLeft", box->buttonLeft()->item()->name());
    EXPECT_EQ("_buttonCenter", box->buttonCenter()->item()->name());
    EXPECT_EQ("_buttonRight", box->buttonRight()->item()->name());
    EXPECT_EQ(8, box->buttonLeft()->item()->mesh()->cornerMask());
    EXPECT_EQ(4, box->buttonRight()->item()->mesh()->cornerMask());
    EXPECT_EQ(0, box->buttonCenter()->item()->mesh()->cornerRadius());
    EXPECT_FALSE(box->item()->gameObject()->active());

    // The mask 5 is 1 + 4, left and right without the centre.
    Show(5);
    EXPECT_TRUE(box->item()->gameObject()->active());
    EXPECT_TRUE(Near({1.5f, 0.3f, 0}, box->item()->size()));
    EXPECT_EQ("Copy Monday to every day?", box->text()->text());
    EXPECT_EQ("Later", box->buttonCenter()->text()->text()); // every caption, whatever the mask
    ASSERT_TRUE(Shown(box->buttonLeft()));
    ASSERT_TRUE(Shown(box->buttonRight()));
    EXPECT_FALSE(Shown(box->buttonCenter()));
    // The corner radius of 0.02 comes off the width once and the rest is split in three: 1.48 / 3
    // = 0.49333. Hidden buttons keep their third, so the right one starts at 0.01 + 2 x 0.49333 =
    // 0.99667 with a gap beside it. At y = -0.14 and 0.15 high, the row ends 0.01 above the box's
    // lower edge.
    const float w = (1.5f - 0.02f) / 3;
    EXPECT_NEAR(0.49333f, w, 1e-5f);
    EXPECT_TRUE(Near({w, 0.15f, 0}, box->buttonLeft()->item()->size()));
    EXPECT_TRUE(Near({w, 0.15f, 0}, box->buttonRight()->item()->size()));
    EXPECT_TRUE(Near({0.01f, -0.14f, -0.01f}, LocalOf(box->buttonLeft())));
    EXPECT_TRUE(Near({0.99667f, -0.14f, -0.01f}, LocalOf(box->buttonRight())));
    EXPECT_EQ(engine::TextAnchor::UpperCenter, box->text()->anchor());
    EXPECT_TRUE(Near({0, -0.01f, 0}, box->text()->offset()));
    // bottom-centred for the Tav edition, just in front of the modal region
    const auto* main = kpl::Stage::Gui::System::mainCamera();
    EXPECT_NEAR(main->worldViewMin().y, box->item()->bounds().min().y, 1e-3f);
    EXPECT_NEAR((main->worldViewMin().x + main->worldViewMax().x) / 2, box->item()->bounds().center().x, 1e-3f);
    kplIGui3dItem* region = kplGui3dSystem::modalRegion()->item();
    EXPECT_TRUE(region->gameObject()->active());
    EXPECT_NEAR(box->item()->transform()->position().z + 0.001f, region->transform()->position().z, 1e-5f);

    // The text's place depends on the mask being zero, not on a button being visible. With 0 the
    // text is centred; 8 shows no button either, yet the text still moves to the top as if there
    // were a row below it.
    struct Case {
        int mask;
        bool left, center, right;
        engine::TextAnchor anchor;
        float offsetY;
    } cases[] = {{0, false, false, false, engine::TextAnchor::MiddleCenter, 0},
                 {8, false, false, false, engine::TextAnchor::UpperCenter, -0.01f},
                 {7, true, true, true, engine::TextAnchor::UpperCenter, -0.01f},
                 {2, false, true, false, engine::TextAnchor::UpperCenter, -0.01f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        Show(c.mask);
        EXPECT_EQ(c.left, Shown(box->buttonLeft()));
        EXPECT_EQ(c.center, Shown(box->buttonCenter()));
        EXPECT_EQ(c.right, Shown(box->buttonRight()));
        EXPECT_EQ(c.anchor, box->text()->anchor());
        EXPECT_NEAR(c.offsetY, box->text()->offset().y, 1e-6f);
        if (c.center) {
            // A centre button shown alone still stands in the middle third, at 0.01 + 0.49333 =
            // 0.50333.
            EXPECT_TRUE(Near({0.01f + w, -0.14f, -0.01f}, LocalOf(box->buttonCenter())));
        }
    }

    // a new mask shows at the next layout only
    box->set_enableButtonsMask(1);
    // The centre button is still visible from the last case, mask 2. The setter only stores the
    // new mask until Update applies it.
    EXPECT_TRUE(Shown(box->buttonCenter()));
    box->Update();
    EXPECT_FALSE(Shown(box->buttonCenter()));
    EXPECT_TRUE(Shown(box->buttonLeft()));

    // Box and region are both inactive straight after the call, with no frame run in between.
    kplGui3dSystem::HideMessageBox(true);
    EXPECT_FALSE(box->item()->gameObject()->active());
    EXPECT_FALSE(region->gameObject()->active());
}

TEST_F(ClassicMessageBoxTest, TheHighlightAndClicks) {
    std::vector<int> pressed;
    kplMessageBoxOnButtonCallback onButton;
    onButton += [&pressed](std::uint8_t id) { pressed.push_back(id); };
    Show(5, onButton);
    // the left button is highlighted at every show
    EXPECT_EQ(0, box->selectedButton());
    EXPECT_TRUE(Highlighted(box->buttonLeft()));
    EXPECT_TRUE(Plain(box->buttonCenter()));
    EXPECT_TRUE(Plain(box->buttonRight()));

    // The selection is clamped as in the buttons box: 7 becomes 2, the right button.
    box->set_selectedButton(7);
    EXPECT_EQ(2, box->selectedButton());
    EXPECT_TRUE(Highlighted(box->buttonRight()));
    EXPECT_TRUE(Plain(box->buttonLeft()));
    // Back to the left button, so that the click below has a highlight to move.
    box->set_selectedButton(0);

    // a click on the right button: highlighted, 2 handed over, the box stays
    Click(*box->buttonRight()->item());
    // The whole list is compared, so a single entry also shows that the two selections set from
    // code above did not call the handler. Only a click does.
    EXPECT_EQ(std::vector<int>{2}, pressed);
    EXPECT_TRUE(Highlighted(box->buttonRight()));
    EXPECT_TRUE(Plain(box->buttonLeft()));
    EXPECT_TRUE(box->item()->gameObject()->active());
    // a click on the modal region beside the box goes nowhere
    Play("1 click " + Px(Vector3{box->item()->bounds().center().x, 0.8f, 0}) + "\n", 4);
    EXPECT_EQ(std::vector<int>{2}, pressed);

    // shown again without a handler: a click only moves the highlight
    Show(5);
    EXPECT_TRUE(Highlighted(box->buttonLeft()));
    Click(*box->buttonRight()->item());
    EXPECT_EQ(std::vector<int>{2}, pressed);
    EXPECT_TRUE(Highlighted(box->buttonRight()));
}

TEST_F(ClassicMessageBoxTest, APortraitViewNarrowsTheBoxToFitOnTheScreen) {
    // The shared box was built for the landscape screen in SetUp. The turn comes before Show,
    // which then has to fit the same box to the narrower view.
    Turn(1080, 1920);
    Show(5);
    const float view = kpl::Stage::Gui::System::mainCamera()->worldViewDelta().x;
    // If the view were 1.5 units or wider, the box would fit without narrowing and the checks
    // below would pass for the wrong reason.
    ASSERT_LT(view, 1.5f);
    const engine::Bounds b = box->item()->bounds();
    const Vector3 left = MainCamera().WorldToScreenPoint(b.min()), right = MainCamera().WorldToScreenPoint(b.max());
    EXPECT_GE(left.x, 0);
    EXPECT_LE(right.x, 1080);
    EXPECT_NEAR(0.3f, box->item()->size().y, 1e-6f);
    // the row still takes the box's width less the corner radius, in thirds
    const float w = (box->item()->size().x - 0.02f) / 3;
    EXPECT_TRUE(Near({w, 0.15f, 0}, box->buttonRight()->item()->size()));
    EXPECT_TRUE(Near({0.01f + 2 * w, -0.14f, -0.01f}, LocalOf(box->buttonRight())));
}

namespace {

class ClassicStartupTest : public ClassicTest {
protected:
    // The start is left to the test body, so that the log capture is already in place when the GUI
    // system starts.
    ClassicStartupTest() { startInSetUp = false; }
};

} // namespace

TEST_F(ClassicStartupTest, WithTheClassicCreatorsNothingIsMissingAndTheMessageBoxIsTheClassicOne) {
    tavtest::LogCapture log;
    StartPanels();
    kplGui3dSystem::BuildSharedResources();
    auto* cameraObject = engine::SceneObject::Create("classic camera");
    cameraObject->transform().set_position({0, 0, -100});
    cameraObject->AddComponent<engine::Camera>()->set_orthographic(true);
    auto* classicCamera = cameraObject->AddComponent<kplGui3dOrthogonalCamera>();
    // Checked only after the start, the shared resources and the classic camera, since a line from
    // any of these steps would count.
    for (const char* line : {"going without the modal region", "going without the message box", "no background",
                             "going without the text cursor"})
        EXPECT_FALSE(log.Contains(line)) << line;
    EXPECT_NE(nullptr, classicCamera->kplGui3dBackground());
    EXPECT_NE(nullptr, dynamic_cast<kplIGui3dBackgroundController*>(kplGui3dSystem::modalRegion()));

    // the text fields' one cursor, hidden, taking no taps
    kplIGui3dBackgroundController* cursor = kplGui3dSystem::textCursor();
    ASSERT_NE(nullptr, cursor);
    EXPECT_EQ("text_cursor", cursor->item()->name());
    EXPECT_FALSE(cursor->item()->gameObject()->active());
    EXPECT_FALSE(cursor->item()->isInteractive());
    EXPECT_EQ(kplGui3dSystem::parent(), cursor->item()->gameObject()->parent());

    // The argument false shows the box without the modal region, which stays inactive as checked
    // at the end. The mask 1 leaves only the left button, so the other captions can be empty.
    kplGui3dSystem::ShowMessageBox("Saved", false, 1, "Ok", "", "", {});
    auto* box = dynamic_cast<kplGui3dMessageBoxController*>(kplGui3dSystem::messageBox());
    ASSERT_NE(nullptr, box);
    EXPECT_TRUE(box->item()->gameObject()->active());
    EXPECT_EQ("Ok", box->buttonLeft()->text()->text());
    EXPECT_FALSE(kplGui3dSystem::modalRegion()->item()->gameObject()->active());
}
