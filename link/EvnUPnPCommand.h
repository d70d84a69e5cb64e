#pragma once
// EvnUPnPCommand: the media plug-in's commands. A command's wire name is its name in
// lower case; it is the key of a request's one parameter entry.
#include <cstdint>
#include <map>
#include <string>

enum class EvnUPnPCommand : std::int32_t {
    Play = 0,
    Pause = 1,
    Stop = 2,
    NextTrack = 3,
    PreviousTrack = 4,
    Volume = 5,
    Mute = 6,
    PlayModeNormal = 7,
    PlayModeRepeatAll = 8,
    PlayModeRepeatOne = 9,
    PlayModeShuffleNoRepeat = 10,
    PlayModeShuffle = 11,
    PlayModeShuffleRepeatOne = 12,
    PlayUrl = 13,
    Browse = 14,
    DevicesList = 15,
    Ack = 16,
    UPnPGraph = 17,
    PlayerInfo = 18,
    PlayerMode = 19,
    SearchRadio = 20,
    Services = 21,
    Unknown = 22,
};
std::string ToString(EvnUPnPCommand command);
// The wire name ("play", "upnpgraph"); empty for Unknown and values outside 0 to 21.
std::string WireName(EvnUPnPCommand command);

// Text keys to text values: the inputs of a request and its parameter map.
using UPnPTextMap = std::map<std::string, std::string>;
