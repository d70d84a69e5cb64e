#pragma once
// kpl::Ruvo::IDriverTavSession: what the floor-plan session driver uses of its server
// session (the two-socket kpl::Ruvo::TcpClientTav with its event queue). The driver
// makes the real one itself; tests hand it a session of their own that queues the
// events they want pumped.
#include "core/AddressFamily.h"
#include "protocol/ITavCommands.h"
#include "protocol/ITavEvent.h"
#include "protocol/ITcpClient.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kpl::Ruvo {

class IDriverTavSession {
public:
    virtual ~IDriverTavSession() = default;

    // The requests (queries, parameter writes, the download).
    virtual ITavCommands& commands() = 0;

    virtual void Start(const std::string& strHost, std::uint16_t usPort, const std::string& strUserName,
                       const std::string& strPassword, AddressFamily family) = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;

    // The oldest queued event, none when the queue is empty.
    virtual ITavEventPtr DequeueEvent() = 0;
    virtual void DeleteAllEvents() = 0;

    // Both connections opened.
    virtual bool isReady() const = 0;
    // The command connection: its state, what it was started with and what it reached.
    virtual tcp_client::EState commandState() const = 0;
    virtual tcp_client::EState monitorState() const = 0;
    virtual std::string commandHost() const = 0;
    virtual std::uint16_t commandPort() const = 0;
    virtual std::string commandUser() const = 0;
    virtual std::string commandPassword() const = 0;
    virtual std::string commandRemoteAddress() const = 0;
    virtual std::uint16_t commandRemotePort() const = 0;
};

} // namespace kpl::Ruvo
