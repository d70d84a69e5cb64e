/*
 * Turns users and their access codes into JSON text and back. Write is the one place that lays out
 * a user's object, also when a permission nests its user, and its flag decides whether the codes
 * appear as they are or masked. Read fills a user member by member and gives up on the whole user
 * at the first bad one.
 */
#include "services/CheckInUser.h"

#include "services/CheckInJson.h"

namespace {
constexpr std::string_view kWhat = "CheckInUser";
}

// The id is left empty here; set_ID or Read supplies it.
CheckInUser::CheckInUser(std::string name, std::string surname, std::string phone, std::string email, Codes accessCodes)
    : m_name(std::move(name)), m_surname(std::move(surname)), m_phone(std::move(phone)), m_email(std::move(email)),
      m_accessCodes(std::move(accessCodes)) {}

std::string CheckInUser::ToJSON(const std::vector<CheckInUser>& users) {
    kpl::JsonWriter writer;
    checkinjson::WriteArray(writer, users, false);
    return writer.Take();
}

std::string CheckInUser::ToJSON(const CheckInUser& user) {
    kpl::JsonWriter writer;
    Write(writer, user);
    return writer.Take();
}

std::vector<CheckInUser> CheckInUser::ToCheckInUsers(std::string_view json) {
    return checkinjson::ReadList<CheckInUser>(json, kWhat);
}

CheckInUser CheckInUser::ToCheckInUser(std::string_view json) { return checkinjson::ReadOne<CheckInUser>(json, kWhat); }

// Passing true is what masks the codes. ToJSON leaves the flag at its default of false, so its
// text holds the real codes and does not belong in a log.
std::string CheckInUser::ToString() const {
    kpl::JsonWriter writer;
    Write(writer, *this, true);
    return writer.Take();
}

std::optional<CheckInUser> CheckInUser::Read(const kpl::JsonObject& object, std::string& error) {
    CheckInUser user;
    if (!checkinjson::ReadText(object, "id", user.m_id, error) ||
        !checkinjson::ReadText(object, "name", user.m_name, error) ||
        !checkinjson::ReadText(object, "surname", user.m_surname, error) ||
        !checkinjson::ReadText(object, "phone", user.m_phone, error) ||
        !checkinjson::ReadText(object, "email", user.m_email, error))
        return std::nullopt;
    // Without the member, or with one that is no array, the code list stays unset; an empty array
    // gives a list that is set but empty.
    if (const kpl::JsonValue* value = object.find("accessCodes")) {
        if (const kpl::JsonArrayPtr codes = value->asArray()) {
            std::vector<std::string> list;
            list.reserve(codes->size());
            for (const kpl::JsonValue& code : *codes) {
                const std::string* text = code.asString();
                // One bad entry rejects the user, not just the code: ["12", 34] gives no user at
                // all.
                if (!text) {
                    error = "\"accessCodes\" holds a value that is no string";
                    return std::nullopt;
                }
                list.push_back(*text);
            }
            user.m_accessCodes = std::move(list);
        }
    }
    return user;
}

void CheckInUser::Write(kpl::JsonWriter& writer, const CheckInUser& user, bool redactCodes) {
    writer.BeginObject();
    writer.Member("id", user.m_id);
    writer.Member("name", user.m_name);
    writer.Member("surname", user.m_surname);
    writer.Member("phone", user.m_phone);
    writer.Member("email", user.m_email);
    writer.Key("accessCodes").BeginArray();
    // The mask has a fixed length and replaces each code singly, so two codes give ["***","***"]:
    // their number stays visible, their length does not.
    if (user.m_accessCodes)
        for (const std::string& code : *user.m_accessCodes) writer.String(redactCodes ? std::string_view("***") : code);
    writer.EndArray();
    writer.EndObject();
}
