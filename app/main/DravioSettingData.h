#pragma once
// DravioSettingData: the edition settings record of a build, the JSON text of the built-in
// text resource "DravioSetting" (kDravioSettingPath). Every list holds one entry per
// edition the build knows; selectedApp is the index of this build's edition. The app
// reads only appsSkin, useForceInput and enabledNotificationAndroid at that index; the
// other lists are build settings it carries and never uses.
#include "toolkit/core/kplEGui3dSkinPro.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class DravioSettingData {
public:
    static constexpr const char* kDravioSettingPath = "kpl/settings/DravioSetting";

    // What the app takes from the record: the entries at selectedApp.
    struct Selected {
        kplEGui3dSkinPro skin = kplEGui3dSkinPro::Unknown;
        bool forceInput = false;
        bool useAndroidNotification = false;
    };

    DravioSettingData() = default;

    // The record of a JSON text; none for text that is no JSON object or has a member of
    // the wrong type (a skin is its name or its number).
    static std::optional<DravioSettingData> FromJson(std::string_view text);
    // The record of the built-in resource; none when it is missing, empty or unreadable.
    static std::optional<DravioSettingData> Load();
    // The entries at selectedApp; none when an index is out of range.
    std::optional<Selected> selected() const;

    void addSkin(const std::string& appName, const std::string& appCompanyName, const std::string& appBundleIdentifier,
                 const std::string& appFileName, const std::string& appBuildPath, const std::string& appVersion,
                 const std::string& appResourcesAssets, const std::string& appBundleVersionCode, kplEGui3dSkinPro skin,
                 bool forceInput, bool useAndroidNotification, bool useiOSNotification,
                 const std::string& googlePlaySenderID, bool useWNSNotification, const std::string& WNSIdentityName,
                 const std::string& WSACertPath, const std::string& WSACertPassword, const std::string& keyaliasName,
                 const std::string& keyaliasPass, const std::string& keystoreName, const std::string& keystorePass);

    std::vector<std::string> appsName;
    std::vector<std::string> appsCompanyName;
    std::vector<std::string> appsBundleIdentifier;
    std::vector<std::string> appsFileName;
    std::vector<std::string> appsBuildPath;
    std::vector<std::string> appsResourcesAssets;
    std::vector<std::string> appsVersion;
    std::vector<std::string> appsBundleVersionCode;
    std::vector<std::string> appsGooglePlaySenderID;
    std::vector<std::string> appsWNSIdentityName;
    std::vector<std::string> appsWSACertPath;
    std::vector<std::string> appsWSACertPassword;
    std::vector<std::string> keyaliasName;
    std::vector<std::string> keyaliasPass;
    std::vector<std::string> keystoreName;
    std::vector<std::string> keystorePass;
    std::vector<bool> useForceInput;
    std::vector<bool> enabledNotificationAndroid;
    std::vector<bool> enabledNotificationiOS;
    std::vector<bool> enabledNotificationWNS;
    std::vector<kplEGui3dSkinPro> appsSkin;
    std::int32_t selectedApp = 0;
    std::int32_t numberOfSkins = 0;
};
