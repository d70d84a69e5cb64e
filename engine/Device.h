#pragma once
// Facts about the device the app runs on.
//
// process-wide: the identifier's cache and the device's facts, because the app runs on one device.
#include <string>

namespace engine {

enum class EDeviceType { Unknown = 0, Handheld = 1, Console = 2, Desktop = 3 };
std::string ToString(EDeviceType t);

// The operating system the app was built for: the desktop systems are Other; the
// Windows Store builds differ by processor.
enum class EDevicePlatform {
    Other = 0,
    Android = 1,
    IPhone = 2,
    WindowsStoreARM = 3,
    WindowsStoreX86 = 4,
    WindowsStoreX64 = 5,
};
std::string ToString(EDevicePlatform p);

class Device {
public:
    // A stable identifier of this installation: 32 lowercase hex digits, made at random
    // on first use and kept in the user data folder ("device-id"). It reveals nothing
    // about the hardware.
    static std::string uniqueIdentifier();
    static EDeviceType type();
    // Other on this build.
    static EDevicePlatform platform();
    // A readable model name ("Linux x86_64" on the desktop, read from the system once).
    static std::string model();
    // Whether the app runs on a phone or tablet system; false on the desktop.
    static bool isMobilePlatform();

    // For the platform layer and tests: an empty identifier returns to the stored one,
    // an empty model to the system's.
    static void set_uniqueIdentifier(std::string id);
    static void set_type(EDeviceType t);
    static void set_platform(EDevicePlatform p);
    static void set_model(std::string model);
    static void set_isMobilePlatform(bool v);
};

} // namespace engine
