#pragma once
// CheckInUser: one person who may pass an access-control device, with the access codes
// that open it. Users are told apart by `ID`. Other screens also use the record as the
// plain data of a user row (`ID` and `name`).
//
// JSON object, keys in this order: "id", "name", "surname", "phone", "email" (strings),
// "accessCodes" (an array of strings; an unset list is written as []).
//
// Access codes are secrets: ToString, the form for log lines, writes each as "***".
#include "core/kplJson.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CheckInUser {
public:
    using Codes = std::optional<std::vector<std::string>>;

    // Empty texts and no code list.
    CheckInUser() = default;
    CheckInUser(std::string name, std::string surname, std::string phone, std::string email, Codes accessCodes);

    const std::string& ID() const { return m_id; }
    void set_ID(std::string v) { m_id = std::move(v); }
    const std::string& name() const { return m_name; }
    void set_name(std::string v) { m_name = std::move(v); }
    const std::string& surname() const { return m_surname; }
    void set_surname(std::string v) { m_surname = std::move(v); }
    const std::string& phone() const { return m_phone; }
    void set_phone(std::string v) { m_phone = std::move(v); }
    const std::string& email() const { return m_email; }
    void set_email(std::string v) { m_email = std::move(v); }
    // None: no list (read from an object without "accessCodes" or with one that is no
    // array).
    const Codes& accessCodes() const { return m_accessCodes; }
    void set_accessCodes(Codes v) { m_accessCodes = std::move(v); }

    static std::string ToJSON(const std::vector<CheckInUser>& users);
    static std::string ToJSON(const CheckInUser& user);
    // As CheckInGate::ToCheckInGates; a user with an access code that is no string is
    // skipped.
    static std::vector<CheckInUser> ToCheckInUsers(std::string_view json);
    static CheckInUser ToCheckInUser(std::string_view json);

    // The JSON object with every access code written as "***", for log lines.
    std::string ToString() const;

    static std::optional<CheckInUser> Read(const kpl::JsonObject& object, std::string& error);
    // With `redactCodes`, every access code is written as "***".
    static void Write(kpl::JsonWriter& writer, const CheckInUser& user, bool redactCodes = false);

    friend bool operator==(const CheckInUser&, const CheckInUser&) = default;

private:
    std::string m_id;
    std::string m_name;
    std::string m_surname;
    std::string m_phone;
    std::string m_email;
    Codes m_accessCodes;
};
