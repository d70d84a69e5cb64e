/*
 * Parses the custom app data into a settings object whose fields stay empty where the data gives
 * nothing. FromJson and ReadFile both end in from_root, which holds the rules for the two
 * sections. They differ in reporting: ReadFile logs why an existing file gave nothing, while
 * FromJson itself logs nothing.
 */
#include "services/customAppSettings.h"

#include "core/Console.h"
#include "core/kplJson.h"
#include "platform/Files.h"

#include <fmt/format.h>

#include <optional>
#include <utility>

customAppSettings customAppSettings::FromJson(std::string_view text) {
    if (text.empty()) return {};
    const kpl::JsonObjectPtr root = kpl::kplJson::Parse(text);
    return root ? from_root(*root) : customAppSettings();
}

customAppSettings customAppSettings::from_root(const kpl::JsonObject& root) {
    customAppSettings settings;
    // Gives no value both for a missing key and for a value without a text form, so the code below
    // treats the two alike.
    const auto textOf = [](const kpl::JsonObject& section, std::string_view key) -> std::optional<std::string> {
        const kpl::JsonValue* value = section.find(key);
        return value ? value->TextForm() : std::nullopt;
    };

    if (const kpl::JsonObjectPtr login = root["autologin"].asObject()) {
        auto name = textOf(*login, "name");
        auto ip = textOf(*login, "ip");
        auto port = textOf(*login, "port");
        auto user = textOf(*login, "user");
        auto password = textOf(*login, "password");
        // All five are fetched before one is stored, so a login without a port leaves all five
        // fields empty instead of half a connection. The test is for presence: an empty text still
        // counts as given.
        if (name && ip && port && user && password) {
            settings.m_name = std::move(*name);
            settings.m_ip = std::move(*ip);
            settings.m_port = std::move(*port);
            settings.m_user = std::move(*user);
            settings.m_password = std::move(*password);
        }
    }

    if (const kpl::JsonObjectPtr section = root["settings"].asObject()) {
        // Ties each key to its field by a member pointer, so a new setting needs a line here
        // besides its field.
        const std::pair<std::string_view, std::string customAppSettings::*> keys[] = {
            {"forcescreenalwayson", &customAppSettings::m_forcescreenalwayson},
            {"logoutwheninbackground", &customAppSettings::m_logoutwheninbackground},
            {"useeffect", &customAppSettings::m_useeffect},
            {"powerconsumption", &customAppSettings::m_powerconsumption},
            {"displaysize", &customAppSettings::m_displaysize},
            {"arabic", &customAppSettings::m_arabic},
            {"autoresolveip", &customAppSettings::m_useAutoResolveIP},
            {"displayOrientation", &customAppSettings::m_screenOrientation},
            {"language", &customAppSettings::m_language},
        };
        for (const auto& [key, field] : keys)
            if (auto value = textOf(*section, key)) settings.*field = std::move(*value);
    }
    return settings;
}

customAppSettings customAppSettings::ReadFile(const std::filesystem::path& path) {
    if (!platform::FileExists(path)) return {};
    std::string error;
    const std::optional<std::string> text = platform::ReadAllText(path, &error, kMaxFileBytes);
    if (!text) {
        kpl::Console::WriteLine(
            fmt::format("customAppSettings: the custom app data file {} was not read: {}", path.string(), error));
        return {};
    }
    // An empty file is not parsed but is logged like text that does not parse.
    const kpl::JsonObjectPtr root = text->empty() ? nullptr : kpl::kplJson::Parse(*text);
    if (!root) {
        kpl::Console::WriteLine(
            fmt::format("customAppSettings: the custom app data file {} holds no JSON object", path.string()));
        return {};
    }
    return from_root(*root);
}
