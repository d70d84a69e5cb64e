#pragma once
// Facts about the device the app runs on.
#include <string>

namespace engine {

enum class EDeviceType { Unknown = 0, Handheld = 1, Console = 2, Desktop = 3 };
std::string ToString(EDeviceType t);

class Device {
public:
    // A stable identifier of this installation: 32 lowercase hex digits, made at random
    // on first use and kept in the user data folder ("device-id"). It reveals nothing
    // about the hardware.
    static std::string uniqueIdentifier();
    static EDeviceType type();
    // A readable model name ("Linux x86_64" on the desktop, from the system).
    static std::string model();
    // Whether the app runs on a phone or tablet system; false on the desktop.
    static bool isMobilePlatform();

    // For the platform layer and tests: an empty identifier returns to the stored one,
    // an empty model to the system's.
    static void set_uniqueIdentifier(std::string id);
    static void set_type(EDeviceType t);
    static void set_model(std::string model);
    static void set_isMobilePlatform(bool v);
};

} // namespace engine
