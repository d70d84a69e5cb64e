#pragma once
// kplIGui3dTavLoginProController: the login screen of the normal visual style as its main
// controller sees it: a bar (settings button, logo, add button) over the list of saved
// connections, favourites first. The screen never connects by itself: it raises its
// callbacks and the main controller logs in, stops the session or shows notices.
//
// Each setter replaces the handlers held; a caller that adds one combines it with the
// current value (`+=` on the delegate the getter returns).
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <memory>
#include <string>

class LoginDataModel;
class customAppSettings;
class kplIGui3dTavLoginProController;

// The screen and a connection's record (none where no connection is concerned).
using kplIGui3dTavLoginProConnectionEvent =
    kpl::Delegate<void(kplIGui3dTavLoginProController* sender, const LoginDataModel* data)>;
// The screen.
using kplIGui3dTavLoginProEvent = kpl::Delegate<void(kplIGui3dTavLoginProController* sender)>;

class kplIGui3dTavLoginProController : public virtual kplIGui3dBaseController {
public:
    ~kplIGui3dTavLoginProController() override = default;

    // A tap on a row's face: that row's record.
    virtual kplIGui3dTavLoginProConnectionEvent& onConnectLoginCallback() = 0;
    virtual void set_onConnectLoginCallback(kplIGui3dTavLoginProConnectionEvent handlers) = 0;
    // The connection editor opens (the record edited), or the settings page (none).
    virtual kplIGui3dTavLoginProConnectionEvent& onEnterInEditMode() = 0;
    virtual void set_onEnterInEditMode(kplIGui3dTavLoginProConnectionEvent handlers) = 0;
    // The settings page closes after a setting changed.
    virtual kplIGui3dTavLoginProEvent& onEditSetting() = 0;
    virtual void set_onEditSetting(kplIGui3dTavLoginProEvent handlers) = 0;
    // The connection editor stored its connection.
    virtual kplIGui3dTavLoginProEvent& onSaveAccount() = 0;
    virtual void set_onSaveAccount(kplIGui3dTavLoginProEvent handlers) = 0;
    // The connection editor deleted its connection.
    virtual kplIGui3dTavLoginProEvent& onRemoveLogin() = 0;
    virtual void set_onRemoveLogin(kplIGui3dTavLoginProEvent handlers) = 0;
    // The settings page is about to open its PIN or idle-time panel.
    virtual kplIGui3dTavLoginProEvent& onChangePin() = 0;
    virtual void set_onChangePin(kplIGui3dTavLoginProEvent handlers) = 0;
    // The version text of the settings page.
    virtual std::string appVersion() const = 0;
    virtual void set_appVersion(const std::string& version) = 0;
    // Closes the settings page's idle-time pad and "Set pin" pop-up, those open.
    virtual void ClosePinPopUp() = 0;
    // The custom app data of an edition build (none without one).
    virtual std::shared_ptr<::customAppSettings> customAppSettings() const = 0;
    virtual void set_customAppSettings(std::shared_ptr<::customAppSettings> settings) = 0;
};
