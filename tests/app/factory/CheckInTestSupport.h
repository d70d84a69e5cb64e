/*
 * Drives the access-control panel without real scheduler rows or a real picker: SetUp gives
 * vnFactory creators for two fakes whose events a test raises by hand. NewPanel builds a panel,
 * subscribes Host to it, hands it three lists and then empties the record, so a test hears only
 * what its own steps cause. The fixture keeps shared pointers to the same lists and users, which
 * lets a test see the panel's edits, while Host keeps copies that later edits leave alone. The
 * static helpers raise row events directly instead of sending taps. SetUp has to run before
 * NewPanel, because the clock and the creators are installed there.
 */
#pragma once
// Pieces of the access-control panel tests: the widget factory on the widgets' GUI system
// with "now" on the world's fake clock; stand-in scheduler rows and a stand-in date-time
// picker in the factory's slots (the test raises their events); a recording host that
// hears the panel's thirteen events and keeps copies of what they carry; and the data
// lists built in code.
#include "tests/app/factory/ValueRowsTestSupport.h"
#include "tests/toolkit/TimeControlsTestSupport.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "platform/Clock.h"
#include "services/vnFactory.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/checkin/kplGui3dTavCheckInProController.h"
#include "widgets/events/kplIGui3dTavDateTimePickerProController.h"
#include "widgets/rows/kplIGui3dTavCustomRowProController.h"
#include "widgets/timers/kplIGui3dTavRowSchedulerProController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace checkin_test {

// The stand-in scheduler row: a plain item that keeps what it is given.
class FakeSchedulerRowController final : public kplIGui3dTavRowSchedulerProController {
public:
    void onAwake(engine::Component* behaviour) {
        // item() returns null until this has run.
        m_item = kplGui3dPanelParts::CreateItem(*behaviour->sceneObject(), this, {});
    }
    void onDestroy() {
        // The test covers a controller destroyed before it woke. The pointer is kept after Term,
        // so item() does not turn null here.
        if (m_item) m_item->Term();
    }
    kplIGui3dItem* item() const override { return m_item.get(); }
    // The fake has no label, so code that runs against it must not dereference text().
    kplIGui3dMeshText* text() const override { return nullptr; }
    float zHeight() const override { return 0; }
    void Update() override {}
    // The four events are returned by reference, so the panel can subscribe and a test can raise
    // them with the row as sender, as in row->onOptionButtonCallback()(row).
    kplGui3dTavRowSchedulerProEvent& onDeleteCallback() override { return m_onDelete; }
    kplGui3dTavRowSchedulerProEvent& onOptionButtonCallback() override { return m_onOption; }
    kplGui3dTavRowSchedulerProEvent& onDailyIntervalValueChangeCallback() override { return m_onDaily; }
    kplGui3dTavRowSchedulerProEvent& onDateTimeValueChangeCallback() override { return m_onDateTime; }
    platform::DateTime startDateTime() const override { return m_start; }
    // The setters only store and raise nothing. To imitate an operator's change, a test sets the
    // value and then raises the matching event itself.
    void set_startDateTime(platform::DateTime value) override { m_start = value; }
    platform::DateTime endDateTime() const override { return m_end; }
    void set_endDateTime(platform::DateTime value) override { m_end = value; }
    int dayMask() const override { return m_dayMask; }
    void set_dayMask(int mask) override { m_dayMask = mask; }
    std::string ID() const override { return m_id; }
    void set_ID(const std::string& id) override { m_id = id; }
    void SetOptionIcon(std::shared_ptr<const IconModel> icon) override { optionIcon = std::move(icon); }
    bool isDailyInterval() const override { return m_daily; }
    void set_isDailyInterval(bool value) override { m_daily = value; }

    // Public because the interface declares no getter used here; a test reads the icon straight
    // from the fake.
    std::shared_ptr<const IconModel> optionIcon;

private:
    std::unique_ptr<kplGui3dItem> m_item;
    kplGui3dTavRowSchedulerProEvent m_onDelete, m_onOption, m_onDaily, m_onDateTime;
    platform::DateTime m_start;
    // Until an end is set the row reports the largest date there is, so an untouched row has no
    // early end.
    platform::DateTime m_end = platform::DateTime(platform::DateTime::MaxTicks);
    int m_dayMask = 0;
    std::string m_id;
    bool m_daily = false;
};
using FakeSchedulerRowPro = kplGui3dPanelShell<FakeSchedulerRowController, kplIGui3dTavRowSchedulerProController>;

// The stand-in date-time picker: keeps the value and minimum it is given.
class FakePickerController final : public kplIGui3dTavDateTimePickerProController {
public:
    void onAwake(engine::Component* behaviour) {
        m_item = kplGui3dPanelParts::CreateItem(*behaviour->sceneObject(), this, {});
    }
    void onDestroy() {
        if (m_item) m_item->Term();
    }
    kplIGui3dItem* item() const override { return m_item.get(); }
    kplIGui3dMeshText* text() const override { return nullptr; }
    float zHeight() const override { return 0; }
    void Update() override {}
    // A true flag makes the date the minimum as well, and a false one leaves the earlier minimum
    // alone: SetValue(a, true) followed by SetValue(b, false) ends with value b and minimum a.
    void SetValue(const platform::DateTime& date, bool isMinValue) override {
        value = date;
        if (isMinValue) minimum = date;
    }
    // The time-span form is ignored, so value keeps the last date given.
    void SetValue(platform::TimeSpan, bool) override {}
    // Overwrites the minimum even with nullopt, which also clears one set through SetValue. The
    // maximum is dropped, so a test cannot check it here.
    void SetCalendarMinMaxDate(std::optional<platform::DateTime> minDate, std::optional<platform::DateTime>) override {
        minimum = minDate;
    }
    kplGui3dTavDateTimePickerProEvent& onCancelCallback() override { return m_onCancel; }
    // Assigns the whole event, unlike the getter above, whose reference lets a caller add one
    // handler to those present.
    void set_onCancelCallback(const kplGui3dTavDateTimePickerProEvent& h) override { m_onCancel = h; }
    kplGui3dTavDateTimePickerProEvent& onOkCallback() override { return m_onOk; }
    void set_onOkCallback(const kplGui3dTavDateTimePickerProEvent& h) override { m_onOk = h; }
    // A picker that was given no value answers with a default DateTime, so raising OK on it does
    // not throw.
    platform::DateTime GetCurrentDateTime() const override { return value.value_or(platform::DateTime()); }
    platform::TimeSpan GetCurrentOffset(bool) const override { return {}; }
    bool isDaysSelectorEnabled() const override { return false; }
    void set_isDaysSelectorEnabled(bool) override {}
    void SetMode(EDateTimePickerMode) override {}
    int daysMask() const override { return 0; }
    void set_daysMask(int) override {}

    // Optional, so a test can tell a picker that was not given a date from one given a default
    // date.
    std::optional<platform::DateTime> value;
    std::optional<platform::DateTime> minimum;

private:
    std::unique_ptr<kplGui3dItem> m_item;
    kplGui3dTavDateTimePickerProEvent m_onCancel, m_onOk;
};
using FakePickerPro = kplGui3dPanelShell<FakePickerController, kplIGui3dTavDateTimePickerProController>;

// What the host heard, in order ("close", "enableUser", "addUser", ...), with copies of
// the records the events carried.
struct Host {
    // One entry for each event of whatever kind, while the two vectors below grow only with their
    // own kind. After "close" and "addUser", heard has two entries and users one, so an index into
    // heard does not fit users.
    std::vector<std::string> heard;
    std::vector<CheckInUser> users;
    std::vector<std::vector<CheckInPermission>> permissions;

    // The handlers capture this Host by pointer, so it must stay in place while the panel can
    // raise events. Listening twice to one panel would record each event twice.
    void Listen(kplIGui3dTavCheckInProController& panel) {
        // The handler keeps the bare pointer to the name, which therefore has to be a string
        // literal or something that lives as long.
        const auto plain = [this](kplGui3dTavCheckInProEvent& e, const char* name) {
            e += [this, name](kplIGui3dTavCheckInProController*) { heard.emplace_back(name); };
        };
        plain(panel.onClose(), "close");
        plain(panel.onEnableNewUserOption(), "enableUser");
        plain(panel.onDisableNewUserOption(), "disableUser");
        plain(panel.onEnableNewPermissionOption(), "enablePermission");
        plain(panel.onDisableNewPermissionOption(), "disablePermission");
        plain(panel.onEnableNewUserAccessCodesOption(), "enableCodes");
        plain(panel.onDisableNewUserAccessCodesOption(), "disableCodes");
        const auto user = [this](kplGui3dTavCheckInUserProEvent& e, const char* name) {
            e += [this, name](kplIGui3dTavCheckInProController*, const CheckInUser& u) {
                heard.emplace_back(name);
                // Copied during the event, so the record can still be checked after the panel has
                // changed the user or dropped it from the list.
                users.push_back(u);
            };
        };
        user(panel.onAddNewUser(), "addUser");
        user(panel.onUpdateUser(), "updateUser");
        user(panel.onDeleteUser(), "deleteUser");
        const auto perm = [this](kplGui3dTavCheckInPermissionProEvent& e, const char* name) {
            e += [this, name](kplIGui3dTavCheckInProController*, const std::vector<CheckInPermission>& list) {
                heard.emplace_back(name);
                // One event adds one whole list, so permissions[0] is everything the first
                // permission event carried.
                permissions.push_back(list);
            };
        };
        perm(panel.onAddNewPermission(), "addPermission");
        perm(panel.onUpdatePermission(), "updatePermission");
        perm(panel.onDeletePermission(), "deletePermission");
    }
    // The events heard other than the option events.
    std::vector<std::string> Edits() const {
        std::vector<std::string> out;
        // Filters by the letters "able", found in both "enableUser" and "disableCodes" but not in
        // "addUser" or "close". An edit event given a name with those letters would vanish from
        // the result.
        for (const std::string& h : heard)
            if (h.find("able") == std::string::npos) out.push_back(h);
        return out;
    }
    // All three are emptied together, so users[0] and permissions[0] again belong to the first
    // event after the call.
    void Clear() {
        heard.clear();
        users.clear();
        permissions.clear();
    }
};

inline std::shared_ptr<CheckInUser> User(const std::string& id, const std::string& name, const std::string& surname,
                                         CheckInUser::Codes codes) {
    auto u = std::make_shared<CheckInUser>(name, surname, "555 0100", name + "@example.org", std::move(codes));
    u->set_ID(id);
    return u;
}

// The period runs from 8:00 to 18:00 on the day SetUp puts on the clock, so "now", 9:41, lies
// inside it. The user goes in as an optional value: *ada is copied, not shared.
inline std::shared_ptr<CheckInPermission> Permission(const std::string& id, const std::optional<CheckInUser>& user,
                                                     std::vector<CheckInGate> gates = {}) {
    auto p = std::make_shared<CheckInPermission>(user, toolkit_test::Local(2024, 5, 15, 8, 0),
                                                 toolkit_test::Local(2024, 5, 15, 18, 0), 31, false, std::move(gates));
    p->set_ID(id);
    return p;
}

// Google Test builds a new fixture for each test, so the host and lists do not carry over. A
// second NewPanel in one test replaces the lists, and ada or users then no longer refer to what
// the first panel was given.
class CheckInTest : public values_test::ValueRowsTest {
protected:
    void SetUp() override {
        ValueRowsTest::SetUp();
        // The default clock is global and now points at the fixture's clock, which is why TearDown
        // has to reset it.
        platform::SetDefaultClock(&clock);
        toolkit_test::SetNow(clock, toolkit_test::Local(2024, 5, 15, 9, 41));
        // The collider is added before the shell, so it is already there whenever the shell wakes
        // the controller and the item is created. The lambda captures nothing and so holds no
        // pointer to the fixture.
        vnFactory::InstallCreateRowScheduler([](const std::string& name) {
            auto* obj = engine::SceneObject::Create(name);
            obj->transform().SetParent(kpl::Stage::Gui::System::transform(), false);
            obj->AddComponent<engine::BoxCollider>()->set_size({1, 1, 0});
            auto* shell = obj->AddComponent<FakeSchedulerRowPro>();
            return kplControllerRef<kplIGui3dTavRowSchedulerProController>(shell->kplController(), shell);
        });
        vnFactory::InstallCreateDateTimePicker([](const std::string& name) {
            auto* obj = engine::SceneObject::Create(name);
            obj->transform().SetParent(kpl::Stage::Gui::System::transform(), false);
            obj->AddComponent<engine::BoxCollider>()->set_size({1, 1, 0});
            auto* shell = obj->AddComponent<FakePickerPro>();
            return kplControllerRef<kplIGui3dTavDateTimePickerProController>(shell->kplController(), shell);
        });
    }
    void TearDown() override {
        // The box is reached through vnUtility and not through the panel. One left open would keep
        // the next test's "Sure ?" from appearing, since the panel does not replace an open box.
        vnUtility::CloseMessageBox();
        ValueRowsTest::TearDown();
        // Comes last so that the base fixture still tears down on the fake clock.
        platform::SetDefaultClock(nullptr);
    }

    // A panel made by the factory over the app area, with the host listening, and the
    // lists: Ada (two codes), Bob (no code list), Cy (one code); the zones North (gates
    // g1 "Front" and g2 "Back") and Empty (no gates); Ada's two permissions (the first
    // holding a copy of g1), Bob's one.
    kplGui3dTavCheckInProController& NewPanel(bool listen = true) {
        auto* panel = dynamic_cast<kplGui3dTavCheckInProController*>(vnFactory::CreateCheckIn().get());
        // This first update runs before Host listens, so anything raised by it goes unheard.
        panel->Update();
        if (listen) host.Listen(*panel);
        ada = User("u1", "Ada", "Lovelace", std::vector<std::string>{"1111", "2222"});
        bob = User("u2", "Bob", "Marley", std::nullopt);
        cy = User("u3", "Cy", "Twombly", std::vector<std::string>{"3333"});
        // The list holds the same pointers as ada, bob and cy, so an edit made through the panel
        // shows in ada->phone(), and a deletion shows in users.
        users = std::make_shared<CheckInUserList>(CheckInUserList{ada, bob, cy});
        zones = std::make_shared<CheckInZoneList>();
        zones->emplace_back("z1", "North",
                            std::vector<CheckInGate>{CheckInGate("g1", "Front"), CheckInGate("g2", "Back")});
        zones->emplace_back("z2", "Empty", std::vector<CheckInGate>{});
        // The copied gate shares the ID g1 with the zone's gate but is named "Front copy" instead
        // of "Front", which lets a test tell the two apart.
        permissions = std::make_shared<CheckInPermissionList>(CheckInPermissionList{
            Permission("p1", *ada, {CheckInGate("g1", "Front copy")}), Permission("p2", *ada), Permission("p3", *bob)});
        panel->SetUsers(users);
        panel->SetZones(zones);
        panel->SetPermissions(permissions);
        // Drops whatever the setters above raised, so the first entry a test reads comes from its
        // own action.
        host.Clear();
        return *panel;
    }
    // Calls the handlers with the row as sender. No hit test is involved, so the row need not be
    // visible or reachable by a tap.
    static void Click(kplIGui3dTavCustomRowProController* row) { row->onClickedRow()(row); }
    static void ClickComponent(kplIGui3dTavCustomRowProController* row) { row->onClickedComponent()(row); }
    // The text is set before the event, so a handler finds the same text in the row and in its
    // argument. Calling setText alone stands for typing without confirming.
    static void Done(kplIGui3dTavCustomRowProController* row, const std::string& text) {
        row->setText(text, "", engine::TextAnchor::MiddleCenter);
        row->onTextChange()(row, text);
    }
    // The row of the page named `name`.
    static kplIGui3dTavCustomRowProController* Row(const kplGui3dTavCheckInProController& panel,
                                                   const std::string& name) {
        // Gives the first match, or null if the page has no such row. Click and Done need a real
        // row, so the name must belong to the page now shown.
        for (kplIGui3dTavCustomRowProController* row : panel.rows())
            if (row->item()->name() == name) return row;
        return nullptr;
    }
    // Keeps the order of the page, so comparing the result checks the order of the rows as well as
    // their names.
    static std::vector<std::string> Names(const kplGui3dTavCheckInProController& panel) {
        std::vector<std::string> out;
        for (kplIGui3dTavCustomRowProController* row : panel.rows()) out.push_back(row->item()->name());
        return out;
    }
    // The rows of a pop-up's list.
    template <class T>
    static std::vector<T*> PopUpRows(kplIGui3dTavPopUpProController* popUp) {
        // Children of other types are skipped, so indexes count only rows of type T and may differ
        // from positions in the list.
        std::vector<T*> out;
        for (kplIGui3dBaseController* c : popUp->list()->children())
            if (auto* row = dynamic_cast<T*>(c)) out.push_back(row);
        return out;
    }
    // The user's settings page, reached as the operator does.
    void OpenSettings(kplGui3dTavCheckInProController& panel, const std::shared_ptr<CheckInUser>& user) {
        // Showing the users page first makes this work from whichever page is open. The row's name
        // is built from the user's present names, "user_row_Ada_Lovelace" for Ada, so the user
        // must be in users.
        panel.ShowUsersPage(users);
        Click(Row(panel, "user_row_" + user->name() + "_" + user->surname()));
    }
    void OpenScheduler(kplGui3dTavCheckInProController& panel, const std::shared_ptr<CheckInUser>& user) {
        // Suits existing users only: the settings of a new user have no "_userPermissions" row to
        // click.
        OpenSettings(panel, user);
        Click(Row(panel, "_userPermissions"));
    }

    Host host;
    std::shared_ptr<CheckInUser> ada, bob, cy;
    std::shared_ptr<CheckInUserList> users;
    std::shared_ptr<CheckInZoneList> zones;
    std::shared_ptr<CheckInPermissionList> permissions;
};

} // namespace checkin_test
