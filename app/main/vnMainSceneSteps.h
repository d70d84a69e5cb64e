#pragma once
// vnMainSceneSteps: the steps both main controllers (single server and dashboard) take
// alike: reading the edition and the display preferences, the scene's logic tunnel
// (messages and go-to commands from the logic engine, the position report) and the
// iBeacon components' value changes. Each controller keeps its own state and passes it in.
#include "engine/Color.h"
#include "link/ITavClientController.h"
#include "platform/Delegate.h"
#include "scene/SceneGraph.h"
#include "services/customAppSettings.h"
#include "toolkit/core/kplEGui3dSkinPro.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class kplIGui3dTavLoginLoaderProController;
namespace kpl::Ruvo {
class LogicDataTunnelProtocol;
}
namespace kpl::Stage {
class ResourcesManager;
}

class vnMainSceneSteps {
public:
    // What the edition settings say of the running edition.
    struct Edition {
        kplEGui3dSkinPro skin = kplEGui3dSkinPro::Unknown;
        bool forceInput = false;
        bool useNotification = false;
    };
    // The selected edition; none (one log line naming `owner`) when the settings are
    // missing or unreadable.
    static std::optional<Edition> ReadEdition(std::string_view owner);
    // The edition (ReadEdition) into the caller's fields, which stay as they were when
    // there is none.
    static void ApplyEdition(std::string_view owner, kplEGui3dSkinPro& skin, bool& forceInput, bool& useNotification);
    // Runs a main controller's creation step; what it throws is logged, so nothing leaves
    // the engine's callback.
    static void RunCreation(const std::function<void()>& creationStep);
    // The frame rate the "powerconsumption" preference (the custom app data first) picks:
    // 0 gives 60, 1 gives 30, 2 gives 15 frames a second; another value none.
    static std::optional<std::int32_t> PowerFrameRate(const customAppSettings& custom);

    // An integer preference, or the custom app data's text when that is not empty (a text
    // that is no integer counts as 0).
    static int PreferenceOrCustom(std::string_view key, int defaultValue, const std::string& custom);

    // Display scale, writing direction and effects from the preferences (the custom app
    // data first); an unknown stored value leaves the flag as it was.
    static void ReadDisplayPreferences(const customAppSettings& custom, bool& isArabic, std::int32_t& FX,
                                       bool& useVibration);

    // The screen's sleep rule of an "alwaysOnScreen" value: -1 and 0 leave it to the
    // system, 1 keeps the screen on, anything else changes nothing.
    static void ApplyAlwaysOnScreen(int value);
    // The system's own sleep rule again (when paused or quitting).
    static void ReleaseScreenSleep();
    // "alwaysOnScreen" and "autoLogout" from the preferences (the custom app data first);
    // an unknown stored value leaves `autoLogoutOnReload` as it was.
    static void ReadSleepAndLogoutPreferences(const customAppSettings& custom, bool& autoLogoutOnReload);
    // The screen's orientation at start: `displayOrientation` when not empty, else the
    // stored "defaultOrientation" when "screenOverride" is set, else the app's own.
    static void InitScreenOrientation(const std::string& displayOrientation);

    // A value change of a scene node: a model change goes to the server; a server change
    // of the logic tunnel is read as a message from the logic engine: a text message is
    // shown, a go-to command naming the session's user calls `goTo(x, y)`. Bad input is
    // dropped with at most one log line.
    static void OnTunnelValueChange(kpl::Ruvo::ITavClientController* session, const std::string& appID,
                                    kpl::Ruvo::SceneGraph::Base* node, kpl::Ruvo::SceneGraph::EChanger eChanger,
                                    const std::function<void(int x, int y)>& goTo);
    static void DispatchTunnelMessage(kpl::Ruvo::ITavClientController* session,
                                      const kpl::Ruvo::LogicDataTunnelProtocol& message,
                                      const std::function<void(int x, int y)>& goTo);

    // A download's progress on the login progress bar: "Optimizing your experience ...",
    // the edit mode back to Normal, the bar shown in the skin's selection colour at
    // `percentage`.
    static void ShowDownloadProgress(kplIGui3dTavLoginLoaderProController* loader, float percentage);
    // A problem the user must hear of on the login screen (a project that cannot be read,
    // a data folder or settings file that cannot be used), as one line on the login
    // progress overlay, shown with its bar full; the caller runs its error animation.
    static void ShowLoginProblem(kplIGui3dTavLoginLoaderProController* loader, const std::string& text);
    // The line for a server's project that cannot be opened or read.
    static constexpr const char* TextProjectFailed = "Project error : the project of this server can not be read";
    // The line for a download of the server's project that failed, with the download's
    // own reason.
    static std::string TextDownloadFailed(const std::string& why);
    // A failed download on the login progress overlay: its line (TextDownloadFailed), shown
    // with the bar full in the error tint, which stays until the next download's progress
    // gives the bar its own colour.
    static void ShowDownloadFailure(kplIGui3dTavLoginLoaderProController* loader, const std::string& text);
    // The error tint of the login progress bar.
    static engine::Color ErrorTint();

    // The first steps at a ready scene, each on its own (a failing one is logged naming
    // `owner` and the next still runs): the week timers' flags, Z-Wave off, interface
    // editing as `uiEditable`, the tunnel's handler `onTunnel` (held in `tunnel`), the text
    // direction and locale, the scene's iBeacon identifiers (`beaconIDs`), the icon
    // textures and the query of every value.
    static void
    PrepareScene(std::string_view owner, kpl::Ruvo::SceneGraph::Scene& scene, bool uiEditable,
                 kpl::ScopedConnection& tunnel,
                 std::function<void(kpl::Ruvo::SceneGraph::Base*, kpl::Ruvo::SceneGraph::EChanger)> onTunnel,
                 std::vector<std::string>& beaconIDs, kpl::Stage::ResourcesManager& resources,
                 kpl::Ruvo::ITavClientController* session);

    // Tells the logic engine the scene's default position and the user shown.
    static void ReportPosition(kpl::Ruvo::SceneGraph::Scene& scene, kpl::Ruvo::ITavClientController* session,
                               const std::string& appID);

    // An iBeacon component's value change: a model change goes to the server.
    static void OnIBeaconValueChange(kpl::Ruvo::ITavClientController* session, kpl::Ruvo::SceneGraph::Base* sender,
                                     kpl::Ruvo::SceneGraph::EChanger eChanger);

    // The password that guards the page a Build of `node` opens: for the scene root that
    // names a default position, its tab's; for a map-style main bar with tabs, its first
    // tab's; else the node's own (empty: no password).
    static std::string PagePassword(kpl::Ruvo::SceneGraph::Base& node);

    // Gives the scene controller the controllers of its Image, CustomWidget, IPCamera,
    // IPCameraImage and Seat kinds (the image widget, the camera tile and the seat row come
    // from the factory's CreateImage, CreateIPCamera and CreateSeat); start-up calls it once.
    static void InstallKindParts();

    // A new instance identifier: 16 random bytes as 32 lower-case hex digits.
    static std::string NewInstanceID();
    // Runs one step of the scene-ready sequence: a failure is logged ("<owner>: scene
    // ready, <what> failed: <reason>") and the next steps still run.
    template <class F>
    static void Guarded(std::string_view owner, const char* what, F&& step) {
        try {
            step();
        } catch (const std::exception& e) {
            LogStepFailure(owner, what, e);
        }
    }

private:
    static void LogStepFailure(std::string_view owner, const char* what, const std::exception& e);
};
