#include "widgets/login/kplGui3dTavLoginProPanels.h"

#include "core/Console.h"
#include "core/storage/kplAccount.h"
#include "engine/Device.h"
#include "engine/Preferences.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "platform/StringCompare.h"
#include "services/customAppSettings.h"
#include "services/vnFactory.h"
#include "services/vnIMainController.h"
#include "services/vnNotificationManager.h"
#include "services/vnPinStore.h"
#include "services/vnQRCode.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dDropDownProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dTavCursorProController.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/core/kplIKeyboardManagerController.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/core/kplSystem.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "toolkit/video/kplIGui3dCameraSnapshotProController.h"
#include "widgets/entry/kplIGui3dTavNumericPadProController.h"
#include "widgets/entry/kplIGui3dTavPinButtonMatrixProController.h"
#include "widgets/entry/kplIGui3dTavRGBProController.h"
#include "widgets/login/kplGui3dTavLoginQRCode.h"
#include "widgets/login/kplIGui3dTavEditLoginProController.h"
#include "widgets/login/kplIGui3dTavLoginRowProController.h"
#include "widgets/login/kplIGui3dTavScreenOrientationSelectorProController.h"
#include "widgets/rows/kplIGui3dTavCustomRowProController.h"

#include <arpa/inet.h>

#include <charconv>
#include <cmath>
#include <exception>
#include <filesystem>

using engine::Vector3;
using kpl::Stage::Gui::System;
using E = EEditLoginRow;
using Action = kplKeyboardManagerControllerEKeybordAction;

namespace {

LoginDataModel EmptyRecord() {
    return LoginDataModel("", "", "", "", engine::Color32(0, 0, 0, 0), engine::Color32(255, 255, 255, 255), nullptr,
                          false, true, true, false);
}

kplIGui3dSkinPro* Skin() { return kplGui3dPanelParts::skin(); }

kplIGui3dItem* ItemOf(const kplIGui3dBaseController* c) { return c ? c->item() : nullptr; }

bool Mobile() { return engine::Device::isMobilePlatform(); }

// An icon record of a whole texture in the skin's default icon colour.
IconModel TextureIcon(std::shared_ptr<engine::Texture2D> texture, Vector3 size = {1, 1, 1}, Vector3 offset = {1, 1, 1},
                      std::optional<engine::Color32> color = std::nullopt) {
    IconModel icon;
    const kplIGui3dSkinPro* skin = Skin();
    const engine::Color32 c =
        color ? *color : (skin ? engine::Color32(skin->tavDefaultIconColor()) : engine::Color32(255, 255, 255, 255));
    icon.Init(std::move(texture), size, offset, c, nullptr, {0, 0, 0}, {0, 0, 0}, engine::Color32(0, 0, 0, 0), "",
              false, false, -1, EEditMode::Normal);
    return icon;
}

// The atlas cell "setting" of the skin's icon sheet as an icon record.
IconModel SettingIcon() {
    const kplIGui3dSkinPro* skin = Skin();
    const std::shared_ptr<kplGui3dAtlas> atlas = skin ? skin->icons() : nullptr;
    if (!atlas) return TextureIcon(nullptr);
    const engine::Vector4 cell = atlas->Get("setting");
    return TextureIcon(atlas->texture(), {cell.x, cell.y, 0}, {cell.z, cell.w, 0});
}

void SetLabel(kplIGui3dTavCustomRowProController& row, const std::string& key) {
    if (kplIGui3dMeshText* text = row.text()) {
        text->set_text(vnUtility::Translate(key));
        text->Update();
    }
}

// rule A: -1 and 0 off, 1 on; rule B: 0 off, 1 and -1 on; anything else: no picture.
void InitialFlag(kplIGui3dTavCustomRowProController& row, int stored, bool ruleB) {
    if (stored == 1 || (ruleB && stored == -1))
        row.setFlagValue(true);
    else if (stored == 0 || (!ruleB && stored == -1))
        row.setFlagValue(false);
}

// A custom app data text that decides a switch ("1" on, anything else off).
std::optional<bool> CustomFlag(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return text == "1";
}

int IntOr0(const std::string& text) {
    int v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() ? v : 0;
}

void SavePreferences() {
    if (!engine::Preferences::Save())
        kpl::Console::WriteLine("kplGui3dTavLoginProPanels: the preferences could not be saved");
}

void SetPref(const char* key, int value) {
    engine::Preferences::SetInt(key, value);
    SavePreferences();
}

std::string OrientationName(EVnScreenOrientation o) { return ToString(o); }

// The world size of what the main GUI camera shows: the whole screen.
Vector3 ViewSize() {
    if (kplIGui3dOrthogonalCameraProController* camera = System::mainCamera()) {
        const Vector3 view = camera->worldViewDelta();
        return {view.x, view.y, 0};
    }
    return {vnScreen::AppWidth(), vnScreen::AppHeight(), 0};
}

// Sizes a pop-up to the whole camera view in custom-size mode, app-aligned, at local z.
void CoverView(kplIGui3dTavPopUpProController& popUp, float z) {
    kplIGui3dItem* item = popUp.item();
    if (!item) return;
    popUp.set_customSize(true);
    item->set_size(ViewSize());
    item->AlignToScreen(vnScreen::AlignmentMode());
    const Vector3 p = item->transform()->localPosition();
    item->transform()->set_localPosition({p.x, p.y, z});
}

float LocalZ(const kplIGui3dBaseController* c) {
    const kplIGui3dItem* item = ItemOf(c);
    return item ? item->transform()->localPosition().z : 0;
}

} // namespace

kplGui3dTavLoginProPanels::Options kplGui3dTavLoginProPanels::Options::Dashboard() {
    Options o;
    o.fullView = true;
    o.editorDepth = 0.04f;
    o.newConnectionRows = {E::Title,     E::AutoSearch, E::IpAddress,  E::Username,    E::Password,
                           E::ColorText, E::Photo,      E::ColorImage, E::QRCodeAccess};
    o.editConnectionRows = o.newConnectionRows;
    o.editConnectionRows.push_back(E::DeleteLogin);
    o.settingRows = {E::AppVersion,
                     E::Pin,
                     E::ScreenOrientation,
                     E::AlwaysOnScreen,
                     E::AutoLogoutOnUpToBackground,
                     E::UseFX,
                     E::PowerConsumption,
                     E::ScaleSize,
                     E::IsArabic,
                     E::AutoResolveIP,
                     E::IdleTime,
                     E::ScreenWidth,
                     E::ScreenHeight,
                     E::ForceExit,
                     E::MultiTAV};
    o.qrKeepsEditorOpen = true;
    o.translateChoices = false;
    o.scaleSizeLabel = "Display size";
    return o;
}

kplGui3dTavLoginProPanels::kplGui3dTavLoginProPanels(kplIGui3dTavLoginProPanelsHost& screen)
    : kplGui3dTavLoginProPanels(screen, Options{}) {}

kplGui3dTavLoginProPanels::kplGui3dTavLoginProPanels(kplIGui3dTavLoginProPanelsHost& screen, Options options)
    : m_screen(screen), m_options(std::move(options)), m_loginData(EmptyRecord()), m_old(EmptyRecord()) {}

kplGui3dTavLoginProPanels::~kplGui3dTavLoginProPanels() {
    // The screen is going: its pop-ups and windows go with it, and none of their handlers
    // (which reach this object) runs any more.
    kplIGui3dTavPopUpProController* child = m_popUpChild.get();
    close_child_pop_up();
    if (kplIGui3dItem* item = ItemOf(child)) item->gameObject()->Destroy();
    for (kplIGui3dTavPopUpProController* popUp : {m_popUpEdit.get(), m_popUpOrientation.get(), m_popUpPin.get()}) {
        if (!popUp) continue;
        popUp->onClosePopUp().Clear();
        popUp->onClickBack().Clear();
    }
    if (kplIGui3dTavScreenOrientationSelectorProController* selector = m_orientationSelector.get())
        selector->onChangeRotation().Clear();
    if (kplIGui3dTavNumericPadProController* pad = m_numericPad.get()) {
        pad->onCloseNumericPad().Clear();
        pad->onSaveNumericPad().Clear();
    }
    if (kplIGui3dTavPinButtonMatrixProController* keypad = m_pinKeypad.get()) keypad->onSavePressed().Clear();
    if (kplIGui3dButtonProController* panel = m_debugButton.get()) panel->onClickedCallback().Clear();
    if (kplIGui3dTextProController* ip = m_debugIpValue.get())
        if (kplKeyboardManagerEvent* keyboard = ip->onKeyboardCallback()) keyboard->Clear();
    if (m_editLogin)
        for (kplIGui3dBaseController* c : m_editLogin->children())
            if (auto* row = dynamic_cast<kplIGui3dTavCustomRowProController*>(c)) {
                row->onTextChange().Clear();
                row->onFlagValueChange().Clear();
                row->onClickedComponent().Clear();
                if (kplIGui3dDropDownProController* d = row->dropDown()) d->onSelectionChangedCallback().Clear();
            }
    for (kplIGui3dBaseController* part : {static_cast<kplIGui3dBaseController*>(m_numericPad.get()),
                                          static_cast<kplIGui3dBaseController*>(m_popUpOrientation.get()),
                                          static_cast<kplIGui3dBaseController*>(m_popUpPin.get()),
                                          static_cast<kplIGui3dBaseController*>(m_popUpEdit.get()),
                                          static_cast<kplIGui3dBaseController*>(m_debugButton.get())})
        if (kplIGui3dItem* item = ItemOf(part)) item->gameObject()->Destroy();
}

void kplGui3dTavLoginProPanels::not_available(const char* what) {
    kpl::Console::WriteLine(std::string("kplGui3dTavLoginProPanels: ") + what + " is not available in this build");
}

// ---- shared

void kplGui3dTavLoginProPanels::place_pop_up(kplIGui3dTavPopUpProController& popUp, float width, float zOffset) {
    kplIGui3dItem* item = popUp.item();
    if (!item) return;
    if (m_options.fullView) {
        CoverView(popUp, LocalZ(m_screen.bar()) + zOffset);
        return;
    }
    item->set_size({width, vnScreen::AppHeight(), 0});
    item->AlignToScreen(vnScreen::AlignmentMode());
    const kplIGui3dItem* bar = ItemOf(m_screen.bar());
    const float z = bar ? bar->transform()->localPosition().z : 0;
    const Vector3 p = item->transform()->localPosition();
    item->transform()->set_localPosition({p.x, p.y, z + zOffset});
}

kplControllerRef<kplIGui3dTavPopUpProController> kplGui3dTavLoginProPanels::new_pop_up(const std::string& title,
                                                                                       float zOffset) {
    kplControllerRef<kplIGui3dTavPopUpProController> popUp;
    try {
        popUp = vnFactory::CreatePopUp();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("kplGui3dTavLoginProPanels: no pop-up (") + e.what() + ")");
        return popUp;
    }
    if (kplIGui3dTavPopUpProController* p = popUp.get()) {
        const kplIGui3dItem* base = m_screen.item();
        place_pop_up(*p, base ? base->size().x : vnScreen::AppWidth(), zOffset);
        if (const kplIGui3dSkinPro* skin = Skin()) {
            if (const std::shared_ptr<kplGui3dAtlas> atlas = skin->icons()) {
                p->set_iconTexture(atlas->texture());
                const engine::Vector4 cell = atlas->Get(title == "Settings" ? "setting" : "edit");
                p->set_iconTextureSize({cell.x, cell.y});
                p->set_iconTextureOffset({cell.z, cell.w});
            }
            if (skin->loginStyle() == ELoginRowStyle::Small) p->set_iconTextureScale({0.6f, 0.6f});
            p->set_iconColor(engine::Color32(skin->tavDefaultIconColor()));
        }
        p->set_title(vnUtility::Translate(title));
    }
    return popUp;
}

void kplGui3dTavLoginProPanels::LayoutFullView() {
    if (!m_options.fullView) return;
    kplIGui3dTavPopUpProController* popUp = m_popUpEdit.get();
    if (!popUp || !popUp->item()) return;
    CoverView(*popUp, LocalZ(m_screen.bar()) - m_options.editorDepth);
    if (kplIGui3dTavPopUpProController* pin = m_popUpPin.get(); pin && pin->item()) {
        pin->set_customSize(true);
        pin->item()->set_size(popUp->item()->size());
        pin->item()->AlignToScreen(vnScreen::AlignmentMode());
        const Vector3 p = pin->item()->transform()->localPosition();
        pin->item()->transform()->set_localPosition({p.x, p.y, LocalZ(popUp) - 0.08f});
    }
}

void kplGui3dTavLoginProPanels::onLayerChanged(int layer) {
    kplGui3dPanelParts::MoveToLayer(
        kplGui3dPanelParts::PartsOf(m_debugButton, m_debugIpValue, m_debugCustomFilePath, m_debugNotificationID),
        layer);
}

void kplGui3dTavLoginProPanels::onTransparencyChanged(float) {}

// ---- connection editor

void kplGui3dTavLoginProPanels::createEditLogin(const std::string& title, const LoginDataModel& loginData,
                                                bool isEditMode) {
    if (m_popUpEdit) return;
    m_isEditMode = isEditMode;
    m_loginData = loginData;
    m_old = loginData;
    m_screen.set_bkgColorA(true);
    try {
        m_editLogin = vnFactory::CreateEditLogin();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("kplGui3dTavLoginProPanels: no connection editor (") + e.what() + ")");
        return;
    }
    m_popUpEdit = new_pop_up(title, -m_options.editorDepth);
    kplIGui3dTavPopUpProController* popUp = m_popUpEdit.get();
    if (!popUp || !m_editLogin) {
        if (kplIGui3dItem* item = ItemOf(m_editLogin.get())) item->gameObject()->Destroy();
        m_editLogin = nullptr;
        return;
    }
    popUp->onClickBack() += [this](kplIGui3dTavPopUpProController*) { on_save(); };
    popUp->onClosePopUp() += [this](kplIGui3dTavPopUpProController*) { on_pop_up_closed(); };

    std::vector<E> kinds = isEditMode ? m_options.editConnectionRows : m_options.newConnectionRows;
    if (kinds.empty()) {
        kinds.push_back(E::Title);
        if (!isEditMode || loginData.isEditable())
            kinds.insert(kinds.end(), {E::AutoSearch, E::IpAddress, E::Username, E::Password});
        else if (loginData.password().empty())
            kinds.push_back(E::Password); // the stored password cannot be read: it is asked for
        kinds.insert(kinds.end(), {E::EnableNotification, E::AutoResolveIP, E::ColorText, E::Photo, E::ColorImage,
                                   isEditMode ? E::DeleteLogin : E::QRCodeAccess});
    }
    for (E kind : kinds) {
        if (kind == E::EnableNotification && !Mobile()) continue;
        add_editor_row(kind);
    }
    if (kplIGui3dListProController* list = popUp->list()) {
        list->AddItem(m_editLogin.get(), kpl::Value{}, false);
        list->Update();
    }
    popUp->Update();
    if (m_options.fullView) System::ShowLayerPopUp(popUp);
}

void kplGui3dTavLoginProPanels::on_pop_up_closed() {
    System::HideKeyboard();
    if (m_options.fullView) System::HideLayerPopUp();
    m_popUpEdit = nullptr;
    m_editLogin = nullptr;
}

bool kplGui3dTavLoginProPanels::password_unreadable() const {
    if (!m_isEditMode || !m_loginData.password().empty()) return false;
    for (const auto& account : m_screen.accounts().allAccounts())
        if (account && account->name() == m_old.name()) return account->passwordUnreadable();
    return false;
}

std::string kplGui3dTavLoginProPanels::unique_name(const std::string& text) const {
    if (m_isEditMode && text == m_old.name()) return text;
    return m_screen.accounts().EnsureNoDuplicateName(text);
}

void kplGui3dTavLoginProPanels::add_editor_row(E kind) {
    kplControllerRef<kplIGui3dTavCustomRowProController> made;
    try {
        made = vnFactory::CreateCustomRow(ToString(kind));
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("kplGui3dTavLoginProPanels: no row (") + e.what() + ")");
        return;
    }
    kplIGui3dTavCustomRowProController* row = made.get();
    if (!row || !row->item()) return;
    const kplIGui3dSkinPro* skin = Skin();
    row->set_rowType(kind);
    const kplIGui3dItem* base = m_screen.item();
    row->item()->set_size({base ? base->size().x : vnScreen::AppWidth(), vnUtility::CalculateHeightRow(0), 0});
    if (kplIGui3dMesh* mesh = row->item()->mesh(); mesh && skin) {
        mesh->set_color(m_screen.bkgColorA() ? skin->tavBackgroundColorA() : skin->tavBackgroundColorB());
        mesh->Update();
    }
    m_screen.set_bkgColorA(!m_screen.bkgColorA());

    const auto text_row = [&](const char* label, const std::string& value, const char* placeholder, bool password) {
        SetLabel(*row, label);
        row->set_isTextEditable(true);
        row->set_isPassword(password);
        row->setText(value, vnUtility::Translate(placeholder), engine::TextAnchor::MiddleCenter);
    };
    const auto flag_row = [&](const char* label, bool value) {
        SetLabel(*row, label);
        row->set_isTextEditable(false);
        row->set_isPassword(false);
        row->set_flag(true);
        row->set_withoutIcon(true);
        row->setFlagValue(value);
    };
    const auto icon_row = [&](const char* label, IconModel icon, float scale) {
        SetLabel(*row, label);
        row->set_isTextEditable(false);
        row->set_isPassword(false);
        row->setComponentIcon(std::move(icon), scale);
    };
    const auto tex = [&](std::shared_ptr<engine::Texture2D> (kplIGui3dSkinPro::*get)() const) {
        return TextureIcon(skin ? (skin->*get)() : nullptr, {1, 1, 0}, {0, 0, 0});
    };
    switch (kind) {
    case E::Title:
        text_row("Title", m_loginData.name(), "Account title", false);
        row->onTextChange() += [this](kplIGui3dTavCustomRowProController*, const std::string& value) {
            m_loginData.set_name(unique_name(value));
        };
        break;
    case E::AutoSearch:
        SetLabel(*row, "Auto search");
        row->set_isDropDown(true);
        row->set_isAutoSearchRow(true);
        if (kplIGui3dDropDownProController* dropDown = row->dropDown()) {
            if (kplIGui3dMeshText* text = dropDown->text()) {
                text->set_text(vnUtility::Translate("No server found"));
                text->Update();
            }
            dropDown->onSelectionChangedCallback() +=
                [this, row](kplIGui3dDropDownProController*) { on_server_picked(row); };
        }
        break;
    case E::IpAddress:
        text_row("IP address", m_loginData.host(), "IP address", false);
        row->onTextChange() +=
            [this](kplIGui3dTavCustomRowProController*, const std::string& value) { m_loginData.set_host(value); };
        break;
    case E::Username:
        text_row("Username", m_loginData.username(), "Username", false);
        row->onTextChange() +=
            [this](kplIGui3dTavCustomRowProController*, const std::string& value) { m_loginData.set_username(value); };
        break;
    case E::Password:
        // A saved password that cannot be read (a damaged key) is said where it is typed.
        text_row("Password", m_loginData.password(), password_unreadable() ? TextPasswordUnreadable : "Password", true);
        row->onTextChange() +=
            [this](kplIGui3dTavCustomRowProController*, const std::string& value) { m_loginData.set_password(value); };
        break;
    case E::EnableNotification:
        flag_row("Enable notification", m_loginData.notificationEnabled());
        row->onFlagValueChange() += [this](kplIGui3dTavCustomRowProController*, bool value) {
            m_screen.set_callOnEditSettingsCallback(true);
            m_loginData.set_notificationEnabled(value);
        };
        break;
    case E::AutoResolveIP:
        flag_row("Auto resolve IP", m_loginData.autoResolveIP());
        row->onFlagValueChange() += [this](kplIGui3dTavCustomRowProController*, bool value) {
            m_screen.set_callOnEditSettingsCallback(true);
            m_loginData.set_autoResolveIP(value);
        };
        break;
    case E::ColorText:
        icon_row("Title color", tex(&kplIGui3dSkinPro::tavColorChangeTexture), 0.65f);
        row->onClickedComponent() += [this](kplIGui3dTavCustomRowProController*) { open_color_pop_up(true); };
        break;
    case E::Photo:
        icon_row("Picture", tex(&kplIGui3dSkinPro::tavCameraTexture), 1);
        row->onClickedComponent() += [this](kplIGui3dTavCustomRowProController*) { open_camera_pop_up(false); };
        break;
    case E::ColorImage:
        icon_row("Picture color", tex(&kplIGui3dSkinPro::tavColorChangeTexture), 0.65f);
        row->onClickedComponent() += [this](kplIGui3dTavCustomRowProController*) { open_color_pop_up(false); };
        break;
    case E::DeleteLogin:
        icon_row(
            "Delete",
            TextureIcon(skin ? skin->trashTexture() : nullptr, {1, 1, 0}, {0, 0, 0}, engine::Color32(255, 0, 0, 255)),
            1);
        row->onClickedComponent() += [this](kplIGui3dTavCustomRowProController*) { on_delete(); };
        break;
    case E::QRCodeAccess:
        // both editors show the QR-code picture here: a camera would read as the Picture row
        icon_row("QR code access", tex(&kplIGui3dSkinPro::tavQRCodeTexture), 1);
        row->onClickedComponent() += [this](kplIGui3dTavCustomRowProController*) { open_camera_pop_up(true); };
        break;
    default: break;
    }
    if (kplIGui3dMeshText* text = row->text()) text->Update();
    row->Update();
    m_editLogin->AddEditRow(row);
}

kplIGui3dTavCustomRowProController* kplGui3dTavLoginProPanels::editor_row(E kind) const {
    if (!m_editLogin) return nullptr;
    for (kplIGui3dBaseController* c : m_editLogin->children())
        if (auto* row = dynamic_cast<kplIGui3dTavCustomRowProController*>(c); row && row->rowType() == kind) return row;
    return nullptr;
}

void kplGui3dTavLoginProPanels::on_server_picked(kplIGui3dTavCustomRowProController* autoSearchRow) {
    kplIGui3dDropDownProController* dropDown = autoSearchRow ? autoSearchRow->dropDown() : nullptr;
    if (!dropDown) return;
    const int index = dropDown->selectedItem();
    if (index < 0 || index >= dropDown->countItems()) return;
    const std::string address = dropDown->GetItem(index).name;
    if (kplIGui3dTavCustomRowProController* row = editor_row(E::IpAddress)) {
        row->setText(address, vnUtility::Translate("Ip address"), engine::TextAnchor::MiddleCenter);
        m_loginData.set_host(address);
    }
    if (kplIGui3dTavCustomRowProController* row = editor_row(E::Username); row && row->getText().empty()) {
        const std::string user = kplGui3dSkinPro::DiscoveredServerUsernameFromSettings().value_or("");
        row->setText(user, vnUtility::Translate("Username"), engine::TextAnchor::MiddleCenter);
        m_loginData.set_username(user);
    }
    if (kplIGui3dTavCustomRowProController* row = editor_row(E::Password); row && row->getText().empty()) {
        const std::string password = kplGui3dSkinPro::DiscoveredServerPasswordFromSettings().value_or("");
        row->setText(password, vnUtility::Translate("Password"), engine::TextAnchor::MiddleCenter);
        m_loginData.set_password(password);
    }
}

void kplGui3dTavLoginProPanels::on_save() {
    kpl::kplAccounts& accounts = m_screen.accounts();
    accounts.LoadStorage();
    if (m_isEditMode) {
        LoginDataModel old = m_old;
        old.set_autoResolveIP(true);
        accounts.ChangeStorage(old.ConvertTo_kplAccount(), m_loginData.ConvertTo_kplAccount());
    } else if (!m_loginData.host().empty() && !m_loginData.password().empty() && !m_loginData.username().empty()) {
        m_loginData.set_name(accounts.EnsureNoDuplicateName(m_loginData.name()));
        accounts.AddStorage(m_loginData.ConvertTo_kplAccount());
    } else {
        kpl::Console::WriteLine("Host or password or username are empty");
    }
    m_screen.LoadAccountList(false);
    System::HideKeyboard();
    m_screen.raise_save_account();
}

void kplGui3dTavLoginProPanels::on_delete() {
    m_screen.accounts().RemoveStorage(m_old.name());
    if (kplIGui3dTavPopUpProController* popUp = m_popUpEdit.get()) popUp->ClosePopUp(false);
    m_screen.LoadAccountList(false);
    m_screen.raise_remove_login(m_loginData);
}

void kplGui3dTavLoginProPanels::onQRCodeDecoded(const std::string& text) {
    kpl::Console::WriteLine("kplGui3dTavLoginProPanels: a QR code was found");
    if (text.empty() || !m_popUpEdit) return;
    LoginDataModel record = m_loginData;
    if (!kplGui3dTavLoginQRCode::Apply(text, record, [this](const std::string& title) { return unique_name(title); }))
        return;
    // The column shows every connection row whatever the code says about editing.
    if (m_options.qrKeepsEditorOpen) record.set_isEditable(m_loginData.isEditable());
    kpl::Console::WriteLine("kplGui3dTavLoginProPanels: the QR code was decoded");
    m_loginData = std::move(record);
    if (auto* row = editor_row(E::Title))
        row->setText(m_loginData.name(), vnUtility::Translate("Account title"), engine::TextAnchor::MiddleCenter);
    if (auto* row = editor_row(E::IpAddress))
        row->setText(m_loginData.host(), vnUtility::Translate("IP address"), engine::TextAnchor::MiddleCenter);
    if (auto* row = editor_row(E::Username))
        row->setText(m_loginData.username(), vnUtility::Translate("Username"), engine::TextAnchor::MiddleCenter);
    if (auto* row = editor_row(E::Password))
        row->setText(m_loginData.password(), vnUtility::Translate("Password"), engine::TextAnchor::MiddleCenter);
    if (kplIGui3dTavPopUpProController* qr = m_popUpChild.get()) {
        close_child_pop_up();
        qr->ClosePopUp(false);
    }
    if (m_options.qrKeepsEditorOpen) return;
    if (kplIGui3dTavPopUpProController* popUp = m_popUpEdit.get()) popUp->ClosePopUp(true);
}

float kplGui3dTavLoginProPanels::content_width(const kplIGui3dTavPopUpProController& popUp) const {
    const kplIGui3dItem* item = popUp.item();
    return m_options.fullView && item ? item->size().x : vnScreen::AppWidth();
}

kpl::ScopedConnection kplGui3dTavLoginProPanels::follow_screen(kplIGui3dTavPopUpProController& popUp) {
    kplIGui3dItem* item = popUp.item();
    if (!m_options.fullView || !item) return {};
    kplOnScreenChangedCallback& changed = item->onScreenChangedCallback();
    return kpl::ScopedConnection(
        changed, changed += [this](float, float) { relayout_secondary_pop_ups(); });
}

void kplGui3dTavLoginProPanels::relayout_secondary_pop_ups() {
    const float R = vnUtility::CalculateHeightRow(0);
    const float z = LocalZ(m_popUpEdit.get());
    if (kplIGui3dTavPopUpProController* popUp = m_popUpChild.get(); popUp && popUp->item()) {
        CoverView(*popUp, z - 0.03f);
        const Vector3 size = popUp->item()->size();
        if (kplIGui3dTavRGBProController* picker = m_picker.get(); picker && picker->item()) {
            picker->item()->set_size({size.x, size.y - R, 0});
            picker->Update();
        }
        if (kplIGui3dCameraSnapshotProController* camera = m_camera.get(); camera && camera->item()) {
            camera->item()->set_size({size.x, size.y - R, 0});
            if (!QRCodeManager()) {
                const kplIGui3dItem* base = m_screen.item();
                camera->setVisibleArea({base ? base->size().x : vnScreen::AppWidth(), m_screen.loginItemSizeY()});
            }
            camera->Update();
        }
        popUp->Update();
    }
    if (kplIGui3dTavPopUpProController* popUp = m_popUpOrientation.get(); popUp && popUp->item()) {
        CoverView(*popUp, z - 0.08f);
        popUp->Update();
    }
}

vnQRCode* kplGui3dTavLoginProPanels::QRCodeManager() const { return dynamic_cast<vnQRCode*>(m_QRCodeManager.get()); }

kplControllerRef<kplIGui3dTavPopUpProController>
kplGui3dTavLoginProPanels::child_pop_up(const std::string& title, std::shared_ptr<engine::Texture2D> icon,
                                        engine::Vector2 iconOffset, float depthBelowEditor) {
    kplControllerRef<kplIGui3dTavPopUpProController> popUpRef;
    try {
        popUpRef = vnFactory::CreatePopUp();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("kplGui3dTavLoginProPanels: no pop-up (") + e.what() + ")");
        return popUpRef;
    }
    kplIGui3dTavPopUpProController* popUp = popUpRef.get();
    kplIGui3dItem* item = ItemOf(popUp);
    if (!item) return nullptr;
    const kplIGui3dItem* edit = ItemOf(m_popUpEdit.get());
    const float z = edit ? edit->transform()->localPosition().z : 0;
    if (m_options.fullView) {
        CoverView(*popUp, z - depthBelowEditor);
        if (edit) kplGui3dPanelParts::MoveToLayer(item, edit->layer());
    } else {
        item->set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
        item->AlignToScreen(vnScreen::AlignmentMode());
        const Vector3 p = item->transform()->localPosition();
        item->transform()->set_localPosition({p.x, p.y, z - depthBelowEditor});
    }
    popUp->set_iconTexture(std::move(icon));
    if (const kplIGui3dSkinPro* skin = Skin()) popUp->set_iconColor(engine::Color32(skin->tavDefaultIconColor()));
    popUp->set_iconTextureSize({1, 1});
    popUp->set_iconTextureOffset(iconOffset);
    popUp->set_title(vnUtility::Translate(title));
    return popUpRef;
}

void kplGui3dTavLoginProPanels::open_color_pop_up(bool titleColor) {
    if (m_popUpChild || !m_popUpEdit) return;
    kplControllerRef<kplIGui3dTavRGBProController> pickerRef;
    try {
        pickerRef = vnFactory::CreateColor("_colorPicker");
    } catch (const std::exception&) {
        not_available("the colour picker");
        return;
    }
    kplIGui3dTavRGBProController* picker = pickerRef.get();
    if (!picker || !picker->item()) return;
    const kplIGui3dSkinPro* skin = Skin();
    m_popUpChild = child_pop_up(titleColor ? "Title color" : "Picture color",
                                skin ? skin->tavColorChangeTexture() : nullptr, {1, 1});
    kplIGui3dTavPopUpProController* popUp = m_popUpChild.get();
    if (!popUp) {
        picker->item()->gameObject()->Destroy();
        return;
    }
    m_picker = pickerRef;
    picker->item()->set_size({content_width(*popUp), popUp->item()->size().y - vnUtility::CalculateHeightRow(0), 0});
    picker->SetColor(engine::Color(titleColor ? m_loginData.textColor() : m_loginData.imageColor()));
    const auto take = [this, titleColor](kplIGui3dTavRGBProController*, engine::Color color) {
        if (titleColor)
            m_loginData.set_textColor(engine::Color32(color));
        else
            m_loginData.set_imageColor(engine::Color32(color));
    };
    picker->onColorChangeCallback() += take;
    picker->onMouseUpCallback() += take;
    if (kplIGui3dListProController* list = popUp->list()) {
        list->AddItem(picker, kpl::Value{}, false);
        list->Update();
    }
    popUp->onClosePopUp() += [this](kplIGui3dTavPopUpProController*) { close_child_pop_up(); };
    m_childRelayout = follow_screen(*popUp);
    popUp->Update();
}

void kplGui3dTavLoginProPanels::open_camera_pop_up(bool qrCode) {
    if (m_popUpChild || !m_popUpEdit) return;
    kplControllerRef<kplIGui3dCameraSnapshotProController> cameraRef;
    try {
        cameraRef = vnFactory::CreateCamerasnapshot();
    } catch (const std::exception&) {
        not_available("the camera");
        return;
    }
    kplIGui3dCameraSnapshotProController* camera = cameraRef.get();
    if (!camera || !camera->item()) return;
    const kplIGui3dSkinPro* skin = Skin();
    if (qrCode)
        m_popUpChild = child_pop_up("QR code access", skin ? skin->tavQRCodeTexture() : nullptr, {0, 0});
    else
        m_popUpChild = child_pop_up("Login picture", skin ? skin->tavCameraTexture() : nullptr, {1, 1});
    kplIGui3dTavPopUpProController* popUp = m_popUpChild.get();
    if (!popUp) {
        camera->Stop();
        camera->item()->gameObject()->Destroy();
        return;
    }
    m_camera = cameraRef;
    camera->item()->set_size({content_width(*popUp), popUp->item()->size().y - vnUtility::CalculateHeightRow(0), 0});
    const kplIGui3dItem* base = m_screen.item();
    if (qrCode)
        camera->setVisibleArea({vnScreen::AppWidth(), vnScreen::AppHeight()});
    else
        camera->setVisibleArea({base ? base->size().x : vnScreen::AppWidth(), m_screen.loginItemSizeY()});
    camera->onSnapshotCallback() += [this](kplIGui3dCameraSnapshotProController* sender) {
        if (!sender) return;
        if (sender->isInPlay()) {
            m_loginData.set_image(sender->GetSnapshot(true));
            sender->Pause();
        } else {
            sender->Play();
        }
    };
    camera->onDeleteSnapshotCallback() += [this, qrCode](kplIGui3dCameraSnapshotProController*) {
        // Cancelling a scan must not wipe the connection's picture.
        if (!qrCode) m_loginData.set_image(nullptr);
        if (kplIGui3dTavPopUpProController* p = m_popUpChild.get()) p->ClosePopUp(false);
    };
    if (qrCode) {
        camera->set_snapshotMode(EKplCameraSnapshotMode::QrCode);
        camera->Update();
        if (engine::SceneObject* obj = popUp->item()->gameObject()) {
            auto* reader = obj->AddComponent<vnQRCode>();
            reader->set_camController(camera);
            reader->onQRCodeDecoded() += [this](const std::string& text) { onQRCodeDecoded(text); };
            m_QRCodeManager = reader;
        }
    }
    if (kplIGui3dListProController* list = popUp->list()) {
        list->AddItem(camera, kpl::Value{}, false);
        list->Update();
    }
    popUp->onClosePopUp() += [this](kplIGui3dTavPopUpProController*) { close_child_pop_up(); };
    m_childRelayout = follow_screen(*popUp);
    popUp->Update();
}

void kplGui3dTavLoginProPanels::close_child_pop_up() {
    m_childRelayout.Disconnect();
    if (kplIGui3dCameraSnapshotProController* camera = m_camera.get()) {
        camera->Stop();
        camera->onSnapshotCallback().Clear();
        camera->onDeleteSnapshotCallback().Clear();
        if (kplIGui3dItem* item = camera->item()) item->gameObject()->Destroy();
    }
    if (vnQRCode* reader = QRCodeManager()) {
        reader->onQRCodeDecoded().Clear();
        reader->set_camController(nullptr);
    }
    if (kplIGui3dTavRGBProController* picker = m_picker.get()) {
        picker->onColorChangeCallback().Clear();
        picker->onMouseUpCallback().Clear();
    }
    if (kplIGui3dTavPopUpProController* popUp = m_popUpChild.get()) popUp->onClosePopUp().Clear();
    m_camera = nullptr;
    m_picker = nullptr;
    m_QRCodeManager = nullptr;
    m_popUpChild = nullptr;
}

// ---- settings page

void kplGui3dTavLoginProPanels::createSettingLogin() {
    if (m_popUpEdit) return;
    m_screen.set_bkgColorA(true);
    try {
        m_editLogin = vnFactory::CreateEditLogin();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("kplGui3dTavLoginProPanels: no settings page (") + e.what() + ")");
        return;
    }
    m_popUpEdit = new_pop_up("Settings", -0.04f);
    kplIGui3dTavPopUpProController* popUp = m_popUpEdit.get();
    if (!popUp || !m_editLogin) {
        if (kplIGui3dItem* item = ItemOf(m_editLogin.get())) item->gameObject()->Destroy();
        m_editLogin = nullptr;
        return;
    }
    popUp->onClosePopUp() += [this](kplIGui3dTavPopUpProController*) { on_pop_up_closed(); };
    popUp->onClickBack() += [this](kplIGui3dTavPopUpProController*) { on_settings_back(); };

    std::vector<E> kinds = m_options.settingRows;
    if (!kinds.empty()) {
        if (Mobile()) std::erase(kinds, E::MultiTAV);
    } else {
        kinds = {E::AppVersion,
                 E::Pin,
                 E::ScreenOrientation,
                 E::AlwaysOnScreen,
                 E::AutoLogoutOnUpToBackground,
                 E::UseFX,
                 E::PowerConsumption,
                 E::ScaleSize,
                 E::IsArabic,
                 E::IdleTime,
                 E::ScreenWidth,
                 E::ScreenHeight,
                 E::FullScreen,
                 E::ForceExit};
        if (Mobile()) std::erase(kinds, E::FullScreen);
        if (const kplIGui3dSkinPro* skin = Skin(); skin && skin->eSkin() == kplEGui3dSkinPro::dunaLoft) {
            kinds.insert(kinds.begin() + 1, E::Language);
            kinds.insert(kinds.end() - 1, E::SupportEmail);
        }
    }
    for (E kind : kinds) add_setting_row(kind);
    if (kplIGui3dListProController* list = popUp->list()) {
        list->AddItem(m_editLogin.get(), kpl::Value{}, false);
        list->Reorder(false);
        list->Update();
    }
    popUp->Update();
    if (m_options.fullView) {
        System::ShowLayerPopUp(popUp);
        m_screen.update_presentation();
    }
}

void kplGui3dTavLoginProPanels::add_setting_row(E kind) {
    kplControllerRef<kplIGui3dTavCustomRowProController> made;
    try {
        made = vnFactory::CreateCustomRow(ToString(kind));
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("kplGui3dTavLoginProPanels: no row (") + e.what() + ")");
        return;
    }
    kplIGui3dTavCustomRowProController* row = made.get();
    if (!row || !row->item()) return;
    const kplIGui3dSkinPro* skin = Skin();
    if (kplIGui3dMesh* mesh = row->item()->mesh(); mesh && skin) {
        mesh->set_color(m_screen.bkgColorA() ? skin->tavBackgroundColorA() : skin->tavBackgroundColorB());
        mesh->Update();
    }
    m_screen.set_bkgColorA(!m_screen.bkgColorA());
    const std::shared_ptr<::customAppSettings> custom = m_screen.customAppSettings();
    const auto label = [&](const char* key) {
        SetLabel(*row, key);
        row->set_isTextEditable(false);
        row->set_isPassword(false);
    };
    const auto text_only = [&](const char* key, const std::string& value) {
        label(key);
        row->set_isOnlyText(true);
        row->setText(value, "", engine::TextAnchor::MiddleRight);
    };
    // A switch storing 1 or 0 under `pref`; `marks` sets the settings-changed mark.
    const auto switch_row = [&](const char* key, const char* pref, bool withoutIcon, std::optional<bool> customValue,
                                bool ruleB) {
        label(key);
        row->set_flag(true);
        row->set_withoutIcon(withoutIcon);
        if (customValue)
            row->setFlagValue(*customValue);
        else
            InitialFlag(*row, engine::Preferences::GetInt(pref, -1), ruleB);
        row->onFlagValueChange() += [this, pref](kplIGui3dTavCustomRowProController*, bool value) {
            m_screen.set_callOnEditSettingsCallback(true);
            SetPref(pref, value ? 1 : 0);
        };
    };
    const auto drop_down = [&](const char* key, std::initializer_list<const char*> items, int selected) {
        SetLabel(*row, key);
        row->set_isDropDown(true);
        if (kplIGui3dDropDownProController* dropDown = row->dropDown()) {
            for (const char* item : items)
                dropDown->AddItem(m_options.translateChoices ? vnUtility::Translate(item) : std::string(item));
            dropDown->set_selectedItem(selected >= 0 && selected < static_cast<int>(items.size()) ? selected : 0);
            dropDown->Update();
        }
    };
    const auto on_pick = [&](auto handler) {
        if (kplIGui3dDropDownProController* dropDown = row->dropDown())
            dropDown->onSelectionChangedCallback() += [handler](kplIGui3dDropDownProController* d) {
                if (d) handler(d->selectedItem());
            };
    };
    const auto icon_of = [&](std::shared_ptr<engine::Texture2D> (kplIGui3dSkinPro::*get)() const) {
        return TextureIcon(skin ? (skin->*get)() : nullptr);
    };

    switch (kind) {
    case E::AppVersion: text_only("Version", m_screen.appVersion()); break;
    case E::Language: {
        std::string lang = custom && !custom->language().empty() ? custom->language()
                                                                 : engine::Preferences::GetString("language", "en");
        lang = platform::ToLowerInvariant(lang);
        drop_down("Language", {"English", "Chinese", "Italian"}, lang == "zh" ? 1 : lang == "it" ? 2 : 0);
        on_pick([this](int index) {
            m_screen.set_callOnEditSettingsCallback(true);
            engine::Preferences::SetString("language", index == 2 ? "it" : index == 1 ? "zh" : "en");
            SavePreferences();
        });
        break;
    }
    case E::Pin:
        switch_row("Pin", "pinActive", false, std::nullopt, false);
        row->setComponentIcon(icon_of(&kplIGui3dSkinPro::tavPinTexture), 0.75f);
        row->onClickedComponent() += [this](kplIGui3dTavCustomRowProController*) { open_pin_panel(); };
        break;
    case E::ScreenOrientation:
        switch_row("Force orientation", "screenOverride", false, std::nullopt, false);
        row->setComponentIcon(icon_of(&kplIGui3dSkinPro::tavScreenOrientationTexture), 0.75f);
        row->onClickedComponent() += [this](kplIGui3dTavCustomRowProController*) { open_orientation_panel(); };
        break;
    case E::AlwaysOnScreen:
        switch_row("Force screen always on", "alwaysOnScreen", true,
                   custom ? CustomFlag(custom->forceScreenAlwayson()) : std::nullopt, false);
        break;
    case E::AutoLogoutOnUpToBackground:
        switch_row("Logout when in background", "autoLogout", true,
                   custom ? CustomFlag(custom->logoutWhenInBackground()) : std::nullopt, false);
        break;
    case E::UseFX:
        switch_row("Use effects", "useFX", true, custom ? CustomFlag(custom->useEffect()) : std::nullopt, true);
        break;
    case E::PowerConsumption:
        drop_down("Power consumption", {"High", "Medium", "Low"},
                  custom && !custom->powerConsumption().empty() ? IntOr0(custom->powerConsumption())
                                                                : engine::Preferences::GetInt("powerconsumption", 0));
        on_pick([](int index) {
            SetPref("powerconsumption", index);
            kpl::Stage::kplSystem::set_frameRate(index == 0 ? 60 : index == 1 ? 30 : 15);
        });
        break;
    case E::ScaleSize:
        drop_down(m_options.scaleSizeLabel, {"Large", "Medium", "Small"},
                  custom && !custom->displaySize().empty() ? IntOr0(custom->displaySize())
                                                           : engine::Preferences::GetInt("displayscale", 1));
        on_pick([this](int index) {
            SetPref("displayscale", index);
            m_screen.set_callOnEditSettingsCallback(true);
        });
        break;
    case E::IsArabic:
        drop_down("Writing system", {"Left to right", "Right to left"},
                  custom && !custom->arabic().empty() ? (custom->arabic() == "1" ? 1 : 0)
                                                      : engine::Preferences::GetInt("isarabic", 0));
        on_pick([this](int index) {
            SetPref("isarabic", index);
            m_screen.set_callOnEditSettingsCallback(true);
        });
        break;
    case E::IdleTime:
        switch_row("Show pin on idle", "idleTime", false, std::nullopt, false);
        row->setComponentIcon(SettingIcon(), 0.75f);
        row->onClickedComponent() += [this](kplIGui3dTavCustomRowProController*) { open_idle_time_pad(); };
        break;
    case E::ScreenWidth: text_only("Screen width", std::to_string(engine::Screen::width())); break;
    case E::ScreenHeight: text_only("Screen height", std::to_string(engine::Screen::height())); break;
    case E::FullScreen: switch_row("Full screen", "fullscreen", true, std::nullopt, true); break;
    case E::AutoResolveIP: switch_row("Auto Resolve IP", "autoresolveip", true, std::nullopt, true); break;
    case E::SupportEmail: text_only("Contact us:", kplGui3dSkinPro::SupportEmailFromSettings().value_or("")); break;
    case E::ForceExit:
        label("Quit");
        row->set_flag(false);
        row->setComponentIcon(IconModel::QuitIcon(), 0.75f);
        row->onClickedComponent() +=
            [this](kplIGui3dTavCustomRowProController*) { confirm([] { vnUtility::RequestQuit(); }); };
        break;
    case E::MultiTAV:
        label("Normal View");
        row->set_flag(false);
        row->setComponentIcon(IconModel::RepeatIcon(), 0.75f);
        row->onClickedComponent() += [this](kplIGui3dTavCustomRowProController*) {
            confirm([] {
                const std::string style =
                    platform::ToLowerInvariant(engine::Preferences::GetString("AppVisualStyle", "Normal"));
                if (style == "normal" || style == "dashboard") {
                    engine::Preferences::SetString("AppVisualStyle", style == "normal" ? "Dashboard" : "Normal");
                    SavePreferences();
                }
                vnUtility::RequestQuit();
            });
        };
        break;
    default: break;
    }
    if (kplIGui3dMeshText* text = row->text()) text->Update();
    row->Update();
    m_editLogin->AddEditRow(row);
    if (kplIGui3dListProController* list = m_editLogin->list()) {
        list->Reorder(false);
        list->Update();
    }
    m_editLogin->Update();
}

void kplGui3dTavLoginProPanels::confirm(std::function<void()> onYes) {
    const auto text = [this](const char* key) {
        return m_options.translateChoices ? vnUtility::Translate(key) : std::string(key);
    };
    const auto buttons = vnUtility::showGfxMessage(text("Sure ?"), vnUtility::EMessaggeBoxLogType::Alert,
                                                   std::vector<std::string>{text("Yes"), text("No")},
                                                   engine::TextAlignment::Center, !m_options.translateChoices);
    if (!buttons) return;
    const auto ok = buttons->find(vnUtility::EMessaggeBoxButtonType::Ok);
    const auto cancel = buttons->find(vnUtility::EMessaggeBoxButtonType::Cancel);
    if (ok == buttons->end() || cancel == buttons->end() || !ok->second || !cancel->second) return;
    ok->second->onClickedCallback() += [onYes = std::move(onYes)](kplIGui3dButtonProController*) {
        vnUtility::CloseMessageBox();
        if (onYes) onYes();
    };
    cancel->second->onClickedCallback() += [](kplIGui3dButtonProController*) { vnUtility::CloseMessageBox(); };
}

void kplGui3dTavLoginProPanels::on_settings_back() {
    for (kplIGui3dTavLoginRowProController* row : m_screen.rows()) row->Hide();
    if (m_screen.callOnEditSettingsCallback()) {
        // Raised once per change: the next visit starts unmarked.
        m_screen.set_callOnEditSettingsCallback(false);
        m_screen.raise_edit_setting();
    }
    m_screen.LoadAccountList(false);
}

void kplGui3dTavLoginProPanels::open_orientation_panel() {
    if (m_popUpOrientation) return;
    const kplIGui3dSkinPro* skin = Skin();
    kplControllerRef<kplIGui3dTavPopUpProController> popUpRef =
        child_pop_up("Force orientation", skin ? skin->tavScreenOrientationTexture() : nullptr, {1, 1}, 0.08f);
    kplIGui3dTavPopUpProController* popUp = popUpRef.get();
    kplIGui3dItem* item = ItemOf(popUp);
    if (!item) return;
    m_popUpOrientation = popUpRef;
    popUp->onClosePopUp() += [this](kplIGui3dTavPopUpProController*) {
        m_orientationRelayout.Disconnect();
        m_popUpOrientation = nullptr;
        m_orientationSelector = nullptr;
    };
    m_orientationRelayout = follow_screen(*popUp);
    try {
        m_orientationSelector = vnFactory::CreateScreenOrientationSelector();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("kplGui3dTavLoginProPanels: no orientation selector (") + e.what() + ")");
    }
    if (kplIGui3dTavScreenOrientationSelectorProController* selector = m_orientationSelector.get()) {
        if (kplIGui3dItem* s = selector->item()) {
            s->set_size({content_width(*popUp), item->size().y - vnUtility::CalculateHeightRow(0), 0});
            s->transform()->set_localPosition({0, 0, -0.001f});
        }
        selector->onChangeRotation() +=
            [this](kplIGui3dTavScreenOrientationSelectorProController*, EVnScreenOrientation orientation) {
                m_screen.set_callOnEditSettingsCallback(true);
                vnScreen::SetOrientation(orientation);
                engine::Preferences::SetString("defaultOrientation", OrientationName(orientation));
                SavePreferences();
            };
        if (kplIGui3dListProController* list = popUp->list()) {
            list->AddItem(selector, kpl::Value{}, false);
            list->Update();
        }
        selector->Update();
    }
    popUp->Update();
}

void kplGui3dTavLoginProPanels::open_idle_time_pad() {
    m_screen.raise_change_pin();
    if (m_numericPad) return;
    try {
        m_numericPad = vnFactory::CreateTavNumericPad("_numPad");
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("kplGui3dTavLoginProPanels: no numeric pad (") + e.what() + ")");
        return;
    }
    kplIGui3dTavNumericPadProController* pad = m_numericPad.get();
    if (!pad || !pad->item()) return;
    pad->SetText(engine::Preferences::GetInt("idleTimeValue", 1));
    const kplIGui3dItem* owner = m_options.fullView ? ItemOf(m_popUpEdit.get()) : m_screen.item();
    if (owner) kplGui3dPanelParts::MoveToLayer(pad->item(), owner->layer());
    const auto close = [this] {
        if (kplIGui3dItem* item = ItemOf(m_numericPad.get())) item->gameObject()->Destroy();
        m_numericPad = nullptr;
    };
    pad->onCloseNumericPad() += [close](kplIGui3dTavNumericPadProController*) { close(); };
    pad->onSaveNumericPad() += [close](kplIGui3dTavNumericPadProController* sender) {
        bool valid = false;
        const double value = sender ? sender->GetValue(valid) : 0;
        if (valid && std::isfinite(value) && std::fabs(value) < 2147483647.0)
            SetPref("idleTimeValue", static_cast<int>(std::trunc(value)));
        close();
    };
    pad->Update();
    m_screen.update_presentation();
}

void kplGui3dTavLoginProPanels::LayoutNumericPad() {
    kplIGui3dItem* item = ItemOf(m_numericPad.get());
    if (!item) return;
    item->set_size(m_options.fullView ? ViewSize() : Vector3{vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
    item->AlignToScreen(vnScreen::AlignmentMode());
    const Vector3 p = item->transform()->localPosition();
    item->transform()->set_localPosition({p.x, p.y, -2});
    m_numericPad->Update();
}

void kplGui3dTavLoginProPanels::ClosePinPopUp() {
    if (kplIGui3dItem* item = ItemOf(m_numericPad.get())) item->gameObject()->Destroy();
    m_numericPad = nullptr;
    close_pin_panel();
}

void kplGui3dTavLoginProPanels::open_pin_panel() {
    m_screen.raise_change_pin();
    if (m_popUpPin) return;
    kplControllerRef<kplIGui3dTavPinButtonMatrixProController> keypadRef;
    try {
        keypadRef = vnFactory::CreatePin("_pin");
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
        return;
    }
    const kplIGui3dSkinPro* skin = Skin();
    kplControllerRef<kplIGui3dTavPopUpProController> popUpRef =
        child_pop_up("Set pin", skin ? skin->tavPinTexture() : nullptr, {1, 1}, 0.08f);
    kplIGui3dTavPopUpProController* popUp = popUpRef.get();
    kplIGui3dTavPinButtonMatrixProController* keypad = keypadRef.get();
    kplIGui3dItem* item = ItemOf(popUp);
    if (!item || !keypad || !keypad->item()) {
        for (kplIGui3dBaseController* part :
             {static_cast<kplIGui3dBaseController*>(popUp), static_cast<kplIGui3dBaseController*>(keypad)})
            if (kplIGui3dItem* i = ItemOf(part)) i->gameObject()->Destroy();
        return;
    }
    m_popUpPin = popUpRef;
    m_pinKeypad = keypadRef;
    if (m_options.fullView) {
        if (const kplIGui3dItem* edit = ItemOf(m_popUpEdit.get())) {
            popUp->set_customSize(true);
            item->set_size(edit->size());
            item->AlignToScreen(vnScreen::AlignmentMode());
        }
    }
    popUp->onClosePopUp() += [this](kplIGui3dTavPopUpProController*) {
        m_popUpPin = nullptr;
        m_pinKeypad = nullptr;
    };
    keypad->item()->set_size({vnScreen::AppWidth(), item->size().y - vnUtility::CalculateHeightRow(0), 0});
    if (kplIGui3dListProController* list = popUp->list()) {
        list->AddItem(keypad, kpl::Value{}, false);
        list->Update();
    }
    keypad->onSavePressed() += [this](kplIGui3dTavPinButtonMatrixProController* sender) {
        if (!sender) return;
        m_screen.set_callOnEditSettingsCallback(true);
        vnPinStore::Store(sender->getPin());
        close_pin_panel();
    };
    popUp->Update();
    if (m_options.fullView) m_screen.update_presentation();
}

void kplGui3dTavLoginProPanels::close_pin_panel() {
    if (kplIGui3dTavPinButtonMatrixProController* keypad = m_pinKeypad.get()) keypad->onSavePressed().Clear();
    if (kplIGui3dTavPopUpProController* popUp = m_popUpPin.get()) {
        popUp->onClosePopUp().Clear();
        if (kplIGui3dItem* item = popUp->item()) item->gameObject()->Destroy();
    }
    if (kplIGui3dItem* item = ItemOf(m_pinKeypad.get())) item->gameObject()->Destroy();
    m_popUpPin = nullptr;
    m_pinKeypad = nullptr;
}

// ---- debug window

std::optional<std::pair<std::string, std::uint16_t>>
kplGui3dTavLoginProPanels::ParseDebugAddress(const std::string& text, std::string& error) {
    const std::size_t colon = text.find(':');
    const std::string hostPart = text.substr(0, colon);
    in_addr address{};
    if (hostPart.empty() || inet_pton(AF_INET, hostPart.c_str(), &address) != 1) {
        error = "the text holds no IPv4 address";
        return std::nullopt;
    }
    char normal[INET_ADDRSTRLEN] = {};
    if (!inet_ntop(AF_INET, &address, normal, sizeof normal)) {
        error = "the text holds no IPv4 address";
        return std::nullopt;
    }
    std::uint16_t port = kDefaultDebugPort;
    if (colon != std::string::npos) {
        const std::string portPart = text.substr(colon + 1);
        unsigned value = 0;
        const auto r = std::from_chars(portPart.data(), portPart.data() + portPart.size(), value);
        if (portPart.empty() || r.ec != std::errc() || r.ptr != portPart.data() + portPart.size() || value < 1 ||
            value > 65535) {
            error = "the port is no number from 1 to 65535";
            return std::nullopt;
        }
        port = static_cast<std::uint16_t>(value);
    }
    return std::make_pair(std::string(normal), port);
}

void kplGui3dTavLoginProPanels::CreateDebugWindow() {
    if (m_debugButton) return;
    kplIGui3dItem* base = m_screen.item();
    if (!base) return;
    const float font = 0.3f * vnUtility::CalculateHeightRow(0);
    m_debugButton = System::CreateButtonRef();
    kplIGui3dButtonProController* panel = m_debugButton.get();
    kplIGui3dItem* item = ItemOf(panel);
    if (!item) {
        m_debugButton = nullptr;
        return;
    }
    item->transform()->SetParent(base->transform(), false);
    item->set_layer(base->layer());
    panel->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    if (kplIGui3dMesh* mesh = item->mesh()) {
        mesh->set_texture(nullptr);
        mesh->set_color(engine::Color(0, 0, 0, 0.8f));
        mesh->Update();
    }
    panel->onClickedCallback() += [this](kplIGui3dButtonProController*) { close_debug_window(); };
    item->set_name("_debugButton");
    panel->set_label(vnUtility::Translate("Debug ip address"));
    if (kplIGui3dMeshText* label = panel->text()) {
        label->set_fontSize(font);
        label->set_color(engine::Color::white());
        label->Update();
    }

    const auto field = [&](const char* name) {
        kplControllerRef<kplIGui3dTextProController> made = System::CreateTextRef();
        kplIGui3dTextProController* f = made.get();
        kplIGui3dItem* fi = ItemOf(f);
        if (!fi) return made;
        fi->set_name(name);
        fi->transform()->SetParent(item->transform(), false);
        fi->set_layer(item->layer());
        if (kplIGui3dMeshText* text = f->text()) {
            text->set_password(false);
            text->set_fontSize(font);
            text->set_overflow(false);
        }
        // a half-clear white field over the dark panel, black text, and a hint a little darker
        // than half clear black (at half it read about 2.6:1 on the field)
        f->set_backgroundColor(engine::Color(1, 1, 1, 127.0f / 255));
        f->set_textColor(engine::Color::black());
        f->set_placeholderColor(engine::Color(0, 0, 0, 0.6f));
        fi->transform()->set_localPosition({0, 0, -0.002f});
        return made;
    };

    m_debugIpValue = field("_debugIpValue");
    if (kplIGui3dTextProController* ip = m_debugIpValue.get()) {
        ip->set_placeholderValue("");
        ip->set_editable(true);
        std::string placeholder = engine::Preferences::HasKey("debugIP") ? engine::Preferences::GetString("debugIP")
                                                                         : std::string("insert ip for debug");
        const int port = engine::Preferences::GetInt("debugPort", -1);
        if (port != -1) placeholder += ":" + std::to_string(port);
        ip->set_placeholderValue(placeholder);
        if (kplSelectionCallbacks* callbacks = ip->item()->selectionCallbacks()) {
            callbacks->set_enableLongDown(true);
            callbacks->onLongDownCallback() += [this](const kplSelectionManager::SelectionDataPtr&) { on_device_id(); };
        }
        if (kplKeyboardManagerEvent* keyboard = ip->onKeyboardCallback())
            *keyboard += [this](kplIKeyboardManagerController*, Action action, kplIGui3dTextProController* sender) {
                if (action != Action::Done) return;
                on_debug_connect(sender ? sender->textValue() : std::string());
            };
        ip->Update();
    }
    if (kplIGui3dTavCursorProController* cursor = System::sharedCursor())
        cursor->set_colorA(engine::Color32(0, 0, 0, 255));

    m_debugCustomFilePath = field("_debugCustomFilePath");
    if (kplIGui3dTextProController* path = m_debugCustomFilePath.get()) {
        path->set_editable(false);
        const char sep = static_cast<char>(std::filesystem::path::preferred_separator);
        path->set_placeholderValue(std::string(1, sep) + "system" + sep + "dravio" + sep + "autologin.json");
        path->Update();
    }

    m_debugNotificationID = field("_debugNotificationID");
    if (kplIGui3dTextProController* note = m_debugNotificationID.get()) {
        note->set_editable(false);
        std::string state = "NOTIFICATION ERROR";
        if (vnIMainController* main = vnUtility::tav_model()) {
            if (const vnNotificationManager* manager = main->notificationManager()) {
                if (!manager->enableNotification())
                    state = "Notifications are disabled";
                else
                    state = manager->RegistrationId().empty() ? "Notification NOT OK" : "Notification OK";
            }
        }
        note->set_textValue(state);
        note->Update();
    }
    m_screen.update_presentation();
}

void kplGui3dTavLoginProPanels::LayoutDebugWindow() {
    kplIGui3dItem* panel = ItemOf(m_debugButton.get());
    const kplIGui3dItem* base = m_screen.item();
    if (!panel || !base) return;
    panel->set_size(base->size());
    panel->transform()->set_localPosition({0, 0, -0.1f});
    panel->set_layer(base->layer());
    const Vector3 size = panel->size();
    const float R = vnUtility::CalculateHeightRow(0);
    const kplIGui3dItem* bar = ItemOf(m_screen.bar());
    const float z = (bar ? bar->transform()->localPosition().z : 0) - 0.002f;
    float y = (size.y - R) * -0.5f;
    int layer = panel->layer();
    bool first = true;
    for (kplIGui3dTextProController* f :
         {m_debugIpValue.get(), m_debugCustomFilePath.get(), m_debugNotificationID.get()}) {
        kplIGui3dItem* fi = ItemOf(f);
        if (!fi) continue;
        fi->set_size({size.x, R, 0});
        fi->transform()->set_localPosition({(size.x - fi->size().x) * 0.5f, y, z});
        if (first) layer = fi->layer();
        first = false;
        fi->set_layer(layer);
        y -= R;
        f->Update();
    }
    if (kplIGui3dMeshText* label = m_debugButton->text()) {
        label->set_containerSize(size);
        label->set_offset({0, R, 0});
        label->Update();
    }
}

void kplGui3dTavLoginProPanels::setBlur() {
    kplIGui3dButtonProController* panel = m_debugButton.get();
    kplIGui3dItem* item = ItemOf(panel);
    if (!item) return;
    kplIGui3dMesh* mesh = item->mesh();
    kplIGui3dMeshText* label = panel->text();
    if (vnUtility::useFX()) {
        int layer = 0;
        std::shared_ptr<engine::RenderTexture> blurred;
        engine::Vector2 offset, size;
        if (System::GetBluredTextureSetting(panel, layer, blurred, offset, size) && mesh) {
            mesh->set_textureRender(blurred);
            mesh->set_color(engine::Color::white());
            mesh->Update();
            if (label) {
                if (const kplIGui3dSkinPro* skin = Skin()) label->set_color(skin->textColor());
                label->Update();
            }
            return;
        }
    }
    if (mesh) {
        mesh->set_textureRender(nullptr);
        mesh->set_color(engine::Color::black());
        mesh->Update();
    }
    item->set_transparency(0.2f);
    if (label) {
        label->set_color(engine::Color::white());
        label->Update();
    }
}

void kplGui3dTavLoginProPanels::on_debug_connect(const std::string& text) {
    std::string error;
    if (const auto target = ParseDebugAddress(text, error)) {
        kpl::Console::ForwardTo(target->first, target->second);
        kpl::Console::WriteLine("Connected to ip --> " + target->first + " and port --> " +
                                std::to_string(target->second));
        engine::Preferences::SetString("debugIP", target->first);
        engine::Preferences::SetInt("debugPort", target->second);
        SavePreferences();
    } else {
        kpl::Console::WriteLine("Error on connect to debug --> " + error);
    }
    if (kplIGui3dItem* item = ItemOf(m_debugButton.get())) item->gameObject()->Destroy();
    m_debugButton = nullptr;
    m_debugIpValue = nullptr;
    m_debugCustomFilePath = nullptr;
    m_debugNotificationID = nullptr;
    if (kplIGui3dTavCursorProController* cursor = System::sharedCursor())
        cursor->set_colorA(engine::Color32(255, 255, 255, 255));
}

void kplGui3dTavLoginProPanels::close_debug_window() {
    if (kplIGui3dTavCursorProController* cursor = System::sharedCursor())
        cursor->set_colorA(engine::Color32(255, 255, 255, 255));
    System::HideKeyboard();
    if (kplIGui3dItem* item = ItemOf(m_debugButton.get())) item->gameObject()->Destroy();
    m_debugButton = nullptr;
    m_debugIpValue = nullptr;
    m_debugCustomFilePath = nullptr;
    m_debugNotificationID = nullptr;
}

void kplGui3dTavLoginProPanels::on_device_id() {
    kplIGui3dTextProController* ip = m_debugIpValue.get();
    if (!ip) return;
    const std::string id = engine::Device::uniqueIdentifier();
    ip->set_textValue(id);
    ip->Update();
    vnUtility::Copy(id);
}
