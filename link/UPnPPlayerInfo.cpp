/*
 * Turns the JSON text of a player's state into one record. GetPlayerInfo walks the array, takes
 * one member from each object and stores its text, converted where needed by ParseTimeSpan, ModeOf
 * or StateOf. The record is filled in place, so an early return hands back what was gathered up to
 * then. A text that a conversion doesn't recognise becomes Unknown, zero or false and doesn't stop
 * the reading.
 */
#include "link/UPnPPlayerInfo.h"

#include "core/Console.h"
#include "core/kplJson.h"
#include "link/vnMediaJson.h"
#include "platform/InvariantNumber.h"
#include "platform/StringCompare.h"
#include "platform/TimeSpan.h"

#include <array>
#include <optional>

namespace {

// The names in the table must be lower case, because the text is lowered before it is compared:
// "RepeatAll" matches as "repeatall". Whole texts are compared, so "shuffle" can't catch
// "shufflerepeat".
ERemotePlayerCurrentMode ModeOf(const std::string& text) {
    static const std::array<std::pair<const char*, ERemotePlayerCurrentMode>, 7> names{{
        {"normal", ERemotePlayerCurrentMode::Normal},
        {"repeatall", ERemotePlayerCurrentMode::RepeatAll},
        {"repeatone", ERemotePlayerCurrentMode::RepeatOne},
        {"shufflenorepeat", ERemotePlayerCurrentMode::ShuffleNoRepeat},
        {"shuffle", ERemotePlayerCurrentMode::Shuffle},
        {"shufflerepeatone", ERemotePlayerCurrentMode::ShuffleRepeatOne},
        {"shufflerepeat", ERemotePlayerCurrentMode::ShuffleRepeat},
    }};
    const std::string lower = platform::ToLowerInvariant(text);
    for (const auto& [name, mode] : names)
        if (lower == name) return mode;
    return ERemotePlayerCurrentMode::Unknown;
}

// "transitioning" counts as Play; a text outside these four words gives Unknown.
ERemotePlayerCurrentState StateOf(const std::string& text) {
    const std::string lower = platform::ToLowerInvariant(text);
    if (lower == "playing" || lower == "transitioning") return ERemotePlayerCurrentState::Play;
    if (lower == "paused") return ERemotePlayerCurrentState::Pause;
    if (lower == "stopped") return ERemotePlayerCurrentState::Stop;
    return ERemotePlayerCurrentState::Unknown;
}

// The order matters: GetPlayerInfo stops at the first of these names an object holds. A name added
// here also needs its own branch there, or its text would land in the final else as the album art.
constexpr const char* kMembers[] = {"trackPosition", "trackDuration", "playMode",   "playState",  "volumeValue",
                                    "muteValue",     "trackName",     "artistName", "albumArtURI"};

} // namespace

UPnPPlayerInfo::TimeSpan UPnPPlayerInfo::ParseTimeSpan(std::string_view text) {
    // A text that doesn't parse becomes a zero span. Ticks are 100 ns, so "0:03:30" gives
    // 2,100,000,000.
    return TimeSpan{platform::TimeSpan::Parse(text).value_or(platform::TimeSpan{}).Ticks()};
}

UPnPPlayerInfo UPnPPlayerInfo::GetPlayerInfo(const std::string& json, const std::string& udn) {
    UPnPPlayerInfo info;
    if (json.empty() || udn.empty()) return info;
    // Set before the parse, so that even an unreadable answer gives a record that names its
    // player.
    info.m_UDN = udn;
    auto array = vnMediaJson::ParseArrayOrLog(json);
    if (!array) return info;
    for (const auto& element : *array) {
        auto object = element.asObject();
        if (!object) {
            kpl::Console::WriteLine(
                "UPnPPlayerInfo: an element of the player state is no object; the rest is not read");
            return info;
        }
        for (const char* member : kMembers) {
            const kpl::JsonValue* value = object->find(member);
            if (!value) continue;
            const std::optional<std::string> text = value->isNull() ? std::nullopt : value->TextForm();
            if (!text) {
                kpl::Console::WriteLine(std::string("UPnPPlayerInfo: \"") + member +
                                        "\" holds no text; the rest is not read");
                return info;
            }
            const std::string_view name = member;
            if (name == "trackPosition") {
                info.m_Position = ParseTimeSpan(*text);
            } else if (name == "trackDuration") {
                info.m_Duration = ParseTimeSpan(*text);
            } else if (name == "playMode") {
                info.m_PlayerMode = ModeOf(*text);
            } else if (name == "playState") {
                info.m_PlayerState = StateOf(*text);
            } else if (name == "volumeValue") {
                double v = 0;
                // A volume that is no number reads as 0, which stays distinct from the initial -1
                // of an answer without a volume.
                info.m_Volume = platform::ParseInvariantReal(*text, v) ? static_cast<float>(v) : 0.0f;
            } else if (name == "muteValue") {
                // The text form of a JSON flag is "True", so lowering it lets both the flag and
                // the string "true" mute.
                info.m_Mute = platform::ToLowerInvariant(*text) == "true";
            } else if (name == "trackName") {
                info.m_TrackName = *text;
            } else if (name == "artistName") {
                info.m_ArtistName = *text;
            } else {
                info.m_AlbumArtURI = *text;
            }
            // One object sets one field: {"artistName":"B","trackName":"A"} sets only the track
            // name, because that comes first in kMembers.
            break;
        }
    }
    return info;
}
