// Headless screens of the remote-control panel as its controller assembles it from a
// node tree and opens it from the launcher row, upright (1080 x 1920) and landscape
// (1280 x 720): the pop-up with the first device's navigator and its function and preset
// buttons; then its key pad, where a switch key was pressed and the server's answer
// turned it on.
#include "tests/controllers/remote/RemoteControllerTestSupport.h"

#include "engine/Screen.h"
#include "services/vnFactory.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "widgets/page/kplIGui3dTavImageProController.h"
#include "widgets/rows/kplGui3dTavRowLauncherBase.h"
#include "widgets/rows/kplGui3dTavRowProController.h"

#include <gtest/gtest.h>

using namespace remote_controller_test;

namespace {

struct Screen {
    int w, h;
    const char* suffix;
};
const Screen kScreens[] = {{1080, 1920, "1080x1920"}, {1280, 720, "1280x720"}};

class ScreenshotRemoteControlControllerTest : public RemoteFixture<widgets_test::WidgetsScreenTest>,
                                              public ::testing::WithParamInterface<Screen> {
protected:
    void TearDown() override {
        End();
        RemoteFixture::TearDown();
    }
    bool Start() {
        std::string error;
        if (!m_device.Start(GetParam().w, GetParam().h, &error)) {
            m_skipReason = error;
            return false;
        }
        engine::Screen::SetSize(GetParam().w, GetParam().h);
        Begin();
        return true;
    }
    // "Living room TV": the TV with its navigator (directions, OK, four function and
    // three preset buttons) and twelve keys, and a disc player with a navigator.
    // The node's icons: the named cells of the skin's sheet; a second one coloured as
    // the switched-on look.
    static void Looks(SG::Base& node, const char* normal, const char* selected = nullptr) {
        node.icons = {Trees::Cell(normal)};
        if (!selected) return;
        SG::Icon on = Trees::Cell(selected);
        on.enableColors = true;
        on.color.r = 47;
        on.color.g = 129;
        on.color.b = 247;
        node.icons.push_back(on);
    }
    template <class K>
    K* Button(SG::NavigationPad* nav, const char* name, const char* normal, const char* selected = nullptr) {
        K* node = trees.Make<K>(nav, name, 0);
        Looks(*node, normal, selected);
        return node;
    }
    SG::RemoteControl* MakeRemote() {
        SG::RemoteControl* remote = trees.Remote("Living room TV");
        SG::MultimediaDevice* tv = trees.Device(*remote, "TV");
        Looks(*tv, "player_device");
        SG::NavigationPad* nav = trees.Navigator(*tv);
        Looks(*nav, "navigator");
        nav->Up = Button<SG::Pulse>(nav, "up", "arrow_up");
        nav->Down = Button<SG::Pulse>(nav, "down", "arrow_down");
        nav->Left = Button<SG::Pulse>(nav, "left", "arrow_left");
        nav->Right = Button<SG::Pulse>(nav, "right", "arrow_right");
        nav->Ok = Button<SG::Scenario>(nav, "ok", "saved");
        nav->F1 = Button<SG::Switch>(nav, "mute", "mute", "mute");
        nav->F2 = Button<SG::Pulse>(nav, "volume down", "min_volume", "min_volume");
        nav->F3 = Button<SG::Pulse>(nav, "volume up", "max_volume", "max_volume");
        nav->F4 = Button<SG::Pulse>(nav, "menu", "menu", "menu");
        nav->Preset1 = Button<SG::Scenario>(nav, "favourite", "starred", "starred");
        nav->Preset2 = Button<SG::Scenario>(nav, "previous", "previous", "previous");
        nav->Preset3 = Button<SG::Scenario>(nav, "next", "next", "next");
        SG::KeyPad* keys = trees.Keys(*tv);
        Looks(*keys, "more");
        m_key = trees.Key<SG::Switch>(*keys, "subtitles");
        Looks(*m_key, "switch_off", "switch_on");
        static const char* const names[] = {"play",       "pause", "stop",    "previous", "next",      "max_volume",
                                            "min_volume", "mute",  "shuffle", "repeat",   "repeat_one"};
        for (const char* name : names) Looks(*trees.Key<SG::Pulse>(*keys, name), name, name);
        SG::MultimediaDevice* disc = trees.Device(*remote, "Disc");
        Looks(*disc, "disc");
        SG::NavigationPad* discNav = trees.Navigator(*disc);
        discNav->Ok = Button<SG::Pulse>(discNav, "disc ok", "saved");
        return remote;
    }
    // The launcher row at the top of the view, bound; its button tapped through input.
    remoteControlMVController& OpenFromRow(SG::RemoteControl* remote) {
        kplIGui3dTavRowRemoteControlProController* row = vnFactory::CreateRemoteControlRow(remote->name).get();
        EXPECT_NE(row, nullptr);
        remoteControlMVController& c = Bind(remote, row);
        Frames(2);
        auto* launcher = dynamic_cast<kplGui3dTavRowLauncherBase*>(row);
        EXPECT_NE(launcher, nullptr);
        Tap(*launcher->button()->item());
        Frames(3);
        return c;
    }
    void Tap(const kplIGui3dItem& item) {
        Frames(1);
        Script(std::to_string(static_cast<long>(world->time().frameCount) + 1) + " click " + Px(item) + "\n");
        Frames(4);
    }
    SG::Switch* m_key = nullptr;
};

#define START() \
    if (!Start()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason

TEST_P(ScreenshotRemoteControlControllerTest, PanelOpenedFromTheRow) {
    START();
    remoteControlMVController& c = OpenFromRow(MakeRemote());
    ASSERT_NE(PanelOf(c), nullptr);
    Check(std::string("remote_controller_panel_") + GetParam().suffix + ".png");
}

TEST_P(ScreenshotRemoteControlControllerTest, SwitchKeyOnAfterTheServersAnswer) {
    START();
    remoteControlMVController& c = OpenFromRow(MakeRemote());
    Panel* p = PanelOf(c);
    ASSERT_NE(p, nullptr);
    Tap(*p->keyPadLeftButton()->item());
    ASSERT_NE(p->numericPadLeft(), nullptr);
    kplIGui3dTavImageProController* key = nullptr;
    for (const auto& [image, number] : p->numericPadDctLeft())
        if (number == 0) key = image;
    ASSERT_NE(key, nullptr);
    Tap(*key->item());
    ASSERT_EQ(1u, tav.nodeValues.size());
    EXPECT_EQ(m_key->reference, tav.nodeValues[0].reference);
    Server(*m_key, 1);
    Frames(2);
    EXPECT_TRUE(p->remoteData().multimediaDevices()[0].KeyPad()->Keys()[0].switchValue());
    Check(std::string("remote_controller_key_on_") + GetParam().suffix + ".png");
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenshotRemoteControlControllerTest, ::testing::ValuesIn(kScreens),
                         [](const auto& p) { return std::string(p.param.suffix); });

} // namespace
