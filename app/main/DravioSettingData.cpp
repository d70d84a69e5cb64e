#include "app/main/DravioSettingData.h"

#include "core/kplJson.h"
#include "engine/Resources.h"
#include "engine/TextAsset.h"

namespace {

using kpl::JsonObject;
using kpl::JsonValue;

// Each reader leaves `out` as it was and gives false for a member of the wrong type; an
// absent member gives an empty list.
bool read_texts(const JsonObject& root, std::string_view key, std::vector<std::string>& out) {
    const JsonValue* v = root.find(key);
    if (!v || v->isNull()) return true;
    auto array = v->asArray();
    if (!array) return false;
    std::vector<std::string> items;
    for (const auto& item : *array) {
        const std::string* s = item.asString();
        if (!s) return false;
        items.push_back(*s);
    }
    out = std::move(items);
    return true;
}

bool read_flags(const JsonObject& root, std::string_view key, std::vector<bool>& out) {
    const JsonValue* v = root.find(key);
    if (!v || v->isNull()) return true;
    auto array = v->asArray();
    if (!array) return false;
    std::vector<bool> items;
    for (const auto& item : *array) {
        const bool* b = item.asBool();
        if (!b) return false;
        items.push_back(*b);
    }
    out = std::move(items);
    return true;
}

bool read_skins(const JsonObject& root, std::vector<kplEGui3dSkinPro>& out) {
    const JsonValue* v = root.find("appsSkin");
    if (!v || v->isNull()) return true;
    auto array = v->asArray();
    if (!array) return false;
    std::vector<kplEGui3dSkinPro> items;
    for (const auto& item : *array) {
        if (const std::string* s = item.asString()) {
            auto skin = ParseSkinEdition(*s);
            if (!skin) return false;
            items.push_back(*skin);
        } else if (const std::int64_t* n = item.asInt()) {
            if (*n < 0 || *n > static_cast<std::int64_t>(kplEGui3dSkinPro::TidalArc)) return false;
            items.push_back(static_cast<kplEGui3dSkinPro>(*n));
        } else {
            return false;
        }
    }
    out = std::move(items);
    return true;
}

bool read_int(const JsonObject& root, std::string_view key, std::int32_t& out) {
    const JsonValue* v = root.find(key);
    if (!v || v->isNull()) return true;
    const std::int64_t* n = v->asInt();
    if (!n || *n < INT32_MIN || *n > INT32_MAX) return false;
    out = static_cast<std::int32_t>(*n);
    return true;
}

} // namespace

std::optional<DravioSettingData> DravioSettingData::FromJson(std::string_view text) {
    auto root = kpl::kplJson::Parse(text);
    if (!root) return std::nullopt;
    DravioSettingData d;
    const bool ok =
        read_texts(*root, "appsName", d.appsName) && read_texts(*root, "appsCompanyName", d.appsCompanyName) &&
        read_texts(*root, "appsBundleIdentifier", d.appsBundleIdentifier) &&
        read_texts(*root, "appsFileName", d.appsFileName) && read_texts(*root, "appsBuildPath", d.appsBuildPath) &&
        read_texts(*root, "appsResourcesAssets", d.appsResourcesAssets) &&
        read_texts(*root, "appsVersion", d.appsVersion) &&
        read_texts(*root, "appsBundleVersionCode", d.appsBundleVersionCode) &&
        read_texts(*root, "appsGooglePlaySenderID", d.appsGooglePlaySenderID) &&
        read_texts(*root, "appsWNSIdentityName", d.appsWNSIdentityName) &&
        read_texts(*root, "appsWSACertPath", d.appsWSACertPath) &&
        read_texts(*root, "appsWSACertPassword", d.appsWSACertPassword) &&
        read_texts(*root, "keyaliasName", d.keyaliasName) && read_texts(*root, "keyaliasPass", d.keyaliasPass) &&
        read_texts(*root, "keystoreName", d.keystoreName) && read_texts(*root, "keystorePass", d.keystorePass) &&
        read_flags(*root, "useForceInput", d.useForceInput) &&
        read_flags(*root, "enabledNotificationAndroid", d.enabledNotificationAndroid) &&
        read_flags(*root, "enabledNotificationiOS", d.enabledNotificationiOS) &&
        read_flags(*root, "enabledNotificationWNS", d.enabledNotificationWNS) && read_skins(*root, d.appsSkin) &&
        read_int(*root, "selectedApp", d.selectedApp) && read_int(*root, "numberOfSkins", d.numberOfSkins);
    if (!ok) return std::nullopt;
    return d;
}

std::optional<DravioSettingData> DravioSettingData::Load() {
    auto* asset = engine::Resources::Load<engine::TextAsset>(kDravioSettingPath);
    const std::string text = asset ? asset->text() : std::string();
    if (text.empty()) return std::nullopt;
    return FromJson(text);
}

std::optional<DravioSettingData::Selected> DravioSettingData::selected() const {
    if (selectedApp < 0) return std::nullopt;
    const auto i = static_cast<std::size_t>(selectedApp);
    if (i >= appsSkin.size() || i >= useForceInput.size() || i >= enabledNotificationAndroid.size())
        return std::nullopt;
    return Selected{appsSkin[i], useForceInput[i], enabledNotificationAndroid[i]};
}

void DravioSettingData::addSkin(const std::string& appName, const std::string& appCompanyName,
                                const std::string& appBundleIdentifier, const std::string& appFileName,
                                const std::string& appBuildPath, const std::string& appVersion,
                                const std::string& appResourcesAssets, const std::string& appBundleVersionCode,
                                kplEGui3dSkinPro skin, bool forceInput, bool useAndroidNotification,
                                bool useiOSNotification, const std::string& googlePlaySenderID, bool useWNSNotification,
                                const std::string& WNSIdentityName, const std::string& WSACertPath,
                                const std::string& WSACertPassword, const std::string& keyaliasNameValue,
                                const std::string& keyaliasPassValue, const std::string& keystoreNameValue,
                                const std::string& keystorePassValue) {
    appsName.push_back(appName);
    appsCompanyName.push_back(appCompanyName);
    appsBundleIdentifier.push_back(appBundleIdentifier);
    appsFileName.push_back(appFileName);
    appsBuildPath.push_back(appBuildPath);
    appsVersion.push_back(appVersion);
    appsResourcesAssets.push_back(appResourcesAssets);
    appsBundleVersionCode.push_back(appBundleVersionCode);
    appsSkin.push_back(skin);
    useForceInput.push_back(forceInput);
    enabledNotificationAndroid.push_back(useAndroidNotification);
    enabledNotificationiOS.push_back(useiOSNotification);
    appsGooglePlaySenderID.push_back(googlePlaySenderID);
    enabledNotificationWNS.push_back(useWNSNotification);
    appsWNSIdentityName.push_back(WNSIdentityName);
    appsWSACertPath.push_back(WSACertPath);
    appsWSACertPassword.push_back(WSACertPassword);
    keyaliasName.push_back(keyaliasNameValue);
    keyaliasPass.push_back(keyaliasPassValue);
    keystoreName.push_back(keystoreNameValue);
    keystorePass.push_back(keystorePassValue);
    ++numberOfSkins;
}
