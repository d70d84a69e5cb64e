#pragma once
// kpl::kplAccount: a saved account as plain data.
//
// process-wide: the colours new accounts start with, because the app sets them once at start-up.
#include <memory>

#include "core/storage/kplIAccount.h"

namespace kpl {

class kplAccount : public kplIAccount {
public:
    // The colours new accounts start with (both "FFFFFFFF", opaque white, until the app
    // changes them at start-up).
    static std::string COLOR();
    static void set_COLOR(std::string value);
    static std::string COLORNAME();
    static void set_COLORNAME(std::string value);

    kplAccount();

    std::string name() const override { return m_name; }
    void set_name(std::string value) override { m_name = std::move(value); }
    std::string host() const override { return m_host; }
    void set_host(std::string value) override { m_host = std::move(value); }
    std::string user() const override { return m_user; }
    void set_user(std::string value) override { m_user = std::move(value); }
    std::string password() const override { return m_password; }
    void set_password(std::string value) override { m_password = std::move(value); }
    bool isFavorite() const override { return m_isFavorite; }
    void set_isFavorite(bool value) override { m_isFavorite = value; }
    std::string color() const override { return m_color; }
    void set_color(std::string value) override { m_color = std::move(value); }
    std::string colorName() const override { return m_colorName; }
    void set_colorName(std::string value) override { m_colorName = std::move(value); }
    std::optional<Bytes> image() const override { return m_image; }
    void set_image(std::optional<Bytes> value) override { m_image = std::move(value); }
    std::string serial() const override { return m_serial; }
    void set_serial(std::string value) override { m_serial = std::move(value); }
    std::string license() const override { return m_license; }
    void set_license(std::string value) override { m_license = std::move(value); }
    // "true" or "false"; every text but "false" in any letter case, the empty one included, means wanted.
    std::string notification() const override { return m_notification; }
    void set_notification(std::string value) override { m_notification = std::move(value); }
    // "true" or "false"; every text but "false" in any letter case, the empty one included, means editable.
    std::string isEditable() const override { return m_isEditable; }
    void set_isEditable(std::string value) override { m_isEditable = std::move(value); }
    std::optional<bool> autoResolveIP() const override { return m_autoResolveIP; }
    void set_autoResolveIP(std::optional<bool> value) override { m_autoResolveIP = value; }
    bool passwordUnreadable() const override { return m_passwordUnreadable; }
    void set_passwordUnreadable(bool value) override { m_passwordUnreadable = value; }

    // A one-line description for diagnostics; the password is never part of it.
    std::string ToString() const;

private:
    std::string m_name;
    std::string m_host;
    std::string m_user;
    std::string m_password;
    bool m_isFavorite = false;
    std::string m_color;
    std::string m_colorName;
    std::optional<Bytes> m_image;
    bool m_passwordUnreadable = false;
    std::string m_serial;
    std::string m_license;
    std::string m_notification;
    std::string m_isEditable;
    std::optional<bool> m_autoResolveIP;
};

} // namespace kpl
