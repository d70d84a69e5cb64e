// The floor-plan client's entry scene on a temporary settings database: the list it
// fills, the automatic connection of the single favourite, the rows each list change
// writes, and the cloud-lookup row a connection leaves once its database is ready.
#include "tests/floorplan/FloorPlanTestSupport.h"

#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/render/Texture2D.h"
#include "floorplan/client/kplIRuvoClientController.h"
#include "floorplan/client/kplRuvoClient.h"
#include "floorplan/client/kplRuvoScene.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplSystem.h"
#include "toolkit/login/kplGui3dLogin2Controller.h"
#include "toolkit/login/kplIGui3dLogin2ItemController.h"
#include "toolkit/login/kplLogin2ItemProperties.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace floorplan_test;
using Setting = kpl::Storage::Data::Setting;

// The host and password come from the name, so Store("Home", 1) gives "Home.lan" and "pw-Home",
// which the tests later compare against. The ASSERT_TRUE needs a void function, and its failure
// leaves only this helper: the calling test runs on.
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
    // Logins that the scene is to list at start must be stored before this call, because the list
    // is filled while the two frames run.
    kplRuvoScene& Make(bool autoConnect) {
        auto* scene = engine::SceneObject::Create("kplRuvoScene")->AddComponent<kplRuvoScene>();
        // The flag has to be in place before the first frame, as the decision to connect a
        // favourite falls during the scene's first run.
        scene->controller().set_autoConnect(autoConnect);
        Frames(2); // its first run
        return *scene;
    }
    // Returns the names in row order, so a comparison with its result checks the sorting as well
    // as the content. The cast reaches rows() on the concrete controller and is not checked:
    // another implementation behind login() would give a null pointer here.
    static std::vector<std::string> Names(kplRuvoScene& s) {
        std::vector<std::string> out;
        for (auto* row : dynamic_cast<kplGui3dLogin2Controller*>(s.controller().login())->rows())
            out.push_back(row->properties()->name);
        return out;
    }
};

TEST_F(kplRuvoSceneTest, AnEmptyDatabaseListsOnlyTheDemoAndConnectsNothing) {
    // Capturing starts before Make, since the messages looked for below are written while the
    // scene starts.
    tavtest::LogCapture log;
    auto& s = Make(true);
    EXPECT_EQ(Names(s), std::vector<std::string>{"Live Demo"});
    EXPECT_TRUE(session->starts.empty());
    // The demo row exists in the list alone; showing it must not write a login to the database.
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
    // The logins were stored as Office, Cabin, Home, Attic. The favourite moves to the front and
    // the other three follow by name; the demo row is not listed once there are stored logins.
    EXPECT_EQ(Names(s), (std::vector<std::string>{"Home", "Attic", "Cabin", "Office"}));
    ASSERT_EQ(session->starts.size(), 1u);
    EXPECT_EQ(session->starts[0].host, "Home.lan");
    // The stored host carries no port, so 18000 is supplied on the way to the session.
    EXPECT_EQ(session->starts[0].port, 18000);
    EXPECT_EQ(session->starts[0].password, "pw-Home");
    EXPECT_EQ(s.controller().login()->currentLogin(), nullptr);
}

// The status label shows the connection's name from the driver's first report on, for
// the favourite connected at start (which never becomes the list's current row) as for
// a tapped row.
TEST_F(kplRuvoSceneTest, TheStatusLabelNamesTheConnectionFromItsStart) {
    Store("Home", 1);
    Store("Cabin", 0);
    auto& s = Make(true);
    kplIRuvoClientController* client = s.controller().client();
    ASSERT_TRUE(client && client->view() && client->view()->text());
    auto& driver = client->driver();
    // The start report is invoked by hand with the driver itself as argument; the label text is
    // checked right after, with no frame run in between.
    driver.onStartCallback()(driver);
    // The trailing space is part of the label's text, and the comparison is exact.
    EXPECT_EQ(client->view()->text()->text(), "Home ");

    // The favourite's connection is ended first, so the second start report belongs to the tapped
    // row alone.
    client->LoginStop();
    // Home is the favourite and takes index 0, which leaves Cabin at index 1. The assertion below
    // stops the test if that order ever changes.
    auto* row = dynamic_cast<kplGui3dLogin2Controller*>(s.controller().login())->rows()[1];
    ASSERT_EQ(row->properties()->name, "Cabin");
    row->onLoginCallback()(row);
    driver.onStartCallback()(driver);
    EXPECT_EQ(client->view()->text()->text(), "Cabin ");
}

// The status label's text is 0.7 of the classic widgets' font and the label as high as
// its controller's size says, on a short landscape screen too: there the text is legible
// as it is.
TEST_F(kplRuvoSceneTest, TheStatusLabelKeepsItsOwnFontAndHeight) {
    Store("Home", 1);
    auto& s = Make(true);
    kplIRuvoClientController* client = s.controller().client();
    ASSERT_TRUE(client && client->view() && client->view()->text() && client->view()->item());
    // The screen size is set before the start report, so the label text is produced for this
    // screen. The pixel computation below reads the system height after the change too.
    engine::Screen::SetSize(1280, 720);
    client->driver().onStartCallback()(client->driver());
    const float font = 0.7f * kplGui3dSystem::fontSize();
    // The font size is turned into pixels by half the screen height: at a height of 720, a font
    // size of 0.1 would be 36 pixels.
    const float pixels = font * static_cast<float>(kpl::Stage::kplSystem::height()) / 2;
    // This is a precondition, not the result under test. On a screen where the size fell to the
    // limit or below, the font comparison that follows would no longer be about this case, so the
    // test stops.
    ASSERT_GT(pixels, kplRuvoClient::kLegibleEmPixels) << "a screen on which the label's own size is legible";
    EXPECT_NEAR(font, client->view()->text()->fontSize(), 1e-6f);
    EXPECT_NEAR(client->size().y, client->view()->item()->size().y, 1e-6f);
}

TEST_F(kplRuvoSceneTest, TwoFavouritesConnectNothing) {
    Store("Home", 1);
    Store("Office", 1);
    // Automatic connection is on, so the empty list of starts is due to the second favourite and
    // not to the flag.
    Make(true);
    EXPECT_TRUE(session->starts.empty());
}

TEST_F(kplRuvoSceneTest, ListChangesWriteTheRowsAndDropTheLookupRow) {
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
    // AddLogin returns the new row, or null, on which the test stops. The test then calls the add
    // callback itself, and the database is read only after that.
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
    // Colours are stored as RRGGBBAA in hex. The alpha of 0.5 gives 127.5 of 255 and is rounded up
    // to 128, hence 80; cutting it off would give 7F.
    EXPECT_EQ(res->COLORNAME(), "0000FF80");
    EXPECT_FALSE(res->TEXTURE().has_value()); // the skin's texture is not stored

    // a picture of its own is stored as PNG
    auto picture = std::make_shared<engine::Texture2D>(2, 2);
    row->properties()->texture = picture;
    // The third argument is the row's state before the edit. Here it is the current state itself,
    // so old and new are equal and the picture must be written all the same.
    list->onChangedCallback()(list, row, *row->properties());
    resources = Setting::LoadAllLoginsResources();
    // The search is repeated because assigning to resources invalidates the earlier iterator.
    res = std::find_if(resources.begin(), resources.end(), [](auto& r) { return r.NAME() == "Cabin"; });
    ASSERT_TRUE(res->TEXTURE().has_value());
    // Eight bytes is the length of the PNG signature, whose second byte is the letter P. The size
    // check also keeps the index below in range.
    ASSERT_GE(res->TEXTURE()->size(), 8u);
    EXPECT_EQ((*res->TEXTURE())[1], 'P');

    Setting::LoginResolve resolve;
    resolve.set_NAME("Cabin");
    resolve.set_DATA(R"({"serial":"S1","ip":"10.0.0.5:18000"})");
    Setting::SaveLoginResolve(resolve);
    // another host is another server: the old server's lookup row goes
    kplLogin2ItemProperties before = *row->properties();
    row->properties()->host = "cabin2.lan";
    list->onChangedCallback()(list, row, before);
    EXPECT_EQ(Setting::LoadLogin("Cabin")->HOST(), "cabin2.lan");
    EXPECT_FALSE(Setting::LoadLoginResolve("Cabin"));
    // so does a rename that keeps host and user
    Setting::SaveLoginResolve(resolve);
    // The copy is taken again before the rename: it carries the old name "Cabin", under which the
    // stored login is still found, while the row already says "Hut".
    before = *row->properties();
    row->properties()->name = "Hut";
    list->onChangedCallback()(list, row, before);
    EXPECT_FALSE(Setting::LoadLogin("Cabin"));
    ASSERT_TRUE(Setting::LoadLogin("Hut"));
    // The host from the earlier edit survives the rename, so the login moves as a whole to its new
    // name.
    EXPECT_EQ(Setting::LoadLogin("Hut")->HOST(), "cabin2.lan");
    EXPECT_FALSE(Setting::LoadLoginResolve("Cabin"));
    EXPECT_FALSE(Setting::LoadLoginResolve("Hut"));
    // favourite, then removal
    row->properties()->favorite = true;
    // The property is set first and the callback called after it, as the callback receives the row
    // and no separate value.
    list->onFavoriteCallback()(list, row);
    EXPECT_EQ(Setting::LoadLogin("Hut")->FAVORITE(), 1);
    list->onRemoveCallback()(list, row);
    EXPECT_FALSE(Setting::LoadLogin("Hut"));
    EXPECT_FALSE(Setting::LoadLoginResolve("Hut"));
}

TEST_F(kplRuvoSceneTest, AnyEditDeletesTheLookupRow) {
    const std::string data = R"({"serial":"S1","ip":"10.0.0.5:18000"})";
    // There is no field for the expected outcome because it is the same in each case: no lookup
    // row under either name, even when nothing was edited.
    const struct {
        const char* what;
        std::function<void(kplLogin2ItemProperties&)> edit;
        bool hutHasARow; // another connection's lookup row under the name "Hut"
    } cases[] = {
        {"nothing", [](auto&) {}, false},
        {"host", [](auto& p) { p.host = "cabin2.lan"; }, false},
        {"host in other letters", [](auto& p) { p.host = "Cabin.lan"; }, false},
        {"user", [](auto& p) { p.user = "carl"; }, false},
        {"password", [](auto& p) { p.password = "other"; }, false},
        {"favourite and colour", [](auto& p) { p.favorite = true, p.color = engine::Color(0, 1, 0, 1); }, false},
        {"name", [](auto& p) { p.name = "Hut"; }, false},
        {"name onto a name holding a lookup row", [](auto& p) { p.name = "Hut"; }, true},
        {"name and host", [](auto& p) { p.name = "Hut", p.host = "hut.lan"; }, false},
    };
    auto& s = Make(false);
    auto* list = s.controller().login();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one scene and database, so rows of the previous case are cleared first.
        // On the first pass neither name is in the list, and RemoveLogin has to accept that.
        for (const char* name : {"Cabin", "Hut"}) list->RemoveLogin(name);
        for (const char* name : {"Cabin", "Hut"}) Setting::DeleteLoginResolve(name);
        auto p = std::make_shared<kplLogin2ItemProperties>();
        p->name = "Cabin";
        p->host = "cabin.lan";
        p->user = "ben";
        p->password = "secret";
        auto* row = list->AddLogin(p);
        ASSERT_NE(row, nullptr);
        list->onAddCallback()(list, row);
        // The lookup row is saved after the add callback, because that callback itself drops a
        // lookup row under the new name. Saved earlier, it would be gone before the edit and the
        // case would prove nothing.
        Setting::LoginResolve resolve;
        resolve.set_NAME("Cabin");
        resolve.set_DATA(data);
        Setting::SaveLoginResolve(resolve);
        if (c.hutHasARow) {
            resolve.set_NAME("Hut");
            Setting::SaveLoginResolve(resolve);
        }

        // This must be a copy by value: the edit changes the row's live properties, and a
        // reference would show the new state as the old one.
        const kplLogin2ItemProperties before = *row->properties();
        c.edit(*row->properties());
        list->onChangedCallback()(list, row, before);
        ASSERT_TRUE(Setting::LoadLogin(row->properties()->name)); // the edit itself is stored
        // Both names are checked because a rename touches two. In the case with a row under "Hut",
        // both lookup rows exist before the edit and both must be gone.
        for (const char* name : {"Cabin", "Hut"}) EXPECT_FALSE(Setting::LoadLoginResolve(name)) << name;
    }
}

TEST_F(kplRuvoSceneTest, AConnectionMovedToAnotherHostStartsNoLookupOfTheOldServer) {
    Store("Cabin", 0);
    Setting::LoginResolve resolve;
    resolve.set_NAME("Cabin");
    resolve.set_DATA(R"({"serial":"S1","ip":"10.0.0.5:18000"})");
    Setting::SaveLoginResolve(resolve);
    // a lookup row left under a name (a connection of another client, or the demo's)
    resolve.set_NAME("Hut");
    Setting::SaveLoginResolve(resolve);
    auto& s = Make(false);
    auto* list = s.controller().login();
    auto* row = dynamic_cast<kplGui3dLogin2Controller*>(list)->rows()[0];
    const kplLogin2ItemProperties before = *row->properties();
    row->properties()->host = "new-server.lan";
    row->properties()->user = "carl";
    row->properties()->password = "carls-pw";
    list->onChangedCallback()(list, row, before);

    row->onLoginCallback()(row);
    // Automatic connection is off and the edit starts nothing, so the single start comes from the
    // tap and carries the edited host.
    ASSERT_EQ(session->starts.size(), 1u);
    EXPECT_EQ(session->starts[0].host, "new-server.lan");
    // no lookup: nothing can send carl's password to the old server's address
    EXPECT_FALSE(s.controller().clientComponent()->isLookingUp());

    // a new row under a name that still has a lookup row does not take it over
    auto p = std::make_shared<kplLogin2ItemProperties>(*row->properties());
    p->name = "Hut";
    auto* hut = list->AddLogin(p);
    ASSERT_NE(hut, nullptr);
    // The name must have been taken over unchanged. Under any other name the row would not meet
    // the leftover lookup row, and the last check would not test the add callback.
    ASSERT_EQ(hut->properties()->name, "Hut");
    list->onAddCallback()(list, hut);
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
    // The text queued here comes back as the serial in the stored data. UpdateQueueEvents has to
    // take it from the queue before the database is reported ready.
    session->queue.push_back(FrameEvent(TextFrame(1010017, "TAV0000001")));
    auto& driver = s.controller().client()->driver();
    driver.UpdateQueueEvents();
    tavtest::LogCapture log;
    driver.onDbReadyCallback()(driver, "/data/TAV0000001.ruvo", "anna");
    const auto resolve = Setting::LoadLoginResolve("Home");
    ASSERT_TRUE(resolve);
    // The address is the numeric one with its port, not the stored host "Home.lan". The text is
    // compared as a whole, so key order and the lack of spaces count.
    EXPECT_EQ(resolve->DATA(), R"({"serial":"TAV0000001","ip":"127.0.0.1:18000"})");
    EXPECT_TRUE(log.Contains("database ready: /data/TAV0000001.ruvo for user anna"));
    EXPECT_TRUE(list->item()->isActive()); // no floor-plan scene yet: the list stays
}

TEST_F(kplRuvoSceneTest, ARowEditedToAnotherHostWhileConnectingGetsNoLookupRowOfTheOldServer) {
    Store("Home", 0);
    auto& s = Make(false);
    auto* list = s.controller().login();
    auto* row = dynamic_cast<kplGui3dLogin2Controller*>(list)->rows()[0];
    row->onLoginCallback()(row); // connecting to Home.lan as anna
    const struct {
        const char* what;
        std::function<void(kplLogin2ItemProperties&)> edit;
        // Whether the ready database may write the lookup row. Host and user must still match
        // those the connection was started with; a changed password does not matter.
        bool written;
    } cases[] = {
        {"password only", [](auto& p) { p.password = "typed-again"; }, true},
        {"host", [](auto& p) { p.host = "elsewhere.lan"; }, false},
        {"user", [](auto& p) { p.user = "carl"; }, false},
    };
    auto& driver = s.controller().client()->driver();
    // The serial is delivered once, before the loop, and serves all three cases, since the
    // connection stays the same throughout.
    session->queue.push_back(FrameEvent(TextFrame(1010017, "TAV0000001")));
    driver.UpdateQueueEvents();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const kplLogin2ItemProperties before = *row->properties();
        kplLogin2ItemProperties edited = before;
        c.edit(edited);
        *row->properties() = edited;
        list->onChangedCallback()(list, row, before);
        // Deleted after the change callback and before the ready report, so a row found below can
        // only come from that report.
        Setting::DeleteLoginResolve("Home");
        driver.onDbReadyCallback()(driver, "/data/TAV0000001.ruvo", "anna");
        EXPECT_EQ(Setting::LoadLoginResolve("Home").has_value(), c.written);
        *row->properties() = before; // the next case edits the row as started
        // The roles are swapped: the edited state is now the old one. This puts the stored login
        // back as well, so each case begins with a row that matches the running connection.
        list->onChangedCallback()(list, row, edited);
    }
}

} // namespace
