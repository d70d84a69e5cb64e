/*
 * Converts garden records to and from a JSON array, with numbers and flags written as strings.
 * Reading first checks that the four keys exist, then that none is null, then parses them in a
 * fixed order. Missing or unreadable values cost only their own entry; a null value or a
 * non-object element stops the reading, and the entries built before it are returned.
 */
#include "app/base/GardenModel.h"

#include "app/base/RecordJson.h"
#include "core/Console.h"
#include "core/kplJson.h"

#include <fmt/format.h>

#include <optional>
#include <utility>

GardenModel::GardenModel(std::int32_t zoneSelected, std::int32_t maskDays, bool enabled, platform::TimeSpan duration)
    : m_zoneSelected(zoneSelected), m_maskDays(maskDays), m_enabled(enabled), m_duration(duration) {}

std::string GardenModel::ToJSON(const std::vector<GardenModel>& list) {
    kpl::JsonWriter out;
    out.BeginArray();
    for (const GardenModel& entry : list) {
        kpl::JsonWriter e;
        e.BeginObject();
        // A zone of 3 is written as the string "3", not as a bare number; the reader accepts both.
        e.Member("zoneSelected", std::to_string(entry.m_zoneSelected));
        e.Member("maskDays", std::to_string(entry.m_maskDays));
        e.Member("enabled", recordjson::FlagText(entry.m_enabled));
        e.Member("duration", entry.m_duration.ToString());
        e.EndObject();
        std::string text = e.Take();
        text.insert(1, 1, ' ');
        out.Raw(text);
    }
    out.EndArray();
    return out.Take();
}

std::vector<GardenModel> GardenModel::FromJSON(std::string_view text) {
    std::vector<GardenModel> list;
    if (text.empty()) return list;
    const kpl::JsonArrayPtr array = kpl::kplJson::ParseAsArray(text);
    if (!array) return list;
    for (std::size_t i = 0; i < array->size(); ++i) {
        const kpl::JsonValue& element = (*array)[i];
        if (element.isNull()) continue;
        const kpl::JsonObjectPtr entry = element.asObject();
        if (!entry) {
            kpl::Console::WriteLine(fmt::format("Error on parse GardenModel from json: element {} is no object", i));
            return list;
        }
        // The order matters, because textOf below picks the values by index: 0 zone, 1 mask, 2
        // flag, 3 duration.
        const std::pair<const char*, const kpl::JsonValue*> keys[] = {{"zoneSelected", entry->find("zoneSelected")},
                                                                      {"maskDays", entry->find("maskDays")},
                                                                      {"enabled", entry->find("enabled")},
                                                                      {"duration", entry->find("duration")}};
        bool missing = false;
        // An absent key shows as a null pointer, so this pass must come before the isNull calls.
        for (const auto& [key, v] : keys) missing = missing || !v;
        if (missing) {
            kpl::Console::WriteLine(fmt::format("GardenModel: entry {} skipped: a key is missing", i));
            continue;
        }
        for (const auto& [key, v] : keys) {
            if (v->isNull()) {
                kpl::Console::WriteLine(
                    fmt::format("Error on parse GardenModel from json: \"{}\" of element {} is null", key, i));
                return list;
            }
        }
        // A value without a text form, such as an object, reaches the parser as an empty text.
        const auto textOf = [&](int k) { return recordjson::Text(*keys[k].second).value_or(std::string()); };
        const auto zone = recordjson::ParseInt32(textOf(0));
        // Each step runs only when the one before it succeeded, so an empty duration stands for a
        // failure at any step. With a mask of "x", enabled and duration stay empty too, and the
        // log names the first key that failed, maskDays.
        const auto mask = zone ? recordjson::ParseInt32(textOf(1)) : std::nullopt;
        const auto enabled = mask ? recordjson::ParseFlag(textOf(2)) : std::nullopt;
        const auto duration = enabled ? platform::TimeSpan::Parse(textOf(3)) : std::nullopt;
        if (!duration) {
            const char* key = !zone ? "zoneSelected" : !mask ? "maskDays" : !enabled ? "enabled" : "duration";
            kpl::Console::WriteLine(fmt::format("GardenModel: entry {} skipped: \"{}\" does not read", i, key));
            continue;
        }
        list.emplace_back(*zone, *mask, *enabled, *duration);
    }
    return list;
}
