#pragma once
// vnLogicPing: tells whether the server's logic engine answers and which version it runs.
// An engine component on the main controller's object. While running (Init) it sends a
// ping request through the logic data tunnel at once and then every UpdateTime seconds,
// takes the logic engine's answers (plug-in LogicPing, command Response, sent by
// "TAV_Logic", with a "pluginVersion" parameter), records when the last one came and the
// version its first word carries ("dd/MM/yyyy" gives "yyyy.M.d"), and raises
// onResponseReceived after each accepted answer and after each period.
//
// The logic counts as active while the last answer is younger than UpdateTime + 10
// seconds. Periods and ages are measured on the clock of the component's world, so tests
// run on a fake clock. The tunnel manager is the caller's; the component never frees it.
//
// Main thread only.
#include "engine/Component.h"
#include "engine/Routine.h"
#include "link/LogicDataTunnelProtocol.h"
#include "platform/DateTime.h"
#include "platform/Delegate.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace kpl::Ruvo {
class LogicDataTunnelManager;
}

class vnLogicPing : public engine::Component {
public:
    using vnLogicPingEvent = kpl::Delegate<void()>;
    // Seconds after the period in which the last answer still counts.
    static constexpr double kGraceSeconds = 10.0;

    kpl::Ruvo::LogicDataTunnelManager* logicDataTunnelManager() const { return m_logicDataTunnelManager; }
    void set_logicDataTunnelManager(kpl::Ruvo::LogicDataTunnelManager* manager) { m_logicDataTunnelManager = manager; }
    // The period in seconds, read afresh at every wait.
    std::int32_t UpdateTime() const { return m_updateSecondTime; }
    void set_UpdateTime(std::int32_t seconds) { m_updateSecondTime = seconds; }
    // The local time of the last accepted answer; the earliest date before any.
    platform::DateTime LastPingUpdate() const { return m_lastPingUpdate; }
    bool IsLogicActive() const;
    // The version of the last answer while the logic is active; read while inactive it
    // is forgotten and "" is given.
    std::string LogicVersion();
    vnLogicPingEvent& onResponseReceived() { return m_onResponseReceived; }
    void set_onResponseReceived(vnLogicPingEvent event) { m_onResponseReceived = std::move(event); }
    // Whether the ping routine runs.
    bool isRunning() const { return m_isThreadUpdaterActive; }

    // Stops a running ping, then starts one when a tunnel manager is set.
    void Init();
    // Stops the routine and the tunnel subscription; the last answer's time and version stay.
    void Stop();
    // The tunnel's message handler.
    void onLogicDataProtocolMessageReceive(const kpl::Ruvo::LogicDataTunnelProtocolPtr& message);

protected:
    void OnDestroy() override;

private:
    engine::Routine co_updater();
    void send_ping();
    std::chrono::steady_clock::time_point now() const;

    platform::DateTime m_lastPingUpdate;
    std::optional<std::chrono::steady_clock::time_point> m_lastAnswer;
    std::string m_logicVersion;
    kpl::Ruvo::LogicDataTunnelManager* m_logicDataTunnelManager = nullptr;
    bool m_isThreadUpdaterActive = false;
    std::int32_t m_updateSecondTime = 30;
    vnLogicPingEvent m_onResponseReceived;
    kpl::ScopedConnection m_tunnelConnection;
};
