#include "link/RuvoTavClient.h"

#include "core/Console.h"
#include "core/kplException.h"
#include "scene/SceneGraphKinds.h"
#include "scene/SceneWeekTimer.h"

#include <charconv>
#include <exception>

namespace kpl::Ruvo {

namespace {
void LogFailure(const char* operation, const std::exception& e) {
    kpl::Console::WriteLine(std::string("[Error][TavClient::") + operation + "]");
    kpl::Console::WriteLine(e.what());
}

[[noreturn]] void NotSupported(const SceneGraph::Base& node) {
    throw kpl::kplException(kpl::EError::Failed, "Node " + ToString(node.eType()) + " not suppoerted!");
}
} // namespace

std::optional<std::uint32_t> TavClient::ParameterID(const std::string& reference) {
    if (reference.empty()) return std::nullopt;
    std::uint32_t value = 0;
    const char* end = reference.data() + reference.size();
    auto [ptr, ec] = std::from_chars(reference.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

void TavClient::DispatchNodeValue(ITavCommands* tav, IRuvoLogic* logic, SceneGraph::Base* node) {
    try {
        if (!node) throw kpl::kplException(kpl::EError::InvalidPointer, "no node");
        if (!tav) throw kpl::kplException(kpl::EError::InvalidPointer, "no server session");
        Dispatch(*tav, logic, *node);
    } catch (const std::exception& e) {
        LogFailure("DispatchNodeValue", e);
    }
}

void TavClient::Dispatch(ITavCommands& tav, IRuvoLogic* /*logic*/, SceneGraph::Base& node) {
    using EType = SceneGraph::EType;
    const auto id = ParameterID(node.reference);
    switch (node.eType()) {
    case EType::Switch:
        if (id) tav.SendParameterValueAsByte(*id, static_cast<SceneGraph::Switch&>(node).value(), false);
        return;
    case EType::WeekTimerCalendar:
        if (id) tav.SendParameterValueAsString(*id, static_cast<SceneGraph::WeekTimerCalendar&>(node).value(), false);
        return;
    default:
        NotSupported(node);
    }
}

void TavClient::DispatchTimer(IRuvoLogic* logic, SceneWeekTimer* oTimer) {
    try {
        if (!logic || !oTimer) throw kpl::kplException(kpl::EError::InvalidPointer, "no logic channel or timer");
        logic->SendMessage(oTimer->tid(), "timer_set", oTimer->ToString(), false, "", 0);
    } catch (const std::exception& e) {
        LogFailure("DispatchTimer", e);
    }
}

void TavClient::QueryLogicParameter(IRuvoLogic* logic, SceneGraph::Base* node) {
    try {
        if (!logic || !node) throw kpl::kplException(kpl::EError::InvalidPointer, "no logic channel or node");
        const auto id = ParameterID(node->reference);
        if (!id) return;
        switch (node->eType()) {
        case SceneGraph::EType::RemoteScenario:
            logic->SendMessage(*id, "remotescenario_value_get", "{}", true, "", 0);
            logic->SendMessage(*id, "remotescenario_get", "{}", true, "", 0);
            break;
        case SceneGraph::EType::WeekTimer:
            logic->SendMessage(*id, "timer_getall", "{}", false, "", 0);
            break;
        default:
            break;
        }
    } catch (const std::exception& e) {
        LogFailure("QueryLogicParameter", e);
    }
}

} // namespace kpl::Ruvo
