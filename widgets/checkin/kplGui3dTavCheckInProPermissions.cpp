// The access-control panel's permission pages (every permission, one permission's
// settings with its start and end) and the zone pages' marks (the zones page and a zone's
// gates page share them).
#include "widgets/checkin/kplGui3dTavCheckInProController.h"

#include "core/Console.h"
#include "services/vnUtility.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/events/kplIGui3dTavDateTimePickerProController.h"
#include "widgets/rows/kplIGui3dTavCustomRowProController.h"

#include <algorithm>

namespace {

using Gates = std::vector<CheckInGate>;

// An empty list gives false. user_holds_all and mark_gates both decide by this test, so what a box
// shows and what a click changes rest on the same idea of an equal gate.
bool Holds(const Gates& gates, const std::string& tav_id) {
    return std::any_of(gates.begin(), gates.end(), [&](const CheckInGate& g) { return g.tav_id() == tav_id; });
}

// The settings page and the picker's Ok handler both format through here, so a date looks the same
// before and after an edit.
std::string DateText(platform::DateTime date) {
    return vnUtility::ToStringWithCulture(date, kplGui3dMeshText::locale(), vnUtility::EDateTimeCultureType::tav);
}

// Without a skin the result is a default IconModel and not an empty optional, so the caller can
// pass it on untested. Both looks get the same texture and colour, so selecting the row doesn't
// change the icon.
IconModel ZoneIcon() {
    IconModel icon;
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (!skin) return icon;
    const engine::Color32 color(skin->tavDefaultIconColor());
    icon.Init(skin->accessZoneTexture(), {1, 1, 1}, {0, 0, 0}, color, skin->accessZoneTexture(), {1, 1, 1}, {0, 0, 0},
              color, EEditMode::Normal);
    return icon;
}

} // namespace

void kplGui3dTavCheckInProController::ShowPermissions(const std::shared_ptr<CheckInPermissionList>& permissions) {
    if (kplIGui3dListProController* list = m_menu.get()) list->RemoveAllItems(true);
    // The list page edits no single permission. The handlers of the gates pop-up test this pointer
    // before they write, so clearing it keeps a late click from changing the permission edited
    // before.
    m_currentPermission.reset();
    if (!permissions || permissions->empty()) {
        show_message("No permissions");
    } else {
        clear_message();
        for (const std::shared_ptr<CheckInPermission>& permission : *permissions) {
            if (!permission) continue;
            kplIGui3dTavCustomRowProController* row = make_row("permission_row_" + permission->ID(), permission->ID());
            if (!row) continue;
            row->set_isTextEditable(false);
            row->set_isPassword(false);
            row->set_isOnlyText(true);
            row->set_isArrowSubMenuVisible(true);
            // One handler serves the row and its component, so both taps open the settings. It
            // shares ownership of the permission, which stays valid even if the list is replaced
            // while the page is up. The false marks it as an existing permission.
            const auto open = [this, permission](kplIGui3dTavCustomRowProController*) {
                ShowPermissionSettings(permission, false);
            };
            row->onClickedRow() += open;
            row->onClickedComponent() += open;
            add_row(row);
        }
    }
    update_presentation();
    m_state = ECheckInState::PermissionsPage;
    // The callback comes last, when the rows and m_state already describe this page.
    // ShowPermissionSettings makes the opposite call as its first step.
    m_onEnableNewPermissionOption(this);
}

// Rebuilds the panel as the page of one permission: a row for its gates, then one each for its
// start and end. The rows write straight into the shared permission, so an edit takes effect at
// once and not when the page is left.
void kplGui3dTavCheckInProController::ShowPermissionSettings(const std::shared_ptr<CheckInPermission>& permission,
                                                             bool isNewPermission) {
    m_onDisableNewPermissionOption(this);
    if (kplIGui3dListProController* list = m_menu.get()) list->RemoveAllItems(true);
    clear_message();
    // only the page of a new permission commits a new permission when it is left
    m_newPermission = isNewPermission ? permission : nullptr;
    m_currentPermission = permission;
    // With no permission the page stays empty, but the state still moves on, so the panel knows
    // which page it is on.
    if (!permission) {
        update_presentation();
        m_state = ECheckInState::PermissionSettingsPage;
        return;
    }

    if (kplIGui3dTavCustomRowProController* row = make_row("_userGates", vnUtility::Translate("Rooms"))) {
        row->set_isTextEditable(false);
        row->set_isPassword(false);
        row->setComponentIcon(ZoneIcon(), 0.65f);
        // m_currentPermission is set again at the click because the gates pop-up edits that member
        // and not an argument. The gates are also read at the click, so changes made since the
        // page was built are shown.
        const auto open = [this, permission](kplIGui3dTavCustomRowProController*) {
            m_currentPermission = permission;
            ShowPermissionGates(permission->Gates().value_or(Gates{}));
        };
        row->onClickedRow() += open;
        row->onClickedComponent() += open;
        add_row(row);
    }
    for (const bool isStart : {true, false}) {
        const char* key = isStart ? "From" : "To";
        // The reference is kept, and not just the pointer, because edit_date's Ok handler runs
        // much later and asks it whether the row is still there.
        const kplControllerRef<kplIGui3dTavCustomRowProController> ref =
            make_row_ref(isStart ? "_permissionStart" : "_permissionEnd", vnUtility::Translate(key));
        kplIGui3dTavCustomRowProController* row = ref.get();
        if (!row) continue;
        row->set_isTextEditable(false);
        row->set_isPassword(false);
        row->set_isOnlyText(true);
        // The label is translated, but the key passed here is the plain "From" or "To". edit_date
        // passes the same key when it replaces the date, so the two calls have to stay in step.
        row->setText(DateText(isStart ? permission->Start() : permission->End()), key, engine::TextAnchor::MiddleRight);
        row->set_isRequiredField(isNewPermission);
        const auto edit = [this, permission, ref, isStart](kplIGui3dTavCustomRowProController*) {
            edit_date(permission, ref, isStart);
        };
        row->onClickedRow() += edit;
        row->onClickedComponent() += edit;
        add_row(row);
    }
    update_presentation();
    m_state = ECheckInState::PermissionSettingsPage;
}

// ShowDateTimePicker returns nothing and leaves the picker in m_dateTimePicker, which is why the
// member is read back and tested before the Ok handler is set.
void kplGui3dTavCheckInProController::edit_date(const std::shared_ptr<CheckInPermission>& permission,
                                                const kplControllerRef<kplIGui3dTavCustomRowProController>& row,
                                                bool isStart) {
    ShowDateTimePicker(isStart ? permission->Start() : permission->End());
    kplIGui3dTavDateTimePickerProController* picker = m_dateTimePicker.get();
    if (!picker) return;
    // the row's own Ok handler replaces any other
    picker->onOkCallback().Set([this, permission, row, isStart](kplIGui3dTavDateTimePickerProController* sender) {
        const platform::DateTime chosen = sender->GetCurrentDateTime();
        // a window that would end before it starts is dropped without a word
        if (isStart ? chosen < permission->End() : chosen > permission->Start()) {
            if (isStart)
                permission->set_Start(chosen);
            else
                permission->set_End(chosen);
            // The page may have been rebuilt while the picker was open. The permission is then
            // still changed, and only the text update is skipped.
            if (kplIGui3dTavCustomRowProController* r = row.get())
                r->setText(DateText(chosen), isStart ? "From" : "To", engine::TextAnchor::MiddleRight);
        }
        // The picker closes whether or not the date was taken.
        close_date_time_picker();
    });
}

// ---- zones

void kplGui3dTavCheckInProController::ShowZones(const std::shared_ptr<CheckInZoneList>& zones) {
    if (kplIGui3dListProController* list = m_menu.get()) list->RemoveAllItems(true);
    if (!zones || zones->empty()) {
        show_message("No zones");
    } else {
        clear_message();
        for (const CheckInZone& zone : *zones) {
            kplIGui3dTavCustomRowProController* row = make_row("zone_row_" + zone.name(), zone.name());
            if (!row) continue;
            // The handlers below capture this copy, so they don't depend on the zone list staying
            // in memory. An absent gate list counts as empty.
            const Gates gates = zone.gates().value_or(Gates{});
            row->set_isTextEditable(false);
            row->set_isPassword(false);
            row->set_isOnlyText(true);
            row->set_flag(true);
            // The empty test is needed because user_holds_all is true for an empty list as soon as
            // the user has a permission, and a zone without gates would then appear checked.
            row->setFlagValue(!gates.empty() && user_holds_all(gates));
            row->set_isArrowSubMenuVisible(true);
            // Attached after the box got its first value, so building the page marks nothing. A
            // click applies to all the zone's gates together, with one log line for each.
            row->onFlagValueChange() +=
                [this, gates](kplIGui3dTavCustomRowProController*, bool value) { mark_gates(gates, value, true); };
            const auto open = [this, gates](kplIGui3dTavCustomRowProController*) { ShowUserGates(gates); };
            row->onClickedRow() += open;
            row->onClickedComponent() += open;
            add_row(row);
        }
    }
    update_presentation();
    m_state = ECheckInState::ZonesPage;
}

// Every permission of the user must hold every gate asked for. With one permission holding a and b
// and another holding only a, the answer is true for a and false for a and b together. A user with
// no permissions holds nothing, which needs its own test since all_of over an empty list is true.
bool kplGui3dTavCheckInProController::user_holds_all(const std::vector<CheckInGate>& gates) const {
    const CheckInPermissionList mine = GetAllUserPermissions(m_currentUser, m_permissions);
    if (mine.empty()) return false;
    return std::all_of(mine.begin(), mine.end(), [&](const std::shared_ptr<CheckInPermission>& p) {
        const Gates held = p->Gates().value_or(Gates{});
        return std::all_of(gates.begin(), gates.end(),
                           [&](const CheckInGate& gate) { return Holds(held, gate.tav_id()); });
    });
}

// Adds the gates to, or takes them from, each of the current user's permissions. The local list
// holds shared pointers, so set_Gates changes the permission objects themselves. With no
// permissions for the user, nothing changes and only the logging is left.
void kplGui3dTavCheckInProController::mark_gates(const std::vector<CheckInGate>& gates, bool value, bool logGates) {
    const CheckInPermissionList mine = GetAllUserPermissions(m_currentUser, m_permissions);
    for (const CheckInGate& gate : gates) {
        if (logGates)
            kpl::Console::WriteLine((value ? "ADD GATE " : "REMOVE GATE ") + gate.tav_id() + "  TO USER PERMISSIONS");
        // gates are the same gate by tav_id: the server's copies count as the zone's own
        for (const std::shared_ptr<CheckInPermission>& p : mine) {
            // The gates are read anew for each gate, so every step builds on what the one before
            // stored.
            Gates held = p->Gates().value_or(Gates{});
            if (value) {
                // Adding never makes a duplicate: from a and b, adding b changes nothing and
                // adding c gives a, b and c. Removing is wider and drops every entry with that
                // tav_id.
                if (Holds(held, gate.tav_id())) continue;
                held.push_back(gate);
            } else {
                std::erase_if(held, [&](const CheckInGate& g) { return g.tav_id() == gate.tav_id(); });
            }
            p->set_Gates(std::move(held));
        }
    }
    log_permissions();
}

void kplGui3dTavCheckInProController::log_permissions() const {
    // the log form writes every access code as "***"
    for (const std::shared_ptr<CheckInPermission>& p : *m_permissions)
        if (p) kpl::Console::WriteLine(p->ToString());
}
