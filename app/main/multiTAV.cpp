#include "app/main/multiTAV.h"

#include "app/main/DravioSettingData.h"
#include "app/main/tav_model.h"
#include "app/main/vnMainSceneSteps.h"
#include "app/scene/vnSceneController.h"
#include "core/Console.h"
#include "core/Globals.h"
#include "core/kplJson.h"
#include "core/storage/DataFolder.h"
#include "core/storage/LocalUI.h"
#include "core/storage/Setting.h"
#include "core/storage/kplAccount.h"
#include "core/storage/kplAccounts.h"
#include "engine/Device.h"
#include "engine/Preferences.h"
#include "engine/Rect.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "link/LogicDataTunnelManager.h"
#include "link/LogicDataTunnelProtocol.h"
#include "platform/LogText.h"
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
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dSliderProController.h"
#include "widgets/containers/kplIGui3dTavMapNavigatorProController.h"
#include "widgets/containers/kplIGui3dTavSafeButtonProController.h"
#include "widgets/login/kplIGui3dTavDashboardLoginProController.h"
#include "widgets/login/kplIGui3dTavLoginLoaderProController.h"

#include <fmt/format.h>

#include <algorithm>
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
using kpl::Stage::Gui::System;

float RowHeight() { return vnUtility::CalculateHeightRow(0); }

engine::Color SkinColor(engine::Color (kplIGui3dSkinPro::*color)() const, engine::Color fallback) {
    kplIGui3dSkinPro* skin = System::skin();
    return skin ? (skin->*color)() : fallback;
}

void SetActive(kplIGui3dBaseController* widget, bool active) {
    if (widget && widget->item()) widget->item()->set_isActive(active);
}

void SetZ(kplIGui3dItem& item, float z) {
    const engine::Vector3 p = item.transform()->localPosition();
    item.transform()->set_localPosition(engine::Vector3(p.x, p.y, z));
}

void DestroyWidget(kplIGui3dBaseController* widget) {
    if (widget && widget->item() && widget->item()->gameObject()) widget->item()->gameObject()->Destroy();
}

const kpl::kplIAccount* OnlyFavorite(const kpl::kplAccounts* accounts) {
    if (!accounts || accounts->favoriteAccounts().size() != 1) return nullptr;
    return accounts->favoriteAccounts().front().get();
}

void ResetLoginLoader(kplIGui3dTavLoginLoaderProController* loader) {
    if (!loader) return;
    if (loader->Slider()) loader->Slider()->SetValue(0);
    loader->setInfo("");
    SetActive(loader, false);
}

} // namespace

multiTAV::multiTAV()
    : m_notificationManager(std::make_unique<vnNotificationManager>()),
      m_resources(std::make_shared<kpl::Stage::ResourcesManager>()),
      m_guards(std::make_unique<vnMainGuards>(guard_hooks())) {}

multiTAV::~multiTAV() = default;

WebPageManager* multiTAV::webPageManager() const {
    return sceneObject() ? sceneObject()->GetComponent<WebPageManager>() : nullptr;
}

kplIGui3dTavDashboardLoginProController* multiTAV::servers() const { return m_servers.get(); }
kplIGui3dTavLoginLoaderProController* multiTAV::loginLoader() const { return m_loginLoader.get(); }
kplIGui3dTavSafeButtonProController* multiTAV::loader() const { return m_loader.get(); }

customAppSettings multiTAV::LoadCustomAppData() { return tav_model::LoadCustomAppData(); }

// ---- creation

void multiTAV::OnCreate() {
    vnMainSceneSteps::RunCreation([this] { creation_step(); });
}

void multiTAV::creation_step() {
    m_appSettings = LoadCustomAppData();
    vnMainSceneSteps::ApplyEdition("multiTAV", m_skin, m_forceInput, m_useNotification);
    m_notificationManager->set_enableNotification(m_useNotification);
    // The data folder and the settings database; a problem shows on the login screen.
    m_storageProblem = kpl::Storage::DataFolder::Prepare();
    vnMainSceneSteps::ReadDisplayPreferences(m_appSettings, m_isArabic, m_FX, m_useVibration);
    // The power consumption picks the engine's target frame rate.
    System::Init(this, vnMainSceneSteps::PowerFrameRate(m_appSettings).value_or(60), m_forceInput, m_skin, m_FX);
    // The panels size themselves by the app's rows and fonts, and the edit-mode chooser's
    // options follow the scene's features.
    vnUtility::InstallToolkitHooks();
    kplGui3dMeshText::set_fontSample(engine::Device::isMobilePlatform() ? 4.0f : 2.5f);
    // The edition's demo connections are never part of the dashboard.
    m_accounts = std::make_unique<kpl::kplAccounts>(kpl::kplIAccounts::AccountList{});

    vnMainSceneSteps::ReadSleepAndLogoutPreferences(m_appSettings, m_autoLogoutOnReload);
    vnMainSceneSteps::InitScreenOrientation("");

    // Idling opens the PIN lock, as in the single-server style.
    m_guards->BindIdleLock();
    m_accounts->LoadStorage();
    if (!sceneObject()->GetComponent<MediaStreamManager>()) sceneObject()->AddComponent<MediaStreamManager>();

    m_tav = tav_model::MakeSession(*sceneObject());
    if (m_tav) {
        m_tav->set_autoResolveIp(engine::Preferences::GetInt("autoresolveip", 1) != 0);
        m_tav->onSceneLoadingCallback() +=
            [this](ITavClientController& s, const kpl::Ruvo::TcpClientTav::IDownloadConfiguration& d) {
                OnSceneLoading(s, d);
            };
        m_tav->onErrorCallback() +=
            [this](ITavClientController& s, EState e, const std::string& i) { OnError(s, e, i); };
        m_tav->onInfoCallback() += [this](ITavClientController& s, EState e, const std::string& i) { OnInfo(s, e, i); };
        m_tav->onSceneReadyCallback() += [this](ITavClientController& s) { onSceneReady(s); };
        m_tav->onProjectFailedCallback() += [this](ITavClientController&, const std::string&) {
            vnMainSceneSteps::ShowLoginProblem(m_loginLoader.get(), vnMainSceneSteps::TextProjectFailed);
            start_slider_error();
        };
        m_tav->onDownloadFailedCallback() += [this](ITavClientController&, const std::string& why) {
            m_downloadFailure = vnMainSceneSteps::TextDownloadFailed(why);
            show_download_failure();
        };
        // After a reconnection the page asks the server for its values again.
        m_tav->onReconnectCallback() += [this](ITavClientController&) {
            if (m_sceneController) m_sceneController->RefreshParameters();
        };
        m_tav->onDravioComCallback() +=
            [this](ITavClientController&, const kpl::Storage::Data::Setting::LoginResolve&) {
                m_notificationManager->UpdateState();
            };
        m_tav->set_syncDb(true);
    }
}

// ---- start

void multiTAV::OnStart() {
    try {
        start_step();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void multiTAV::start_step() {
    vnUtility::set_multiTAV(this);
    if (m_accounts) m_accounts->LoadStorage();
    openPin(false, false);
    // The app area is as tall as the screen's safe area from the start (a screen change
    // sets it so too); until then it would hold vnScreen's initial height.
    if (auto* camera = System::mainCamera())
        vnScreen::SetAppHeight(engine::Screen::safeArea().height * camera->pixelSize().y, true);
    // The app area is the part of the view right of the server column: what is aligned by
    // the app's alignment mode (the pages, the waiting overlay) stands in it, flush with
    // the view's top right corner, instead of centred on the whole view under the column.
    vnScreen::set_AlignmentMode(EMode::TopRight);
    make_servers();
    make_login_loader();
    if (m_storageProblem) {
        vnMainSceneSteps::ShowLoginProblem(m_loginLoader.get(), m_storageProblem->screenText);
        start_slider_error();
    }
    login_favorite();
    if (kplIGui3dTavDashboardLoginProController* s = m_servers.get()) {
        s->set_appVersion(m_tav_classic_version);
        s->onChangePin() += [this](kplIGui3dTavDashboardLoginProController*) { openPin(true, true); };
    }
}

void multiTAV::place_servers() {
    kplIGui3dTavDashboardLoginProController* s = m_servers.get();
    auto* camera = System::mainCamera();
    if (!s || !s->item() || !camera) return;
    const float width = 3.0f * RowHeight();
    s->item()->set_size(engine::Vector3(width, vnScreen::AppHeight(), 0));
    s->item()->transform()->set_localPosition(
        engine::Vector3(camera->worldViewMin().x, camera->worldViewMax().y, -98.0f));
    vnScreen::SetAppWidth(camera->worldViewDelta().x - width, true);
    // The column lays its bar and rows out again for its new size.
    s->Update();
}

void multiTAV::make_servers() {
    try {
        m_servers = vnFactory::CreateTavDashboardLogin();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
        return;
    }
    kplIGui3dTavDashboardLoginProController* s = m_servers.get();
    if (!s || !s->item()) {
        kpl::Console::WriteLine("multiTAV: the server column could not be made");
        m_servers = nullptr;
        return;
    }
    s->item()->set_name("_servers");
    place_servers();
    s->item()->onScreenChangedCallback() += [this](float, float) { place_servers(); };
    bind_servers(*s);
}

void multiTAV::bind_servers(kplIGui3dTavDashboardLoginProController& s) {
    s.onConnectLoginCallback().Set([this](kplIGui3dTavDashboardLoginProController*, const LoginDataModel* data) {
        Logout();
        if (data) OnLoginButtonClicked(data->host(), kDefaultPort, data->username(), data->password(), data->name());
    });
    s.onEnterInEditMode().Set([this](kplIGui3dTavDashboardLoginProController*, const LoginDataModel*) { Logout(); });
    s.onRemoveLogin().Set([this](kplIGui3dTavDashboardLoginProController*, const LoginDataModel*) { Logout(); });
    s.onSaveAccount().Set([this](kplIGui3dTavDashboardLoginProController*) { m_notificationManager->UpdateState(); });
    s.onEditSetting().Set([](kplIGui3dTavDashboardLoginProController*) {
        vnUtility::showGfxMessage("Restart the application to apply new settings",
                                  vnUtility::EMessaggeBoxLogType::Normal, std::nullopt, engine::TextAlignment::Center,
                                  true);
    });
}

void multiTAV::place_login_loader() {
    kplIGui3dTavLoginLoaderProController* l = m_loginLoader.get();
    if (!l || !l->item()) return;
    l->item()->set_size(engine::Vector3(vnScreen::AppWidth(), 0.6f * RowHeight(), 0));
    l->item()->AlignToScreen(EMode::BottomRight);
    SetZ(*l->item(), -99.0f);
}

void multiTAV::make_login_loader() {
    try {
        m_loginLoader = vnFactory::CreateLoginLoader("_loginLoader");
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
        return;
    }
    kplIGui3dTavLoginLoaderProController* loader = m_loginLoader.get();
    if (!loader || !loader->item()) return;
    place_login_loader();
    loader->item()->onScreenChangedCallback().Set([this](float, float) { place_login_loader(); });
    loader->item()->set_isActive(false);
    loader->item()->set_layer(System::mainGuiNoBlurLayerID());
    if (loader->Slider()) loader->Slider()->SetValue(0);
    loader->setInfo("");
    loader->item()->set_isActive(false);
}

void multiTAV::login_favorite() {
    const kpl::kplIAccount* favorite = OnlyFavorite(m_accounts.get());
    if (!favorite || pinValue() != 0) return;
    OnLoginButtonClicked(favorite->host(), kDefaultPort, favorite->user(), favorite->password(), favorite->name());
}

// ---- login flow

void multiTAV::drop_scene_controller() {
    if (!m_sceneController) return;
    m_sceneController->Clean();
    m_sceneController.reset();
}

void multiTAV::OnLoginButtonClicked(const std::string& host, std::uint16_t port, const std::string& username,
                                    const std::string& password, const std::string& connectionName) {
    if (!m_tav) return;
    if (password.empty()) {
        // A saved password that could not be read is no empty password.
        kpl::Console::WriteLine("multiTAV: no login without a password (" + platform::BoundLogText(connectionName) +
                                ")");
        return;
    }
    drop_scene_controller();
    m_tav->Stop();
    m_downloadFailure.reset();
    m_tav->Start(host, port, username, password, connectionName);
    ShowLoader(true);
}

void multiTAV::place_loader() {
    kplIGui3dTavSafeButtonProController* l = m_loader.get();
    if (!l || !l->item()) return;
    l->item()->set_size(engine::Vector3(vnScreen::AppWidth(), vnScreen::AppHeight(), 0));
    l->item()->AlignToScreen(vnScreen::AlignmentMode());
}

void multiTAV::ShowLoader(bool show) {
    if (!show) {
        DestroyWidget(m_loader.get());
        m_loader = nullptr;
        return;
    }
    if (m_loader) return;
    try {
        m_loader = vnFactory::CreateSafeButton("_loader");
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
        return;
    }
    kplIGui3dTavSafeButtonProController* l = m_loader.get();
    if (!l || !l->item()) {
        m_loader = nullptr;
        return;
    }
    // A waiting overlay: nothing is bound to its tap.
    l->set_haveBlur(true);
    l->set_mode(ESafeButtonMode::Reload);
    place_loader();
    l->Update();
    l->item()->onScreenChangedCallback() += [this](float, float) { place_loader(); };
}

std::string multiTAV::SetErrorOrInfoString(EState eState, const std::string& ip) {
    return tav_model::SetErrorOrInfoString(eState, ip);
}

void multiTAV::OnInfo(ITavClientController& sender, EState eState, const std::string&) {
    const std::string text = SetErrorOrInfoString(eState, sender.currentAddress());
    kplIGui3dTavLoginLoaderProController* loader = m_loginLoader.get();
    if (loader) loader->setInfo(text);
    if (eState == EState::Closed) {
        if (m_sceneController) m_sceneController->ShowConnectingUI();
    } else if (eState == EState::Opened) {
        stop_slider_error();
        SetActive(loader, false);
        if (m_sceneController) m_sceneController->HideConnectingUI();
    }
    if (m_downloadFailure) show_download_failure();
}

void multiTAV::OnError(ITavClientController& sender, EState eState, const std::string&) {
    const std::string text = SetErrorOrInfoString(eState, sender.currentAddress());
    kplIGui3dTavLoginLoaderProController* loader = m_loginLoader.get();
    if (loader) {
        loader->setInfo(text);
        if (loader->item() && !loader->item()->isActive()) {
            loader->item()->set_isActive(true);
            if (loader->Slider()) loader->Slider()->SetValue(1);
        }
    }
    start_slider_error();
    if (eState == EState::Opened) {
        stop_slider_error();
        SetActive(loader, false);
        if (m_sceneController) m_sceneController->HideConnectingUI();
    } else if (m_sceneController) {
        m_sceneController->ShowConnectingUI();
    }
    if (m_downloadFailure) show_download_failure();
}

void multiTAV::show_download_failure() {
    // A tint routine begun before would put back the colour it kept.
    stop_slider_error();
    vnMainSceneSteps::ShowDownloadFailure(m_loginLoader.get(), *m_downloadFailure);
}

void multiTAV::OnSceneLoading(ITavClientController&, const kpl::Ruvo::TcpClientTav::IDownloadConfiguration& download) {
    m_downloadFailure.reset();
    vnMainSceneSteps::ShowDownloadProgress(m_loginLoader.get(), download.percentage());
}

void multiTAV::start_slider_error() { StartRoutine("co_DownloadSliderError", m_guards->co_DownloadSliderError()); }

void multiTAV::stop_slider_error() { StopRoutine("co_DownloadSliderError"); }

// ---- scene ready and pages

void multiTAV::show_list_style_refusal() {
    auto buttons = vnUtility::showGfxMessage(kListStyleRefused, vnUtility::EMessaggeBoxLogType::Error,
                                             std::vector<std::string>{"Ok"}, engine::TextAlignment::Center, true);
    if (!buttons) return;
    if (auto it = buttons->find(vnUtility::EMessaggeBoxButtonType::Ok); it != buttons->end() && it->second)
        it->second->onClickedCallback() += [](kplIGui3dButtonProController*) { vnUtility::CloseMessageBox(); };
}

void multiTAV::onSceneReady(ITavClientController& sender) {
    SG::Scene* scene = sender.scene();
    m_downloadFailure.reset();
    if (!scene) {
        kpl::Console::WriteLine("multiTAV: scene ready without a scene");
    } else if (!scene->isGuiMapStyle) {
        // The session stays connected; no page is built until another server is picked.
        ShowLoader(false);
        show_list_style_refusal();
    } else {
        vnMainSceneSteps::Guarded("multiTAV", "the local UI database", [&] {
            // An unsafe serial is refused (logged) and the names given on this device are not kept.
            if (!kpl::Storage::Data::LocalUI::SelectServer(sender.serverSerial())) return;
            kpl::Storage::Data::LocalUI::Create();
            kpl::Console::WriteLine(kpl::Storage::Data::LocalUI::pathDb());
        });
        if (!m_sceneController) {
            m_sceneController = std::make_unique<vnSceneController>();
            m_sceneController->onClickedCallback() +=
                [this](Node* node, bool isUserClick, bool isGoToCallback, bool usePassword, std::int32_t x,
                       std::int32_t y) { Build(node, isUserClick, isGoToCallback, usePassword, x, y); };
        }
        m_sceneController->set_TavController(&sender);
        m_sceneController->onCreateEditMode().Set([this] { CreateEditMode(); });
        if (m_randomAppID.empty()) m_randomAppID = vnMainSceneSteps::NewInstanceID();
        m_logicDataTunnelManager.reset();
        m_logicDataTunnelManager =
            std::make_unique<kpl::Ruvo::LogicDataTunnelManager>(scene->logicDataTunnel, m_randomAppID, nullptr);
        m_notificationManager->SendInfoToDravio(&sender);
        vnUtility::set_tavController(&sender);
        m_sceneController->Clean();
        if (kplIGui3dTavLoginLoaderProController* loader = m_loginLoader.get())
            loader->setInfo("Optimizing your experience ...");
        m_isLogged = true;
        m_resources->DestroyAllResources();
        scene_ready_steps(*scene);
        vnMainSceneSteps::Guarded("multiTAV", "the media graph request",
                                  [&] { m_logicDataTunnelManager->RefreshUPnPGraph(); });
    }
    if (kplIGui3dTavLoginLoaderProController* loader = m_loginLoader.get();
        loader && loader->item() && loader->item()->isActive())
        loader->item()->set_isActive(false);
}

void multiTAV::scene_ready_steps(SG::Scene& scene) {
    vnMainSceneSteps::PrepareScene(
        "multiTAV", scene, false, m_tunnelConnection,
        [this](Node* node, SG::EChanger eChanger) { on_tunnel_value_change(node, eChanger); }, m_uuidsIBeacons,
        *m_resources, m_tav);
    // A protected first page asks for its password, as in the single-server style.
    vnMainSceneSteps::Guarded("multiTAV", "the first page", [&] { Build(&scene, false, false, true, -1, -1); });
    m_editModeConnection = vnUtility::onChangeEditMode().Connect([this](EEditMode mode) {
        if (m_sceneController) m_sceneController->SetMode(mode);
    });
}

void multiTAV::on_tunnel_value_change(Node* node, SG::EChanger eChanger) {
    vnMainSceneSteps::OnTunnelValueChange(m_tav, m_randomAppID, node, eChanger,
                                          [this](int x, int y) { BuildAtIndex(x, y); });
}

void multiTAV::Build(Node* node, bool isUserClick, bool isGoToCallback, bool usePassword, std::int32_t pos_x,
                     std::int32_t pos_y) {
    if (!node || !m_sceneController) return;
    SG::Scene* scene = node->scene();
    if (node->eType() == SG::EType::Scene) scene = static_cast<SG::Scene*>(node);
    const bool mapStyle = scene && scene->isGuiMapStyle;

    const std::string password = vnMainSceneSteps::PagePassword(*node);
    if (!password.empty() && usePassword) {
        // The page stays behind the waiting overlay's place until the password is given.
        ShowLoader(false);
        m_guards->ShowPasswordGui(password, node);
        return;
    }
    if ((isUserClick || node->eType() == SG::EType::Scene) && scene)
        vnMainSceneSteps::ReportPosition(*scene, m_tav, m_randomAppID);

    if (node->ChildCount() == 0) {
        if (!(node->eType() == SG::EType::TabBar && mapStyle)) {
            ShowLoader(false);
            return;
        }
    } else {
        vnScreen::set_IsMapStyle(true);
        vnScreen::SetOrientation(EVnScreenOrientation::AutoRotation);
    }
    m_sceneController->PopulateList(node, m_resources.get(), mapStyle, isGoToCallback, pos_x, pos_y);
    ShowLoader(false);
}

void multiTAV::BuildAtIndex(std::int32_t x, std::int32_t y) {
    if (!m_tav || !m_tav->scene() || x <= 0 || y <= 0 || !m_sceneController) return;
    SG::Scene* scene = m_tav->scene();
    auto* main = dynamic_cast<Node*>(scene->GetChildByIndex(x - 1));
    if (!main || main->eType() != SG::EType::MainBar) return;
    auto* tab = dynamic_cast<Node*>(main->GetChildByIndex(y - 1));
    if (!tab || tab->eType() != SG::EType::TabBar) return;
    if (!m_sceneController->onClickedCallback().Empty())
        m_sceneController->onClickedCallback()(tab, false, false, true, x, y);
}

void multiTAV::ActivateIBeaconBridge(const std::vector<std::string>&, bool) {}

void multiTAV::OnIBeaconComponentValueChange(Node* sender, SG::EChanger eChanger) {
    vnMainSceneSteps::OnIBeaconValueChange(m_tav, sender, eChanger);
}

void multiTAV::Logout() {
    vnUtility::set_editMode(EEditMode::Normal);
    vnUtility::SetHomeState(vnUtility::editMode());
    vnUtility::onChangeEditMode().Clear();
    m_editModeConnection.Reset();
    ShowLoader(false);
    drop_scene_controller();
    // The notification manager lets go of the session the page used.
    m_notificationManager->SendInfoToDravio(static_cast<ITavClientController*>(nullptr));
    if (vnUtility::tavController() == m_tav) vnUtility::set_tavController(nullptr);
    if (m_tav) m_tav->Stop();
    m_downloadFailure.reset();
    ResetLoginLoader(m_loginLoader.get());
    m_notificationManager->UpdateState();
}

// ---- the home button's blink: the map navigator's home button of the page shown

kplIGui3dImageProController* multiTAV::home_button_for_blink() const {
    if (!m_sceneController || !m_tav || !m_tav->scene() || !m_tav->scene()->isGuiMapStyle) return nullptr;
    kplIGui3dTavMapNavigatorProController* navigator = m_sceneController->MapNavigator();
    return navigator ? navigator->homeButton() : nullptr;
}

void multiTAV::coManagerHomeButton(bool isAnimate, float duration) {
    if (isAnimate) {
        m_blinkDuration = duration;
        StartRoutine("co_BlinkHome", co_BlinkHome());
        return;
    }
    StopRoutine("co_BlinkHome");
    if (kplIGui3dImageProController* home = home_button_for_blink())
        home->set_imageColor(SkinColor(&kplIGui3dSkinPro::tavHomeButtonColor, engine::Color::white()));
}

engine::Routine multiTAV::co_BlinkHome() {
    const float duration = m_blinkDuration > 0 ? m_blinkDuration : 1.0f;
    const engine::Color a = SkinColor(&kplIGui3dSkinPro::tavHomeButtonColor, engine::Color::white());
    m_homeButtonColorA = vnUtility::colorToColor32(a);
    float t = 0;
    for (;;) {
        t += engine::Time::deltaTime() / duration;
        const float blend = std::sin(t * std::numbers::pi_v<float>);
        if (t >= 1) t = 0;
        if (kplIGui3dImageProController* home = home_button_for_blink())
            home->set_imageColor(engine::Color::Lerp(a, vnUtility::color32ToColor(m_homeButtonColorB), blend));
        co_await engine::NextFrame{};
    }
}

// ---- the guards and information

vnMainGuards::Hooks multiTAV::guard_hooks() {
    vnMainGuards::Hooks hooks;
    hooks.session = [this] { return m_tav; };
    hooks.unlocked = [this] {
        if (const kpl::kplIAccount* favorite = OnlyFavorite(m_accounts.get()))
            OnLoginButtonClicked(favorite->host(), kDefaultPort, favorite->user(), favorite->password(),
                                 favorite->name());
    };
    hooks.pinChangeClosed = [this] {
        if (kplIGui3dTavDashboardLoginProController* s = m_servers.get()) s->ClosePinPopUp();
    };
    hooks.pinArea = vnMainGuards::PinArea::WholeView;
    hooks.editModeChosen = [this](EEditMode mode) { on_edit_mode_chosen(mode); };
    hooks.buildUnlocked = [this](Node* node) { Build(node, false, false, false, -1, -1); };
    hooks.infoRows = InfoRows();
    hooks.infoItem = [this](ETavSystemInfoEnum info) { return TavSystemInfo(info); };
    hooks.loginLoader = [this] { return m_loginLoader.get(); };
    return hooks;
}

void multiTAV::openPin(bool autoHide, bool isEditPin) { m_guards->openPin(autoHide, isEditPin); }

void multiTAV::CreateEditMode() { m_guards->CreateEditMode(); }

void multiTAV::on_edit_mode_chosen(EEditMode mode) {
    switch (mode) {
    case EEditMode::Timer:
    case EEditMode::Recording:
    case EEditMode::EditUI:
    case EEditMode::ForceTimer:
    case EEditMode::Favorites: vnUtility::SetHomeState(mode); break;
    case EEditMode::Info: Info(); break;
    default: break;
    }
}

void multiTAV::Info() { m_guards->Info(); }

const std::vector<ETavSystemInfoEnum>& multiTAV::InfoRows() {
    static const std::vector<ETavSystemInfoEnum> rows = {
        ETavSystemInfoEnum::TavRemoteVersion, ETavSystemInfoEnum::TavServerVersion, ETavSystemInfoEnum::ConnectionName,
        ETavSystemInfoEnum::LicenseID,        ETavSystemInfoEnum::TimeStamp,        ETavSystemInfoEnum::ClientPriority,
        ETavSystemInfoEnum::HostAddress,      ETavSystemInfoEnum::LocalAddress,     ETavSystemInfoEnum::RemoteAddress,
        ETavSystemInfoEnum::CurrentAddress,   ETavSystemInfoEnum::ScreenWidth,      ETavSystemInfoEnum::ScreenHeight,
    };
    return rows;
}

const char* multiTAV::RemoteVersionLabelKey(kplEGui3dSkinPro skin) {
    switch (skin) {
    case kplEGui3dSkinPro::Sorel: return "Sorel v.";
    case kplEGui3dSkinPro::Pendra: return "Corvane HUBDECK v.";
    case kplEGui3dSkinPro::Morlanda: return "ux.K Morlanda v.";
    case kplEGui3dSkinPro::Nabrisk: return "Nabrisk";
    default: return "Tav v.";
    }
}

multiTAV::SystemInfoItem multiTAV::TavSystemInfo(ETavSystemInfoEnum info) const {
    switch (info) {
    case ETavSystemInfoEnum::TavServerName:
    case ETavSystemInfoEnum::LogicVersion:
    case ETavSystemInfoEnum::LogicStatus: return {};
    default: break;
    }
    SystemInfoItem item = vnMainGuards::SystemInfo(m_tav, info, RemoteVersionLabelKey(m_skin), m_tav_classic_version);
    if (info == ETavSystemInfoEnum::LicenseID && m_tav) item.label = vnUtility::Translate("License ID ");
    return item;
}

// ---- the app's life

void multiTAV::OnPauseChanged(bool paused) {
    if (paused) {
        vnMainSceneSteps::ReleaseScreenSleep();
        return;
    }
    if (!m_accounts) return;
    vnMainSceneSteps::ApplyAlwaysOnScreen(engine::Preferences::GetInt("alwaysOnScreen", -1));
}

void multiTAV::OnDestroy() {
    try {
        if (vnUtility::multiTAV() == this) {
            vnUtility::set_multiTAV(nullptr);
            vnScreen::set_AlignmentMode(EMode::Center);
        }
        if (vnUtility::tavController() == m_tav) vnUtility::set_tavController(nullptr);
        if (m_sceneController) m_sceneController->Clean();
        m_logicDataTunnelManager.reset();
        if (m_resources) m_resources->DestroyAllResources();
        System::Term();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}
