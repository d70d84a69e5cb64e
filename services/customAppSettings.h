#pragma once
// customAppSettings: the custom app data of an edition build (the file "autologin.json"):
// a connection to log in to at once and fixed values for settings that otherwise come
// from the preferences. Every value is the text form of the file's JSON value, kept as
// the file gives it; an empty text means the file does not give the value.
//
// The file is one JSON object with two sections:
//   "autologin": "name", "ip", "port", "user", "password" - taken only all five together;
//   "settings":  "forcescreenalwayson", "logoutwheninbackground", "useeffect",
//                "powerconsumption", "displaysize", "arabic", "autoresolveip",
//                "displayOrientation", "language" - each taken by itself.
// The password is never logged.
#include "core/kplJson.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

class customAppSettings {
public:
    // The largest custom app data file read.
    static constexpr std::size_t kMaxFileBytes = 1u << 20;

    customAppSettings() = default;

    // The settings of a custom app data text: every field empty for an empty text, text
    // that is no JSON or a root that is no object. A section that is no object gives
    // nothing; a value that is null, an object or an array counts as missing.
    static customAppSettings FromJson(std::string_view text);
    // The settings of the file at `path`: every field empty when it is missing (quietly),
    // cannot be read, is larger than kMaxFileBytes or does not parse (with a log line).
    static customAppSettings ReadFile(const std::filesystem::path& path);

    const std::string& name() const { return m_name; }
    void set_name(std::string v) { m_name = std::move(v); }
    const std::string& ip() const { return m_ip; }
    void set_ip(std::string v) { m_ip = std::move(v); }
    // The port as decimal text (0 or unreadable: no automatic login).
    const std::string& port() const { return m_port; }
    void set_port(std::string v) { m_port = std::move(v); }
    const std::string& user() const { return m_user; }
    void set_user(std::string v) { m_user = std::move(v); }
    const std::string& password() const { return m_password; }
    void set_password(std::string v) { m_password = std::move(v); }
    // "1": the screen never sleeps.
    const std::string& forceScreenAlwayson() const { return m_forcescreenalwayson; }
    void set_forceScreenAlwayson(std::string v) { m_forcescreenalwayson = std::move(v); }
    // "1": log out when the app goes to the background.
    const std::string& logoutWhenInBackground() const { return m_logoutwheninbackground; }
    void set_logoutWhenInBackground(std::string v) { m_logoutwheninbackground = std::move(v); }
    // "0": effects and vibration off; "1": on.
    const std::string& useEffect() const { return m_useeffect; }
    void set_useEffect(std::string v) { m_useeffect = std::move(v); }
    // The power-consumption level (0, 1 or 2).
    const std::string& powerConsumption() const { return m_powerconsumption; }
    void set_powerConsumption(std::string v) { m_powerconsumption = std::move(v); }
    // The display-scale choice.
    const std::string& displaySize() const { return m_displaysize; }
    void set_displaySize(std::string v) { m_displaysize = std::move(v); }
    // "1": right-to-left (Arabic) text.
    const std::string& arabic() const { return m_arabic; }
    void set_arabic(std::string v) { m_arabic = std::move(v); }
    // "1": resolve server addresses automatically (file key "autoresolveip").
    const std::string& useAutoResolveIP() const { return m_useAutoResolveIP; }
    void set_useAutoResolveIP(std::string v) { m_useAutoResolveIP = std::move(v); }
    // The name of a screen orientation (file key "displayOrientation").
    const std::string& displayOrientation() const { return m_screenOrientation; }
    void set_displayOrientation(std::string v) { m_screenOrientation = std::move(v); }
    // The language code of the texts ("en", "it", "zh").
    const std::string& language() const { return m_language; }
    void set_language(std::string v) { m_language = std::move(v); }

private:
    static customAppSettings from_root(const kpl::JsonObject& root);

    std::string m_name;
    std::string m_ip;
    std::string m_port;
    std::string m_user;
    std::string m_password;
    std::string m_forcescreenalwayson;
    std::string m_logoutwheninbackground;
    std::string m_useeffect;
    std::string m_powerconsumption;
    std::string m_displaysize;
    std::string m_arabic;
    std::string m_useAutoResolveIP;
    std::string m_screenOrientation;
    std::string m_language;
};
