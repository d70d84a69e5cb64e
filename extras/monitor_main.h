#pragma once
// monitor_main: the root script of the protocol monitor, a build that only watches the
// server protocol. It logs in through the floor-plan client's session driver (a
// kplRuvoClient on its own object, "m_client") and, instead of building pages from the
// project, writes one line of text for every frame it receives into the log monitor
// panel, shown in a pop-up over the whole view. It shares the app's start-up (edition
// settings, settings database, preferences, the GUI system), the PIN lock, the login
// screen with the saved connections and its loading bar; it learns parameter names from
// the server's parameter-configuration answers (asked after a reload notice) so that
// its lines can show them.
//
//   made (OnCreate)      edition, settings database, effects, GUI system, screen sleep,
//                        orientation, the saved connections, the PIN lock, the camera
//                        streams, the client and its driver (20 events a frame)
//   started (OnStart)    the login screen and its loading bar; the connection of
//                        --account, or the single favourite when no PIN is asked
//   database ready       the login screen goes, the monitor pop-up comes; while a
//                        monitor is shown a project download on the server keeps the
//                        driver running and the monitor in place
//   back                 the monitor closes, the driver stops, a new login screen
//
// Every connection goes to port 18000. Passwords come from the store, never from the
// command line, and reach no log. Main thread only.
//
// process-wide: the settings read from the command line, because the process runs one entry scene.
#include "engine/Component.h"
#include "engine/Routine.h"
#include "floorplan/client/DriverTav.h"
#include "protocol/IFrame.h"
#include "protocol/ITcpClient.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplEGui3dSkinPro.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace kpl {
class kplAccounts;
}
namespace platform {
class Culture;
class DateTime;
} // namespace platform
class kplIGui3dTavLoginProController;
class kplIGui3dTavLoginLoaderProController;
class kplIGui3dTavMonitorProController;
class kplIGui3dTavPinButtonMatrixProController;
class kplIGui3dTavPopUpProController;
class kplIRuvoClientController;
class vnMainGuards;

class monitor_main : public engine::Component {
public:
    using EState = kpl::Ruvo::tcp_client::EState;

    // The version the login screen shows.
    static constexpr const char* VERSION = "1.0.0 (07/09/2016) 11:00";
    static constexpr std::uint16_t kPort = 18000;
    // The longest line (in UTF-16 code units) the panel is handed; longer ones are dropped.
    static constexpr std::size_t kMaxLineUnits = 16381;

    // The run's choices, set by the executable before the scene is made. `account`: the
    // saved connection to log in to at start (empty: the automatic rules); `echo`: where
    // every line the panel takes is also written (headless runs: standard output).
    struct Settings {
        std::string account;
        std::ostream* echo = nullptr;
    };
    static void Configure(Settings settings);
    // The widget creators the scene's widgets come from (the executable installs them
    // before the scene is made).
    static void InstallCreators();
    static const Settings& settings();

    monitor_main();
    ~monitor_main() override;

    // ---- the lines
    // The line of one value frame (six columns joined by tabs), none for a value type
    // without a text form. The time column is the clock's local time in `culture`. A
    // value that does not read as its type throws the frame's error.
    std::optional<std::string> print_frame(const kpl::Ruvo::IFrame& frame) const;
    // Hands `line` to the panel (log type Info) when there is one and the line is short
    // enough; false when it was not taken.
    bool AddLine(const std::string& line);
    // What one frame passed on by the driver does: a reload notice asks for the parameter
    // list, the list for each parameter's configuration and value, a configuration
    // names its parameter, any other frame gives its line. Never throws.
    void HandleFrame(const kpl::Ruvo::IFrame& frame);
    // A parameter-configuration answer: the name of the parameter its "id" names, learned
    // (and its "[id][name]" line added). Unreadable documents are logged.
    void OnConfiguration(const std::string& xml);
    // The loading bar's text of a connection state.
    static std::string SetErrorOrInfoString(EState eState, const std::string& address);

    // ---- clock and culture of the time column (tests inject their own; the default
    // culture is the device's, from the environment)
    void set_clock(std::function<platform::DateTime()> now);
    void set_culture(const platform::Culture& culture);

    // ---- read by the tests
    const std::map<std::uint32_t, std::string>& names() const { return m_names; }
    kplIRuvoClientController* client() const { return m_client; }
    kpl::Ruvo::DriverTav* driver() const;
    kpl::kplAccounts* accounts() const { return m_accounts.get(); }
    kplIGui3dTavLoginProController* login() const;
    kplIGui3dTavLoginLoaderProController* loginLoader() const;
    kplIGui3dTavPinButtonMatrixProController* pin() const;
    kplIGui3dTavPopUpProController* monitorPopUp() const;
    kplIGui3dTavMonitorProController* monitor() const;
    std::int32_t pinValue() const;
    kplEGui3dSkinPro edition() const { return m_edition; }

    // ---- the steps (public for the tests, which raise them as the driver would)
    void CreateLogin();
    void BuildMonitorUI(const std::string& connectionName);
    void DestroyMonitorUI();
    void Connect(const std::string& host, const std::string& user, const std::string& password);
    void OnError(EState eState);
    void OnDownload(const kpl::Ruvo::DriverTav::IDownloadConfiguration& download);
    void OnDbReady();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void creation_step();
    void handle_frame(const kpl::Ruvo::IFrame& frame);
    void make_client();
    void place_login();
    void make_login_loader();
    void place_login_loader();
    void place_pop_up();
    void bind_driver_reports();
    void connect_favorite_or_account(bool atStart);
    void on_unlocked();
    engine::Routine co_DownloadSliderError();
    void start_error_flash();
    void stop_error_flash();
    void onDriverStart(kpl::Ruvo::DriverTav& sender);
    void onDriverStop(kpl::Ruvo::DriverTav& sender);
    void onDriverFrame(kpl::Ruvo::DriverTav& sender, const kpl::Ruvo::IFrame& frame);
    void onDriverError(kpl::Ruvo::DriverTav& sender, kpl::Ruvo::DriverTav::EType eType,
                       kpl::Ruvo::DriverTav::EState eState, const kpl::Ruvo::DriverTav::Info& info);
    void onDriverConnected(kpl::Ruvo::DriverTav& sender, kpl::Ruvo::DriverTav::EState eState,
                           const kpl::Ruvo::DriverTav::Info& info);
    void onDriverReconnect(kpl::Ruvo::DriverTav& sender);
    void onDriverDbReady(kpl::Ruvo::DriverTav& sender, const std::string& file, const std::string& user);
    void onDriverDownload(kpl::Ruvo::DriverTav& sender, const kpl::Ruvo::DriverTav::IDownloadConfiguration& download);

    kplEGui3dSkinPro m_edition = kplEGui3dSkinPro::Unknown;
    bool m_forceInput = false;
    std::int32_t m_FX = 1;
    std::unique_ptr<kpl::kplAccounts> m_accounts;
    std::unique_ptr<vnMainGuards> m_guards;
    kplIRuvoClientController* m_client = nullptr;
    kplControllerRef<kplIGui3dTavLoginProController> m_login;
    kplControllerRef<kplIGui3dTavLoginLoaderProController> m_loginLoader;
    kplControllerRef<kplIGui3dTavPopUpProController> m_popUp;
    kplControllerRef<kplIGui3dTavMonitorProController> m_monitor;
    std::map<std::uint32_t, std::string> m_names;
    std::function<platform::DateTime()> m_now;
    const platform::Culture* m_culture = nullptr;
    bool m_accountTried = false;
};
