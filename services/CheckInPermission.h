#pragma once
// CheckInPermission: access of one user to some gates of an access-control device in a
// time window. The permission carries a full copy of its user; the check-in panel
// matches it to a user by `ID`. `DayMask` has bit 0 (1) for Monday up to bit 6 (64) for
// Sunday (127: every day); higher bits are carried unchanged. Dates are wall-clock times
// without a zone; the earliest date-time stands for one never set.
//
// JSON object, keys in this order: "id" (string), "user" (the user object; an unset user
// is written as the empty one), "start" and "end" ("MM/dd/yyyy HH:mm", seconds dropped),
// "dayMask" (its decimal digits as a string), "isDailyInterval" ("True" or "False"),
// "gates" (an array of gate objects; an unset list is written as []).
//
// ToString, the form for log lines, writes each of the user's access codes as "***";
// permissions are logged only in that form.
#include "core/kplJson.h"
#include "platform/DateTime.h"
#include "services/CheckInGate.h"
#include "services/CheckInUser.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CheckInPermission {
public:
    using GateList = std::optional<std::vector<CheckInGate>>;

    // No user, both dates the earliest date-time, mask 0, not daily, an empty gate list.
    CheckInPermission() : m_gates(std::vector<CheckInGate>()) {}
    CheckInPermission(std::optional<CheckInUser> user, platform::DateTime start, platform::DateTime end,
                      std::int32_t dayMask, bool isDailyInterval, GateList gates);

    const std::string& ID() const { return m_id; }
    void set_ID(std::string v) { m_id = std::move(v); }
    // None: unset (read from an object without "user").
    const std::optional<CheckInUser>& User() const { return m_user; }
    void set_User(std::optional<CheckInUser> v) { m_user = std::move(v); }
    platform::DateTime Start() const { return m_start; }
    void set_Start(platform::DateTime v) { m_start = v; }
    platform::DateTime End() const { return m_end; }
    void set_End(platform::DateTime v) { m_end = v; }
    std::int32_t DayMask() const { return m_dayMask; }
    void set_DayMask(std::int32_t v) { m_dayMask = v; }
    // None: unset (read from an object without "gates").
    const GateList& Gates() const { return m_gates; }
    void set_Gates(GateList v) { m_gates = std::move(v); }
    bool isDailyInterval() const { return m_isDailyInterval; }
    void set_isDailyInterval(bool v) { m_isDailyInterval = v; }

    static std::string ToJSON(const std::vector<CheckInPermission>& permissions);
    static std::string ToJSON(const CheckInPermission& permission);
    // As CheckInGate::ToCheckInGates. A "user" that is no object, or one that does not
    // read, gives the empty user; "gates" that is no array an empty list.
    static std::vector<CheckInPermission> ToCheckInPermissions(std::string_view json);
    static CheckInPermission ToCheckInPermission(std::string_view json);

    // The JSON object with every access code written as "***", for log lines.
    std::string ToString() const;

    static std::optional<CheckInPermission> Read(const kpl::JsonObject& object, std::string& error);
    static void Write(kpl::JsonWriter& writer, const CheckInPermission& permission, bool redactCodes = false);

    friend bool operator==(const CheckInPermission&, const CheckInPermission&) = default;

private:
    std::string m_id;
    std::optional<CheckInUser> m_user;
    platform::DateTime m_start;
    platform::DateTime m_end;
    std::int32_t m_dayMask = 0;
    GateList m_gates;
    bool m_isDailyInterval = false;
};
