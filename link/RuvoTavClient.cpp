#include "link/RuvoTavClient.h"

#include "core/Console.h"
#include "core/kplException.h"
#include "platform/DateTime.h"
#include "protocol/Frame.h"
#include "scene/SceneGraphAll.h"
#include "scene/SceneGraphFeatureKinds.h"
#include "scene/SceneWeekTimer.h"

#include <charconv>
#include <cstring>
#include <exception>
#include <vector>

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
        dispatch(*tav, logic, *node);
    } catch (const std::exception& e) {
        LogFailure("DispatchNodeValue", e);
    }
}

void TavClient::dispatch(ITavCommands& tav, IRuvoLogic* logic, SceneGraph::Base& node) {
    using EType = SceneGraph::EType;
    const auto id = ParameterID(node.reference);
    auto byte = [&](std::uint8_t v) {
        if (id) tav.SendParameterValueAsByte(*id, v, false);
    };
    auto real = [&](float v) {
        if (id) tav.SendParameterValueAsFloat(*id, v, false);
    };
    auto uint = [&](std::uint32_t v) {
        if (id) tav.SendParameterValueAsUint(*id, v, false);
    };
    auto text = [&](const std::string& v) {
        if (id) tav.SendParameterValueAsString(*id, v, false);
    };
    switch (node.eType()) {
    case EType::Switch: return byte(static_cast<SceneGraph::Switch&>(node).value());
    case EType::Pulse: return byte(static_cast<SceneGraph::Pulse&>(node).value());
    case EType::Lock: return byte(static_cast<SceneGraph::Lock&>(node).value());
    case EType::Shutter: return byte(static_cast<std::uint8_t>(static_cast<SceneGraph::Shutter&>(node).value()));
    case EType::Slider: return real(static_cast<SceneGraph::Slider&>(node).value());
    case EType::Tuner: return real(static_cast<SceneGraph::Tuner&>(node).value());
    case EType::Thermostat: return real(static_cast<SceneGraph::Thermostat&>(node).value());
    case EType::TimedThermostat: {
        auto& thermostat = static_cast<SceneGraph::TimedThermostat&>(node);
        const auto& temperatures = thermostat.temperatures();
        if (temperatures.size() < static_cast<std::size_t>(SceneGraph::TimedThermostat::kSetPoints))
            throw kpl::kplException(kpl::EError::OutOfRange, "TimedThermostat: fewer than 168 set-points");
        if (!id) return;
        std::vector<std::uint8_t> payload;
        payload.reserve(1 + 4 * temperatures.size());
        payload.push_back(thermostat.mode());
        for (float t : temperatures) {
            std::uint32_t bits = 0;
            std::memcpy(&bits, &t, sizeof bits);
            for (int i = 0; i < 4; ++i) payload.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
        }
        tav.SendParameterValueAsArray(*id, payload, false);
        return;
    }
    case EType::Combo: return byte(static_cast<SceneGraph::Combo&>(node).value());
    case EType::Info: return text(static_cast<SceneGraph::Info&>(node).value());
    case EType::RGBLight: return uint(static_cast<SceneGraph::RGBLight&>(node).value());
    case EType::ColorPreset: return uint(static_cast<SceneGraph::ColorPreset&>(node).value());
    case EType::Seeker: {
        auto& seeker = static_cast<SceneGraph::Seeker&>(node);
        using V = SceneGraph::ESeekerValue;
        const V v = seeker.value();
        if (v != V::PrevPlay && v != V::PrevStop && v != V::NextPlay && v != V::NextStop) return;
        const bool prev = v == V::PrevPlay || v == V::PrevStop;
        SceneGraph::Base* target =
            prev ? static_cast<SceneGraph::Base*>(seeker.prev()) : static_cast<SceneGraph::Base*>(seeker.next());
        if (!target)
            throw kpl::kplException(kpl::EError::InvalidPointer,
                                    prev ? "Seeker: no prev scenario" : "Seeker: no next scenario");
        if (auto target_id = ParameterID(target->reference))
            tav.SendParameterValueAsByte(*target_id, (v == V::PrevPlay || v == V::NextPlay) ? 1 : 0, false);
        return;
    }
    case EType::WeekTimerCalendar: return text(static_cast<SceneGraph::WeekTimerCalendar&>(node).value());
    case EType::Dimmer: {
        auto& dimmer = static_cast<SceneGraph::Dimmer&>(node);
        if (!dimmer.power) throw kpl::kplException(kpl::EError::InvalidPointer, "Dimmer: no power switch");
        if (dimmer.lastChanger && dimmer.lastChanger->eType() == EType::Switch) {
            if (auto power_id = ParameterID(dimmer.power->reference))
                tav.SendParameterValueAsByte(*power_id, dimmer.GetPowerValue(), false);
            return;
        }
        if (!dimmer.intensity) throw kpl::kplException(kpl::EError::InvalidPointer, "Dimmer: no intensity slider");
        if (dimmer.lastChanger && dimmer.lastChanger->eType() == EType::Slider) {
            if (auto intensity_id = ParameterID(dimmer.intensity->reference))
                tav.SendParameterValueAsFloat(*intensity_id, dimmer.GetIntensityValue(), false);
        }
        return;
    }
    case EType::EventList: return text(static_cast<SceneGraph::EventList&>(node).value());
    case EType::Favorites: return text(static_cast<SceneGraph::Favorites&>(node).value());
    case EType::RemoteScenario: {
        // Sent as a logic command, and only in the states the server acts on.
        auto& scenario = static_cast<SceneGraph::RemoteScenario&>(node);
        using S = ESceneRecorderState;
        const S state = scenario.value();
        if (state != S::Stop && state != S::Play && state != S::StopAndSave) return;
        if (!logic || !id) return;
        const auto& command = scenario.logicCommand();
        logic->SendMessage(*id, command.command, command.args, command.wantsReturn, "", 0);
        return;
    }
    case EType::Scenario: return byte(static_cast<SceneGraph::Scenario&>(node).value());
    case EType::DatePicker: {
        auto& picker = static_cast<SceneGraph::DatePicker&>(node);
        return text(picker.value().ToString(picker.dateOnly() ? "dd/MM/yyyy" : "dd/MM/yyyy HH:mm:ss",
                                            platform::Culture::Invariant()));
    }
    case EType::TimeInterval: return text(static_cast<SceneGraph::TimeInterval&>(node).value());
    case EType::Dynamic: return text(static_cast<SceneGraph::Dynamic&>(node).value());
    case EType::LogicDataTunnel: return text(static_cast<SceneGraph::LogicDataTunnel&>(node).value());
    case EType::TimerEditor: return text(static_cast<SceneGraph::TimerEditor&>(node).value());
    case EType::Irrigation: return text(static_cast<SceneGraph::Irrigation&>(node).value());
    case EType::PinPad:
        // The value is a code: the frame is dumped without it.
        if (id) Frame::AddSecretParameter(*id);
        return text(static_cast<SceneGraph::PinPad&>(node).value());
    default: NotSupported(node);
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
        case SceneGraph::EType::WeekTimer: logic->SendMessage(*id, "timer_getall", "{}", false, "", 0); break;
        default: break;
        }
    } catch (const std::exception& e) {
        LogFailure("QueryLogicParameter", e);
    }
}

} // namespace kpl::Ruvo
