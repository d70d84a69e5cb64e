/*
 * Stands in for a server session without any connection. Calls that would send something are
 * appended to public lists, and most getters return public fields that the test sets beforehand or
 * fixed values. Two optional hooks let a test react during a call, and the callback slots are
 * handed out by reference but not invoked here. Nothing is locked, so calls and reads must not
 * overlap between threads.
 */
#pragma once
// tavtest::RecordingTavClientController: a server client that records what the
// controllers send through it (node values, week timers, parameter queries) and hands
// out the scene it is given. The node's value is taken as text at the call, so a test
// reads what went out even after the node changed again.
#include "link/ITavClientController.h"
#include "scene/SceneGraphAll.h"
#include "scene/SceneWeekTimer.h"
#include "tests/support/RecordingTavCommands.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tavtest {

class RecordingTavClientController final : public kpl::Ruvo::ITavClientController {
public:
    struct NodeValue {
        // Kept to compare identity and not owned; reference and text are copies and stay readable
        // after the node is gone.
        kpl::Ruvo::SceneGraph::Base* node = nullptr;
        std::string reference;
        std::string text; // the node's value text at the call
    };
    std::vector<NodeValue> nodeValues;
    // Only the pointers are kept, unlike nodeValues: a timer changed after the call shows its new
    // state here, and it must still exist when a test looks into it.
    std::vector<kpl::Ruvo::SceneWeekTimer*> timers;
    // One entry per QueryParametesValue call, so two calls with one uid each differ from one call
    // with two.
    std::vector<std::vector<std::string>> queries;
    int allQueries = 0; // QueryAllParametersValue calls
    // Not owned; scene() gives null until a test sets it.
    kpl::Ruvo::SceneGraph::Scene* sceneRoot = nullptr;
    // What Start was called with, the Stop calls, and what the session reports of itself.
    struct StartCall {
        std::string host;
        std::uint16_t port = 0;
        std::string user, password, name;
        bool autoResolveIp = false; // the flag when Start was called
        // Shows the order of calls: Stop followed by Start records 1, while a Start with no Stop
        // before it records 0.
        int stopsBefore = 0;        // the Stop calls made before this Start
    };
    std::vector<StartCall> starts;
    int stops = 0;
    bool autoResolve = false;
    // What userName() reports. Start does not change it; the name given there lands in starts
    // only.
    std::string user;
    std::string address;
    std::string serial = "serial";
    // What the session's other getters give.
    struct Details {
        std::string connectionName, hostAddress, localAddress, remoteAddress, licenseID, serverName, serverVersion,
            serverTimeStamp;
        kpl::EPriorityLevel clientPriority{};
    } details;

    // Counts node values and timers but no queries: two dispatched nodes, one timer and one query
    // give 3.
    std::size_t sentCount() const { return nodeValues.size() + timers.size(); }

    std::uint16_t maxFramesPerUpdate() const override { return 5; }
    std::string connectionName() const override { return details.connectionName; }
    std::string urlServer() const override { return {}; }
    std::string localDb() const override { return {}; }
    std::string logicName() const override { return {}; }
    std::int32_t logicFramesCount() const override { return 0; }
    std::string hostAddress() const override { return details.hostAddress; }
    std::string userName() const override { return user; }
    std::string userPassword() const override { return {}; }
    std::string localAddress() const override { return details.localAddress; }
    std::string remoteAddress() const override { return details.remoteAddress; }
    std::string currentAddress() const override { return address; }
    std::string licenseID() const override { return details.licenseID; }
    std::string serverSerial() const override { return serial; }
    std::string serverName() const override { return details.serverName; }
    std::string serverVersion() const override { return details.serverVersion; }
    std::string serverTimeStamp() const override { return details.serverTimeStamp; }
    std::string serverDbMd5() const override { return {}; }
    std::string clientDbMd5() const override { return {}; }
    std::string clientWorkingDirectory() const override { return {}; }
    kpl::EPriorityLevel clientPriority() const override { return details.clientPriority; }
    // Ready from the start, so code under test need not wait for a Start or a scene.
    bool isReady() const override { return true; }
    bool isIpV6() const override { return false; }
    // The same recorder every time, so requests add up over the life of this object. It is handed
    // out as the interface; its sent list belongs to the RecordingTavCommands behind it.
    kpl::Ruvo::ITavCommands& commands() override { return m_commands; }
    // There is no logic channel here, so code run against this client has to cope with null.
    kpl::Ruvo::IRuvoLogic* logic() override { return nullptr; }
    kpl::Ruvo::SceneGraph::Scene* scene() const override { return sceneRoot; }
    bool autoResolveIp() const override { return autoResolve; }
    void set_autoResolveIp(bool v) override { autoResolve = v; }
    bool syncDb() const override { return false; }
    // The value is dropped and syncDb() stays false, while autoResolveIp above really keeps what
    // is set.
    void set_syncDb(bool) override {}
    // Returned by reference so that the code under test can assign its callback and a test can
    // call it through the same getter. Info and error have the same type but separate slots.
    kpl::Ruvo::PtrTavClientInfo& onInfoCallback() override { return m_info; }
    kpl::Ruvo::PtrTavClientInfo& onErrorCallback() override { return m_error; }
    kpl::Ruvo::PtrTavClientReconnect& onReconnectCallback() override { return m_reconnect; }
    kpl::Ruvo::PtrTavClientSceneLoading& onSceneLoadingCallback() override { return m_loading; }
    kpl::Ruvo::PtrTavClientScene& onSceneReadyCallback() override { return m_ready; }
    kpl::Ruvo::PtrDravioCom& onDravioComCallback() override { return m_dravioCom; }
    kpl::Ruvo::PtrTavClientProjectFailed& onProjectFailedCallback() override { return m_projectFailed; }
    kpl::Ruvo::PtrTavClientDownloadFailed& onDownloadFailedCallback() override { return m_downloadFailed; }
    void GetDravioServerData(const std::string&) override {}
    void QueryAllParametersValue() override { ++allQueries; }
    void QueryParametesValue(const std::vector<std::string>& aUid) override { queries.push_back(aUid); }
    // Leaves no entry in queries or nodeValues; a test sees this call only through onQueryLogic.
    void QueryLogicParameter(kpl::Ruvo::SceneGraph::Base* oNode) override {
        if (onQueryLogic) onQueryLogic(oNode);
    }
    void DispatchNodeValue(kpl::Ruvo::SceneGraph::Base* oNode) override {
        // A null node is recorded as well, with empty reference and text. The entry is made before
        // the hook runs, so onDispatch already finds it and cannot alter the recorded text by
        // changing the node.
        nodeValues.push_back({oNode, oNode ? oNode->reference : std::string(), oNode ? oNode->ValueToString() : ""});
        if (onDispatch) onDispatch(oNode);
    }
    // Also run on each call (a test hands the node to the real encoders).
    std::function<void(kpl::Ruvo::SceneGraph::Base*)> onDispatch;
    std::function<void(kpl::Ruvo::SceneGraph::Base*)> onQueryLogic;
    void DispatchTimer(kpl::Ruvo::SceneWeekTimer* oTimer) override { timers.push_back(oTimer); }
    void Start(const std::string& host, std::uint16_t port, const std::string& userName, const std::string& password,
               const std::string& name) override {
        // The values must follow the field order of StartCall. autoResolve and stops are copied as
        // they stand now, so later changes do not touch the entry.
        starts.push_back({host, port, userName, password, name, autoResolve, stops});
    }
    void Stop() override { ++stops; }
    void Pause(bool) override {}

private:
    RecordingTavCommands m_commands;
    kpl::Ruvo::PtrTavClientInfo m_info, m_error;
    kpl::Ruvo::PtrTavClientReconnect m_reconnect;
    kpl::Ruvo::PtrTavClientSceneLoading m_loading;
    kpl::Ruvo::PtrTavClientScene m_ready;
    kpl::Ruvo::PtrDravioCom m_dravioCom;
    kpl::Ruvo::PtrTavClientProjectFailed m_projectFailed;
    kpl::Ruvo::PtrTavClientDownloadFailed m_downloadFailed;
};

} // namespace tavtest
