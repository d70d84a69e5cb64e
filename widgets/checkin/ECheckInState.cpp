/*
 * Turns the panel's page and row values into their enumerator names, and a value without a name
 * into its number, so 12 gives "12".
 */
#include "widgets/checkin/ECheckInState.h"

std::string ToString(ECheckInState state) {
    switch (state) {
    case ECheckInState::FirstPage: return "FirstPage";
    case ECheckInState::UsersPage: return "UsersPage";
    case ECheckInState::UserSettingsPage: return "UserSettingsPage";
    case ECheckInState::ZonesPage: return "ZonesPage";
    case ECheckInState::Unknown: return "Unknown";
    case ECheckInState::PermissionSettingsPage: return "PermissionSettingsPage";
    case ECheckInState::PermissionsPage: return "PermissionsPage";
    case ECheckInState::UserGatesPage: return "UserGatesPage";
    case ECheckInState::PermissionGatesPage: return "PermissionGatesPage";
    case ECheckInState::UserAccessCodes: return "UserAccessCodes";
    }
    return std::to_string(static_cast<int>(state));
}

// The panel's first page uses this text both as the row's name and as the key it translates for
// the label, so changing it changes both.
std::string ToString(ECheckInRow row) {
    switch (row) {
    case ECheckInRow::Users: return "Users";
    case ECheckInRow::Permissions: return "Permissions";
    }
    return std::to_string(static_cast<int>(row));
}
