/*
 * Turns a login-form row identifier into text through one switch: a listed enumerator gives its
 * own spelling, and any other value gives its number in decimal. The function keeps no state and
 * returns a new string on each call.
 */
#include "widgets/rows/EEditLoginRow.h"

#include <cstdint>

std::string ToString(EEditLoginRow row) {
    using E = EEditLoginRow;
    // There is no default case, so a compiler that checks enum switches can report an enumerator
    // added without a line here. Until it has one, its number is returned. Unknown is an ordinary
    // enumerator with its own text, not the fallback for unlisted values.
    switch (row) {
    case E::Title: return "Title";
    case E::IpAddress: return "IpAddress";
    case E::Username: return "Username";
    case E::Password: return "Password";
    case E::ColorImage: return "ColorImage";
    case E::ColorText: return "ColorText";
    case E::Photo: return "Photo";
    case E::Pin: return "Pin";
    case E::DeleteLogin: return "DeleteLogin";
    case E::ScreenOrientation: return "ScreenOrientation";
    case E::AutoSearch: return "AutoSearch";
    case E::Unknown: return "Unknown";
    case E::AlwaysOnScreen: return "AlwaysOnScreen";
    case E::AutoLogoutOnUpToBackground: return "AutoLogoutOnUpToBackground";
    case E::AppVersion: return "AppVersion";
    case E::UseFX: return "UseFX";
    case E::Name: return "Name";
    case E::Surname: return "Surname";
    case E::AccessScheduling: return "AccessScheduling";
    case E::AccessZones: return "AccessZones";
    case E::ZwaveInclusion: return "ZwaveInclusion";
    case E::ZwaveExclusion: return "ZwaveExclusion";
    case E::ZwaveReset: return "ZwaveReset";
    case E::ZwaveDevices: return "ZwaveDevices";
    case E::AddComponent: return "AddComponent";
    case E::AddIcon: return "AddIcon";
    case E::PowerConsumption: return "PowerConsumption";
    case E::ScaleSize: return "ScaleSize";
    case E::IsArabic: return "IsArabic";
    case E::AutoResolveIP: return "AutoResolveIP";
    case E::IdleTime: return "IdleTime";
    case E::ScreenHeight: return "ScreenHeight";
    case E::ScreenWidth: return "ScreenWidth";
    case E::ForceExit: return "ForceExit";
    case E::QRCodeAccess: return "QRCodeAccess";
    case E::MultiTAV: return "MultiTAV";
    case E::HaveNotch: return "HaveNotch";
    case E::SaveAccounts: return "SaveAccounts";
    case E::RestoreAccounts: return "RestoreAccounts";
    case E::EnableNotification: return "EnableNotification";
    case E::Language: return "Language";
    case E::SupportEmail: return "SupportEmail";
    case E::FullScreen: return "FullScreen";
    case E::Backup: return "Backup";
    case E::BackupRestore: return "BackupRestore";
    }
    // Reached only when no case matched. A scoped enum does not convert to an integer implicitly,
    // so the cast is needed before to_string can take it.
    return std::to_string(static_cast<std::int32_t>(row));
}
