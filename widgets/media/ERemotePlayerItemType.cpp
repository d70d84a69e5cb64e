/*
 * Gives the kind of a browse row its enumerator's name as text.
 */
#include "widgets/media/ERemotePlayerItemType.h"

std::string ToString(ERemotePlayerItemType value) {
    switch (value) {
    case ERemotePlayerItemType::Device: return "Device";
    case ERemotePlayerItemType::File: return "File";
    case ERemotePlayerItemType::Folder: return "Folder";
    case ERemotePlayerItemType::Service: return "Service";
    case ERemotePlayerItemType::Unknown: return "Unknown";
    }
    // A number that is no enumerator leaves the switch and is written in digits: 12 gives "12".
    return std::to_string(static_cast<int>(value));
}
