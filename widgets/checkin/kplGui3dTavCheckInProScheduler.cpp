// The access-control panel's scheduler pop-up (the current user's schedules, one
// scheduler row each), its zone pop-up (the gates of one schedule, zone by zone) and the
// panel's date-time picker.
#include "widgets/checkin/kplGui3dTavCheckInProController.h"

#include "core/Console.h"
#include "engine/Transform.h"
#include "services/vnFactory.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/events/kplIGui3dTavDateTimePickerProController.h"
#include "widgets/rows/kplIGui3dTavCustomRowProController.h"
#include "widgets/timers/kplIGui3dTavRowSchedulerProController.h"

#include <algorithm>
#include <exception>

using engine::Vector3;

// A zone row of the zone pop-up: its zone and the rows of the zone's gates.
struct kplGui3dTavCheckInProController::ZoneRow {
    // A copy, so the handlers that share this record don't depend on m_zones keeping the same
    // contents while the pop-up is open.
    CheckInZone zone;
    kplControllerRef<kplIGui3dTavCustomRowProController> row;
    // Filled one by one after the zone row's handler is attached. The handler sees them all the
    // same, as it holds the record through a shared pointer.
    std::vector<kplControllerRef<kplIGui3dTavCustomRowProController>> gateRows;
};

namespace {

using Gates = std::vector<CheckInGate>;

// Returns a copy, with an absent list given as an empty one. Changes to it reach the permission
// only through set_Gates.
Gates GatesOf(const CheckInPermission& p) { return p.Gates().value_or(Gates{}); }

bool Holds(const Gates& gates, const std::string& tav_id) {
    return std::any_of(gates.begin(), gates.end(), [&](const CheckInGate& g) { return g.tav_id() == tav_id; });
}

// Takes away one entry at most and leaves the list as it is when the id isn't there. Further
// entries with the same id stay.
void RemoveFirstWithId(Gates& gates, const std::string& tav_id) {
    const auto it =
        std::find_if(gates.begin(), gates.end(), [&](const CheckInGate& g) { return g.tav_id() == tav_id; });
    if (it != gates.end()) gates.erase(it);
}

// A pop-up over the app area at `depth`, without closing on a tap of its bar.
kplControllerRef<kplIGui3dTavPopUpProController> NewPopUp(float depth) {
    kplControllerRef<kplIGui3dTavPopUpProController> ref;
    try {
        ref = vnFactory::CreatePopUp();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("check-in panel: no pop-up: ") + e.what());
        return nullptr;
    }
    kplIGui3dTavPopUpProController* popUp = ref.get();
    // A pop-up without an item gives the same null as a factory that throws, so callers test once
    // and can use item() freely afterwards.
    if (!popUp || !popUp->item()) return nullptr;
    popUp->set_closeOnClick(false);
    popUp->set_oneItem(false);
    kplIGui3dItem* item = popUp->item();
    // Width and height follow the app area while the item keeps its own z size. The position is
    // read only after the alignment, so that just its z is replaced by the depth.
    item->set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), item->size().z});
    item->AlignToScreen(vnScreen::AlignmentMode());
    const Vector3 p = item->transform()->localPosition();
    item->transform()->set_localPosition({p.x, p.y, depth});
    return ref;
}

} // namespace

// Opens the current user's schedules, one row for each permission. The rows write into the
// permissions as soon as a value changes; there is no separate step that stores them when the
// pop-up closes.
void kplGui3dTavCheckInProController::ShowScheduler() {
    CloseAllWindows();
    m_schedulerPopUp = NewPopUp(-0.1f);
    kplIGui3dTavPopUpProController* popUp = m_schedulerPopUp.get();
    if (!popUp) return;
    popUp->set_showOptionButton(true);
    if (const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin()) {
        // The option icon needs both atlases, since one cell rectangle serves the normal and the
        // selected look. Without them the pop-up keeps whatever icon it was created with.
        if (skin->icons() && skin->iconsSelected()) {
            const engine::Vector4 add = skin->icons()->Get("add");
            IconModel icon;
            icon.Init(skin->icons()->texture(), {add.x, add.y, 0}, {add.z, add.w, 0}, {255, 255, 255, 255},
                      skin->iconsSelected()->texture(), {add.x, add.y, 0}, {add.z, add.w, 0}, {255, 255, 255, 255},
                      EEditMode::Normal);
            popUp->setOptionIcon(icon);
        }
        popUp->set_iconTexture(skin->accessSchedulingTexture());
        popUp->set_iconColor(engine::Color32(skin->tavDefaultIconColor()));
    }
    popUp->set_title("Scheduler");
    popUp->onClickBack() += [this](kplIGui3dTavPopUpProController*) { close_scheduler(); };
    popUp->onClickOptionButton() += [this](kplIGui3dTavPopUpProController*) { add_schedule(); };
    for (const std::shared_ptr<CheckInPermission>& p : GetAllUserPermissions(m_currentUser, m_permissions)) {
        kplIGui3dTavRowSchedulerProController* row = make_schedule_row();
        // After a failed row no more are tried, and the pop-up is shown with those already in it.
        if (!row) break;
        row->set_startDateTime(p->Start());
        row->set_endDateTime(p->End());
        row->set_dayMask(p->DayMask());
        row->set_ID(p->ID());
        row->SetOptionIcon(std::make_shared<IconModel>(IconModel::ZoneIcon()));
        row->set_isDailyInterval(p->isDailyInterval());
        // The row is bound only after its values are set. The date handler writes start, end and
        // day mask together, so if it were attached earlier and a setter raised it, setting the
        // start could overwrite the permission's end with the row's initial one.
        bind_schedule_row(row, p, true);
        popUp->list()->AddItem(row, kpl::Value{}, false);
    }
    kpl::Stage::Gui::System::ShowLayerPopUp(popUp);
    update_presentation();
}

// Makes an empty row, sized but not yet in the list; the callers set its values, bind it and add
// it, in that order. Null means there is no scheduler pop-up to hold it or the row couldn't be
// made.
kplIGui3dTavRowSchedulerProController* kplGui3dTavCheckInProController::make_schedule_row() {
    kplIGui3dTavPopUpProController* popUp = m_schedulerPopUp.get();
    if (!popUp || !popUp->list()) return nullptr;
    kplIGui3dTavRowSchedulerProController* row = nullptr;
    try {
        row = vnFactory::CreateRowScheduler("_scheduler_row").get();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("check-in panel: no scheduler row: ") + e.what());
        return nullptr;
    }
    if (!row || !row->item()) return nullptr;
    // A schedule row is two standard rows high and as wide as the pop-up, not as the panel.
    row->item()->set_size({popUp->item()->size().x, 2 * vnUtility::CalculateHeightRow(0), 0});
    return row;
}

// Ties a row to its permission. Each handler shares ownership of the permission, so it stays valid
// for the row even after it has left m_permissions. The listed flag isn't used here but is kept
// for delete_schedule, which needs it to decide whether the removal must be remembered.
void kplGui3dTavCheckInProController::bind_schedule_row(kplIGui3dTavRowSchedulerProController* row,
                                                        const std::shared_ptr<CheckInPermission>& p, bool listed) {
    row->onOptionButtonCallback() += [this, p](kplIGui3dTavRowSchedulerProController*) { show_zones(p); };
    row->onDeleteCallback() +=
        [this, p, listed](kplIGui3dTavRowSchedulerProController* sender) { delete_schedule(sender, p, listed); };
    row->onDailyIntervalValueChangeCallback() +=
        [p](kplIGui3dTavRowSchedulerProController* sender) { p->set_isDailyInterval(sender->isDailyInterval()); };
    // One callback covers all three values without saying which one changed, so all of them are
    // copied each time.
    row->onDateTimeValueChangeCallback() += [p](kplIGui3dTavRowSchedulerProController* sender) {
        p->set_Start(sender->startDateTime());
        p->set_End(sender->endDateTime());
        p->set_DayMask(sender->dayMask());
    };
}

// Creates a schedule with default values and puts it into m_permissions at once, before the user
// has edited anything.
void kplGui3dTavCheckInProController::add_schedule() {
    kplIGui3dTavPopUpProController* popUp = m_schedulerPopUp.get();
    kplIGui3dTavRowSchedulerProController* row = make_schedule_row();
    if (!popUp || !row) return;
    // The window starts a minute from now and lasts an hour: at 10:00 it runs from 10:01 to 11:01.
    row->set_startDateTime(platform::DateTime::Now().AddMinutes(1));
    row->set_endDateTime(platform::DateTime::Now().AddHours(1).AddMinutes(1));
    row->set_dayMask(127);
    row->SetOptionIcon(std::make_shared<IconModel>(IconModel::ZoneIcon()));
    // Start, end, mask and interval are read back from the row, so the permission begins with
    // exactly what the row shows. The user is copied in, or left empty when there is no current
    // user, and the gate list starts empty until zones are chosen.
    auto p = std::make_shared<CheckInPermission>(
        m_currentUser ? std::optional<CheckInUser>(*m_currentUser) : std::nullopt, row->startDateTime(),
        row->endDateTime(), row->dayMask(), row->isDailyInterval(), Gates{});
    m_permissions->push_back(p);
    // Bound as not listed: deleting this row again just drops the permission and adds nothing to
    // m_permissionsToRemove.
    bind_schedule_row(row, p, false);
    popUp->list()->AddItem(row, kpl::Value{}, false);
    update_presentation();
}

// Takes the schedule out of the pop-up and out of m_permissions. One that was already listed when
// the scheduler opened also goes into m_permissionsToRemove, so that its removal isn't forgotten
// once it has left the list.
void kplGui3dTavCheckInProController::delete_schedule(kplIGui3dTavRowSchedulerProController* row,
                                                      const std::shared_ptr<CheckInPermission>& p, bool listed) {
    if (kplIGui3dTavPopUpProController* popUp = m_schedulerPopUp.get(); popUp && popUp->list())
        popUp->list()->RemoveItem(row, true);
    // Found by pointer, so another permission with equal values isn't taken in its place.
    const auto it = std::find(m_permissions->begin(), m_permissions->end(), p);
    if (it != m_permissions->end()) m_permissions->erase(it);
    if (listed) m_permissionsToRemove.push_back(p);
    update_presentation();
}

// Shows the zones with their gates beneath them, checked according to one permission. Zone and
// gate boxes depend on each other: marking a zone sets its gate rows, and marking a gate works out
// the zone's box again. Both paths end in collapse_and_log.
void kplGui3dTavCheckInProController::show_zones(const std::shared_ptr<CheckInPermission>& permission) {
    close_zone_popup();
    m_schedulerZonePopUp = NewPopUp(-0.15f);
    kplIGui3dTavPopUpProController* popUp = m_schedulerZonePopUp.get();
    if (!popUp) return;
    popUp->set_showOptionButton(false);
    if (const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin()) {
        popUp->set_iconTexture(skin->accessZoneTexture());
        popUp->set_iconColor(engine::Color32(skin->tavDefaultIconColor()));
    }
    popUp->set_title("Zones");
    popUp->onClickBack() += [this](kplIGui3dTavPopUpProController*) { close_zone_popup(); };
    // This pop-up isn't passed to ShowLayerPopUp; it is put on the scheduler's layer, with a depth
    // of its own.
    if (kplIGui3dTavPopUpProController* scheduler = m_schedulerPopUp.get(); scheduler && scheduler->item())
        kplGui3dPanelParts::MoveToLayer(popUp->item(), scheduler->item()->layer());

    if (m_zones->empty()) {
        if (kplIGui3dMeshText* text = popUp->text()) kplGui3dPanelParts::ShowPageMessage(*text, "No zones");
    }
    const float width = m_base.item() ? m_base.item()->size().x : vnScreen::AppWidth();
    const float r = vnUtility::CalculateHeightRow(0);
    using RowRef = kplControllerRef<kplIGui3dTavCustomRowProController>;
    // Each path returns a RowRef, the failing ones an empty one, because the lambda's return type
    // is deduced and a plain nullptr would not match the other returns.
    const auto make = [&](const std::string& name, const std::string& text) {
        RowRef ref;
        try {
            ref = vnFactory::CreateCustomRow(name);
        } catch (const std::exception& e) {
            kpl::Console::WriteLine(std::string("check-in panel: no row: ") + e.what());
            return RowRef();
        }
        kplIGui3dTavCustomRowProController* row = ref.get();
        if (!row || !row->item()) return RowRef();
        row->item()->set_size({width, r, 0});
        if (kplIGui3dMeshText* t = row->text()) t->set_text(text);
        row->set_isTextEditable(false);
        row->set_isPassword(false);
        row->set_isOnlyText(true);
        row->set_flag(true);
        // the check box stands at the right end and leaves the name the rest of the row
        row->set_withoutIcon(true);
        return ref;
    };
    for (const CheckInZone& zone : *m_zones) {
        const RowRef zoneRef = make("zone_row_" + zone.name(), zone.name());
        kplIGui3dTavCustomRowProController* zoneRow = zoneRef.get();
        if (!zoneRow) break;
        // One record per zone, shared by the zone row's handler and those of its gate rows. It is
        // how each side reaches the other's boxes later.
        auto state = std::make_shared<ZoneRow>();
        state->zone = zone;
        state->row = zoneRef;
        zoneRow->set_isArrowSubMenuVisible(true);
        // The box gets its value before the handler is attached, so opening the pop-up can't
        // change the permission. The gate rows below keep the same order.
        zoneRow->setFlagValue(isAllGatesEnabledInAZone(zone, GatesOf(*permission)));
        zoneRow->onFlagValueChange() += [this, permission, state](kplIGui3dTavCustomRowProController*, bool value) {
            zone_marked(permission, state, value);
        };
        zoneRow->Update();
        popUp->list()->AddItem(zoneRow, kpl::Value{}, false);
        for (const CheckInGate& gate : zone.gates().value_or(Gates{})) {
            // The leading spaces set a gate's name in under its zone.
            const RowRef gateRef = make("gate_row_" + gate.name(), "   " + gate.name());
            kplIGui3dTavCustomRowProController* gateRow = gateRef.get();
            // Ends this zone's gates only; the next zone still gets its rows.
            if (!gateRow) break;
            gateRow->setFlagValue(Holds(GatesOf(*permission), gate.tav_id()));
            gateRow->onFlagValueChange() +=
                [this, permission, state, gate](kplIGui3dTavCustomRowProController*, bool value) {
                    gate_marked(permission, state, gate, value);
                };
            gateRow->Update();
            popUp->list()->AddItem(gateRow, kpl::Value{}, false);
            state->gateRows.push_back(gateRef);
        }
    }
    update_presentation();
}

// Gives the whole zone to the permission or takes it away, and brings the gate rows' boxes in line
// with the zone's.
void kplGui3dTavCheckInProController::zone_marked(const std::shared_ptr<CheckInPermission>& permission,
                                                  const std::shared_ptr<ZoneRow>& zone, bool value) {
    Gates gates = GatesOf(*permission);
    const Gates zoneGates = zone->zone.gates().value_or(Gates{});
    // Gates already held are added again without a test, since collapse_and_log drops the repeats:
    // with a held and a zone of a and b, the list is a, a, b for a moment and ends as a, b.
    if (value)
        gates.insert(gates.end(), zoneGates.begin(), zoneGates.end());
    else
        for (const CheckInGate& gate : zoneGates) RemoveFirstWithId(gates, gate.tav_id());
    for (const auto& ref : zone->gateRows)
        if (kplIGui3dTavCustomRowProController* row = ref.get()) row->setFlagValue(value);
    // Stored after the gate rows are set. Should setting a box raise gate_marked, whatever that
    // wrote is replaced here by the list worked out above.
    permission->set_Gates(std::move(gates));
    collapse_and_log(*permission);
}

void kplGui3dTavCheckInProController::gate_marked(const std::shared_ptr<CheckInPermission>& permission,
                                                  const std::shared_ptr<ZoneRow>& zone, const CheckInGate& gate,
                                                  bool value) {
    Gates gates = GatesOf(*permission);
    if (value) {
        // No test for a gate already held is needed, because collapse_and_log keeps one entry per
        // tav_id.
        gates.push_back(gate);
    } else {
        // the row's own gate, then a copy of it the server sent
        const auto same = std::find(gates.begin(), gates.end(), gate);
        // Unchecking can remove two entries: one equal to the row's gate and then one that only
        // shares its tav_id. Without the second step a copy left behind would keep the gate in the
        // permission.
        if (same != gates.end()) gates.erase(same);
        RemoveFirstWithId(gates, gate.tav_id());
    }
    // The zone's box is judged by the local list, because the permission still has the old gates
    // at this point.
    if (kplIGui3dTavCustomRowProController* row = zone->row.get())
        row->setFlagValue(isAllGatesEnabledInAZone(zone->zone, gates));
    permission->set_Gates(std::move(gates));
    collapse_and_log(*permission);
}

// Keeps the first entry for each tav_id and the order of the rest, then stores and logs the
// result. Gates a, b, a become a, b and the line reads "|a|b"; with no gates the line is empty.
void kplGui3dTavCheckInProController::collapse_and_log(CheckInPermission& permission) {
    Gates collapsed;
    for (const CheckInGate& gate : GatesOf(permission))
        if (!Holds(collapsed, gate.tav_id())) collapsed.push_back(gate);
    // The line has to be built first, since the next step moves the list into the permission.
    std::string line;
    for (const CheckInGate& gate : collapsed) line += "|" + gate.tav_id();
    permission.set_Gates(std::move(collapsed));
    kpl::Console::WriteLine(line);
}

// Opens the picker at the given date with a handler for Cancel only. Whoever calls it attaches the
// Ok handler afterwards through m_dateTimePicker, as edit_date does.
void kplGui3dTavCheckInProController::ShowDateTimePicker(platform::DateTime date) {
    CloseAllWindows();
    try {
        m_dateTimePicker = vnFactory::CreateDateTimePicker("_dateTimePicker");
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("check-in panel: no date-time picker: ") + e.what());
        return;
    }
    kplIGui3dTavDateTimePickerProController* picker = m_dateTimePicker.get();
    if (!picker || !picker->item()) return;
    picker->SetValue(date, true);
    picker->Update();
    // Cancel just closes the picker; no date is handed to anyone.
    picker->onCancelCallback() += [this](kplIGui3dTavDateTimePickerProController*) { close_date_time_picker(); };
    kpl::Stage::Gui::System::ShowLayerPopUp(picker);
    update_presentation();
}

void kplGui3dTavCheckInProController::close_scheduler() {
    // the zone pop-up edits a schedule of the scheduler: it goes with it
    close_zone_popup();
    // The pointer is taken from the member for destroying before the member is cleared; the other
    // way round there would be nothing left to destroy.
    kplGui3dPanelParts::DestroyObject(m_schedulerPopUp.get());
    m_schedulerPopUp = nullptr;
}

// show_zones and close_scheduler call this without knowing whether a zone pop-up is open, so the
// pointer passed on can be null.
void kplGui3dTavCheckInProController::close_zone_popup() {
    kplGui3dPanelParts::DestroyObject(m_schedulerZonePopUp.get());
    m_schedulerZonePopUp = nullptr;
}

// Both Ok and Cancel end here. Afterwards the member is null, so a later reader doesn't mistake
// the old picker for an open one.
void kplGui3dTavCheckInProController::close_date_time_picker() {
    kplGui3dPanelParts::DestroyObject(m_dateTimePicker.get());
    m_dateTimePicker = nullptr;
}
