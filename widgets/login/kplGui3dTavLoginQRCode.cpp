#include "widgets/login/kplGui3dTavLoginQRCode.h"

#include "core/Console.h"
#include "core/Utility.h"
#include "core/kplJson.h"
#include "platform/StringCompare.h"
#include "services/LoginDataModel.h"

#include <exception>

namespace {

std::optional<std::string> Text(const kpl::JsonObject& object, std::string_view key) {
    const kpl::JsonValue* value = object.find(key);
    return value ? value->TextForm() : std::nullopt;
}

} // namespace

std::optional<kplGui3dTavLoginQRCode::Values> kplGui3dTavLoginQRCode::Read(std::string_view scrambled) {
    try {
        if (scrambled.empty()) return std::nullopt;
        const std::string plain = kpl::Utility::DecryptMD5String(scrambled);
        std::string error;
        const std::optional<kpl::JsonValue> root = kpl::kplJson::ParseValue(plain, &error);
        const kpl::JsonObjectPtr object = root ? root->asObject() : nullptr;
        if (!object) {
            kpl::Console::WriteLine("kplGui3dTavLoginQRCode: the code holds no JSON object");
            return std::nullopt;
        }
        Values v;
        std::optional<std::string> title = Text(*object, "title"), ip = Text(*object, "ipAddress"),
                                   user = Text(*object, "username"), password = Text(*object, "password");
        if (!title || !ip || !user || !password) {
            kpl::Console::WriteLine("kplGui3dTavLoginQRCode: the code lacks a title, address, user name or password");
            return std::nullopt;
        }
        v.title = std::move(*title);
        v.ipAddress = std::move(*ip);
        v.username = std::move(*user);
        v.password = std::move(*password);
        const kpl::JsonValue* editable = object->find("isEditable");
        if (!editable) {
            v.isEditable = true;
        } else if (const bool* b = editable->asBool()) {
            v.isEditable = *b;
        } else if (const std::string* s = editable->asString()) {
            if (platform::EqualsOrdinalIgnoreCase(*s, "true"))
                v.isEditable = true;
            else if (platform::EqualsOrdinalIgnoreCase(*s, "false"))
                v.isEditable = false;
        }
        return v;
    } catch (const std::exception&) {
        // The message may quote the code: only the fact is logged.
        kpl::Console::WriteLine("kplGui3dTavLoginQRCode: the code could not be read");
        return std::nullopt;
    }
}

bool kplGui3dTavLoginQRCode::Apply(std::string_view scrambled, LoginDataModel& record,
                                   const std::function<std::string(const std::string& title)>& name) {
    std::optional<Values> v = Read(scrambled);
    if (!v) return false;
    std::string newName;
    try {
        newName = name ? name(v->title) : v->title;
    } catch (const std::exception&) {
        kpl::Console::WriteLine("kplGui3dTavLoginQRCode: no name for the code's connection");
        return false;
    }
    record.set_name(std::move(newName));
    record.set_host(std::move(v->ipAddress));
    record.set_username(std::move(v->username));
    record.set_password(std::move(v->password));
    if (v->isEditable) record.set_isEditable(*v->isEditable);
    return true;
}
