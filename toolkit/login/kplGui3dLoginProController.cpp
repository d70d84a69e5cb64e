#include "toolkit/login/kplGui3dLoginProController.h"

#include "core/Console.h"
#include "engine/Color32.h"
#include "engine/Component.h"
#include "engine/render/Texture2D.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/classic/kplIGui3dBarController.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplMathUtility.h"
#include "toolkit/login/kplIGui3dLogin2ItemController.h"

#include <exception>
#include <utility>

namespace {

engine::Color ReadColor(const std::string& text, const char* field) {
    try {
        return kplMathUtility::ColorFromHex(text);
    } catch (const std::exception&) {
        kpl::Console::WriteLine(std::string("kplGui3dLoginPro: the ") + field +
                                " of a connection is not a hexadecimal colour; using white");
        return engine::Color(1, 1, 1, 1);
    }
}

std::shared_ptr<engine::Texture2D> DefaultPicture() {
    kplIGui3dSkinPro* skin = kplGui3dSystem::skin();
    return skin ? skin->tavBackgroundgButtonLogin() : nullptr;
}

} // namespace

kplGui3dLoginProLogin::kplGui3dLoginProLogin(std::string connectionName, std::string hostAddress, std::string userName,
                                             std::string userPassword, bool isFavorite, std::string color,
                                             std::string colorName, std::optional<std::vector<std::uint8_t>> image)
    : m_connectionName(std::move(connectionName)), m_hostAddress(std::move(hostAddress)),
      m_userName(std::move(userName)), m_userPassword(std::move(userPassword)), m_isFavorite(isFavorite),
      m_color(std::move(color)), m_colorName(std::move(colorName)), m_image(std::move(image)) {}

std::string kplGui3dLoginProLogin::ToString() const {
    return "[Login: connectionName=" + m_connectionName + ", hostAddress=" + m_hostAddress +
           ", userName=" + m_userName + ", isFavorite=" + (m_isFavorite ? "True" : "False") + ", color=" + m_color +
           ", colorName=" + m_colorName + "]";
}

kplGui3dLoginProController::kplGui3dLoginProController() = default;
kplGui3dLoginProController::~kplGui3dLoginProController() = default;

void kplGui3dLoginProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    if (!behaviour) return;
    m_base->onAwake(behaviour->sceneObject());
    if (kplIGui3dBarController* bar = m_base->titleBar())
        if (kplIGui3dButtonController* logo = bar->center()) logo->onClickedCallback().Clear();
    m_base->onRemoveCallback() += [this](kplIGui3dLogin2Controller*, kplIGui3dLogin2ItemController* row) {
        if (row && !m_onRemovedLoginCallback.Empty()) m_onRemovedLoginCallback(this, record(*row->properties()));
    };
    m_base->onChangedCallback() +=
        [this](kplIGui3dLogin2Controller*, kplIGui3dLogin2ItemController* row, const kplLogin2ItemProperties& old) {
            if (row && !m_onChangeLoginCallback.Empty())
                m_onChangeLoginCallback(this, record(*row->properties()), record(old));
        };
    m_base->onFavoriteCallback() += [this](kplIGui3dLogin2Controller*, kplIGui3dLogin2ItemController* row) {
        if (row && !m_onFavoriteCallback.Empty()) m_onFavoriteCallback(this, record(*row->properties()));
    };
    m_base->onStartLoginCallback() += [this](kplIGui3dLogin2Controller*, kplIGui3dLogin2ItemController* row) {
        if (row && !m_onConnectLoginCallback.Empty()) m_onConnectLoginCallback(this, record(*row->properties()));
    };
    m_zHeight = m_base->zHeight();
}

void kplGui3dLoginProController::onDestroy() { m_base->onDestroy(); }

bool kplGui3dLoginProController::RemoveLogin(const std::string& connectionName) {
    return m_base->RemoveLogin(connectionName);
}

std::string kplGui3dLoginProController::AddLogin(const Login& login) {
    auto props = std::make_shared<kplLogin2ItemProperties>();
    props->name = login.connectionName();
    props->host = login.hostAddress();
    props->user = login.userName();
    props->password = login.userPassword();
    props->favorite = login.isFavorite();
    props->color = ReadColor(login.color(), "color");
    props->nameColor = ReadColor(login.colorName(), "colorName");
    props->texture = DefaultPicture();
    if (login.image() && !login.image()->empty()) {
        auto texture = engine::Texture2D::Create(2, 2, engine::TextureFormat::RGB24, false);
        std::string error;
        if (texture && texture->LoadImage(*login.image(), &error))
            props->texture = texture;
        else
            kpl::Console::WriteLine("kplGui3dLoginPro: the picture of a connection does not decode (" + error +
                                    "); using the default picture");
    }
    kplIGui3dLogin2ItemController* row = m_base->AddLogin(props);
    return row ? row->properties()->name : std::string();
}

kplGui3dLoginProController::Login kplGui3dLoginProController::record(const kplLogin2ItemProperties& p) {
    ++m_recordsBuilt;
    return ToLogin(p);
}

kplGui3dLoginProController::Login kplGui3dLoginProController::ToLogin(const kplLogin2ItemProperties& p) {
    std::optional<std::vector<std::uint8_t>> image;
    if (p.texture && p.texture != DefaultPicture()) image = p.texture->EncodeToPNG();
    return Login(p.name, p.host, p.user, p.password, p.favorite, kplMathUtility::ColorToHex(engine::Color32(p.color)),
                 kplMathUtility::ColorToHex(engine::Color32(p.nameColor)), std::move(image));
}
