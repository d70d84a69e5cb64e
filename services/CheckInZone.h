#pragma once
// CheckInZone: a named group of gates of an access-control device.
//
// JSON object, keys in this order: "id", "tav_id", "name" (strings), "gates" (an array
// of gate objects; an unset list is written as []).
#include "core/kplJson.h"
#include "services/CheckInGate.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CheckInZone {
public:
    using GateList = std::optional<std::vector<CheckInGate>>;

    // An empty gate list.
    CheckInZone() : m_gates(std::vector<CheckInGate>()) {}
    CheckInZone(std::string tav_id, std::string name, GateList gates);

    const std::string& ID() const { return m_id; }
    void set_ID(std::string v) { m_id = std::move(v); }
    const std::string& tav_id() const { return m_tav_id; }
    void set_tav_id(std::string v) { m_tav_id = std::move(v); }
    const std::string& name() const { return m_name; }
    void set_name(std::string v) { m_name = std::move(v); }
    // None: unset (read from an object without "gates").
    const GateList& gates() const { return m_gates; }
    void set_gates(GateList v) { m_gates = std::move(v); }

    static std::string ToJSON(const std::vector<CheckInZone>& zones);
    static std::string ToJSON(const CheckInZone& zone);
    // As CheckInGate::ToCheckInGates; "gates" that is no array gives an empty list.
    static std::vector<CheckInZone> ToCheckInZones(std::string_view json);
    static CheckInZone ToCheckInZone(std::string_view json);

    static std::optional<CheckInZone> Read(const kpl::JsonObject& object, std::string& error);
    static void Write(kpl::JsonWriter& writer, const CheckInZone& zone);

    friend bool operator==(const CheckInZone&, const CheckInZone&) = default;

private:
    std::string m_id;
    std::string m_tav_id;
    std::string m_name;
    GateList m_gates;
};
