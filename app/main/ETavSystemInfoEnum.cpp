#include "app/main/ETavSystemInfoEnum.h"

std::string ToString(ETavSystemInfoEnum info) {
    switch (info) {
    case ETavSystemInfoEnum::TavServerName: return "TavServerName";
    case ETavSystemInfoEnum::TavRemoteVersion: return "TavRemoteVersion";
    case ETavSystemInfoEnum::TavServerVersion: return "TavServerVersion";
    case ETavSystemInfoEnum::ConnectionName: return "ConnectionName";
    case ETavSystemInfoEnum::TavServerSerial: return "TavServerSerial";
    case ETavSystemInfoEnum::HostAddress: return "HostAddress";
    case ETavSystemInfoEnum::LicenseID: return "LicenseID";
    case ETavSystemInfoEnum::TimeStamp: return "TimeStamp";
    case ETavSystemInfoEnum::ClientPriority: return "ClientPriority";
    case ETavSystemInfoEnum::LocalAddress: return "LocalAddress";
    case ETavSystemInfoEnum::RemoteAddress: return "RemoteAddress";
    case ETavSystemInfoEnum::CurrentAddress: return "CurrentAddress";
    case ETavSystemInfoEnum::ScreenHeight: return "ScreenHeight";
    case ETavSystemInfoEnum::ScreenWidth: return "ScreenWidth";
    case ETavSystemInfoEnum::CurrentScreenResolution: return "CurrentScreenResolution";
    case ETavSystemInfoEnum::DeviceModel: return "DeviceModel";
    case ETavSystemInfoEnum::DeviceName: return "DeviceName";
    case ETavSystemInfoEnum::LogicVersion: return "LogicVersion";
    case ETavSystemInfoEnum::LogicStatus: return "LogicStatus";
    }
    return std::to_string(static_cast<std::int32_t>(info));
}
