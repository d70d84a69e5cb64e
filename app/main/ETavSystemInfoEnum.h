#pragma once
// ETavSystemInfoEnum: the items of the session's system information that the main
// controllers' information pop-ups show (values fixed).
#include <cstdint>
#include <string>

enum class ETavSystemInfoEnum : std::int32_t {
    TavServerName = 0,
    TavRemoteVersion = 1,
    TavServerVersion = 2,
    ConnectionName = 3,
    TavServerSerial = 4,
    HostAddress = 5,
    LicenseID = 6,
    TimeStamp = 7,
    ClientPriority = 8,
    LocalAddress = 9,
    RemoteAddress = 10,
    CurrentAddress = 11,
    ScreenHeight = 12,
    ScreenWidth = 13,
    CurrentScreenResolution = 14,
    DeviceModel = 15,
    DeviceName = 16,
    LogicVersion = 17,
    LogicStatus = 18,
};

// The item's name ("TavRemoteVersion"); a value without a name gives its number.
std::string ToString(ETavSystemInfoEnum info);
