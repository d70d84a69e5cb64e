#include "services/RecordJson.h"

#include "core/Console.h"
#include "platform/Culture.h"
#include "platform/NumberFormat.h"
#include "platform/StringCompare.h"

#include <fmt/format.h>

#include <algorithm>

namespace recordjson {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b])) ++b;
    while (e > b && IsBlank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// The ISO text without its zone designator, or none when what follows the seconds (and
// their fraction) is no designator.
std::optional<std::string_view> WithoutZone(std::string_view s) {
    constexpr std::size_t kSeconds = 19; // yyyy-MM-ddTHH:mm:ss
    if (s.size() < kSeconds) return s;
    std::size_t end = kSeconds;
    if (end < s.size() && s[end] == '.') {
        std::size_t digits = 0;
        while (end + 1 + digits < s.size() && IsDigit(s[end + 1 + digits])) ++digits;
        if (digits == 0 || digits > 7) return std::nullopt;
        end += 1 + digits;
    }
    const std::string_view zone = s.substr(end);
    if (zone.empty() || zone == "Z" || zone == "z") return s.substr(0, end);
    if (zone[0] != '+' && zone[0] != '-') return std::nullopt;
    // +hh, +hhmm or +hh:mm
    const std::string_view z = zone.substr(1);
    const bool shape =
        (z.size() == 2 && IsDigit(z[0]) && IsDigit(z[1])) ||
        (z.size() == 4 && IsDigit(z[0]) && IsDigit(z[1]) && IsDigit(z[2]) && IsDigit(z[3])) ||
        (z.size() == 5 && IsDigit(z[0]) && IsDigit(z[1]) && z[2] == ':' && IsDigit(z[3]) && IsDigit(z[4]));
    if (!shape) return std::nullopt;
    return s.substr(0, end);
}

} // namespace

std::optional<platform::DateTime> ParseDateTime(std::string_view text) {
    const platform::Culture& invariant = platform::Culture::Invariant();
    const std::string_view s = Trim(text);
    for (std::string_view format : {kMinuteDateFormat, kSecondDateFormat, std::string_view("MM/dd/yyyy")})
        if (auto value = platform::DateTime::ParseExact(s, format, invariant)) return value;
    if (s.size() >= 19 && s[4] == '-' && s[10] == 'T') {
        const auto local = WithoutZone(s);
        if (!local) return std::nullopt;
        const std::string_view format = local->size() > 19 ? std::string_view("yyyy-MM-ddTHH:mm:ss.FFFFFFF")
                                                           : std::string_view("yyyy-MM-ddTHH:mm:ss");
        return platform::DateTime::ParseExact(*local, format, invariant);
    }
    return std::nullopt;
}

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    std::int32_t value = 0;
    if (!platform::TryParseInt32(text, value, platform::Culture::Invariant())) return std::nullopt;
    return value;
}

std::optional<bool> ParseFlag(std::string_view text) {
    const std::string_view s = Trim(text);
    if (platform::EqualsOrdinalIgnoreCase(s, "true")) return true;
    if (platform::EqualsOrdinalIgnoreCase(s, "false")) return false;
    return std::nullopt;
}

std::string FormatDateTime(const platform::DateTime& value, std::string_view format) {
    return value.ToString(format, platform::Culture::Invariant());
}

std::string WriteObjectArray(std::size_t count, const std::function<void(std::size_t, kpl::JsonWriter&)>& write) {
    kpl::JsonWriter out;
    out.BeginArray();
    for (std::size_t i = 0; i < count; ++i) {
        kpl::JsonWriter e;
        e.BeginObject();
        write(i, e);
        e.EndObject();
        std::string text = e.Take();
        text.insert(1, 1, ' ');
        out.Raw(text);
    }
    out.EndArray();
    return out.Take();
}

void ReadObjectArray(std::string_view text, std::string_view record, std::initializer_list<const char*> keys,
                     const std::function<void(std::size_t, const std::vector<const kpl::JsonValue*>&)>& read) {
    if (text.empty()) return;
    const kpl::JsonArrayPtr array = kpl::kplJson::ParseAsArray(text);
    if (!array) return;
    std::vector<const kpl::JsonValue*> values;
    for (std::size_t i = 0; i < array->size(); ++i) {
        const kpl::JsonValue& element = (*array)[i];
        if (element.isNull()) continue;
        const kpl::JsonObjectPtr entry = element.asObject();
        if (!entry) {
            kpl::Console::WriteLine(fmt::format("Error on parse {} from json: element {} is no object", record, i));
            return;
        }
        values.clear();
        for (const char* key : keys) values.push_back(entry->find(key));
        if (std::find(values.begin(), values.end(), nullptr) != values.end()) {
            kpl::Console::WriteLine(fmt::format("{}: entry {} skipped: a key is missing", record, i));
            continue;
        }
        std::size_t k = 0;
        for (const char* key : keys) {
            if (values[k++]->isNull()) {
                kpl::Console::WriteLine(
                    fmt::format("Error on parse {} from json: \"{}\" of element {} is null", record, key, i));
                return;
            }
        }
        read(i, values);
    }
}

} // namespace recordjson
