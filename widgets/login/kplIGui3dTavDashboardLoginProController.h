#pragma once
// kplIGui3dTavDashboardLoginProController: the server column of the dashboard visual style
// as its main controller sees it: a bar (settings button, add button) over the list of
// saved connections. The column never connects by itself: it raises its callbacks and the
// main controller switches sessions or shows notices. Its pop-ups (connection editor,
// settings page and their secondary pop-ups) cover the whole camera view.
//
// Each setter replaces the handlers held; a caller that adds one combines it with the
// current value (`+=` on the delegate the getter returns).
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <string>

class LoginDataModel;
class kplIGui3dTavDashboardLoginProController;

// The screen and a connection's record (none where no connection is concerned).
using kplIGui3dTavDashboardLoginProConnectionEvent =
    kpl::Delegate<void(kplIGui3dTavDashboardLoginProController* sender, const LoginDataModel* data)>;
// The screen.
using kplIGui3dTavDashboardLoginProEvent = kpl::Delegate<void(kplIGui3dTavDashboardLoginProController* sender)>;

class kplIGui3dTavDashboardLoginProController : public virtual kplIGui3dBaseController {
public:
    ~kplIGui3dTavDashboardLoginProController() override = default;

    // A tap on a row's face: that row's record.
    virtual kplIGui3dTavDashboardLoginProConnectionEvent& onConnectLoginCallback() = 0;
    virtual void set_onConnectLoginCallback(kplIGui3dTavDashboardLoginProConnectionEvent handlers) = 0;
    // The connection editor opens (the record edited), or the settings page (none).
    virtual kplIGui3dTavDashboardLoginProConnectionEvent& onEnterInEditMode() = 0;
    virtual void set_onEnterInEditMode(kplIGui3dTavDashboardLoginProConnectionEvent handlers) = 0;
    // The settings page closes after a setting changed.
    virtual kplIGui3dTavDashboardLoginProEvent& onEditSetting() = 0;
    virtual void set_onEditSetting(kplIGui3dTavDashboardLoginProEvent handlers) = 0;
    // The connection editor stored its connection.
    virtual kplIGui3dTavDashboardLoginProEvent& onSaveAccount() = 0;
    virtual void set_onSaveAccount(kplIGui3dTavDashboardLoginProEvent handlers) = 0;
    // The connection editor deleted its connection: the deleted connection's record.
    virtual kplIGui3dTavDashboardLoginProConnectionEvent& onRemoveLogin() = 0;
    virtual void set_onRemoveLogin(kplIGui3dTavDashboardLoginProConnectionEvent handlers) = 0;
    // The settings page is about to open its PIN or idle-time panel.
    virtual kplIGui3dTavDashboardLoginProEvent& onChangePin() = 0;
    virtual void set_onChangePin(kplIGui3dTavDashboardLoginProEvent handlers) = 0;
    // The version text of the settings page.
    virtual std::string appVersion() const = 0;
    virtual void set_appVersion(const std::string& version) = 0;
    // Closes the settings page's idle-time pad and "Set pin" pop-up, those open.
    virtual void ClosePinPopUp() = 0;
};
