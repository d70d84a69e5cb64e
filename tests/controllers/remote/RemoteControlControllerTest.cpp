// The remote-control controller: edit modes, routing of panel events and server values,
// teardown, the view model, a broken node tree and the component list.
#include "tests/controllers/remote/RemoteControllerTestSupport.h"
#include "tests/support/testing/LogCapture.h"

#include "controllers/editing/editUIMVController.h"
#include "controllers/editing/vnEditUIOverlays.h"
#include "controllers/remote/vnRemoteControlModel.h"
#include "core/kplException.h"
#include "services/ListViewModel.h"
#include "services/vnFactory.h"
#include "services/vnIconRecipe.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/editing/kplIGui3dTavEditUIProController.h"
#include "widgets/page/kplIGui3dTavErrorRowProController.h"
#include "widgets/rows/kplIGui3dTavRowPulseProController.h"
#include "widgets/values/kplGui3dTavRowShutterProController.h"
#include "widgets/values/kplIGui3dTavRowChronothermostatProController.h"

#include <gtest/gtest.h>

using namespace remote_controller_test;
using Cmd = ENavigatorCommand;
using Pad = EKeyPadType;

namespace {

class RemoteControlControllerTest : public RemoteFixture<widgets_test::WidgetsTest> {
protected:
    void SetUp() override {
        RemoteFixture::SetUp();
        Begin();
    }
    // Child makers are installed through a static function and would outlive the test, so each
    // stubbed kind gets an empty maker again. This and the closing of overlays come before End and
    // the base tear-down.
    void TearDown() override {
        for (EType kind : m_stubbed) remoteControlMVController::InstallChildMaker(kind, {});
        vnEditUIOverlays::CloseAll();
        End();
        RemoteFixture::TearDown();
    }
    using EType = SG::EType;

    // Devices [A, null, B, C]:
    //   A: a navigator (Up, Down, Left, Right pulses, Ok scenario, F1 switch, Preset1
    //      pulse, Preset2 scenario), keys [switch, none, pulse], a right pad [pulse, switch];
    //   B: a navigator with a pulse Ok, keys [switch], a list [switch, unknown, pulse];
    //   C: a navigator with a switch Up only.
    struct Tv {
        SG::RemoteControl* remote = nullptr;
        SG::MultimediaDevice *a = nullptr, *b = nullptr, *c = nullptr;
        SG::Pulse *up = nullptr, *down = nullptr, *left = nullptr, *right = nullptr, *preset1 = nullptr;
        SG::Scenario *ok = nullptr, *preset2 = nullptr;
        SG::Switch* f1 = nullptr;
        SG::Switch* k0 = nullptr;
        SG::Pulse* k2 = nullptr;
        SG::Pulse* r0 = nullptr;
        SG::Switch* r1 = nullptr;
        SG::Pulse* bOk = nullptr;
        SG::Switch* bKey = nullptr;
        SG::ListView* bList = nullptr;
        SG::Switch* bListSwitch = nullptr;
        SG::Pulse* bListPulse = nullptr;
        SG::Switch* cUp = nullptr;
    };
    // The null entries are gaps on purpose. A null device takes no source number, so the panel's
    // sources are 0 for "TV", 1 for "Disc" and 2 for "Radio". A null key does keep its number, so
    // "channel up" stays key 2.
    Tv MakeTv() {
        Tv t;
        t.remote = trees.Remote();
        t.a = trees.Device(*t.remote, "TV");
        SG::NavigationPad* nav = trees.Navigator(*t.a);
        nav->Up = t.up = trees.Make<SG::Pulse>(nav, "up");
        nav->Down = t.down = trees.Make<SG::Pulse>(nav, "down");
        nav->Left = t.left = trees.Make<SG::Pulse>(nav, "left");
        nav->Right = t.right = trees.Make<SG::Pulse>(nav, "right");
        nav->Ok = t.ok = trees.Make<SG::Scenario>(nav, "ok");
        nav->F1 = t.f1 = trees.Make<SG::Switch>(nav, "power");
        nav->Preset1 = t.preset1 = trees.Make<SG::Pulse>(nav, "mute");
        nav->Preset2 = t.preset2 = trees.Make<SG::Scenario>(nav, "movie");
        SG::KeyPad* keys = trees.Keys(*t.a);
        t.k0 = trees.Key<SG::Switch>(*keys, "subtitles");
        keys->Keys.push_back(nullptr);
        t.k2 = trees.Key<SG::Pulse>(*keys, "channel up");
        // The flag asks for the right pad; without it Keys makes the left one.
        SG::KeyPad* more = trees.Keys(*t.a, true);
        t.r0 = trees.Key<SG::Pulse>(*more, "input");
        t.r1 = trees.Key<SG::Switch>(*more, "night mode");
        t.remote->multimediaDevice.push_back(nullptr);
        t.b = trees.Device(*t.remote, "Disc");
        SG::NavigationPad* bNav = trees.Navigator(*t.b);
        bNav->Ok = t.bOk = trees.Make<SG::Pulse>(bNav, "disc ok");
        t.bKey = trees.Key<SG::Switch>(*trees.Keys(*t.b), "disc repeat");
        t.bList = trees.List(*t.b);
        t.bListSwitch = trees.Component<SG::Switch>(*t.bList, "Subtitles");
        // The unknown component stands between two valid ones, so leaving it out shifts the pulse
        // from position 2 to 1 in the view model.
        trees.Component<SG::Unknown>(*t.bList, "odd");
        t.bListPulse = trees.Component<SG::Pulse>(*t.bList, "Eject", 1);
        t.c = trees.Device(*t.remote, "Radio");
        SG::NavigationPad* cNav = trees.Navigator(*t.c);
        cNav->Up = t.cUp = trees.Make<SG::Switch>(cNav, "radio up");
        return t;
    }
    // Opens the panel of `t` through the row.
    Panel& Open(remoteControlMVController& c, FakeRemoteRow& tapped) {
        // The returned reference is good until the panel is closed or replaced, so a test that
        // reopens has to take a new one.
        tapped.Tap();
        Panel* p = PanelOf(c);
        EXPECT_NE(p, nullptr);
        return *p;
    }
    // Closes the pop-up as its back arrow does and runs the frames the destruction needs.
    void Close(remoteControlMVController& c) {
        // A failing ASSERT here ends only this helper, not the test that called it.
        ASSERT_NE(c.PopUpGfx(), nullptr);
        c.PopUpGfx()->ClosePopUp(false);
        Frames(2);
    }
    // Children of `kind` are stand-ins that record in `journal`.
    void Stub(EType kind, bool throwing = false) {
        // The kind is noted before the maker is installed, so TearDown can undo it. Noting a kind
        // twice does no harm, as the second reset installs the same empty maker.
        m_stubbed.push_back(kind);
        remoteControlMVController::InstallChildMaker(kind,
                                                     [this, throwing](const remoteControlMVController::ChildArgs& a) {
                                                         return std::make_unique<StubChild>(a.node, journal, throwing);
                                                     });
    }
    // The row's mesh carries the background colour, which is how the tests observe the A and B
    // alternation.
    static engine::Color Colour(kplIGui3dBaseController* row) { return row->item()->mesh()->color(); }

    FakeRemoteRow row;
    // The stand-ins' journal lives as long as the fixture: the children a test leaves in a
    // controller are destroyed by the tear-down, after the test's body.
    ChildJournal journal;

private:
    std::vector<EType> m_stubbed;
};

// ---- edit modes

TEST_F(RemoteControlControllerTest, EditModesDecideWhereATapGoes) {
    Tv t = MakeTv();
    remoteControlMVController& c = Bind(t.remote, &row);
    enum class ETap { Nothing, Panel, Overlay };
    struct Case {
        EEditMode mode;
        ETap tap;
    };
    // The order of the rows matters. Zwave appears twice with different results, because its tap
    // depends on the mode that was set before it: nothing right after EditUI, the panel right
    // after Normal.
    const Case cases[] = {{EEditMode::Timer, ETap::Nothing},
                          {EEditMode::ForceTimer, ETap::Nothing},
                          {EEditMode::Favorites, ETap::Nothing},
                          {EEditMode::TimerCalendar, ETap::Nothing},
                          {EEditMode::Info, ETap::Panel},
                          {EEditMode::Normal, ETap::Panel},
                          {EEditMode::Recording, ETap::Panel},
                          {EEditMode::EditUI, ETap::Overlay},
                          {EEditMode::Zwave, ETap::Nothing} /* after EditUI */,
                          {EEditMode::Normal, ETap::Panel},
                          {EEditMode::Zwave, ETap::Panel} /* after Normal */};
    for (const Case& k : cases) {
        SCOPED_TRACE(ToString(k.mode));
        vnUtility::set_editMode(k.mode);
        row.Tap();
        // Both results are checked for each mode, so a mode that should open the panel also fails
        // if it opens an overlay, and the other way round.
        EXPECT_EQ(k.tap == ETap::Panel, c.RemotePopUpGfx() != nullptr);
        EXPECT_EQ(k.tap == ETap::Overlay ? 1u : 0u, vnEditUIOverlays::Count());
        // What one case opened must be gone before the next, or the next case would find a panel
        // or count an overlay that is not its own.
        if (c.PopUpGfx()) Close(c);
        if (k.tap == ETap::Overlay) vnEditUIOverlays::CloseAll();
    }
}

// Runs the overlay's delete twice on the same node. The first run detaches it from the scene,
// which sets up the second, where there is no parent left.
TEST_F(RemoteControlControllerTest, TheOverlayOffersRemovalAndRemovingRefreshesThePage) {
    Tv t = MakeTv();
    Bind(t.remote, &row);
    // The installed creator captures this vector by reference, so the plain creator has to be put
    // back before the vector goes out of scope. Keeping the panels is what lets the test press
    // their delete button.
    std::vector<kplControllerRef<kplIGui3dTavEditUIProController>> panels;
    vnFactory::InstallCreateEditUI([&panels] {
        panels.push_back(vnFactoryCreators::CreateEditUI());
        return panels.back();
    });
    vnUtility::set_editMode(EEditMode::EditUI);
    row.Tap();
    ASSERT_EQ(1u, vnEditUIOverlays::Count());
    ASSERT_EQ(1u, panels.size());
    kplIGui3dTavEditUIProController* panel = panels[0].get();
    ASSERT_NE(panel, nullptr);
    // the overlay's delete: the node leaves the scene, the page is rebuilt
    ASSERT_EQ(t.remote->parent(), &scene);
    panel->onDeleteClicked()(panel);
    EXPECT_EQ(t.remote->parent(), nullptr);
    EXPECT_EQ(1, sceneController.refreshes);

    // a node without parent: nothing to remove, one log line and still a refresh
    vnEditUIOverlays::CloseAll();
    // The capture starts after the first delete, so the single line counted below belongs to the
    // second one.
    tavtest::LogCapture log;
    row.Tap();
    ASSERT_EQ(2u, panels.size());
    panel = panels[1].get();
    ASSERT_NE(panel, nullptr);
    panel->onDeleteClicked()(panel);
    EXPECT_EQ(2, sceneController.refreshes);
    EXPECT_EQ(1u, log.Count("no parent to remove it from"));
    vnFactory::InstallCreateEditUI(&vnFactoryCreators::CreateEditUI);
}

// The rules are set on the nodes before Bind and neither a tap nor a server value follows, so the
// rows can only have been changed by the construction itself. Checking the opposite flag each time
// shows that disabling does not hide and hiding does not disable.
TEST_F(RemoteControlControllerTest, RulesMetAtConstructionShowAtOnce) {
    Tv t = MakeTv();
    t.remote->disableIcon = "always";
    FakeRemoteRow disabled;
    Bind(t.remote, &disabled);
    EXPECT_TRUE(disabled.disabled);
    EXPECT_FALSE(disabled.hidden);

    SG::RemoteControl* hiddenNode = trees.Remote("hidden");
    hiddenNode->hideIcon = "always";
    FakeRemoteRow hidden;
    Bind(hiddenNode, &hidden);
    EXPECT_TRUE(hidden.hidden);
    EXPECT_FALSE(hidden.disabled);
}

// ---- routing

TEST_F(RemoteControlControllerTest, ASwitchKeyIsSentAndFollowsTheServersAnswer) {
    // Follows one switch press all the way. The press sends 1 because the node is at 0, and the
    // feedback bar stays up from the press until the server's answer arrives.
    Tv t = MakeTv();
    remoteControlMVController& c = Bind(t.remote, &row);
    Panel& p = Open(c, row);
    EXPECT_FALSE(p.isFeedbackBarVisible());
    p.onNumberCallback()(&p, 0, 0, Pad::KeyPadLeft);
    EXPECT_EQ(std::vector<std::string>{t.k0->reference + "=1"}, Sent());
    EXPECT_TRUE(p.isFeedbackBarVisible());
    // This is a reference into the panel's own data, not a copy, so the same variable shows the
    // change once the server has answered.
    const auto& keys = p.remoteData().multimediaDevices()[0].KeyPad()->Keys();
    EXPECT_FALSE(keys[0].switchValue()); // only the server's answer sets it
    Server(*t.k0, 1);
    EXPECT_FALSE(p.isFeedbackBarVisible());
    EXPECT_TRUE(keys[0].switchValue());
    // Still one write: taking over the server's value must not send it back.
    EXPECT_EQ(1u, tav.nodeValues.size());
}

// Down, up and click arrive as separate events, and each kind of node acts on its own share.
// Pulses on a preset, on Ok or on a key write at down and up, while switches and scenarios write
// at the click. The record is cleared between the parts, so each expected list stands for itself.
TEST_F(RemoteControlControllerTest, PressesActByKind) {
    Tv t = MakeTv();
    remoteControlMVController& c = Bind(t.remote, &row);
    Panel& p = Open(c, row);
    // a pulse preset: press 1, release 0, the click after them nothing
    p.onNavigatorDownEvent()(&p, 0, Cmd::preset0);
    p.onNavigatorUpEvent()(&p, 0, Cmd::preset0);
    p.onNavigatorEvent()(&p, 0, Cmd::preset0);
    // Commands count from 0 and the node's slots from 1, so Cmd::preset0 reaches Preset1.
    EXPECT_EQ((std::vector<std::string>{t.preset1->reference + "=1", t.preset1->reference + "=0"}), Sent());
    tav.nodeValues.clear();
    // a scenario on Ok: a tap runs it once until the server resets it; the knob's press
    // and release (also those of a push) do nothing
    p.onNavigatorDownEvent()(&p, 0, Cmd::click);
    p.onNavigatorEvent()(&p, 0, Cmd::click);
    p.onNavigatorUpEvent()(&p, 0, Cmd::click);
    p.onNavigatorEvent()(&p, 0, Cmd::click);
    // There were two clicks but only one write, as no server answer came between them.
    EXPECT_EQ(std::vector<std::string>{t.ok->reference + "=1"}, Sent());
    tav.nodeValues.clear();
    // a pulse on Ok (device B, the second source): touch 1, release 0
    p.onNavigatorDownEvent()(&p, 1, Cmd::click);
    p.onNavigatorUpEvent()(&p, 1, Cmd::click);
    EXPECT_EQ((std::vector<std::string>{t.bOk->reference + "=1", t.bOk->reference + "=0"}), Sent());
    tav.nodeValues.clear();
    // a right-pad key acts on the right pad, never on the left key with its number
    p.onNumberDownCallback()(&p, 0, 0, Pad::KeyPadRight);
    p.onNumberUpCallback()(&p, 0, 0, Pad::KeyPadRight);
    p.onNumberCallback()(&p, 0, 1, Pad::KeyPadRight);
    // The first two writes are key 0, a pulse, and the third is key 1, a switch going from 0 to 1.
    EXPECT_EQ((std::vector<std::string>{t.r0->reference + "=1", t.r0->reference + "=0", t.r1->reference + "=1"}),
              Sent());
    // Key 0 exists on both pads. If the pad type were ignored, the left switch would have been the
    // one to change.
    EXPECT_EQ(0, t.k0->value());
}

// Sends press, release and click to addresses that lead to no key. None of them may write, and
// none may crash on a null key or a missing pad.
TEST_F(RemoteControlControllerTest, UnresolvedAddressesDoNothing) {
    Tv t = MakeTv();
    remoteControlMVController& c = Bind(t.remote, &row);
    Panel& p = Open(c, row);
    struct Case {
        const char* what;
        int source, number;
        Pad pad;
    };
    // The limits follow from MakeTv. Device "TV" has left keys 0 to 2, so 3 is the first number
    // beyond them. Three devices are present, so source 3 is the first one too far although the
    // node's list has four entries.
    const Case cases[] = {{"a key beyond the list", 0, 3, Pad::KeyPadLeft},
                          {"a null key", 0, 1, Pad::KeyPadLeft},
                          {"a device without key pad", 2, 0, Pad::KeyPadLeft},
                          {"the right pad of a list device", 1, 0, Pad::KeyPadRight},
                          {"a pad of no type", 0, 0, static_cast<Pad>(7)},
                          {"a negative key", 0, -1, Pad::KeyPadLeft},
                          {"a source beyond the devices", 3, 0, Pad::KeyPadLeft},
                          {"a negative source", -1, 0, Pad::KeyPadLeft}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        p.onNumberDownCallback()(&p, k.source, k.number, k.pad);
        p.onNumberUpCallback()(&p, k.source, k.number, k.pad);
        p.onNumberCallback()(&p, k.source, k.number, k.pad);
        // Checked inside the loop, so that the trace names the address that wrote.
        EXPECT_TRUE(tav.nodeValues.empty());
    }
    p.onNavigatorEvent()(&p, 2, Cmd::down); // device C has no Down
    p.onNavigatorEvent()(&p, 0, Cmd::unknow);
    EXPECT_TRUE(tav.nodeValues.empty());
}

// "Disc" is entry 2 of the node's list but source 1 for the panel. A press and a server value must
// both use the panel's numbering, or a press would reach one device and its answer would light up
// another.
TEST_F(RemoteControlControllerTest, SourcesCountOnlyPresentDevicesForPressesAndServerValues) {
    Tv t = MakeTv();
    remoteControlMVController& c = Bind(t.remote, &row);
    Panel& p = Open(c, row);
    p.onNumberCallback()(&p, 1, 0, Pad::KeyPadLeft);
    EXPECT_EQ(std::vector<std::string>{t.bKey->reference + "=1"}, Sent());
    Server(*t.bKey, 1);
    const auto& devices = p.remoteData().multimediaDevices();
    ASSERT_EQ(3u, devices.size());
    EXPECT_TRUE(devices[1].KeyPad()->Keys()[0].switchValue());
    // Key 0 of the first device has the same number and must not follow the second device's value.
    EXPECT_FALSE(devices[0].KeyPad()->Keys()[0].switchValue());
    // a navigator switch of the third source follows the server too
    Server(*t.cUp, 1);
    EXPECT_TRUE(devices[2].Navigator()->Up()->switchValue());
}

// A direction needs no down or up event: one command writes the whole pulse, 1 and then 0. Holding
// the button just repeats the command, so three commands give six writes and the node is never
// left at 1.
TEST_F(RemoteControlControllerTest, EveryDirectionCommandIsOnePulse) {
    Tv t = MakeTv();
    remoteControlMVController& c = Bind(t.remote, &row);
    Panel& p = Open(c, row);
    const std::pair<Cmd, SG::Pulse*> directions[] = {
        {Cmd::up, t.up}, {Cmd::down, t.down}, {Cmd::left, t.left}, {Cmd::rigth, t.right}};
    for (const auto& [command, node] : directions) {
        SCOPED_TRACE(ToString(command));
        tav.nodeValues.clear();
        // the first command and two repeats of a held direction
        for (int i = 0; i < 3; ++i) p.onNavigatorEvent()(&p, 0, command);
        const std::string r = node->reference;
        EXPECT_EQ((std::vector<std::string>{r + "=1", r + "=0", r + "=1", r + "=0", r + "=1", r + "=0"}), Sent());
    }
}

// The flags are set after the panel was opened and still take effect, so they are read at the
// press and not when the panel is built. Clearing one makes the next press work without reopening.
TEST_F(RemoteControlControllerTest, ADisabledNodeIsNotWritten) {
    Tv t = MakeTv();
    remoteControlMVController& c = Bind(t.remote, &row);
    Panel& p = Open(c, row);
    t.f1->isDisable = true;
    t.preset1->isDisable = true;
    t.k0->isDisable = true;
    p.onNavigatorEvent()(&p, 0, Cmd::function0);
    p.onNavigatorDownEvent()(&p, 0, Cmd::preset0);
    p.onNavigatorUpEvent()(&p, 0, Cmd::preset0);
    p.onNumberCallback()(&p, 0, 0, Pad::KeyPadLeft);
    EXPECT_TRUE(tav.nodeValues.empty());
    // A refused press must not change the local value either. Had it gone to 1 here, the press
    // below would send 0 instead of 1.
    EXPECT_EQ(0, t.f1->value());
    t.f1->isDisable = false;
    p.onNavigatorEvent()(&p, 0, Cmd::function0);
    EXPECT_EQ(std::vector<std::string>{t.f1->reference + "=1"}, Sent());
}

// ---- teardown

TEST_F(RemoteControlControllerTest, ClosingRemovesOnlyThisControllersSubscriptions) {
    Tv t = MakeTv();
    int other = 0;
    // Stands for any other listener on the same node. It is connected before the counts are taken,
    // so it is part of the baseline that closing has to restore.
    kpl::ScopedConnection second = t.k0->onValueChangeCallback().Connect([&](SG::Base*, Changer) { ++other; });
    const std::size_t k0Before = t.k0->onValueChangeCallback().Count();
    const std::size_t listBefore = t.bListSwitch->onValueChangeCallback().Count();
    // Without a foreign listener on the list's switch, the equal count after closing could not
    // show that such a listener was spared.
    ASSERT_GE(listBefore, 1u); // the list view follows its components
    remoteControlMVController& c = Bind(t.remote, &row);
    Open(c, row);
    EXPECT_EQ(k0Before + 1, t.k0->onValueChangeCallback().Count());
    Close(c);
    EXPECT_EQ(nullptr, c.PopUpGfx());
    EXPECT_EQ(nullptr, c.RemotePopUpGfx());
    EXPECT_EQ(k0Before, t.k0->onValueChangeCallback().Count());
    EXPECT_EQ(listBefore, t.bListSwitch->onValueChangeCallback().Count());
    // A value after closing must still reach the other listener, while the controller neither
    // reacts nor writes.
    Server(*t.k0, 1);
    EXPECT_EQ(1, other);
    EXPECT_TRUE(tav.nodeValues.empty());
}

// Opening, closing and opening again must end at one extra listener, not two.
TEST_F(RemoteControlControllerTest, ReopeningSubscribesOnce) {
    Tv t = MakeTv();
    remoteControlMVController& c = Bind(t.remote, &row);
    const std::size_t before = t.preset2->onValueChangeCallback().Count();
    Open(c, row);
    Close(c);
    Panel& p = Open(c, row);
    EXPECT_EQ(before + 1, t.preset2->onValueChangeCallback().Count());
    // Cmd::preset1 is the slot Preset2, a scenario, so a single click is enough to send it.
    p.onNavigatorEvent()(&p, 0, Cmd::preset1);
    EXPECT_EQ(std::vector<std::string>{t.preset2->reference + "=1"}, Sent());
    // a tap while the panel is open replaces it without a second subscription
    row.Tap();
    EXPECT_EQ(before + 1, t.preset2->onValueChangeCallback().Count());
}

// Fills all fifteen navigator slots and adds three left and two right keys, twenty nodes in all. A
// slot that is subscribed but forgotten at the teardown, or never subscribed, shows up as a wrong
// count.
TEST_F(RemoteControlControllerTest, DestroyWithThePanelOpenLeavesNoTokenBehind) {
    SG::RemoteControl* remote = trees.Remote();
    SG::MultimediaDevice* device = trees.Device(*remote, "TV");
    SG::NavigationPad* nav = trees.Navigator(*device);
    // Pointers to the pad's members let one loop fill each slot and remember its node at the same
    // time.
    SG::Base** slots[] = {&nav->Up,      &nav->Down,    &nav->Left,    &nav->Right,   &nav->Ok,
                          &nav->F1,      &nav->F2,      &nav->F3,      &nav->F4,      &nav->Preset1,
                          &nav->Preset2, &nav->Preset3, &nav->Preset4, &nav->Preset5, &nav->Preset6};
    std::vector<SG::Base*> nodes;
    for (SG::Base** slot : slots) nodes.push_back(*slot = trees.Make<SG::Pulse>(nav, "button"));
    SG::KeyPad* left = trees.Keys(*device);
    SG::KeyPad* right = trees.Keys(*device, true);
    for (int i = 0; i < 3; ++i) nodes.push_back(trees.Key<SG::Switch>(*left, "key"));
    for (int i = 0; i < 2; ++i) nodes.push_back(trees.Key<SG::Pulse>(*right, "more"));
    std::vector<std::size_t> before;
    // Baselines are stored in the order of `nodes`, so the same index serves both lists in the
    // checks below.
    for (SG::Base* n : nodes) before.push_back(n->onValueChangeCallback().Count());

    remoteControlMVController& c = Bind(remote, &row);
    Open(c, row);
    // Taken before Destroy, because the controller gives the pop-up out as null afterwards.
    kplIGui3dTavPopUpProController* popUp = c.PopUpGfx();
    ASSERT_NE(popUp, nullptr);
    for (std::size_t i = 0; i < nodes.size(); ++i) EXPECT_EQ(before[i] + 1, nodes[i]->onValueChangeCallback().Count());
    c.Destroy();
    // The pop-up can still be read here, since its destruction waits for the frames run at the end
    // of the test.
    EXPECT_EQ(0u, popUp->onClosePopUp().Count()); // closed without its close handler
    EXPECT_EQ(nullptr, c.PopUpGfx());
    for (std::size_t i = 0; i < nodes.size(); ++i) EXPECT_EQ(before[i], nodes[i]->onValueChangeCallback().Count());
    c.Destroy(); // twice does no harm
    Frames(2);
}

// The reload signal is static and names no controller, so the controller must listen to it by
// itself and give back its pop-up and subscriptions as it does on closing.
TEST_F(RemoteControlControllerTest, AReloadDestroysTheOpenPopUp) {
    Tv t = MakeTv();
    const std::size_t before = t.k0->onValueChangeCallback().Count();
    remoteControlMVController& c = Bind(t.remote, &row);
    Open(c, row);
    vnISceneController::onReloadScene()();
    Frames(2);
    EXPECT_EQ(nullptr, c.PopUpGfx());
    EXPECT_EQ(nullptr, c.RemotePopUpGfx());
    EXPECT_EQ(before, t.k0->onValueChangeCallback().Count());
    // and it opens again afterwards
    Open(c, row);
    EXPECT_EQ(before + 1, t.k0->onValueChangeCallback().Count());
}

// ---- the view model

TEST_F(RemoteControlControllerTest, TheModelFollowsTheNodeTree) {
    // Builds the model straight from a node tree, without controller or panel. The buttons differ
    // in their number of icons, because that number decides which looks a record gets.
    SG::RemoteControl* remote = trees.Remote();
    SG::MultimediaDevice* device = trees.Device(*remote, "TV");
    SG::NavigationPad* nav = trees.Navigator(*device);
    nav->repeatTime = 0.4f;
    nav->Up = trees.Make<SG::Pulse>(nav, "one icon", 1);
    nav->Down = trees.Make<SG::Switch>(nav, "two icons", 2);
    nav->Left = trees.Make<SG::Pulse>(nav, "three icons", 3);
    auto* coloured = trees.Make<SG::Pulse>(nav, "coloured", 2);
    // The second icon is the selected look, and its colour counts only with enableColors. "two
    // icons" leaves the flag alone and is expected to come out white.
    coloured->icons[1].enableColors = true;
    coloured->icons[1].color.r = 10;
    coloured->icons[1].color.g = 20;
    coloured->icons[1].color.b = 30;
    coloured->icons[1].color.a = 128;
    nav->Right = coloured;
    nav->Preset3 = trees.Make<SG::Scenario>(nav, "bare preset", 0);
    SG::KeyPad* keys = trees.Keys(*device);
    trees.Key<SG::Switch>(*keys, "A");
    keys->Keys.push_back(nullptr);
    trees.Key<SG::Pulse>(*keys, "B");
    SG::ListView* list = trees.List(*device);
    trees.Component<SG::Switch>(*list, "Two icons", 2);
    trees.Component<SG::Unknown>(*list, "odd");
    trees.Component<SG::Pulse>(*list, "One icon", 1);
    SG::MultimediaDevice* hidden = trees.Device(*remote, "Radio");
    // Hiding blanks the device's icon but keeps the device in the model, so the numbers of the
    // sources do not shift.
    hidden->hideIcon = true;

    const RemoteControllerModel model = vnRemoteControlModel::Build(*remote, &resources);
    ASSERT_EQ(2u, model.multimediaDevices().size());
    const MultimediaDeviceModel& tv = model.multimediaDevices()[0];
    const NavigationPadModel& n = *tv.Navigator();
    // White is the tint of an icon without colours of its own; the all-zero colour marks a look
    // that is absent.
    const auto white = engine::Color32(255, 255, 255, 255), clear = engine::Color32(0, 0, 0, 0);
    const IconModel::Texture sheet = resources.GetTexture2D("skin");
    ASSERT_NE(sheet, nullptr);
    // one icon: no selected look
    EXPECT_EQ(sheet, n.Up()->Icon());
    EXPECT_EQ(white, n.Up()->IconTextureColor());
    EXPECT_EQ(nullptr, n.Up()->IconSelected());
    EXPECT_EQ(engine::Vector3(0, 0, 0), n.Up()->IconSelectedTextureSize());
    EXPECT_EQ(clear, n.Up()->IconSelectedTextureColor());
    // The repeat time is set on the pad and is expected on the button.
    EXPECT_FLOAT_EQ(0.4f, n.Up()->repeattime());
    // two icons: the second is the selected look, white without its colours; a switch
    EXPECT_EQ(sheet, n.Down()->IconSelected());
    EXPECT_EQ(white, n.Down()->IconSelectedTextureColor());
    EXPECT_TRUE(n.Down()->isSwitch());
    EXPECT_FALSE(n.Up()->isSwitch());
    // three icons: the third is ignored
    const SG::Icon& second = nav->Left->icons[1];
    EXPECT_EQ(engine::Vector3(second.textureTransform.offset[0], second.textureTransform.offset[1], 0),
              n.Left()->IconSelectedTextureOffset());
    // the selected colour of a coloured second icon, alpha included
    EXPECT_EQ(engine::Color32(10, 20, 30, 128), n.Right()->IconSelectedTextureColor());
    // a preset without icons gets the empty preset record; an absent button none
    ASSERT_NE(nullptr, n.Preset3());
    EXPECT_EQ(nullptr, n.Preset3()->Icon());
    // An empty preset differs from a blank key: its sizes are (1, 1, 0), while the blank key below
    // has (0, 0, 0).
    EXPECT_EQ(engine::Vector3(1, 1, 0), n.Preset3()->IconTextureSize());
    EXPECT_EQ(engine::Vector3(1, 1, 0), n.Preset3()->IconSelectedTextureSize());
    EXPECT_EQ(clear, n.Preset3()->IconTextureColor());
    EXPECT_EQ(nullptr, n.Ok());
    EXPECT_EQ(nullptr, n.Preset1());
    // keys [A, null, B]: three records, the middle one blank
    ASSERT_EQ(3u, tv.KeyPad()->Keys().size());
    EXPECT_EQ(sheet, tv.KeyPad()->Keys()[0].Icon());
    EXPECT_EQ(nullptr, tv.KeyPad()->Keys()[1].Icon());
    EXPECT_EQ(engine::Vector3(0, 0, 0), tv.KeyPad()->Keys()[1].IconTextureSize());
    EXPECT_EQ(sheet, tv.KeyPad()->Keys()[2].Icon());
    // the list: Switch and Pulse, the unknown left out; the name as text with two icons
    const auto* listModel = dynamic_cast<const ListViewModel*>(tv.More());
    ASSERT_NE(nullptr, listModel);
    ASSERT_EQ(2u, listModel->Components().size());
    // The two lists run in parallel: entry 1 of Components and entry 1 of componentsSceneGraph
    // both belong to the pulse. Leaving out the unknown in only one of them would pair records
    // with the wrong nodes.
    ASSERT_EQ(2u, listModel->componentsSceneGraph().size());
    EXPECT_EQ("Two icons", listModel->Components()[0].text());
    EXPECT_EQ("", listModel->Components()[1].text());
    EXPECT_EQ("One icon", listModel->componentsSceneGraph()[1]->name);
    EXPECT_EQ(list->name, listModel->Icon().text());
    // the device icons: the first icon's look; hideIcon a zero record
    EXPECT_EQ(sheet, tv.Icon().Icon());
    EXPECT_EQ(engine::Vector3(0, 0, 0), tv.Icon().IconSelectedTextureSize());
    const IconModel& blank = model.multimediaDevices()[1].Icon();
    EXPECT_EQ(nullptr, blank.Icon());
    EXPECT_EQ(engine::Vector3(0, 0, 0), blank.IconTextureSize());
    EXPECT_EQ(clear, blank.IconTextureColor());
    // the navigator's own icon has no selected look and selected size 1
    EXPECT_EQ(engine::Vector3(1, 1, 1), n.Icon()->IconSelectedTextureSize());
}

// The panel takes the pop-up's width and gives up one row height. With a pop-up 10 high and a row
// of 1 it is 9 high and sits 1 lower. The small step in z keeps the two from lying at the same
// depth.
TEST_F(RemoteControlControllerTest, ThePanelSitsOneRowBelowThePopUpsBar) {
    Tv t = MakeTv();
    remoteControlMVController& c = Bind(t.remote, &row);
    Panel& p = Open(c, row);
    kplIGui3dTavPopUpProController* popUp = c.PopUpGfx();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(t.remote->name, popUp->title());
    const float r = vnUtility::CalculateHeightRow(0);
    const engine::Vector3 size = popUp->item()->size(), panelSize = p.item()->size();
    EXPECT_FLOAT_EQ(size.x, panelSize.x);
    EXPECT_NEAR(size.y - r, panelSize.y, 1e-5f);
    const engine::Vector3 at = popUp->item()->transform()->position(), panelAt = p.item()->transform()->position();
    EXPECT_NEAR(at.x, panelAt.x, 1e-5f);
    EXPECT_NEAR(at.y - r, panelAt.y, 1e-5f);
    EXPECT_NEAR(at.z - 0.001f, panelAt.z, 1e-5f);
}

// ---- a broken node tree

TEST_F(RemoteControlControllerTest, AFunctionButtonWithoutIconsShowsBlankAndLogsOnce) {
    Tv t = MakeTv();
    SG::NavigationPad* nav = t.a->navigator;
    // Added before Bind, so the button is already part of the tree when the controller reads it.
    nav->F2 = trees.Make<SG::Pulse>(nav, "bare", 0);
    tavtest::LogCapture log;
    remoteControlMVController& c = Bind(t.remote, &row);
    Panel& p = Open(c, row);
    const IconModel* f2 = p.remoteData().multimediaDevices()[0].Navigator()->F2();
    // A button without icons still has a record, unlike an empty slot, whose accessor returns
    // null.
    ASSERT_NE(nullptr, f2);
    EXPECT_EQ(nullptr, f2->Icon());
    EXPECT_EQ(engine::Vector3(0, 0, 0), f2->IconTextureSize());
    // Counted over both the binding and the opening, so the line must not appear again when the
    // panel is built.
    EXPECT_EQ(1u, log.Count("(bare) has no icon"));
}

TEST_F(RemoteControlControllerTest, AFailedOpeningLeavesNothingAndTheNextTapSubscribesOnce) {
    // Lets the creation of the panel fail after the pop-up has been created, which leaves the
    // controller with a pop-up it has to take down again.
    Tv t = MakeTv();
    remoteControlMVController& c = Bind(t.remote, &row);
    std::vector<kplControllerRef<kplIGui3dTavPopUpProController>> popUps;
    // The wrapper keeps a reference to each pop-up for the check at the end. Such a reference does
    // not keep its controller alive and reads null once it is destroyed.
    vnFactory::InstallCreatePopUp([&popUps] {
        popUps.push_back(vnFactoryCreators::CreatePopUp());
        return popUps.back();
    });
    vnFactory::InstallCreateRemoteControl(
        [](const RemoteControllerModel&) -> kplControllerRef<kplIGui3dTavRemoteControlProController> {
            throw kpl::kplException(kpl::EError::Failed, "no panel today");
        });
    const std::size_t before = t.k0->onValueChangeCallback().Count();
    tavtest::LogCapture log;
    row.Tap();
    // The exception ends inside the tap: its text goes to the log and does not reach the caller.
    EXPECT_EQ(1u, log.Count("the panel could not be opened: no panel today"));
    EXPECT_EQ(nullptr, c.PopUpGfx());
    EXPECT_EQ(nullptr, c.RemotePopUpGfx());
    EXPECT_EQ(before, t.k0->onValueChangeCallback().Count());
    Frames(2);
    // Exactly one pop-up was made, so the null below is that pop-up having been destroyed and not
    // one that was never created.
    ASSERT_EQ(1u, popUps.size());
    EXPECT_EQ(nullptr, popUps[0].get());

    // With the real creator back, the next tap must work, and one extra listener shows that the
    // failed try left none behind.
    vnFactory::InstallCreateRemoteControl(&vnFactoryCreators::CreateRemoteControl);
    row.Tap();
    EXPECT_NE(nullptr, c.RemotePopUpGfx());
    EXPECT_EQ(before + 1, t.k0->onValueChangeCallback().Count());
}

// The list is not empty but holds only a null device. Present devices are what counts, so not even
// an empty pop-up appears.
TEST_F(RemoteControlControllerTest, NoDeviceOpensNothing) {
    SG::RemoteControl* remote = trees.Remote();
    remote->multimediaDevice.push_back(nullptr);
    remoteControlMVController& c = Bind(remote, &row);
    row.Tap();
    EXPECT_EQ(nullptr, c.PopUpGfx());
}

// ---- the component list

TEST_F(RemoteControlControllerTest, TheComponentListBuildsRowsErrorRowsAndAlternatesColours) {
    // Gives the list one node of each outcome: a switch with too few icons gets an error row, a
    // label gets nothing, and a pulse gets its row and child.
    Tv t = MakeTv();
    Stub(EType::Pulse);
    remoteControlMVController& c = Bind(t.remote, &row);
    auto* brokenSwitch = trees.Make<SG::Switch>(nullptr, "one icon switch", 1);
    auto* label = trees.Make<SG::Label>(nullptr, "a label");
    auto* pulse = trees.Make<SG::Pulse>(nullptr, "a pulse");
    tavtest::LogCapture log;
    kplIGui3dBaseController* error = c.CreateGfxComponent(brokenSwitch, &resources);
    EXPECT_EQ(nullptr, c.CreateGfxComponent(label, &resources));
    kplIGui3dBaseController* built = c.CreateGfxComponent(pulse, &resources);
    ASSERT_NE(nullptr, dynamic_cast<kplIGui3dTavErrorRowProController*>(error));
    ASSERT_NE(nullptr, dynamic_cast<kplIGui3dTavRowPulseProController*>(built));
    EXPECT_EQ(1u, log.Count("exception on CreateGfxComponent [Switch]: "));
    // One line in total means that the label was passed over silently.
    EXPECT_EQ(1u, log.Lines().size());
    // Only the pulse has a child controller; an error row adds none.
    ASSERT_EQ(1u, c.mvcList().size());
    EXPECT_EQ(std::vector<std::string>{"a pulse"}, journal.made);
    // The error row takes colour A and the pulse B, so an error row counts in the alternation
    // while the label uses up no colour.
    EXPECT_EQ(Skin().tavBackgroundColorA(), Colour(error));
    EXPECT_EQ(Skin().tavBackgroundColorB(), Colour(built));
    // the alternation goes on after a rebuild
    c.Clean();
    EXPECT_EQ(1, journal.destroyed);
    EXPECT_TRUE(c.mvcList().empty());
    // A second Clean finds an empty list and must not destroy the child again, so the journal
    // stays at 1.
    c.Clean();
    EXPECT_EQ(1, journal.destroyed);
    kplIGui3dBaseController* next = c.CreateGfxComponent(pulse, &resources);
    ASSERT_NE(nullptr, next);
    // This is the third row built, so it has colour A again after A and B.
    EXPECT_EQ(Skin().tavBackgroundColorA(), Colour(next));
}

TEST_F(RemoteControlControllerTest, AChildThatFailsHalfWayLeavesNoListener) {
    Tv t = MakeTv();
    Stub(EType::Pulse, true);
    remoteControlMVController& c = Bind(t.remote, &row);
    auto* pulse = trees.Make<SG::Pulse>(nullptr, "a pulse");
    // Taken before the failing build; an equal count afterwards shows that the half-built child
    // has dropped its listener.
    const std::size_t before = pulse->onValueChangeCallback().Count();
    tavtest::LogCapture log;
    kplIGui3dBaseController* error = c.CreateGfxComponent(pulse, &resources);
    EXPECT_NE(nullptr, dynamic_cast<kplIGui3dTavErrorRowProController*>(error));
    EXPECT_EQ(before, pulse->onValueChangeCallback().Count());
    EXPECT_TRUE(c.mvcList().empty());
    EXPECT_EQ(1u, log.Count("exception on CreateGfxComponent [Pulse]: the stub fails half-way"));
    // A listener left behind would run on a child that no longer exists. The journal hears
    // nothing, so none was called.
    Server(*pulse, 1);
    EXPECT_EQ(0, journal.heard);
}

TEST_F(RemoteControlControllerTest, ATimedThermostatWithTwoIconsGetsItsRow) {
    Tv t = MakeTv();
    Stub(EType::TimedThermostat);
    remoteControlMVController& c = Bind(t.remote, &row);
    auto* chrono = trees.Make<SG::TimedThermostat>(nullptr, "Programme", 2);
    kplIGui3dBaseController* built = c.CreateGfxComponent(chrono, &resources);
    EXPECT_NE(nullptr, dynamic_cast<kplIGui3dTavRowChronothermostatProController*>(built));
    EXPECT_EQ(std::vector<std::string>{"Programme"}, journal.made);
}

// Goes through five shutter values: 1 selects the left arrow, 3 the right arrow, and 0, 2 and 4
// the hand.
TEST_F(RemoteControlControllerTest, AShutterShowsTheButtonOfItsCommandAndTheHandOtherwise) {
    Tv t = MakeTv();
    Stub(EType::Shutter);
    remoteControlMVController& c = Bind(t.remote, &row);
    struct Case {
        int value;
        int selected; // 0 left arrow, 1 hand, 2 right arrow
    };
    const engine::Color chosen(vnIconRecipe::TavSelectionColor());
    for (const Case& k : {Case{0, 1}, Case{4, 1}, Case{1, 0}, Case{3, 2}, Case{2, 1}}) {
        SCOPED_TRACE(k.value);
        auto* node = trees.Make<SG::Shutter>(nullptr, "blind", 3);
        node->withoutCache = true;
        // The value is set before the row is built, so the selection is checked as the row first
        // shows it, without a later change.
        node->SetValue(static_cast<SG::EShutterValue>(k.value));
        auto* shutter = dynamic_cast<kplGui3dTavRowShutterProController*>(c.CreateGfxComponent(node, &resources));
        ASSERT_NE(nullptr, shutter);
        kplIGui3dButtonProController* buttons[] = {shutter->arrowLeft(), shutter->hand(), shutter->arrowRight()};
        // All three buttons are compared, so for value 1 the left arrow must have the selection
        // colour and the hand and right arrow must not.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(i == k.selected, buttons[i]->item()->mesh()->color() == chosen) << "button " << i;
    }
}

TEST_F(RemoteControlControllerTest, EveryListKindGetsARowAndItsOwnController) {
    Tv t = MakeTv();
    remoteControlMVController& c = Bind(t.remote, &row);
    struct Case {
        const char* name;
        SG::Base* node;
    };
    // Fills the node's icons up to five, so that no kind ends in an error row for lack of icons as
    // the one-icon switch does. A node that already has five or more is left as it is.
    auto four = [&](auto* n) {
        while (n->icons.size() < 5) n->icons.push_back(Trees::Cell("play"));
        return n;
    };
    const Case cases[] = {{"Browser", four(trees.Make<SG::Browser>(nullptr, "b"))},
                          {"Switch", four(trees.Make<SG::Switch>(nullptr, "s"))},
                          {"Pulse", four(trees.Make<SG::Pulse>(nullptr, "p"))},
                          {"Lock", four(trees.Make<SG::Lock>(nullptr, "l"))},
                          {"Shutter", four(trees.Make<SG::Shutter>(nullptr, "sh"))},
                          {"Slider", four(trees.Make<SG::Slider>(nullptr, "sl"))},
                          {"Tuner", four(trees.Make<SG::Tuner>(nullptr, "tu"))},
                          {"Thermostat", four(trees.Make<SG::Thermostat>(nullptr, "th"))},
                          {"TimedThermostat", four(trees.Make<SG::TimedThermostat>(nullptr, "tt"))},
                          {"Combo", four(trees.Make<SG::Combo>(nullptr, "co"))},
                          {"Info", four(trees.Make<SG::Info>(nullptr, "i"))},
                          {"InfoColor", four(trees.Make<SG::InfoColor>(nullptr, "ic"))},
                          {"InfoText", four(trees.Make<SG::InfoText>(nullptr, "it"))},
                          {"RGBLight", four(trees.Make<SG::RGBLight>(nullptr, "rgb"))},
                          {"Chart", four(trees.Make<SG::Chart>(nullptr, "ch"))},
                          {"Scenario", four(trees.Make<SG::Scenario>(nullptr, "sc"))},
                          {"Seeker", four(trees.Make<SG::Seeker>(nullptr, "se"))},
                          {"WeekTimerCalendar", four(trees.Make<SG::WeekTimerCalendar>(nullptr, "w"))},
                          {"Web", four(trees.Make<SG::Web>(nullptr, "we"))},
                          {"Clima", four(trees.Make<SG::Clima>(nullptr, "cl"))}};
    tavtest::LogCapture log;
    std::size_t children = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        kplIGui3dBaseController* built = c.CreateGfxComponent(k.node, &resources);
        ASSERT_NE(nullptr, built);
        EXPECT_EQ(nullptr, dynamic_cast<kplIGui3dTavErrorRowProController*>(built));
        // Each build must add exactly one child, and the next line checks that the new child is
        // the last entry and belongs to this node.
        EXPECT_EQ(++children, c.mvcList().size());
        EXPECT_EQ(k.node, c.mvcList().back()->nodeBase());
    }
    // Other lines may be logged on the way; only those that mention CreateGfxComponent count as a
    // failed build.
    for (const std::string& line : log.Lines()) EXPECT_EQ(std::string::npos, line.find("CreateGfxComponent")) << line;
    // Takes down all twenty real children in one go, while their nodes still exist.
    c.Clean();
    EXPECT_TRUE(c.mvcList().empty());
}

} // namespace
