// The pulse widget on a classic host: the values a press and a release write in each
// direction and view mode, the server's value taking part in what goes out, the Modal
// choice box, a read-only pulse, and the text-only look.
#include "tests/floorplan/FloorPlanChoiceSupport.h"

#include "floorplan/widgets/kplRuvoPulse.h"

namespace {

using namespace floorplan_test;

class PulseTest : public ChoiceWidgetTest {
protected:
    kplRuvoPulse& Pulse(ViewMode mode, bool reversed = false, bool readOnly = false) {
        Placement p;
        p.viewMode = mode;
        p.readOnly = readOnly;
        p.circle = false;
        p.icons = FourIcons();
        kplRuvoPulse& w = Add<kplRuvoPulse>(p);
        w.set_kplReversed(reversed);
        // the factory labels the pulse after adding it
        Text(w).set_text("<b>Bell</b>");
        Text(w).set_anchor(engine::TextAnchor::UpperLeft);
        Text(w).Update();
        Frames(1);
        return w;
    }
};

TEST_F(PulseTest, PressAndReleaseWriteThePressedAndTheReleasedValue) {
    struct Case {
        bool reversed;
        ViewMode mode;
        int atRest; // what the server reports before the press
        std::vector<int> written;
    } cases[] = {
        {false, ViewMode::Classic, 0, {1, 0}},
        {true, ViewMode::Classic, 1, {0, 1}},
        {false, ViewMode::TextOnly, 0, {1, 0}},
        {false, ViewMode::Hidden, 0, {1, 0}},
        // the server already reports the pressed value: the press writes nothing
        {false, ViewMode::Classic, 1, {0}},
        {true, ViewMode::Classic, 0, {1}},
        // no writes in the other modes
        {false, ViewMode::Modal, 0, {}},
        {false, ViewMode::Widget, 0, {}},
        {false, ViewMode::KeepOpened, 0, {}},
        {false, ViewMode::ClassicWithText, 0, {}},
    };
    std::uint32_t uid = 300;
    for (const Case& c : cases) {
        client.session->commands.sent.clear();
        Placement p;
        p.viewMode = c.mode;
        p.uid = ++uid;
        auto& w = Add<kplRuvoPulse>(p);
        w.set_kplReversed(c.reversed);
        Text(w).set_text("Bell");
        Item(w).transform()->set_localPosition({-0.15f, 0.5f, 0}); // each case on the same spot
        Frames(1);
        Send(uid, kpl::Value(static_cast<std::uint8_t>(c.atRest)));
        Press(Item(w));
        Release(Item(w));
        EXPECT_EQ(Written(), c.written) << "mode " << ToString(c.mode) << (c.reversed ? ", reversed" : "")
                                        << ", at rest " << c.atRest;
        w.sceneObject()->Destroy();
        Frames(1);
    }
}

TEST_F(PulseTest, ModalOpensTheBoxAtTheCurrentValueAndAChoiceWritesItsIndex) {
    auto& w = Pulse(ViewMode::Modal);
    auto& box = *w.choiceBox();
    const auto buttons = Buttons(box);
    ASSERT_EQ(buttons.size(), 4u); // one per icon, in icon order
    ExpectColor(buttons[2]->item()->mesh()->color(), {0, 0, 1, 1});
    EXPECT_FALSE(Open(box));
    Send(100, kpl::Value(std::uint8_t{1}));
    Tap(Item(w));
    EXPECT_TRUE(Open(box));
    EXPECT_TRUE(RegionShown());
    EXPECT_EQ(box.GetSelectButton(), buttons[1]);
    EXPECT_TRUE(Written().empty()) << "press, release and click write nothing in Modal";
    Send(100, kpl::Value(std::uint8_t{0}));
    Click(*buttons[3]->item());
    EXPECT_EQ(Written(), (std::vector<int>{3}));
    EXPECT_TRUE(Open(box)) << "the box stays open after a choice";
    ClickOutside();
    EXPECT_FALSE(Open(box));
    EXPECT_FALSE(RegionShown());
}

TEST_F(PulseTest, AValueSelectsItsBoxButtonAndShowsItsIconState) {
    auto& w = Pulse(ViewMode::Classic);
    Send(100, kpl::Value(std::uint8_t{2}));
    EXPECT_EQ(w.choiceBox()->GetSelectButton(), Buttons(*w.choiceBox())[2]);
    ExpectColor(Mesh(w).color(), {0, 0, 1, 1});
    EXPECT_TRUE(Written().empty()) << "showing the value is no choice";
    // a value without a saved state keeps the look
    Send(100, kpl::Value(std::uint8_t{7}));
    ExpectColor(Mesh(w).color(), {0, 0, 1, 1});
}

TEST_F(PulseTest, AReadOnlyPulseIgnoresPressReleaseAndClick) {
    for (ViewMode mode : {ViewMode::Classic, ViewMode::Modal}) {
        auto& w = Pulse(mode, false, true);
        Press(Item(w));
        Release(Item(w));
        Tap(Item(w));
        EXPECT_TRUE(Written().empty()) << ToString(mode);
        EXPECT_FALSE(Open(*w.choiceBox())) << ToString(mode);
    }
}

TEST_F(PulseTest, TextOnlyShowsTheLabelInTheStateColourSizedToTheText) {
    auto& w = Pulse(ViewMode::TextOnly);
    Send(100, kpl::Value(std::uint8_t{1}));
    EXPECT_TRUE(Mesh(w).isTrasparent());
    EXPECT_EQ(Text(w).text(), "<b>Bell</b>");
    ExpectColor(Text(w).color(), {0, 1, 0, 1});
    const engine::Vector3 label = Text(w).textBounds().size();
    EXPECT_NEAR(Item(w).size().x, label.x, 1e-4);
    EXPECT_NEAR(Item(w).size().y, label.y, 1e-4);
    EXPECT_GT(label.x, 0);

    auto& classic = Pulse(ViewMode::Classic);
    Send(100, kpl::Value(std::uint8_t{1}));
    EXPECT_EQ(Text(classic).text(), "") << "only TextOnly shows the label";
    EXPECT_FALSE(Mesh(classic).isTrasparent());
}

} // namespace
