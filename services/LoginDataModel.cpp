#include "services/LoginDataModel.h"

#include "core/Console.h"
#include "core/kplException.h"
#include "engine/render/Texture2D.h"
#include "platform/StringCompare.h"
#include "toolkit/core/kplMathUtility.h"
#include "toolkit/core/kplResourcesBuilder.h"

#include <fmt/format.h>

namespace {

// A flag stored as text: on unless the text is "false" in any letter case.
bool FlagOn(const std::string& text) { return !platform::EqualsOrdinalIgnoreCase(text, "false"); }

engine::Color32 ColorOf(const std::string& text, const std::string& fallback, std::string_view what,
                        const std::string& account) {
    try {
        return engine::Color32(kplMathUtility::ColorFromHex(text));
    } catch (const std::exception&) {
        kpl::Console::WriteLine(fmt::format("LoginDataModel: the {} of the account \"{}\" is no colour; the default "
                                            "is shown",
                                            what, account));
    }
    try {
        return engine::Color32(kplMathUtility::ColorFromHex(fallback));
    } catch (const std::exception&) {
        return engine::Color32(255, 255, 255, 255);
    }
}

} // namespace

LoginDataModel::LoginDataModel(std::string name, std::string host, std::string password, std::string username,
                               engine::Color32 imageColor, engine::Color32 textColor, Texture image, bool isFavorite,
                               bool notificationEnabled, bool isEditable, bool autoResolveIP)
    : m_name(std::move(name)), m_host(std::move(host)), m_password(std::move(password)),
      m_username(std::move(username)), m_imageColor(imageColor), m_textColor(textColor), m_image(std::move(image)),
      m_isFavorite(isFavorite), m_notificationEnabled(notificationEnabled), m_isEditable(isEditable),
      m_autoResolveIP(autoResolveIP) {}

kpl::kplAccount LoginDataModel::ConvertTo_kplAccount() const {
    kpl::kplAccount account;
    account.set_name(m_name);
    account.set_host(m_host);
    account.set_user(m_username);
    account.set_password(m_password);
    account.set_color(kplMathUtility::ColorToHex(m_imageColor));
    account.set_colorName(kplMathUtility::ColorToHex(m_textColor));
    if (m_image) {
        std::vector<std::uint8_t> png = m_image->EncodeToPNG();
        if (!png.empty()) account.set_image(std::move(png));
    }
    account.set_isFavorite(m_isFavorite);
    account.set_notification(m_notificationEnabled ? "true" : "false");
    account.set_isEditable(m_isEditable ? "true" : "false");
    account.set_autoResolveIP(m_autoResolveIP);
    account.set_serial("");
    account.set_license("");
    return account;
}

LoginDataModel LoginDataModel::FromAccount(const kpl::kplIAccount& account, bool alwaysAutoResolveIP) {
    const std::string name = account.name();
    Texture image;
    if (const auto bytes = account.image(); bytes && !bytes->empty())
        image = kplResourcesBuilder::BuildTexture2D(bytes);
    return LoginDataModel(name, account.host(), account.password(), account.user(),
                          ColorOf(account.color(), kpl::kplAccount::COLOR(), "picture colour", name),
                          ColorOf(account.colorName(), kpl::kplAccount::COLORNAME(), "name colour", name),
                          std::move(image), account.isFavorite(), FlagOn(account.notification()),
                          FlagOn(account.isEditable()), alwaysAutoResolveIP || account.autoResolveIP().value_or(false));
}
