#pragma once
// Builds the media plug-in's requests of the logic data tunnel. Only the graph request
// is here so far.
//
// process-wide: the instance identifier, because the newest tunnel manager sets it for every request.
#include <string>

class vnUPnPMessage {
public:
    // The sender id put into the media requests; the tunnel manager sets it to the app
    // instance id.
    static const std::string& InstanceID() { return m_instanceID; }
    static void set_InstanceID(std::string value) { m_instanceID = std::move(value); }

    // The request for the media graph: plug-in upnp, command request, sender the
    // instance id, receiver "TAV_Logic", component reference "TAV_Broadcast", one
    // parameter "command" = "upnpGraph".
    static std::string CreateGetUPnPGraphLogicDataProtocolRequest();

private:
    static std::string m_instanceID;
};
