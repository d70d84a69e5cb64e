#pragma once
// CheckInManager: the whole configuration of one access-control device: its zones, its
// users and their permissions.
//
// JSON object, keys in this order: "id", "tav_id", "name" (strings), "zones", "users",
// "permissions" (arrays of their objects; an unset list is written as []).
#include "core/kplJson.h"
#include "services/CheckInPermission.h"
#include "services/CheckInUser.h"
#include "services/CheckInZone.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CheckInManager {
public:
    using ZoneList = std::optional<std::vector<CheckInZone>>;
    using UserList = std::optional<std::vector<CheckInUser>>;
    using PermissionList = std::optional<std::vector<CheckInPermission>>;

    // Three empty lists.
    CheckInManager()
        : m_zones(std::vector<CheckInZone>()), m_users(std::vector<CheckInUser>()),
          m_permissions(std::vector<CheckInPermission>()) {}
    CheckInManager(std::string tav_id, std::string name, ZoneList zones, UserList users, PermissionList permissions);

    const std::string& ID() const { return m_id; }
    void set_ID(std::string v) { m_id = std::move(v); }
    const std::string& tav_id() const { return m_tav_id; }
    void set_tav_id(std::string v) { m_tav_id = std::move(v); }
    const std::string& name() const { return m_name; }
    void set_name(std::string v) { m_name = std::move(v); }
    // None: unset (read from an object without the key).
    const ZoneList& zones() const { return m_zones; }
    void set_zones(ZoneList v) { m_zones = std::move(v); }
    const UserList& users() const { return m_users; }
    void set_users(UserList v) { m_users = std::move(v); }
    const PermissionList& permissions() const { return m_permissions; }
    void set_permissions(PermissionList v) { m_permissions = std::move(v); }

    static std::string ToJSON(const std::vector<CheckInManager>& managers);
    static std::string ToJSON(const CheckInManager& manager);
    // As CheckInGate::ToCheckInGates; a nested list that is no array gives an empty list.
    static std::vector<CheckInManager> ToCheckInManagers(std::string_view json);
    static CheckInManager ToCheckInManager(std::string_view json);

    static std::optional<CheckInManager> Read(const kpl::JsonObject& object, std::string& error);
    static void Write(kpl::JsonWriter& writer, const CheckInManager& manager);

    friend bool operator==(const CheckInManager&, const CheckInManager&) = default;

private:
    std::string m_id;
    std::string m_tav_id;
    std::string m_name;
    ZoneList m_zones;
    UserList m_users;
    PermissionList m_permissions;
};
