// The message box on a started GUI system: its parts, the button slots SetButtons
// fills and the slot a tap reports, the button row's layout, the clamped GetButton, taps
// on the area around the box, fitting and widening to the text, the area's looks and
// its cover of the view, and layer and transparency reaching every part.
#include "tests/toolkit/PanelsTestSupport.h"

#include "engine/Transform.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/panels/kplGui3dMessageBoxPro.h"

#include <string>
#include <vector>

using namespace toolkit_test;
using engine::Vector3;
using kpl::Stage::Gui::System;
using State = kplGui3dButtonProControllerEGfxState;

namespace {

// Gives each test a started GUI system with the panels; the boxes are made per test with NewBox,
// since their sizes differ.
class MessageBoxTest : public PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        StartPanels();
    }
    // Place takes the top-left corner, so the corner (-w/2, h/2) centres the box on the origin:
    // 1.5 x 0.8 starts at (-0.75, 0.4) and ends at (0.75, -0.4). The tests pick their tap points
    // from this. Update is called by hand so that the box is laid out and painted before any frame
    // runs.
    kplGui3dMessageBoxProController& NewBox(float w = 1.5f, float h = 0.8f) {
        auto& b = Make<kplGui3dMessageBoxPro>("box");
        Place(*b.item(), -w / 2, h / 2, w, h);
        b.Update();
        return b;
    }
    static void ExpectNear(const Vector3& expected, const Vector3& actual) {
        EXPECT_NEAR(expected.x, actual.x, 1e-5);
        EXPECT_NEAR(expected.y, actual.y, 1e-5);
        EXPECT_NEAR(expected.z, actual.z, 1e-5);
    }
};

} // namespace

// The slots exist from the start: all four buttons are there but hidden, each named and captioned
// with its own number, and lastButtonID is -1 as long as nothing was tapped.
TEST_F(MessageBoxTest, ABuiltBoxHasItsPartsHiddenButtonsAndTheSkinsLook) {
    auto& box = NewBox();
    EXPECT_EQ(Skin().backgroundColor(), box.item()->mesh()->color());
    EXPECT_EQ(Skin().backgroundTexture(), box.item()->mesh()->texture());
    EXPECT_EQ("_textItem", box.text()->gameObject()->name());
    EXPECT_EQ("", box.message());
    EXPECT_EQ(-1, box.lastButtonID());
    EXPECT_FLOAT_EQ(0, box.zHeight());
    EXPECT_EQ(Skin().backgroundSelectedColor(), box.selectionAreaColor());
    EXPECT_EQ(Skin().backgroundSelectedColor(), box.selectionAreaMesh()->color()); // painted by Update
    EXPECT_EQ("_itemSelectionArea", box.selectionArea()->item()->name());
    EXPECT_NEAR(0.001f, box.selectionArea()->item()->transform()->localPosition().z, 1e-6); // just behind
    EXPECT_FALSE(box.enableBorder());
    EXPECT_EQ("_border", box.border()->item()->name());
    for (int i = 0; i < 4; ++i) {
        kplIGui3dButtonProController* b = box.GetButton(i);
        EXPECT_EQ(std::to_string(i), b->item()->name());
        EXPECT_EQ(std::to_string(i), b->label());
        EXPECT_FALSE(b->item()->isActive());
    }
    // the area covers the main camera's whole view, centred
    const Vector3 view = System::mainCamera()->worldViewDelta();
    EXPECT_NEAR(view.x, box.selectionArea()->item()->size().x, 1e-5);
    EXPECT_NEAR(view.y, box.selectionArea()->item()->size().y, 1e-5);
    EXPECT_NEAR(0, box.selectionArea()->item()->bounds().center().x, 1e-4);
    EXPECT_NEAR(0, box.selectionArea()->item()->bounds().center().y, 1e-4);

    // The border object is there even when it is switched off; once enabled, it has the box's size
    // after an Update.
    box.set_enableBorder(true);
    box.Update();
    EXPECT_TRUE(box.enableBorder());
    ExpectNear(box.item()->size(), box.border()->item()->size());
}

// SetButtons takes four pairs of a show flag and a caption and packs the shown ones to the front.
// Here the second and fourth pairs land in slots 0 and 1, so a tap on Cancel reports 1, its slot,
// and not its place among the arguments.
TEST_F(MessageBoxTest, SetButtonsFillsTheSlotsInOrderAndATapReportsTheSlot) {
    auto& box = NewBox();
    std::vector<int> reports;
    // The handler reads lastButtonID while the event is being raised, so the box has to store the
    // slot before it calls its subscribers.
    box.onButtonCallback() += [&](kplIGui3dMessageBoxProController* s) { reports.push_back(s->lastButtonID()); };
    box.SetButtons(false, "Skip", true, "Ok", false, "Never", true, "Cancel");
    box.Update();
    EXPECT_EQ(2, box.bntCount());
    EXPECT_EQ("Ok", box.GetButton(0)->label());
    EXPECT_EQ("Cancel", box.GetButton(1)->label());
    EXPECT_TRUE(box.GetButton(0)->item()->isActive());
    EXPECT_TRUE(box.GetButton(1)->item()->isActive());
    EXPECT_FALSE(box.GetButton(2)->item()->isActive());
    EXPECT_FALSE(box.GetButton(3)->item()->isActive());

    // The number opening each script line is the frame it plays in. Slot 1 is tapped before slot
    // 0, so the expected {1, 0} follows the order of the taps and not that of the slots.
    Script("2 click " + Px(*box.GetButton(1)->item()) + "\n4 click " + Px(*box.GetButton(0)->item()) + "\n");
    Frames(6);
    EXPECT_EQ((std::vector<int>{1, 0}), reports);
    EXPECT_EQ(0, box.lastButtonID());

    // fewer captions hide the slots no longer used
    box.SetButtons(true, "Close", false, "", false, "", false, "");
    // No Update comes between SetButtons and these checks: count, caption and visibility change
    // within the call itself.
    EXPECT_EQ(1, box.bntCount());
    EXPECT_EQ("Close", box.GetButton(0)->label());
    EXPECT_FALSE(box.GetButton(1)->item()->isActive());

    // the slot is clamped
    EXPECT_EQ(box.GetButton(0), box.GetButton(-5));
    // Slot 3 is hidden by now and is still returned, as GetButton goes by the index and not by
    // what is shown.
    EXPECT_EQ(box.GetButton(3), box.GetButton(9));
}

// The shown buttons split the box's width evenly, 1.5 / 3 = 0.5 each, in a row 0.2 high.
TEST_F(MessageBoxTest, ButtonsShareTheLowestRowOfTheBox) {
    auto& box = NewBox(1.5f, 0.9f);
    box.SetButtons(true, "A", true, "B", true, "C", false, "");
    box.Update();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        kplIGui3dItem* item = box.GetButton(i)->item();
        ExpectNear({0.5f, 0.2f, 0}, item->size());
        // Positions count from the box's top-left corner with y falling downwards. The corners are
        // at x = 0, 0.5 and 1 and y = -0.7, so the row ends at -0.9, the lower edge of the box.
        // The depth is the text's.
        ExpectNear({0.5f * static_cast<float>(i), -(0.9f - 0.2f), box.text()->transform()->localPosition().z},
                   item->transform()->localPosition());
        // Only the drawn face shrinks, to 0.96 of the width and 0.9 of the height, which leaves
        // gaps between neighbours while the items themselves still touch.
        EXPECT_NEAR(0.96f, item->mesh()->scale().x, 1e-5);
        EXPECT_NEAR(0.9f, item->mesh()->scale().y, 1e-5);
    }
}

// One script holds three taps, and the Frames calls stop between them: frame 2 on the button,
// frame 4 on the area, frame 6 on the box's body. The box spans y from -0.25 to 0.25, so (0, -0.8)
// lies below it, while (0.3, 0.1) is inside it and above the button row, whose top is at -0.05.
TEST_F(MessageBoxTest, ATapBesideTheBoxReportsMinusOneAndTheBoxStays) {
    auto& box = NewBox(1.0f, 0.5f);
    box.SetButtons(true, "Ok", false, "", false, "", false, "");
    box.Update();
    Script("2 click " + Px(*box.GetButton(0)->item()) + "\n4 click " + Px(Vector3{0, -0.8f, 0}) + "\n6 click " +
           Px(Vector3{0.3f, 0.1f, 0}) + "\n");
    Frames(3);
    // The slot must be seen at 0 first: it starts at -1, so without this step the -1 expected
    // after the area's tap would prove nothing.
    ASSERT_EQ(0, box.lastButtonID());
    Frames(2); // no handler: the slot changes all the same
    EXPECT_EQ(-1, box.lastButtonID());
    EXPECT_TRUE(box.item()->isActive());

    // Subscribed after the area's tap and before the third one, so the counters can only catch the
    // tap on the body.
    int areaTaps = 0, buttonTaps = 0;
    box.onSelectionAreaCallback() += [&](kplIGui3dMessageBoxProController*) { ++areaTaps; };
    box.onButtonCallback() += [&](kplIGui3dMessageBoxProController*) { ++buttonTaps; };
    Frames(3); // a tap on the box's own body does nothing
    EXPECT_EQ(0, areaTaps + buttonTaps);
    EXPECT_EQ(-1, box.lastButtonID());
}

// FitToText sets both sides of the box from the text, while ExpandFromText only ever widens it.
// Both leave a margin of 0.1 in total on an axis they set.
TEST_F(MessageBoxTest, FitToTextAndExpandFromText) {
    auto& box = NewBox(0.2f, 0.1f);
    box.set_message("A message for the box");
    const Vector3 text = box.text()->textBounds().size();
    // The box is 0.2 wide, so a text wider than 0.3 makes sure that fitting has to change it.
    ASSERT_GT(text.x, 0.3f);

    box.FitToText();
    EXPECT_NEAR(text.x + 0.1f, box.item()->size().x, 1e-4);
    EXPECT_NEAR(text.y + 0.1f, box.item()->size().y, 1e-4);
    ExpectNear({0, 0, 0}, box.text()->offset());

    // With a button shown the height gains the 0.2 of the button row, and the text moves by half
    // of that, 0.1, to stay centred in the space above the row. The size is worked out afresh from
    // the text and does not add to the earlier fit.
    box.SetButtons(true, "Ok", false, "", false, "", false, "");
    box.FitToText();
    EXPECT_NEAR(text.x + 0.1f, box.item()->size().x, 1e-4);
    EXPECT_NEAR(text.y + 0.1f + 0.2f, box.item()->size().y, 1e-4);
    ExpectNear({0, 0.1f, 0}, box.text()->offset());

    // widening keeps the height, even below a taller text
    box.set_message("Wider and two\nlines of text to show");
    const Vector3 wide = box.text()->textBounds().size();
    box.item()->set_size({0.2f, 0.05f, 0});
    // FitToText left the offset at 0.1 already; without this reset the check after ExpandFromText
    // would pass on the old value.
    box.text()->set_offset({0, 0, 0});
    box.ExpandFromText();
    EXPECT_NEAR(wide.x + 0.1f, box.item()->size().x, 1e-4);
    EXPECT_NEAR(0.05f, box.item()->size().y, 1e-6);
    ExpectNear({0, 0.1f, 0}, box.text()->offset()); // taller than the box, with a button
    // wide enough already: nothing changes
    box.item()->set_size({5, 3, 0});
    box.ExpandFromText();
    ExpectNear({5, 3, 0}, box.item()->size());
}

// The colour is only stored by its setter and reaches the mesh with Update, whereas a state event
// repaints the area at once.
TEST_F(MessageBoxTest, TheAreasLooksSizeAlignmentAndTheSameMessage) {
    auto& box = NewBox();
    box.set_selectionAreaColor({0.2f, 0.4f, 0.6f, 0.8f});
    EXPECT_NE(box.selectionAreaColor(), box.selectionAreaMesh()->color()); // at the next Update
    box.Update();
    EXPECT_EQ(box.selectionAreaColor(), box.selectionAreaMesh()->color());
    // The state event is raised by hand, which shows the handler's effect without a pointer.
    // Holding halves the colour: 0.2, 0.4, 0.6 becomes 0.1, 0.2, 0.3.
    box.selectionArea()->onGfxStateCallback()(box.selectionArea(), State::LongDown);
    EXPECT_EQ(box.selectionAreaColor() * 0.5f, box.selectionAreaMesh()->color());
    // the held caption darkens with its face but stays opaque, so it still reads
    const engine::Color held = Skin().textColor();
    EXPECT_EQ(engine::Color(held.r * 0.5f, held.g * 0.5f, held.b * 0.5f, held.a), box.selectionArea()->text()->color());
    // The disabled colour comes from the skin and is not derived from the area's own colour.
    box.selectionArea()->onGfxStateCallback()(box.selectionArea(), State::Disable);
    EXPECT_EQ(Skin().backgroundDisabledColor(), box.selectionAreaMesh()->color());

    box.set_selectionAreaSize(Vector3{0.5f, 0.4f, 0});
    // The alignment is relative to the camera's view and not to the box, hence the left edge at
    // -view.x / 2 and the top at view.y / 2.
    box.set_selectionAreaAlignment(kplAlignUtility::EMode::TopLeft);
    box.Update();
    ExpectNear({0.5f, 0.4f, 0}, box.selectionArea()->item()->size());
    const engine::Bounds area = box.selectionArea()->item()->bounds();
    const Vector3 view = System::mainCamera()->worldViewDelta();
    EXPECT_NEAR(-view.x / 2, area.min().x, 1e-4);
    EXPECT_NEAR(view.y / 2, area.max().y, 1e-4);

    // the same text again is not laid out again
    box.set_message("Same");
    // The container is changed behind the box's back and the bounds are read after that, so a new
    // layout by the second set_message would show up as different bounds.
    box.text()->set_containerSize({0.01f, 0.01f, 0});
    const Vector3 before = box.text()->textBounds().size();
    box.set_message("Same");
    ExpectNear(before, box.text()->textBounds().size());
}

// Layer and transparency are set on the box's item alone and must arrive without an Update. Hidden
// parts count too: slots 2 and 3 and the border are off here, and would otherwise appear with old
// values when shown later.
TEST_F(MessageBoxTest, LayerAndTransparencyReachEveryPart) {
    auto& box = NewBox();
    box.SetButtons(true, "Ok", true, "No", false, "", false, "");
    box.item()->set_layer(27);
    box.item()->set_transparency(0.5f);
    std::vector<kplIGui3dItem*> parts{box.selectionArea()->item(), box.border()->item()};
    for (int i = 0; i < 4; ++i) parts.push_back(box.GetButton(i)->item());
    for (kplIGui3dItem* p : parts) {
        SCOPED_TRACE(p->name());
        EXPECT_EQ(27, p->layer());
        EXPECT_FLOAT_EQ(0.5f, p->transparency());
    }
    // The text is no kplIGui3dItem, so it cannot join the list above and is checked through its
    // own object.
    EXPECT_EQ(27, box.text()->gameObject()->layer());
    EXPECT_FLOAT_EQ(0.5f, box.text()->transparency());
}
