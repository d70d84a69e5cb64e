#pragma once
// GardenModel: one entry of an irrigation program: which zone (an index into the
// irrigation node's zone switches; a negative index or one past the end is no zone), on
// which weekdays (bit 0 (1) Monday up to bit 6 (64) Sunday), whether it is enabled, and
// for how long it waters. A list of them is the text value of an irrigation node.
//
// JSON: an array of objects, each opening with "{ " (a brace and one space), keys in this
// order, every value a string and no other white space: "zoneSelected", "maskDays"
// (decimal digits), "enabled" ("True" or "False"), "duration" ([-][d.]hh:mm:ss[.fffffff]).
#include "platform/TimeSpan.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class GardenModel {
public:
    GardenModel(std::int32_t zoneSelected, std::int32_t maskDays, bool enabled, platform::TimeSpan duration);

    std::int32_t zone() const { return m_zoneSelected; }
    void set_zone(std::int32_t v) { m_zoneSelected = v; }
    std::int32_t maskDays() const { return m_maskDays; }
    void set_maskDays(std::int32_t v) { m_maskDays = v; }
    bool enabled() const { return m_enabled; }
    void set_enabled(bool v) { m_enabled = v; }
    platform::TimeSpan duration() const { return m_duration; }
    void set_duration(platform::TimeSpan v) { m_duration = v; }

    static std::string ToJSON(const std::vector<GardenModel>& list);
    // The entries of a JSON array, in order. A null element, an entry without one of the
    // four keys and one whose values do not read (integers of 32 bits, "enabled" true or
    // false in any letter case, "duration" a time span) are skipped; any other element
    // that is no object, or a null under one of the keys, ends the reading with the line
    // "Error on parse GardenModel from json: ..." and the entries read so far. An empty
    // text, text that is no JSON or a root that is no array gives an empty list.
    static std::vector<GardenModel> FromJSON(std::string_view text);

    friend bool operator==(const GardenModel&, const GardenModel&) = default;

private:
    std::int32_t m_zoneSelected;
    std::int32_t m_maskDays;
    bool m_enabled;
    platform::TimeSpan m_duration;
};
