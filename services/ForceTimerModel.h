#pragma once
// ForceTimerModel: one period in which a device is forced to a value, from a start to an
// end date-time (wall-clock times without a zone). Lists of them travel through the
// logic data tunnel to the forced-timer and timer-calendar plug-ins. `Value` is the
// forced component's value text ("1" for on, a decimal number with a point, a whole
// number, a colour as an unsigned 32-bit number, by the kind of node); `ComponentID` is
// the scene reference of the forced node, set by the editing controller before writing.
//
// JSON: an array of objects, each opening with "{ " (a brace and one space), keys in this
// order, every value a string and no other white space: "startDate", "endDate"
// ("MM/dd/yyyy HH:mm:ss"), "value", "componentID".
#include "platform/DateTime.h"

#include <string>
#include <string_view>
#include <vector>

class ForceTimerModel {
public:
    ForceTimerModel(platform::DateTime startDate, platform::DateTime endDate, std::string value,
                    std::string componentID);

    const std::string& Value() const { return m_value; }
    void set_Value(std::string v) { m_value = std::move(v); }
    const std::string& ComponentID() const { return m_componentID; }
    void set_ComponentID(std::string v) { m_componentID = std::move(v); }
    platform::DateTime StartDate() const { return m_startDate; }
    void set_StartDate(platform::DateTime v) { m_startDate = v; }
    platform::DateTime EndDate() const { return m_endDate; }
    void set_EndDate(platform::DateTime v) { m_endDate = v; }

    static std::string ToJSON(const std::vector<ForceTimerModel>& list);
    // The entries of a JSON array, in order; "componentID" is not read (ComponentID is
    // empty). A null element, an entry without "startDate", "endDate" or "value" and one
    // whose dates do not read are skipped; any other element that is no object, or a
    // null under one of those keys, ends the reading with the line "Error on parse
    // ForceTimerModel from json: ..." and the entries read so far. An empty text, text
    // that is no JSON or a root that is no array gives an empty list.
    static std::vector<ForceTimerModel> FromJSON(std::string_view text);

    friend bool operator==(const ForceTimerModel&, const ForceTimerModel&) = default;

private:
    std::string m_value;
    std::string m_componentID;
    platform::DateTime m_startDate;
    platform::DateTime m_endDate;
};
