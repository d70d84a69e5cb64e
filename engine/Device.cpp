/*
 * Keeps the device facts in process-wide variables and answers queries from them under one mutex.
 * The identifier comes from an override, then a cache, then a file, and is generated when none of
 * these gives a valid one. The model name comes from its override or from a value read once from
 * the system.
 */
#include "engine/Device.h"

#include <mutex>
#include <sys/utsname.h>

#include "engine/Log.h"
#include "platform/Crypto.h"
#include "platform/Files.h"
#include "platform/Paths.h"

namespace engine {
namespace {
// Guards all the variables below. It is not recursive, so code that holds it must not call another
// Device method.
std::mutex g_mutex;
std::string g_override;
std::string g_cached;
std::string g_cachedFor; // the folder it was read from
EDeviceType g_type = EDeviceType::Desktop;
EDevicePlatform g_platform = EDevicePlatform::Other;
std::string g_model; // empty: the system's
bool g_isMobilePlatform = false;

// The system's model name: it cannot change while the app runs, so it is read once.
const std::string& SystemModel() {
    // Initialised once even when threads race, which is why this needs no g_mutex. The fallback
    // "unknown" is kept for the process too.
    static const std::string model = [] {
        struct utsname u {};
        if (::uname(&u) != 0) return std::string("unknown");
        return std::string(u.sysname) + " " + u.machine;
    }();
    return model;
}

// Uppercase digits are refused as well, so a stored identifier containing them is replaced by a
// new one.
bool IsHexId(const std::string& s) {
    if (s.size() != 32) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}
} // namespace

std::string ToString(EDeviceType t) {
    switch (t) {
    case EDeviceType::Unknown: return "Unknown";
    case EDeviceType::Handheld: return "Handheld";
    case EDeviceType::Console: return "Console";
    case EDeviceType::Desktop: return "Desktop";
    }
    // A value outside the enumerators prints as its number.
    return std::to_string(static_cast<int>(t));
}

std::string ToString(EDevicePlatform p) {
    switch (p) {
    case EDevicePlatform::Other: return "Other";
    case EDevicePlatform::Android: return "Android";
    case EDevicePlatform::IPhone: return "IPhone";
    case EDevicePlatform::WindowsStoreARM: return "WindowsStoreARM";
    case EDevicePlatform::WindowsStoreX86: return "WindowsStoreX86";
    case EDevicePlatform::WindowsStoreX64: return "WindowsStoreX64";
    }
    return std::to_string(static_cast<int>(p));
}

// The lock is held through the file work, so two threads asking for the first time cannot generate
// different identifiers.
std::string Device::uniqueIdentifier() {
    std::lock_guard lock(g_mutex);
    if (!g_override.empty()) return g_override;
    const auto dir = platform::UserDataDir();
    // The cache counts only for the folder it was filled from; when the user data folder changes,
    // the identifier is read again there.
    if (!g_cached.empty() && g_cachedFor == dir.string()) return g_cached;
    const auto file = dir / "device-id";
    std::string id;
    if (auto text = platform::ReadAllText(file, nullptr, 4096)) {
        // The file is written with a newline at the end, which would make 33 characters and fail
        // the length check if it stayed.
        id = *text;
        while (!id.empty() && (id.back() == '\n' || id.back() == '\r' || id.back() == ' ')) id.pop_back();
    }
    // A missing, unreadable or malformed file all end here. The 16 random bytes become 32 hex
    // digits.
    if (!IsHexId(id)) {
        const auto bytes = platform::RandomBytes(16);
        id = platform::ToHexLower(bytes.data(), bytes.size());
        std::string error;
        // A failed write is only logged: the new identifier is still cached and returned, but it
        // is not on disk for a later run.
        if (!platform::WriteFileAtomic(file, id + "\n", &error, true))
            Log::Error("device identifier not stored: " + error);
    }
    g_cached = id;
    g_cachedFor = dir.string();
    return id;
}

EDeviceType Device::type() {
    std::lock_guard lock(g_mutex);
    return g_type;
}

std::string Device::model() {
    {
        // The inner scope releases the lock before the system is asked for its name.
        std::lock_guard lock(g_mutex);
        if (!g_model.empty()) return g_model;
    }
    return SystemModel();
}

// The cache is left alone, so clearing the override brings back the identifier used before.
void Device::set_uniqueIdentifier(std::string id) {
    std::lock_guard lock(g_mutex);
    g_override = std::move(id);
}

void Device::set_type(EDeviceType t) {
    std::lock_guard lock(g_mutex);
    g_type = t;
}

EDevicePlatform Device::platform() {
    std::lock_guard lock(g_mutex);
    return g_platform;
}

void Device::set_platform(EDevicePlatform p) {
    std::lock_guard lock(g_mutex);
    g_platform = p;
}

bool Device::isMobilePlatform() {
    std::lock_guard lock(g_mutex);
    return g_isMobilePlatform;
}

void Device::set_model(std::string model) {
    std::lock_guard lock(g_mutex);
    g_model = std::move(model);
}

void Device::set_isMobilePlatform(bool v) {
    std::lock_guard lock(g_mutex);
    g_isMobilePlatform = v;
}

} // namespace engine
