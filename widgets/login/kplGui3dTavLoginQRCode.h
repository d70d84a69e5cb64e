#pragma once
// kplGui3dTavLoginQRCode: the connection code a QR code carries: the scrambled form
// (kpl::Utility::CryptMD5String) of a JSON object with the texts "title", "ipAddress",
// "username" and "password" and, optionally, "isEditable" ("true" or "false" in any
// letter case, or a JSON boolean). Each value is taken in its text form; other members
// are ignored.
//
// Read checks the whole code before anything is used: a text that is not Base64, not a
// JSON object, or lacks one of the four members (or has one that is null, an object or
// an array) gives none. Apply writes a complete code into a record all at once, so a
// code that fails changes nothing. Neither writes the code's text (or any of its
// values) to the log.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class LoginDataModel;

class kplGui3dTavLoginQRCode {
public:
    struct Values {
        std::string title;
        std::string ipAddress;
        std::string username;
        std::string password;
        // true when absent; none for a value that is no boolean (the record keeps its own).
        std::optional<bool> isEditable;
    };

    kplGui3dTavLoginQRCode() = delete;

    // The values of a scrambled code; none (and a line without the text) when it is no
    // complete code.
    static std::optional<Values> Read(std::string_view scrambled);
    // Reads the code and, only when it is complete, writes it into `record`: the name
    // through `name` (which gets the code's title), the address, user name, password
    // and the editable flag. True when the record was written.
    static bool Apply(std::string_view scrambled, LoginDataModel& record,
                      const std::function<std::string(const std::string& title)>& name);
};
