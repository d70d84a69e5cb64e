#pragma once
// kplIRuvoParameterController: the link of one floor-plan widget to one server parameter.
// It writes values to that parameter through the connection it was given, receives the
// frames the floor-plan scene routes to it, and tells whether an answer of the server
// is still pending (waitingResponse). Main thread only.
#include "platform/Delegate.h"

#include <cstdint>
#include <span>
#include <string>

namespace kpl::Ruvo {
class IFrame;
}
class kplIRuvoClientController;

namespace kplRuvoParameterControllerTypes {
// Raised with every frame routed to the link, handlers in the order they were added.
using PtrOnData = kpl::Delegate<void(const kpl::Ruvo::IFrame& frame)>;
} // namespace kplRuvoParameterControllerTypes

class kplIRuvoParameterController {
public:
    virtual ~kplIRuvoParameterController() = default;

    // The connection whose session driver carries the writes; not owned (none: no writes).
    virtual kplIRuvoClientController* ruvoDriver() const = 0;
    virtual void set_ruvoDriver(kplIRuvoClientController* client) = 0;
    virtual std::uint32_t uid() const = 0;
    virtual void set_uid(std::uint32_t uid) = 0;
    virtual std::string tag() const = 0;
    virtual void set_tag(std::string tag) = 0;
    // A hint for widgets: write a value even when it is the one shown.
    virtual bool withoutCache() const = 0;
    virtual void set_withoutCache(bool v) = 0;
    // An answer of the server (scope Response or Physical) is pending.
    virtual bool waitingResponse() const = 0;
    // The whole handler list; the link's own handler is first.
    virtual kplRuvoParameterControllerTypes::PtrOnData& onDataCallback() = 0;
    virtual void set_onDataCallback(const kplRuvoParameterControllerTypes::PtrOnData& handlers) = 0;

    virtual void SendValue(const std::string& v) = 0;
    virtual void SendValue(float v) = 0;
    virtual void SendValue(std::uint8_t v) = 0;
    virtual void SendValue(std::span<const std::uint8_t> v) = 0;
};
