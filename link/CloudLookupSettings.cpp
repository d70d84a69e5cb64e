/*
 * Turns the cloud lookup's JSON resource into settings and hands them to the connector that does
 * the lookups. Load begins with the defaults and overwrites a value only when its member is
 * present and readable, so a bad resource never stops the start. Apply passes both values on, then
 * has the connector test the endpoint, purely to log a refusal or a plain-http warning.
 */
#include "link/CloudLookupSettings.h"

#include "core/Console.h"
#include "core/kplJson.h"
#include "engine/Resources.h"
#include "engine/TextAsset.h"
#include "platform/LogText.h"
#include "platform/StringCompare.h"
#include "platform/UrlUserInfo.h"
#include "protocol/TcpClientTavConnector.h"

namespace kpl::Ruvo {

CloudLookupSettings CloudLookupSettings::Load() {
    CloudLookupSettings settings;
    auto* asset = engine::Resources::Load<engine::TextAsset>(kSettingsPath);
    if (!asset) return settings;
    auto root = kpl::kplJson::Parse(asset->text());
    if (!root) {
        kpl::Console::WriteLine(std::string("The cloud lookup settings (") + kSettingsPath +
                                ") are not JSON: no cloud endpoint is set");
        return settings;
    }
    if (const kpl::JsonValue* v = root->find("endpoint"))
        if (const std::string* s = v->asString()) settings.endpoint = *s;
    // The flag's text form is compared ignoring case: "True" switches it on, while another text
    // such as "1" gives false.
    if (const kpl::JsonValue* v = root->find("allowPlainHttp"))
        if (auto flag = v->TextForm()) settings.allowPlainHttp = platform::EqualsOrdinalIgnoreCase(*flag, "true");
    return settings;
}

void CloudLookupSettings::Apply() const {
    TcpClientTavConnector::set_allowPlainHttp(allowPlainHttp);
    TcpClientTavConnector::set_cloudEndpoint(endpoint);
    // An empty endpoint has already replaced the connector's earlier one; it needs no log line.
    if (endpoint.empty()) return;
    std::string reason;
    if (!TcpClientTavConnector::LookupUrl(endpoint, &reason))
        kpl::Console::WriteLine("The cloud endpoint " + platform::BoundLogText(platform::RemoveUserInfo(endpoint)) +
                                " is not used: " + reason);
    else if (platform::StartsWithOrdinalIgnoreCase(endpoint, "http://"))
        kpl::Console::WriteLine("Warning: the cloud lookup is reached unencrypted (plain http)");
}

} // namespace kpl::Ruvo
