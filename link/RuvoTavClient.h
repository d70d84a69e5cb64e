#pragma once
// kpl::Ruvo::TavClient: the outgoing encoders of the connection controller. How a
// node's current value goes to the server (which parameter, which value type, which
// encoding, per node kind), the saving of a week timer, and the request for the state
// of a logic component. Every parameter write has scope Write; none is Physical.
//
// All three catch and log what fails inside them; the caller goes on.
#include "protocol/ITavCommands.h"
#include "protocol/logic/IRuvoLogic.h"
#include "scene/SceneGraphBase.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kpl::Ruvo {

class SceneWeekTimer;

class TavClient {
public:
    // Sends the node's current value. `logic` may be none (then a remote scenario
    // sends nothing). A kind that sends nothing logs "Node <kind> not suppoerted!".
    static void DispatchNodeValue(ITavCommands* tav, IRuvoLogic* logic, SceneGraph::Base* node);
    // Saves a week timer: "timer_set" to its tid with its JSON text, no return asked.
    static void DispatchTimer(IRuvoLogic* logic, SceneWeekTimer* oTimer);
    // Asks a logic component for its state (remote scenarios and week timers).
    static void QueryLogicParameter(IRuvoLogic* logic, SceneGraph::Base* node);

    // A reference read as an unsigned 32-bit decimal number; none when it does not read.
    static std::optional<std::uint32_t> ParameterID(const std::string& reference);

private:
    static void dispatch(ITavCommands& tav, IRuvoLogic* logic, SceneGraph::Base& node);
};

} // namespace kpl::Ruvo
