#pragma once
// kplGui3dTavCheckInProController: the access-control panel (see
// kplIGui3dTavCheckInProController). A composed panel button is the page background (it
// never restyles itself; its label shows an empty page's message); in front of it the
// list "List" holds the rows of the page shown, which every page builder empties
// (destroying the rows) and fills again:
//   - the first page: one row, "Users";
//   - the users page: one row per user ("user_row_" + name + "_" + surname);
//   - a user's settings page: name, surname, e-mail and phone, then (for a user the
//     server knows) the ways to its access codes and to its schedules, and its deletion
//     after a "Sure ?" confirmation;
//   - the access-codes page: one row per code ("accessCode_row_" + its position), each
//     code masked until the row's check box is ticked;
//   - the permissions page: one row per permission ("permission_row_" + its ID), and a
//     permission's settings page: its gates ("Rooms", opening the gates pop-up), its
//     start and its end (each edited with the date-time picker);
//   - the zones page: one row per zone with a check box that grants or withdraws the
//     zone's gates in every permission of the current user, and a zone's gates page
//     doing the same gate by gate. Marks start from what the permissions hold (by
//     tav_id); a tick adds a gate only where it is missing, an untick removes every
//     gate of that tav_id.
// The scheduler pop-up (depth -0.1 in front of the panel) lists the current user's
// schedules as scheduler rows and adds new ones; a row's zone button opens the zone
// pop-up (-0.15), whose zone and gate rows choose the schedule's gates. Closing the
// scheduler, closing the panel's windows and destroying the panel close the zone pop-up
// too, so no pop-up outlives the panel that handles it.
//
// The first page lists only "Users": the permissions page, the zones page and a zone's
// gates page are reached by their builders (ShowPermissions, ShowZones, ShowUserGates).
//
// The gates pop-up (-0.1) lists the gates of the permission being edited, each with a
// delete icon; its option button opens the "Add gates" selector (-0.2), which offers
// every gate of every zone the permission lacks. The participants pop-up
// (ShowPartecipants) shows a list of users its caller hands in, with a delete icon each
// and an "Add partecipant" selector offering the panel's other users; a choice joins the
// list and a delete takes the user out of it. The gates and the participants pop-up
// share one place, so at most one of them is open. An open selector goes when the
// panel's windows close or the panel goes; a selector tap with no permission being
// edited only closes it.
//
// The frame and navigation are in kplGui3dTavCheckInProController.cpp, the user pages in
// kplGui3dTavCheckInProUsers.cpp, the scheduler in kplGui3dTavCheckInProScheduler.cpp,
// the permission and zone pages in kplGui3dTavCheckInProPermissions.cpp, the gate pages
// and the participants pop-up in kplGui3dTavCheckInProGates.cpp.
// Main thread only.
#include "platform/DateTime.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "widgets/checkin/kplIGui3dTavCheckInProController.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Component;
}

class kplIGui3dListProController;
class kplIGui3dTavCustomRowProController;
class kplIGui3dTavDateTimePickerProController;
class kplIGui3dTavPopUpProController;
class kplIGui3dTavRowSchedulerProController;

class kplGui3dTavCheckInProController final : public kplIGui3dTavCheckInProController {
public:
    kplGui3dTavCheckInProController();
    ~kplGui3dTavCheckInProController() override;
    kplGui3dTavCheckInProController(const kplGui3dTavCheckInProController&) = delete;
    kplGui3dTavCheckInProController& operator=(const kplGui3dTavCheckInProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Closes the panel's pop-ups (the zone pop-up too), destroys the rows, ends the base
    // button.
    void onDestroy();

    // ---- kplIGui3dBaseController
    kplIGui3dItem* item() const override { return m_base.item(); }
    kplIGui3dMeshText* text() const override { return m_base.text(); }
    float zHeight() const override { return m_base.zHeight() + m_zHeight; }
    void Update() override;

    // ---- kplIGui3dTavCheckInProController
    kplGui3dTavCheckInProEvent& onClose() override { return m_onClose; }
    kplGui3dTavCheckInProEvent& onEnableNewUserOption() override { return m_onEnableNewUserOption; }
    kplGui3dTavCheckInProEvent& onDisableNewUserOption() override { return m_onDisableNewUserOption; }
    kplGui3dTavCheckInProEvent& onEnableNewPermissionOption() override { return m_onEnableNewPermissionOption; }
    kplGui3dTavCheckInProEvent& onDisableNewPermissionOption() override { return m_onDisableNewPermissionOption; }
    kplGui3dTavCheckInProEvent& onEnableNewUserAccessCodesOption() override {
        return m_onEnableNewUserAccessCodesOption;
    }
    kplGui3dTavCheckInProEvent& onDisableNewUserAccessCodesOption() override {
        return m_onDisableNewUserAccessCodesOption;
    }
    kplGui3dTavCheckInUserProEvent& onAddNewUser() override { return m_onAddNewUser; }
    kplGui3dTavCheckInUserProEvent& onUpdateUser() override { return m_onUpdateUser; }
    kplGui3dTavCheckInUserProEvent& onDeleteUser() override { return m_onDeleteUser; }
    kplGui3dTavCheckInPermissionProEvent& onAddNewPermission() override { return m_onAddNewPermission; }
    kplGui3dTavCheckInPermissionProEvent& onUpdatePermission() override { return m_onUpdatePermission; }
    kplGui3dTavCheckInPermissionProEvent& onDeletePermission() override { return m_onDeletePermission; }
    void Back() override;
    void AddNewUser() override;
    void AddNewPermission() override;
    void AddNewAccessCode() override;
    void SetUsers(std::shared_ptr<CheckInUserList> users) override;
    void SetZones(std::shared_ptr<CheckInZoneList> zones) override;
    void SetPermissions(std::shared_ptr<CheckInPermissionList> permissions) override;
    ECheckInState state() const override { return m_state; }

    // ---- the page builders, which the pages call among themselves
    void ShowFirstPage();
    void BackToFirstPage() { ShowFirstPage(); }
    void ShowUsersPage(const std::shared_ptr<CheckInUserList>& users);
    void ShowUserSettings(const std::shared_ptr<CheckInUser>& user, bool isNewUser);
    void ShowAccessCodes(const std::shared_ptr<CheckInUser>& user);
    void ShowPermissions(const std::shared_ptr<CheckInPermissionList>& permissions);
    void ShowPermissionSettings(const std::shared_ptr<CheckInPermission>& permission, bool isNewPermission);
    void ShowZones(const std::shared_ptr<CheckInZoneList>& zones);
    // The gates of one zone, each ticked while every permission of the current user holds
    // it.
    void ShowUserGates(const std::vector<CheckInGate>& gates);
    // The gates pop-up of the current permission, one row per gate of `gates`.
    void ShowPermissionGates(const std::vector<CheckInGate>& gates);
    // Lays a selector pop-up and its rows out; none: nothing.
    void UpdateUserSelector(kplIGui3dTavPopUpProController* userSelector);
    // The participants pop-up of `partecipants` (kept, not copied; none: an empty list).
    void ShowPartecipants(std::shared_ptr<CheckInUserList> partecipants);
    // The scheduler pop-up of the current user.
    void ShowScheduler();
    // The panel's date-time picker on `date`, earlier days disabled; the caller
    // subscribes its Ok, cancel closes it.
    void ShowDateTimePicker(platform::DateTime date);
    // Closes an open selector, the participants or gates pop-up, the date-time picker and
    // the scheduler pop-up with its zone pop-up.
    void CloseAllWindows();

    // ---- the queries over the lists
    // The permissions (the records themselves) whose user has the user's ID; empty when
    // either is none or any permission has no user.
    static CheckInPermissionList GetAllUserPermissions(const std::shared_ptr<CheckInUser>& user,
                                                       const std::shared_ptr<CheckInPermissionList>& permissions);
    // The gates of those permissions in order, duplicates kept; permissions without a user
    // are passed over.
    static std::vector<CheckInGate>
    GetAllGatesInUserPermissions(const std::shared_ptr<CheckInUser>& user,
                                 const std::shared_ptr<CheckInPermissionList>& permissions);
    // Whether every gate of the zone is among `gates` by tav_id; false for a zone without
    // gates.
    static bool isAllGatesEnabledInAZone(const CheckInZone& zone, const std::vector<CheckInGate>& gates);

    // ---- the panel's state and parts, for the library's own code and tests
    kplIGui3dListProController* menu() const { return m_menu.get(); }
    kplIGui3dTavPopUpProController* schedulerPopUp() const { return m_schedulerPopUp.get(); }
    kplIGui3dTavPopUpProController* schedulerZonePopUp() const { return m_schedulerZonePopUp.get(); }
    kplIGui3dTavDateTimePickerProController* dateTimePicker() const { return m_dateTimePicker.get(); }
    kplIGui3dTavPopUpProController* partecipantsPopUp() const { return m_partecipantsPopUp.get(); }
    // The open "Add gates" or "Add partecipant" selector.
    kplIGui3dTavPopUpProController* userSelector() const { return m_userSelector.get(); }
    // The rows of the page shown, in list order.
    std::vector<kplIGui3dTavCustomRowProController*> rows() const;
    const std::shared_ptr<CheckInUserList>& users() const { return m_users; }
    const std::shared_ptr<CheckInZoneList>& zones() const { return m_zones; }
    const std::shared_ptr<CheckInPermissionList>& permissions() const { return m_permissions; }
    const CheckInPermissionList& permissionsToRemove() const { return m_permissionsToRemove; }
    const CheckInPermissionList& newPermissions() const { return m_newPermissions; }
    const std::shared_ptr<CheckInUser>& currentUser() const { return m_currentUser; }
    const std::shared_ptr<CheckInUser>& newUser() const { return m_newUser; }
    const std::shared_ptr<CheckInPermission>& newPermission() const { return m_newPermission; }
    const std::shared_ptr<CheckInPermission>& currentPermission() const { return m_currentPermission; }

private:
    struct ZoneRow;

    void update_presentation();
    void layout_popup(kplIGui3dTavPopUpProController* popUp, float depth);
    void show_message(const std::string& message);
    void clear_message();
    // A form row of the page list, named `name`, `label` as its text; none when the
    // factory gives none.
    kplIGui3dTavCustomRowProController* make_row(const std::string& name, const std::string& label);
    kplControllerRef<kplIGui3dTavCustomRowProController> make_row_ref(const std::string& name,
                                                                      const std::string& label);
    void add_row(kplIGui3dTavCustomRowProController* row);
    void commit_user();
    void commit_permission();
    void confirm_delete(const std::shared_ptr<CheckInUser>& user, bool isNewUser);
    void delete_user(const std::shared_ptr<CheckInUser>& user, bool isNewUser);
    // scheduler
    void close_scheduler();
    void close_zone_popup();
    void close_date_time_picker();
    void add_schedule();
    kplIGui3dTavRowSchedulerProController* make_schedule_row();
    void bind_schedule_row(kplIGui3dTavRowSchedulerProController* row, const std::shared_ptr<CheckInPermission>& p,
                           bool listed);
    void delete_schedule(kplIGui3dTavRowSchedulerProController* row, const std::shared_ptr<CheckInPermission>& p,
                         bool listed);
    void show_zones(const std::shared_ptr<CheckInPermission>& permission);
    void zone_marked(const std::shared_ptr<CheckInPermission>& permission, const std::shared_ptr<ZoneRow>& zone,
                     bool value);
    void gate_marked(const std::shared_ptr<CheckInPermission>& permission, const std::shared_ptr<ZoneRow>& zone,
                     const CheckInGate& gate, bool value);
    static void collapse_and_log(CheckInPermission& permission);
    // permission and zone pages
    void edit_date(const std::shared_ptr<CheckInPermission>& permission,
                   const kplControllerRef<kplIGui3dTavCustomRowProController>& row, bool isStart);
    void mark_gates(const std::vector<CheckInGate>& gates, bool value, bool logGates);
    bool user_holds_all(const std::vector<CheckInGate>& gates) const;
    void log_permissions() const;
    // gate pages and participants
    kplControllerRef<kplIGui3dTavCustomRowProController> make_popup_row(const std::string& name,
                                                                        const std::string& text, float width);
    void open_popup(const std::string& title, bool zoneIcon);
    void open_gate_selector();
    void open_user_selector(const std::shared_ptr<CheckInUserList>& partecipants);
    kplIGui3dTavPopUpProController* new_selector(const std::string& title);
    void show_selector(kplIGui3dTavPopUpProController* selector);
    void close_selector();

    kplGui3dButtonProController m_base;
    kplControllerRef<kplIGui3dListProController> m_menu;
    kplControllerRef<kplIGui3dTavPopUpProController> m_schedulerPopUp;
    kplControllerRef<kplIGui3dTavPopUpProController> m_schedulerZonePopUp;
    kplControllerRef<kplIGui3dTavPopUpProController> m_partecipantsPopUp;
    kplControllerRef<kplIGui3dTavDateTimePickerProController> m_dateTimePicker;
    kplControllerRef<kplIGui3dTavPopUpProController> m_userSelector;
    ECheckInState m_state = ECheckInState::Unknown;
    std::shared_ptr<CheckInUserList> m_users;
    std::shared_ptr<CheckInZoneList> m_zones;
    std::shared_ptr<CheckInPermissionList> m_permissions;
    CheckInPermissionList m_permissionsToRemove;
    CheckInPermissionList m_newPermissions;
    std::shared_ptr<CheckInUser> m_currentUser;
    std::shared_ptr<CheckInUser> m_newUser;
    std::shared_ptr<CheckInPermission> m_newPermission;
    std::shared_ptr<CheckInPermission> m_currentPermission;
    float m_zHeight = 0;
    kplGui3dTavCheckInProEvent m_onClose;
    kplGui3dTavCheckInProEvent m_onEnableNewUserOption;
    kplGui3dTavCheckInProEvent m_onDisableNewUserOption;
    kplGui3dTavCheckInProEvent m_onEnableNewPermissionOption;
    kplGui3dTavCheckInProEvent m_onDisableNewPermissionOption;
    kplGui3dTavCheckInUserProEvent m_onAddNewUser;
    kplGui3dTavCheckInUserProEvent m_onUpdateUser;
    kplGui3dTavCheckInUserProEvent m_onDeleteUser;
    kplGui3dTavCheckInPermissionProEvent m_onAddNewPermission;
    kplGui3dTavCheckInPermissionProEvent m_onUpdatePermission;
    kplGui3dTavCheckInPermissionProEvent m_onDeletePermission;
    kplGui3dTavCheckInProEvent m_onEnableNewUserAccessCodesOption;
    kplGui3dTavCheckInProEvent m_onDisableNewUserAccessCodesOption;
};
