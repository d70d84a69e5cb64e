#pragma once
// ERemotePlayerItemType: the kind of a row in the media player panel's browse list.
#include <string>

enum class ERemotePlayerItemType { Device = 0, File = 1, Folder = 2, Service = 3, Unknown = 4 };

std::string ToString(ERemotePlayerItemType value);
