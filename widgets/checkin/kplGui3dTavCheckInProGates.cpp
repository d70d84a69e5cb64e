// The access-control panel's gate pages (a zone's gates, the gates pop-up of the
// permission being edited with its "Add gates" selector) and the participants pop-up with
// its "Add partecipant" selector.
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
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/rows/kplGui3dTavCustomRowProController.h"
#include "widgets/rows/kplIGui3dTavCustomRowProController.h"

#include <algorithm>
#include <exception>

using engine::Vector3;

namespace {

using Gates = std::vector<CheckInGate>;
using RowRef = kplControllerRef<kplIGui3dTavCustomRowProController>;

// Two gates count as the same here when their tav_id matches, whatever their other fields say. An
// empty list holds nothing, so the answer is then false.
bool Holds(const Gates& gates, const std::string& tav_id) {
    return std::any_of(gates.begin(), gates.end(), [&](const CheckInGate& g) { return g.tav_id() == tav_id; });
}

// "Name Surname (e-mail)", whatever parts are empty.
std::string UserLine(const CheckInUser& user) { return user.name() + " " + user.surname() + " (" + user.email() + ")"; }

// The skin's "add" cell, white in both looks.
std::optional<IconModel> AddIcon() {
    // The cell's rectangle is read once, from the normal atlas, and used with both textures, so
    // "add" has to lie at the same place in the selected atlas. Without a skin, or with either
    // atlas absent, the result is empty and no icon is built.
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (!skin || !skin->icons() || !skin->iconsSelected()) return std::nullopt;
    const engine::Vector4 add = skin->icons()->Get("add");
    IconModel icon;
    icon.Init(skin->icons()->texture(), {add.x, add.y, 0}, {add.z, add.w, 0}, {255, 255, 255, 255},
              skin->iconsSelected()->texture(), {add.x, add.y, 0}, {add.z, add.w, 0}, {255, 255, 255, 255},
              EEditMode::Normal);
    return icon;
}

// The order matters: the size is set first, the alignment then works with that size, and only
// afterwards is the position read back. x and y stay as the alignment left them and z alone is
// replaced by the depth, so aligning last could undo it.
void PlaceOverApp(kplIGui3dItem* item, float depth) {
    if (!item) return;
    item->set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
    item->AlignToScreen(vnScreen::AlignmentMode());
    const Vector3 p = item->transform()->localPosition();
    item->transform()->set_localPosition({p.x, p.y, depth});
}

// Gives alternating stripes: rows 0, 2 and 4 take colour A, rows 1, 3 and 5 take colour B. Without
// a skin each row is grey.
engine::Color RowColor(std::size_t index) {
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (!skin) return engine::Color::grey();
    return index % 2 == 0 ? skin->tavBackgroundColorA() : skin->tavBackgroundColorB();
}

} // namespace

// ---- a zone's gates

void kplGui3dTavCheckInProController::ShowUserGates(const std::vector<CheckInGate>& gates) {
    // The page is rebuilt from nothing on each call, so the old rows go before either the message
    // or the new rows appear.
    if (kplIGui3dListProController* list = m_menu.get()) list->RemoveAllItems(true);
    if (gates.empty()) {
        show_message("No gates");
    } else {
        clear_message();
        for (const CheckInGate& gate : gates) {
            kplIGui3dTavCustomRowProController* row = make_row("gate_row_" + gate.name(), gate.name());
            // A row that can't be made costs only its own gate; the loop goes on with the next
            // one.
            if (!row) continue;
            row->set_isTextEditable(false);
            row->set_isPassword(false);
            row->set_flag(true);
            // The box starts checked only if each of the current user's permissions holds this
            // gate. With two permissions of which one holds it, the box starts unchecked. The
            // value is set before the handler below is attached, so filling the page can't edit a
            // permission.
            row->setFlagValue(user_holds_all(Gates{gate}));
            row->set_withoutIcon(true);
            // The gate is captured by value because the handler runs long after this call, when
            // the caller's vector may be gone. The last argument keeps mark_gates from writing a
            // log line per gate, which the zones page does ask for.
            row->onFlagValueChange() += [this, gate](kplIGui3dTavCustomRowProController*, bool value) {
                mark_gates(Gates{gate}, value, false);
            };
            add_row(row);
        }
    }
    update_presentation();
    m_state = ECheckInState::UserGatesPage;
}

// ---- the pop-ups

RowRef kplGui3dTavCheckInProController::make_popup_row(const std::string& name, const std::string& text, float width) {
    // The two ways to fail, a factory that throws and a row without an item, both end as a null
    // reference. Callers therefore need one null test and no exception handling of their own.
    RowRef ref;
    try {
        ref = vnFactory::CreateCustomRow(name);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("check-in panel: no row: ") + e.what());
        return nullptr;
    }
    kplIGui3dTavCustomRowProController* row = ref.get();
    if (!row || !row->item()) return nullptr;
    row->item()->set_size({width, vnUtility::CalculateHeightRow(0), 0});
    if (kplIGui3dMeshText* t = row->text()) t->set_text(text);
    row->set_isTextEditable(false);
    row->set_isPassword(false);
    return ref;
}

// Builds the pop-up shared by the gates and the participants, and leaves it in m_partecipantsPopUp
// without showing it. Nothing is returned: the callers read that member back, and null means there
// is no pop-up to fill. They then add the option button's handler and the rows, and pass the
// pop-up to ShowLayerPopUp themselves.
void kplGui3dTavCheckInProController::open_popup(const std::string& title, bool zoneIcon) {
    // This comes before the new pop-up is created, so it acts on the windows already open and not
    // on the one being built.
    CloseAllWindows();
    try {
        m_partecipantsPopUp = vnFactory::CreatePopUp();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("check-in panel: no pop-up: ") + e.what());
        m_partecipantsPopUp = nullptr;
        return;
    }
    kplIGui3dTavPopUpProController* popUp = m_partecipantsPopUp.get();
    // A pop-up lacking its item or its list is destroyed and the member cleared. The callers rely
    // on this: they add rows through list() without testing it again.
    if (!popUp || !popUp->item() || !popUp->list()) {
        kplGui3dPanelParts::DestroyObject(popUp);
        m_partecipantsPopUp = nullptr;
        return;
    }
    popUp->set_closeOnClick(false);
    popUp->set_oneItem(false);
    popUp->set_showOptionButton(true);
    popUp->setOptionIcon(AddIcon());
    if (const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin()) {
        popUp->set_iconTexture(zoneIcon ? skin->accessZoneTexture() : skin->accessSchedulingTexture());
        popUp->set_iconColor(engine::Color32(skin->tavDefaultIconColor()));
    }
    PlaceOverApp(popUp->item(), -0.05f);
    popUp->set_title(title);
    // The selector belongs to this pop-up and takes its layer from it, so it is closed first. The
    // object is destroyed while the member still gives its pointer, and the member is cleared
    // after that.
    popUp->onClickBack() += [this](kplIGui3dTavPopUpProController*) {
        close_selector();
        kplGui3dPanelParts::DestroyObject(m_partecipantsPopUp.get());
        m_partecipantsPopUp = nullptr;
    };
}

// The rows come from the argument, but every edit made through them goes to m_currentPermission.
// The caller must therefore make that the permission whose gates it passes, or the pop-up would
// show one list and change another.
void kplGui3dTavCheckInProController::ShowPermissionGates(const std::vector<CheckInGate>& gates) {
    open_popup("Gates", true);
    kplIGui3dTavPopUpProController* popUp = m_partecipantsPopUp.get();
    if (!popUp) return;
    popUp->onClickOptionButton() += [this](kplIGui3dTavPopUpProController*) { open_gate_selector(); };
    // Rows are as wide as the panel's own item, or as the app area when the panel has no item.
    const float width = m_base.item() ? m_base.item()->size().x : vnScreen::AppWidth();
    for (const CheckInGate& gate : gates) {
        const RowRef ref = make_popup_row("partecipant_row_" + gate.name(), gate.name(), width);
        kplIGui3dTavCustomRowProController* row = ref.get();
        // A failed row ends the filling, yet the pop-up is still shown with the rows made so far.
        if (!row) break;
        row->set_withoutIcon(false);
        row->setComponentIcon(IconModel::DeleteIcon(), 0.65f);
        // Only the delete icon has a handler, so a tap elsewhere on the row removes nothing. The
        // permission and the visible list are changed separately; with no current permission the
        // row still disappears and no gate list is touched.
        row->onClickedComponent() += [this, gate](kplIGui3dTavCustomRowProController* sender) {
            if (m_currentPermission) {
                // The handler edits a copy of the gate list, with an absent list taken as empty.
                // Nothing changes in the permission until set_Gates stores the copy.
                Gates held = m_currentPermission->Gates().value_or(Gates{});
                // the row's own entry, else one with its tav_id
                auto it = std::find(held.begin(), held.end(), gate);
                if (it == held.end())
                    it = std::find_if(held.begin(), held.end(),
                                      [&](const CheckInGate& g) { return g.tav_id() == gate.tav_id(); });
                // At most one entry goes per click. If the list holds a, a and b, there are two
                // rows for a, and deleting one of them leaves a and b.
                if (it != held.end()) held.erase(it);
                m_currentPermission->set_Gates(std::move(held));
            }
            // The pop-up is looked up again through the member at click time, since the pointer
            // from the time the row was built may no longer be the current one.
            if (kplIGui3dTavPopUpProController* p = m_partecipantsPopUp.get(); p && p->list())
                p->list()->RemoveItem(sender, true);
            update_presentation();
        };
        if (kplIGui3dMeshText* t = row->text()) t->Update();
        row->Update();
        popUp->list()->AddItem(row, kpl::Value{}, false);
    }
    kpl::Stage::Gui::System::ShowLayerPopUp(popUp);
    update_presentation();
}

// Creates the empty second pop-up that lies over the gates or participants pop-up. It needs that
// pop-up to be open and gives null otherwise. The caller adds its rows and then calls
// show_selector, which sizes, colours and places everything.
kplIGui3dTavPopUpProController* kplGui3dTavCheckInProController::new_selector(const std::string& title) {
    // An earlier selector is closed first, so m_userSelector never has to stand for two of them.
    close_selector();
    kplIGui3dTavPopUpProController* under = m_partecipantsPopUp.get();
    if (!under || !under->item()) return nullptr;
    try {
        m_userSelector = vnFactory::CreatePopUp();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("check-in panel: no selector: ") + e.what());
        m_userSelector = nullptr;
        return nullptr;
    }
    kplIGui3dTavPopUpProController* selector = m_userSelector.get();
    if (!selector || !selector->item() || !selector->list()) {
        kplGui3dPanelParts::DestroyObject(selector);
        m_userSelector = nullptr;
        return nullptr;
    }
    kplIGui3dItem* item = selector->item();
    // The rows carry an explicit width, so they don't follow the pop-up by themselves. A change of
    // the item's size or of the screen runs the layout again.
    item->onSizeChangedCallback() +=
        [this, selector](kplIGui3dItem*, Vector3, Vector3) { UpdateUserSelector(selector); };
    item->onScreenChangedCallback() += [this, selector](float, float) { UpdateUserSelector(selector); };
    selector->set_oneItem(false);
    item->set_name("_userSelector");
    // The selector is never passed to ShowLayerPopUp here; it joins the layer of the pop-up
    // beneath it, and its depth sets it apart.
    kplGui3dPanelParts::MoveToLayer(item, under->item()->layer());
    selector->set_title(title);
    if (const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin()) {
        selector->set_iconTexture(skin->accessSchedulingTexture());
        selector->set_iconColor(engine::Color32(skin->tavDefaultIconColor()));
    }
    return selector;
}

// Call this after the last row is added, because the layout below walks the rows present at that
// moment. The explicit UpdateUserSelector is needed even though PlaceOverApp sets the size: when
// the size stays the same no callback comes, and the rows would keep their first widths and
// colours.
void kplGui3dTavCheckInProController::show_selector(kplIGui3dTavPopUpProController* selector) {
    PlaceOverApp(selector->item(), -0.2f);
    selector->list()->Reorder(false);
    selector->list()->Update();
    selector->Update();
    UpdateUserSelector(selector);
    update_presentation();
}

// The member is cleared before the pop-up is told to close, so code that runs during the closing
// already finds no selector. A call with none open does nothing, which lets new_selector and the
// back handler call it freely.
void kplGui3dTavCheckInProController::close_selector() {
    kplIGui3dTavPopUpProController* selector = m_userSelector.get();
    m_userSelector = nullptr;
    if (selector) selector->ClosePopUp(false);
}

void kplGui3dTavCheckInProController::open_gate_selector() {
    kplIGui3dTavPopUpProController* selector = new_selector("Add gates");
    if (!selector) return;
    // This copy only decides which gates are offered. The click handler reads the permission
    // again, as its gates may have changed by then.
    const Gates held = m_currentPermission ? m_currentPermission->Gates().value_or(Gates{}) : Gates{};
    const float width = m_base.item() ? m_base.item()->size().x : vnScreen::AppWidth();
    for (const CheckInZone& zone : *m_zones) {
        for (const CheckInGate& gate : zone.gates().value_or(Gates{})) {
            // Gates already in the permission are left out: for a zone with g1 and g2 and a
            // permission holding g1, only g2 is offered. The test looks at the permission and not
            // at the rows already made, so a gate listed in two zones is offered twice.
            if (Holds(held, gate.tav_id())) continue;
            const RowRef ref = make_popup_row("partecipant_row_" + gate.tav_id(), gate.name(), width);
            kplIGui3dTavCustomRowProController* row = ref.get();
            // This leaves the loop over one zone's gates; the next zone is still tried.
            if (!row) break;
            row->set_withoutIcon(false);
            row->set_isOnlyText(true);
            row->set_isArrowSubMenuVisible(true);
            row->onClickedComponent() += [this, gate](kplIGui3dTavCustomRowProController*) {
                close_selector();
                // nothing is being edited any more (the lists came again, say): nothing to add to
                if (!m_currentPermission) return;
                Gates gates = m_currentPermission->Gates().value_or(Gates{});
                // The second test keeps a gate from being entered twice if it was added after the
                // selector was filled.
                if (!Holds(gates, gate.tav_id())) gates.push_back(gate);
                // The list is passed here without a move because the next line still needs it to
                // rebuild the pop-up with the new gate in it.
                m_currentPermission->set_Gates(gates);
                ShowPermissionGates(gates);
            };
            if (kplIGui3dMeshText* t = row->text()) t->Update();
            row->Update();
            selector->list()->AddItem(row, kpl::Value{}, false);
        }
    }
    show_selector(selector);
}

// Lays the selector out again: stripes, row widths, then its own size and place. It is reached
// from show_selector and from the size and screen callbacks, so it must give the same result
// however often it runs.
void kplGui3dTavCheckInProController::UpdateUserSelector(kplIGui3dTavPopUpProController* userSelector) {
    if (!userSelector || !userSelector->item()) return;
    kplIGui3dItem* item = userSelector->item();
    const float r = vnUtility::CalculateHeightRow(0);
    if (kplIGui3dListProController* list = userSelector->list()) {
        std::size_t i = 0;
        for (kplIGui3dBaseController* row : list->children()) {
            kplIGui3dItem* rowItem = row ? row->item() : nullptr;
            if (!rowItem) continue;
            // The counter moves on only for rows that have an item, so a skipped child doesn't put
            // two rows of the same colour side by side.
            const engine::Color color = RowColor(i++);
            // The base item's background is reached through the concrete row class. A row of
            // another class gets just its mesh coloured.
            if (auto* custom = dynamic_cast<kplGui3dTavCustomRowProController*>(row))
                custom->baseItemRow()->set_backgroundColor(engine::Color32(color));
            rowItem->set_size({item->size().x, r, 0});
            if (kplIGui3dMesh* mesh = rowItem->mesh()) {
                mesh->set_color(color);
                mesh->Update();
            }
            row->Update();
        }
        list->Reorder(true);
        list->Update();
    }
    // a size change calls back only when the size really changes: this re-enters once
    PlaceOverApp(item, -0.2f);
    userSelector->Update();
}

// ---- participants

void kplGui3dTavCheckInProController::ShowPartecipants(std::shared_ptr<CheckInUserList> partecipants) {
    // A null list is replaced by a new empty one, so the handlers can use it without a test.
    // People added then are held in that new list, which the caller doesn't have.
    if (!partecipants) partecipants = std::make_shared<CheckInUserList>();
    open_popup("Partecipants", false);
    kplIGui3dTavPopUpProController* popUp = m_partecipantsPopUp.get();
    if (!popUp) return;
    // The handlers share ownership of the list, so it lives as long as they do, even if the caller
    // lets go of it.
    popUp->onClickOptionButton() +=
        [this, partecipants](kplIGui3dTavPopUpProController*) { open_user_selector(partecipants); };
    const float width = m_base.item() ? m_base.item()->size().x : vnScreen::AppWidth();
    for (const std::shared_ptr<CheckInUser>& user : *partecipants) {
        if (!user) continue;
        const RowRef ref = make_popup_row("partecipant_row_" + user->name(), UserLine(*user), width);
        kplIGui3dTavCustomRowProController* row = ref.get();
        if (!row) break;
        row->set_withoutIcon(false);
        row->setComponentIcon(IconModel::DeleteIcon(), 0.65f);
        // The handler holds the user weakly and doesn't keep the object alive. If it is gone by
        // the time of the click, the list is left alone and only the row is removed.
        const std::weak_ptr<CheckInUser> weak = user;
        row->onClickedComponent() += [this, partecipants, weak](kplIGui3dTavCustomRowProController* sender) {
            // the user leaves the list the owner handed in
            if (const std::shared_ptr<CheckInUser> gone = weak.lock()) {
                // The entry is found by pointer and not by ID, so it is exactly the object this
                // row was built from.
                const auto it = std::find(partecipants->begin(), partecipants->end(), gone);
                if (it != partecipants->end()) partecipants->erase(it);
            }
            if (kplIGui3dTavPopUpProController* p = m_partecipantsPopUp.get(); p && p->list())
                p->list()->RemoveItem(sender, true);
            update_presentation();
        };
        if (kplIGui3dMeshText* t = row->text()) t->Update();
        row->Update();
        popUp->list()->AddItem(row, kpl::Value{}, false);
    }
    kpl::Stage::Gui::System::ShowLayerPopUp(popUp);
    update_presentation();
}

// Offers the users of m_users whose ID isn't in the list yet. With users 1, 2 and 3 and user 2
// already listed, the rows are 1 and 3. IDs are compared because the two lists may hold different
// objects for one user.
void kplGui3dTavCheckInProController::open_user_selector(const std::shared_ptr<CheckInUserList>& partecipants) {
    kplIGui3dTavPopUpProController* selector = new_selector("Add partecipant");
    if (!selector) return;
    const float width = m_base.item() ? m_base.item()->size().x : vnScreen::AppWidth();
    for (const std::shared_ptr<CheckInUser>& user : *m_users) {
        if (!user) continue;
        const bool listed =
            std::any_of(partecipants->begin(), partecipants->end(),
                        [&](const std::shared_ptr<CheckInUser>& p) { return p && p->ID() == user->ID(); });
        if (listed) continue;
        const RowRef ref = make_popup_row("partecipant_row_" + user->name(), UserLine(*user), width);
        kplIGui3dTavCustomRowProController* row = ref.get();
        if (!row) break;
        row->set_withoutIcon(false);
        row->set_isOnlyText(true);
        row->set_isArrowSubMenuVisible(true);
        const std::weak_ptr<CheckInUser> weak = user;
        row->onClickedComponent() += [this, partecipants, weak](kplIGui3dTavCustomRowProController*) {
            close_selector();
            const std::shared_ptr<CheckInUser> chosen = weak.lock();
            // The list is shared with its owner and may have changed while the selector was open,
            // so the ID is looked up once more before adding.
            const bool known = chosen && std::any_of(partecipants->begin(), partecipants->end(),
                                                     [&](const std::shared_ptr<CheckInUser>& p) {
                                                         return p && p->ID() == chosen->ID();
                                                     });
            // The user is appended to the shared list itself, so the owner sees the addition at
            // once. If the user no longer exists nothing is added, but the participants pop-up is
            // still rebuilt.
            if (chosen && !known) partecipants->push_back(chosen);
            ShowPartecipants(partecipants);
        };
        if (kplIGui3dMeshText* t = row->text()) t->Update();
        row->Update();
        selector->list()->AddItem(row, kpl::Value{}, false);
    }
    show_selector(selector);
}
