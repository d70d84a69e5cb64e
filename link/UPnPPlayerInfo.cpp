#include "link/UPnPPlayerInfo.h"

#include "core/Console.h"
#include "core/kplJson.h"
#include "platform/InvariantNumber.h"
#include "platform/StringCompare.h"

#include <array>
#include <limits>
#include <optional>

namespace {

bool Digits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// A run of digits no larger than `max`.
std::optional<std::int64_t> Number(std::string_view s, std::int64_t max) {
    if (!Digits(s) || s.size() > 10) return std::nullopt;
    std::int64_t v = 0;
    for (char c : s) v = v * 10 + (c - '0');
    if (v > max) return std::nullopt;
    return v;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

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

ERemotePlayerCurrentState StateOf(const std::string& text) {
    const std::string lower = platform::ToLowerInvariant(text);
    if (lower == "playing" || lower == "transitioning") return ERemotePlayerCurrentState::Play;
    if (lower == "paused") return ERemotePlayerCurrentState::Pause;
    if (lower == "stopped") return ERemotePlayerCurrentState::Stop;
    return ERemotePlayerCurrentState::Unknown;
}

constexpr const char* kMembers[] = {"trackPosition", "trackDuration", "playMode",   "playState",  "volumeValue",
                                    "muteValue",     "trackName",     "artistName", "albumArtURI"};

} // namespace

UPnPPlayerInfo::TimeSpan UPnPPlayerInfo::ParseTimeSpan(std::string_view text) {
    using std::int64_t;
    constexpr int64_t kSecond = 10'000'000, kMinute = 60 * kSecond, kHour = 60 * kMinute, kDay = 24 * kHour;
    std::string_view s = Trim(text);
    bool negative = false;
    if (!s.empty() && s.front() == '-') {
        negative = true;
        s.remove_prefix(1);
    }
    const int64_t maxDays = std::numeric_limits<int64_t>::max() / kDay - 1;
    int64_t ticks = 0;
    const std::size_t firstColon = s.find(':');
    if (firstColon == std::string_view::npos) {
        const auto days = Number(s, maxDays);
        if (!days) return TimeSpan{0};
        ticks = *days * kDay;
    } else {
        std::string_view head = s.substr(0, firstColon), rest = s.substr(firstColon + 1);
        int64_t days = 0;
        if (const std::size_t dot = head.find('.'); dot != std::string_view::npos) {
            const auto d = Number(head.substr(0, dot), maxDays);
            if (!d) return TimeSpan{0};
            days = *d;
            head = head.substr(dot + 1);
        }
        const auto hours = Number(head, 23);
        if (!hours) return TimeSpan{0};
        std::string_view minutesText = rest, secondsText;
        if (const std::size_t colon = rest.find(':'); colon != std::string_view::npos) {
            minutesText = rest.substr(0, colon);
            secondsText = rest.substr(colon + 1);
            if (secondsText.empty()) return TimeSpan{0};
        }
        const auto minutes = Number(minutesText, 59);
        if (!minutes) return TimeSpan{0};
        int64_t seconds = 0, fraction = 0;
        if (!secondsText.empty()) {
            std::string_view whole = secondsText, part;
            if (const std::size_t dot = secondsText.find('.'); dot != std::string_view::npos) {
                whole = secondsText.substr(0, dot);
                part = secondsText.substr(dot + 1);
                if (!Digits(part) || part.size() > 7) return TimeSpan{0};
            }
            const auto s60 = Number(whole, 59);
            if (!s60) return TimeSpan{0};
            seconds = *s60;
            for (std::size_t i = 0; i < 7; ++i) fraction = fraction * 10 + (i < part.size() ? part[i] - '0' : 0);
        }
        ticks = days * kDay + *hours * kHour + *minutes * kMinute + seconds * kSecond + fraction;
    }
    return TimeSpan{negative ? -ticks : ticks};
}

UPnPPlayerInfo UPnPPlayerInfo::GetPlayerInfo(const std::string& json, const std::string& udn) {
    UPnPPlayerInfo info;
    if (json.empty() || udn.empty()) return info;
    info.m_UDN = udn;
    auto array = kpl::kplJson::ParseAsArray(json);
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
                info.m_Volume = platform::ParseInvariantReal(*text, v) ? static_cast<float>(v) : 0.0f;
            } else if (name == "muteValue") {
                info.m_Mute = platform::ToLowerInvariant(*text) == "true";
            } else if (name == "trackName") {
                info.m_TrackName = *text;
            } else if (name == "artistName") {
                info.m_ArtistName = *text;
            } else {
                info.m_AlbumArtURI = *text;
            }
            break;
        }
    }
    return info;
}
