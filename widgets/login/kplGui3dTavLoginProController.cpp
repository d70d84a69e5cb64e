#include "widgets/login/kplGui3dTavLoginProController.h"

#include "core/Console.h"
#include "core/storage/kplAccount.h"
#include "engine/Component.h"
#include "engine/Transform.h"
#include "services/LoginDataModel.h"
#include "services/vnFactory.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dScrollBarProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplMathUtility.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/login/kplGui3dTavLoginProParts.h"
#include "widgets/login/kplIGui3dTavLoginRowProController.h"

#include <exception>
#include <utility>

using engine::Vector3;
using E = kplEGui3dSkinPro;
using SD = kplSelectionManager::SelectionDataPtr;
using Parts = kplGui3dTavLoginProParts;

namespace {

kplGui3dTavLoginProController::PanelsCreator& Panels() {
    static kplGui3dTavLoginProController::PanelsCreator creator;
    return creator;
}

E Edition() {
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    return skin ? skin->eSkin() : E::Unknown;
}

} // namespace

void kplGui3dTavLoginProController::InstallPanels(PanelsCreator creator) { Panels() = std::move(creator); }

kplGui3dTavLoginProController::kplGui3dTavLoginProController() = default;
kplGui3dTavLoginProController::~kplGui3dTavLoginProController() = default;

void kplGui3dTavLoginProController::onAwake(engine::Component* component) {
    m_behaviour = component;
    m_accounts = kpl::kplAccounts();
    m_baseItem.onAwake(component);
    kplIGui3dItem* base = m_baseItem.item();
    if (!base) return;
    kplGui3dPanelParts::Follow(*base, {.layout = [this] { update_presentation(); },
                                       .layer = [this](int layer) { onLayerChanged(layer); },
                                       .transparency = [this](float t) { onTransparencyChanged(t); }});
    m_baseItem.onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;

    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    kplGui3dTavLoginProParts::PrepareBase(m_baseItem);

    // the bar
    m_bar = kplGui3dTavLoginProParts::CreateBar(*base);
    kplIGui3dItem* bar = m_bar ? m_bar->item() : nullptr;
    if (bar) {
        // the add button
        m_editButton = kplGui3dTavLoginProParts::CreateAddButton(*bar);
        if (m_editButton)
            m_editButton->onClickedCallback() += [this](kplIGui3dButtonProController*) { onAddClicked(); };

        // the logo
        m_logoButton = kpl::Stage::Gui::System::CreateImageRef();
        if (kplIGui3dImageProController* logo = m_logoButton.get(); logo && logo->item()) {
            kplIGui3dItem* item = logo->item();
            if (kplIGui3dMesh* mesh = item->mesh()) mesh->set_color(engine::Color::clear());
            item->transform()->SetParent(bar->transform(), false);
            item->set_layer(bar->layer());
            if (skin) logo->set_image(skin->logoTexture());
            logo->set_imageColor(engine::Color::white());
            item->set_name("_logoButton");
            if (kplIGui3dMeshText* label = logo->text()) {
                label->set_text("");
                label->Update();
            }
            logo->set_letterBox(true);
            kplSelectionCallbacks* callbacks = item->selectionCallbacks();
            callbacks->set_enableLongDown(true);
            callbacks->onDownCallback() += [this](const SD&) {
                if (!logo_tints()) return;
                if (kplIGui3dSkinPro* s = kplGui3dPanelParts::skin(); s && m_logoButton)
                    m_logoButton->set_imageColor(s->tavSelectionColor());
            };
            callbacks->onUpCallback() += [this](const SD&) {
                if (m_logoButton) m_logoButton->set_imageColor(engine::Color::white());
            };
            callbacks->onLongDownCallback() += [this](const SD&) { CreateDebugWindow(); };
            logo->Update();
        }
    }

    // the list
    m_list = kplGui3dTavLoginProParts::CreateList(*base);

    // the settings button
    if (bar) {
        m_settingButton = kplGui3dTavLoginProParts::CreateSettingButton(*bar);
        if (m_settingButton)
            m_settingButton->onClickedCallback() += [this](kplIGui3dButtonProController*) { createSettingLogin(); };
    }

    if (Panels()) m_panels = Panels()(*this);
    LoadAccountList(false);
    m_zHeight = 0;
}

void kplGui3dTavLoginProController::onDestroy() {
    m_panels.reset();
    m_baseItem.onDestroy();
}

bool kplGui3dTavLoginProController::logo_tints() const {
    const E edition = Edition();
    return edition != E::Morlanda && edition != E::Morlanda_Quintel;
}

void kplGui3dTavLoginProController::set_onConnectLoginCallback(kplIGui3dTavLoginProConnectionEvent h) {
    m_onConnectLoginCallback = std::move(h);
}
void kplGui3dTavLoginProController::set_onEnterInEditMode(kplIGui3dTavLoginProConnectionEvent h) {
    m_onEnterInEditMode = std::move(h);
}
void kplGui3dTavLoginProController::set_onEditSetting(kplIGui3dTavLoginProEvent h) { m_onEditSetting = std::move(h); }
void kplGui3dTavLoginProController::set_onSaveAccount(kplIGui3dTavLoginProEvent h) { m_onSaveAccount = std::move(h); }
void kplGui3dTavLoginProController::set_onRemoveLogin(kplIGui3dTavLoginProEvent h) { m_onRemoveLogin = std::move(h); }
void kplGui3dTavLoginProController::set_onChangePin(kplIGui3dTavLoginProEvent h) { m_onChangePin = std::move(h); }

void kplGui3dTavLoginProController::raise_save_account() {
    if (!m_onSaveAccount.Empty()) m_onSaveAccount(this);
}
void kplGui3dTavLoginProController::raise_remove_login(const LoginDataModel&) {
    if (!m_onRemoveLogin.Empty()) m_onRemoveLogin(this);
}
void kplGui3dTavLoginProController::raise_edit_setting() {
    if (!m_onEditSetting.Empty()) m_onEditSetting(this);
}
void kplGui3dTavLoginProController::raise_change_pin() {
    if (!m_onChangePin.Empty()) m_onChangePin(this);
}

void kplGui3dTavLoginProController::set_customAppSettings(std::shared_ptr<::customAppSettings> settings) {
    m_customAppSettings = std::move(settings);
}

void kplGui3dTavLoginProController::ClosePinPopUp() {
    if (m_panels) m_panels->ClosePinPopUp();
}

std::vector<kplIGui3dTavLoginRowProController*> kplGui3dTavLoginProController::rows() const {
    return kplGui3dTavLoginProParts::Rows(m_list.get());
}

void kplGui3dTavLoginProController::update_presentation() {
    kplIGui3dItem* base = m_baseItem.item();
    if (!base) return;
    m_bkgColorA = true;
    const Vector3 size = base->size();
    const float W = size.x, H = size.y;
    const float R = vnUtility::CalculateHeightRow(0);
    const float z0 = base->transform()->localPosition().z;

    kplIGui3dItem* bar = m_bar ? m_bar->item() : nullptr;
    if (bar) {
        bar->set_size({W, R, 0});
        bar->transform()->set_localPosition({0, 0, z0 - 0.05f});
    }
    const float B = bar ? bar->size().y : R;
    const float barW = bar ? bar->size().x : W;
    const float barY = bar ? bar->transform()->localPosition().y : 0;

    kplGui3dTavLoginProParts::PlaceBarButton(m_editButton.get(), B, barW - B, barY);
    if (kplIGui3dImageProController* logo = m_logoButton.get(); logo && logo->item()) {
        const Vector3 logoSize{barW / 3, B, 0};
        kplGui3dTavLoginProParts::Place(logo, logoSize, (W - logoSize.x) * 0.5f, barY + (logoSize.y - B) * 0.5f,
                                        -0.001f);
        if (kplIGui3dMesh* mesh = logo->item()->mesh()) mesh->set_scale(vnUtility::CalculateScale(logoSize, 1));
        logo->Update();
    }

    kplIGui3dListProController* list = m_list.get();
    kplIGui3dItem* listItem = list ? list->item() : nullptr;
    if (listItem) {
        listItem->set_size({W, H - B, 0});
        listItem->transform()->set_localPosition({0, -B, z0 - 0.001f});
    }
    if (Edition() == E::Morlanda) m_loginItemSizeY = 1.3f * R;

    if (list) kplGui3dTavLoginProParts::LayoutRows(*list, rows(), m_loginItemSizeY);
    kplGui3dTavLoginProParts::PlaceBarButton(m_settingButton.get(), B, 0, barY);
    if (m_panels) m_panels->LayoutDebugWindow();
    if (list) list->Update();
    if (m_panels) {
        m_panels->LayoutNumericPad();
        m_panels->setBlur();
    }
}

void kplGui3dTavLoginProController::LoadAccountList(bool) {
    if (kplIGui3dListProController* list = m_list.get()) list->RemoveAllItems(true);
    m_accounts.LoadStorage();
    for (const auto& account : m_accounts.allAccounts()) {
        if (!account) continue;
        const LoginDataModel record = LoginDataModel::FromAccount(*account);
        addLogin(record.name(), record.host(), record.username(), record.password(), record.image(), record.textColor(),
                 record.imageColor(), record.isFavorite(), record.notificationEnabled(), record.isEditable(),
                 record.autoResolveIP());
    }
    update_presentation();
}

kplIGui3dTavLoginRowProController*
kplGui3dTavLoginProController::addLogin(const std::string& name, const std::string& ip, const std::string& username,
                                        const std::string& password, std::shared_ptr<engine::Texture2D> image,
                                        engine::Color32 nameColor, engine::Color32 imageColor, bool isFavourite,
                                        bool isNotificationEnabled, bool isEditable, bool autoResolveIP) {
    kplIGui3dListProController* list = m_list.get();
    if (!list) return nullptr;
    Parts::RowHandlers handlers;
    handlers.shown = [this](kplIGui3dTavLoginRowProController* r) { onRowShowAnimation(r); };
    handlers.edit = [this](const LoginDataModel& record) { createEditLogin("Edit ", record, true); };
    handlers.login = [this](const LoginDataModel& record) {
        // No stored password (it could not be read, say under a damaged key): the editor
        // asks for it; an empty one is never sent in its place.
        if (record.password().empty()) {
            kpl::Console::WriteLine("The saved connection has no readable password: the editor asks for it");
            createEditLogin("Edit ", record, true);
            return;
        }
        if (!m_onConnectLoginCallback.Empty()) m_onConnectLoginCallback(this, &record);
    };
    return Parts::AddRow(*list, "kplGui3dTavLoginProController", m_accounts, std::move(handlers), name, ip, username,
                         password, std::move(image), nameColor, imageColor, isFavourite, isNotificationEnabled,
                         isEditable, autoResolveIP);
}

void kplGui3dTavLoginProController::onRowShowAnimation(kplIGui3dTavLoginRowProController* shown) {
    Parts::HideOtherRows(rows(), shown);
}

void kplGui3dTavLoginProController::onAddClicked() {
    const bool duna = Edition() == E::dunaLoft;
    engine::Color32 imageColor{0, 0, 0, 0};
    engine::Color32 textColor{255, 255, 255, 255};
    try {
        if (!duna) imageColor = kplGui3dTavLoginProParts::HexColor(kpl::kplAccount::COLOR());
        textColor = kplGui3dTavLoginProParts::HexColor(kpl::kplAccount::COLORNAME());
    } catch (const std::exception&) {
        kpl::Console::WriteLine("kplGui3dTavLoginProController: the default account colours are no colours");
    }
    const LoginDataModel record("New account", "", "", "", imageColor, textColor, nullptr, false, true, true, false);
    createEditLogin(vnUtility::Translate("New account"), record, false);
}

void kplGui3dTavLoginProController::createEditLogin(const std::string& title, const LoginDataModel& loginData,
                                                    bool isEditMode) {
    m_accounts.LoadStorage();
    if (!m_onEnterInEditMode.Empty()) m_onEnterInEditMode(this, &loginData);
    if (m_panels) m_panels->createEditLogin(title, loginData, isEditMode);
}

void kplGui3dTavLoginProController::createSettingLogin() {
    if (!m_onEnterInEditMode.Empty()) m_onEnterInEditMode(this, nullptr);
    m_bkgColorA = true;
    if (m_panels) m_panels->createSettingLogin();
}

void kplGui3dTavLoginProController::CreateDebugWindow() {
    if (m_panels) m_panels->CreateDebugWindow();
}

std::array<kplIGui3dBaseController*, 5> kplGui3dTavLoginProController::parts() const {
    return kplGui3dPanelParts::PartsOf(m_bar, m_list, m_editButton, m_logoButton, m_settingButton);
}

void kplGui3dTavLoginProController::onLayerChanged(int layer) {
    if (m_panels) m_panels->onLayerChanged(layer);
    kplGui3dPanelParts::MoveToLayer(m_baseItem.item(), layer);
    kplGui3dPanelParts::MoveToLayer(parts(), layer);
}

void kplGui3dTavLoginProController::onTransparencyChanged(float transparency) {
    if (m_panels) m_panels->onTransparencyChanged(transparency);
    if (kplIGui3dItem* base = m_baseItem.item()) base->set_transparency(transparency);
    kplGui3dPanelParts::SetTransparency(parts(), transparency);
}
