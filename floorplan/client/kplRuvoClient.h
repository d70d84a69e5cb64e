#pragma once
// kplRuvoClient: the connection status client, an engine component. It owns the
// controller (the session driver and the status label), pumps the driver every frame,
// pauses and resumes it with the app and with the component, stops it when the app
// quits, and shows every driver callback on the label: orange blinking while
// connecting, orange with the reconnect text or a rising percentage, red with the
// failure's text, green (nearly transparent) when up to date, flashing at every frame.
//
// While a saved connection that succeeded before does not come up, it asks the cloud
// service for the server's public address (a form POST to the driver's urlResolveIP;
// https only, see kpl::Ruvo::TcpClientTavConnector::LookupUrl) and restarts the driver
// on it, alternating with the saved host. The saved password goes wherever that
// answer points, so only a syntactically valid host name or IP address is taken; any
// other answer is logged and ignored.
//
// process-wide: the session factory, because tests install it once for every client.
#include "core/kplJson.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "floorplan/client/kplRuvoClientController.h"

#include <functional>
#include <memory>
#include <string>

class kplRuvoClient : public engine::Component {
public:
    // Tests: where the driver of each new status client gets its session (none: the
    // real server session). Process-wide.
    using SessionFactory = std::function<std::unique_ptr<kpl::Ruvo::IDriverTavSession>()>;
    static void set_sessionFactory(SessionFactory factory);

    kplRuvoClient();
    ~kplRuvoClient() override;

    // The status label's smallest em in screen pixels: under it letters no longer tell
    // apart.
    static constexpr float kLegibleEmPixels = 10;

    kplIRuvoClientController* kplController() { return m_controller.get(); }
    kplRuvoClientController& controller() { return *m_controller; }

    // The label shows logPrefix, a blank and `text`, in `color`, in the screen's
    // bottom-right corner: 0.1 wider than the text, or a round light when it is blank.
    void print_client(const std::string& text, const engine::Color& color);

    // The "remoteip" of a lookup answer, when it is a host name or an IP address a
    // connection may be sent to: no blanks, no control characters, no scheme or path.
    static bool IsValidRemoteAddress(const std::string& text);
    // The lookup answer as the routine reads it: single quotes become double quotes,
    // then the text is read as JSON; none when it is no object.
    static kpl::JsonObjectPtr ReadResolveAnswer(const std::string& answer);

    // Whether a cloud lookup runs: from the start of a saved connection that has a lookup
    // row until its answer has been used (a restart of the driver, or none).
    bool isLookingUp() const;

    // Handlers (public so tests raise them as the driver and the lookup would).
    void onResolveIP(kplIRuvoClientController& oObj, const std::string& ip);
    void onStart(kpl::Ruvo::DriverTav& sender);
    void onStop(kpl::Ruvo::DriverTav& sender);
    void onConnected(kpl::Ruvo::DriverTav& sender, kpl::Ruvo::DriverTav::EState eState,
                     const kpl::Ruvo::DriverTav::Info& info);
    void onError(kpl::Ruvo::DriverTav& sender, kpl::Ruvo::DriverTav::EType eType, kpl::Ruvo::DriverTav::EState eState,
                 const kpl::Ruvo::DriverTav::Info& info);
    void onReconnect(kpl::Ruvo::DriverTav& sender);
    void onDownloadingDb(kpl::Ruvo::DriverTav& sender, const kpl::Ruvo::DriverTav::IDownloadConfiguration& iDonwload);
    void onDbReady(kpl::Ruvo::DriverTav& sender, const std::string& strDbFile, const std::string& strUser);
    void onRefresh(kpl::Ruvo::DriverTav& sender);
    void onFrame(kpl::Ruvo::DriverTav& sender, const kpl::Ruvo::IFrame& iFrame);

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnUpdate() override;
    void OnPauseChanged(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;

private:
    void resolve_start();
    void set_label_color(const engine::Color& c);
    engine::Routine co_start();
    engine::Routine co_frame();
    engine::Routine co_resolve_public_ip(std::string serial);

    std::unique_ptr<kplRuvoClientController> m_controller;
    bool m_subscribed = false;
};
