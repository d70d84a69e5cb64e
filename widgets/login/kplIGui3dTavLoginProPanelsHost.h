#pragma once
// kplIGui3dTavLoginProPanelsHost: what the login panels (kplGui3dTavLoginProPanels) read,
// write and raise of the screen that opened them. The normal login screen and the
// dashboard's server column both are one, so both open the same editor and settings
// page; each raises its own callbacks with its own sender type.
#include "core/storage/kplAccounts.h"

#include <memory>
#include <string>
#include <vector>

class customAppSettings;
class kplIGui3dItem;
class kplIGui3dButtonProController;
class kplIGui3dTavLoginRowProController;
class LoginDataModel;

class kplIGui3dTavLoginProPanelsHost {
public:
    virtual ~kplIGui3dTavLoginProPanelsHost() = default;

    // The screen's base item (its size, layer and depth) and its top bar.
    virtual kplIGui3dItem* item() const = 0;
    virtual kplIGui3dButtonProController* bar() const = 0;
    virtual kpl::kplAccounts& accounts() = 0;
    // The alternation of row backgrounds the panels' rows take turns with.
    virtual bool bkgColorA() const = 0;
    virtual void set_bkgColorA(bool value) = 0;
    // The height of one connection row (the shape of a connection's picture).
    virtual float loginItemSizeY() const = 0;
    // Set by every change of a setting; leaving the settings page reads it.
    virtual bool callOnEditSettingsCallback() const = 0;
    virtual void set_callOnEditSettingsCallback(bool value) = 0;
    virtual std::string appVersion() const = 0;
    // The edition's custom app data; none where every setting starts from the preferences.
    virtual std::shared_ptr<::customAppSettings> customAppSettings() const = 0;
    // The connection rows in list order.
    virtual std::vector<kplIGui3dTavLoginRowProController*> rows() const = 0;
    virtual void LoadAccountList(bool firstLoad) = 0;
    virtual void update_presentation() = 0;

    // The screen's callbacks, each raised only when it has handlers.
    virtual void raise_save_account() = 0;
    virtual void raise_remove_login(const LoginDataModel& removed) = 0;
    virtual void raise_edit_setting() = 0;
    virtual void raise_change_pin() = 0;
};
