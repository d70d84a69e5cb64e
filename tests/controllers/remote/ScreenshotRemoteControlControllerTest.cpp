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
    SG::RemoteControl* MakeRemote() {
        SG::RemoteControl* remote = trees.Remote("Living room TV");
        SG::MultimediaDevice* tv = trees.Device(*remote, "TV");
        tv->icons[0] = Trees::Cell("player");
        SG::NavigationPad* nav = trees.Navigator(*tv);
        nav->Up = trees.Make<SG::Pulse>(nav, "up", 0);
        nav->Up->icons.push_back(Trees::Cell("arrow_up"));
        nav->Down = trees.Make<SG::Pulse>(nav, "down", 0);
        nav->Down->icons.push_back(Trees::Cell("arrow_down"));
        nav->Left = trees.Make<SG::Pulse>(nav, "left", 0);
        nav->Left->icons.push_back(Trees::Cell("arrow_left"));
        nav->Right = trees.Make<SG::Pulse>(nav, "right", 0);
        nav->Right->icons.push_back(Trees::Cell("arrow_right"));
        nav->Ok = trees.Make<SG::Scenario>(nav, "ok", 1);
        nav->F1 = trees.Make<SG::Switch>(nav, "power", 2);
        nav->F2 = trees.Make<SG::Pulse>(nav, "back", 2);
        nav->F3 = trees.Make<SG::Pulse>(nav, "menu", 2);
        nav->F4 = trees.Make<SG::Pulse>(nav, "guide", 2);
        nav->Preset1 = trees.Make<SG::Scenario>(nav, "movie", 2);
        nav->Preset2 = trees.Make<SG::Scenario>(nav, "music", 2);
        nav->Preset3 = trees.Make<SG::Scenario>(nav, "news", 2);
        SG::KeyPad* keys = trees.Keys(*tv);
        keys->icons[0] = Trees::Cell("more");
        m_key = trees.Key<SG::Switch>(*keys, "subtitles");
        for (int i = 1; i < 12; ++i) trees.Key<SG::Pulse>(*keys, "key " + std::to_string(i));
        SG::MultimediaDevice* disc = trees.Device(*remote, "Disc");
        disc->icons[0] = Trees::Cell("play");
        SG::NavigationPad* discNav = trees.Navigator(*disc);
        discNav->Ok = trees.Make<SG::Pulse>(discNav, "disc ok", 1);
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
                         [](const auto& info) { return std::string(info.param.suffix); });

} // namespace
