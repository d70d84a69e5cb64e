#include "services/ForceTimerModel.h"

#include "core/Console.h"
#include "core/kplJson.h"
#include "services/RecordJson.h"

#include <fmt/format.h>

#include <optional>

ForceTimerModel::ForceTimerModel(platform::DateTime startDate, platform::DateTime endDate, std::string value,
                                 std::string componentID)
    : m_value(std::move(value)), m_componentID(std::move(componentID)), m_startDate(startDate), m_endDate(endDate) {}

std::string ForceTimerModel::ToJSON(const std::vector<ForceTimerModel>& list) {
    return recordjson::WriteObjectArray(list.size(), [&](std::size_t i, kpl::JsonWriter& e) {
        const ForceTimerModel& entry = list[i];
        e.Member("startDate", recordjson::FormatDateTime(entry.m_startDate, recordjson::kSecondDateFormat));
        e.Member("endDate", recordjson::FormatDateTime(entry.m_endDate, recordjson::kSecondDateFormat));
        e.Member("value", entry.m_value);
        e.Member("componentID", entry.m_componentID);
    });
}

std::vector<ForceTimerModel> ForceTimerModel::FromJSON(std::string_view text) {
    std::vector<ForceTimerModel> list;
    recordjson::ReadObjectArray(
        text, "ForceTimerModel", {"startDate", "endDate", "value"},
        [&](std::size_t i, const std::vector<const kpl::JsonValue*>& values) {
            const auto startText = recordjson::Text(*values[0]);
            const auto startDate = startText ? recordjson::ParseDateTime(*startText) : std::nullopt;
            const auto endText = recordjson::Text(*values[1]);
            const auto endDate = endText ? recordjson::ParseDateTime(*endText) : std::nullopt;
            const auto valueText = recordjson::Text(*values[2]);
            if (!startDate || !endDate || !valueText) {
                kpl::Console::WriteLine(fmt::format("ForceTimerModel: entry {} skipped: {} does not read", i,
                                                    !startDate ? "\"startDate\""
                                                    : !endDate ? "\"endDate\""
                                                               : "\"value\""));
                return;
            }
            list.emplace_back(*startDate, *endDate, *valueText, std::string());
        });
    return list;
}
