/*
 * Converts a device's configuration, with its nested zones, users and permissions, to and from
 * JSON. Read takes the manager's own texts first and then hands each nested array to the record
 * class of its elements; Write goes through the same members in the same order.
 */
#include "services/CheckInManager.h"

#include "services/CheckInJson.h"

namespace {
constexpr std::string_view kWhat = "CheckInManager";
}

CheckInManager::CheckInManager(std::string tav_id, std::string name, ZoneList zones, UserList users,
                               PermissionList permissions)
    : m_tav_id(std::move(tav_id)), m_name(std::move(name)), m_zones(std::move(zones)), m_users(std::move(users)),
      m_permissions(std::move(permissions)) {}

std::string CheckInManager::ToJSON(const std::vector<CheckInManager>& managers) {
    kpl::JsonWriter writer;
    checkinjson::WriteArray(writer, managers);
    return writer.Take();
}

std::string CheckInManager::ToJSON(const CheckInManager& manager) {
    kpl::JsonWriter writer;
    Write(writer, manager);
    return writer.Take();
}

std::vector<CheckInManager> CheckInManager::ToCheckInManagers(std::string_view json) {
    return checkinjson::ReadList<CheckInManager>(json, kWhat);
}

CheckInManager CheckInManager::ToCheckInManager(std::string_view json) {
    return checkinjson::ReadOne<CheckInManager>(json, kWhat);
}

std::optional<CheckInManager> CheckInManager::Read(const kpl::JsonObject& object, std::string& error) {
    // Starts with unset lists, unlike the default constructor's empty ones, so that a missing key
    // stays distinguishable from an empty array.
    CheckInManager manager("", "", std::nullopt, std::nullopt, std::nullopt);
    // A bad text here rejects the whole manager, before any nested list is read.
    if (!checkinjson::ReadText(object, "id", manager.m_id, error) ||
        !checkinjson::ReadText(object, "tav_id", manager.m_tav_id, error) ||
        !checkinjson::ReadText(object, "name", manager.m_name, error))
        return std::nullopt;
    // Nested lists are more lenient: an unreadable zone is logged and skipped, and the manager is
    // still returned. A "zones" value that is no array sets an empty list, not an unset one.
    if (const kpl::JsonValue* zones = object.find("zones"))
        manager.m_zones = checkinjson::ReadNested<CheckInZone>(*zones, "CheckInZone");
    if (const kpl::JsonValue* users = object.find("users"))
        manager.m_users = checkinjson::ReadNested<CheckInUser>(*users, "CheckInUser");
    if (const kpl::JsonValue* permissions = object.find("permissions"))
        manager.m_permissions = checkinjson::ReadNested<CheckInPermission>(*permissions, "CheckInPermission");
    return manager;
}

void CheckInManager::Write(kpl::JsonWriter& writer, const CheckInManager& manager) {
    writer.BeginObject();
    writer.Member("id", manager.m_id);
    writer.Member("tav_id", manager.m_tav_id);
    writer.Member("name", manager.m_name);
    // An unset list is written as [], so writing and reading back turns unset into empty.
    writer.Key("zones");
    checkinjson::WriteArray(writer, manager.m_zones);
    writer.Key("users");
    // The extra false is passed on to CheckInUser::Write for each user.
    checkinjson::WriteArray(writer, manager.m_users, false);
    writer.Key("permissions");
    checkinjson::WriteArray(writer, manager.m_permissions, false);
    writer.EndObject();
}
