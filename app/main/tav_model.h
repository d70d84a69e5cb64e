#pragma once
// tav_model: the single-server main controller, an engine component on the app's first
// scene object that lives as long as the app. It owns the session (through the client
// component it attaches), the scene controller, the texture cache, the notification
// manager and the saved connections, and the permanent chrome around the pages: the
// home button, the back bar, the logout button and the safe-area bars.
//
//   made (OnCreate)      the creation step: custom app data, edition settings, the
//                        preferences, the GUI system, the saved connections, the session,
//                        the header controls (all inactive)
//   started (OnStart)    the login screen, or a login at once to the fixed connection or
//                        the only favourite; the session's callbacks; the app area
//   each frame           frame pacing by the power-consumption preference
//   scene ready          the first page (onSceneReady)
//   Logout               back to a new login screen
//   quit, destroyed      the page, the session and the GUI system end
//
// It registers as the running main controller in vnUtility while started and installs the
// scene controller's upward hooks (logout, and the navigation request answered by Build).
//
// Main thread only.
#include "app/main/ETavSystemInfoEnum.h"
#include "app/main/vnMainGuards.h"
#include "app/scene/vnSceneController.h"
#include "core/storage/DataFolder.h"
#include "engine/Color32.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "link/ITavClientController.h"
#include "platform/Delegate.h"
#include "scene/SceneGraph.h"
#include "services/customAppSettings.h"
#include "services/vnIMainController.h"
#include "toolkit/core/EEditMode.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplEGui3dSkinPro.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kpl {
class kplAccounts;
}
namespace kpl::Ruvo {
class LogicDataTunnelManager;
class LogicDataTunnelProtocol;
} // namespace kpl::Ruvo
namespace kpl::Stage {
class ResourcesManager;
}
class kplIGui3dImageProController;
class kplIGui3dButtonProController;
class kplIGui3dTavLoginProController;
class kplIGui3dTavLoginLoaderProController;
class kplIGui3dPasswordMessageBoxProController;
class kplIGui3dTavPopUpProController;
class kplIGui3dTavRowUserProController;
class vnNotificationManager;
class LoginDataModel;
class vnLogicPing;
class kplIGui3dTavEditModeProController;
class kplIGui3dTavSystemInfoProController;
class kplIGui3dTavPinButtonMatrixProController;

class tav_model : public engine::Component, public vnIMainController {
public:
    using ITavClientController = kpl::Ruvo::ITavClientController;
    using Node = kpl::Ruvo::SceneGraph::Base;
    // Makes the session on the controller's object (creation step 18). The default
    // attaches a kpl::Stage::TavClient component and hands out its controller; tests
    // install a fake session. An empty factory restores the default.
    using SessionFactory = std::function<ITavClientController*(engine::SceneObject& object)>;
    static void SetSessionFactory(SessionFactory factory);
    // Makes a session on `object` by the installed factory (both main controllers use it).
    static ITavClientController* MakeSession(engine::SceneObject& object);

    // The app version text shown on the login screen's settings page.
    static constexpr const char* kClassicVersion = "2022.0.4";
    // Every login from the login screen, a favourite or a resume goes to this port.
    static constexpr std::uint16_t kDefaultPort = 18000;

    tav_model();
    ~tav_model() override;

    // ---- properties
    const std::string& InstanceID() const { return m_randomAppID; }
    kpl::Ruvo::LogicDataTunnelManager* LogicDataTunnelManager() const { return m_logicDataTunnelManager.get(); }
    kpl::Stage::ResourcesManager* Resources() const { return m_resources.get(); }
    void set_Resources(std::shared_ptr<kpl::Stage::ResourcesManager> resources);
    bool isLogged() const { return m_isLogged; }
    vnNotificationManager* NotificationManager() const { return m_notificationManager.get(); }
    vnNotificationManager* notificationManager() const override { return m_notificationManager.get(); }

    // ---- vnIMainController
    std::string randomAppID() const override { return m_randomAppID; }
    kpl::Ruvo::LogicDataTunnelManager* logicDataTunnelManager() const override {
        return m_logicDataTunnelManager.get();
    }
    kpl::Stage::ResourcesManager* resources() const override { return m_resources.get(); }
    WebPageManager* webPageManager() const override;
    engine::Color32 homeButtonColorA() const override { return m_homeButtonColorA; }
    void set_homeButtonColorA(engine::Color32 color) override { m_homeButtonColorA = color; }
    engine::Color32 homeButtonColorB() const override { return m_homeButtonColorB; }
    void set_homeButtonColorB(engine::Color32 color) override { m_homeButtonColorB = color; }
    void coManagerHomeButton(bool isAnimate, float duration) override;

    // ---- custom app data: <user data folder>/dravio/autologin.json. Refused (a log line,
    // an empty record) when the file is not the user's own or others may write it.
    static customAppSettings LoadCustomAppData();

    // ---- login flow
    void Login(const std::string& host, std::uint16_t port, const std::string& username, const std::string& password,
               const std::string& connectionName);
    void onInfo(ITavClientController& sender, kpl::Ruvo::tcp_client::EState eState, const std::string& strInfo);
    void onError(ITavClientController& sender, kpl::Ruvo::tcp_client::EState eState, const std::string& strInfo);
    void onReconect(ITavClientController& sender);
    void onSceneLoading(ITavClientController& sender, const kpl::Ruvo::TcpClientTav::IDownloadConfiguration& iDonwload);
    // The overlay text of a session state; `ip` is the session's current address.
    static std::string SetErrorOrInfoString(kpl::Ruvo::tcp_client::EState eState, const std::string& ip);

    // ---- scene ready and pages
    void onSceneReady(ITavClientController& sender);
    void Build(Node* node, bool isUserClick, bool isGoToCallback, bool usePassword, std::int32_t pos_x,
               std::int32_t pos_y);
    void BuildNode(Node* item);
    void BuildAtIndex(std::int32_t x, std::int32_t y);
    void ActivateIBeaconBridge(const std::vector<std::string>& uuids, bool activate);
    void OnIBeaconComponentValueChange(Node* sender, kpl::Ruvo::SceneGraph::EChanger eChanger);
    static void TraverseIcons(const Node* node, int depth);
    // The value-change handler of the scene's logic data tunnel node.
    void on_tunnel_value_change(Node* node, kpl::Ruvo::SceneGraph::EChanger eChanger);

    // ---- home, back and logout
    void setLogoutIcon();
    void showHome();
    void hideHome();
    void HideLogoutIcon();
    void ShowLogoutIcon();
    void Back();
    void BackRow();
    void Logout();

    // ---- neighbours built with the app's guards: the PIN lock and the password prompt
    void openPin(bool autoHide, bool isEditPin);
    void ShowPasswordGui(const std::string& password, Node* node);
    void CreateEditMode();

    // ---- read by the tests and the app's parts
    kpl::Ruvo::ITavClientController* session() const { return m_tav; }
    vnSceneController& sceneController() { return *m_sceneController; }
    kpl::kplAccounts* accounts() const { return m_accounts.get(); }
    const customAppSettings& appSettings() const { return m_appSettings; }
    kplIGui3dTavLoginProController* login() const;
    kplIGui3dTavLoginLoaderProController* loginLoader() const;
    kplIGui3dImageProController* homeButton() const;
    kplIGui3dImageProController* backBackground() const;
    kplIGui3dImageProController* logoutButton() const;
    kplEGui3dSkinPro skin() const { return m_skin; }
    bool forceInput() const { return m_forceInput; }
    std::int32_t frameRate() const { return m_frameRate; }
    std::int32_t FX() const { return m_FX; }
    bool useVibration() const { return m_useVibration; }
    bool isArabic() const { return m_isArabic; }
    bool useNotification() const { return m_useNotification; }
    bool autoLogoutOnReload() const { return m_autoLogoutOnReload; }
    bool isInIdle() const { return m_guards->isInIdle(); }
    bool isMainBarHide() const { return m_isMainBarHide; }
    bool infoState() const { return m_guards->infoState(); }
    bool backIsVisible() const { return m_backIsVisible; }
    std::int32_t pinValue() const { return m_guards->pinValue(); }
    const std::vector<std::string>& uuidsIBeacons() const { return m_uuidsIBeacons; }
    // The target frame rate and the sleep per frame the pacing uses for `frameRate`.
    static int TargetFrameRate(std::int32_t frameRate);
    static std::chrono::milliseconds FrameSleep(std::int32_t frameRate);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPauseChanged(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;

private:
    void creation_step();
    void read_preferences();
    void create_header_controls();
    void start_step();
    void show_login_screen();
    void bind_login_screen(kplIGui3dTavLoginProController& screen);
    void make_login_loader(bool aboveBottomBar);
    void login_favorite();
    void on_connect_login(const LoginDataModel* data);
    void update_app_area();
    void make_safe_area_bars();
    void on_reload_scene();
    void on_home_long_press();
    void scene_ready_steps(kpl::Ruvo::SceneGraph::Scene& scene);
    kplIGui3dImageProController* home_button_for_blink() const;
    void start_slider_error();
    void stop_slider_error();
    // A failed download of the project: its line stays on the overlay, the bar in the
    // error tint, through the connection's later reports, until a new login, the next
    // download's progress or a ready scene.
    void on_download_failed(const std::string& why);
    void show_download_failure();
    engine::Routine co_BlinkHome();

    // The edition, from the built-in edition settings.
    kplEGui3dSkinPro m_skin = kplEGui3dSkinPro::Unknown;
    bool m_forceInput = false;
    std::string m_tav_classic_version = kClassicVersion;
    std::string m_randomAppID;
    std::int32_t m_frameRate = -1;
    ITavClientController* m_tav = nullptr;
    std::shared_ptr<kpl::Stage::ResourcesManager> m_resources;
    std::unique_ptr<kpl::Ruvo::LogicDataTunnelManager> m_logicDataTunnelManager;
    std::unique_ptr<vnSceneController> m_sceneController;
    std::unique_ptr<vnNotificationManager> m_notificationManager;
    customAppSettings m_appSettings;
    // What the start-up found wrong with the data folder or the settings (shown on the login screen).
    std::optional<kpl::Storage::DataFolder::Problem> m_storageProblem;
    std::optional<std::string> m_downloadFailure; // the overlay's line while one is said
    kplControllerRef<kplIGui3dImageProController> m_homeButton;
    kplControllerRef<kplIGui3dImageProController> m_backBackground;
    kplControllerRef<kplIGui3dImageProController> m_logout;
    kplControllerRef<kplIGui3dTavLoginProController> m_login;
    kplControllerRef<kplIGui3dTavLoginLoaderProController> m_loginLoader;
    // Z-Wave wizard pages.
    kplControllerRef<kplIGui3dTavPopUpProController> m_zWavePopUp;
    kplControllerRef<kplIGui3dTavPopUpProController> m_zWaveSubPopUp;
    kplControllerRef<kplIGui3dTavPopUpProController> m_zWaveDeviceConfigPopUp;
    kplControllerRef<kplIGui3dTavPopUpProController> m_configurationParameterPopUp;
    kplControllerRef<kplIGui3dTavPopUpProController> m_treeNavigatorPopUp;
    engine::Color32 m_homeButtonColorA{255, 255, 255, 255};
    engine::Color32 m_homeButtonColorB{0, 0, 0, 255};
    kplControllerRef<kplIGui3dButtonProController> m_bottomSafeAreaBar;
    kplControllerRef<kplIGui3dButtonProController> m_topSafeAreaBar;
    kplControllerRef<kplIGui3dButtonProController> m_leftSafeAreaBar;
    kplControllerRef<kplIGui3dButtonProController> m_rightSafeAreaBar;
    bool m_backIsVisible = false;
    bool m_isLogged = false;
    bool m_autoLogoutOnReload = false;
    bool m_isMainBarHide = false;
    bool m_useVibration = true;
    bool m_isArabic = false;
    bool m_useNotification = false;
    std::vector<std::string> m_uuidsIBeacons;
    std::int32_t m_FX = 0;
    std::unique_ptr<kpl::kplAccounts> m_accounts;
    // The blink cycle of the running home-button blinks and the error tint's kept colour.
    float m_blinkDuration = 1.0f;
    bool m_started = false;
    // The one edit-mode subscription of the current scene, replaced at each scene ready.
    kpl::ScopedConnection m_editModeConnection;
    kpl::ScopedConnection m_appHeightConnection;
    kpl::ScopedConnection m_orientationConnection;
    kpl::ScopedConnection m_tunnelConnection;

    // ---- the app's guards and information: the PIN lock, page passwords, the edit-mode
    // chooser, the information pop-up, the privacy page and the logic ping
public:
    // One item of the system information: its translated label and its value.
    using SystemInfoItem = vnMainGuards::SystemInfoItem;
    void Info();
    // The label and value of one item; both empty without a session or for the items the
    // pop-up never shows.
    SystemInfoItem TavSystemInfo(ETavSystemInfoEnum info) const;
    // The translation key of the app-version label in an edition ("Tav Remote v." unless
    // the edition has its own).
    static const char* RemoteVersionLabelKey(kplEGui3dSkinPro skin);
    void ShowPrivacyDunaLoft();
    // A message of the privacy page, by its path: "accept", "ask_deny", "deny",
    // "full_doc_1", "full_doc_2", "index"; other paths do nothing.
    void OnPrivacyMessage(const std::string& path);
    // What "deny" on the privacy page runs; the default asks the application to quit. An
    // empty hook restores the default (tests install their own).
    static void SetQuitHook(std::function<void()> hook);
    // The built-in page a privacy path loads.
    static constexpr const char* kPrivacyFolder = "duna_loft_privacy/";
    vnLogicPing* logicPing() const;
    kplIGui3dTavEditModeProController* editModeUI() const;
    kplIGui3dTavPopUpProController* infoPopUp() const;
    kplIGui3dPasswordMessageBoxProController* passwordMessageBox() const;
    // The open PIN keypad, none while the lock is closed.
    kplIGui3dTavPinButtonMatrixProController* pin() const;

private:
    void on_edit_mode_chosen(EEditMode mode);
    void on_pin_unlocked();
    vnMainGuards::Hooks guard_hooks();
    void load_privacy_page(const std::string& page);

    engine::Handle<vnLogicPing> m_logicPing;
    // The PIN lock, the password prompt, the edit-mode chooser and the information pop-up.
    std::unique_ptr<vnMainGuards> m_guards;
    kpl::ScopedConnection m_privacyConnection;
    // ---- the Z-Wave wizard (tav_modelZWave.cpp): full-screen pop-up pages over the
    // interface for the main page (inclusion, exclusion, reset, devices), the device
    // browser and its device, placement and parameter pages. It sends nothing to the
    // server; the pages are the fields m_zWavePopUp and the four after it.
public:
    // Builds and shows the main page and sets the edit mode Zwave until it closes;
    // nothing without a session.
    void createZWaveInterface();
    // The folder of the device descriptions 0.xml to 9.xml: the preference
    // "zWaveFolder" when set, else zwave/ in the user data folder.
    static std::filesystem::path ZWaveDescriptionFolder();
    // The page last made at each level of the wizard; none once it is gone.
    kplIGui3dTavPopUpProController* zWavePopUp() const { return m_zWavePopUp.get(); }
    kplIGui3dTavPopUpProController* zWaveSubPopUp() const { return m_zWaveSubPopUp.get(); }
    kplIGui3dTavPopUpProController* zWaveDeviceConfigPopUp() const { return m_zWaveDeviceConfigPopUp.get(); }
    kplIGui3dTavPopUpProController* treeNavigatorPopUp() const { return m_treeNavigatorPopUp.get(); }
    kplIGui3dTavPopUpProController* configurationParameterPopUp() const { return m_configurationParameterPopUp.get(); }

private:
    struct ZWaveDevices;
    kplIGui3dTavPopUpProController* zwave_page(kplControllerRef<kplIGui3dTavPopUpProController>& field,
                                               const std::string& name, const std::string& title, float depth,
                                               bool oneItem);
    static float zwave_depth_below(const kplControllerRef<kplIGui3dTavPopUpProController>& page);
    void zwave_open_countdown(const std::string& title);
    void zwave_confirm_reset();
    void zwave_open_devices();
    void zwave_open_device(std::shared_ptr<const ZWaveDevices> devices,
                           kplControllerRef<kplIGui3dTavRowUserProController> deviceRow);
    void zwave_open_placement(kplControllerRef<kplIGui3dTavRowUserProController> deviceRow);
    void zwave_open_parameters(std::shared_ptr<const ZWaveDevices> devices,
                               kplControllerRef<kplIGui3dTavRowUserProController> deviceRow,
                               const std::string& deviceID);
    void zwave_open_parameter();
};
