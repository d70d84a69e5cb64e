#pragma once
// The command names of the logic channel, as the server's logic engine spells them.
#include <string_view>

namespace kpl::Ruvo {

class RuvoLogicCommands {
public:
    RuvoLogicCommands() = delete;

    static constexpr std::string_view TimerGet = "timer_get";
    static constexpr std::string_view TimerSet = "timer_set";
    static constexpr std::string_view TimerGetAll = "timer_getall";
    static constexpr std::string_view NavigatorChange = "navigator_change";
    static constexpr std::string_view RemoteScenarioSet = "remotescenario_set";
    static constexpr std::string_view RemoteScenarioValueGet = "remotescenario_value_get";
    static constexpr std::string_view RemoteScenarioValueSet = "remotescenario_value_set";
};

} // namespace kpl::Ruvo
