#pragma once
// kpl::kplIAccount: one saved server connection as the login screens see it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kpl {

class kplIAccount {
public:
    using Bytes = std::vector<std::uint8_t>;

    virtual ~kplIAccount() = default;

    virtual std::string name() const = 0;
    virtual void set_name(std::string value) = 0;
    virtual std::string host() const = 0;
    virtual void set_host(std::string value) = 0;
    virtual std::string user() const = 0;
    virtual void set_user(std::string value) = 0;
    virtual std::string password() const = 0;
    virtual void set_password(std::string value) = 0;
    virtual bool isFavorite() const = 0;
    virtual void set_isFavorite(bool value) = 0;
    virtual std::string color() const = 0;
    virtual void set_color(std::string value) = 0;
    virtual std::string colorName() const = 0;
    virtual void set_colorName(std::string value) = 0;
    virtual std::optional<Bytes> image() const = 0;
    virtual void set_image(std::optional<Bytes> value) = 0;
    virtual std::string serial() const = 0;
    virtual void set_serial(std::string value) = 0;
    virtual std::string license() const = 0;
    virtual void set_license(std::string value) = 0;
    virtual std::string notification() const = 0;
    virtual void set_notification(std::string value) = 0;
    virtual std::string isEditable() const = 0;
    virtual void set_isEditable(std::string value) = 0;
    virtual std::optional<bool> autoResolveIP() const = 0;
    virtual void set_autoResolveIP(std::optional<bool> value) = 0;
    // A password was saved but cannot be read (password() is empty): it must be typed
    // again. Not stored; an account that does not keep it has none.
    virtual bool passwordUnreadable() const { return false; }
    virtual void set_passwordUnreadable(bool) {}
};

} // namespace kpl
