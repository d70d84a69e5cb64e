#pragma once
// kplRuvoSettings: the floor-plan client's settings in the edition settings resource
// (kplGui3dSkinPro::kEditionSettingsPath):
//   "floorPlanResolveEndpoint": the cloud lookup's endpoint, scheme and host;
//   "floorPlanDemo": {"host", "user", "password", "serial"}: the built-in "Live Demo"
//   connection and the serial of its server (40 hexadecimal digits).
// Missing keys read as empty texts. The demo password is a credential: it is never logged.
#include <string>

class kplRuvoSettings {
public:
    struct Demo {
        std::string host;
        std::string user;
        std::string password;
        std::string serial;
    };

    kplRuvoSettings() = delete;

    static std::string ResolveEndpoint();
    static Demo LiveDemo();
};
