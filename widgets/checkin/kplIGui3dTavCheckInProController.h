#pragma once
// The access-control (check-in) panel's interface: the users of an access-control
// device, their access codes and their access schedules, shown page by page in one
// scrolling list, with the scheduler pop-up on top.
//
// The panel never talks to the server. Its host hands in the three lists (kept, not
// copied: the pages edit the records in them in place, and users and schedules added or
// deleted here are added to or taken out of those very lists) and hears of the edits only
// through the events: a user and its schedules when the operator goes Back from the
// user's settings page, a user's deletion at once. Every event carries copies. The lists
// handed to the permission events are built for the call and not kept.
//
// The panel lets any operator who reaches it change users and schedules and shows an edit
// as done before the server has answered; whether an edit stands, and who may pass a
// gate, is the server's decision.
//
// The delegate properties return the delegate itself: `+=` adds a handler, `=` replaces
// what is held. An event without a handler is not raised.
#include "platform/Delegate.h"
#include "services/CheckInPermission.h"
#include "services/CheckInUser.h"
#include "services/CheckInZone.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "widgets/checkin/ECheckInState.h"

#include <memory>
#include <vector>

class kplIGui3dTavCheckInProController;

using kplGui3dTavCheckInProEvent = kpl::Delegate<void(kplIGui3dTavCheckInProController* sender)>;
using kplGui3dTavCheckInUserProEvent =
    kpl::Delegate<void(kplIGui3dTavCheckInProController* sender, const CheckInUser& user)>;
using kplGui3dTavCheckInPermissionProEvent =
    kpl::Delegate<void(kplIGui3dTavCheckInProController* sender, const std::vector<CheckInPermission>& permission)>;

// The lists the host and the panel share; a record is the same record while it is the
// same object.
using CheckInUserList = std::vector<std::shared_ptr<CheckInUser>>;
using CheckInZoneList = std::vector<CheckInZone>;
using CheckInPermissionList = std::vector<std::shared_ptr<CheckInPermission>>;

class kplIGui3dTavCheckInProController : public virtual kplIGui3dBaseController {
public:
    // Back on the first page: the panel asks to be closed.
    virtual kplGui3dTavCheckInProEvent& onClose() = 0;
    // The host's "add" button: shown after an enable event, hidden after a disable event.
    virtual kplGui3dTavCheckInProEvent& onEnableNewUserOption() = 0;
    virtual kplGui3dTavCheckInProEvent& onDisableNewUserOption() = 0;
    virtual kplGui3dTavCheckInProEvent& onEnableNewPermissionOption() = 0;
    virtual kplGui3dTavCheckInProEvent& onDisableNewPermissionOption() = 0;
    virtual kplGui3dTavCheckInProEvent& onEnableNewUserAccessCodesOption() = 0;
    // Never raised by the panel: leaving the access-codes page raises the event of the
    // page shown next.
    virtual kplGui3dTavCheckInProEvent& onDisableNewUserAccessCodesOption() = 0;
    virtual kplGui3dTavCheckInUserProEvent& onAddNewUser() = 0;
    virtual kplGui3dTavCheckInUserProEvent& onUpdateUser() = 0;
    virtual kplGui3dTavCheckInUserProEvent& onDeleteUser() = 0;
    virtual kplGui3dTavCheckInPermissionProEvent& onAddNewPermission() = 0;
    virtual kplGui3dTavCheckInPermissionProEvent& onUpdatePermission() = 0;
    virtual kplGui3dTavCheckInPermissionProEvent& onDeletePermission() = 0;

    // One step back from the page shown, committing the user or permission edited there.
    virtual void Back() = 0;
    // On the users page only: a new user, its settings page opened.
    virtual void AddNewUser() = 0;
    // On the permissions page only: a new permission (now to an hour later), its settings
    // page opened.
    virtual void AddNewPermission() = 0;
    // On the access-codes page only, for a user with a code list: an empty code appended
    // and the page shown again.
    virtual void AddNewAccessCode() = 0;
    // Keep the list (none: an empty one) and show the first page, closing the pop-ups.
    virtual void SetUsers(std::shared_ptr<CheckInUserList> users) = 0;
    virtual void SetZones(std::shared_ptr<CheckInZoneList> zones) = 0;
    virtual void SetPermissions(std::shared_ptr<CheckInPermissionList> permissions) = 0;
    virtual ECheckInState state() const = 0;
};
