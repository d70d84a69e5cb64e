/*
 * Turns access permissions into JSON text and back. The writing calls each start a fresh writer,
 * and the single-permission ToJSON and ToString both go through Write, which nests the user and
 * the gates in the permission's object. The parsing calls hand the text to the shared checkinjson
 * templates with the type name in kWhat, while Read holds the rules for one object. Read keeps an
 * absent user or gate list apart from an empty one, a difference that Write does not carry into
 * the text.
 */
#include "services/CheckInPermission.h"

#include "services/CheckInJson.h"
#include "services/RecordJson.h"

namespace {
constexpr std::string_view kWhat = "CheckInPermission";
}

// The id is no parameter: it stays empty until set_ID or Read fills it.
CheckInPermission::CheckInPermission(std::optional<CheckInUser> user, platform::DateTime start, platform::DateTime end,
                                     std::int32_t dayMask, bool isDailyInterval, GateList gates)
    : m_user(std::move(user)), m_start(start), m_end(end), m_dayMask(dayMask), m_gates(std::move(gates)),
      m_isDailyInterval(isDailyInterval) {}

std::string CheckInPermission::ToJSON(const std::vector<CheckInPermission>& permissions) {
    kpl::JsonWriter writer;
    checkinjson::WriteArray(writer, permissions, false);
    return writer.Take();
}

std::string CheckInPermission::ToJSON(const CheckInPermission& permission) {
    kpl::JsonWriter writer;
    Write(writer, permission);
    return writer.Take();
}

std::vector<CheckInPermission> CheckInPermission::ToCheckInPermissions(std::string_view json) {
    return checkinjson::ReadList<CheckInPermission>(json, kWhat);
}

CheckInPermission CheckInPermission::ToCheckInPermission(std::string_view json) {
    return checkinjson::ReadOne<CheckInPermission>(json, kWhat);
}

std::string CheckInPermission::ToString() const {
    kpl::JsonWriter writer;
    Write(writer, *this, true);
    return writer.Take();
}

std::optional<CheckInPermission> CheckInPermission::Read(const kpl::JsonObject& object, std::string& error) {
    // The default constructor would start with an empty gate list. Starting from nullopt lets an
    // object without "gates" end up as unset.
    CheckInPermission permission(std::nullopt, {}, {}, 0, false, std::nullopt);
    if (!checkinjson::ReadText(object, "id", permission.m_id, error)) return std::nullopt;
    if (const kpl::JsonValue* user = object.find("user")) {
        const kpl::JsonObjectPtr userObject = user->asObject();
        permission.m_user =
            userObject ? checkinjson::ReadObject<CheckInUser>(*userObject, "CheckInUser") : CheckInUser();
    }
    // The first member that fails ends the chain, and the half-filled permission is dropped as a
    // whole.
    if (!checkinjson::ReadDate(object, "start", permission.m_start, error) ||
        !checkinjson::ReadDate(object, "end", permission.m_end, error) ||
        !checkinjson::ReadInt32(object, "dayMask", permission.m_dayMask, error) ||
        !checkinjson::ReadFlag(object, "isDailyInterval", permission.m_isDailyInterval, error))
        return std::nullopt;
    if (const kpl::JsonValue* gates = object.find("gates"))
        permission.m_gates = checkinjson::ReadNested<CheckInGate>(*gates, "CheckInGate");
    return permission;
}

void CheckInPermission::Write(kpl::JsonWriter& writer, const CheckInPermission& permission, bool redactCodes) {
    writer.BeginObject();
    writer.Member("id", permission.m_id);
    writer.Key("user");
    // An unset user is written like an empty one, so after writing and reading back it is set, and
    // the two permissions no longer compare equal.
    CheckInUser::Write(writer, permission.m_user ? *permission.m_user : CheckInUser(), redactCodes);
    writer.Member("start", recordjson::FormatDateTime(permission.m_start, recordjson::kMinuteDateFormat));
    writer.Member("end", recordjson::FormatDateTime(permission.m_end, recordjson::kMinuteDateFormat));
    // A mask for Monday and Wednesday is 1 + 4 and is written as "5", in quotes.
    writer.Member("dayMask", std::to_string(permission.m_dayMask));
    writer.Member("isDailyInterval", recordjson::FlagText(permission.m_isDailyInterval));
    writer.Key("gates");
    checkinjson::WriteArray(writer, permission.m_gates);
    writer.EndObject();
}
