/*
 * Runs the single-server client from creation to logout. Creation loads the settings, starts the
 * toolkit and makes the hidden header buttons and the session; the start step then connects with a
 * complete fixed connection or puts up the login screen. From there the session's callbacks drive
 * the flow: state and error reports feed the loader, and a ready scene replaces the login screen
 * with the header and its first page, which goes through Build like later page changes. Logout
 * takes the same path back. m_login, m_isLogged and m_downloadFailure carry the state these steps
 * share, and widgets are fetched from their refs and checked for null at each use.
 */
#include "app/main/tav_model.h"

#include "app/main/DravioSettingData.h"
#include "app/main/vnLogicPing.h"
#include "app/main/vnMainSceneSteps.h"
#include "controllers/scenario/remoteScenarioMVController.h"
#include "core/BoundedLog.h"
#include "core/Console.h"
#include "core/Globals.h"
#include "core/kplException.h"
#include "core/kplJson.h"
#include "core/storage/DataFolder.h"
#include "core/storage/LocalUI.h"
#include "core/storage/Setting.h"
#include "core/storage/kplAccount.h"
#include "core/storage/kplAccounts.h"
#include "engine/Application.h"
#include "engine/Device.h"
#include "engine/Preferences.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/input/ScreenEvents.h"
#include "link/LogicDataTunnelManager.h"
#include "link/LogicDataTunnelProtocol.h"
#include "link/TavClient.h"
#include "link/TavClientController.h"
#include "platform/LogText.h"
#include "platform/Paths.h"
#include "scene/SceneGraphAll.h"
#include "services/LoginDataModel.h"
#include "services/MediaStreamManager.h"
#include "services/WebPageManager.h"
#include "services/vnFactory.h"
#include "services/vnNotificationManager.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplAnimationClipEmpty.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dSliderProController.h"
#include "toolkit/core/kplMathUtility.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/core/kplSystem.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/containers/kplIGui3dTavMainListProController.h"
#include "widgets/containers/kplIGui3dTavMapNavigatorProController.h"
#include "widgets/containers/kplIGui3dTavRowListProController.h"
#include "widgets/containers/kplIGui3dTavTabListProController.h"
#include "widgets/login/kplIGui3dTavLoginLoaderProController.h"
#include "widgets/login/kplIGui3dTavLoginProController.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <exception>
#include <numbers>
#include <utility>

namespace {

using kpl::Ruvo::ELogicDataTunnelCommandType;
using kpl::Ruvo::ELogicDataTunnelPluginType;
using kpl::Ruvo::LogicDataTunnelProtocol;
using kpl::Ruvo::tcp_client::EState;
using SG = kpl::Ruvo::SceneGraph;
using EMode = kplAlignUtility::EMode;

// The function-local static is built at the first call, so a factory can be set from any point of
// the program's start. It begins empty, which MakeSession takes as the wish for a real TavClient.
tav_model::SessionFactory& session_factory() {
    static tav_model::SessionFactory factory;
    return factory;
}

const char* TrueFalse(bool v) { return v ? "True" : "False"; }

float RowHeight() { return vnUtility::CalculateHeightRow(0); }

// Size of one screen pixel in the camera's units, used to turn pixel counts into toolkit sizes.
// Without a main camera it is 0, so sizes derived from it shrink to nothing and no null pointer is
// followed.
float PixelHeight() {
    auto* camera = kpl::Stage::Gui::System::mainCamera();
    return camera ? camera->pixelSize().y : 0.0f;
}

float PixelWidth() {
    auto* camera = kpl::Stage::Gui::System::mainCamera();
    return camera ? camera->pixelSize().x : 0.0f;
}

// Takes the skin's getter as a member pointer, so the check for a missing skin sits in one place
// and callers just name the colour and what to use without a skin.
engine::Color SkinColor(engine::Color (kplIGui3dSkinPro::*color)() const, engine::Color fallback) {
    kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
    return skin ? (skin->*color)() : fallback;
}

void MoveTo(kplIGui3dItem& item, float x, float y, float z) {
    item.transform()->set_localPosition(engine::Vector3(x, y, z));
}

engine::Vector3 Position(kplIGui3dItem& item) { return item.transform()->localPosition(); }

// Accepts a null widget and a widget without an item, which lets callers pass the result of get()
// straight in.
void SetActive(kplIGui3dBaseController* widget, bool active) {
    if (widget && widget->item()) widget->item()->set_isActive(active);
}

// Runs an empty animation clip on `obj`: `apply` gets the eased progress on the start,
// every update (0 at the start) and 1 at the end, then `ended` runs.
void RunClip(engine::SceneObject& obj, float seconds, std::function<void(float)> apply, std::function<void()> ended) {
    auto* clip = obj.AddComponent<kplAnimationClipEmpty>()->kplAnimationClip();
    clip->set_duration(seconds);
    clip->set_easeType(kplAnimatorEase::EType::OutLinear);
    // The start, update and end handlers share this one function object through the pointer, so
    // anything it keeps between calls is the same for all three.
    auto a = std::make_shared<std::function<void(float)>>(std::move(apply));
    auto e = std::make_shared<std::function<void()>>(std::move(ended));
    clip->onStartCallback() += [a](kplIAnimationClip*, float p) { (*a)(p); };
    clip->onUpdateCallback() += [a](kplIAnimationClip*, float p) { (*a)(p); };
    // The end handler passes exactly 1 whatever progress the last update had, so a movement or
    // fade lands on its target before the ended step changes any flag.
    clip->onEndCallback() += [a, e](kplIAnimationClip*, float) {
        (*a)(1.0f);
        if (*e) (*e)();
    };
    clip->Start(0);
}

bool IsMorlanda(kplEGui3dSkinPro skin) {
    return skin == kplEGui3dSkinPro::Morlanda || skin == kplEGui3dSkinPro::Morlanda_Quintel;
}

// Gives an account just when there is exactly one favourite. With none, or with two, no account is
// the obvious choice and the automatic logins that ask here do nothing. The pointer is borrowed
// from the account list and must not be kept.
const kpl::kplIAccount* OnlyFavorite(const kpl::kplAccounts* accounts) {
    if (!accounts || accounts->favoriteAccounts().size() != 1) return nullptr;
    return accounts->favoriteAccounts().front().get();
}

void DestroyWidget(kplIGui3dBaseController* widget) {
    if (widget && widget->item() && widget->item()->gameObject()) widget->item()->gameObject()->Destroy();
}

} // namespace

void tav_model::SetSessionFactory(SessionFactory factory) { session_factory() = std::move(factory); }

// A factory that was set takes precedence. Otherwise the client is added to the scene object as a
// component and the address of its controller is returned, so the caller gets a pointer it does
// not own and must not delete.
tav_model::ITavClientController* tav_model::MakeSession(engine::SceneObject& object) {
    return session_factory() ? session_factory()(object)
                             : &object.AddComponent<kpl::Stage::TavClient>()->kplController();
}

tav_model::tav_model()
    : m_resources(std::make_shared<kpl::Stage::ResourcesManager>()),
      m_sceneController(std::make_unique<vnSceneController>()),
      m_notificationManager(std::make_unique<vnNotificationManager>()),
      m_guards(std::make_unique<vnMainGuards>(guard_hooks())) {}

tav_model::~tav_model() = default;

void tav_model::set_Resources(std::shared_ptr<kpl::Stage::ResourcesManager> resources) {
    m_resources = std::move(resources);
}

// Looked up on the scene object at each call and not kept, so the result is null both before the
// object exists and when it carries no such component.
WebPageManager* tav_model::webPageManager() const {
    return sceneObject() ? sceneObject()->GetComponent<WebPageManager>() : nullptr;
}

kplIGui3dTavLoginProController* tav_model::login() const { return m_login.get(); }
kplIGui3dTavLoginLoaderProController* tav_model::loginLoader() const { return m_loginLoader.get(); }
kplIGui3dImageProController* tav_model::homeButton() const { return m_homeButton.get(); }
kplIGui3dImageProController* tav_model::backBackground() const { return m_backBackground.get(); }
kplIGui3dImageProController* tav_model::logoutButton() const { return m_logout.get(); }

// Keeps 15 and 30 and turns every other value into 60: a stored 24 or 0 gives 60.
int tav_model::TargetFrameRate(std::int32_t frameRate) { return frameRate == 15 ? 15 : frameRate == 30 ? 30 : 60; }

// Each pause is a little shorter than its frame: 60 of about 66.7 ms at 15 frames, 25 of 33.3 at
// 30 and 13 of 16.7 at 60. What is left is the time for the frame's own work. The choice of cases
// mirrors TargetFrameRate, so a new rate has to be added to both.
std::chrono::milliseconds tav_model::FrameSleep(std::int32_t frameRate) {
    using std::chrono::milliseconds;
    return frameRate == 15 ? milliseconds(60) : frameRate == 30 ? milliseconds(25) : milliseconds(13);
}

// ---- custom app data

customAppSettings tav_model::LoadCustomAppData() {
    kpl::Console::WriteLine("Trying to load CustomAppData 2");
    const std::filesystem::path path = platform::UserDataDir() / "dravio" / "autologin.json";
    kpl::Console::WriteLine("Trying to read autologin.json from path: " + path.string());
    // When stat fails, as it does for a missing file, default settings are returned with no
    // further message. Their empty connection fields later lead start_step to the login screen.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {};
    if (!S_ISREG(st.st_mode)) {
        kpl::Console::WriteLine("autologin.json is refused: it is no regular file");
        return {};
    }
    // The file can hold a host and a password that are used without asking, so it must belong to
    // the process's effective user and carry no write bit for group or others. Mode 0644 passes;
    // 0664 is refused because the group may write.
    if (st.st_uid != ::geteuid() || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        kpl::Console::WriteLine("autologin.json is refused: it must be the user's own and writable by the user only");
        return {};
    }
    const std::string text = vnUtility::ReadFile(path.string());
    if (text.empty()) return {};
    std::string error;
    // This parse serves to check the root and to get an error text for the log. The value itself
    // is dropped, and FromJson below reads the same text again to fill the settings.
    auto value = kpl::kplJson::ParseValue(text, &error);
    if (!value || !value->isObject()) {
        kpl::Console::WriteLine("Error on read autologin file --> " +
                                (value ? std::string("the root is no JSON object") : error));
        return {};
    }
    return customAppSettings::FromJson(text);
}

// ---- creation

void tav_model::OnCreate() {
    vnMainSceneSteps::RunCreation([this] { creation_step(); });
}

void tav_model::read_preferences() {
    const customAppSettings& c = m_appSettings;
    vnMainSceneSteps::ReadDisplayPreferences(c, m_isArabic, m_FX, m_useVibration);
    // An empty optional means the settings name no rate, and m_frameRate then keeps the value it
    // had.
    if (const std::optional<std::int32_t> rate = vnMainSceneSteps::PowerFrameRate(c)) m_frameRate = *rate;
    // Just a stored 1 gives full screen; a stored 0 and a missing entry, read as -1, both give a
    // window. Mobile platforms are left alone.
    if (!engine::Device::isMobilePlatform())
        engine::ScreenEvents::set_fullScreen(engine::Preferences::GetInt("fullscreen", -1) == 1);
}

// The order here matters. The settings come first because read_preferences works from them, the
// edition sets the skin and input flags that Init takes, and Init must have run before the skin,
// the camera or any widget is asked for.
void tav_model::creation_step() {
    kpl::Console::WriteLine("Trying to load CustomAppData 1");
    m_appSettings = LoadCustomAppData();
    vnMainSceneSteps::ApplyEdition("tav_model", m_skin, m_forceInput, m_useNotification);
    m_notificationManager->set_enableNotification(m_useNotification);
    kpl::Console::WriteLine(std::string("use not ") + (m_useNotification ? "True" : "False"));
    // The scene controller reaches this object through these four hooks. They capture this, so
    // OnQuit takes them away again.
    m_sceneController->set_tav_model(
        vnSceneController::MainControllerHooks{[this] { Logout(); }, [this] { ShowLogoutIcon(); },
                                               [this] { HideLogoutIcon(); }, [this] { CreateEditMode(); }});
    // The data folder and the settings database; a problem shows on the login screen.
    m_storageProblem = kpl::Storage::DataFolder::Prepare();
    // Must stand before Init, because it hands m_FX to the preference reader and Init takes m_FX
    // as an argument.
    read_preferences();
    kpl::Stage::Gui::System::Init(this, -1, m_forceInput, m_skin, m_FX);
    // The panels size themselves by the app's rows and fonts, and the edit-mode chooser's
    // options follow the scene's features.
    vnUtility::InstallToolkitHooks();
    kplGui3dMeshText::set_fontSample(engine::Device::isMobilePlatform() ? 4.0f : 2.5f);
    kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
    auto defaults = skin ? skin->defaultAccount() : nullptr;
    // The list starts with the skin's default accounts, or empty when there is no skin or it has
    // none. Stored accounts are read further down by LoadStorage.
    m_accounts = std::make_unique<kpl::kplAccounts>(defaults ? *defaults : kpl::kplIAccounts::AccountList{});
    if (IsMorlanda(m_skin)) kpl::kplAccount::set_COLORNAME(kplMathUtility::ColorToHex(engine::Color(0, 0, 0, 1)));

    // Screen always on, logout in background, orientation.
    vnMainSceneSteps::ReadSleepAndLogoutPreferences(m_appSettings, m_autoLogoutOnReload);
    vnMainSceneSteps::InitScreenOrientation(m_appSettings.displayOrientation());

    m_guards->BindIdleLock();
    // The connection is kept in a member because the handler captures this. Until a scene is ready
    // there are no pages to lay out, so a height change before login is passed over.
    m_appHeightConnection = vnScreen::onAppHeigthChange().Connect([this](float) {
        if (m_isLogged) m_sceneController->UpdateAllComponent();
    });
    m_accounts->LoadStorage();
    openPin(false, false);
    if (!sceneObject()->GetComponent<MediaStreamManager>()) sceneObject()->AddComponent<MediaStreamManager>();
    // A missing entry (-1) and 0 both mean no notch and 1 means a notch; any other stored number
    // leaves the present setting of vnUtility untouched.
    switch (engine::Preferences::GetInt("haveNotch", -1)) {
    case -1:
    case 0: vnUtility::set_HaveNotch(false); break;
    case 1: vnUtility::set_HaveNotch(true); break;
    default: break;
    }
    // The stored language counts for the dunaLoft skin alone; every other skin runs in "en",
    // whatever is stored.
    vnUtility::set_Language(m_skin == kplEGui3dSkinPro::dunaLoft ? engine::Preferences::GetString("language", "en")
                                                                 : std::string("en"));

    // The session.
    m_tav = MakeSession(*sceneObject());
    // A session factory may hand back null, which is why the session is tested here and in the
    // methods that use it. Automatic address resolving starts switched off and is set again from
    // the chosen account just before a login.
    if (m_tav) {
        m_tav->set_autoResolveIp(false);
        m_tav->onDravioComCallback() +=
            [this](ITavClientController&, const kpl::Storage::Data::Setting::LoginResolve&) {
                m_notificationManager->UpdateState();
            };
        m_tav->set_syncDb(true);
    }
    // Passed on even when it is null, so the scene controller has the same view of the session as
    // this object.
    m_sceneController->set_TavController(m_tav);
    // Page clicks arrive in Build through this callback. BuildAtIndex fires the same callback, so
    // a page asked for by position takes the same path as one the user touched.
    m_sceneController->onClickedCallback() +=
        [this](Node* node, bool isUserClick, bool isGoToCallback, bool usePassword, std::int32_t x, std::int32_t y) {
            Build(node, isUserClick, isGoToCallback, usePassword, x, y);
        };
    create_header_controls();
    // The callback is static and shared by the process. Set replaces an earlier handler, and
    // OnDestroy clears this one because it captures this.
    vnISceneController::onReloadScene().Set([this] { on_reload_scene(); });
    if (IsMorlanda(skin ? skin->eSkin() : kplEGui3dSkinPro::Unknown)) {
        if (auto* camera = kpl::Stage::Gui::System::mainCamera(); camera && camera->background()) {
            camera->background()->set_letterBox(true);
            camera->background()->set_backgroundColor(skin->backgroundSceneColor());
            camera->background()->set_imageColor(skin->backgroundSceneColor());
        }
    }
    m_notificationManager->Init(this);
    m_logicPing = sceneObject()->AddComponent<vnLogicPing>();
}

// Makes the home button, the plate behind it and the logout button, all inactive until
// onSceneReady shows them. Each one repeats its placement in a screen-changed handler, so a change
// to the layout has to be made in both places.
void tav_model::create_header_controls() {
    kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
    const float R = RowHeight();
    const float px = PixelHeight();

    m_homeButton = kpl::Stage::Gui::System::CreateImageRef();
    if (kplIGui3dImageProController* home = m_homeButton.get()) {
        kplIGui3dItem* item = home->item();
        item->set_name("_homeButton");
        item->set_size(engine::Vector3(R, R + px, 0));
        item->AlignToScreen(EMode::TopLeft);
        const engine::Vector3 p = Position(*item);
        // AlignToScreen puts the item in the corner of the whole screen; taking off the safe
        // area's height moves it down below a notch or status bar. Its z of -0.1 differs from the
        // -0.08 of the plate, so the two can cover the same corner without sharing a plane.
        MoveTo(*item, p.x, p.y - vnScreen::SafeAreaDeltaHeight(), -0.1f);
        if (home->text()) home->text()->set_text("");
        // The button's own mesh is made clear so that the image alone is seen; the bar colour
        // behind it comes from the separate plate made below.
        if (kplIGui3dMesh* mesh = item->mesh()) {
            mesh->set_texture(nullptr);
            mesh->set_color(engine::Color::clear());
        }
        if (skin) {
            home->set_image(skin->tavHomeBackground());
            home->set_imageColor(skin->tavHomeButtonColor());
        }
        home->set_letterBox(false);
        // Long presses are switched on for this item so that one button can serve two actions: a
        // click goes back, a long press opens or leaves the edit mode.
        item->selectionCallbacks()->set_enableLongDown(true);
        item->selectionCallbacks()->onClickedCallback() += [this](const auto&) { Back(); };
        item->selectionCallbacks()->onLongDownCallback() += [this](const auto&) { on_home_long_press(); };
        // The handler fetches the button from its ref at each call and captures no widget pointer,
        // so a change of screen after the button has gone ends at the null check.
        item->onScreenChangedCallback().Set([this](float, float) {
            kplIGui3dImageProController* h = m_homeButton.get();
            if (!h) return;
            const float r = RowHeight();
            h->item()->set_size(engine::Vector3(r, r, 0));
            h->item()->AlignToScreen(EMode::TopLeft);
            const engine::Vector3 q = Position(*h->item());
            MoveTo(*h->item(), q.x, q.y - vnScreen::SafeAreaDeltaHeight(), -0.1f);
            h->Update();
        });
        home->Update();
        item->set_isActive(false);
    }

    m_backBackground = kpl::Stage::Gui::System::CreateImageRef();
    if (kplIGui3dImageProController* back = m_backBackground.get()) {
        kplIGui3dItem* item = back->item();
        item->set_name("backButtonBackgound");
        item->set_size(engine::Vector3(R, R + px, 0));
        item->AlignToScreen(EMode::TopLeft);
        const engine::Vector3 p = Position(*item);
        MoveTo(*item, p.x, p.y - vnScreen::SafeAreaDeltaHeight(), -0.08f);
        if (back->text()) back->text()->set_text("");
        if (kplIGui3dMesh* mesh = item->mesh(); mesh && skin) {
            mesh->set_texture(skin->tavBarBackground());
            mesh->set_color(skin->tavBarColor());
        }
        back->set_image(nullptr);
        back->set_imageColor(engine::Color::clear());
        item->onScreenChangedCallback().Set([this](float, float) {
            kplIGui3dImageProController* b = m_backBackground.get();
            if (!b) return;
            const float r = RowHeight();
            b->item()->AlignToScreen(EMode::TopLeft);
            b->item()->set_size(engine::Vector3(r, r, 0));
            const engine::Vector3 q = Position(*b->item());
            // While the plate is slid out it must stay out after a rotation. With the corner at x
            // -0.5 and a width of 0.1 it is put at -0.6, which is also where hideHome leaves it.
            const float x = m_backIsVisible ? q.x : q.x - b->item()->size().x;
            MoveTo(*b->item(), x, q.y - vnScreen::SafeAreaDeltaHeight(), -0.08f);
        });
        back->Update();
        item->set_isActive(false);
    }

    m_logout = kpl::Stage::Gui::System::CreateImageRef();
    if (kplIGui3dImageProController* logout = m_logout.get()) {
        kplIGui3dItem* item = logout->item();
        item->set_name("logoutButton");
        if (kplIGui3dMesh* mesh = item->mesh()) mesh->set_isEmpty(true);
        if (logout->text()) logout->text()->set_text("");
        if (skin) logout->set_image(skin->tavSettingBackground());
        logout->set_imageColor(engine::Color::white());
        logout->set_letterBox(true);
        item->selectionCallbacks()->onClickedCallback() += [this](const auto&) { Logout(); };
        // Has no effect while the session has no scene. onSceneReady calls it again once the
        // scene's layout is known.
        setLogoutIcon();
        item->onScreenChangedCallback().Set([this](float, float) { setLogoutIcon(); });
        logout->Update();
        item->set_isActive(false);
    }
}

// Closes what belongs to the old scene before it is reloaded: the info, Z-Wave, navigator,
// configuration and edit pop-ups.
void tav_model::on_reload_scene() {
    // Closing alone would leave a ref to a closed pop-up, so the ref is cleared as well, and
    // closing an empty one does nothing.
    auto close = [](kplControllerRef<kplIGui3dTavPopUpProController>& popUp) {
        if (kplIGui3dTavPopUpProController* p = popUp.get()) p->ClosePopUp(false);
        popUp = nullptr;
    };
    close(m_guards->infoPopUpRef());
    close(m_zWavePopUp);
    close(m_zWaveSubPopUp);
    close(m_zWaveDeviceConfigPopUp);
    close(m_treeNavigatorPopUp);
    // The two edit pop-ups belong to the scene controller and are reached through its getter and
    // setter, not through a ref, so the lambda above cannot take them.
    if (kplIGui3dTavPopUpProController* p = m_sceneController->EditUIPopUp()) p->ClosePopUp(false);
    m_sceneController->set_EditUIPopUp(nullptr);
    if (kplIGui3dTavPopUpProController* p = m_sceneController->EditUISubPopUp()) p->ClosePopUp(false);
    m_sceneController->set_EditUISubPopUp(nullptr);
    close(m_configurationParameterPopUp);
}

// Works as a switch: in Normal mode it opens the edit-mode chooser, and in any other mode it
// returns to Normal. A running recording is stopped and saved on the way, as long as the session
// still has a scene.
void tav_model::on_home_long_press() {
    // Vibration does nothing on the desktop.
    if (vnUtility::editMode() == EEditMode::Normal) {
        CreateEditMode();
        return;
    }
    if (vnUtility::editMode() == EEditMode::Recording && m_tav && m_tav->scene()) {
        // The recording node saves what was recorded, also when its page is gone; failing
        // that, the recording ends unsaved.
        remoteScenarioMVController::StopAndSaveRecording(*m_tav->scene(), m_tav);
    }
    vnUtility::SetHomeState(EEditMode::Normal);
    vnUtility::set_editMode(EEditMode::Normal);
}

// ---- start

void tav_model::OnStart() {
    // An exception is logged and goes no further, but the steps after it are skipped; m_started,
    // set late in start_step, then stays as it was.
    try {
        start_step();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void tav_model::start_step() {
    const customAppSettings& c = m_appSettings;
    // A fixed connection counts as such when all five fields are filled. One empty field is enough
    // to bring up the login screen.
    const bool fixed =
        !c.name().empty() && !c.ip().empty() && !c.port().empty() && !c.user().empty() && !c.password().empty();
    bool showLogin = !fixed;
    if (fixed) {
        std::uint16_t port = 0;
        try {
            // The number of characters read must equal the text's length, since stoul stops at the
            // first character that is no digit. "80a" reads 2 of 3 characters and is refused,
            // "70000" is above 65535, "-1" wraps round to a huge number, and "abc" throws. All of
            // them leave port 0, the mark for an invalid port.
            std::size_t used = 0;
            const unsigned long v = std::stoul(c.port(), &used);
            if (used == c.port().size() && v <= 65535) port = static_cast<std::uint16_t>(v);
        } catch (const std::exception&) {
            port = 0;
        }
        if (port != 0) {
            Login(c.ip(), port, c.user(), c.password(), c.name());
        } else {
            kpl::Console::WriteLine("tav_model: the fixed connection has no valid port ('" + c.port() +
                                    "'); showing the login screen");
            showLogin = true;
        }
    }
    if (showLogin) {
        // The default accounts are written to storage when the list is empty, so accounts the user
        // already has are not mixed with them. LoadStorage then reads the list again before the
        // login screen is made.
        if (m_accounts && m_accounts->allAccounts().empty()) {
            for (const auto& account : m_accounts->defaultAccount())
                if (account) m_accounts->AddStorage(*account);
        }
        if (m_accounts) m_accounts->LoadStorage();
        show_login_screen();
        make_login_loader(true);
        // The message is drawn on the loader, so this has to follow make_login_loader. The problem
        // itself was found during creation, when there was no screen to show it on.
        if (m_storageProblem) {
            vnMainSceneSteps::ShowLoginProblem(m_loginLoader.get(), m_storageProblem->screenText);
            start_slider_error();
        }
        // A fixed connection whose port was refused stops at the login screen; it does not fall
        // through to a favourite account and so to another server.
        if (!fixed) login_favorite();
    }

    if (m_tav) {
        m_tav->onInfoCallback() += [this](ITavClientController& s, EState e, const std::string& i) { onInfo(s, e, i); };
        m_tav->onErrorCallback() +=
            [this](ITavClientController& s, EState e, const std::string& i) { onError(s, e, i); };
        m_tav->onReconnectCallback() += [this](ITavClientController& s) { onReconect(s); };
        m_tav->onSceneReadyCallback() += [this](ITavClientController& s) { onSceneReady(s); };
        // The project cannot be read: the login screen stays, with the reason on its overlay.
        m_tav->onProjectFailedCallback() += [this](ITavClientController&, const std::string&) {
            vnMainSceneSteps::ShowLoginProblem(m_loginLoader.get(), vnMainSceneSteps::TextProjectFailed);
            start_slider_error();
        };
        m_tav->onSceneLoadingCallback() +=
            [this](ITavClientController& s, const kpl::Ruvo::TcpClientTav::IDownloadConfiguration& d) {
                onSceneLoading(s, d);
            };
        m_tav->onDownloadFailedCallback() +=
            [this](ITavClientController&, const std::string& why) { on_download_failed(why); };
    }
    // Publishes this object for the app's utilities. OnQuit and OnDestroy take the pointer back,
    // each after checking that it still points here.
    vnUtility::set_tav_model(this);
    m_started = true;
    m_orientationConnection = vnScreen::onScreenOrientationChange().Connect([this](EVnScreenOrientation o) {
        update_app_area();
        vnScreen::set_AlignmentMode(
            o == EVnScreenOrientation::LandscapeLeft || o == EVnScreenOrientation::LandscapeRight ? EMode::TopCenter
                                                                                                  : EMode::Center);
    });
    update_app_area();
    vnScreen::set_AlignmentMode(EMode::Center);
    make_safe_area_bars();
    kplIGui3dSkinPro* guiSkin = kpl::Stage::Gui::System::skin();
    if (guiSkin && guiSkin->eSkin() == kplEGui3dSkinPro::dunaLoft &&
        engine::Preferences::GetString("show_privacy", "true") == "true")
        ShowPrivacyDunaLoft();
}

// The safe area comes in pixels and the app's size is kept in camera units. With a pixel height of
// 0.0005, a safe area 2000 pixels high gives an app height of 1.0.
void tav_model::update_app_area() {
    const engine::Rect safe = engine::Screen::safeArea();
    vnScreen::SetAppHeight(safe.height * PixelHeight(), true);
    vnScreen::SetAppWidth(safe.width * PixelWidth(), true);
}

// Runs at the start and again at each logout, making a new screen each time, so the handlers are
// bound anew by bind_login_screen.
void tav_model::show_login_screen() {
    m_login = vnFactory::CreateTavLogin();
    kplIGui3dTavLoginProController* screen = m_login.get();
    if (!screen) {
        kpl::Console::WriteLine("tav_model: the login screen could not be made");
        return;
    }
    // The screen gets its own copy of the settings, so what it changes there does not reach
    // m_appSettings.
    screen->set_customAppSettings(std::make_shared<customAppSettings>(m_appSettings));
    screen->set_appVersion(m_tav_classic_version);
    // Used for the first placement and again at each screen change. It reads the alignment mode at
    // that moment, because the orientation handler in start_step may have changed it.
    auto place = [this] {
        kplIGui3dTavLoginProController* s = m_login.get();
        if (!s || !s->item()) return;
        s->item()->set_size(engine::Vector3(vnScreen::AppWidth(), vnScreen::AppHeight(), 0));
        s->item()->AlignToScreen(vnScreen::AlignmentMode());
    };
    place();
    screen->item()->onScreenChangedCallback() += [place](float, float) { place(); };
    bind_login_screen(*screen);
}

void tav_model::bind_login_screen(kplIGui3dTavLoginProController& screen) {
    screen.onChangePin() += [this](kplIGui3dTavLoginProController*) { openPin(true, true); };
    // Editing an account ends a running attempt. The kept download failure goes too, because
    // onInfo and onError draw it again for as long as it is set, and the loader is emptied and
    // hidden.
    screen.onEnterInEditMode().Set([this](kplIGui3dTavLoginProController*, const LoginDataModel*) {
        if (m_tav) m_tav->Stop();
        m_downloadFailure.reset();
        if (kplIGui3dTavLoginLoaderProController* loader = m_loginLoader.get()) {
            if (loader->Slider()) loader->Slider()->SetValue(0);
            loader->setInfo("");
            SetActive(loader, false);
        }
    });
    screen.onConnectLoginCallback().Set(
        [this](kplIGui3dTavLoginProController*, const LoginDataModel* data) { on_connect_login(data); });
    screen.onSaveAccount().Set([this](kplIGui3dTavLoginProController*) { m_notificationManager->UpdateState(); });
    screen.onRemoveLogin().Set([this](kplIGui3dTavLoginProController*) { m_notificationManager->UpdateState(); });
    screen.onEditSetting().Set([](kplIGui3dTavLoginProController*) {
        vnUtility::showGfxMessage(vnUtility::Translate("Restart the application to apply new settings"),
                                  vnUtility::EMessaggeBoxLogType::Normal, std::nullopt, engine::TextAlignment::Center,
                                  false);
    });
}

// The account's choice about address resolving is set before Login, so the session has it when it
// starts. These logins use the default port; a port of one's own comes with the fixed connection
// alone.
void tav_model::on_connect_login(const LoginDataModel* data) {
    if (!data || !m_tav) return;
    m_tav->set_autoResolveIp(data->autoResolveIP());
    Login(data->host(), kDefaultPort, data->username(), data->password(), data->name());
    kpl::Console::WriteLine(std::string("Is IPv6 ? ") + TrueFalse(m_tav->isIpV6()));
}

void tav_model::make_login_loader(bool aboveBottomBar) {
    m_loginLoader = vnFactory::CreateLoginLoader("_loginLoader");
    kplIGui3dTavLoginLoaderProController* loader = m_loginLoader.get();
    if (!loader || !loader->item()) return;
    // Keeps aboveBottomBar by value, so a rotation places the loader by the same rule as at first.
    // The height is 0.6 of a row: a row of 0.1 gives 0.06.
    auto place = [this, aboveBottomBar] {
        kplIGui3dTavLoginLoaderProController* l = m_loginLoader.get();
        if (!l || !l->item()) return;
        l->item()->set_size(engine::Vector3(vnScreen::AppWidth(), 0.6f * RowHeight(), 0));
        l->item()->AlignToScreen(EMode::BottomCenter);
        const engine::Vector3 p = Position(*l->item());
        MoveTo(*l->item(), p.x, p.y + (aboveBottomBar ? vnScreen::SafeBarBottomSize() : 0.0f), -99.0f);
    };
    place();
    loader->item()->onScreenChangedCallback().Set([place](float, float) { place(); });
    loader->item()->set_layer(kpl::Stage::Gui::System::mainGuiNoBlurLayerID());
    loader->item()->set_isActive(false);
}

// Logs in without a touch when there is exactly one favourite and the pin value is 0; any other
// pin value leaves the user at the login screen. An account with no stored choice about address
// resolving counts as having it switched on.
void tav_model::login_favorite() {
    const kpl::kplIAccount* favorite = OnlyFavorite(m_accounts.get());
    if (!favorite || pinValue() != 0 || !m_tav) return;
    m_tav->set_autoResolveIp(favorite->autoResolveIP().value_or(true));
    Login(favorite->host(), kDefaultPort, favorite->user(), favorite->password(), favorite->name());
}

void tav_model::make_safe_area_bars() {
    const float screenW = static_cast<float>(engine::Screen::width()) * PixelWidth();
    const float screenH = static_cast<float>(engine::Screen::height()) * PixelHeight();
    struct Bar {
        kplControllerRef<kplIGui3dButtonProController>* ref;
        const char* name;
        std::function<engine::Vector3()> size;
        EMode align;
    };
    // Each entry pairs a ref with its edge and a size function. The function is stored, not its
    // result, so the safe area's thickness is read again whenever the screen changes.
    const Bar bars[] = {
        {&m_topSafeAreaBar, "_topSafeAreaBar",
         [screenW] { return engine::Vector3(screenW, vnScreen::SafeBarTopSize(), 0); }, EMode::TopCenter},
        {&m_bottomSafeAreaBar, "_bottomSafeAreaBar",
         [screenW] { return engine::Vector3(screenW, vnScreen::SafeBarBottomSize(), 0); }, EMode::BottomCenter},
        {&m_leftSafeAreaBar, "_leftSafeAreaBar",
         [screenH] { return engine::Vector3(vnScreen::SafeAreaDeltaWidth(), screenH, 0); }, EMode::TopLeft},
        {&m_rightSafeAreaBar, "_rightSafeAreaBar",
         [screenH] { return engine::Vector3(vnScreen::SafeAreaDeltaWidth(), screenH, 0); }, EMode::TopRight},
    };
    for (const Bar& bar : bars) {
        *bar.ref = kpl::Stage::Gui::System::CreateButtonRef();
        kplIGui3dButtonProController* button = bar.ref->get();
        if (!button || !button->item()) continue;
        kplIGui3dItem* item = button->item();
        item->set_name(bar.name);
        item->set_size(bar.size());
        item->AlignToScreen(bar.align);
        button->set_label("");
        button->Draw();
        auto sizeOf = bar.size;
        const EMode align = bar.align;
        // The handler hangs on the same item it captures, and the alignment follows the resize
        // because the place of the bar depends on its size.
        item->onScreenChangedCallback() += [item, sizeOf, align](float, float) {
            item->set_size(sizeOf());
            item->AlignToScreen(align);
        };
        // The bars are ordinary buttons. This handler removes the texture and paints the mesh
        // black at each graphics state, so the strips outside the safe area do not take on the
        // skin's button look.
        button->onGfxStateCallback().Set(
            [](kplIGui3dButtonProController* sender, kplGui3dButtonProControllerEGfxState) {
                if (!sender || !sender->item()) return;
                if (kplIGui3dMesh* mesh = sender->item()->mesh()) {
                    mesh->set_texture(nullptr);
                    mesh->set_color(engine::Color::black());
                    mesh->Update();
                }
            });
        item->set_layer(kpl::Stage::Gui::System::safeAreaLayerID());
    }
}

// ---- login flow

void tav_model::Login(const std::string& host, std::uint16_t port, const std::string& username,
                      const std::string& password, const std::string& connectionName) {
    // With no session there is nothing to start, and no loader is made or shown.
    if (!m_tav) return;
    if (password.empty()) {
        // A saved password that could not be read is no empty password: nothing is sent.
        kpl::Console::WriteLine("tav_model: no login without a password (" + platform::BoundLogText(connectionName) +
                                ")");
        return;
    }
    // Ends an attempt or session that is still open before a new one starts, and forgets its
    // download failure so that the message does not come back during the new attempt.
    m_tav->Stop();
    m_downloadFailure.reset();
    // A fixed connection comes here before any loader exists. Such a loader sits at the very
    // bottom of the screen, while the one made with the login screen stands above the bottom
    // safe-area bar.
    if (!m_loginLoader) make_login_loader(false);
    if (kplIGui3dTavLoginLoaderProController* loader = m_loginLoader.get()) {
        // Gives the slider its normal colour and full length back, since an earlier error may have
        // left it tinted or at another value.
        if (kplIGui3dSliderProController* slider = loader->Slider()) {
            slider->set_filledAreaColor(SkinColor(&kplIGui3dSkinPro::tavFeedbackColor, engine::Color::white()));
            slider->SetValue(100);
        }
        SetActive(loader, true);
    }
    kpl::Console::WriteLine(std::string("m_tav.autoResolveIp : ") + TrueFalse(m_tav->autoResolveIp()));
    m_tav->Start(host, port, username, password, connectionName);
    if (kplIGui3dTavLoginLoaderProController* loader = m_loginLoader.get())
        loader->setInfo("Optimizing your experience ...");
}

// Closed and Opened give an empty text, which clears the loader's line. The address is used for
// ConnectionError alone, and a value outside the listed states falls through to the general
// message.
std::string tav_model::SetErrorOrInfoString(EState eState, const std::string& ip) {
    switch (eState) {
    case EState::Closed:
    case EState::Opened: return "";
    case EState::CanNotReachTheHost: return "Can not reach the host : please check your internet connection";
    case EState::MaxClientsReached: return "Max clients reached";
    case EState::AuthenticationFailed: return "Authentication failed : please check credentials";
    case EState::ConnectionError:
        return ip.empty() ? "Connection error : can not reach the server"
                          : "Connection error : can not reach the server " + ip;
    case EState::StreamError: return "Connection error : lost connection";
    case EState::ConnectionStartError: return "Network unreachable";
    }
    return "General error : please restart the application";
}

void tav_model::onInfo(ITavClientController& sender, EState eState, const std::string&) {
    // A server that drops every session repeats its states at every attempt: bounded.
    const std::string name = kpl::Ruvo::tcp_client::ToString(eState);
    kpl::BoundedLog::Shared().WriteRepeated("the session's state " + name, name);
    const std::string text = SetErrorOrInfoString(eState, sender.currentAddress());
    kplIGui3dTavLoginLoaderProController* loader = m_loginLoader.get();
    if (loader) loader->setInfo(text);
    // A closed session matters to the user once a scene was shown, and the connecting display then
    // covers it. Before login, Closed just empties the loader's text, since Stop may be part of a
    // normal new attempt.
    if (eState == EState::Closed) {
        if (m_isLogged) m_sceneController->ShowConnectingUI();
    } else if (eState == EState::Opened) {
        stop_slider_error();
        SetActive(loader, false);
        m_sceneController->HideConnectingUI();
    }
    // Comes last because the state's text has just been written over the loader. A kept failure
    // has to win, or the reason would vanish at the next state report.
    if (m_downloadFailure) show_download_failure();
}

void tav_model::onError(ITavClientController& sender, EState eState, const std::string& strInfo) {
    // A server that cannot be reached repeats its failure at every attempt: its state and
    // reason are one line, bounded as one failure. The wait for the server's digest is no
    // failure: the session's controller has said what happens in words.
    const std::string name = kpl::Ruvo::tcp_client::ToString(eState);
    if (strInfo.find(kpl::Stage::TavClientController::TextNoServerDigest) == std::string::npos)
        kpl::BoundedLog::Shared().WriteRepeated("a session error in state " + name, name + ": " + strInfo);
    const std::string text = SetErrorOrInfoString(eState, sender.currentAddress());
    kplIGui3dTavLoginLoaderProController* loader = m_loginLoader.get();
    if (loader) {
        loader->setInfo(text);
        // The loader was hidden when the scene became ready, so a later error has to bring it
        // back. Its slider is put at 1 in that case; a loader already in view keeps its value.
        if (loader->item() && !loader->item()->isActive()) {
            loader->item()->set_isActive(true);
            if (loader->Slider()) loader->Slider()->SetValue(1);
        }
    }
    start_slider_error();
    if (eState == EState::Opened) {
        stop_slider_error();
        SetActive(loader, false);
        m_sceneController->HideConnectingUI();
    } else if (m_isLogged) {
        m_sceneController->ShowConnectingUI();
    }
    if (m_downloadFailure) show_download_failure();
}

// The text is kept and not just drawn, so onInfo and onError can put it back after their own. A
// new login, new download progress, a ready scene, a logout or editing an account clears it.
void tav_model::on_download_failed(const std::string& why) {
    m_downloadFailure = vnMainSceneSteps::TextDownloadFailed(why);
    show_download_failure();
}

// Callers must make sure that a failure is set, because the value is read here without a check.
void tav_model::show_download_failure() {
    // A tint routine begun before would put back the colour it kept.
    stop_slider_error();
    vnMainSceneSteps::ShowDownloadFailure(m_loginLoader.get(), *m_downloadFailure);
}

void tav_model::onReconect(ITavClientController&) { m_sceneController->RefreshParameters(); }

void tav_model::onSceneLoading(ITavClientController&,
                               const kpl::Ruvo::TcpClientTav::IDownloadConfiguration& iDonwload) {
    // Progress shows that a download is running again, so an older failure no longer holds and
    // must not be drawn over the percentage.
    m_downloadFailure.reset();
    vnMainSceneSteps::ShowDownloadProgress(m_loginLoader.get(), iDonwload.percentage());
}

// The routine is known by its name, so the text here and in stop_slider_error must stay the same
// for the stop to find it.
void tav_model::start_slider_error() { StartRoutine("co_DownloadSliderError", m_guards->co_DownloadSliderError()); }

void tav_model::stop_slider_error() { StopRoutine("co_DownloadSliderError"); }

// ---- frames and the app's life

void tav_model::OnUpdate() {
    // The back key of a phone never reaches a desktop build.
    engine::Time::set_targetFrameRate(TargetFrameRate(m_frameRate));
    if (engine::Application* app = engine::Application::current()) app->Sleep(FrameSleep(m_frameRate));
}

// On a pause the order decides what runs. With automatic logout on, Logout has already cleared
// m_isLogged, so the web pages and parameters are handled just for a session that stays open. On
// return the accounts are read again before a favourite is chosen from them.
void tav_model::OnPauseChanged(bool paused) {
    if (paused) {
        vnMainSceneSteps::ReleaseScreenSleep();
        if (m_autoLogoutOnReload) Logout();
        if (m_isLogged) {
            if (WebPageManager* pages = webPageManager()) pages->vnDestroy();
            m_sceneController->RefreshParameters();
        }
        return;
    }
    if (m_accounts) {
        m_accounts->LoadStorage();
        const kpl::kplIAccount* favorite = OnlyFavorite(m_accounts.get());
        // Mirrors the automatic logout of the pause branch: without that option the session was
        // kept and needs no new login. The conditions on the favourite and the pin are those of
        // login_favorite, so the two should be changed together.
        if (m_autoLogoutOnReload && favorite && pinValue() == 0 && m_loginLoader && m_tav) {
            m_tav->set_autoResolveIp(favorite->autoResolveIP().value_or(true));
            Login(favorite->host(), kDefaultPort, favorite->user(), favorite->password(), favorite->name());
        }
        // The pause branch released the hold on the screen's sleep, so the stored preference has
        // to be applied again on return.
        vnMainSceneSteps::ApplyAlwaysOnScreen(engine::Preferences::GetInt("alwaysOnScreen", -1));
    }
    if (m_isLogged) {
        kpl::Stage::kplSystem::set_frameRate(60);
        m_sceneController->RefreshParameters();
    }
}

// Takes things down from the outside in: the pages first, then the hooks and global pointers that
// lead to this object or its session, and the session itself last, so that nothing still holds it
// when it stops.
void tav_model::OnQuit() {
    m_sceneController->Clean();
    vnMainSceneSteps::ReleaseScreenSleep();
    if (vnUtility::tav_model() == this) vnUtility::set_tav_model(nullptr);
    m_sceneController->set_tav_model(std::nullopt);
    // The notification manager and the app's utilities let go of the session first.
    m_notificationManager->SendInfoToDravio(static_cast<ITavClientController*>(nullptr));
    vnUtility::set_tavController(nullptr);
    if (m_tav) m_tav->Stop();
}

void tav_model::OnDestroy() {
    try {
        if (vnUtility::tav_model() == this) vnUtility::set_tav_model(nullptr);
        // Compared first, so a session that someone else has published in the meantime is left in
        // place.
        if (vnUtility::tavController() == m_tav) vnUtility::set_tavController(nullptr);
        vnISceneController::onReloadScene().Clear();
        m_sceneController->Clean();
        // The ping works with a plain pointer to the tunnel manager. It has to be stopped and its
        // pointer cleared before the manager is destroyed on the line after this block.
        if (vnLogicPing* ping = m_logicPing.get()) {
            ping->Stop();
            ping->set_logicDataTunnelManager(nullptr);
        }
        m_logicDataTunnelManager.reset();
        if (m_resources) m_resources->DestroyAllResources();
        // The toolkit goes after the pages and resources that were made with it. An exception in
        // an earlier step skips this one and is logged below.
        kpl::Stage::Gui::System::Term();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

// ---- scene ready and pages

void tav_model::onSceneReady(ITavClientController& sender) {
    SG::Scene* scene = sender.scene();
    if (!scene) {
        kpl::Console::WriteLine("tav_model: scene ready without a scene");
        return;
    }
    // The return inside leaves this step alone; the scene is still shown when the serial is
    // refused. Selecting the server comes before Create and LoadLocalUI, which take no server of
    // their own.
    vnMainSceneSteps::Guarded("tav_model", "the local UI database", [&] {
        // An unsafe serial is refused (logged) and the names given on this device are not kept.
        if (!kpl::Storage::Data::LocalUI::SelectServer(sender.serverSerial())) return;
        kpl::Storage::Data::LocalUI::Create();
        scene->LoadLocalUI();
        kpl::Console::WriteLine(kpl::Storage::Data::LocalUI::pathDb());
    });
    // Made once and kept for the life of this object, so later scenes and their tunnel managers go
    // on under the same identifier.
    if (m_randomAppID.empty()) m_randomAppID = vnMainSceneSteps::NewInstanceID();
    // A running logic ping moves to the new tunnel manager.
    vnLogicPing* ping = m_logicPing.get();
    // Noted before Stop, which would otherwise hide that the ping was running and has to be
    // started again with the new manager.
    const bool pinging = ping && ping->isRunning();
    if (ping) {
        ping->Stop();
        ping->set_logicDataTunnelManager(nullptr);
    }
    // Resetting first destroys the old manager before the new one is built. The assignment alone
    // would construct the new one while the old one still existed.
    m_logicDataTunnelManager.reset();
    m_logicDataTunnelManager =
        std::make_unique<kpl::Ruvo::LogicDataTunnelManager>(scene->logicDataTunnel, m_randomAppID, nullptr);
    if (pinging) {
        ping->set_logicDataTunnelManager(m_logicDataTunnelManager.get());
        ping->Init();
    }
    m_notificationManager->SendInfoToDravio(&sender);
    vnUtility::set_tavController(&sender);
    setLogoutIcon();
    m_sceneController->Clean();
    m_downloadFailure.reset();
    if (kplIGui3dTavLoginLoaderProController* loader = m_loginLoader.get()) {
        loader->setInfo("Optimizing your experience ...");
        SetActive(loader, false);
    }
    // From here on a closed session shows the connecting display, a resume refreshes the pages and
    // a height change lays them out again.
    m_isLogged = true;
    // The widget is destroyed first and the ref cleared after it. Logout returns at once while
    // m_login is set, so without the clearing the user could not log out.
    if (kplIGui3dTavLoginProController* screen = m_login.get()) DestroyWidget(screen);
    m_login = nullptr;
    // The buttons are shown before the first page is built, because Build hides the home button
    // and its plate again for a map-style scene.
    SetActive(m_homeButton.get(), true);
    SetActive(m_backBackground.get(), true);
    SetActive(m_logout.get(), true);
    // Drops the textures of the previous scene before scene_ready_steps asks for the new ones; the
    // other way round would throw away icons just loaded.
    m_resources->DestroyAllResources();
    scene_ready_steps(*scene);
    vnMainSceneSteps::Guarded("tav_model", "the media graph request",
                              [&] { m_logicDataTunnelManager->RefreshUPnPGraph(); });
}

void tav_model::scene_ready_steps(SG::Scene& scene) {
    vnMainSceneSteps::PrepareScene(
        "tav_model", scene, true, m_tunnelConnection,
        [this](Node* node, SG::EChanger eChanger) { on_tunnel_value_change(node, eChanger); }, m_uuidsIBeacons,
        *m_resources, m_tav);
    vnMainSceneSteps::Guarded("tav_model", "the logout icon", [&] {
        kplIGui3dImageProController* logout = m_logout.get();
        if (!logout || !scene.logoutIcon || scene.logoutIcon->icons.empty()) return;
        // The first icon is the one used. srcId names its texture, and the size and offset of the
        // transform choose the part of that texture to draw.
        const SG::Icon& icon = scene.logoutIcon->icons.front();
        logout->set_image(m_resources->GetTexture2D(icon.srcId));
        logout->set_imageTextureSize(engine::Vector3(icon.textureTransform.size[0], icon.textureTransform.size[1], 0));
        logout->set_imageTextureOffset(
            engine::Vector3(icon.textureTransform.offset[0], icon.textureTransform.offset[1], 0));
        logout->set_imageColor(engine::Color32(icon.color.r, icon.color.g, icon.color.b, icon.color.a));
        logout->set_imageScale(engine::Vector3(1, 1, 1));
        logout->set_letterBoxContentSize(
            engine::Vector2(static_cast<float>(icon.size.w), static_cast<float>(icon.size.h)));
    });
    vnMainSceneSteps::Guarded("tav_model", "the home icon", [&] {
        kplIGui3dImageProController* home = m_homeButton.get();
        if (!home) return;
        // Without an icon of its own the scene gets the skin's home picture. Texture size 1 by 1
        // and offset 0 show it whole; otherwise the cut-out of an earlier scene's icon would still
        // apply.
        if (!scene.homeIcon || scene.homeIcon->icons.empty()) {
            if (kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin()) home->set_image(skin->tavHomeBackground());
            home->set_imageTextureSize(engine::Vector3(1, 1, 0));
            home->set_imageTextureOffset(engine::Vector3(0, 0, 0));
            return;
        }
        const SG::Icon& icon = scene.homeIcon->icons.front();
        home->set_image(m_resources->GetTexture2D(icon.srcId));
        home->set_imageTextureSize(engine::Vector3(icon.textureTransform.size[0], icon.textureTransform.size[1], 0));
        home->set_imageTextureOffset(
            engine::Vector3(icon.textureTransform.offset[0], icon.textureTransform.offset[1], 0));
    });
    // Opens the scene itself as the first page, with the password check on and -1, -1 for no
    // position.
    vnMainSceneSteps::Guarded("tav_model", "the first page", [&] { Build(&scene, false, false, true, -1, -1); });
    // One subscription, replaced at each scene ready, so a mode change reaches the scene
    // controller once.
    m_editModeConnection =
        vnUtility::onChangeEditMode().Connect([this](EEditMode mode) { m_sceneController->SetMode(mode); });
}

void tav_model::on_tunnel_value_change(Node* node, SG::EChanger eChanger) {
    vnMainSceneSteps::OnTunnelValueChange(m_tav, m_randomAppID, node, eChanger, [this](int x, int y) {
        if (x >= 1 && y >= 1) BuildAtIndex(x, y); // a position below 1 would log out
    });
}

// Opens a page in fixed steps: the password check, the report of the position, the header's state
// and then the lists. A page held back by its password returns before anything on screen has
// changed.
void tav_model::Build(Node* node, bool isUserClick, bool isGoToCallback, bool usePassword, std::int32_t pos_x,
                      std::int32_t pos_y) {
    if (!node) return;
    SG::Scene* scene = node->scene();
    // A scene node stands for itself here, so the lines below work the same for the scene and for
    // any page inside it.
    if (node->eType() == SG::EType::Scene) scene = static_cast<SG::Scene*>(node);
    const bool mapStyle = scene && scene->isGuiMapStyle;

    const std::string password = vnMainSceneSteps::PagePassword(*node);
    if (!password.empty() && usePassword) {
        ShowPasswordGui(password, node);
        return;
    }
    // Pages opened by position come in with isUserClick false and are tab bars, so they are not
    // reported. That keeps a move received through the tunnel from being sent straight back.
    if ((isUserClick || node->eType() == SG::EType::Scene) && scene)
        vnMainSceneSteps::ReportPosition(*scene, m_tav, m_randomAppID);

    // Build runs for each page, so the handler is added just when there is none yet. Adding it
    // every time would make one press go back several levels.
    if (kplIGui3dTavRowListProController* rows = m_sceneController->RowList(); rows && rows->onBackCallback().Empty())
        rows->onBackCallback() += [this](auto*) { BackRow(); };

    // A page without children has nothing to list and leaves the present one standing. A tab bar
    // in a map-style scene is let through even when empty.
    if (node->ChildCount() == 0) {
        if (!(node->eType() == SG::EType::TabBar && mapStyle)) return;
    } else {
        auto* first = dynamic_cast<Node*>(node->GetChildByIndex(0));
        if (mapStyle) {
            vnScreen::set_IsMapStyle(true);
            vnScreen::SetOrientation(EVnScreenOrientation::AutoRotation);
        } else if (first && first->uiLevel != 0) {
            // The first child decides for the whole page: a level other than 0 means the page lies
            // deeper, so the way back slides in. Level 0, or a first child that is no Node, slides
            // it out.
            showHome();
        } else {
            hideHome();
        }
        // A map-style scene brings its own home button in the map navigator, so the header's
        // button and plate would be doubled.
        if (mapStyle) {
            SetActive(m_homeButton.get(), false);
            SetActive(m_backBackground.get(), false);
        }
    }
    m_sceneController->PopulateList(node, m_resources.get(), mapStyle, isGoToCallback, pos_x, pos_y);
}

void tav_model::BuildNode(Node* item) {
    if (item) Build(item, false, false, true, -1, -1);
}

// Positions count from 1: x 2 and y 3 mean the scene's second child and that one's third child. A
// value below 1 logs out, and a position whose nodes are not a main bar and a tab bar is ignored.
void tav_model::BuildAtIndex(std::int32_t x, std::int32_t y) {
    if (!m_tav || !m_tav->scene()) return;
    if (x < 1 || y < 1) {
        Logout();
        return;
    }
    SG::Scene* scene = m_tav->scene();
    auto* main = dynamic_cast<Node*>(scene->GetChildByIndex(x - 1));
    if (!main || main->eType() != SG::EType::MainBar) return;
    auto* tab = dynamic_cast<Node*>(main->GetChildByIndex(y - 1));
    if (!tab || tab->eType() != SG::EType::TabBar) return;
    if (!m_sceneController->onClickedCallback().Empty())
        m_sceneController->onClickedCallback()(tab, false, false, true, x, y);
}

void tav_model::ActivateIBeaconBridge(const std::vector<std::string>&, bool) {}

void tav_model::OnIBeaconComponentValueChange(Node* sender, SG::EChanger eChanger) {
    vnMainSceneSteps::OnIBeaconValueChange(m_tav, sender, eChanger);
}

// Writes the tree as one text, parents before children, with one dash for each level. From depth
// 0, a node with children starts with "> " and a leaf below it with "-- ".
void tav_model::TraverseIcons(const Node* node, int depth) {
    try {
        std::string out;
        // The walk calls itself, which is why it has a named std::function and captures by
        // reference; it lives just as long as this call.
        std::function<void(const kpl::Tree*, int)> walk = [&](const kpl::Tree* t, int d) {
            out += std::string(static_cast<std::size_t>(d), '-');
            out += t->ChildCount() > 0 ? "> " : "- ";
            out += t->ToString() + "\n";
            if (const auto* n = dynamic_cast<const Node*>(t))
                for (const auto& icon : n->icons)
                    if (icon.srcId != "Morlanda.png") out += "   -" + icon.srcId;
            for (const kpl::Tree* child : t->children()) walk(child, d + 1);
        };
        if (node) walk(node, depth);
        kpl::Console::WriteLine(out);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

// ---- home, back and logout

void tav_model::setLogoutIcon() {
    kplIGui3dImageProController* logout = m_logout.get();
    if (!logout || !m_tav || !m_tav->scene()) return;
    SG::Scene& scene = *m_tav->scene();
    kplIGui3dItem* item = logout->item();
    const float dW = vnScreen::SafeAreaDeltaWidth();
    const float dH = vnScreen::SafeAreaDeltaHeight();
    // Outside map style the button is a square of one row's height in the lower left corner,
    // raised by the safe area's height.
    if (!scene.isGuiMapStyle) {
        const float R = RowHeight();
        item->set_size(engine::Vector3(R, R, 0));
        item->AlignToScreen(EMode::BottomLeft);
        const engine::Vector3 p = Position(*item);
        MoveTo(*item, p.x, p.y + dH, -0.006f);
        logout->set_imageScale(engine::Vector3(1, 1, 0));
        logout->Update();
        return;
    }
    // The size is the bars' share of the canvas: a main bar of 120 on a canvas 1200 wide gives
    // 0.1. A canvas size of 0 gives 0 and avoids the division, and a height of 0 takes over the
    // width, so the button becomes square.
    const float w =
        scene.canvas.w > 0 ? static_cast<float>(scene.mainBarWidth) / static_cast<float>(scene.canvas.w) : 0;
    float h = scene.canvas.h > 0 ? static_cast<float>(scene.tabBarHeight) / static_cast<float>(scene.canvas.h) : 0;
    if (h <= 0) h = w;
    item->set_size(engine::Vector3(w, h, 0));
    // A right-aligned corner moves left by dW, so the button stays inside the safe area.
    const bool right = scene.isMainBarFlipped;
    const bool top = scene.isTabBarFlipped;
    // The flipped bars choose the corner, and the offsets below point inward from it. With both
    // flipped the button goes to the top right and moves left by dW and down by dH.
    item->AlignToScreen(top ? (right ? EMode::TopRight : EMode::TopLeft)
                            : (right ? EMode::BottomRight : EMode::BottomLeft));
    const engine::Vector3 p = Position(*item);
    MoveTo(*item, right ? p.x - dW : p.x + dW, top ? p.y - dH : p.y + dH, -0.006f);
}

// Does nothing once the icon is hidden. The flag changes at the end of the fade, together with the
// deactivation, because an inactive item could not be seen fading.
void tav_model::HideLogoutIcon() {
    kplIGui3dImageProController* logout = m_logout.get();
    if (m_isMainBarHide || !logout || !logout->item()) return;
    kplIGui3dItem* item = logout->item();
    item->set_isActive(true);
    RunClip(
        *item->gameObject(), 0.2f, [item](float p) { item->set_transparency(p); },
        [this, item] {
            m_isMainBarHide = true;
            item->set_isActive(false);
        });
}

// The reverse of HideLogoutIcon: the item is made active first, then its transparency runs from 1
// down to 0, and the flag changes when the fade is over.
void tav_model::ShowLogoutIcon() {
    kplIGui3dImageProController* logout = m_logout.get();
    if (!m_isMainBarHide || !logout || !logout->item()) return;
    kplIGui3dItem* item = logout->item();
    item->set_isActive(true);
    RunClip(
        *item->gameObject(), 0.2f, [item](float p) { item->set_transparency(1.0f - p); },
        [this] { m_isMainBarHide = false; });
}

// Fades the logout icon out and slides the plate of the home button in to the view's left edge.
// Start position and edge are taken once, before the clip, so the movement is a straight line
// between two fixed points.
void tav_model::showHome() {
    HideLogoutIcon();
    kplIGui3dImageProController* back = m_backBackground.get();
    auto* camera = kpl::Stage::Gui::System::mainCamera();
    if (!back || !back->item() || !camera) return;
    kplIGui3dItem* item = back->item();
    const engine::Vector3 start = Position(*item);
    const float dH = vnScreen::SafeAreaDeltaHeight();
    const float L = camera->worldViewMin().x;
    // The flag is shared through a pointer because the lambda holds its captures as constants and
    // still has to note that its first call is over.
    auto first = std::make_shared<bool>(true);
    RunClip(
        *item->gameObject(), 0.3f,
        [item, start, dH, L, first](float p) {
            const engine::Vector3 target =
                *first ? engine::Vector3(start.x, start.y - dH, start.z) : engine::Vector3(L, 1 - dH, start.z);
            *first = false;
            // Blends from start to target by the progress. From x -0.6 to an edge at -0.5, half
            // way gives -0.55, and progress 1 lands on the edge.
            MoveTo(*item, start.x + (target.x - start.x) * p, start.y + (target.y - start.y) * p, start.z);
        },
        [this] { m_backIsVisible = true; });
}

// Slides the plate out past the left edge by its own width: with the edge at -0.5 and a width of
// 0.1 it ends at -0.6. m_backIsVisible changes at the end of the clip, and the plate's
// screen-changed handler reads it to keep the plate out.
void tav_model::hideHome() {
    ShowLogoutIcon();
    kplIGui3dImageProController* back = m_backBackground.get();
    auto* camera = kpl::Stage::Gui::System::mainCamera();
    if (!back || !back->item() || !camera) return;
    kplIGui3dItem* item = back->item();
    const engine::Vector3 start = Position(*item);
    const float width = item->size().x;
    const float dH = vnScreen::SafeAreaDeltaHeight();
    const float L = camera->worldViewMin().x;
    auto first = std::make_shared<bool>(true);
    RunClip(
        *item->gameObject(), 0.3f,
        [item, start, width, dH, L, first](float p) {
            const engine::Vector3 target = *first ? engine::Vector3(start.x - width, start.y - dH, start.z)
                                                  : engine::Vector3(L - width, 1 - dH, start.z);
            *first = false;
            MoveTo(*item, start.x + (target.x - start.x) * p, start.y + (target.y - start.y) * p, start.z);
        },
        [this] { m_backIsVisible = false; });
}

// Returns to the main list by hiding and showing lists that already exist; nothing is built again.
// A page without a parent is the top, and there the press does nothing.
void tav_model::Back() {
    Node* current = m_sceneController->CurrentNode();
    if (!current || !current->parent()) return;
    hideHome();
    if (auto* rows = m_sceneController->RowList()) rows->Hide();
    if (auto* tabs = m_sceneController->TabList()) tabs->Hide();
    if (auto* main = m_sceneController->MainList()) main->Show();
}

// Goes up one level from a row list. At level 0 the header and lists are switched back first. The
// parent is handed straight to PopulateList and not to Build, so no password is asked for and no
// position is reported on the way back.
void tav_model::BackRow() {
    Node* current = m_sceneController->CurrentNode();
    if (!current || !current->parent()) return;
    if (current->uiLevel == 0) Back();
    m_sceneController->PopulateList(dynamic_cast<Node*>(current->parent()), m_resources.get(), false, false, -1, -1);
}

void tav_model::Logout() {
    // A login screen that is already up means there is no session to leave. The hooks, the pause,
    // the logout button and BuildAtIndex can all end here, so a second call must not tear down or
    // build anything.
    if (m_login) return;
    if (vnLogicPing* ping = m_logicPing.get()) ping->Stop();
    kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
    if (IsMorlanda(m_skin) && skin) {
        if (auto* camera = kpl::Stage::Gui::System::mainCamera(); camera && camera->background()) {
            camera->background()->set_letterBox(true);
            camera->background()->set_backgroundColor(skin->backgroundSceneColor());
            camera->background()->set_imageColor(skin->backgroundSceneColor());
        }
    }
    kpl::Console::WriteLine(std::string("isArabic ") + TrueFalse(m_isArabic));
    kplGui3dMeshText::set_isArabic(m_isArabic);
    // Cleared before the session stops, because onInfo and onError bring up the connecting display
    // for a logged-in session, and it would then lie over the login screen.
    m_isLogged = false;
    m_sceneController->Clean();
    vnScreen::set_IsMapStyle(false);
    // The stored default orientation counts when an override is set. A value of 0 and a missing
    // entry, read as -1, both give the orientation Tav.
    const int screenOverride = engine::Preferences::GetInt("screenOverride", -1);
    vnScreen::SetOrientation(
        screenOverride != 0 && screenOverride != -1
            ? vnScreen::ToEVnScreenOrientation(engine::Preferences::GetString("defaultOrientation", ""))
            : EVnScreenOrientation::Tav);
    // The notification manager lets go of the session before it is dropped.
    m_notificationManager->SendInfoToDravio(static_cast<ITavClientController*>(nullptr));
    if (m_tav) m_tav->Stop();
    m_downloadFailure.reset();
    m_resources->DestroyAllResources();
    SetActive(m_homeButton.get(), false);
    SetActive(m_backBackground.get(), false);
    SetActive(m_logout.get(), false);
    show_login_screen();
    if (kplIGui3dTavLoginProController* screen = m_login.get()) {
        screen->onEditSetting().Set([](kplIGui3dTavLoginProController*) {
            vnUtility::showGfxMessage("Restart the application to apply new settings",
                                      vnUtility::EMessaggeBoxLogType::Normal, std::nullopt,
                                      engine::TextAlignment::Center, false);
        });
    }
    if (skin)
        if (auto* camera = kpl::Stage::Gui::System::mainCamera(); camera && camera->background())
            camera->background()->set_image(skin->backgroundSceneTexture());
    // Comes after Stop, so a loader that a last state report brought back does not stay over the
    // new login screen.
    SetActive(m_loginLoader.get(), false);
    // Done while the subscription below is still connected, so the scene controller can hear of
    // the return to Normal before it is cut off.
    vnUtility::set_editMode(EEditMode::Normal);
    vnUtility::SetHomeState(EEditMode::Normal);
    // The scene's edit-mode subscription goes; other subscribers keep theirs.
    m_editModeConnection.Reset();
}

// ---- the home button's blink

kplIGui3dImageProController* tav_model::home_button_for_blink() const {
    // A map-style scene hides the header's home button: the map navigator's own one blinks.
    if (m_tav && m_tav->scene() && m_tav->scene()->isGuiMapStyle) {
        kplIGui3dTavMapNavigatorProController* navigator = m_sceneController->MapNavigator();
        return navigator ? navigator->homeButton() : nullptr;
    }
    return m_homeButton.get();
}

// The duration is kept in a member because the routine reads it once when it starts, so it has to
// be set before StartRoutine. Stopping can catch the blink at any point between the two colours,
// so the skin's colour is put back by hand.
void tav_model::coManagerHomeButton(bool isAnimate, float duration) {
    if (isAnimate) {
        m_blinkDuration = duration;
        StartRoutine("co_BlinkHome", co_BlinkHome());
        return;
    }
    StopRoutine("co_BlinkHome");
    if (m_tav && m_tav->scene())
        if (kplIGui3dImageProController* home = home_button_for_blink())
            home->set_imageColor(SkinColor(&kplIGui3dSkinPro::tavHomeButtonColor, engine::Color::white()));
}

// Swings the home button between the skin's colour and m_homeButtonColorB without end;
// coManagerHomeButton stops it by name. The button is looked up at each frame, because a new scene
// may change which one is in view.
engine::Routine tav_model::co_BlinkHome() {
    // A duration of 0 or less becomes one second, which also keeps the division below from
    // dividing by zero.
    const float duration = m_blinkDuration > 0 ? m_blinkDuration : 1.0f;
    const engine::Color a = SkinColor(&kplIGui3dSkinPro::tavHomeButtonColor, engine::Color::white());
    m_homeButtonColorA = vnUtility::colorToColor32(a);
    float t = 0;
    for (;;) {
        t += engine::Time::deltaTime() / duration;
        // Half a sine wave gives one swing there and back: blend is 0 at t 0, 1 at t 0.5 and 0
        // again at t 1. With a duration of 2 seconds the second colour is reached after 1 second.
        const float blend = std::sin(t * std::numbers::pi_v<float>);
        if (t >= 1) t = 0;
        if (m_tav && m_tav->scene())
            if (kplIGui3dImageProController* home = home_button_for_blink())
                home->set_imageColor(engine::Color::Lerp(a, vnUtility::color32ToColor(m_homeButtonColorB), blend));
        // Hands control back until the next frame. Without it the endless loop would never return
        // and the app would stand still.
        co_await engine::NextFrame{};
    }
}
