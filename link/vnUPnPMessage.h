#pragma once
// vnUPnPMessage: the media plug-in's requests. GetParameters turns a command and its
// inputs into the request's parameter map: one entry whose key is the command's wire
// name and whose value is the parameter text, a JSON object written without blanks with
// the command's members in a fixed order (values escaped as JSON requires). Missing
// inputs give "{}" ("[]" for a device list); Unknown gives an empty map.
//
// process-wide: the instance identifier, because the newest tunnel manager sets it for every request.
#include "link/EvnUPnPCommand.h"

#include <string>
#include <vector>

class UPnPDevice;

class vnUPnPMessage {
public:
    using TextMap = UPnPTextMap;

    // The sender id put into the media requests; the tunnel manager sets it to the app
    // instance id.
    static const std::string& InstanceID() { return m_instanceID; }
    static void set_InstanceID(std::string value) { m_instanceID = std::move(value); }

    // One entry (wire name -> parameter text); empty for Unknown and values outside 0-21.
    static TextMap GetParameters(EvnUPnPCommand command, const TextMap& parameters);

    // ---- the encoders, one per command
    static std::string EncodePlayCommand(const TextMap& p);
    static std::string EncodePauseCommand(const TextMap& p);
    static std::string EncodeStopCommand(const TextMap& p);
    static std::string EncodeNextTrackCommand(const TextMap& p);
    static std::string EncodePreviousTrackCommand(const TextMap& p);
    static std::string EncodeVolumeCommand(const TextMap& p);
    static std::string EncodeMuteCommand(const TextMap& p);
    static std::string EncodePlayModeNormalCommand(const TextMap& p);
    static std::string EncodePlayModeRepeatAllCommand(const TextMap& p);
    static std::string EncodePlayModeRepeatOneCommand(const TextMap& p);
    static std::string EncodePlayModeShuffleNoRepeatCommand(const TextMap& p);
    static std::string EncodePlayModeShuffleCommand(const TextMap& p);
    static std::string EncodePlayModeShuffleRepeatOneCommand(const TextMap& p);
    static std::string EncodePlayURLCommand(const TextMap& p);
    static std::string EncodeBrowseCommand(const TextMap& p);
    static std::string EncodeUPnPDevicesListCommand(const TextMap& p);
    static std::string EncodeAckCommand(const TextMap& p);
    static std::string EncodeUPnPGraphCommand(const TextMap& p);
    static std::string EncodePlayerInfoCommand(const TextMap& p);
    static std::string EncodePlayerModeCommand(const TextMap& p);
    static std::string EncodeSearchRadioCommand(const TextMap& p);
    static std::string EncodeServicesCommand(const TextMap& p);

    // ---- input maps
    static TextMap CreatePlayParameters(const std::string& udn);
    static TextMap CreatePauseParameters(const std::string& udn);
    static TextMap CreateStopParameters(const std::string& udn);
    static TextMap CreateNextTrackParameters(const std::string& udn);
    static TextMap CreatePreviousTrackParameters(const std::string& udn);
    static TextMap CreatePlayerInfoParameters(const std::string& udn);
    static TextMap CreatePlayModeNormalParameters(const std::string& udn);
    static TextMap CreatePlayModeRepeatAllParameters(const std::string& udn);
    static TextMap CreatePlayModeRepeatOneParameters(const std::string& udn);
    static TextMap CreatePlayModeShuffleNoRepeatParameters(const std::string& udn);
    static TextMap CreatePlayModeShuffleParameters(const std::string& udn);
    static TextMap CreatePlayModeShuffleRepeatOneParameters(const std::string& udn);
    // "value" is the float's general text in the invariant culture (45 is "45").
    static TextMap CreateVolumeParameters(const std::string& udn, float value);
    static TextMap CreateMuteParameters(const std::string& udn, bool value);
    static TextMap CreateBrowseParameters(const std::string& udn, const std::string& id);
    static TextMap CreatePlayerModeParameters(const std::string& udn, const std::string& playerMode);
    static TextMap CreatePlayURLParameters(const std::string& url, const std::string& udn, bool autostart,
                                           const std::string& uriMetadata);
    static TextMap CreateUPnPGraphRequestParameters();
    static TextMap CreateAckParameters(bool value);
    static TextMap CreateBrowseResponseParameters(const std::string& jsonFolders);
    // {"upnpGraph": the devices' array text} and {"devices": the same text}.
    static TextMap CreateUPnPGraphParameters(const std::vector<UPnPDevice>& list);
    static TextMap CreateDevicesListParameters(const std::vector<UPnPDevice>& list);

    // ---- whole envelopes
    // The device-graph request: plug-in upnp, command request, sender the instance id,
    // receiver "TAV_Logic", component reference "TAV_Broadcast", one parameter
    // "upnpgraph" = "{}".
    static std::string CreateGetUPnPGraphLogicDataProtocolRequest();
    // Requests of the command of the same name, receiver and component reference both
    // "TAV_Broadcast".
    static std::string CreatePlayLogicDataProtocolRequest(const std::string& udn);
    static std::string CreatePauseLogicDataProtocolRequest(const std::string& udn);
    static std::string CreateStopLogicDataProtocolRequest(const std::string& udn);
    static std::string CreateNextTrackLogicDataProtocolRequest(const std::string& udn);
    static std::string CreatePreviousTrackLogicDataProtocolRequest(const std::string& udn);
    static std::string CreatePlayerInfoLogicDataProtocolRequest(const std::string& udn);
    static std::string CreatePlayModeNormalLogicDataProtocolRequest(const std::string& udn);
    static std::string CreatePlayModeRepeatAllLogicDataProtocolRequest(const std::string& udn);
    static std::string CreatePlayModeRepeatOneLogicDataProtocolRequest(const std::string& udn);
    static std::string CreatePlayModeShuffleNoRepeatLogicDataProtocolRequest(const std::string& udn);
    static std::string CreatePlayModeShuffleLogicDataProtocolRequest(const std::string& udn);
    static std::string CreatePlayModeShuffleRepeatOneLogicDataProtocolRequest(const std::string& udn);
    static std::string CreateVolumeLogicDataProtocolRequest(const std::string& udn, float value);
    static std::string CreateMuteLogicDataProtocolRequest(const std::string& udn, bool value);
    static std::string CreatePlayerModeRequest(const std::string& udn, const std::string& playerMode);
    static std::string CreatePlayUrlLogicDataProtocolRequest(const std::string& udn, const std::string& url,
                                                             bool autostart);
    // The same envelope with command response and the Ack parameters.
    static std::string CreateAckLogicDataProtocolResponse(bool ackValue);
    // Empty texts.
    static std::string CreateBrowseLogicDataProtocolRequest();
    static std::string CreateDevicesListLogicDataProtocolRequest();
    static std::string CreateGetUPnPGraphLogicDataProtocolResponse();

    // The command whose wire name is the text in lower case, for commands 0 to 17;
    // Unknown for any other text (the wire names of 18 to 21 included).
    static EvnUPnPCommand StringToEvnUPnPCommand(const std::string& text);
    // The same keys, each value Base64-decoded into UTF-8 text (throws for no Base64).
    static TextMap DecodeMessageParameters(const TextMap& parameters);

private:
    static std::string m_instanceID;
};
