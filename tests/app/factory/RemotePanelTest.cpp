// The remote-control panel made by the widget factory from a model: its layout, the pad
// buttons' state machine, the keys' events and the switch-state feedback.
#include "tests/app/factory/RemoteControlTestSupport.h"

#include "engine/Transform.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "widgets/page/kplIGui3dTavImageProController.h"
#include "widgets/remote/kplGui3dTavRemoteNavigatorProController.h"
#include "widgets/remote/kplIGui3dTavRemoteControlButtonMatrixProController.h"
#include "widgets/remote/kplIGui3dTavRemoteControlButtonProController.h"

#include <gtest/gtest.h>

using namespace remote_test;
using Panel = kplGui3dTavRemoteControlProController;
using EMore = DeviceSpec::EMore;

namespace {

// A part's position relative to its parent. In the expectations below x grows to the right and y
// runs down as negative numbers, so a part one row under the top edge stands at y = -RowH().
engine::Vector3 Local(const kplIGui3dBaseController* c) { return c->item()->transform()->localPosition(); }

// A failed ASSERT leaves only this helper, not the test that called it: it keeps the lines below
// from reading a null part, and the test goes on with its next check.
void ExpectAt(const kplIGui3dBaseController* c, float x, float y) {
    ASSERT_NE(c, nullptr);
    EXPECT_NEAR(Local(c).x, x, 1e-4f);
    EXPECT_NEAR(Local(c).y, y, 1e-4f);
}

void ExpectSize(const kplIGui3dBaseController* c, float w, float h) {
    ASSERT_NE(c, nullptr);
    EXPECT_NEAR(c->item()->size().x, w, 1e-4f);
    EXPECT_NEAR(c->item()->size().y, h, 1e-4f);
}

// Records what a panel raises: two counters for the list events and one text line per key event.
// The counters are never reset within a test, so a test that opens several panels has to compare
// differences.
class RemotePanelTest : public RemoteTest {
protected:
    // The handlers are attached once NewPanel has returned, so events raised while the panel is
    // being made are not recorded. Panels opened one after another in a test feed the same
    // counters and the same key list.
    Panel& Open(const std::vector<DeviceSpec>& specs) {
        Panel& p = NewPanel(specs);
        p.destroyListView() += [this](auto*) { ++destroyed; };
        p.buildListViewElement() += [this](auto*, const ListViewModel&, int, float) { ++built; };
        p.onNumberDownCallback() += [this](auto*, int s, int n, EKeyPadType t) { Key("down", s, n, t); };
        p.onNumberUpCallback() += [this](auto*, int s, int n, EKeyPadType t) { Key("up", s, n, t); };
        p.onNumberCallback() += [this](auto*, int s, int n, EKeyPadType t) { Key("click", s, n, t); };
        return p;
    }
    // Writes an event as kind, device index, key index and pad, for example "down 1 7
    // KeyPadRight", so that one vector comparison checks the arguments, the order and the number
    // of events together.
    void Key(const char* kind, int s, int n, EKeyPadType t) {
        keys.push_back(std::string(kind) + " " + std::to_string(s) + " " + std::to_string(n) + " " + ToString(t));
    }
    float W() const { return vnScreen::AppWidth(); }
    float H() const { return vnScreen::AppHeight(); }
    // What the central area shows.
    static std::string Shown(const Panel& p) {
        // The navigator is judged by its active flag, because the object is there even for a
        // device without one; pads and list are judged by whether they exist. The names are joined
        // in a fixed order, so if two parts were up at once the result would be "left list" and no
        // single-name expectation would match. The last step cuts the trailing space.
        std::string s;
        if (p.navigator()->item()->isActive()) s += "navigator ";
        if (p.numericPadLeft()) s += "left ";
        if (p.numericPadRight()) s += "right ";
        if (p.listView()) s += "list ";
        return s.empty() ? "nothing" : s.substr(0, s.size() - 1);
    }
    // The name of the picture a pad button shows (a name of the fixtures' icons).
    static std::string Picture(const kplIGui3dTavImageProController* b) {
        if (!b) return "-";
        // The icons are cells of one atlas, so the texture offset tells them apart. The offset is
        // compared with that of each named icon within 1e-5; "?" means that none of the four
        // matched, "-" that there is no such button.
        const engine::Vector2 o = b->imageItem()->item()->mesh()->textureOffset();
        for (const char* name : {"more", "player_device", "search", "navigator"}) {
            const engine::Vector3 e = Icon(name).IconTextureOffset();
            if (std::fabs(e.x - o.x) < 1e-5f && std::fabs(e.y - o.y) < 1e-5f) return name;
        }
        return "?";
    }

    int destroyed = 0;
    int built = 0;
    std::vector<std::string> keys;
};

TEST_F(RemotePanelTest, SourceButtonsShareTheRowUpToFive) {
    // icon-only sources, narrower than a fifth of the row by themselves
    DeviceSpec iconOnly;
    iconOnly.title = "";
    // The sizes sit on both sides of the limit of five: 1 and 5 fill the row exactly, 6 and 8 run
    // past it.
    for (int n : {1, 5, 6, 8}) {
        SCOPED_TRACE(n);
        Panel& p = Open(std::vector<DeviceSpec>(static_cast<std::size_t>(n), iconOnly));
        const auto sources = p.sourcesList()->children();
        ASSERT_EQ(sources.size(), static_cast<std::size_t>(n));
        float total = 0;
        for (kplIGui3dBaseController* b : sources) {
            // Up to five sources divide the whole width; from the sixth on each keeps a fifth.
            // With 8 sources the total is 8/5 of the row width.
            EXPECT_NEAR(b->item()->size().x, W() / std::min(n, 5), 1e-4f);
            total += b->item()->size().x;
        }
        if (n > 5) {
            EXPECT_GT(total, W() + 1e-3f); // the row scrolls
        }
        // The first source has tone A from the start and its neighbour tone B. The tones mark the
        // selection, not the place in the row: they swap when the second source is tapped in
        // RightPadKeysRaiseTheirEventsWithTheShownDevice.
        EXPECT_EQ(sources[0]->item()->mesh()->color(), Skin().tavBackgroundColorA());
        if (n > 1) {
            EXPECT_EQ(sources[1]->item()->mesh()->color(), Skin().tavBackgroundColorB());
        }
        // The panel is destroyed and a frame stepped before the next count is tried, so that the
        // rounds do not pile up panels on one another.
        p.item()->gameObject()->Destroy();
        Frames(1);
    }
}

TEST_F(RemotePanelTest, TheNavigatorGivesTheLastRowToTheBarWhenThereArePadButtons) {
    const float R = RowH();
    Panel& p = Open({{.keys = 12, .more = EMore::List, .moreCount = 2}});
    // Two rows are taken off the height: the source row at the top, which also gives the offset of
    // -R below, and the bar with the pad buttons at the bottom.
    ExpectSize(p.navigator(), W(), H() - 2 * R);
    ExpectAt(p.navigator(), 0, -R);
    // the pad buttons at the ends of the last row
    ExpectSize(p.keyPadLeftButton(), R, R);
    ExpectAt(p.keyPadLeftButton(), 0, -(H() - R));
    ExpectSize(p.keyPadRightButton(), R, R);
    ExpectAt(p.keyPadRightButton(), W() - R, -(H() - R));
    EXPECT_TRUE(p.downButton()->item()->isActive());
    // The bar starts in the same corner as the left pad button, as the button lies over its left
    // end.
    ExpectAt(p.downButton(), 0, -(H() - R));
    EXPECT_EQ(p.keyPadLeftButton()->item()->name(), "keyPadLeft");
    EXPECT_EQ(p.keyPadRightButton()->item()->name(), "Channels");

    // A device with neither keys nor a second area gets no pad buttons, so the bar is inactive and
    // the navigator has only the source row taken off its height.
    Panel& q = Open({{}});
    EXPECT_FALSE(q.downButton()->item()->isActive());
    EXPECT_EQ(q.keyPadLeftButton(), nullptr);
    ExpectSize(q.navigator(), W(), H() - R);

    // Without a navigator the left pad is opened at once, with no press. The bar still takes its
    // row, since the pad button is there.
    Panel& r = Open({{.navigator = false, .keys = 12}});
    EXPECT_EQ(Shown(r), "left");
    ExpectSize(r.numericPadLeft(), W(), H() - 2 * R);
}

TEST_F(RemotePanelTest, PadButtonsMoveBetweenNavigatorPadsAndList) {
    const DeviceSpec withList{.keys = 12, .more = EMore::List, .moreCount = 2};
    const DeviceSpec withPads{.keys = 12, .more = EMore::KeyPad, .moreCount = 12};
    const DeviceSpec noNavigator{.navigator = false, .keys = 12, .more = EMore::List, .moreCount = 2};
    const DeviceSpec listOnly{.navigator = false, .more = EMore::List, .moreCount = 2};
    const DeviceSpec secondPadOnly{.navigator = false, .more = EMore::KeyPad, .moreCount = 5};
    // One row is one press on a fresh panel: the device, the presses that bring the panel to its
    // starting state, the press under test and what must hold after it.
    struct Case {
        const char* name;
        DeviceSpec spec;
        std::string setup; // pad buttons pressed first: L left, R right
        char press;
        std::string shown;
        std::string left, right; // the pad buttons' pictures after the press
        int destroyed;           // destroyListView raised by the press
        int built;               // list elements asked for by the press
        bool rebuilt;            // the pad or list shown before was made anew
    };
    // Three rules run through the table. A button whose pad or list is up shows "navigator" and
    // leads back to it, but on a device without a navigator it keeps its own picture and makes its
    // pad or list again. destroyListView comes once with each press, even if no list was up,
    // except for the right button of a device whose second area is a pad. Opening a list asks for
    // its elements, here moreCount = 2.
    const Case cases[] = {
        {"navigator, left", withList, "", 'L', "left", "navigator", "search", 1, 0, false},
        {"navigator, list", withList, "", 'R', "list", "more", "navigator", 1, 2, false},
        {"left pad, left", withList, "L", 'L', "navigator", "more", "search", 1, 0, false},
        {"left pad, list", withList, "L", 'R', "list", "more", "navigator", 1, 2, false},
        {"list, list", withList, "R", 'R', "navigator", "more", "search", 1, 0, false},
        {"list, left", withList, "R", 'L', "left", "navigator", "search", 1, 0, false},
        {"navigator, right", withPads, "", 'R', "right", "more", "navigator", 0, 0, false},
        {"right pad, right", withPads, "R", 'R', "navigator", "more", "player_device", 0, 0, false},
        {"right pad, left", withPads, "R", 'L', "left", "navigator", "player_device", 1, 0, false},
        {"left pad, right", withPads, "L", 'R', "right", "more", "navigator", 0, 0, false},
        {"no navigator: left pad, left", noNavigator, "", 'L', "left", "more", "search", 1, 0, true},
        {"no navigator: left pad, list", noNavigator, "", 'R', "list", "more", "search", 1, 2, false},
        {"no navigator: list, list", noNavigator, "R", 'R', "list", "more", "search", 1, 2, true},
        {"no navigator: list, left", noNavigator, "R", 'L', "left", "more", "search", 1, 0, false},
        {"list only: list, list", listOnly, "", 'R', "list", "-", "search", 1, 2, true},
        {"second pad only: nothing, right", secondPadOnly, "", 'R', "right", "-", "player_device", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Panel& p = Open({c.spec});
        // The button is looked up at each press, not once per case, so a press uses the button the
        // panel has at that moment.
        auto press = [&](char which) { Tap((which == 'L' ? p.keyPadLeftButton() : p.keyPadRightButton())->item()); };
        for (char s : c.setup) press(s);
        // Marks the left pad that is up before the press. A pad made anew has ID -1 on its first
        // button, so a remaining 99 would show that the old pad was kept.
        if (p.numericPadLeft()) p.numericPadLeft()->GetButton(0)->set_ID(99);
        // Taken after the setup presses, because those raise the same events and must not count
        // towards the press under test.
        const int destroyedBefore = destroyed, builtBefore = built;
        press(c.press);
        EXPECT_EQ(Shown(p), c.shown);
        EXPECT_EQ(Picture(p.keyPadLeftButton()), c.left);
        EXPECT_EQ(Picture(p.keyPadRightButton()), c.right);
        EXPECT_EQ(destroyed - destroyedBefore, c.destroyed);
        EXPECT_EQ(built - builtBefore, c.built);
        // Only a left pad can be checked by its mark. For the rows that make a list again, the
        // count of elements asked for shows it: 2 once more.
        if (c.rebuilt && p.numericPadLeft()) {
            EXPECT_EQ(p.numericPadLeft()->GetButton(0)->ID(), -1);
        }
        p.item()->gameObject()->Destroy();
        Frames(1);
    }
}

TEST_F(RemotePanelTest, RightPadKeysRaiseTheirEventsWithTheShownDevice) {
    // Only the second device has a right pad, and its index differs from 0, so the events below
    // can carry a 1 only if they follow the selected source.
    Panel& p = Open({{.keys = 12}, {.keys = 12, .more = EMore::KeyPad, .moreCount = 12}});
    Tap(p.sourcesList()->children()[1]->item());
    EXPECT_EQ(p.selectedButton(), 1);
    // the chosen source is marked: the lighter tone and its caption in the selection colour
    EXPECT_EQ(p.sourcesList()->children()[1]->item()->mesh()->color(), Skin().tavBackgroundColorA());
    EXPECT_EQ(p.sourcesList()->children()[0]->item()->mesh()->color(), Skin().tavBackgroundColorB());
    EXPECT_EQ(p.sourcesList()->children()[1]->text()->color(), Skin().tavSelectionColor());
    EXPECT_EQ(p.sourcesList()->children()[0]->text()->color(), Skin().textColor());
    Tap(p.keyPadRightButton()->item());
    ASSERT_NE(p.numericPadRight(), nullptr);
    kplIGui3dTavImageProController* key = p.numericPadRight()->GetButton(7);
    Frames(1);
    // Press and release are scripted apart instead of using Tap, so that the look of the held key
    // can be checked in between: the circle is there while the button is down and gone after the
    // release.
    Script(At() + " mouse down 0 " + Px(*key->item()) + "\n");
    Frames(2);
    EXPECT_EQ(key->item()->mesh()->texture(), Skin().tavCircleEmptyBackground());
    Script(At() + " mouse up 0 " + Px(*key->item()) + "\n");
    Frames(2);
    EXPECT_EQ(key->item()->mesh()->texture(), nullptr);
    // The whole list is compared, so the order is fixed too: the click comes last, after the
    // release, and each event is raised once.
    EXPECT_EQ(keys, (std::vector<std::string>{"down 1 7 KeyPadRight", "up 1 7 KeyPadRight", "click 1 7 KeyPadRight"}));
}

TEST_F(RemotePanelTest, AKeyPadAlwaysHasTwelveCellsAndOnlyKeysAreLive) {
    // Of 15 keys the first 12 get a cell and an entry in the dictionary; the other three are left
    // out. Cell 11 showing the twelfth key proves that the cells are filled in order.
    Panel& big = Open({{.navigator = false, .keys = 15}});
    ASSERT_NE(big.numericPadLeft(), nullptr);
    EXPECT_EQ(big.numericPadLeft()->count(), 12);
    EXPECT_EQ(big.numericPadDctLeft().size(), 12u);
    EXPECT_EQ(big.numericPadLeft()->GetButton(11)->imageTextureOffset(), Icon(KeyNames()[11]).IconTextureOffset());
    big.item()->gameObject()->Destroy();
    Frames(1);

    Panel& small = Open({{.navigator = false, .keys = 5}});
    kplIGui3dTavRemoteControlButtonMatrixProController* pad = small.numericPadLeft();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->count(), 12);
    // The matrix keeps its twelve cells, while the dictionary holds real keys only: 5 entries
    // here, so its size must not be taken for the number of cells.
    EXPECT_EQ(small.numericPadDctLeft().size(), 5u);
    EXPECT_EQ(pad->GetButton(4)->imageTextureOffset(), Icon(KeyNames()[4]).IconTextureOffset());
    for (int i = 5; i < 12; ++i) {
        EXPECT_EQ(pad->GetButton(i)->image(), nullptr) << i;
        EXPECT_FALSE(pad->GetButton(i)->isSwitch()) << i;
    }
    // Cell 8 lies past the five keys. Pressing it must neither draw the circle of a held key nor
    // raise an event, although the cell is there and can be hit.
    kplIGui3dTavImageProController* blank = pad->GetButton(8);
    Frames(1);
    Script(At() + " mouse down 0 " + Px(*blank->item()) + "\n");
    Frames(2);
    EXPECT_EQ(blank->item()->mesh()->texture(), nullptr);
    Script(At() + " mouse up 0 " + Px(*blank->item()) + "\n");
    Frames(2);
    EXPECT_TRUE(keys.empty());
}

TEST_F(RemotePanelTest, ASourceSwitchClearsTheButtonsTheNewDeviceLacks) {
    DeviceSpec withoutF1;
    // Entry 4 is the one behind functionButton(0): without it the second device has no first
    // function button, while functionButton(1) keeps its picture.
    withoutF1.entries.erase(4);
    Panel& p = Open({{}, withoutF1});
    auto* nav = dynamic_cast<kplGui3dTavRemoteNavigatorProController*>(p.navigator());
    // The first device must have filled the button; otherwise finding it empty after the switch
    // would prove nothing.
    ASSERT_NE(nav->functionButton(0)->image(), nullptr);
    Tap(p.sourcesList()->children()[1]->item());
    EXPECT_EQ(nav->functionButton(0)->image(), nullptr);
    EXPECT_EQ(nav->functionButton(0)->imageSelected(), nullptr);
    EXPECT_FALSE(nav->functionButton(0)->isSwitch());
    EXPECT_NE(nav->functionButton(1)->image(), nullptr);
}

TEST_F(RemotePanelTest, SwitchStatesOfAHiddenDeviceWaitInTheModel) {
    const DeviceSpec switching{.switches = {5}};
    Panel& p = Open({switching, switching});
    auto* nav = dynamic_cast<kplGui3dTavRemoteNavigatorProController*>(p.navigator());
    kplIGui3dTavImageProController* f2 = nav->functionButton(1);
    const auto normal = f2->image();
    // Device 1 is addressed while device 0 is shown. The value goes into the model of device 1
    // only; the button on screen belongs to device 0 and keeps its normal picture until the source
    // is switched, when the stored value is applied.
    p.setValue(true, 1, ENavigatorCommand::function1);
    EXPECT_TRUE(p.remoteData().multimediaDevices()[1].Navigator()->F2()->switchValue());
    EXPECT_FALSE(p.remoteData().multimediaDevices()[0].Navigator()->F2()->switchValue());
    EXPECT_EQ(f2->image(), normal);
    Tap(p.sourcesList()->children()[1]->item());
    EXPECT_EQ(f2->image(), f2->imageSelected());

    // key form: a closed pad changes only the model; ignored addresses change nothing
    Panel& q = Open({{.keys = 6}});
    // Only this call has a valid address. The next three name a device of -1, key 9 of 6 and a
    // right pad the device does not have.
    q.setValue(true, 0, 3, EKeyPadType::KeyPadLeft);
    q.setValue(true, -1, 3, EKeyPadType::KeyPadLeft);
    q.setValue(true, 0, 9, EKeyPadType::KeyPadLeft);
    q.setValue(true, 0, 2, EKeyPadType::KeyPadRight);
    const auto& k = q.remoteData().multimediaDevices()[0].KeyPad()->Keys();
    // Exactly key 3 may be on, which checks the accepted call and the three ignored ones in a
    // single pass.
    for (std::size_t i = 0; i < k.size(); ++i) EXPECT_EQ(k[i].switchValue(), i == 3) << i;
}

} // namespace
