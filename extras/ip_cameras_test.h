#pragma once
// ip_cameras_test: the root script of a test scene that plays four camera streams side
// by side (one engine::VideoPlayer per tile) with a reload button per stream and one for
// all, while every message of the engine's log is forwarded as one line of JSON to a log
// collector over UDP (kpl::Console::ForwardTo, port 10000):
//
//   {"error":"M","stackTrace":"S", "logType":"K", "deviceID":"D"}
//
// M (the message), K (its kind) and D (the device's identifier) JSON-escaped, S the
// Base64 of the stack trace. The stream addresses and the collector's address are the
// scene's settings, empty unless configured: a tile without an address plays nothing,
// and without a collector nothing is forwarded. Addresses may carry a user and a
// password, so every line this scene writes or forwards shows them without their user
// information.
//
// The log handler runs on whichever thread logs; a line it writes is not handled again.
// Everything else runs on the main thread.
//
// process-wide: the settings read from the command line, because the process runs one entry scene.
#include "engine/Component.h"
#include "engine/Log.h"
#include "toolkit/core/kplControllerRef.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class SceneObject;
class VideoPlayer;
} // namespace engine

class kplIGui3dButtonProController;
class kplIGui3dImageProController;

class ip_cameras_test : public engine::Component {
public:
    static constexpr std::uint16_t kCollectorPort = 10000;
    static constexpr int kViews = 4;

    struct Settings {
        std::array<std::string, kViews> links; // link1 .. link4
        std::string collector;                 // the log collector's IPv4 address
        // Which views and reload buttons the scene has (all by default).
        std::array<bool, kViews> views{true, true, true, true};
        std::array<bool, kViews> reloads{true, true, true, true};
        bool reloadAll = true;
    };
    static void Configure(Settings settings);
    static const Settings& settings();
    // Reads "key = value" lines (link1 .. link4, collector; blank lines and lines from
    // '#' ignored) into `settings`: a regular file that neither group nor others may read
    // or change (the URLs may carry a password). False with the reason, which never
    // shows a value.
    static bool ReadSettingsFile(const std::string& path, Settings& settings, std::string& error);

    // The line forwarded for one log message.
    static std::string LogLine(std::string_view message, std::string_view stackTrace, engine::LogType type);

    ip_cameras_test();
    ~ip_cameras_test() override;

    void OnClickReload(int n); // 1 to 4
    void OnClickReloadAll();

    // ---- read by the tests
    kplIGui3dImageProController* view(int n) const;
    kplIGui3dButtonProController* reload(int n) const;
    kplIGui3dButtonProController* reloadAllButton() const { return m_reloadAll.get(); }
    engine::VideoPlayer* player(int n) const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void build();
    void layout();
    engine::SceneObject* view_object(int n) const;
    void add_player(int n);
    void release_player(int n);

    std::array<kplControllerRef<kplIGui3dButtonProController>, kViews> m_reload;
    kplControllerRef<kplIGui3dButtonProController> m_reloadAll;
    std::array<kplControllerRef<kplIGui3dImageProController>, kViews> m_view;
    std::array<std::string, kViews> m_link;
    engine::Log::Subscription m_log;
    bool m_booted = false;
};
