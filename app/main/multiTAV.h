#pragma once
// multiTAV: the main controller of the dashboard visual style, an engine component on the
// app's first scene object that lives as long as the app. A permanent server column
// (kplIGui3dTavDashboardLoginProController) along the left edge lists the saved
// connections; tapping one logs out of the server shown and logs in to the chosen one.
// There is one session at a time; the scene controller is made anew for each login and
// only map-style scenes are shown (a list-style one is refused with a message).
//
//   made (OnCreate)      custom app data, edition settings, the preferences, the GUI
//                        system at the power-consumption frame rate, the saved connections
//                        (without the edition's demo connections), the session and its
//                        callbacks, the idle lock
//   started (OnStart)    the PIN lock, the server column (3 row heights wide, the app width
//                        narrowed by it), the progress bar, a login to the only favourite
//   scene ready          the first page of a map-style scene (onSceneReady)
//   Logout               the page cleaned, the session stopped; the column stays
//   destroyed            the textures freed, the GUI system ended
//
// The PIN lock, the idle lock, the password prompt, the edit-mode chooser and the
// information pop-up are the app's shared vnMainGuards, set up for the dashboard.
//
// Main thread only.
#include "app/main/ETavSystemInfoEnum.h"
#include "app/main/vnMainGuards.h"
#include "core/storage/DataFolder.h"
#include "engine/Color32.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "link/ITavClientController.h"
#include "platform/Delegate.h"
#include "scene/SceneGraph.h"
#include "services/customAppSettings.h"
#include "services/vnIMainController.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplEGui3dSkinPro.h"

#include <cstdint>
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
class kplIGui3dTavDashboardLoginProController;
class kplIGui3dTavLoginLoaderProController;
class kplIGui3dTavSafeButtonProController;
class vnNotificationManager;
class vnSceneController;

class multiTAV : public engine::Component, public vnIMainController {
public:
    using ITavClientController = kpl::Ruvo::ITavClientController;
    using Node = kpl::Ruvo::SceneGraph::Base;
    using SystemInfoItem = vnMainGuards::SystemInfoItem;

    // The app version shown in the column's settings page and in the information pop-up.
    static constexpr const char* kClassicVersion = "2018.10.15";
    // Every dashboard login goes to this port.
    static constexpr std::uint16_t kDefaultPort = 18000;
    // The message over the app area for a list-style scene.
    static constexpr const char* kListStyleRefused = "List style it's not supported yet";

    multiTAV();
    ~multiTAV() override;

    // ---- properties
    const std::string& InstanceID() const { return m_randomAppID; }
    kpl::Ruvo::LogicDataTunnelManager* LogicDataTunnelManager() const { return m_logicDataTunnelManager.get(); }
    kpl::Stage::ResourcesManager* Resources() const { return m_resources.get(); }

    // ---- vnIMainController
    std::string randomAppID() const override { return m_randomAppID; }
    kpl::Ruvo::LogicDataTunnelManager* logicDataTunnelManager() const override {
        return m_logicDataTunnelManager.get();
    }
    kpl::Stage::ResourcesManager* resources() const override { return m_resources.get(); }
    WebPageManager* webPageManager() const override;
    vnNotificationManager* notificationManager() const override { return m_notificationManager.get(); }
    engine::Color32 homeButtonColorA() const override { return m_homeButtonColorA; }
    void set_homeButtonColorA(engine::Color32 color) override { m_homeButtonColorA = color; }
    engine::Color32 homeButtonColorB() const override { return m_homeButtonColorB; }
    void set_homeButtonColorB(engine::Color32 color) override { m_homeButtonColorB = color; }
    void coManagerHomeButton(bool isAnimate, float duration) override;

    // ---- custom app data: read as the single-server controller reads it (the user data
    // folder, with its owner checks); the dashboard never logs in from it.
    static customAppSettings LoadCustomAppData();

    // ---- login flow
    // Cleans the page shown, restarts the session to the given server and shows the
    // waiting overlay; nothing without a session.
    void OnLoginButtonClicked(const std::string& host, std::uint16_t port, const std::string& username,
                              const std::string& password, const std::string& connectionName);
    // The blurred waiting overlay over the app area: made once while shown, gone when hidden.
    void ShowLoader(bool show);
    void OnSceneLoading(ITavClientController& sender, const kpl::Ruvo::TcpClientTav::IDownloadConfiguration& download);
    void OnError(ITavClientController& sender, kpl::Ruvo::tcp_client::EState eState, const std::string& strInfo);
    void OnInfo(ITavClientController& sender, kpl::Ruvo::tcp_client::EState eState, const std::string& strInfo);
    static std::string SetErrorOrInfoString(kpl::Ruvo::tcp_client::EState eState, const std::string& ip);

    // ---- scene ready and pages
    void onSceneReady(ITavClientController& sender);
    void Build(Node* node, bool isUserClick, bool isGoToCallback, bool usePassword, std::int32_t pos_x,
               std::int32_t pos_y);
    void BuildAtIndex(std::int32_t x, std::int32_t y);
    void ActivateIBeaconBridge(const std::vector<std::string>& uuids, bool activate);
    void OnIBeaconComponentValueChange(Node* sender, kpl::Ruvo::SceneGraph::EChanger eChanger);
    void Logout();

    // ---- the guards and information
    void openPin(bool autoHide, bool isEditPin);
    void CreateEditMode();
    void Info();
    SystemInfoItem TavSystemInfo(ETavSystemInfoEnum info) const;
    // The translation key of the app-version label in an edition.
    static const char* RemoteVersionLabelKey(kplEGui3dSkinPro skin);
    // The rows of the information pop-up, in order.
    static const std::vector<ETavSystemInfoEnum>& InfoRows();

    // ---- read by the tests and the app's parts
    kpl::Ruvo::ITavClientController* session() const { return m_tav; }
    vnSceneController* sceneController() const { return m_sceneController.get(); }
    kpl::kplAccounts* accounts() const { return m_accounts.get(); }
    const customAppSettings& appSettings() const { return m_appSettings; }
    kplIGui3dTavDashboardLoginProController* servers() const;
    kplIGui3dTavLoginLoaderProController* loginLoader() const;
    kplIGui3dTavSafeButtonProController* loader() const;
    kplIGui3dTavPinButtonMatrixProController* pin() const { return m_guards->pin(); }
    kplIGui3dPasswordMessageBoxProController* passwordMessageBox() const { return m_guards->passwordMessageBox(); }
    kplIGui3dTavEditModeProController* editModeUI() const { return m_guards->editModeUI(); }
    kplIGui3dTavPopUpProController* infoPopUp() const { return m_guards->infoPopUp(); }
    kplEGui3dSkinPro skin() const { return m_skin; }
    std::int32_t frameRate() const { return m_frameRate; }
    std::int32_t FX() const { return m_FX; }
    std::int32_t pinValue() const { return m_guards->pinValue(); }
    bool infoState() const { return m_guards->infoState(); }
    bool isInIdle() const { return m_guards->isInIdle(); }
    bool isArabic() const { return m_isArabic; }
    bool useVibration() const { return m_useVibration; }
    bool useNotification() const { return m_useNotification; }
    bool autoLogoutOnReload() const { return m_autoLogoutOnReload; }
    const std::vector<std::string>& uuidsIBeacons() const { return m_uuidsIBeacons; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnPauseChanged(bool paused) override;
    void OnDestroy() override;

private:
    void creation_step();
    void start_step();
    void make_servers();
    void place_servers();
    void bind_servers(kplIGui3dTavDashboardLoginProController& servers);
    void make_login_loader();
    void place_login_loader();
    void place_loader();
    void login_favorite();
    void drop_scene_controller();
    void show_list_style_refusal();
    void scene_ready_steps(kpl::Ruvo::SceneGraph::Scene& scene);
    void on_tunnel_value_change(Node* node, kpl::Ruvo::SceneGraph::EChanger eChanger);
    void on_edit_mode_chosen(EEditMode mode);
    kplIGui3dImageProController* home_button_for_blink() const;
    void start_slider_error();
    void stop_slider_error();
    // A failed download of the project, said as the single-server controller says it.
    void show_download_failure();
    engine::Routine co_BlinkHome();
    vnMainGuards::Hooks guard_hooks();

    std::string m_randomAppID;
    std::string m_tav_classic_version = kClassicVersion;
    std::int32_t m_frameRate = 60;
    std::int32_t m_FX = 0;
    kplEGui3dSkinPro m_skin = kplEGui3dSkinPro::Unknown;
    bool m_forceInput = false;
    bool m_useNotification = false;
    bool m_isArabic = false;
    bool m_useVibration = false;
    bool m_autoLogoutOnReload = false;
    engine::Color32 m_homeButtonColorA{255, 255, 255, 255};
    engine::Color32 m_homeButtonColorB{0, 0, 0, 255};
    customAppSettings m_appSettings;
    // What the start-up found wrong with the data folder or the settings (shown on the login screen).
    std::optional<kpl::Storage::DataFolder::Problem> m_storageProblem;
    std::optional<std::string> m_downloadFailure; // the overlay's line while one is said
    std::unique_ptr<vnNotificationManager> m_notificationManager;
    std::unique_ptr<kpl::kplAccounts> m_accounts;
    ITavClientController* m_tav = nullptr;
    kplControllerRef<kplIGui3dTavLoginLoaderProController> m_loginLoader;
    kplControllerRef<kplIGui3dTavSafeButtonProController> m_loader;
    kplControllerRef<kplIGui3dTavDashboardLoginProController> m_servers;
    std::unique_ptr<vnSceneController> m_sceneController;
    std::shared_ptr<kpl::Stage::ResourcesManager> m_resources;
    std::unique_ptr<kpl::Ruvo::LogicDataTunnelManager> m_logicDataTunnelManager;
    std::vector<std::string> m_uuidsIBeacons;
    bool m_isLogged = false;
    float m_blinkDuration = 1.0f;
    // The PIN lock, the idle lock, the password prompt, the chooser and the information.
    std::unique_ptr<vnMainGuards> m_guards;
    kpl::ScopedConnection m_editModeConnection;
    kpl::ScopedConnection m_tunnelConnection;
};
