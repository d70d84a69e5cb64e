// The floor-plan client's entry scene on a temporary settings database: the list it
// fills, the automatic connection of the single favourite, the rows each list change
// writes, and the cloud-lookup row a connection leaves once its database is ready.
#include "tests/floorplan/FloorPlanTestSupport.h"

#include "engine/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "floorplan/client/kplRuvoScene.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/login/kplGui3dLogin2Controller.h"
#include "toolkit/login/kplIGui3dLogin2ItemController.h"
#include "toolkit/login/kplLogin2ItemProperties.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace floorplan_test;
using Setting = kpl::Storage::Data::Setting;

void Store(const std::string& name, int favourite) {
    Setting::Login l;
    l.set_NAME(name);
    l.set_HOST(name + ".lan");
    l.set_USER("anna");
    l.set_PASSWORD("pw-" + name);
    l.set_FAVORITE(favourite);
    ASSERT_TRUE(Setting::SaveLogin(l, false));
}

class kplRuvoSceneTest : public FloorPlanTest {
protected:
    kplRuvoScene& Make(bool autoConnect) {
        auto* scene = engine::SceneObject::Create("kplRuvoScene")->AddComponent<kplRuvoScene>();
        scene->controller().set_autoConnect(autoConnect);
        Frames(2); // its first run
        return *scene;
    }
    static std::vector<std::string> Names(kplRuvoScene& s) {
        std::vector<std::string> out;
        for (auto* row : dynamic_cast<kplGui3dLogin2Controller*>(s.controller().login())->rows())
            out.push_back(row->properties()->name);
        return out;
    }
};

TEST_F(kplRuvoSceneTest, AnEmptyDatabaseListsOnlyTheDemoAndConnectsNothing) {
    tavtest::LogCapture log;
    auto& s = Make(true);
    EXPECT_EQ(Names(s), std::vector<std::string>{"Live Demo"});
    EXPECT_TRUE(session->starts.empty());
    EXPECT_TRUE(Setting::LoadAllLogins().empty());
    EXPECT_TRUE(log.Contains("Live Demo!"));
    EXPECT_FALSE(log.Contains("rovuzod")); // the demo account is never logged
}

TEST_F(kplRuvoSceneTest, TheFavouriteComesFirstAndIsConnectedOn18000WithoutBecomingCurrent) {
    Store("Office", 0);
    Store("Cabin", 0);
    Store("Home", 1);
    Store("Attic", 0);
    auto& s = Make(true);
    EXPECT_EQ(Names(s), (std::vector<std::string>{"Home", "Attic", "Cabin", "Office"}));
    ASSERT_EQ(session->starts.size(), 1u);
    EXPECT_EQ(session->starts[0].host, "Home.lan");
    EXPECT_EQ(session->starts[0].port, 18000);
    EXPECT_EQ(session->starts[0].password, "pw-Home");
    EXPECT_EQ(s.controller().login()->currentLogin(), nullptr);
}

TEST_F(kplRuvoSceneTest, TwoFavouritesConnectNothing) {
    Store("Home", 1);
    Store("Office", 1);
    Make(true);
    EXPECT_TRUE(session->starts.empty());
}

TEST_F(kplRuvoSceneTest, ListChangesWriteTheRowsAndKeepOrMoveTheLookupRow) {
    Store("Home", 0);
    auto& s = Make(false);
    auto* list = s.controller().login();
    auto p = std::make_shared<kplLogin2ItemProperties>();
    p->name = "Cabin";
    p->host = "cabin.lan";
    p->user = "ben";
    p->password = "secret";
    p->color = engine::Color(1, 0, 0, 1);
    p->nameColor = engine::Color(0, 0, 1, 0.5f);
    p->texture = kplGui3dSystem::skin()->backgroundSceneTexture();
    auto* row = list->AddLogin(p);
    ASSERT_NE(row, nullptr);
    list->onAddCallback()(list, row);
    auto login = Setting::LoadLogin("Cabin");
    ASSERT_TRUE(login);
    EXPECT_EQ(login->HOST(), "cabin.lan");
    EXPECT_EQ(login->PASSWORD(), "secret");
    EXPECT_EQ(login->FAVORITE(), 0);
    auto resources = Setting::LoadAllLoginsResources();
    auto res = std::find_if(resources.begin(), resources.end(), [](auto& r) { return r.NAME() == "Cabin"; });
    ASSERT_NE(res, resources.end());
    EXPECT_EQ(res->COLOR(), "FF0000FF");
    EXPECT_EQ(res->COLORNAME(), "0000FF80");
    EXPECT_FALSE(res->TEXTURE().has_value()); // the skin's texture is not stored

    // a picture of its own is stored as PNG
    auto picture = std::make_shared<engine::Texture2D>(2, 2);
    row->properties()->texture = picture;
    list->onChangedCallback()(list, row, *row->properties());
    resources = Setting::LoadAllLoginsResources();
    res = std::find_if(resources.begin(), resources.end(), [](auto& r) { return r.NAME() == "Cabin"; });
    ASSERT_TRUE(res->TEXTURE().has_value());
    ASSERT_GE(res->TEXTURE()->size(), 8u);
    EXPECT_EQ((*res->TEXTURE())[1], 'P');

    Setting::LoginResolve resolve;
    resolve.set_NAME("Cabin");
    resolve.set_DATA(R"({"serial":"S1","ip":"10.0.0.5:18000"})");
    Setting::SaveLoginResolve(resolve);
    // an edit that keeps the name keeps the lookup row
    kplLogin2ItemProperties before = *row->properties();
    row->properties()->host = "cabin2.lan";
    list->onChangedCallback()(list, row, before);
    EXPECT_EQ(Setting::LoadLogin("Cabin")->HOST(), "cabin2.lan");
    ASSERT_TRUE(Setting::LoadLoginResolve("Cabin"));
    // a rename moves it
    before = *row->properties();
    row->properties()->name = "Hut";
    list->onChangedCallback()(list, row, before);
    EXPECT_FALSE(Setting::LoadLogin("Cabin"));
    EXPECT_FALSE(Setting::LoadLoginResolve("Cabin"));
    ASSERT_TRUE(Setting::LoadLoginResolve("Hut"));
    EXPECT_EQ(Setting::LoadLoginResolve("Hut")->DATA(), resolve.DATA());
    // favourite, then removal
    row->properties()->favorite = true;
    list->onFavoriteCallback()(list, row);
    EXPECT_EQ(Setting::LoadLogin("Hut")->FAVORITE(), 1);
    list->onRemoveCallback()(list, row);
    EXPECT_FALSE(Setting::LoadLogin("Hut"));
    EXPECT_FALSE(Setting::LoadLoginResolve("Hut"));
}

TEST_F(kplRuvoSceneTest, AReadyDatabaseLeavesTheLookupRowOfTheCurrentConnection) {
    Store("Home", 0);
    auto& s = Make(false);
    auto* list = s.controller().login();
    auto* row = dynamic_cast<kplGui3dLogin2Controller*>(list)->rows()[0];
    // a tap on the row: it becomes the current one and starts
    row->onLoginCallback()(row);
    ASSERT_EQ(session->starts.size(), 1u);
    session->queue.push_back(FrameEvent(TextFrame(1010017, "TAV0000001")));
    auto& driver = s.controller().client()->driver();
    driver.UpdateQueueEvents();
    tavtest::LogCapture log;
    driver.onDbReadyCallback()(driver, "/data/TAV0000001.ruvo", "anna");
    const auto resolve = Setting::LoadLoginResolve("Home");
    ASSERT_TRUE(resolve);
    EXPECT_EQ(resolve->DATA(), R"({"serial":"TAV0000001","ip":"127.0.0.1:18000"})");
    EXPECT_TRUE(log.Contains("database ready: /data/TAV0000001.ruvo for user anna"));
    EXPECT_TRUE(list->item()->isActive()); // no floor-plan scene yet: the list stays
}

} // namespace
