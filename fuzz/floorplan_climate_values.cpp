// The values the floor-plan's climate widgets read, on arbitrary input. The first byte
// chooses: 0 to 2, the week program read from a value of that type (BinaryData,
// UChar, another) over a whole program; 3, the year timer's text over a calendar of
// three timers with days; 4, the wall thermostat's temperature text. Never a crash; a
// refused input changes nothing, and a text shown stays bounded.
#include "floorplan/widgets/kplRuvoWThermostat.h"
#include "floorplan/widgets/kplRuvoWeekProgram.h"
#include "floorplan/widgets/kplRuvoYearTimer.h"
#include "platform/EngineLog.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::EngineLog::SetQuiet(true);
    return 0;
}

namespace {

kplRuvoWeekProgram Program() {
    kplRuvoWeekProgram::Values v{};
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = 16.0f + static_cast<float>(i % 24) / 4;
    kplRuvoWeekProgram p;
    const std::vector<std::uint8_t> bytes = kplRuvoWeekProgram::ToBytes(true, v);
    p.Read(kpl::EValue::BinaryData, bytes);
    return p;
}

kpl::kplTimerWeekCollectionCalendar Calendar() {
    kpl::kplTimerWeekCollectionCalendar c;
    c.AddTimer(7, "Comfort");
    c.AddTimer(8, "Away");
    c.AddTimer(9, "Night");
    c.SetTimerDay(7, 2024, 3, 14);
    c.SetTimerDay(8, 2024, 12, 31);
    return c;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t choice = bytes[0] % 5;
    const std::span<const std::uint8_t> rest(bytes + 1, size - 1);
    const std::string text(reinterpret_cast<const char*>(rest.data()), rest.size());
    if (choice <= 2) {
        static const kpl::EValue types[] = {kpl::EValue::BinaryData, kpl::EValue::UChar, kpl::EValue::CharString};
        kplRuvoWeekProgram p = Program();
        const kplRuvoWeekProgram before = p;
        const kplRuvoWeekProgram::ERead read = p.Read(types[choice], rest);
        if (read == kplRuvoWeekProgram::ERead::Refused && (p.mode() != before.mode() || p.values() != before.values()))
            std::abort();
        if (read == kplRuvoWeekProgram::ERead::Mode && p.values() != before.values()) std::abort();
        return 0;
    }
    if (choice == 3) {
        kpl::kplTimerWeekCollectionCalendar c = Calendar();
        const std::string before = c.ToString();
        if (!kplRuvoYearTimer::ReadValue(c, text) && c.ToString() != before) std::abort();
        if (c.GetTimers().size() != 3) std::abort();
        return 0;
    }
    const std::string shown = kplRuvoWThermostat::TemperatureText(text);
    if (shown.size() > 400) std::abort();
    return 0;
}
