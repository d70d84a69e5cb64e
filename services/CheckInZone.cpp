/*
 * Turns zones, each a named list of gates, into JSON text and back. Read and Write mirror each
 * other member by member, so a new member has to be added to both; the other calls wrap them or
 * the shared checkinjson templates.
 */
#include "services/CheckInZone.h"

#include "services/CheckInJson.h"

namespace {
constexpr std::string_view kWhat = "CheckInZone";
}

CheckInZone::CheckInZone(std::string tav_id, std::string name, GateList gates)
    : m_tav_id(std::move(tav_id)), m_name(std::move(name)), m_gates(std::move(gates)) {}

std::string CheckInZone::ToJSON(const std::vector<CheckInZone>& zones) {
    kpl::JsonWriter writer;
    checkinjson::WriteArray(writer, zones);
    return writer.Take();
}

std::string CheckInZone::ToJSON(const CheckInZone& zone) {
    kpl::JsonWriter writer;
    Write(writer, zone);
    return writer.Take();
}

std::vector<CheckInZone> CheckInZone::ToCheckInZones(std::string_view json) {
    return checkinjson::ReadList<CheckInZone>(json, kWhat);
}

CheckInZone CheckInZone::ToCheckInZone(std::string_view json) { return checkinjson::ReadOne<CheckInZone>(json, kWhat); }

std::optional<CheckInZone> CheckInZone::Read(const kpl::JsonObject& object, std::string& error) {
    // Starting with nullopt, not with the default constructor's empty list, keeps a zone without
    // "gates" recognisable as unset.
    CheckInZone zone("", "", std::nullopt);
    if (!checkinjson::ReadText(object, "id", zone.m_id, error) ||
        !checkinjson::ReadText(object, "tav_id", zone.m_tav_id, error) ||
        !checkinjson::ReadText(object, "name", zone.m_name, error))
        return std::nullopt;
    if (const kpl::JsonValue* gates = object.find("gates"))
        zone.m_gates = checkinjson::ReadNested<CheckInGate>(*gates, "CheckInGate");
    return zone;
}

void CheckInZone::Write(kpl::JsonWriter& writer, const CheckInZone& zone) {
    writer.BeginObject();
    writer.Member("id", zone.m_id);
    writer.Member("tav_id", zone.m_tav_id);
    writer.Member("name", zone.m_name);
    writer.Key("gates");
    // An unset list becomes [] here, so it reads back as a set, empty list and the zone then
    // differs from the one written.
    checkinjson::WriteArray(writer, zone.m_gates);
    writer.EndObject();
}
