#pragma once
// kpl::Ruvo::CloudLookupSettings: the deployment's cloud lookup service (the resource
// kpl/settings/cloud: {"endpoint": "https://host[:port]", "allowPlainHttp": false}),
// read once where the app starts and handed to kpl::Ruvo::TcpClientTavConnector. The
// endpoint is empty as shipped: every lookup then fails at once and a saved connection
// connects only to its typed host. It must be https; a plain-http endpoint is used only
// when "allowPlainHttp" is true, with a warning line.
//
// Main thread only (it reads the engine's resources).
#include <string>

namespace kpl::Ruvo {

struct CloudLookupSettings {
    static constexpr const char* kSettingsPath = "kpl/settings/cloud";

    std::string endpoint;
    bool allowPlainHttp = false;

    // The resource's settings; a missing or unreadable resource reads as empty.
    static CloudLookupSettings Load();
    // Sets the connector's endpoint and plain-http switch from these settings.
    void Apply() const;
};

} // namespace kpl::Ruvo
