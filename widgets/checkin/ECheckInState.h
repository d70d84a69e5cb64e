#pragma once
// The page the access-control panel shows, and the rows of its first page.
#include <string>

enum class ECheckInState {
    FirstPage = 0,
    UsersPage = 1,
    UserSettingsPage = 2,
    ZonesPage = 3,
    Unknown = 4,
    PermissionSettingsPage = 5,
    PermissionsPage = 6,
    UserGatesPage = 7,
    PermissionGatesPage = 8,
    UserAccessCodes = 9,
};

enum class ECheckInRow { Users = 0, Permissions = 1 };

std::string ToString(ECheckInState state);
std::string ToString(ECheckInRow row);
