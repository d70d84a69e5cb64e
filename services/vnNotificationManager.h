#pragma once
// vnNotificationManager: the app's glue to the device's push and local notification
// service (platform::NotificationService). It registers the saved accounts that want
// notifications, and the device's push token, with the maker's cloud; it reports every
// established server connection with the push registration identifier; and it shows
// each notification received while the app runs as a card in the app's notification
// viewer (vnFactory::CreateNotificationViewer), with the first icon of the scene node
// the notification names when it names the connected user.
//
// Without a service (this build has none) the manager stays disconnected:
// enableNotification reads false and every operation returns at once.
//
// The registration service's and the cloud API's base addresses, the cloud API key and
// the registration check text are deployment settings (the resource
// kpl/settings/notifications). Both addresses must be https; a plain-http address is
// used only when "allowPlainHttp" is set, with a warning line.
//
// Requests go out in order on one worker at a time (the answers of the registration
// service are not read; the token request and the token registration carry their
// Bearer headers). Log lines carry no device token, registration identifier, access
// token, API key or check text (only whether each is present and its length); request
// addresses are logged without their query, the user document without its
// "device_id" values.
//
// Main thread only: the service raises its events there.
#include "platform/Delegate.h"
#include "platform/NotificationService.h"
#include "scene/SceneGraph.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplEGui3dSkinPro.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class vnIMainController;
class kplIGui3dNotificationViewerProController;

class vnNotificationManager {
public:
    static constexpr const char* kSettingsPath = "kpl/settings/notifications";
    static constexpr int kServerPort = 18000;

    struct Settings {
        std::string registrationBaseAddress;
        std::string cloudApiBaseAddress;
        std::string cloudApiKey;
        std::string registrationCheckText;
        bool allowPlainHttp = false;
    };
    // The deployment's settings from the built-in resource (empty when it is missing).
    static Settings LoadSettings();

    // What an edition registers: the app-name suffix of the registration service and
    // the application types of the cloud API (empty: none).
    struct EditionTypes {
        const char* suffix;
        const char* androidType;
        const char* iosDevelopmentType;
        const char* iosType;
    };
    static EditionTypes Edition(kplEGui3dSkinPro edition);

    // What the manager reads of a server connection, bound where its class is known.
    struct Connection {
        std::function<std::string()> currentAddress;
        std::function<std::string()> serverDbMd5;
        std::function<std::string()> userName;
        std::function<std::string()> serverSerial;
        std::function<kpl::Ruvo::SceneGraph::Scene*()> scene;
    };

    // Takes the deployment's settings; not connected.
    vnNotificationManager();
    // Leaves the service and cancels the requests still going.
    ~vnNotificationManager();
    vnNotificationManager(const vnNotificationManager&) = delete;
    vnNotificationManager& operator=(const vnNotificationManager&) = delete;

    const Settings& settings() const { return m_settings; }
    void set_settings(Settings settings) { m_settings = std::move(settings); }

    const std::string& RegistrationId() const { return m_registrationId; }
    // The service's enabled switch; false, and writes dropped, while not connected.
    bool enableNotification() const;
    void set_enableNotification(bool enabled);
    bool isConnected() const { return m_notificationsManager != nullptr; }

    // Connects the service (when the platform has one) and runs UpdateState.
    void Init(vnIMainController* model);
    // Registers the saved accounts and the push token.
    void UpdateState();
    // Reports the server connection; none forgets the one reported before. The session must
    // stay alive until it is replaced or forgotten.
    template <class Session>
    void SendInfoToDravio(Session* tavConnection) {
        if (!tavConnection) {
            send_info(std::nullopt);
            return;
        }
        Connection c;
        c.currentAddress = [tavConnection] { return tavConnection->currentAddress(); };
        c.serverDbMd5 = [tavConnection] { return tavConnection->serverDbMd5(); };
        c.userName = [tavConnection] { return tavConnection->userName(); };
        c.serverSerial = [tavConnection] { return tavConnection->serverSerial(); };
        c.scene = [tavConnection] { return tavConnection->scene(); };
        send_info(std::move(c));
    }
    void SendRegistrationId(const std::string& providerName, const std::string& registrationId);
    void OnNotificationClicked(const platform::Notification& notification);
    void OnNotificationsReceived(const std::vector<platform::Notification>& notifications);
    // Registers the device token under the application type with the cloud API: a
    // token request, then the registration with the token it returns.
    void UpdateEndpoint(const std::string& deviceToken, const std::string& applicationType);
    void TestLocalNotification();

    // The viewer, once the first notification made it.
    kplIGui3dNotificationViewerProController* notificationViewer() const;
    // Waits up to `timeout` until every request handed to the worker has ended; true
    // when none is left.
    bool WaitRequests(std::chrono::milliseconds timeout) const;

    struct Outbox;

private:
    void send_info(std::optional<Connection> connection);
    void layout_viewer();
    std::optional<std::string> service_base(const std::string& base, const char* what) const;
    void send_get(std::string url, std::string logged);
    std::string user_document(const std::vector<std::pair<std::string, std::string>>& users, bool withDeviceId) const;

    std::string m_serverIP;
    int m_serverPort = -1;
    std::string m_md5Project;
    std::string m_username;
    std::string m_serverSeriesID;
    std::string m_registrationId;
    std::shared_ptr<platform::INotificationService> m_notificationsManager;
    std::optional<Connection> m_tavConnection;
    vnIMainController* m_model = nullptr;
    kplControllerRef<kplIGui3dNotificationViewerProController> m_notificationViewer;

    Settings m_settings;
    std::shared_ptr<Outbox> m_outbox;
    kpl::ScopedConnection m_onRegistration;
    kpl::ScopedConnection m_onClicked;
    kpl::ScopedConnection m_onReceived;
    kpl::ScopedConnection m_onViewerScreenChanged;
    kpl::ScopedConnection m_onViewerRead;
};
