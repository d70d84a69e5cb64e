#pragma once
// kplGui3dTavDashboardLoginProController: the dashboard's server column (see its
// interface).
//
// Built by onAwake on the component's object like the login screen, without its logo:
// the clear base, the bar "_bar" one row high with the settings button "_settingButton"
// at its left end and the add button "_editButton" at its right end, and the list
// "_list" below it with one row per saved connection (the favourites first), loaded from
// the settings database at once. Its owner narrows it to a column; the rows follow the
// skin's login style as on the login screen.
//
// The connection editor and the settings page are the login screen's panels
// (kplGui3dTavLoginProPanels) in their dashboard form: they cover the whole camera view
// on the pop-up layer, whatever the column's width, and are laid out again with the
// column. Every connection the column lists, creates or saves resolves its address
// automatically. The records the rows carry hold passwords: nothing here logs one.
#include "core/storage/kplAccounts.h"
#include "engine/Color32.h"
#include "engine/Handle.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "widgets/login/kplIGui3dTavDashboardLoginProController.h"
#include "widgets/login/kplIGui3dTavLoginProPanelsHost.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Component;
class Texture2D;
} // namespace engine
class kplGui3dTavLoginProPanels;
class kplIGui3dListProController;
class kplIGui3dTavLoginRowProController;

class kplGui3dTavDashboardLoginProController final : public kplIGui3dTavDashboardLoginProController,
                                                     public kplIGui3dTavLoginProPanelsHost {
public:
    kplGui3dTavDashboardLoginProController();
    ~kplGui3dTavDashboardLoginProController() override;
    kplGui3dTavDashboardLoginProController(const kplGui3dTavDashboardLoginProController&) = delete;
    kplGui3dTavDashboardLoginProController& operator=(const kplGui3dTavDashboardLoginProController&) = delete;

    void onAwake(engine::Component* component);
    void onDestroy();

    // kplIGui3dBaseController
    kplIGui3dItem* item() const override { return m_baseItem.item(); }
    kplIGui3dMeshText* text() const override { return m_baseItem.text(); }
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

    kplIGui3dTavDashboardLoginProConnectionEvent& onConnectLoginCallback() override { return m_onConnectLoginCallback; }
    void set_onConnectLoginCallback(kplIGui3dTavDashboardLoginProConnectionEvent h) override;
    kplIGui3dTavDashboardLoginProConnectionEvent& onEnterInEditMode() override { return m_onEnterInEditMode; }
    void set_onEnterInEditMode(kplIGui3dTavDashboardLoginProConnectionEvent h) override;
    kplIGui3dTavDashboardLoginProEvent& onEditSetting() override { return m_onEditSetting; }
    void set_onEditSetting(kplIGui3dTavDashboardLoginProEvent h) override;
    kplIGui3dTavDashboardLoginProEvent& onSaveAccount() override { return m_onSaveAccount; }
    void set_onSaveAccount(kplIGui3dTavDashboardLoginProEvent h) override;
    kplIGui3dTavDashboardLoginProConnectionEvent& onRemoveLogin() override { return m_onRemoveLogin; }
    void set_onRemoveLogin(kplIGui3dTavDashboardLoginProConnectionEvent h) override;
    kplIGui3dTavDashboardLoginProEvent& onChangePin() override { return m_onChangePin; }
    void set_onChangePin(kplIGui3dTavDashboardLoginProEvent h) override;
    std::string appVersion() const override { return m_appVersion; }
    void set_appVersion(const std::string& version) override { m_appVersion = version; }
    void ClosePinPopUp() override;

    void update_presentation() override;
    // Rebuilds the list from storage and lays the column out; `firstLoad` is not used.
    void LoadAccountList(bool firstLoad) override;
    // Adds one row (auto-resolve on) to the list; none (logged) when no row can be made.
    kplIGui3dTavLoginRowProController* addLogin(const std::string& name, const std::string& ip,
                                                const std::string& username, const std::string& password,
                                                std::shared_ptr<engine::Texture2D> image, engine::Color32 nameColor,
                                                engine::Color32 imageColor, bool isFavourite,
                                                bool isNotificationEnabled, bool isEditable);
    // Reloads the saved connections, raises onEnterInEditMode and opens the editor.
    void createEditLogin(const std::string& title, const LoginDataModel& loginData, bool isEditMode);
    // Raises onEnterInEditMode without a record and opens the settings page.
    void createSettingLogin();

    // kplIGui3dTavLoginProPanelsHost: what the panels read and write of the column.
    kpl::kplAccounts& accounts() override { return m_accounts; }
    bool bkgColorA() const override { return m_bkgColorA; }
    void set_bkgColorA(bool value) override { m_bkgColorA = value; }
    float loginItemSizeY() const override { return m_loginItemSizeY; }
    bool callOnEditSettingsCallback() const override { return m_callOnEditSettingsCallback; }
    void set_callOnEditSettingsCallback(bool value) override { m_callOnEditSettingsCallback = value; }
    // The column has no custom app data: every setting starts from the preferences.
    std::shared_ptr<::customAppSettings> customAppSettings() const override { return nullptr; }
    std::vector<kplIGui3dTavLoginRowProController*> rows() const override;
    void raise_save_account() override;
    void raise_remove_login(const LoginDataModel& removed) override;
    void raise_edit_setting() override;
    void raise_change_pin() override;

    kplIGui3dButtonProController* bar() const override { return m_bar.get(); }
    kplIGui3dButtonProController* editButton() const { return m_editButton.get(); }
    kplIGui3dButtonProController* settingButton() const { return m_settingButton.get(); }
    kplIGui3dListProController* list() const { return m_list.get(); }
    // The editor and settings page with their secondary pop-ups (none before onAwake).
    kplGui3dTavLoginProPanels* panels() const { return m_panels.get(); }

private:
    // The bar, list and buttons, which follow the item's layer and transparency.
    std::array<kplIGui3dBaseController*, 4> parts() const;
    void onLayerChanged(int layer);
    void onTransparencyChanged(float transparency);
    void onAddClicked();
    void onRowShowAnimation(kplIGui3dTavLoginRowProController* row);

    kplGui3dButtonProController m_baseItem;
    kplControllerRef<kplIGui3dButtonProController> m_bar;
    kplControllerRef<kplIGui3dButtonProController> m_editButton;
    kplControllerRef<kplIGui3dButtonProController> m_settingButton;
    kplControllerRef<kplIGui3dListProController> m_list;
    std::unique_ptr<kplGui3dTavLoginProPanels> m_panels;
    engine::Handle<engine::Component> m_behaviour;
    kpl::kplAccounts m_accounts;
    bool m_bkgColorA = true;
    float m_loginItemSizeY = 0.4f;
    std::string m_appVersion;
    bool m_callOnEditSettingsCallback = false;
    kplIGui3dTavDashboardLoginProConnectionEvent m_onConnectLoginCallback;
    kplIGui3dTavDashboardLoginProConnectionEvent m_onEnterInEditMode;
    kplIGui3dTavDashboardLoginProEvent m_onEditSetting;
    kplIGui3dTavDashboardLoginProEvent m_onSaveAccount;
    kplIGui3dTavDashboardLoginProConnectionEvent m_onRemoveLogin;
    kplIGui3dTavDashboardLoginProEvent m_onChangePin;
    float m_zHeight = 0;
};
