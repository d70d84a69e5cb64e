#pragma once
// kplIRuvoClientController: the floor-plan client's connection as the entry scene, the
// floor-plan scene and its widgets see it: the session driver, the status label and its
// colours, LoginStart / LoginStop, and the address found by the cloud lookup.
#include "engine/Color.h"
#include "engine/Vector3.h"
#include "platform/Delegate.h"

#include <cstdint>
#include <string>

namespace kpl::Ruvo {
class DriverTav;
}
class kplIGui3dButtonController;
class kplIRuvoClientController;

// Raised with the controller whose lookup found the address `ip`.
using PtrRuvoClientControllerOnResolveIP = kpl::Delegate<void(kplIRuvoClientController& oObj, const std::string& ip)>;

class kplIRuvoClientController {
public:
    virtual ~kplIRuvoClientController() = default;

    virtual kpl::Ruvo::DriverTav& driver() = 0;
    // The saved host, fallen back to when the cloud's address does not connect.
    virtual std::string beginAddress() const = 0;
    virtual void set_beginAddress(std::string v) = 0;
    // Put in front of every status text (the connection's name).
    virtual std::string logPrefix() const = 0;
    virtual void set_logPrefix(std::string v) = 0;
    virtual kplIGui3dButtonController* view() const = 0;
    virtual engine::Vector3 size() const = 0;
    virtual void set_size(const engine::Vector3& v) = 0;
    virtual engine::Color colorInit() const = 0;
    virtual void set_colorInit(const engine::Color& c) = 0;
    virtual engine::Color colorDownload() const = 0;
    virtual void set_colorDownload(const engine::Color& c) = 0;
    virtual engine::Color colorError() const = 0;
    virtual void set_colorError(const engine::Color& c) = 0;
    virtual engine::Color colorOk() const = 0;
    virtual void set_colorOk(const engine::Color& c) = 0;
    // Starts the driver for a saved connection; the floor-plan client always connects on
    // port 18000, whatever `port` says.
    virtual void LoginStart(const std::string& host, std::uint16_t port, const std::string& user,
                            const std::string& password, const std::string& name) = 0;
    virtual void LoginStop() = 0;
    virtual PtrRuvoClientControllerOnResolveIP& onResolveIP() = 0;
};
