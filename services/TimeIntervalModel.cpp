#include "services/TimeIntervalModel.h"

#include "core/kplJson.h"
#include "services/RecordJson.h"

#include <utility>

std::string TimeIntervalModel::ToJson() const {
    kpl::JsonWriter w;
    w.BeginObject();
    w.Member("years", std::to_string(m_years));
    w.Member("months", std::to_string(m_months));
    w.Member("days", std::to_string(m_days));
    w.Member("hours", std::to_string(m_hours));
    w.Member("minutes", std::to_string(m_minutes));
    w.Member("seconds", std::to_string(m_seconds));
    w.EndObject();
    return w.Take();
}

bool TimeIntervalModel::FromJson(std::string_view text) {
    if (text.empty()) return false;
    const kpl::JsonObjectPtr root = kpl::kplJson::Parse(text);
    if (!root) return false;
    const std::pair<const char*, std::int32_t*> fields[] = {{"years", &m_years},     {"months", &m_months},
                                                            {"days", &m_days},       {"hours", &m_hours},
                                                            {"minutes", &m_minutes}, {"seconds", &m_seconds}};
    for (const auto& [key, field] : fields)
        if (!root->contains(key)) return false;
    for (const auto& [key, field] : fields) {
        const auto value = recordjson::Text((*root)[key]);
        const auto number = value ? recordjson::ParseInt32(*value) : std::nullopt;
        if (!number) return false;
        *field = *number;
    }
    return true;
}
