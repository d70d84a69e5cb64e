#include "services/GardenModel.h"

#include "core/Console.h"
#include "core/kplJson.h"
#include "services/RecordJson.h"

#include <fmt/format.h>

#include <optional>
#include <utility>

GardenModel::GardenModel(std::int32_t zoneSelected, std::int32_t maskDays, bool enabled, platform::TimeSpan duration)
    : m_zoneSelected(zoneSelected), m_maskDays(maskDays), m_enabled(enabled), m_duration(duration) {}

std::string GardenModel::ToJSON(const std::vector<GardenModel>& list) {
    return recordjson::WriteObjectArray(list.size(), [&](std::size_t i, kpl::JsonWriter& e) {
        const GardenModel& entry = list[i];
        e.Member("zoneSelected", std::to_string(entry.m_zoneSelected));
        e.Member("maskDays", std::to_string(entry.m_maskDays));
        e.Member("enabled", recordjson::FlagText(entry.m_enabled));
        e.Member("duration", entry.m_duration.ToString());
    });
}

std::vector<GardenModel> GardenModel::FromJSON(std::string_view text) {
    std::vector<GardenModel> list;
    recordjson::ReadObjectArray(
        text, "GardenModel", {"zoneSelected", "maskDays", "enabled", "duration"},
        [&](std::size_t i, const std::vector<const kpl::JsonValue*>& values) {
            const auto textOf = [&](int k) { return recordjson::Text(*values[k]).value_or(std::string()); };
            const auto zone = recordjson::ParseInt32(textOf(0));
            const auto mask = zone ? recordjson::ParseInt32(textOf(1)) : std::nullopt;
            const auto enabled = mask ? recordjson::ParseFlag(textOf(2)) : std::nullopt;
            const auto duration = enabled ? platform::TimeSpan::Parse(textOf(3)) : std::nullopt;
            if (!duration) {
                const char* key = !zone ? "zoneSelected" : !mask ? "maskDays" : !enabled ? "enabled" : "duration";
                kpl::Console::WriteLine(fmt::format("GardenModel: entry {} skipped: \"{}\" does not read", i, key));
                return;
            }
            list.emplace_back(*zone, *mask, *enabled, *duration);
        });
    return list;
}
