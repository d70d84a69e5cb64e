/*
 * Runs the entry scene: a list of stored connections, one client whose driver reports progress,
 * and at most one floor-plan scene built from the project database. Init makes the list and the
 * client and subscribes to both. A row's start event begins a login, the driver's database-ready
 * event leads to build_scene, and later refreshes and frames are passed on to that scene. Logout,
 * a failed build, a stopped login and Term all go through LoginStop and destroy_scene. The scene
 * comes from a factory shared by all controllers, hence the mutex around it.
 */
#include "floorplan/client/kplRuvoSceneController.h"

#include "core/Console.h"
#include "core/kplJson.h"
#include "core/storage/Setting.h"
#include "core/storage/kplAccounts.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Texture2D.h"
#include "floorplan/client/kplRuvoClient.h"
#include "floorplan/client/kplRuvoSettings.h"
#include "platform/LogText.h"
#include "platform/Paths.h"
#include "protocol/ProjectDatabaseFiles.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplMathUtility.h"
#include "toolkit/core/kplSystem.h"
#include "toolkit/login/kplGui3dLogin2.h"
#include "toolkit/login/kplIGui3dLogin2ItemController.h"
#include "toolkit/login/kplLogin2ItemProperties.h"

#include <algorithm>
#include <exception>
#include <mutex>

namespace {

using Setting = kpl::Storage::Data::Setting;
using kpl::Ruvo::DriverTav;

// Guards g_factory. Readers copy the factory under the lock and call the copy after releasing it,
// so a factory that itself calls set_scenePlantFactory does not deadlock on this non-recursive
// mutex.
std::mutex g_factoryMutex;
kplRuvoSceneController::ScenePlantFactory g_factory;

// Null when there is no skin. store_row compares against this pointer to tell a row's own picture
// from the default one.
std::shared_ptr<engine::Texture2D> SkinBackground() {
    kplIGui3dSkinPro* skin = kplGui3dSystem::skin();
    return skin ? skin->backgroundSceneTexture() : nullptr;
}

// A null row, or one without the slide button or its text, is ignored.
void ShowLabel(kplIGui3dLogin2ItemController* row, const std::string& text) {
    kplIGui3dButtonController* label = row ? row->slideItem() : nullptr;
    if (!label || !label->text()) return;
    label->text()->set_text(text);
    label->text()->Update();
}

// Falls back to opaque white on unreadable text. Without the catch, one bad stored colour would
// end fill_list and reach Init's handler, so the remaining rows and the client would not be made.
engine::Color ColorOrWhite(const std::string& hex) {
    try {
        return kplMathUtility::ColorFromHex(hex);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine("A stored connection colour does not read: " + platform::BoundLogText(hex));
        return engine::Color(1, 1, 1, 1);
    }
}

} // namespace

// Affects scenes built later; one already shown stays. An empty factory is allowed: onDbReady then
// leaves the list visible, and build_scene stops after removing the old scene and logging.
void kplRuvoSceneController::set_scenePlantFactory(ScenePlantFactory factory) {
    std::lock_guard lock(g_factoryMutex);
    g_factory = std::move(factory);
}

kplRuvoSceneController::~kplRuvoSceneController() = default;

// m_loginView is a plain pointer into the object behind m_loginObject, so it is handed out only
// while that handle holds an object. Callers must test for null.
kplIGui3dLogin2Controller* kplRuvoSceneController::login() const { return m_loginObject ? m_loginView : nullptr; }

kplRuvoClient* kplRuvoSceneController::clientComponent() const { return m_client.get(); }

kplIRuvoClientController* kplRuvoSceneController::client() const {
    return m_client ? m_client->kplController() : nullptr;
}

// This is the list's current row, not necessarily the one the running login started from, which is
// why onDbReady checks host and user before it stores anything under the row's name.
kplIGui3dLogin2ItemController* kplRuvoSceneController::current_row() const {
    kplIGui3dLogin2Controller* list = login();
    return list ? list->currentLogin() : nullptr;
}

// Sizes the list to the camera's view width, capped at kMaxListWidth, and centres it. Without a
// main camera the cap itself is the width. Both results depend on the view, so this runs again on
// each screen change.
void kplRuvoSceneController::place_list() {
    kplIGui3dLogin2Controller* list = login();
    if (!list || !list->item()) return;
    float width = kMaxListWidth;
    if (auto* camera = kpl::Stage::Gui::System::mainCamera()) width = std::min(camera->worldViewDelta().x, width);
    list->item()->set_size({width, 2, 0});
    list->item()->AlignToScreen(kplAlignUtility::EMode::Center);
}

// The order matters: the list must exist before fill_list, and the client before its driver can be
// subscribed to. A throw ends the set-up at that point with a log line, and what the members
// already hold is left for Term.
void kplRuvoSceneController::Init(engine::Transform* parent) {
    try {
        m_parent = parent;
        const kplGui3dSystem::Widget w = kplGui3dSystem::Create3d("Create3dLogin2");
        // The cast gives null both for a missing controller and for one of another type, so one
        // test covers both.
        m_loginView = dynamic_cast<kplIGui3dLogin2Controller*>(w.controller);
        if (!m_loginView) throw std::runtime_error("the connection list was not made");
        m_loginObject = w.component->sceneObject();
        m_loginObject->set_name("m_loginView");
        if (parent) m_loginObject->transform().SetParent(parent, false);
        place_list();
        m_loginView->Update();
        // The lambda captures this, so Term must disconnect it before the controller goes. It asks
        // login() anew at each change because the list may be gone by then.
        m_screenChanged = kpl::Stage::kplSystem::onScreenChangedCallback().Connect([this] {
            place_list();
            if (kplIGui3dLogin2Controller* l = login()) l->Update();
        });
        m_loginView->onAddCallback() += kpl::Bind(this, &kplRuvoSceneController::onAdd);
        m_loginView->onRemoveCallback() += kpl::Bind(this, &kplRuvoSceneController::onRemove);
        m_loginView->onChangedCallback() += kpl::Bind(this, &kplRuvoSceneController::onChanged);
        m_loginView->onFavoriteCallback() += kpl::Bind(this, &kplRuvoSceneController::onFavorite);
        m_loginView->onStartLoginCallback() += kpl::Bind(this, &kplRuvoSceneController::onStartLogin);
        m_loginView->onStopLoginCallback() += kpl::Bind(this, &kplRuvoSceneController::onStopLogin);

        // Runs before the client is made, so no login can start from here: onStartLogin returns
        // while m_client is null.
        fill_list();

        engine::SceneObject* clientObject = engine::SceneObject::Create("m_client");
        clientObject->set_isStatic(true);
        m_clientObject = clientObject;
        m_client = clientObject->AddComponent<kplRuvoClient>();
        if (parent) clientObject->transform().SetParent(parent, false);
        clientObject->transform().set_localPosition({0, 0, -1});

        // Each subscription needs its matching removal in Term. Resume shares the refresh handler,
        // so that method is bound to two events.
        DriverTav& d = m_client->controller().driver();
        d.onStartCallback() += kpl::Bind(this, &kplRuvoSceneController::onStart);
        d.onDonwloadingDbCallback() += kpl::Bind(this, &kplRuvoSceneController::onDownloadingDb);
        d.onDbReadyCallback() += kpl::Bind(this, &kplRuvoSceneController::onDbReady);
        d.onRefreshCallback() += kpl::Bind(this, &kplRuvoSceneController::onRefresh);
        d.onFrameCallback() += kpl::Bind(this, &kplRuvoSceneController::onFrame);
        d.onResumeCallback() += kpl::Bind(this, &kplRuvoSceneController::onRefresh);
        // Set after the last subscription; Term removes them only when this is true.
        m_subscribed = true;
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

// The login is stopped in a try of its own, so a failure there does not keep the scene, the
// subscriptions and the objects from being torn down.
void kplRuvoSceneController::Term() {
    try {
        if (m_client) m_client->controller().LoginStop();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
    try {
        destroy_scene();
        if (m_client && m_subscribed) {
            // Removal passes newly made Bind values, so it has to match by object and method: keep
            // these pairs the same as in Init. It must come before m_client is reset, since the
            // driver is reached through it.
            DriverTav& d = m_client->controller().driver();
            d.onStartCallback() -= kpl::Bind(this, &kplRuvoSceneController::onStart);
            d.onDonwloadingDbCallback() -= kpl::Bind(this, &kplRuvoSceneController::onDownloadingDb);
            d.onDbReadyCallback() -= kpl::Bind(this, &kplRuvoSceneController::onDbReady);
            d.onRefreshCallback() -= kpl::Bind(this, &kplRuvoSceneController::onRefresh);
            d.onFrameCallback() -= kpl::Bind(this, &kplRuvoSceneController::onFrame);
            d.onResumeCallback() -= kpl::Bind(this, &kplRuvoSceneController::onRefresh);
        }
        m_subscribed = false;
        m_screenChanged.Disconnect();
        if (m_loginObject) m_loginObject->Destroy();
        if (m_clientObject) m_clientObject->Destroy();
        m_loginObject.reset();
        m_clientObject.reset();
        m_client.reset();
        m_loginView = nullptr;
        m_firstFavoriteLogin = nullptr;
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

// Favourites come first and each group is sorted by name: favourites "b" and "c" with a plain "a"
// are listed as b, c, a. With nothing stored, one demo row is added instead; it is not saved here,
// and m_firstFavoriteLogin is left as it was, so the demo is not chosen for auto-connect.
void kplRuvoSceneController::fill_list() {
    const std::vector<Setting::Login> logins = Setting::LoadAllLogins();
    if (logins.empty()) {
        const kplRuvoSettings::Demo demo = kplRuvoSettings::LiveDemo();
        auto p = std::make_shared<kplLogin2ItemProperties>();
        p->name = "Live Demo";
        p->host = demo.host;
        p->user = demo.user;
        p->password = demo.password;
        p->favorite = true;
        p->texture = SkinBackground();
        if (kplIGui3dLogin2ItemController* row = m_loginView->AddLogin(p))
            if (row->favoriteItem()) row->favoriteItem()->set_selected(true);
        kpl::Console::WriteLine("No stored connection: Live Demo!");
        return;
    }
    const std::vector<Setting::LoginResources> resources = Setting::LoadAllLoginsResources();
    std::vector<Setting::Login> favourites, others;
    for (const auto& l : logins) (l.FAVORITE() >= 1 ? favourites : others).push_back(l);
    auto byName = [](const Setting::Login& a, const Setting::Login& b) { return a.NAME() < b.NAME(); };
    std::sort(favourites.begin(), favourites.end(), byName);
    std::sort(others.begin(), others.end(), byName);
    kplIGui3dLogin2ItemController* first = nullptr;
    for (const auto* group : {&favourites, &others})
        for (const auto& l : *group) {
            auto p = std::make_shared<kplLogin2ItemProperties>();
            p->name = l.NAME();
            p->host = l.HOST();
            p->user = l.USER();
            p->password = l.PASSWORD();
            p->favorite = l.FAVORITE() > 0;
            p->texture = SkinBackground();
            // Colours and picture are joined to the login by name. Without a match the row keeps
            // the property defaults and the skin picture; a picture that does not decode also
            // leaves the skin picture in place.
            const auto res = std::find_if(resources.begin(), resources.end(),
                                          [&](const Setting::LoginResources& r) { return r.NAME() == l.NAME(); });
            if (res != resources.end()) {
                p->color = ColorOrWhite(res->COLOR());
                p->nameColor = ColorOrWhite(res->COLORNAME());
                if (res->TEXTURE() && !res->TEXTURE()->empty())
                    if (auto t = engine::Texture2D::Decode(*res->TEXTURE())) p->texture = t;
            }
            kplIGui3dLogin2ItemController* row = m_loginView->AddLogin(p);
            if (row && row->favoriteItem()) row->favoriteItem()->set_selected(p->favorite);
            if (row && p->favorite && !first) first = row;
        }
    // Auto-connect needs exactly one favourite. With none, or with two, this is null and
    // ConnectFirstFavoriteLogin does nothing; it is also null when AddLogin gave no row for the
    // single favourite.
    m_firstFavoriteLogin = favourites.size() == 1 ? first : nullptr;
}

// Saves the login and its resources separately, so callers wrap it in InTransaction to keep the
// two together. The row must not be null.
void kplRuvoSceneController::store_row(kplIGui3dLogin2ItemController* row) {
    const std::shared_ptr<kplLogin2ItemProperties> p = row->properties();
    Setting::Login login;
    login.set_NAME(p->name);
    login.set_HOST(p->host);
    login.set_USER(p->user);
    login.set_PASSWORD(p->password);
    // The flag comes from the button's state, not from p->favorite; a row without a favourite
    // button is stored as 0.
    login.set_FAVORITE(row->favoriteItem() && row->favoriteItem()->selected() ? 1 : 0);
    Setting::SaveLogin(login, false);
    Setting::LoginResources res;
    res.set_NAME(p->name);
    res.set_COLOR(kplMathUtility::ColorToHex(engine::Color32(p->color)));
    res.set_COLORNAME(kplMathUtility::ColorToHex(engine::Color32(p->nameColor)));
    // The skin's own picture is not stored, so at the next load such a row takes whatever picture
    // the skin has then. The test compares pointers, not image content.
    if (p->texture && p->texture != SkinBackground()) res.set_TEXTURE(p->texture->EncodeToPNG());
    Setting::SaveLoginResources(res);
}

void kplRuvoSceneController::onAdd(kplIGui3dLogin2Controller*, kplIGui3dLogin2ItemController* row) {
    try {
        if (!row) return;
        // The lookup row's removal and both saves belong to one transaction, so the new connection
        // is stored as a unit.
        Setting::InTransaction([&] {
            // a new connection never takes over a lookup row left under its name
            Setting::DeleteLoginResolve(row->properties()->name);
            store_row(row);
        });
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void kplRuvoSceneController::onRemove(kplIGui3dLogin2Controller*, kplIGui3dLogin2ItemController* row) {
    try {
        if (!row) return;
        // A connection is stored under its name in three places, login, resources and lookup
        // answer, and all three go together.
        const std::string name = row->properties()->name;
        Setting::InTransaction([&] {
            Setting::DeleteLogin(name);
            Setting::DeleteLoginResources(name);
            Setting::DeleteLoginResolve(name);
        });
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

// The name is the key and may itself have changed, so the stored rows are replaced, not updated.
// Renaming "Home" to "Office" deletes Home's three entries, drops a lookup answer under Office,
// then stores Office.
void kplRuvoSceneController::onChanged(kplIGui3dLogin2Controller*, kplIGui3dLogin2ItemController* row,
                                       const kplLogin2ItemProperties& oldProperties) {
    try {
        if (!row) return;
        const std::string& oldName = oldProperties.name;
        const std::shared_ptr<kplLogin2ItemProperties> p = row->properties();
        const std::string newName = p->name;
        Setting::InTransaction([&] {
            // The cloud-lookup row names the server the connection reached and its
            // address; the status client sends the row's credentials there when the
            // host does not answer. Any edit drops it (the next connection runs without a
            // lookup until its database has been ready once), and a row renamed onto a
            // name that holds another connection's lookup row does not take that one.
            Setting::DeleteLogin(oldName);
            Setting::DeleteLoginResources(oldName);
            Setting::DeleteLoginResolve(oldName);
            Setting::DeleteLoginResolve(newName);
            // Must come after the deletes: when the name is unchanged they would otherwise remove
            // what was just saved.
            store_row(row);
        });
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

// Changes the flag alone, by name, without rewriting the row. Here the value is taken from the
// properties, not from the button as in store_row.
void kplRuvoSceneController::onFavorite(kplIGui3dLogin2Controller*, kplIGui3dLogin2ItemController* row) {
    try {
        if (row) Setting::SetFavoriteLogin(row->properties()->name, row->properties()->favorite);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void kplRuvoSceneController::onStartLogin(kplIGui3dLogin2Controller*, kplIGui3dLogin2ItemController* row) {
    try {
        if (!row || !m_client) return;
        const std::shared_ptr<kplLogin2ItemProperties> p = row->properties();
        kplRuvoClientController& c = m_client->controller();
        // Remembered so that onDbReady can compare the host this login started with against the
        // row's host at that time. It is set before LoginStart so that it is in place when driver
        // events arrive.
        c.set_beginAddress(p->host);
        // the status label names the connection from its first text on
        c.set_logPrefix(p->name);
        c.LoginStart(p->host, kplRuvoClientController::kPort, p->user, p->password, p->name);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

// Puts the name back over a progress text such as "Loading 25 %", then ends the connection before
// removing the scene it fed.
void kplRuvoSceneController::onStopLogin(kplIGui3dLogin2Controller*, kplIGui3dLogin2ItemController* row) {
    try {
        if (row) ShowLabel(row, row->properties()->name);
        if (m_client) m_client->controller().LoginStop();
        destroy_scene();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

// Does nothing unless auto-connect is on, fill_list found a single favourite and the client
// exists. It reads the row's properties now, so an edit made since loading takes effect.
void kplRuvoSceneController::ConnectFirstFavoriteLogin() {
    try {
        if (!m_bAutoConnect || !m_firstFavoriteLogin || !m_client) return;
        const std::shared_ptr<kplLogin2ItemProperties> p = m_firstFavoriteLogin->properties();
        kplRuvoClientController& c = m_client->controller();
        c.set_beginAddress(p->host);
        // the status label names the connection from its first text on
        c.set_logPrefix(p->name);
        c.LoginStart(p->host, kplRuvoClientController::kPort, p->user, p->password, p->name);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

// Builds the demo plan from a database file found by serial; no login is started. Without a file
// it returns early, and a scene already shown stays.
void kplRuvoSceneController::BuildDemoScene() {
    try {
        const kplRuvoSettings::Demo demo = kplRuvoSettings::LiveDemo();
        const auto db = kpl::Ruvo::ProjectDatabaseFiles::DatabaseFile(demo.serial);
        if (!db) return; // logged there
        build_scene(db->string(), demo.user);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

// The text stored as a lookup answer: address "host" and port 80 give "host:80" under "ip", beside
// the serial.
std::string kplRuvoSceneController::ResolveData(const DriverTav& driver) {
    kpl::JsonWriter w;
    w.BeginObject()
        .Member("serial", driver.serial())
        .Member("ip", driver.address() + ":" + std::to_string(driver.port()))
        .EndObject();
    return w.str();
}

// Without a current row the event is ignored, so the prefix set when the login started stays.
void kplRuvoSceneController::onStart(DriverTav&) {
    try {
        kplIGui3dLogin2ItemController* row = current_row();
        if (!row || !m_client) return;
        m_client->controller().set_logPrefix(row->properties()->name);
        ShowLabel(row, "Connecting...");
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void kplRuvoSceneController::onDownloadingDb(DriverTav&, const DriverTav::IDownloadConfiguration& iDonwload) {
    try {
        kplIGui3dLogin2ItemController* row = current_row();
        if (!row) return;
        // The percentage is a fraction: 0.256 becomes 25.6 and shows as "Loading 25 %", since the
        // cast drops the decimals. NaN, infinities and negatives become 0, and 1.2 shows 100. The
        // limits must come before the cast, because converting NaN or an out-of-range float to int
        // is undefined.
        float n = iDonwload.percentage() * 100.0f;
        if (!std::isfinite(n) || n < 0) n = 0;
        if (n > 100) n = 100;
        ShowLabel(row, "Loading " + std::to_string(static_cast<int>(n)) + " %");
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

// Storing the lookup answer, restoring the label and hiding the list all need a current row;
// building the scene does not.
void kplRuvoSceneController::onDbReady(DriverTav& sender, const std::string& strDbFile, const std::string& strUser) {
    try {
        if (kplIGui3dLogin2ItemController* row = current_row()) {
            // A row edited to another host or user while this connection ran is no
            // longer the connection that reached this server.
            const std::shared_ptr<kplLogin2ItemProperties> p = row->properties();
            const std::string startedHost = m_client ? m_client->controller().beginAddress() : std::string();
            if (kpl::kplAccounts::KeepsLookupAnswer(startedHost, sender.user(), p->host, p->user)) {
                Setting::LoginResolve resolve;
                resolve.set_NAME(p->name);
                resolve.set_DATA(ResolveData(sender));
                Setting::SaveLoginResolve(resolve);
            }
            ShowLabel(row, row->properties()->name);
            ScenePlantFactory factory;
            {
                // Copied here only to test whether a factory is set; build_scene takes its own
                // copy for the call.
                std::lock_guard lock(g_factoryMutex);
                factory = g_factory;
            }
            // without a floor-plan scene to show, the list stays
            if (factory && m_loginView && m_loginView->item()) m_loginView->item()->set_isActive(false);
        }
        build_scene(strDbFile, strUser);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

// Serves both the refresh and the resume event, and does nothing while there is no scene.
void kplRuvoSceneController::onRefresh(DriverTav&) {
    try {
        if (kplIRuvoScenePlantController* s = scene()) s->RefreshValues();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

// Frames that arrive while there is no scene are dropped, not queued.
void kplRuvoSceneController::onFrame(DriverTav&, const kpl::Ruvo::IFrame& iFrame) {
    try {
        if (kplIRuvoScenePlantController* s = scene()) s->DispatchData(iFrame);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

// Replaces the current scene. The old one goes first, even when no factory is set and nothing
// follows it, and the log line precedes that test so a ready database is recorded either way.
void kplRuvoSceneController::build_scene(const std::string& dbFile, const std::string& user) {
    try {
        destroy_scene();
        ScenePlantFactory factory;
        {
            std::lock_guard lock(g_factoryMutex);
            factory = g_factory;
        }
        kpl::Console::WriteLine("[floor-plan] database ready: " + platform::BoundLogText(dbFile) + " for user " +
                                platform::BoundLogText(user));
        if (!factory) return;
        engine::SceneObject* object = engine::SceneObject::Create("m_scene_" + user);
        if (m_parent) object->transform().SetParent(m_parent, false);
        kplIRuvoScenePlantController* plant = factory(*object);
        // A factory may decline by returning null; the object made for it is then destroyed and
        // the members stay empty.
        if (!plant) {
            object->Destroy();
            return;
        }
        // The members and callbacks are set before StartBuild, so an end, logout or failure raised
        // while it runs already finds the scene that destroy_scene has to remove.
        m_sceneObject = object;
        m_scene = plant;
        plant->onEndBuildCallback() += kpl::Bind(this, &kplRuvoSceneController::onEndBuild);
        plant->onLogoutCallback() += kpl::Bind(this, &kplRuvoSceneController::onLogout);
        plant->onBuildFailedCallback() += kpl::Bind(this, &kplRuvoSceneController::onBuildFailed);
        plant->StartBuild(client(), dbFile, user);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void kplRuvoSceneController::destroy_scene() {
    kplIRuvoScenePlantController* plant = scene();
    engine::SceneObject* object = m_sceneObject.get();
    // Emptied before the teardown, so a nested call or a driver event during it finds no scene
    // instead of a half-destroyed one. The two local pointers, read beforehand, carry the rest of
    // the work.
    m_scene = nullptr;
    m_sceneObject.reset();
    if (!plant || !object) return;
    // Unsubscribed before Term, so nothing it raises comes back into these handlers.
    plant->onEndBuildCallback() -= kpl::Bind(this, &kplRuvoSceneController::onEndBuild);
    plant->onLogoutCallback() -= kpl::Bind(this, &kplRuvoSceneController::onLogout);
    plant->onBuildFailedCallback() -= kpl::Bind(this, &kplRuvoSceneController::onBuildFailed);
    plant->Term();
    // Gives the main camera the skin's background again, so one set for the plan does not stay
    // behind the list. Skipped when camera, background or skin is missing.
    if (auto* camera = kpl::Stage::Gui::System::mainCamera())
        if (kplIGui3dImageProController* bg = camera->background())
            if (kplIGui3dSkinPro* skin = kplGui3dSystem::skin()) {
                bg->set_backgroundColor(skin->backgroundColor());
                bg->set_imageColor(skin->backgroundSceneColor());
                bg->set_image(skin->backgroundSceneTexture());
            }
    object->set_active(false);
    object->Destroy();
}

// Hides the list here as well, because onDbReady does so only with a current row and
// BuildDemoScene does not pass through it.
void kplRuvoSceneController::onEndBuild(kplIRuvoScenePlantController& sender) {
    try {
        if (kplIGui3dLogin2Controller* l = login())
            if (l->item()) l->item()->set_isActive(false);
        kplGui3dSystem::HideModalRegion();
        kplGui3dSystem::HideMessageBox(false);
        // Shows values at once instead of waiting for the next refresh or resume event.
        sender.RefreshValues();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

// The list is brought back before the try, so an error while stopping the login or removing the
// scene still leaves the user a list to work with.
void kplRuvoSceneController::onLogout(kplIRuvoScenePlantController&) {
    if (kplIGui3dLogin2Controller* l = login()) {
        if (l->item()) l->item()->set_isActive(true);
        place_list();
        l->Update();
    }
    kplGui3dSystem::HideModalRegion();
    try {
        if (m_client) m_client->controller().LoginStop();
        destroy_scene();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

// Takes the same way back to the list as a logout, then prints the failure in the error colour.
// Printing comes after LoginStop, so a status text written while stopping cannot replace the
// message.
void kplRuvoSceneController::onBuildFailed(kplIRuvoScenePlantController&, const std::string& message) {
    if (kplIGui3dLogin2Controller* l = login()) {
        if (l->item()) l->item()->set_isActive(true);
        place_list();
        l->Update();
    }
    try {
        if (m_client) m_client->controller().LoginStop();
        destroy_scene();
        if (m_client) m_client->print_client(message, m_client->controller().colorError());
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}
