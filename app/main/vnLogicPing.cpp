/*
 * Runs one named routine that pings the logic engine through the data tunnel, beside a
 * subscription that takes the answers; Init sets up both and Stop ends both. The answer handler
 * stores the time of the last answer, and each query works out from it whether the logic is active
 * and the version still valid. Listeners are raised by the handler and by the routine, so they
 * learn of silence as well as of answers.
 */
#include "app/main/vnLogicPing.h"

#include "core/Console.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "link/ELogicDataTunnelPluginType.h"
#include "link/LogicDataTunnelManager.h"
#include "platform/Culture.h"
#include "services/vnUtility.h"

#include <fmt/format.h>

#include <exception>

using kpl::Ruvo::ELogicDataTunnelCommandType;
using kpl::Ruvo::ELogicDataTunnelPluginType;
using kpl::Ruvo::LogicDataTunnelProtocol;

namespace {

constexpr const char* kRoutine = "co_updater";

} // namespace

std::chrono::steady_clock::time_point vnLogicPing::now() const {
    const engine::World& world = sceneObject() ? sceneObject()->world() : engine::World::current();
    return world.clock().Now();
}

bool vnLogicPing::IsLogicActive() const {
    if (!m_lastAnswer) return false;
    const std::chrono::duration<double> age = now() - *m_lastAnswer;
    // With a period of 30 seconds an answer counts until it is 40 seconds old, the limit itself
    // excluded. A changed period moves the limit at once, even for an answer already taken.
    return age.count() < static_cast<double>(m_updateSecondTime) + kGraceSeconds;
}

std::string vnLogicPing::LogicVersion() {
    if (IsLogicActive()) return m_logicVersion;
    m_logicVersion.clear();
    return {};
}

void vnLogicPing::Init() {
    // Stopping first keeps a repeated Init from leaving two routines or two subscriptions; without
    // a manager the component then stays stopped.
    Stop();
    if (!m_logicDataTunnelManager) return;
    // Subscribed before the routine starts, because its first step is a ping whose answer needs
    // this handler.
    m_tunnelConnection = m_logicDataTunnelManager->onLogicDataProtocolMessageReceive().Connect(
        [this](const kpl::Ruvo::LogicDataTunnelProtocolPtr& message) { onLogicDataProtocolMessageReceive(message); });
    m_isThreadUpdaterActive = true;
    StartRoutine(kRoutine, co_updater());
}

void vnLogicPing::Stop() {
    m_isThreadUpdaterActive = false;
    StopRoutine(kRoutine);
    m_tunnelConnection.Reset();
}

void vnLogicPing::OnDestroy() { Stop(); }

void vnLogicPing::send_ping() {
    if (!m_logicDataTunnelManager) return;
    const LogicDataTunnelProtocol request(ELogicDataTunnelPluginType::LogicPing, ELogicDataTunnelCommandType::Request,
                                          vnUtility::InstanceID(), LogicDataTunnelProtocol::TAV_LOGIC_ID, "", nullptr);
    m_logicDataTunnelManager->SendMessage(&request);
    kpl::Console::WriteLine("LOGIC PING MESSAGE SENDED");
}

engine::Routine vnLogicPing::co_updater() {
    for (;;) {
        send_ping();
        co_await engine::WaitSeconds{static_cast<float>(m_updateSecondTime)};
        // Raised even if no answer came, so that listeners ask again and notice when the last one
        // has grown too old.
        if (!m_onResponseReceived.Empty()) m_onResponseReceived();
        if (!m_isThreadUpdaterActive) {
            kpl::Console::WriteLine("LOGIC PING co_updater exited");
            co_return;
        }
    }
}

void vnLogicPing::onLogicDataProtocolMessageReceive(const kpl::Ruvo::LogicDataTunnelProtocolPtr& message) {
    if (!message || message->plugin() != ELogicDataTunnelPluginType::LogicPing ||
        message->command() != ELogicDataTunnelCommandType::Response)
        return;
    // Answers come from the server's logic engine only.
    if (message->senderID() != LogicDataTunnelProtocol::TAV_LOGIC_ID) return;
    const std::string* encoded = message->FindParameter("pluginVersion");
    if (!encoded) return;
    // The time is taken before the text is decoded: an answer with an unreadable version still
    // shows that the logic is alive, though listeners then hear of it only at the end of the
    // period.
    m_lastAnswer = now();
    const engine::World& world = sceneObject() ? sceneObject()->world() : engine::World::current();
    m_lastPingUpdate = platform::DateTime::Now(world.clock());
    kpl::Console::WriteLine("LOGIC PING MESSAGE ARRIVED");
    std::string text;
    try {
        text = LogicDataTunnelProtocol::DecodeBase64(*encoded);
    } catch (const std::exception&) {
        kpl::Console::WriteLine("LOGIC PING: the plugin version is no Base64");
        return;
    }
    if (text.empty()) {
        kpl::Console::WriteLine("ERROR ON PARSING LOGIC PING MESSAGE");
        return;
    }
    const std::string first = text.substr(0, text.find(' '));
    if (!first.empty()) {
        // "05/03/2024 x" gives "2024.3.5", without leading zeros. A first word that is no such
        // date leaves the former version in place.
        if (auto date = platform::DateTime::ParseExact(first, "dd'/'MM'/'yyyy", platform::Culture::Invariant()))
            m_logicVersion = fmt::format("{}.{}.{}", date->Year(), date->Month(), date->Day());
    }
    if (!m_onResponseReceived.Empty()) m_onResponseReceived();
}
