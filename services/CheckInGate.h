#pragma once
// CheckInGate: one gate of an access-control (check-in) device. Gates are told apart by
// `tav_id`, never by record identity. In the permission list the server sends, `name`
// carries the scene reference of the gate node until the access-control controller
// replaces it by the node's name.
//
// JSON object, keys in this order, every value a string: "id", "tav_id", "name".
#include "core/kplJson.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CheckInGate {
public:
    CheckInGate() = default;
    CheckInGate(std::string tav_id, std::string name);

    const std::string& ID() const { return m_id; }
    void set_ID(std::string v) { m_id = std::move(v); }
    const std::string& tav_id() const { return m_tav_id; }
    void set_tav_id(std::string v) { m_tav_id = std::move(v); }
    const std::string& name() const { return m_name; }
    void set_name(std::string v) { m_name = std::move(v); }

    static std::string ToJSON(const std::vector<CheckInGate>& gates);
    static std::string ToJSON(const CheckInGate& gate);
    // The gates of a JSON array: an element whose value does not convert is skipped,
    // one that is no object ends the list (both logged); an empty text, text that is no
    // JSON or a root that is no array gives an empty list.
    static std::vector<CheckInGate> ToCheckInGates(std::string_view json);
    // The gate of a JSON object; a fresh gate when there is none or it does not read.
    static CheckInGate ToCheckInGate(std::string_view json);

    // The steps the other check-in records build on (CheckInJson.h).
    static std::optional<CheckInGate> Read(const kpl::JsonObject& object, std::string& error);
    static void Write(kpl::JsonWriter& writer, const CheckInGate& gate);

    friend bool operator==(const CheckInGate&, const CheckInGate&) = default;

private:
    std::string m_id;
    std::string m_tav_id;
    std::string m_name;
};
