// The notification manager on a stand-in notification service and viewer: registration
// of the saved accounts and of the push token against the loopback HTTP stub (per
// platform and edition, with bad token replies), the connection report, and received
// notifications shown as cards with the named node's icon.
#include "core/kplJson.h"
#include "core/storage/Setting.h"
#include "core/storage/kplAccount.h"
#include "core/storage/kplAccounts.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Texture2D.h"
#include "platform/Crypto.h"
#include "platform/Paths.h"
#include "scene/SceneGraphAll.h"
#include "services/vnFactory.h"
#include "services/vnNotificationManager.h"
#include "tests/services/ServicesTestSupport.h"
#include "tests/support/HttpStub.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dSkinPro.h"
#include "toolkit/panels/kplIGui3dNotificationViewerProController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

using namespace app_test;
using Setting = kpl::Storage::Data::Setting;
using SG = kpl::Ruvo::SceneGraph;
using Strings = std::vector<std::string>;

namespace {

// Drives a vnNotificationManager through a hand-fired notification service and judges it by what
// comes out: the requests an HTTP stub records, the captured log, and the cards a recording viewer
// keeps. The fixture gives each test a new settings database, canned server answers and a viewer
// factory; Save seeds accounts, and Connect starts the manager and raises a registration event.
// Requests are sent in the background, so tests read them through Requests, which waits first. The
// recorded list grows for the whole test, so a test that sends in several steps notes the size
// before a step and looks at what was added.
const std::string kDeviceId = "0123456789abcdef0123456789abcdef";
const std::string kToken = "dev-5f3a91";
const std::string kAccessToken = "acc-77e1c0";
const std::string kApiKey = "A93049669FD2ED65CF13CF0955D94449";
const std::string kCheckText = "shared-check-text";
// The longest wait Requests grants; a false answer from WaitRequests fails the test at that point.
constexpr std::chrono::seconds kBound{10};

// The events are handed out by reference and are public members, so a test plays the platform by
// calling one directly, as in service->registration("fcm", kToken). The manager's handlers have
// run when that call returns, which lets tests check the recorded calls on the next line.
class FakeService final : public platform::INotificationService {
public:
    platform::NotificationRegistrationEvent& onRegistration() override { return registration; }
    platform::NotificationClickedEvent& onNotificationClicked() override { return clicked; }
    platform::NotificationsReceivedEvent& onNotificationsReceived() override { return received; }
    bool Initialize(bool handles, int first, bool increasing) override {
        // The three arguments become one text so that a single comparison covers them:
        // std::to_string turns a bool into 0 or 1, so Initialize(true, 0, true) is kept as "1 0
        // 1".
        initialized.push_back(std::to_string(handles) + " " + std::to_string(first) + " " + std::to_string(increasing));
        return true;
    }
    bool enabled() const override { return isEnabled; }
    // Enabling only keeps the flag and raises no registration event; Connect raises that itself,
    // which lets a test leave it out.
    void set_enabled(bool e) override { isEnabled = e; }
    void SetBadgeNumber(int n) override { badges.push_back(n); }
    void CancelAllNotifications() override { ++cancels; }
    void PostLocalNotification(const std::string& title, const std::string& text, int id) override {
        posted.push_back(title + "|" + text + "|" + std::to_string(id));
    }

    platform::NotificationRegistrationEvent registration;
    platform::NotificationClickedEvent clicked;
    platform::NotificationsReceivedEvent received;
    bool isEnabled = false;
    Strings initialized, posted;
    std::vector<int> badges;
    int cancels = 0;
};

// A viewer that records its cards, on an item of its own.
class RecordingViewer final : public kplIGui3dNotificationViewerProController {
public:
    struct Card {
        std::string title, text;
        IconModel icon;
    };
    // The item needs a scene object with a collider before Init, and its callback exists to count
    // screen changes: the count tells one announcement per batch from one per card.
    RecordingViewer() {
        obj = engine::SceneObject::Create("viewer");
        auto* collider = obj->AddComponent<engine::BoxCollider>();
        collider->set_size({1, 1, 0});
        m_item.Init(obj, collider, this, 0);
        m_item.onScreenChangedCallback() += [this](float, float) { ++screenChanges; };
    }
    // Ends what Init began while m_item is still a live member.
    ~RecordingViewer() override { m_item.Term(); }
    // The interface asks for a mutable item from a const method. The cast is well defined because
    // the fixture creates the viewer as a non-const object.
    kplIGui3dItem* item() const override { return const_cast<kplGui3dItem*>(&m_item); }
    kplIGui3dMeshText* text() const override { return nullptr; }
    float zHeight() const override { return 0; }
    void Update() override { ++updates; }
    void Show() override {}
    void Hide() override {}
    void AddNotificationItem(const std::optional<std::string>& title, const std::optional<std::string>& message,
                             const IconModel* icon) override {
        // The icon is copied because the pointer is only lent for the call. A missing title or
        // text is kept as "?", which a comparison can tell from an empty one, and a null icon
        // becomes a default-constructed IconModel.
        cards.push_back({title.value_or("?"), message.value_or("?"), icon ? *icon : IconModel()});
    }
    kplGui3dNotificationViewerProEvent& onReadNotification() override { return m_onRead; }

    engine::SceneObject* obj = nullptr;
    std::vector<Card> cards;
    int updates = 0;
    int screenChanges = 0;

private:
    kplGui3dItem m_item;
    kplGui3dNotificationViewerProEvent m_onRead;
};

// A skin of the edition the test chooses.
class EditionSkin final : public kplGui3dSkinPro {
public:
    explicit EditionSkin(kplEGui3dSkinPro e) : edition(e) {}
    kplEGui3dSkinPro eSkin() const override { return edition; }
    // Public and changeable, so a test can switch editions on the installed skin object without
    // installing another.
    kplEGui3dSkinPro edition;
};

// What the manager reads of a server connection.
struct Session {
    // SendInfoToDravio is a template on the session type, so this struct needs matching method
    // names but no common base. The address, digest and serial are fixed; user and sceneRoot are
    // the parts tests vary.
    std::string currentAddress() const { return "192.168.1.20"; }
    std::string serverDbMd5() const { return "9e107d9d372bb6826bd81d3542a419d6"; }
    std::string userName() const { return user; }
    std::string serverSerial() const { return "SN 42"; }
    SG::Scene* scene() const { return sceneRoot; }
    std::string user = "ann";
    SG::Scene* sceneRoot = nullptr;
};

// Undoes percent encoding: for "%22" the two digits read as base 16 give 34, a double quote, and i
// += 2 with the loop's own step passes all three characters. A '+' stays a '+'. A '%' with fewer
// than two characters after it is copied as it stands, as in "a%2".
std::string Decode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The query values of a request target, decoded.
std::map<std::string, std::string> Query(const std::string& target) {
    // A repeated name keeps its last value. Tests read with operator[], so a parameter that was
    // not sent shows up as an empty text in the comparison.
    std::map<std::string, std::string> out;
    const auto q = target.find('?');
    if (q == std::string::npos) return out;
    std::string rest = target.substr(q + 1);
    while (!rest.empty()) {
        const auto amp = rest.find('&');
        // The split comes before the decoding, so an encoded ampersand stays inside its value:
        // "par2=ann%26co&par3=x" gives "ann&co" and "x". For the last pair amp is npos and substr
        // takes the whole rest.
        const std::string pair = rest.substr(0, amp);
        const auto eq = pair.find('=');
        // Only the first '=' separates, so a value may hold further ones. A pair without '='
        // becomes a name with an empty value.
        out[pair.substr(0, eq)] = eq == std::string::npos ? "" : Decode(pair.substr(eq + 1));
        rest = amp == std::string::npos ? "" : rest.substr(amp + 1);
    }
    return out;
}

// Inserts the texts unescaped, so a caller must pass them already in JSON form. The result is
// compared as text, which makes the order of the members part of the expectation.
std::string UserDocument(const std::string& user, const std::string& uid, const std::string& device) {
    return R"({"data":{"user":[{"username":")" + user + R"(","uid":")" + uid + R"(","device_id":")" + device +
           R"("}]}})";
}

class NotificationManagerTest : public AppTest {
protected:
    // The platform, skin, service and viewer factory are all in place before the manager is made,
    // so it meets the test's world from its first call. Tests that need another platform or
    // service change it before Connect.
    void SetUp() override {
        AppTest::SetUp();
        viewer = std::make_unique<RecordingViewer>();
        std::random_device rd;
        // Two random numbers in the name keep test processes that run at the same time out of each
        // other's folder.
        dir = std::filesystem::temp_directory_path() / ("tav-notify-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(dir);
        platform::SetUserDataDir(dir);
        NewDatabase();
        engine::Device::set_uniqueIdentifier(kDeviceId);
        engine::Device::set_platform(engine::EDevicePlatform::Android);
        kpl::Stage::Gui::System::fields().m_skin = skin;

        stub.Answer("/services/clientrequest.php", 200, "ok");
        stub.Answer("/services/updaterequest.php", 200, "ok");
        // The token in this answer is the one the following POST must carry as its bearer, so it
        // differs from the key that asks for it.
        stub.Answer("/api/token", 200, R"({"token":")" + kAccessToken + R"("})", "application/json");
        stub.Answer("/api/PushNotification", 200, "registered", "application/json");

        platform::NotificationService::Set(service);
        // The lambda captures the fixture and uses its viewer, so TearDown has to replace the
        // factory before the viewer goes.
        vnFactory::InstallCreateNotificationViewer([this](const std::string& name) {
            // As the app's factory makes it: over the app area, on the main layer,
            // aligned by the app alignment, laid out and named.
            kplIGui3dItem* item = viewer->item();
            item->set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
            item->set_layer(kpl::Stage::Gui::System::mainLayerID());
            item->AlignToScreen(vnScreen::AlignmentMode());
            viewer->Update();
            item->set_name(name);
            created.push_back(name);
            // The fixture's unique_ptr keeps owning the viewer, so the viewer must outlive the
            // manager that receives this reference.
            return kplControllerRef<kplIGui3dNotificationViewerProController>(viewer.get(), nullptr);
        });
        manager = std::make_unique<vnNotificationManager>();
        // Both base addresses lead to the same stub, which puts the two servers' requests into one
        // list whose order can be checked. The last value allows plain http, without which nothing
        // would reach the stub.
        manager->set_settings({stub.Url(""), stub.Url(""), kApiKey, kCheckText, true});
    }
    void TearDown() override {
        // The manager goes first, while the service and the viewer it may refer to still exist.
        // The viewer goes after the factory that captures it, and the base class is torn down
        // last.
        manager.reset();
        vnFactory::InstallCreateNotificationViewer({});
        platform::NotificationService::Set(nullptr);
        engine::Device::set_uniqueIdentifier("");
        Setting::set_pathDb("");
        platform::SetUserDataDir({});
        std::error_code ec;
        // The error_code overload does not throw, so a file that cannot be deleted does not fail
        // the test.
        std::filesystem::remove_all(dir, ec);
        viewer.reset();
        AppTest::TearDown();
    }
    void NewDatabase() {
        // The counter gives each call a file of its own, starting with setting1.ruvo from SetUp,
        // so a test can begin again without the accounts saved earlier.
        Setting::set_pathDb((dir / ("setting" + std::to_string(++databases) + ".ruvo")).string());
        Setting::Create();
    }
    void Save(const std::string& name, const std::string& user, const std::string& license,
              const std::string& notification) {
        kpl::kplAccount a;
        a.set_name(name);
        a.set_host("192.168.1.20");
        a.set_user(user);
        a.set_password("pw");
        a.set_notification(notification);
        // ASSERT_TRUE leaves only this helper, not the calling test; the failure is still
        // recorded.
        ASSERT_TRUE(kpl::kplAccounts().AddStorage(a));
        // The licence identifier comes with the account's cloud lookup answer.
        Setting::LoginResolve resolve;
        // The lookup answer is stored under the account's own name, the value the two records
        // share. An empty licence is still written, and such an account stays out of the user
        // document.
        resolve.set_NAME(name);
        resolve.set_DATA(kpl::JsonWriter().BeginObject().Member("license", license).EndObject().Take());
        ASSERT_TRUE(Setting::SaveLoginResolve(resolve));
    }
    // Connects the service, applies the switch and lets the service issue `token`.
    void Connect(const std::optional<std::string>& token = kToken) {
        // Init and the switch come before the event, since the manager has to be listening when
        // the identifier arrives. With std::nullopt the event is left out, and then connecting
        // sends no request at all.
        manager->Init(&model);
        manager->set_enableNotification(true);
        if (token) service->registration("fcm", *token);
    }
    std::vector<tavtest::HttpStub::Request> Requests() {
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value. The result holds everything recorded since the test began.
        EXPECT_TRUE(manager->WaitRequests(kBound));
        return stub.requests();
    }
    static Strings Lines(const std::vector<tavtest::HttpStub::Request>& requests) {
        Strings out;
        // The path comes without the query, so these lines compare the kind and order of requests,
        // while Query checks the parameters in the target.
        for (const auto& r : requests) out.push_back(r.method + " " + r.path);
        return out;
    }
    static void ExpectNoSecrets(const tavtest::LogCapture& log) {
        // Covers the identifier, both bearer values and the check text. The manager may log that
        // an identifier is set, but not the identifier.
        for (const std::string* s : {&kToken, &kAccessToken, &kApiKey, &kCheckText})
            EXPECT_FALSE(log.Contains(*s)) << *s;
    }

    std::filesystem::path dir;
    int databases = 0;
    tavtest::HttpStub stub;
    std::shared_ptr<FakeService> service = std::make_shared<FakeService>();
    std::shared_ptr<EditionSkin> skin = std::make_shared<EditionSkin>(kplEGui3dSkinPro::Tav);
    FakeMainController model;
    std::unique_ptr<RecordingViewer> viewer;
    Strings created;
    std::unique_ptr<vnNotificationManager> manager;
};

} // namespace

// Of three saved accounts one may reach the server: the second has an empty licence and the third
// is switched off, with the word in capitals to show that letter case does not matter.
TEST_F(NotificationManagerTest, AndroidRegistersTheWantedAccountsThenTheTokenWithItsBearerHeaders) {
    Save("Home", "ann", "L1", "true");
    Save("No licence", "bob", "", "true");
    Save("Off", "carl", "L3", "FALSE");
    tavtest::LogCapture log;
    Connect();
    EXPECT_EQ(service->initialized, (Strings{"1 0 1"}));
    const auto requests = Requests();
    // The order is a dependency: the access token fetched by the second request authorises the
    // third.
    ASSERT_EQ(Lines(requests),
              (Strings{"GET /services/clientrequest.php", "GET /api/token", "POST /api/PushNotification"}));

    auto q = Query(requests[0].target);
    EXPECT_EQ(q["par1"], kDeviceId);
    EXPECT_EQ(q["par2"], UserDocument("ann", "L1", kToken));
    EXPECT_EQ(q["par3"], "android");
    EXPECT_EQ(q["par4"], "_TAV");
    // The digest covers the device identifier followed by the check text, in that order, in
    // lower-case hex.
    EXPECT_EQ(q["par5"], platform::ToHexLower(platform::Sha1(kDeviceId + kCheckText)));
    // Looks at the raw target, because Decode passes unencoded characters through and would hide
    // missing encoding.
    EXPECT_EQ(requests[0].target.find_first_of("{\" "), std::string::npos) << requests[0].target;

    // Two different bearers: the configured key asks for an access token, and the token received
    // then accompanies the registration.
    EXPECT_EQ(requests[1].Header("Authorization"), "Bearer " + kApiKey);
    EXPECT_EQ(requests[2].Header("Authorization"), "Bearer " + kAccessToken);
    EXPECT_EQ(requests[2].body, R"({"deviceToken":"dev-5f3a91","applicationType":"tavremoteplusandroid"})");
    // rfind from position 0 is a prefix test, so a charset after the type is accepted.
    EXPECT_EQ(requests[2].Header("Content-Type").rfind("application/json", 0), 0u);

    // The logged document lacks the device_id member that the sent one has, which keeps the
    // identifier out of the log.
    EXPECT_TRUE(log.Contains(R"(UpdateState JSON --> {"data":{"user":[{"username":"ann","uid":"L1"}]}})"));
    // The identifier is logged by its length only: "dev-5f3a91" has 10 characters.
    EXPECT_TRUE(log.Contains("ID: <set, 10 characters> ProviderName: fcm"));
    ExpectNoSecrets(log);
}

TEST_F(NotificationManagerTest, TheUserDocumentHoldsTheIncludedAccountsEscaped) {
    engine::Device::set_platform(engine::EDevicePlatform::WindowsStoreX64); // no token registration
    Connect();
    struct Case {
        const char* what;
        std::vector<Strings> accounts; // name, user, licence, notification
        std::string document;
    };
    // Of the notification texts tried, "false" and "False" exclude an account while "" and "no"
    // include it. In the second case carl's empty text would include him, so it is the empty
    // licence that keeps him out. With nobody included the document is "{}", not an empty user
    // list.
    const Case cases[] = {
        {"no account", {}, "{}"},
        {"none included", {{"a", "ann", "L1", "false"}, {"b", "bob", "L2", "False"}, {"c", "carl", "", ""}}, "{}"},
        {"any other notification text includes",
         {{"a", "ann", "L1", ""}, {"b", "bob", "L2", "no"}},
         R"({"data":{"user":[{"username":"ann","uid":"L1","device_id":"dev-5f3a91"},)"
         R"({"username":"bob","uid":"L2","device_id":"dev-5f3a91"}]}})"},
        {"texts that need escaping", {{"a", "a\"b&c", "L#1", "true"}}, UserDocument("a\\\"b&c", "L#1", kToken)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without a new database the accounts of earlier cases would appear in the later
        // documents.
        NewDatabase();
        for (const Strings& a : c.accounts) Save(a[0], a[1], a[2], a[3]);
        // Connect has already sent a document of its own, so each case is measured from the count
        // reached before it.
        const std::size_t before = Requests().size();
        manager->UpdateState();
        const auto requests = Requests();
        ASSERT_EQ(requests.size(), before + 1);
        auto q = Query(requests.back().target);
        // The last case needs two layers: the quote is escaped for JSON, then the ampersand and
        // '#' are percent-encoded. A bare ampersand would end par2 early in Query.
        EXPECT_EQ(q["par2"], c.document);
        EXPECT_EQ(q["par3"], "wns");
    }
}

TEST_F(NotificationManagerTest, IPhoneRegistersTheDevelopmentTypeBeforeTheProductionType) {
    engine::Device::set_platform(engine::EDevicePlatform::IPhone);
    Save("Home", "ann", "L1", "");
    Connect();
    const auto requests = Requests();
    // Each application type fetches its own access token instead of reusing the first, hence five
    // requests for two types.
    ASSERT_EQ(Lines(requests), (Strings{"GET /services/clientrequest.php", "GET /api/token",
                                        "POST /api/PushNotification", "GET /api/token", "POST /api/PushNotification"}));
    EXPECT_EQ(Query(requests[0].target)["par3"], "ios");
    EXPECT_EQ(requests[2].body, R"({"deviceToken":"dev-5f3a91","applicationType":"tavremoteplusiosdev"})");
    EXPECT_EQ(requests[4].body, R"({"deviceToken":"dev-5f3a91","applicationType":"tavremoteplusios"})");
}

TEST_F(NotificationManagerTest, EditionsGiveTheirSuffixAndOnlySomeRegisterATokenType) {
    Connect(std::nullopt);
    // The fields are the edition, the suffix expected in par4 and the application type. An empty
    // type means that the edition sends its document but registers no token.
    const std::tuple<kplEGui3dSkinPro, std::string, std::string> cases[] = {
        {kplEGui3dSkinPro::Pendra, "_Lumeno", "pendraandroid"},
        {kplEGui3dSkinPro::TidalArc, "_TIDAL_ARC", "tidalarcandroid"},
        {kplEGui3dSkinPro::Sorel, "_TAV", ""},
        {kplEGui3dSkinPro::Morlanda_Quintel, "_TAV", ""},
        {kplEGui3dSkinPro::V9N, "_TAV", ""},
        {kplEGui3dSkinPro::Unknown, "_TAV", ""},
    };
    // Gives the manager its identifier by a direct call while the skin is still Tav. Whatever this
    // sends is waited for and counted in the first pass's `before`.
    manager->SendRegistrationId("fcm", kToken);
    for (const auto& [edition, suffix, type] : cases) {
        SCOPED_TRACE(suffix + " " + type);
        skin->edition = edition;
        const std::size_t before = Requests().size();
        manager->UpdateState();
        const auto requests = Requests();
        // Keeps only what this pass added. The cast is there because iterator offsets are signed
        // while the count is not.
        const std::vector<tavtest::HttpStub::Request> added(requests.begin() + static_cast<long>(before),
                                                            requests.end());
        ASSERT_FALSE(added.empty());
        EXPECT_EQ(Query(added[0].target)["par4"], suffix);
        // One request is the document alone; three are the document, the access token and the
        // registration.
        if (type.empty()) {
            EXPECT_EQ(added.size(), 1u);
        } else {
            ASSERT_EQ(added.size(), 3u);
            EXPECT_EQ(added[2].body, R"({"deviceToken":"dev-5f3a91","applicationType":")" + type + R"("})");
        }
    }
}

TEST_F(NotificationManagerTest, ABadTokenReplyEndsThatRegistrationQuietly) {
    Connect(std::nullopt);
    // In each case the POST must not follow: an empty body, a body that is not JSON, an array
    // instead of an object, a missing token and an empty one. The last reply holds a usable token
    // under status 401, so there the status alone has to stop it.
    const std::pair<int, std::string> replies[] = {
        {200, ""},
        {200, "not json"},
        {200, "[1,2]"},
        {200, R"({"other":"x"})"},
        {200, R"({"token":""})"},
        {401, R"({"token":")" + kAccessToken + R"("})"},
    };
    for (const auto& [status, body] : replies) {
        SCOPED_TRACE(body);
        stub.Answer("/api/token", status, body, "application/json");
        const std::size_t before = Requests().size();
        // Called directly, so no user document mixes into the count and the token request is the
        // single addition.
        manager->UpdateEndpoint(kToken, "tavremoteplusandroid");
        const auto requests = Requests();
        ASSERT_EQ(requests.size(), before + 1);
        EXPECT_EQ(requests.back().path, "/api/token");
    }
}

TEST_F(NotificationManagerTest, WithoutARegistrationIdentifierTheDocumentGoesButNoToken) {
    Save("Home", "ann", "L1", "true");
    tavtest::LogCapture log;
    Connect(std::nullopt);
    manager->UpdateState();
    const auto requests = Requests();
    ASSERT_EQ(Lines(requests), (Strings{"GET /services/clientrequest.php"}));
    // The device_id member stays in the document with an empty value rather than being dropped.
    EXPECT_EQ(Query(requests[0].target)["par2"], UserDocument("ann", "L1", ""));
    EXPECT_TRUE(log.Contains("UpdateEndpoint --> DEVICE TOKEN IS NULL"));
}

TEST_F(NotificationManagerTest, PlainHttpIsRefusedUnlessTheSettingsAllowIt) {
    Save("Home", "ann", "L1", "true");
    manager->set_settings({stub.Url(""), stub.Url(""), kApiKey, kCheckText, false});
    tavtest::LogCapture log;
    Connect();
    Session session;
    manager->SendInfoToDravio(&session);
    // Covers both ways out: the registration started by Connect and the connection report.
    EXPECT_TRUE(Requests().empty());
    EXPECT_TRUE(log.Contains("plain http, which the settings do not allow"));

    manager->set_settings({stub.Url(""), stub.Url(""), kApiKey, kCheckText, true});
    manager->UpdateState();
    // Three requests show that the identifier received while sending was refused has been kept:
    // the document, the access token and the registration all go out without a new event.
    EXPECT_EQ(Requests().size(), 3u);
    EXPECT_TRUE(log.Contains("warning"));
}

TEST_F(NotificationManagerTest, WithoutAServiceTheManagerStaysDisconnected) {
    // Replaces the service before Connect, so Init finds none. The calls below must then have no
    // effect: nothing is sent, no viewer is requested, and the switch still reads false after
    // being set to true.
    platform::NotificationService::Set(nullptr);
    Save("Home", "ann", "L1", "true");
    Connect(std::nullopt);
    Session session;
    manager->SendInfoToDravio(&session);
    manager->OnNotificationsReceived({platform::Notification{}});
    manager->TestLocalNotification();
    EXPECT_FALSE(manager->isConnected());
    EXPECT_FALSE(manager->enableNotification());
    EXPECT_TRUE(Requests().empty());
    EXPECT_TRUE(created.empty());
}

TEST_F(NotificationManagerTest, TheConnectionIsReportedAndReportedAgainForANewIdentifier) {
    Connect();
    tavtest::LogCapture log;
    Session session;
    // The ampersand shows that the user name is encoded; bare, it would split par2.
    session.user = "ann&co";
    const std::size_t before = Requests().size();
    manager->SendInfoToDravio(&session);
    service->registration("fcm", "dev-2");
    const auto all = Requests();
    const std::vector<tavtest::HttpStub::Request> requests(all.begin() + static_cast<long>(before), all.end());
    // At least three, since the access token and the registration may follow; the test is
    // concerned with the first three.
    ASSERT_GE(requests.size(), 3u);
    EXPECT_EQ(requests[0].path, "/services/updaterequest.php");
    auto q = Query(requests[0].target);
    EXPECT_EQ(q["par1"], "9e107d9d372bb6826bd81d3542a419d6");
    EXPECT_EQ(q["par2"], "ann&co");
    EXPECT_EQ(q["par3"], kToken);
    EXPECT_EQ(q["par4"], "SN 42");
    // the new identifier: reported again first, then the registration
    EXPECT_EQ(requests[1].path, "/services/updaterequest.php");
    EXPECT_EQ(Query(requests[1].target)["par3"], "dev-2");
    EXPECT_EQ(requests[2].path, "/services/clientrequest.php");
    EXPECT_TRUE(log.Contains("REQUEST --> " + stub.Url("/services/updaterequest.php")));
    // The address is logged without its query, which is where the identifier and the user name
    // travel.
    EXPECT_FALSE(log.Contains("par3"));
    ExpectNoSecrets(log);
}

TEST_F(NotificationManagerTest, ReceivedNotificationsBecomeCardsWithTheNamedNodesIconForTheConnectedUser) {
    SG graph;
    graph.InitWithoutParse();
    SG::Scene* scene = graph.scene();
    // Adopt hands the node to the scene, and the pointer it returns is only a view of it.
    auto* node = scene->Adopt(std::make_unique<SG::Switch>(scene));
    node->Init();
    node->reference = "17";
    SG::Icon icon;
    icon.srcId = "sheet";
    // Four different values expose a swap of size and offset or of the axes, and as binary
    // fractions they are exact, so they can be compared for equality.
    icon.textureTransform.size[0] = 0.25f;
    icon.textureTransform.size[1] = 0.5f;
    icon.textureTransform.offset[0] = 0.75f;
    icon.textureTransform.offset[1] = 0.125f;
    icon.enableColors = true;
    icon.color = {10, 20, 30, 40};
    node->icons.push_back(icon);
    // Nothing was parsed, so the reference table is filled by hand; "17" in a notification finds
    // the node here.
    scene->components["17"].push_back(node);
    kpl::Stage::ResourcesManager resources;
    // The name has to equal the icon's srcId, which is how the picture is found.
    auto texture = resources.CreateTexture2D("sheet", engine::Texture2D::Create(2, 2)->EncodeToPNG());
    ASSERT_TRUE(texture);
    model.resourcesManager = &resources;

    auto note = [](int id, std::string users, std::string reference = "17") {
        platform::Notification n;
        n.id = id;
        n.title = "T" + std::to_string(id);
        n.text = "text " + std::to_string(id);
        // The users entry is itself JSON text inside a string, so a test can pass a list that is
        // mixed or no list at all.
        n.userData = std::map<std::string, std::string>{{"reference_component", reference}, {"users", users}};
        return n;
    };
    tavtest::LogCapture log;
    Connect();
    const IconModel fallback = IconModel::NotificationDefaultIcon();
    auto isDefault = [&](const IconModel& m) {
        return m.Icon() == fallback.Icon() && m.IconTextureSize() == fallback.IconTextureSize() &&
               m.IconTextureColor() == fallback.IconTextureColor();
    };

    // before any connection: the default icon
    service->received({note(1, R"(["ann"])")});
    ASSERT_EQ(created, (Strings{"_notificationViewer"}));
    ASSERT_EQ(viewer->cards.size(), 1u);
    EXPECT_TRUE(isDefault(viewer->cards[0].icon));
    EXPECT_EQ(viewer->screenChanges, 1);
    const engine::Vector3 size = viewer->item()->size();
    EXPECT_FLOAT_EQ(size.x, vnScreen::AppWidth());
    EXPECT_FLOAT_EQ(size.y, vnScreen::AppHeight());
    EXPECT_FLOAT_EQ(viewer->item()->transform()->localPosition().z, -99);

    Session session;
    session.sceneRoot = scene;
    manager->SendInfoToDravio(&session);
    // One batch, one variation each: note 2 matches, 3 names another user, 4 mixes a number into a
    // list that still holds ann, 5 refers to a node that does not exist, and 6 has no readable
    // list. Each still becomes a card; only the icon differs.
    service->received({note(2, R"(["ann"])"), note(3, R"(["bob"])"), note(4, R"([1, "ann"])"),
                       note(5, R"(["ann"])", "99"), note(6, "not a list")});
    ASSERT_EQ(viewer->cards.size(), 6u);
    Strings titles;
    for (const auto& c : viewer->cards) titles.push_back(c.title + "/" + c.text);
    EXPECT_EQ(titles, (Strings{"T1/text 1", "T2/text 2", "T3/text 3", "T4/text 4", "T5/text 5", "T6/text 6"}));
    // Indexes count from the card of the first batch, so 1 and 3 are notes 2 and 4, while 2, 4 and
    // 5 below are notes 3, 5 and 6.
    for (const int matched : {1, 3}) {
        const IconModel& m = viewer->cards[static_cast<std::size_t>(matched)].icon;
        EXPECT_EQ(m.Icon(), texture);
        EXPECT_EQ(m.IconTextureSize(), engine::Vector3(0.25f, 0.5f, 0));
        EXPECT_EQ(m.IconTextureOffset(), engine::Vector3(0.75f, 0.125f, 0));
        // The colour keeps its red, green and blue, but the node's alpha of 40 becomes 255.
        EXPECT_EQ(m.IconTextureColor(), engine::Color32(10, 20, 30, 255));
    }
    for (const int other : {2, 4, 5}) EXPECT_TRUE(isDefault(viewer->cards[static_cast<std::size_t>(other)].icon));
    EXPECT_EQ(viewer->screenChanges, 2); // once per batch
    EXPECT_EQ(created.size(), 1u);

    // a session that goes is forgotten: its user no longer matches
    manager->SendInfoToDravio<Session>(nullptr);
    service->received({note(7, R"(["ann"])")});
    ASSERT_EQ(viewer->cards.size(), 7u);
    EXPECT_TRUE(isDefault(viewer->cards[6].icon));

    // Raises the viewer's read event by hand; the manager answers by setting the badge to 0.
    viewer->onReadNotification()(viewer.get(), false);
    EXPECT_EQ(service->badges, (std::vector<int>{0}));
    ExpectNoSecrets(log);
    EXPECT_TRUE(Requests().size() >= 1u);
}

TEST_F(NotificationManagerTest, AClickClearsTheBadgeAndTheShownNotifications) {
    platform::Notification n;
    service->clicked(n); // not connected yet
    EXPECT_TRUE(service->badges.empty());
    Connect(std::nullopt);
    service->clicked(n);
    // A single 0 also shows that the click before Connect was dropped and not handled later.
    EXPECT_EQ(service->badges, (std::vector<int>{0}));
    EXPECT_EQ(service->cancels, 1);
    manager->TestLocalNotification();
    EXPECT_EQ(service->posted, (Strings{"TEST|LOCAL NOTIFICATIONS TEST|1"}));
}
