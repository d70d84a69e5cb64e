// The access-control controller on the factory's real launcher row, pop-up and panel,
// with a tunnel manager on the scene's tunnel node: the requests it writes (decoded as
// the server reads them), the answers it takes and the ones it refuses, the panel's
// events as requests, the option button, the edit modes and Destroy.
#include "tests/controllers/actuators/ActuatorTestSupport.h"
#include "tests/support/testing/LogCapture.h"

#include "controllers/editing/vnEditUI.h"
#include "controllers/features/checkInMVController.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "platform/Crypto.h"
#include "services/vnISceneController.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/checkin/kplGui3dTavCheckInProController.h"
#include "widgets/rows/kplIGui3dTavRowCheckInProController.h"

#include <memory>
#include <string>
#include <vector>

using namespace controllers_test;

namespace {

using Object = engine::Handle<engine::SceneObject>;
Object ObjectOf(kplIGui3dBaseController* widget) {
    return widget && widget->item() ? Object(widget->item()->gameObject()) : Object();
}
bool Alive(const Object& o) { return o && !o->isDestroyRequested(); }

bool PopUpLayerShown() {
    engine::Camera* camera = kpl::Stage::Gui::System::fields().m_popupCamera.get();
    return camera && camera->sceneObject()->active();
}

using Parameters = tavtest::TunnelResponder::Parameters;

// A tunnel text whose parameter values stand as given (no Base64 added).
std::string Envelope(const std::string& plugin, const std::string& command, const std::string& sender,
                     const std::string& receiver, const std::string& reference, const Parameters& encoded) {
    kpl::JsonWriter w;
    w.BeginObject()
        .Member("plugin", plugin)
        .Member("command", command)
        .Member("sender", sender)
        .Member("receiver", receiver)
        .Member("timestamp", "03/15/2024 08:00:00")
        .Member("componentreference", reference);
    w.Key("parameters").BeginArray();
    for (const auto& [k, v] : encoded) w.BeginObject().Member("key", k).Member("value", v).EndObject();
    w.EndArray();
    w.EndObject();
    return w.Take();
}

Parameters Encoded(const Parameters& plain) {
    Parameters out;
    for (const auto& [k, v] : plain) out.emplace_back(k, platform::Base64Encode(v));
    return out;
}

const char* kUsers = R"([{"id":"u1","name":"Ann","surname":"O'Neil","phone":"","email":"","accessCodes":["4711"]}])";
const char* kZones =
    R"([{"id":"1","tav_id":"z1","name":"Hall","gates":[{"id":"","tav_id":"g7","name":"Front door"}]}])";
const char* kPermissions =
    R"([{"id":"p1","user":{"id":"u1","name":"Ann","surname":"O'Neil","phone":"","email":"","accessCodes":[]},)"
    R"("start":"05/15/2024 08:00","end":"05/15/2024 18:00","dayMask":"31","isDailyInterval":"False",)"
    R"("gates":[{"id":"","tav_id":"g7","name":"g7"},{"id":"","tav_id":"g9","name":"g9"}]}])";

class CheckInControllerTest : public ActuatorTest {
protected:
    void SetUp() override {
        ActuatorTest::SetUp();
        node.reference = "245";
        node.name = "Entrance";
        for (auto [zone, ref, name] : {std::tuple{&hall, "g7", "Front door"}, std::tuple{&yard, "g7", "Yard gate"}}) {
            auto* gate = new SG::AccessControlGate(&scene);
            gate->reference = ref;
            gate->name = name;
            gates.emplace_back(gate);
            zone->gates.push_back(gate);
        }
        node.zones = {&hall, &yard};
        vnEditUI::InstallOpener(
            [this](SG::Base* n, kplIGui3dBaseController*, bool, vnISceneController*) { opened.push_back(n); });
        row = vnFactory::CreateRowCheckIn("entrance").get();
        ASSERT_NE(row, nullptr);
    }
    void TearDown() override {
        controller.reset();
        vnUtility::set_editMode(EEditMode::Normal);
        vnEditUI::InstallOpener({});
        Frames(2);
        ActuatorTest::TearDown();
    }
    checkInMVController& Make() {
        controller =
            std::make_unique<checkInMVController>(&node, &tav, row, nullptr, std::nullopt, true, &sceneController);
        return *controller;
    }
    kplGui3dTavCheckInProController* Open() {
        row->onCheckInPopUpClick()(row);
        return dynamic_cast<kplGui3dTavCheckInProController*>(controller->checkInPopUp());
    }
    void Answer(const Parameters& plain) {
        Server(Envelope("checkin", "response", "TAV_Logic", "app-1", "245", Encoded(plain)));
    }
    std::vector<std::string> Keys() const {
        std::vector<std::string> out;
        for (const auto& m : written)
            for (const auto& [k, v] : m.parameters) out.push_back(k);
        return out;
    }

    SG::CheckIn node{&scene};
    SG::AccessControlZone hall{&scene}, yard{&scene};
    std::vector<std::unique_ptr<SG::AccessControlGate>> gates;
    kplIGui3dTavRowCheckInProController* row = nullptr;
    std::unique_ptr<checkInMVController> controller;
    std::vector<SG::Base*> opened;
};

TEST_F(CheckInControllerTest, EveryOpeningAsksForUsersPermissionsAndZonesInOrder) {
    auto& c = Make();
    EXPECT_TRUE(c.isValid());
    EXPECT_TRUE(written.empty()) << "nothing is asked before the pop-up opens";
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        written.clear();
        kplGui3dTavCheckInProController* panel = Open();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(c.popUp()->title(), "Entrance");
        EXPECT_TRUE(PopUpLayerShown());
        ASSERT_EQ(written.size(), 3u);
        const char* keys[] = {"get_users", "get_permissions", "get_zones"};
        for (std::size_t i = 0; i < 3; ++i) {
            const auto& m = written[i];
            EXPECT_TRUE(m.readable);
            EXPECT_EQ(m.plugin, "checkin");
            EXPECT_EQ(m.command, "request");
            EXPECT_EQ(m.sender, "app-1");
            EXPECT_EQ(m.receiver, "TAV_Logic");
            EXPECT_EQ(m.componentReference, "245");
            EXPECT_EQ(m.parameters, (Parameters{{keys[i], ""}}));
        }
        // the back arrow on the first page closes the pop-up through the panel
        const Object popUp = ObjectOf(c.popUp());
        c.popUp()->onClickBack()(c.popUp());
        Frames(2);
        EXPECT_FALSE(Alive(popUp));
        EXPECT_EQ(c.popUp(), nullptr);
        EXPECT_FALSE(PopUpLayerShown());
    }
}

TEST_F(CheckInControllerTest, AnswerKeysAreHandledInTheirOrderAndGatesTakeTheSceneNames) {
    auto& c = Make();
    kplGui3dTavCheckInProController* panel = Open();
    ASSERT_NE(panel, nullptr);
    Answer({{"get_zones", kZones}, {"get_users", kUsers}, {"get_permissions", kPermissions}});
    ASSERT_EQ(panel->zones()->size(), 1u);
    ASSERT_EQ(panel->users()->size(), 1u);
    EXPECT_EQ((*panel->users())[0]->name(), "Ann");
    ASSERT_EQ(panel->permissions()->size(), 1u);
    const auto& held = *(*panel->permissions())[0]->Gates();
    ASSERT_EQ(held.size(), 2u);
    // g7 is the reference of two scene gates: the first in zone order names it
    EXPECT_EQ(held[0].name(), "Front door");
    EXPECT_EQ(held[0].ID(), "g7");
    EXPECT_EQ(held[0].tav_id(), "g7");
    // no scene gate has g9: as received
    EXPECT_EQ(held[1].name(), "g9");
    EXPECT_EQ(held[1].ID(), "");
    EXPECT_EQ(panel->state(), ECheckInState::FirstPage);

    // a value that is no Base64 stops the answer there: earlier keys stand, later ones
    // are skipped, one log line without what was received
    tavtest::LogCapture log;
    const auto before = log.Lines().size();
    Server(Envelope("checkin", "response", "TAV_Logic", "app-1", "245",
                    {{"get_zones", platform::Base64Encode("[]")},
                     {"get_users", "%%% no base64 %%%"},
                     {"get_permissions", platform::Base64Encode("[]")}}));
    EXPECT_TRUE(panel->zones()->empty());
    EXPECT_EQ(panel->users()->size(), 1u);
    EXPECT_EQ(panel->permissions()->size(), 1u);
    EXPECT_EQ(log.Lines().size(), before + 1);
    EXPECT_EQ(log.Count("no base64"), 0u);
    EXPECT_EQ(log.Count("4711"), 0u);
    EXPECT_TRUE(c.isValid());
}

TEST_F(CheckInControllerTest, AnswersOfOthersAndWhileClosedChangeNothing) {
    auto& c = Make();
    kplGui3dTavCheckInProController* panel = Open();
    ASSERT_NE(panel, nullptr);
    const Parameters users = Encoded({{"get_users", kUsers}});
    const struct {
        const char* what;
        std::string text;
    } others[] = {
        {"another reference", Envelope("checkin", "response", "TAV_Logic", "app-1", "246", users)},
        {"another plug-in", Envelope("powermeter", "response", "TAV_Logic", "app-1", "245", users)},
        {"another receiver", Envelope("checkin", "response", "TAV_Logic", "app-2", "245", users)},
        {"a request", Envelope("checkin", "request", "TAV_Logic", "app-1", "245", users)},
        {"another sender", Envelope("checkin", "response", "app-2", "app-1", "245", users)},
    };
    for (const auto& o : others) {
        SCOPED_TRACE(o.what);
        Server(o.text);
        EXPECT_TRUE(panel->users()->empty());
    }
    // the plug-in's name in another letter case and the broadcast are taken
    Server(Envelope("CheckIn", "response", "TAV_Logic", "TAV_Broadcast", "245", users));
    EXPECT_EQ(panel->users()->size(), 1u);

    c.popUp()->onClickBack()(c.popUp());
    Frames(2);
    ASSERT_EQ(c.popUp(), nullptr);
    Answer({{"get_users", kUsers}});
    EXPECT_EQ(c.checkInPopUp(), nullptr);
    // the next opening starts from what the server sends then
    panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->users()->empty());
}

TEST_F(CheckInControllerTest, PanelEventsBecomeOneRequestEachWithTheRecordsAsJson) {
    tavtest::LogCapture log;
    Make();
    kplGui3dTavCheckInProController* panel = Open();
    ASSERT_NE(panel, nullptr);
    written.clear();
    CheckInUser user("Ann", "O'Neil", "555", "ann@example.org", std::vector<std::string>{"4711"});
    user.set_ID("u1");
    CheckInPermission permission(user, platform::DateTime(), platform::DateTime(), 127, true,
                                 std::vector<CheckInGate>{CheckInGate("g7", "Front door")});
    const std::vector<CheckInPermission> list{permission};
    panel->onAddNewUser()(panel, user);
    panel->onUpdateUser()(panel, user);
    panel->onDeleteUser()(panel, user);
    panel->onAddNewPermission()(panel, list);
    panel->onUpdatePermission()(panel, list);
    panel->onDeletePermission()(panel, list);
    const std::string u = CheckInUser::ToJSON(user), p = CheckInPermission::ToJSON(list);
    const Parameters expected[] = {{{"add_user", u}},        {{"update_user", u}},        {{"delete_user", u}},
                                   {{"add_permissions", p}}, {{"update_permissions", p}}, {{"delete_permissions", p}}};
    ASSERT_EQ(written.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(written[i].parameters, expected[i]) << i;
        EXPECT_EQ(written[i].command, "request");
        EXPECT_EQ(written[i].receiver, "TAV_Logic");
    }
    EXPECT_EQ(log.Count("4711"), 0u);
}

TEST_F(CheckInControllerTest, TheOptionButtonAddsWhatThePageOffersAndNothingElsewhere) {
    auto& c = Make();
    kplGui3dTavCheckInProController* panel = Open();
    ASSERT_NE(panel, nullptr);
    Answer({{"get_users", kUsers}});
    kplIGui3dTavPopUpProController* popUp = c.popUp();
    const auto option = [&] { popUp->onClickOptionButton()(popUp); };

    option(); // first page
    EXPECT_EQ(panel->state(), ECheckInState::FirstPage);
    EXPECT_EQ(panel->users()->size(), 1u);

    panel->ShowUsersPage(panel->users());
    EXPECT_TRUE(popUp->showOptionButton());
    option();
    EXPECT_EQ(panel->state(), ECheckInState::UserSettingsPage);
    EXPECT_EQ(panel->users()->size(), 2u);
    EXPECT_FALSE(popUp->showOptionButton());
    option(); // the settings page offers nothing
    EXPECT_EQ(panel->users()->size(), 2u);

    panel->ShowPermissions(panel->permissions());
    EXPECT_TRUE(popUp->showOptionButton());
    option();
    EXPECT_EQ(panel->state(), ECheckInState::PermissionSettingsPage);
    EXPECT_NE(panel->newPermission(), nullptr);

    const std::shared_ptr<CheckInUser> ann = (*panel->users())[0];
    panel->ShowAccessCodes(ann);
    option();
    EXPECT_EQ(ann->accessCodes()->size(), 2u);
    EXPECT_EQ(panel->state(), ECheckInState::UserAccessCodes);
}

TEST_F(CheckInControllerTest, EditUiTapOpensTheEditorAndFavoritesTapDoesNothing) {
    auto& c = Make();
    vnUtility::set_editMode(EEditMode::EditUI);
    EXPECT_TRUE(row->isTimerMode());
    row->onClickComponentCallback()();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], &node);
    vnUtility::set_editMode(EEditMode::Favorites);
    row->onClickComponentCallback()();
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(c.popUp(), nullptr);
    EXPECT_TRUE(written.empty());
    vnUtility::set_editMode(EEditMode::Normal);
    EXPECT_FALSE(row->isTimerMode());
}

TEST_F(CheckInControllerTest, DestroyWithThePopUpOpenRemovesItAndEveryHandler) {
    const std::size_t reloads = vnISceneController::onReloadScene().Count();
    const std::size_t tunnelHandlers = manager->onLogicDataProtocolMessageReceive().Count();
    auto& c = Make();
    ASSERT_NE(Open(), nullptr);
    const Object popUp = ObjectOf(c.popUp());
    EXPECT_TRUE(PopUpLayerShown());
    for (int twice = 0; twice < 2; ++twice) c.Destroy();
    Frames(2);
    EXPECT_FALSE(Alive(popUp));
    EXPECT_FALSE(PopUpLayerShown());
    EXPECT_EQ(vnISceneController::onReloadScene().Count(), reloads);
    EXPECT_EQ(manager->onLogicDataProtocolMessageReceive().Count(), tunnelHandlers);
    EXPECT_EQ(row->onCheckInPopUpClick().Count(), 0u);
    Answer({{"get_users", kUsers}}); // reaches nobody
    EXPECT_EQ(c.popUp(), nullptr);
}

TEST_F(CheckInControllerTest, ASceneReloadClosesTheOpenPopUp) {
    auto& c = Make();
    ASSERT_NE(Open(), nullptr);
    const Object popUp = ObjectOf(c.popUp());
    vnISceneController::onReloadScene()();
    Frames(2);
    EXPECT_FALSE(Alive(popUp));
    EXPECT_EQ(c.popUp(), nullptr);
    EXPECT_EQ(c.checkInPopUp(), nullptr);
    EXPECT_FALSE(PopUpLayerShown());
}

} // namespace
