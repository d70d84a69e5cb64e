#pragma once
// The state of one media player, read from a player-information answer: a JSON array
// of small objects, of each of which the first member it holds in the order
// "trackPosition", "trackDuration", "playMode", "playState", "volumeValue",
// "muteValue", "trackName", "artistName", "albumArtURI" sets its field (a later
// object overrides an earlier one). Values are read through their text form.
#include "scene/ERemotePlayerCurrentState.h"

#include <chrono>
#include <cstdint>
#include <ratio>
#include <string>
#include <string_view>

class UPnPPlayerInfo {
public:
    // Ticks of 100 ns.
    using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    // Never fails: the defaults when either text is empty (the udn empty too); the
    // defaults with the udn when the text is no array; an element that is no object,
    // or a member holding null, ends the reading with a log line and gives what was
    // read before it.
    static UPnPPlayerInfo GetPlayerInfo(const std::string& json, const std::string& udn);
    // "[-][d.]h:mm[:ss[.fffffff]]" (a bare whole number counts days); anything else,
    // or a field out of its range, reads as zero.
    static TimeSpan ParseTimeSpan(std::string_view text);

    const std::string& UDN() const { return m_UDN; }
    void set_UDN(std::string v) { m_UDN = std::move(v); }
    const std::string& TrackName() const { return m_TrackName; }
    void set_TrackName(std::string v) { m_TrackName = std::move(v); }
    const std::string& ArtistName() const { return m_ArtistName; }
    void set_ArtistName(std::string v) { m_ArtistName = std::move(v); }
    const std::string& AlbumArtURI() const { return m_AlbumArtURI; }
    void set_AlbumArtURI(std::string v) { m_AlbumArtURI = std::move(v); }
    TimeSpan Position() const { return m_Position; }
    void set_Position(TimeSpan v) { m_Position = v; }
    TimeSpan Duration() const { return m_Duration; }
    void set_Duration(TimeSpan v) { m_Duration = v; }
    bool Mute() const { return m_Mute; }
    void set_Mute(bool v) { m_Mute = v; }
    // 0..100; -1 when the answer reported no volume.
    float Volume() const { return m_Volume; }
    void set_Volume(float v) { m_Volume = v; }
    ERemotePlayerCurrentState PlayerState() const { return m_PlayerState; }
    void set_PlayerState(ERemotePlayerCurrentState v) { m_PlayerState = v; }
    ERemotePlayerCurrentMode PlayerMode() const { return m_PlayerMode; }
    void set_PlayerMode(ERemotePlayerCurrentMode v) { m_PlayerMode = v; }

private:
    std::string m_UDN;
    std::string m_TrackName;
    std::string m_ArtistName;
    std::string m_AlbumArtURI;
    TimeSpan m_Position{0};
    TimeSpan m_Duration{0};
    bool m_Mute = false;
    float m_Volume = -1;
    ERemotePlayerCurrentState m_PlayerState = ERemotePlayerCurrentState::Unknown;
    ERemotePlayerCurrentMode m_PlayerMode = ERemotePlayerCurrentMode::Unknown;
};
