#pragma once
// The reading and writing steps the check-in records (CheckInGate, CheckInZone,
// CheckInUser, CheckInPermission, CheckInManager) share. A record class R offers
//   static std::optional<R> Read(const kpl::JsonObject&, std::string& error);
//   static void Write(kpl::JsonWriter&, const R&);
// and these templates make its list and single readers and writers from them.
//
// Every element starts from the record's fresh default values. An element whose value
// does not convert is skipped with a log line and the reading goes on; an element that
// is no object ends the list with a log line. Log lines name the record, the element and
// the key, never a value (a value may be an access code).
#include "core/Console.h"
#include "core/kplJson.h"
#include "platform/DateTime.h"

#include <fmt/format.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace checkinjson {

// The elements of an array read as records of R.
template <class R>
std::vector<R> ReadArray(const kpl::JsonArray& array, std::string_view what) {
    std::vector<R> list;
    for (std::size_t i = 0; i < array.size(); ++i) {
        const kpl::JsonObjectPtr object = array[i].asObject();
        if (!object) {
            kpl::Console::WriteLine(fmt::format("{}: element {} is no object; the list ends there", what, i));
            break;
        }
        std::string error;
        if (std::optional<R> record = R::Read(*object, error))
            list.push_back(std::move(*record));
        else
            kpl::Console::WriteLine(fmt::format("{}: element {} skipped: {}", what, i, error));
    }
    return list;
}

// A list from JSON text: empty for an empty text, a text that does not parse or a root
// that is no array.
template <class R>
std::vector<R> ReadList(std::string_view json, std::string_view what) {
    if (json.empty()) return {};
    const kpl::JsonArrayPtr array = kpl::kplJson::ParseAsArray(json);
    if (!array) return {};
    return ReadArray<R>(*array, what);
}

// One record of a parsed object: the fresh record when the object does not read.
template <class R>
R ReadObject(const kpl::JsonObject& object, std::string_view what) {
    std::string error;
    if (std::optional<R> record = R::Read(object, error)) return std::move(*record);
    kpl::Console::WriteLine(fmt::format("{}: the record was not read: {}", what, error));
    return R();
}

// One record from JSON text: the fresh record for an empty text, a text that does not
// parse, a root that is no object or an object that does not read.
template <class R>
R ReadOne(std::string_view json, std::string_view what) {
    if (json.empty()) return R();
    const kpl::JsonObjectPtr object = kpl::kplJson::Parse(json);
    if (!object) return R();
    return ReadObject<R>(*object, what);
}

// A nested list: the records of an array, an empty list for any other value.
template <class R>
std::vector<R> ReadNested(const kpl::JsonValue& value, std::string_view what) {
    const kpl::JsonArrayPtr array = value.asArray();
    return array ? ReadArray<R>(*array, what) : std::vector<R>();
}

// The text form of object[key] into `out` when the key is present; false (and the
// reason in `error`) when its value has no text form (null, an object, an array).
bool ReadText(const kpl::JsonObject& object, std::string_view key, std::string& out, std::string& error);

// A date-time, a 32-bit integer or a flag under `key` when present; false with the
// reason otherwise.
bool ReadDate(const kpl::JsonObject& object, std::string_view key, platform::DateTime& out, std::string& error);
bool ReadInt32(const kpl::JsonObject& object, std::string_view key, std::int32_t& out, std::string& error);
bool ReadFlag(const kpl::JsonObject& object, std::string_view key, bool& out, std::string& error);

template <class R, class... Extra>
void WriteArray(kpl::JsonWriter& writer, const std::vector<R>& list, Extra... extra) {
    writer.BeginArray();
    for (const R& record : list) R::Write(writer, record, extra...);
    writer.EndArray();
}
// An unset list is written as an empty one.
template <class R, class... Extra>
void WriteArray(kpl::JsonWriter& writer, const std::optional<std::vector<R>>& list, Extra... extra) {
    writer.BeginArray();
    if (list)
        for (const R& record : *list) R::Write(writer, record, extra...);
    writer.EndArray();
}

} // namespace checkinjson
