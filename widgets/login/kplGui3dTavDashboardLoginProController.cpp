#include "widgets/login/kplGui3dTavDashboardLoginProController.h"

#include "core/Console.h"
#include "core/storage/kplAccount.h"
#include "engine/Component.h"
#include "engine/Transform.h"
#include "services/LoginDataModel.h"
#include "services/vnFactory.h"
#include "services/vnUtility.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/login/kplGui3dTavLoginProPanels.h"
#include "widgets/login/kplGui3dTavLoginProParts.h"
#include "widgets/login/kplIGui3dTavLoginRowProController.h"

#include <exception>
#include <utility>

using engine::Vector3;
using Parts = kplGui3dTavLoginProParts;

kplGui3dTavDashboardLoginProController::kplGui3dTavDashboardLoginProController() = default;
kplGui3dTavDashboardLoginProController::~kplGui3dTavDashboardLoginProController() = default;

void kplGui3dTavDashboardLoginProController::onAwake(engine::Component* component) {
    m_behaviour = component;
    m_accounts = kpl::kplAccounts();
    m_baseItem.onAwake(component);
    kplIGui3dItem* base = m_baseItem.item();
    if (!base) return;
    kplGui3dPanelParts::Follow(*base, {.layout = [this] { update_presentation(); },
                                       .layer = [this](int layer) { onLayerChanged(layer); },
                                       .transparency = [this](float t) { onTransparencyChanged(t); }});
    m_baseItem.onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    Parts::PrepareBase(m_baseItem);
    // The column stands over the camera's background picture (a map project's plan):
    // opaque, so that picture never shows through its bar and its translucent list.
    if (kplIGui3dMesh* mesh = base->mesh()) {
        mesh->set_color(engine::Color::black());
        mesh->Update();
    }

    m_bar = Parts::CreateBar(*base);
    kplIGui3dItem* bar = m_bar ? m_bar->item() : nullptr;
    if (bar) {
        m_editButton = Parts::CreateAddButton(*bar);
        if (m_editButton)
            m_editButton->onClickedCallback() += [this](kplIGui3dButtonProController*) { onAddClicked(); };
    }
    m_list = Parts::CreateList(*base);
    if (bar) {
        m_settingButton = Parts::CreateSettingButton(*bar);
        if (m_settingButton)
            m_settingButton->onClickedCallback() += [this](kplIGui3dButtonProController*) { createSettingLogin(); };
    }

    m_panels = std::make_unique<kplGui3dTavLoginProPanels>(*this, kplGui3dTavLoginProPanels::Options::Dashboard());
    LoadAccountList(false);
    m_zHeight = 0;
}

void kplGui3dTavDashboardLoginProController::onDestroy() {
    m_panels.reset();
    m_baseItem.onDestroy();
}

void kplGui3dTavDashboardLoginProController::set_onConnectLoginCallback(
    kplIGui3dTavDashboardLoginProConnectionEvent h) {
    m_onConnectLoginCallback = std::move(h);
}
void kplGui3dTavDashboardLoginProController::set_onEnterInEditMode(kplIGui3dTavDashboardLoginProConnectionEvent h) {
    m_onEnterInEditMode = std::move(h);
}
void kplGui3dTavDashboardLoginProController::set_onEditSetting(kplIGui3dTavDashboardLoginProEvent h) {
    m_onEditSetting = std::move(h);
}
void kplGui3dTavDashboardLoginProController::set_onSaveAccount(kplIGui3dTavDashboardLoginProEvent h) {
    m_onSaveAccount = std::move(h);
}
void kplGui3dTavDashboardLoginProController::set_onRemoveLogin(kplIGui3dTavDashboardLoginProConnectionEvent h) {
    m_onRemoveLogin = std::move(h);
}
void kplGui3dTavDashboardLoginProController::set_onChangePin(kplIGui3dTavDashboardLoginProEvent h) {
    m_onChangePin = std::move(h);
}

void kplGui3dTavDashboardLoginProController::raise_save_account() {
    if (!m_onSaveAccount.Empty()) m_onSaveAccount(this);
}
void kplGui3dTavDashboardLoginProController::raise_remove_login(const LoginDataModel& removed) {
    if (!m_onRemoveLogin.Empty()) m_onRemoveLogin(this, &removed);
}
void kplGui3dTavDashboardLoginProController::raise_edit_setting() {
    if (!m_onEditSetting.Empty()) m_onEditSetting(this);
}
void kplGui3dTavDashboardLoginProController::raise_change_pin() {
    if (!m_onChangePin.Empty()) m_onChangePin(this);
}

void kplGui3dTavDashboardLoginProController::ClosePinPopUp() {
    if (m_panels) m_panels->ClosePinPopUp();
}

std::vector<kplIGui3dTavLoginRowProController*> kplGui3dTavDashboardLoginProController::rows() const {
    return Parts::Rows(m_list.get());
}

void kplGui3dTavDashboardLoginProController::update_presentation() {
    kplIGui3dItem* base = m_baseItem.item();
    if (!base) return;
    m_bkgColorA = true;
    const Vector3 size = base->size();
    const float W = size.x, H = size.y;
    const float R = vnUtility::CalculateHeightRow(0);

    kplIGui3dItem* bar = m_bar ? m_bar->item() : nullptr;
    if (bar) {
        bar->set_size({W, R, 0});
        bar->transform()->set_localPosition({0, 0, -0.05f});
    }
    const float B = bar ? bar->size().y : R;
    const float barW = bar ? bar->size().x : W;
    const float barY = bar ? bar->transform()->localPosition().y : 0;
    Parts::PlaceBarButton(m_editButton.get(), B, barW - B, barY);

    kplIGui3dListProController* list = m_list.get();
    if (kplIGui3dItem* listItem = list ? list->item() : nullptr) {
        listItem->set_size({W, H - B, 0});
        listItem->transform()->set_localPosition({0, -B, -0.001f});
    }
    if (const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin(); skin && skin->eSkin() == kplEGui3dSkinPro::Morlanda)
        m_loginItemSizeY = 1.3f * R;
    if (list) kplGui3dTavLoginProParts::LayoutRows(*list, rows(), m_loginItemSizeY);
    Parts::PlaceBarButton(m_settingButton.get(), B, 0, barY);
    if (list) list->Update();
    if (m_panels) {
        m_panels->LayoutNumericPad();
        m_panels->LayoutFullView();
    }
}

void kplGui3dTavDashboardLoginProController::LoadAccountList(bool) {
    if (kplIGui3dListProController* list = m_list.get()) list->RemoveAllItems(true);
    m_accounts.LoadStorage();
    for (const auto& account : m_accounts.allAccounts()) {
        if (!account) continue;
        const LoginDataModel record = LoginDataModel::FromAccount(*account, true);
        addLogin(record.name(), record.host(), record.username(), record.password(), record.image(), record.textColor(),
                 record.imageColor(), record.isFavorite(), record.notificationEnabled(), record.isEditable());
    }
    update_presentation();
}

kplIGui3dTavLoginRowProController* kplGui3dTavDashboardLoginProController::addLogin(
    const std::string& name, const std::string& ip, const std::string& username, const std::string& password,
    std::shared_ptr<engine::Texture2D> image, engine::Color32 nameColor, engine::Color32 imageColor, bool isFavourite,
    bool isNotificationEnabled, bool isEditable) {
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
    return Parts::AddRow(*list, "kplGui3dTavDashboardLoginProController", m_accounts, std::move(handlers), name, ip,
                         username, password, std::move(image), nameColor, imageColor, isFavourite,
                         isNotificationEnabled, isEditable, true);
}

void kplGui3dTavDashboardLoginProController::onRowShowAnimation(kplIGui3dTavLoginRowProController* shown) {
    Parts::HideOtherRows(rows(), shown);
}

void kplGui3dTavDashboardLoginProController::onAddClicked() {
    engine::Color32 imageColor{255, 255, 255, 255};
    engine::Color32 textColor{255, 255, 255, 255};
    try {
        imageColor = Parts::HexColor(kpl::kplAccount::COLOR());
        textColor = Parts::HexColor(kpl::kplAccount::COLORNAME());
    } catch (const std::exception&) {
        kpl::Console::WriteLine("kplGui3dTavDashboardLoginProController: the default account colours are no colours");
    }
    const LoginDataModel record("New account", "", "", "", imageColor, textColor, nullptr, false, true, true, true);
    createEditLogin("New account", record, false);
}

void kplGui3dTavDashboardLoginProController::createEditLogin(const std::string& title, const LoginDataModel& loginData,
                                                             bool isEditMode) {
    m_accounts.LoadStorage();
    if (!m_onEnterInEditMode.Empty()) m_onEnterInEditMode(this, &loginData);
    if (m_panels) m_panels->createEditLogin(title, loginData, isEditMode);
}

void kplGui3dTavDashboardLoginProController::createSettingLogin() {
    if (!m_onEnterInEditMode.Empty()) m_onEnterInEditMode(this, nullptr);
    m_bkgColorA = true;
    if (m_panels) m_panels->createSettingLogin();
}

std::array<kplIGui3dBaseController*, 4> kplGui3dTavDashboardLoginProController::parts() const {
    return kplGui3dPanelParts::PartsOf(m_bar, m_list, m_editButton, m_settingButton);
}

void kplGui3dTavDashboardLoginProController::onLayerChanged(int layer) {
    if (m_panels) m_panels->onLayerChanged(layer);
    kplGui3dPanelParts::MoveToLayer(m_baseItem.item(), layer);
    kplGui3dPanelParts::MoveToLayer(parts(), layer);
}

void kplGui3dTavDashboardLoginProController::onTransparencyChanged(float transparency) {
    if (m_panels) m_panels->onTransparencyChanged(transparency);
    if (kplIGui3dItem* base = m_baseItem.item()) base->set_transparency(transparency);
    kplGui3dPanelParts::SetTransparency(parts(), transparency);
}
