/*
 * Converts gates to and from JSON. The public text functions delegate parsing, logging and list
 * handling to the checkinjson templates, which call back into Read and Write for each gate.
 */
#include "services/CheckInGate.h"

#include "services/CheckInJson.h"

namespace {
constexpr std::string_view kWhat = "CheckInGate";
}

// The id stays empty until set_ID or Read fills it.
CheckInGate::CheckInGate(std::string tav_id, std::string name) : m_tav_id(std::move(tav_id)), m_name(std::move(name)) {}

std::string CheckInGate::ToJSON(const std::vector<CheckInGate>& gates) {
    kpl::JsonWriter writer;
    checkinjson::WriteArray(writer, gates);
    return writer.Take();
}

std::string CheckInGate::ToJSON(const CheckInGate& gate) {
    kpl::JsonWriter writer;
    Write(writer, gate);
    return writer.Take();
}

std::vector<CheckInGate> CheckInGate::ToCheckInGates(std::string_view json) {
    return checkinjson::ReadList<CheckInGate>(json, kWhat);
}

CheckInGate CheckInGate::ToCheckInGate(std::string_view json) { return checkinjson::ReadOne<CheckInGate>(json, kWhat); }

std::optional<CheckInGate> CheckInGate::Read(const kpl::JsonObject& object, std::string& error) {
    CheckInGate gate;
    // A missing key keeps the empty default, while a key holding null, an object or an array
    // rejects the whole gate. The chain stops at the first failure, so `error` names that key.
    if (!checkinjson::ReadText(object, "id", gate.m_id, error) ||
        !checkinjson::ReadText(object, "tav_id", gate.m_tav_id, error) ||
        !checkinjson::ReadText(object, "name", gate.m_name, error))
        return std::nullopt;
    return gate;
}

void CheckInGate::Write(kpl::JsonWriter& writer, const CheckInGate& gate) {
    writer.BeginObject();
    writer.Member("id", gate.m_id);
    writer.Member("tav_id", gate.m_tav_id);
    writer.Member("name", gate.m_name);
    writer.EndObject();
}
