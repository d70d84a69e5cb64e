#pragma once
// LoginDataModel: one saved connection as the login screens show and edit it: its name
// (which identifies the stored account), the server's address, user name and password,
// the colours and picture of its row and four flags. The record refers to its picture;
// the texture belongs to the screen that decoded it. The password is never logged.
#include "core/storage/kplAccount.h"
#include "core/storage/kplIAccount.h"
#include "engine/Color32.h"

#include <memory>
#include <string>

namespace engine {
class Texture2D;
}

class LoginDataModel {
public:
    using Texture = std::shared_ptr<engine::Texture2D>;

    LoginDataModel(std::string name, std::string host, std::string password, std::string username,
                   engine::Color32 imageColor, engine::Color32 textColor, Texture image, bool isFavorite,
                   bool notificationEnabled, bool isEditable, bool autoResolveIP);

    const std::string& name() const { return m_name; }
    void set_name(std::string v) { m_name = std::move(v); }
    const std::string& host() const { return m_host; }
    void set_host(std::string v) { m_host = std::move(v); }
    const std::string& password() const { return m_password; }
    void set_password(std::string v) { m_password = std::move(v); }
    const std::string& username() const { return m_username; }
    void set_username(std::string v) { m_username = std::move(v); }
    // Tint of the row's picture.
    engine::Color32 imageColor() const { return m_imageColor; }
    void set_imageColor(engine::Color32 v) { m_imageColor = v; }
    // Colour of the row's name.
    engine::Color32 textColor() const { return m_textColor; }
    void set_textColor(engine::Color32 v) { m_textColor = v; }
    // None: the row shows the skin's default picture.
    const Texture& image() const { return m_image; }
    void set_image(Texture v) { m_image = std::move(v); }
    bool isFavorite() const { return m_isFavorite; }
    void set_isFavorite(bool v) { m_isFavorite = v; }
    bool notificationEnabled() const { return m_notificationEnabled; }
    void set_notificationEnabled(bool v) { m_notificationEnabled = v; }
    bool isEditable() const { return m_isEditable; }
    void set_isEditable(bool v) { m_isEditable = v; }
    bool autoResolveIP() const { return m_autoResolveIP; }
    void set_autoResolveIP(bool v) { m_autoResolveIP = v; }

    // A new stored account: name, host, user and password copied; the colours as eight
    // upper-case hex digits RRGGBBAA; the picture as PNG bytes (none without one);
    // "true"/"false" for the notification and editable flags; the address-resolve flag
    // set; serial and licence empty.
    kpl::kplAccount ConvertTo_kplAccount() const;

    // The record of a stored account: texts copied, colours read from their hex texts (a
    // text that is no colour gives the new accounts' default, logged), the picture
    // decoded from its PNG or JPEG bytes (none without bytes; none with a log line when they
    // are no picture), the
    // notification and editable flags on unless their text is "false" in any letter
    // case, and the address-resolve flag the account's (false when unset) unless
    // `alwaysAutoResolveIP`, as in the dashboard's connection list.
    static LoginDataModel FromAccount(const kpl::kplIAccount& account, bool alwaysAutoResolveIP = false);

private:
    std::string m_name;
    std::string m_host;
    std::string m_password;
    std::string m_username;
    engine::Color32 m_imageColor;
    engine::Color32 m_textColor;
    Texture m_image;
    bool m_isFavorite;
    bool m_notificationEnabled;
    bool m_isEditable;
    bool m_autoResolveIP;
};
