/*
 * Turns lists of forced timers into a JSON array of flat objects and builds such lists from JSON
 * text. Dates are written and read through the recordjson helpers, in a form that the reader also
 * accepts. Reading treats bad input in two grades: an entry that lacks a key or has unreadable
 * text is logged and left out, while a wrong element type or a null value ends the reading and
 * returns the entries gathered so far.
 */
#include "app/base/ForceTimerModel.h"

#include "app/base/RecordJson.h"
#include "core/Console.h"
#include "core/kplJson.h"

#include <fmt/format.h>

#include <optional>

ForceTimerModel::ForceTimerModel(platform::DateTime startDate, platform::DateTime endDate, std::string value,
                                 std::string componentID)
    : m_value(std::move(value)), m_componentID(std::move(componentID)), m_startDate(startDate), m_endDate(endDate) {}

std::string ForceTimerModel::ToJSON(const std::vector<ForceTimerModel>& list) {
    kpl::JsonWriter out;
    out.BeginArray();
    for (const ForceTimerModel& entry : list) {
        kpl::JsonWriter e;
        e.BeginObject();
        e.Member("startDate", recordjson::FormatDateTime(entry.m_startDate, recordjson::kSecondDateFormat));
        e.Member("endDate", recordjson::FormatDateTime(entry.m_endDate, recordjson::kSecondDateFormat));
        e.Member("value", entry.m_value);
        e.Member("componentID", entry.m_componentID);
        e.EndObject();
        std::string text = e.Take();
        // Index 1 is just behind the opening brace, so each object starts with a brace and a blank
        // before its first key.
        text.insert(1, 1, ' ');
        out.Raw(text);
    }
    out.EndArray();
    return out.Take();
}

std::vector<ForceTimerModel> ForceTimerModel::FromJSON(std::string_view text) {
    std::vector<ForceTimerModel> list;
    if (text.empty()) return list;
    const kpl::JsonArrayPtr array = kpl::kplJson::ParseAsArray(text);
    if (!array) return list;
    for (std::size_t i = 0; i < array->size(); ++i) {
        const kpl::JsonValue& element = (*array)[i];
        // A null element is passed over without a log line; a number or string in its place ends
        // the reading just below.
        if (element.isNull()) continue;
        const kpl::JsonObjectPtr entry = element.asObject();
        if (!entry) {
            kpl::Console::WriteLine(
                fmt::format("Error on parse ForceTimerModel from json: element {} is no object", i));
            return list;
        }
        const kpl::JsonValue* start = entry->find("startDate");
        const kpl::JsonValue* end = entry->find("endDate");
        const kpl::JsonValue* value = entry->find("value");
        if (!start || !end || !value) {
            kpl::Console::WriteLine(fmt::format("ForceTimerModel: entry {} skipped: a key is missing", i));
            continue;
        }
        // Null is tested only after all three keys are known to exist, since the loop dereferences
        // the pointers. Of three entries with only the second faulty, a null value there returns
        // one entry; an absent key returns two.
        const std::pair<const char*, const kpl::JsonValue*> keys[] = {
            {"startDate", start}, {"endDate", end}, {"value", value}};
        for (const auto& [key, v] : keys) {
            if (v->isNull()) {
                kpl::Console::WriteLine(
                    fmt::format("Error on parse ForceTimerModel from json: \"{}\" of element {} is null", key, i));
                return list;
            }
        }
        // A JSON object or array has no text form, so the date stays empty and the entry is
        // skipped.
        const auto startText = recordjson::Text(*start);
        const auto startDate = startText ? recordjson::ParseDateTime(*startText) : std::nullopt;
        const auto endText = recordjson::Text(*end);
        const auto endDate = endText ? recordjson::ParseDateTime(*endText) : std::nullopt;
        const auto valueText = recordjson::Text(*value);
        if (!startDate || !endDate || !valueText) {
            kpl::Console::WriteLine(fmt::format("ForceTimerModel: entry {} skipped: {} does not read", i,
                                                !startDate ? "\"startDate\""
                                                : !endDate ? "\"endDate\""
                                                           : "\"value\""));
            continue;
        }
        list.emplace_back(*startDate, *endDate, *valueText, std::string());
    }
    return list;
}
