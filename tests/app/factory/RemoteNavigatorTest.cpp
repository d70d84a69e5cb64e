// The remote-control navigator made by the widget factory: its geometry, the knob's
// directions, repeats, taps and axis locks under a scripted pointer on the fake clock, and
// its function and preset buttons.
#include "tests/app/factory/RemoteControlTestSupport.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Texture2D.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "widgets/page/kplIGui3dTavImageProController.h"
#include "widgets/remote/kplGui3dTavRemoteNavigatorProController.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace remote_test;
using Nav = kplGui3dTavRemoteNavigatorProController;
using C = ENavigatorCommand;

namespace {

// Events and times grow together, so entry i of one belongs to entry i of the other. That holds
// only while neither is cleared alone: a test that reads times must not clear events first. Drag()
// sets t0 anew, while tests that call Script() themselves leave it as it was.
class RemoteNavigatorTest : public RemoteTest {
protected:
    // A navigator of 1 x 1 around the screen's middle, every event recorded with the
    // seconds since `t0`.
    Nav& NewNavigator() {
        auto* n = dynamic_cast<Nav*>(vnFactory::CreateRemoteNavigator().get());
        EXPECT_NE(n, nullptr);
        n->item()->set_size({1, 1, 0});
        // An item's position is its top left corner with y pointing up, so (-0.5, 0.5) puts the
        // middle of the 1 x 1 navigator at the origin.
        n->item()->transform()->set_position({-0.5f, 0.5f, 0});
        n->Update();
        // Makes one listener for each kind of event. The inner lambda copies the pointer to the
        // kind, which is a string literal, so it stays valid after this function returns.
        auto record = [this](const char* kind) {
            return [this, kind](kplIGui3dTavRemoteNavigatorProController*, C c) {
                events.push_back(std::string(kind) + " " + ToString(c));
                times.push_back(engine::Time::timeAsDouble() - t0);
            };
        };
        n->onCommandDownCallback() += record("down");
        n->onCommandUpCallback() += record("up");
        n->onCommandCallback() += record("command");
        return *n;
    }
    // Pixels of the knob's rest centre.
    std::pair<int, int> Centre(const Nav& n) const {
        // Px() gives the place as text, "x y", in the form the script takes. It is split here so
        // that Drag() can add offsets to the numbers.
        const engine::Vector3 c = n.item()->bounds().center();
        const std::string p = Px(c);
        const auto space = p.find(' ');
        return {std::stoi(p.substr(0, space)), std::stoi(p.substr(space + 1))};
    }
    static std::string XY(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
    // Presses at the centre, then moves by each (dx, dy) in turn, one frame each, holding
    // the last place for `hold` frames before the release (none with `release` false).
    void Drag(const Nav& n, const std::vector<std::pair<int, int>>& path, int hold, bool release = true) {
        // Offsets count from this centre, not from the previous move: {30, 0}, {70, 0} means 70
        // pixels out in the end, not 100. Positive y is up.
        const auto [x, y] = Centre(n);
        Frames(1);
        std::string s = At() + " mouse down 0 " + XY(x, y) + "\n";
        // The press takes frame 1, so the moves begin at frame 2. Three moves fill frames 2 to 4
        // and leave f at 5; with a hold of 9 the release would come at frame 14.
        int f = 2;
        int px = x, py = y;
        for (const auto& [dx, dy] : path) {
            px = x + dx;
            py = y + dy;
            s += At(f++) + " mouse move " + XY(px, py) + "\n";
        }
        if (release) s += At(f + hold) + " mouse up 0 " + XY(px, py) + "\n";
        // The start time is taken before any scripted frame runs, so recorded times are never
        // negative. The script's frame numbers were also worked out from the current frame, so no
        // frame may run between building the text and handing it over.
        t0 = engine::Time::timeAsDouble();
        Script(s);
        // after a release, until the knob is back at rest
        Frames(f + hold + (release ? 4 : 0));
    }
    // Picks the events that begin with the given kind. Matching at the start matters because
    // direction names repeat the kinds: "command up" must not be counted as an "up" event.
    std::vector<std::string> Commands(const std::string& kind) const {
        std::vector<std::string> out;
        for (const std::string& e : events)
            if (e.rfind(kind, 0) == 0) out.push_back(e);
        return out;
    }
    // Relative to the knob's parent, with (0, 0) as the rest position, so the tests can compare
    // with zero without knowing where the navigator stands.
    static engine::Vector3 KnobAt(const Nav& n) { return n.joystick()->item()->transform()->localPosition(); }

    std::vector<std::string> events;
    std::vector<double> times;
    double t0 = 0;
};

TEST_F(RemoteNavigatorTest, GeometryOfANineBySixNavigator) {
    auto* n = dynamic_cast<Nav*>(vnFactory::CreateRemoteNavigator().get());
    ASSERT_NE(n, nullptr);
    n->item()->set_size({9, 6, 0});
    n->Update();
    // the joystick from the height would reach under the presets along the edges: the
    // axis, the knob and its travel keep to the room between the two rows of buttons
    EXPECT_NEAR(n->maxX(), 0.45f, 1e-3f);
    // The buttons are 6 / 5 = 1.2 high, which leaves 6 - 2 * 1.2 = 3.6 between the two rows for
    // the axis. The knob's travel is an eighth of that, 0.45. The axis is centred: (9 - 3.6) / 2 =
    // 2.7 across and 1.2 down.
    EXPECT_NEAR(n->maxY(), 0.45f, 1e-3f);
    kplIGui3dItem* axis = n->axis()->item();
    EXPECT_NEAR(axis->size().x, 3.6f, 1e-3f);
    EXPECT_NEAR(axis->size().y, 3.6f, 1e-3f);
    EXPECT_NEAR(axis->transform()->localPosition().x, 2.7f, 1e-3f);
    EXPECT_NEAR(axis->transform()->localPosition().y, -1.2f, 1e-3f);
    // Buttons 1 and 2 sit in corners: 9 - 1.2 = 7.8 and 6 - 1.2 = 4.8. Those between them are
    // centred on the quarters of the width, so button 4 starts at 9 / 4 - 0.6 = 1.65 and the next
    // ones follow 2.25 apart.
    const std::pair<int, engine::Vector2> places[] = {{1, {7.8f, 0}}, {2, {0, -4.8f}}, {4, {1.65f, 0}},
                                                      {5, {3.9f, 0}}, {6, {6.15f, 0}}, {9, {6.15f, -4.8f}}};
    for (const auto& [i, p] : places) {
        kplIGui3dItem* b = n->functionButton(i)->item();
        EXPECT_NEAR(b->size().x, 1.2f, 1e-4f) << i;
        EXPECT_NEAR(b->size().y, 1.2f, 1e-4f) << i;
        EXPECT_NEAR(b->transform()->localPosition().x, p.x, 1e-4f) << i;
        EXPECT_NEAR(b->transform()->localPosition().y, p.y, 1e-4f) << i;
    }
    EXPECT_NEAR(n->joystick()->imageScale().x, 0.27f, 1e-4f);
    // upright there is room: the joystick from the width, 8/9 of it for the axis
    n->item()->set_size({6, 9, 0});
    // The new size takes effect through Update(). The axis becomes 6 * 8 / 9 = 5.333 and stands (9
    // - 5.333) / 2 = 1.833 down. In both layouts the picture's scale is 0.6 of the travel: 0.27
    // for 0.45 and 0.4 for 0.6667.
    n->Update();
    EXPECT_NEAR(n->maxX(), 0.6667f, 1e-3f);
    EXPECT_NEAR(axis->size().x, 5.333f, 1e-3f);
    EXPECT_NEAR(axis->transform()->localPosition().y, -1.833f, 1e-3f);
    EXPECT_NEAR(n->joystick()->imageScale().x, 0.4f, 1e-4f);
}

TEST_F(RemoteNavigatorTest, APushRightRepeatsAtItsRepeatTimeAndTheKnobReturnsOnRelease) {
    Nav& n = NewNavigator();
    n.setCommandTime(0.5f, C::rigth);
    // 0.125 s frames: the knob is held out for 1.2 s
    Drag(n, {{30, 0}, {70, 0}, {400, 0}}, 9, false);
    ASSERT_EQ(Commands("command"), (std::vector<std::string>{"command rigth", "command rigth", "command rigth"}));
    std::vector<double> at;
    for (std::size_t i = 0; i < events.size(); ++i)
        if (events[i] == "command rigth") at.push_back(times[i]);
    // Differences are compared, not absolute times, because the moment of the first command
    // depends on when the toolkit lets the drag begin.
    EXPECT_NEAR(at[1] - at[0], 0.5, 1e-6);
    EXPECT_NEAR(at[2] - at[0], 1.0, 1e-6);
    // 400 pixels are about 0.42 units, well beyond the travel, so the knob must stop exactly at
    // its limit.
    EXPECT_FLOAT_EQ(KnobAt(n).x, n.maxX());
    EXPECT_FLOAT_EQ(KnobAt(n).y, 0);

    const auto [x, y] = Centre(n);
    Script(At() + " mouse up 0 " + XY(x + 400, y) + "\n");
    Frames(1);
    EXPECT_GT(KnobAt(n).x, 0); // on its way
    Frames(2);                 // 0.25 s after the release
    // Compared exactly: the way back has to end on the rest position and not merely come near it.
    EXPECT_EQ(KnobAt(n).x, 0);
    EXPECT_EQ(KnobAt(n).y, 0);
    // Counted once the knob is at rest. The eight frames that follow last 1 s, two repeat times,
    // so a repetition still running would add to the count.
    const std::size_t repeats = Commands("command").size();
    Frames(8);
    EXPECT_EQ(Commands("command").size(), repeats); // the release stopped the repetition
}

// The hold of 12 frames is long enough for a repetition to show, yet one command is expected. In
// the second drag the move back to 75 pixels leaves the knob only 5 pixels from where the drag
// began, close enough to rest for the next push out to count as a new one.
TEST_F(RemoteNavigatorTest, WithoutRepeatTimeAPushGivesOneCommandAndEachPushOutItsOwn) {
    Nav& n = NewNavigator();
    Drag(n, {{30, 0}, {70, 0}, {400, 0}}, 12);
    EXPECT_EQ(Commands("command"), (std::vector<std::string>{"command rigth"}));

    events.clear();
    // the drag starts past the toolkit's tolerance (at 70 pixels), then out, back in, out
    Drag(n, {{0, 30}, {0, 70}, {0, 400}, {0, 400}, {0, 75}, {0, 400}}, 2);
    EXPECT_EQ(Commands("command"), (std::vector<std::string>{"command up", "command up"}));
}

// The press and the release are reported as click in both cases, since the direction is not known
// at the press. What differs is the command: a tap gives click after the release, while a push
// gives its direction before the release and no click.
TEST_F(RemoteNavigatorTest, ATapRaisesClickAndAPushNever) {
    Nav& n = NewNavigator();
    const auto [x, y] = Centre(n);
    Frames(1);
    Script(At() + " click " + XY(x, y) + "\n");
    Frames(3);
    EXPECT_EQ(events, (std::vector<std::string>{"down click", "up click", "command click"}));
    EXPECT_EQ(n.lastCommand(), C::click);

    events.clear();
    Drag(n, {{30, 0}, {70, 0}, {400, 0}}, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"down click", "command rigth", "up click"}));
}

TEST_F(RemoteNavigatorTest, DisabledDirectionsLockTheKnobAndRedrawTheAxis) {
    Nav& n = NewNavigator();
    const kplIGui3dSkinPro& skin = Skin();
    kplIGui3dMesh* axis = n.axis()->item()->mesh();
    EXPECT_EQ(axis->texture(), skin.tavAxisTexture());
    // With all four directions off the axis loses its picture and its colour. The drag below has
    // both an x and a y part, so a lock missing on either axis would move the knob.
    for (EGesture g : {EGesture::up, EGesture::down, EGesture::left, EGesture::right}) n.setAxis(g, false);
    EXPECT_EQ(axis->texture(), nullptr);
    EXPECT_EQ(axis->color(), engine::Color::clear());
    Drag(n, {{30, 10}, {70, 10}, {150, 60}}, 0, false);
    EXPECT_EQ(KnobAt(n).x, 0);
    EXPECT_EQ(KnobAt(n).y, 0);
    const auto [x, y] = Centre(n);
    // The button must be let go before the next Drag(), which starts with a press of its own. The
    // four frames give the knob time to settle.
    Script(At() + " mouse up 0 " + XY(x + 150, y + 60) + "\n");
    Frames(4);

    n.setAxis(EGesture::up, true);
    n.setAxis(EGesture::down, true);
    EXPECT_EQ(axis->texture(), skin.tavAxisYTexture());
    // Mostly sideways on purpose: x gets 150 pixels and has to stay at 0, while the smaller y part
    // still moves the knob because up and down are enabled again.
    Drag(n, {{30, 0}, {70, 0}, {150, 40}}, 0, false);
    EXPECT_EQ(KnobAt(n).x, 0);
    EXPECT_GT(KnobAt(n).y, 0);
}

// All directions are enabled here, so the lock comes from the first movement alone. The later 80
// pixels sideways, about 0.083 units, must leave x at 0 and must not undo the height already
// reached.
TEST_F(RemoteNavigatorTest, AFirstDragUpLocksTheVerticalAxis) {
    Nav& n = NewNavigator();
    // the drag starts at 70 pixels; then straight up past 0.04 (40 pixels are about 0.042
    // units), then sideways
    Drag(n, {{0, 30}, {0, 70}, {0, 110}, {80, 110}}, 0, false);
    EXPECT_EQ(KnobAt(n).x, 0);
    EXPECT_GT(KnobAt(n).y, 0.04f);
}

TEST_F(RemoteNavigatorTest, TheSkinHasTheKnobAndAxisPictures) {
    const kplIGui3dSkinPro& skin = Skin();
    const std::pair<const char*, std::shared_ptr<engine::Texture2D>> fields[] = {
        {"tavNavigatorTexture", skin.tavNavigatorTexture()},
        {"tavAxisTexture", skin.tavAxisTexture()},
        {"tavAxisXTexture", skin.tavAxisXTexture()},
        {"tavAxisYTexture", skin.tavAxisYTexture()},
    };
    for (const auto& [name, texture] : fields) {
        // A fatal check, because the next line reads through the pointer. The name in the message
        // tells which picture of the skin is absent.
        ASSERT_TRUE(texture) << name;
        EXPECT_GT(texture->width(), 0) << name;
    }
}

// ---------------------------------------------------------------- function and preset buttons

TEST_F(RemoteNavigatorTest, AButtonTapRaisesItsCommandOnPressReleaseAndClick) {
    // Button 4 is the first preset. Unlike the knob, a button reports its own command at all three
    // stages: press, release and click.
    Nav& n = NewNavigator();
    Tap(n.functionButton(4)->item());
    EXPECT_EQ(events, (std::vector<std::string>{"down preset0", "up preset0", "command preset0"}));
    EXPECT_EQ(n.lastCommand(), C::preset0);
}

TEST_F(RemoteNavigatorTest, AHeldButtonShowsItsSelectedIconAndTheCircle) {
    Nav& n = NewNavigator();
    const IconModel e = Icon("play", true);
    n.setFunctionButton(e.Icon(), e.IconTextureColor(), {0, 0}, {0.1f, 0.1f}, e.IconSelected(),
                        e.IconSelectedTextureColor(), {0, 0}, {0.1f, 0.1f}, C::function1, false, false);
    kplIGui3dTavImageProController* b = n.functionButton(1);
    Frames(1);
    Script(At() + " mouse down 0 " + Px(*b->item()) + "\n");
    Frames(2);
    // The press changes two things: the button's image becomes the selected one, and the item's
    // own mesh, empty before, gets the circle in the selection colour. The release has to take
    // back both.
    EXPECT_EQ(b->image(), e.IconSelected());
    EXPECT_EQ(b->item()->mesh()->texture(), Skin().tavCircleEmptyBackground());
    EXPECT_EQ(b->item()->mesh()->color(), Skin().tavSelectionColor());
    // Released on the same spot, so this is a full click. The button was set up with the switch
    // argument false, so the first picture must return all the same.
    Script(At() + " mouse up 0 " + Px(*b->item()) + "\n");
    Frames(2);
    EXPECT_EQ(b->image(), e.Icon());
    EXPECT_EQ(b->item()->mesh()->texture(), nullptr);
    EXPECT_EQ(b->item()->mesh()->color(), engine::Color::clear());
}

// The true near the end of the arguments makes the button a switch: its picture changes with each
// click and stays. The command is the same whether the switch goes on or off, so a listener cannot
// read the state from it.
TEST_F(RemoteNavigatorTest, ASwitchButtonTogglesOncePerClick) {
    Nav& n = NewNavigator();
    const IconModel e = Icon("mute", true);
    n.setFunctionButton(e.Icon(), e.IconTextureColor(), {0, 0}, {0.1f, 0.1f}, e.IconSelected(),
                        e.IconSelectedTextureColor(), {0, 0}, {0.1f, 0.1f}, C::preset1, true, false);
    kplIGui3dTavImageProController* b = n.functionButton(5);
    Tap(b->item());
    EXPECT_EQ(b->image(), e.IconSelected());
    Tap(b->item());
    EXPECT_EQ(b->image(), e.Icon());
    EXPECT_EQ(Commands("command"), (std::vector<std::string>{"command preset1", "command preset1"}));
    // Sets the state from outside without a tap. Two clicks have left the switch off, so the
    // selected picture can only come from this call.
    n.setValue(true, C::preset1);
    EXPECT_EQ(b->image(), e.IconSelected());
}

// Directions, click and unknow belong to no button, so the call must pass over them without
// touching any of the ten.
TEST_F(RemoteNavigatorTest, CommandsWithoutAButtonConfigureNothing) {
    Nav& n = NewNavigator();
    // Holding the old pictures as shared pointers keeps them alive, so a new texture cannot turn
    // up at an old address and pass for the old one.
    std::vector<std::shared_ptr<engine::Texture2D>> before;
    for (int i = 0; i < 10; ++i) before.push_back(n.functionButton(i)->image());
    const IconModel e = Icon("play");
    // Both flags are true, so a call that reached a button by mistake would show in isSwitch() as
    // well as in the picture.
    for (C c : {C::up, C::rigth, C::click, C::unknow})
        n.setFunctionButton(e.Icon(), {255, 255, 255, 255}, {0, 0}, {1, 1}, nullptr, {}, {0, 0}, {1, 1}, c, true, true);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(n.functionButton(i)->image(), before[static_cast<std::size_t>(i)]) << i;
        EXPECT_FALSE(n.functionButton(i)->isSwitch()) << i;
    }
}

} // namespace
