// Headless screens of the floor-plan client's entry scene with the real Tav skin,
// upright and landscape, compared with their reviewed references: the saved-connection
// list while a row connects (its label "Connecting...", the status label blinking in
// the corner) and while its database downloads (37 %).
#include "tests/floorplan/FloorPlanTestSupport.h"

#include "engine/SceneObject.h"
#include "floorplan/client/kplRuvoScene.h"
#include "toolkit/login/kplGui3dLogin2Controller.h"
#include "toolkit/login/kplIGui3dLogin2ItemController.h"

#include <gtest/gtest.h>

namespace {

using namespace floorplan_test;
using Setting = kpl::Storage::Data::Setting;

// Each test saves three logins, starts the scene at one of the two screen sizes, fires a row's
// login callback directly instead of clicking it, and compares a picture. The download test then
// drives the client through the session state it shares with the fake driver.
class ScreenshotFloorPlanEntryTest : public FloorPlanScreenTest, public ::testing::WithParamInterface<Screen> {
protected:
    kplRuvoScene* Start() {
        for (const char* name : {"Home", "Office", "Cabin"}) {
            Setting::Login l;
            l.set_NAME(name);
            l.set_HOST("192.168.1.20");
            l.set_USER("anna");
            l.set_PASSWORD("secret");
            // Office alone is stored as a favourite (1); the other two get 0.
            l.set_FAVORITE(std::string(name) == "Office" ? 1 : 0);
            Setting::SaveLogin(l, false);
        }
        // The logins are already stored here, before the scene that lists them exists. A null
        // return makes the caller skip its test.
        if (!StartScreen(GetParam().width, GetParam().height)) return nullptr;
        auto* scene = engine::SceneObject::Create("kplRuvoScene")->AddComponent<kplRuvoScene>();
        Frames(2);
        return scene;
    }
    std::string Name(const std::string& base) const { return base + GetParam().suffix + ".png"; }
    // `i` counts from 0 and must be below the number of rows; nothing here checks it or the cast.
    static kplIGui3dLogin2ItemController* Row(kplRuvoScene& s, int i) {
        return dynamic_cast<kplGui3dLogin2Controller*>(s.controller().login())->rows()[i];
    }
};

TEST_P(ScreenshotFloorPlanEntryTest, ListWhileARowConnects) {
    kplRuvoScene* s = Start();
    if (!s) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Row(*s, 1)->onLoginCallback()(Row(*s, 1));
    Frames(3); // a few frames into the blink
    Check(Name("floorplan_entry_connecting"));
}

TEST_P(ScreenshotFloorPlanEntryTest, ListWhileItsDatabaseDownloads) {
    kplRuvoScene* s = Start();
    if (!s) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Row(*s, 1)->onLoginCallback()(Row(*s, 1));
    DownloadOutcome progress;
    // Not ended, so the download still counts as running when the picture is taken.
    progress.end = false;
    // Tells cutting from rounding: 0.379 shows as 37 %, where rounding would give 38 %.
    progress.percent = 0.379f;
    session->command = kpl::Ruvo::tcp_client::EState::Opened;
    session->monitor = kpl::Ruvo::tcp_client::EState::Opened;
    // Queued ahead of the progress, so the connection's completion comes first.
    session->queue.push_back(
        std::make_shared<kpl::Ruvo::TavEventCompleted>(kpl::Ruvo::tcp_client::EState::Opened, std::string("ok")));
    session->queue.push_back(DownloadEvent(progress));
    Frames(2);
    Check(Name("floorplan_entry_download"));
}

// `suffix + 1` drops the leading underscore: "_1280x720" names the case "1280x720".
INSTANTIATE_TEST_SUITE_P(Screens, ScreenshotFloorPlanEntryTest, ::testing::ValuesIn(kScreens),
                         [](const auto& p) { return std::string(p.param.suffix + 1); });

} // namespace
