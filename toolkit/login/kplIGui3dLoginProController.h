#pragma once
// kplIGui3dLoginProController: the saved-connection list of the newer widget set (see
// kplGui3dLoginProController): the classic connection list dealt with in plain
// connection records.
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class kplIGui3dLoginProController;

// One connection as the owner gives and receives it; a record never changes. Colours are
// eight hexadecimal digits RRGGBBAA; the image is an encoded picture (PNG or JPEG when
// given, PNG when reported), none for the default picture.
class kplGui3dLoginProLogin {
public:
    kplGui3dLoginProLogin(std::string connectionName, std::string hostAddress, std::string userName,
                          std::string userPassword, bool isFavorite, std::string color, std::string colorName,
                          std::optional<std::vector<std::uint8_t>> image);

    const std::string& connectionName() const { return m_connectionName; }
    const std::string& hostAddress() const { return m_hostAddress; }
    const std::string& userName() const { return m_userName; }
    const std::string& userPassword() const { return m_userPassword; }
    bool isFavorite() const { return m_isFavorite; }
    const std::string& color() const { return m_color; }
    const std::string& colorName() const { return m_colorName; }
    const std::optional<std::vector<std::uint8_t>>& image() const { return m_image; }

    // One line "[Login: connectionName=…, hostAddress=…, userName=…, isFavorite=…,
    // color=…, colorName=…]"; never the password or the picture.
    std::string ToString() const;

private:
    std::string m_connectionName;
    std::string m_hostAddress;
    std::string m_userName;
    std::string m_userPassword;
    bool m_isFavorite;
    std::string m_color;
    std::string m_colorName;
    std::optional<std::vector<std::uint8_t>> m_image;
};

using kplGui3dLoginProEvent =
    kpl::Delegate<void(kplIGui3dLoginProController* sender, const kplGui3dLoginProLogin& login)>;
using kplGui3dLoginProChangeEvent = kpl::Delegate<void(
    kplIGui3dLoginProController* sender, const kplGui3dLoginProLogin& newLogin, const kplGui3dLoginProLogin& oldLogin)>;

class kplIGui3dLoginProController : public virtual kplIGui3dBaseController {
public:
    ~kplIGui3dLoginProController() override = default;

    // Removes the first connection of that name (raising onRemovedLoginCallback); false
    // when there is none.
    virtual bool RemoveLogin(const std::string& connectionName) = 0;
    // Adds a row for the connection and returns the (unique) name it got.
    virtual std::string AddLogin(const kplGui3dLoginProLogin& login) = 0;
    virtual kplGui3dLoginProEvent& onConnectLoginCallback() = 0;
    virtual kplGui3dLoginProEvent& onRemovedLoginCallback() = 0;
    virtual kplGui3dLoginProEvent& onFavoriteCallback() = 0;
    virtual kplGui3dLoginProChangeEvent& onChangeLoginCallback() = 0;
};
