// The access-control panel's user pages: the users, one user's settings with its
// deletion, and the user's access codes.
#include "widgets/checkin/kplGui3dTavCheckInProController.h"

#include "platform/Crypto.h"
#include "services/vnUtility.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/rows/kplIGui3dTavCustomRowProController.h"

#include <algorithm>

namespace {

// A picture of the skin for both looks, the default icon colour and the selection colour
// while pressed.
IconModel SkinIcon(std::shared_ptr<engine::Texture2D> texture) {
    IconModel icon;
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (!skin) return icon;
    icon.Init(texture, {1, 1, 1}, {0, 0, 0}, engine::Color32(skin->tavDefaultIconColor()), texture, {1, 1, 1},
              {0, 0, 0}, engine::Color32(skin->selectionColor()), EEditMode::Normal);
    return icon;
}

using TextField = void (CheckInUser::*)(std::string);

} // namespace

void kplGui3dTavCheckInProController::ShowUsersPage(const std::shared_ptr<CheckInUserList>& users) {
    if (kplIGui3dListProController* list = m_menu.get()) list->RemoveAllItems(true);
    m_currentUser.reset();
    m_currentPermission.reset();
    if (!users || users->empty()) {
        show_message("No users");
    } else {
        clear_message();
        for (const std::shared_ptr<CheckInUser>& user : *users) {
            if (!user) continue;
            kplIGui3dTavCustomRowProController* row =
                make_row("user_row_" + user->name() + "_" + user->surname(), user->name() + " " + user->surname());
            if (!row) continue;
            row->set_isTextEditable(false);
            row->set_isPassword(false);
            row->set_isOnlyText(true);
            row->set_isArrowSubMenuVisible(true);
            const auto open = [this, user](kplIGui3dTavCustomRowProController*) { ShowUserSettings(user, false); };
            row->onClickedRow() += open;
            row->onClickedComponent() += open;
            add_row(row);
        }
    }
    update_presentation();
    m_state = ECheckInState::UsersPage;
    m_onEnableNewUserOption(this);
}

void kplGui3dTavCheckInProController::ShowUserSettings(const std::shared_ptr<CheckInUser>& user, bool isNewUser) {
    m_onDisableNewUserOption(this);
    if (kplIGui3dListProController* list = m_menu.get()) list->RemoveAllItems(true);
    clear_message();
    // only the page of a new user commits a new user when it is left
    m_newUser = isNewUser ? user : nullptr;
    m_currentUser = user;
    if (!user) {
        update_presentation();
        m_state = ECheckInState::UserSettingsPage;
        return;
    }

    const struct {
        const char* name;
        const char* key;
        const std::string& value;
        TextField set;
    } fields[] = {{"_userName", "Name", user->name(), &CheckInUser::set_name},
                  {"_userSurname", "Surname", user->surname(), &CheckInUser::set_surname},
                  {"_userEmail", "Email", user->email(), &CheckInUser::set_email},
                  {"_userPhone", "Phone", user->phone(), &CheckInUser::set_phone}};
    for (const auto& field : fields) {
        kplIGui3dTavCustomRowProController* row = make_row(field.name, vnUtility::Translate(field.key));
        if (!row) continue;
        row->set_isTextEditable(true);
        row->set_isPassword(false);
        row->setText(field.value, field.key, engine::TextAnchor::MiddleCenter);
        row->set_isRequiredField(isNewUser &&
                                 (field.set == &CheckInUser::set_name || field.set == &CheckInUser::set_surname));
        const TextField set = field.set;
        row->onTextChange() +=
            [user, set](kplIGui3dTavCustomRowProController*, const std::string& text) { ((*user).*set)(text); };
        add_row(row);
    }

    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    const auto link_row = [&](const char* name, const char* key, IconModel icon) {
        kplIGui3dTavCustomRowProController* row = make_row(name, vnUtility::Translate(key));
        if (!row) return row;
        row->set_isTextEditable(false);
        row->set_isPassword(false);
        row->setText("", "", engine::TextAnchor::MiddleCenter);
        row->setComponentIcon(std::move(icon), 0.65f);
        return row;
    };
    if (!isNewUser) {
        if (auto* row =
                link_row("_userAccessCodes", "Access Codes", SkinIcon(skin ? skin->tavPinTexture() : nullptr))) {
            const auto open = [this, user](kplIGui3dTavCustomRowProController*) { ShowAccessCodes(user); };
            row->onClickedRow() += open;
            row->onClickedComponent() += open;
            add_row(row);
        }
        if (auto* row = link_row("_userPermissions", "Permissions",
                                 SkinIcon(skin ? skin->accessSchedulingTexture() : nullptr))) {
            const auto open = [this](kplIGui3dTavCustomRowProController*) { ShowScheduler(); };
            row->onClickedRow() += open;
            row->onClickedComponent() += open;
            add_row(row);
        }
    }
    if (auto* row = link_row("_userDelete", "Delete", IconModel::DeleteIcon())) {
        row->onClickedComponent() +=
            [this, user, isNewUser](kplIGui3dTavCustomRowProController*) { confirm_delete(user, isNewUser); };
        add_row(row);
    }
    update_presentation();
    m_state = ECheckInState::UserSettingsPage;
}

void kplGui3dTavCheckInProController::confirm_delete(const std::shared_ptr<CheckInUser>& user, bool isNewUser) {
    const auto buttons =
        vnUtility::showGfxMessage("Sure ?", vnUtility::EMessaggeBoxLogType::Alert,
                                  std::vector<std::string>{"Yes", "No"}, engine::TextAlignment::Center, false);
    if (!buttons) return;
    const auto ok = buttons->find(vnUtility::EMessaggeBoxButtonType::Ok);
    const auto cancel = buttons->find(vnUtility::EMessaggeBoxButtonType::Cancel);
    if (ok == buttons->end() || cancel == buttons->end() || !ok->second || !cancel->second) return;
    ok->second->onClickedCallback() +=
        [this, user, isNewUser](kplIGui3dButtonProController*) { delete_user(user, isNewUser); };
    cancel->second->onClickedCallback() += [](kplIGui3dButtonProController*) { vnUtility::CloseMessageBox(); };
}

void kplGui3dTavCheckInProController::delete_user(const std::shared_ptr<CheckInUser>& user, bool isNewUser) {
    vnUtility::CloseMessageBox();
    if (!isNewUser && m_onDeleteUser) {
        CheckInUser copy(user->name(), user->surname(), user->phone(), user->email(), user->accessCodes());
        copy.set_ID(user->ID());
        m_onDeleteUser(this, copy);
    }
    m_currentUser.reset();
    if (isNewUser) m_newUser.reset();
    const auto it = std::find(m_users->begin(), m_users->end(), user);
    if (it != m_users->end()) m_users->erase(it);
    Back();
}

void kplGui3dTavCheckInProController::ShowAccessCodes(const std::shared_ptr<CheckInUser>& user) {
    if (kplIGui3dListProController* list = m_menu.get()) list->RemoveAllItems(true);
    m_currentUser = user;
    if (!user || !user->accessCodes() || user->accessCodes()->empty()) {
        show_message("No access codes");
    } else {
        clear_message();
        const std::vector<std::string> codes = *user->accessCodes();
        for (std::size_t i = 0; i < codes.size(); ++i) {
            // rows are named by position: a code never appears in an object name
            kplIGui3dTavCustomRowProController* row = make_row("accessCode_row_" + std::to_string(i), "Access Code: ");
            if (!row) continue;
            row->set_isTextEditable(true);
            row->set_isOnlyText(false);
            row->set_flag(true);
            row->setFlagValue(false);
            row->setText(codes[i], "code", engine::TextAnchor::MiddleCenter);
            // masked until the row's check box is ticked
            row->set_isPassword(true);
            row->onFlagValueChange() +=
                [](kplIGui3dTavCustomRowProController* sender, bool value) { sender->set_isPassword(!value); };
            auto shown = std::make_shared<std::string>(codes[i]);
            row->onTextChange() += [user, shown](kplIGui3dTavCustomRowProController*, const std::string& text) {
                std::vector<std::string> list = user->accessCodes().value_or(std::vector<std::string>{});
                const auto it = std::find_if(list.begin(), list.end(), [&](const std::string& code) {
                    return platform::ConstantTimeEquals(code, *shown);
                });
                if (it != list.end()) list.erase(it);
                list.push_back(text);
                user->set_accessCodes(std::move(list));
                *shown = text;
            };
            add_row(row);
        }
    }
    update_presentation();
    m_state = ECheckInState::UserAccessCodes;
    m_onEnableNewUserAccessCodesOption(this);
}
