#pragma once
// kplGui3dTavLoginProController: the login screen (see its interface).
//
// Built by onAwake on the component's object: the base button (the screen's item, drawn
// clear), the bar "_bar" one row high with the settings button "_settingButton" at its
// left end, the logo "_logoButton" in its middle and the add button "_editButton" at its
// right end, and the list "_list" below it with one row per saved connection (the
// favourites first, each group by name), loaded from the settings database at once.
//
// The row style follows the skin's loginStyle: Small rows are 0.4 high (1.3 row heights
// in the Morlanda edition), 1 / 1.3 of the list's width, centred and 0.2 row heights
// apart from the list's top down; Normal rows are two row heights high and as wide as the
// list, stacked by the list and centred in it while they are fewer than it holds.
//
// A row's star stores the favourite flag at once; the list keeps its order until it is
// next rebuilt. A row that starts to show its edit button hides the others'. Pressing the
// logo tints it with the skin's selection colour until release (not in the Morlanda
// editions); holding it opens the debug window. The editor, the settings page and the
// debug window are panels made through InstallPanels.
//
// Laid out on Update, on size and screen changes and after every rebuild. The records
// the rows carry hold passwords: nothing here logs one.
//
// process-wide: the panels creator, because the app installs it once.
#include "core/storage/kplAccounts.h"
#include "engine/Color32.h"
#include "engine/Handle.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "widgets/login/kplIGui3dTavLoginProController.h"
#include "widgets/login/kplIGui3dTavLoginProPanels.h"
#include "widgets/login/kplIGui3dTavLoginProPanelsHost.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Component;
class Texture2D;
} // namespace engine
class kplIGui3dImageProController;
class kplIGui3dListProController;
class kplIGui3dTavLoginRowProController;

class kplGui3dTavLoginProController final : public kplIGui3dTavLoginProController,
                                            public kplIGui3dTavLoginProPanelsHost {
public:
    // Makes the panels of a screen being built; installed once by the library that owns
    // them (an empty one removes it).
    using PanelsCreator =
        std::function<std::unique_ptr<kplIGui3dTavLoginProPanels>(kplGui3dTavLoginProController& screen)>;
    static void InstallPanels(PanelsCreator creator);

    kplGui3dTavLoginProController();
    ~kplGui3dTavLoginProController() override;
    kplGui3dTavLoginProController(const kplGui3dTavLoginProController&) = delete;
    kplGui3dTavLoginProController& operator=(const kplGui3dTavLoginProController&) = delete;

    void onAwake(engine::Component* component);
    void onDestroy();

    // kplIGui3dBaseController
    kplIGui3dItem* item() const override { return m_baseItem.item(); }
    kplIGui3dMeshText* text() const override { return m_baseItem.text(); }
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

    kplIGui3dTavLoginProConnectionEvent& onConnectLoginCallback() override { return m_onConnectLoginCallback; }
    void set_onConnectLoginCallback(kplIGui3dTavLoginProConnectionEvent h) override;
    kplIGui3dTavLoginProConnectionEvent& onEnterInEditMode() override { return m_onEnterInEditMode; }
    void set_onEnterInEditMode(kplIGui3dTavLoginProConnectionEvent h) override;
    kplIGui3dTavLoginProEvent& onEditSetting() override { return m_onEditSetting; }
    void set_onEditSetting(kplIGui3dTavLoginProEvent h) override;
    kplIGui3dTavLoginProEvent& onSaveAccount() override { return m_onSaveAccount; }
    void set_onSaveAccount(kplIGui3dTavLoginProEvent h) override;
    kplIGui3dTavLoginProEvent& onRemoveLogin() override { return m_onRemoveLogin; }
    void set_onRemoveLogin(kplIGui3dTavLoginProEvent h) override;
    kplIGui3dTavLoginProEvent& onChangePin() override { return m_onChangePin; }
    void set_onChangePin(kplIGui3dTavLoginProEvent h) override;
    std::string appVersion() const override { return m_appVersion; }
    void set_appVersion(const std::string& version) override { m_appVersion = version; }
    void ClosePinPopUp() override;
    std::shared_ptr<::customAppSettings> customAppSettings() const override { return m_customAppSettings; }
    void set_customAppSettings(std::shared_ptr<::customAppSettings> settings) override;

    void update_presentation() override;
    // Rebuilds the list from storage and lays the screen out; `firstLoad` is not used.
    void LoadAccountList(bool firstLoad) override;
    // Adds one row to the list; none (logged) when no row can be made.
    kplIGui3dTavLoginRowProController* addLogin(const std::string& name, const std::string& ip,
                                                const std::string& username, const std::string& password,
                                                std::shared_ptr<engine::Texture2D> image, engine::Color32 nameColor,
                                                engine::Color32 imageColor, bool isFavourite,
                                                bool isNotificationEnabled, bool isEditable, bool autoResolveIP);
    // Reloads the saved connections, raises onEnterInEditMode and opens the editor.
    void createEditLogin(const std::string& title, const LoginDataModel& loginData, bool isEditMode);
    // Raises onEnterInEditMode without a record and opens the settings page.
    void createSettingLogin();
    void CreateDebugWindow();

    // What the panels read and write of the screen.
    kpl::kplAccounts& accounts() override { return m_accounts; }
    bool bkgColorA() const override { return m_bkgColorA; }
    void set_bkgColorA(bool value) override { m_bkgColorA = value; }
    // The height of a Small row.
    float loginItemSizeY() const override { return m_loginItemSizeY; }
    bool callOnEditSettingsCallback() const override { return m_callOnEditSettingsCallback; }
    void set_callOnEditSettingsCallback(bool value) override { m_callOnEditSettingsCallback = value; }
    kplIGui3dButtonProController* bar() const override { return m_bar.get(); }
    kplIGui3dButtonProController* editButton() const { return m_editButton.get(); }
    kplIGui3dImageProController* logoButton() const { return m_logoButton.get(); }
    kplIGui3dButtonProController* settingButton() const { return m_settingButton.get(); }
    kplIGui3dListProController* list() const { return m_list.get(); }
    // The rows in list order.
    std::vector<kplIGui3dTavLoginRowProController*> rows() const override;
    kplIGui3dTavLoginProPanels* panels() const { return m_panels.get(); }
    void raise_save_account() override;
    void raise_remove_login(const LoginDataModel& removed) override;
    void raise_edit_setting() override;
    void raise_change_pin() override;

private:
    // The bar, list and buttons, which follow the item's layer and transparency.
    std::array<kplIGui3dBaseController*, 5> parts() const;
    void onLayerChanged(int layer);
    void onTransparencyChanged(float transparency);
    void onAddClicked();
    void onRowShowAnimation(kplIGui3dTavLoginRowProController* row);
    bool logo_tints() const;

    kplGui3dButtonProController m_baseItem;
    kplControllerRef<kplIGui3dButtonProController> m_bar;
    kplControllerRef<kplIGui3dButtonProController> m_editButton;
    kplControllerRef<kplIGui3dImageProController> m_logoButton;
    kplControllerRef<kplIGui3dButtonProController> m_settingButton;
    kplControllerRef<kplIGui3dListProController> m_list;
    std::unique_ptr<kplIGui3dTavLoginProPanels> m_panels;
    engine::Handle<engine::Component> m_behaviour;
    kpl::kplAccounts m_accounts;
    bool m_bkgColorA = true;
    float m_loginItemSizeY = 0.4f;
    std::string m_appVersion;
    bool m_callOnEditSettingsCallback = false;
    kplIGui3dTavLoginProConnectionEvent m_onConnectLoginCallback;
    kplIGui3dTavLoginProConnectionEvent m_onEnterInEditMode;
    kplIGui3dTavLoginProEvent m_onEditSetting;
    kplIGui3dTavLoginProEvent m_onSaveAccount;
    kplIGui3dTavLoginProEvent m_onRemoveLogin;
    kplIGui3dTavLoginProEvent m_onChangePin;
    std::shared_ptr<::customAppSettings> m_customAppSettings;
    float m_zHeight = 0;
};
