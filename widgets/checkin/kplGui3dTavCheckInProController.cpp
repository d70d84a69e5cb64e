// The access-control panel's frame: creation, layout, the first page, Back with its
// commits, the add operations, the host's lists, the queries and destruction.
#include "widgets/checkin/kplGui3dTavCheckInProController.h"

#include "core/Console.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/vnFactory.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dScrollBarProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/events/kplIGui3dTavDateTimePickerProController.h"
#include "widgets/rows/kplGui3dTavCustomRowProController.h"

#include <algorithm>
#include <exception>

using engine::Vector3;

namespace {

// The rows of a list alternate the skin's two row colours, the first row A.
engine::Color RowColor(std::size_t index) {
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    // Without a skin all rows come out in the same grey and the stripes are gone.
    if (!skin) return engine::Color::grey();
    return index % 2 == 0 ? skin->tavBackgroundColorA() : skin->tavBackgroundColorB();
}

// Sizes a list row and gives it its colour; a form row also keeps the colour as its
// background, which its own layout draws.
void PlaceRow(kplIGui3dBaseController* row, const Vector3& size, const engine::Color& color) {
    kplIGui3dItem* item = row ? row->item() : nullptr;
    if (!item) return;
    if (auto* custom = dynamic_cast<kplGui3dTavCustomRowProController*>(row))
        custom->baseItemRow()->set_backgroundColor(engine::Color32(color));
    item->set_size(size);
    if (kplIGui3dMesh* mesh = item->mesh()) {
        mesh->set_color(color);
        mesh->Update();
    }
}

template <class T>
void RemoveSame(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& record) {
    // Records are compared by pointer, not by content, so two blank new records stay distinct. At
    // most one entry goes, and a record that is not in the list changes nothing.
    const auto it = std::find(list.begin(), list.end(), record);
    if (it != list.end()) list.erase(it);
}

std::vector<CheckInPermission> Copies(const CheckInPermissionList& list) {
    // The result holds values, not the shared records, so it stays as it is when the source list
    // is cleared or a record is edited afterwards. Null entries are left out.
    std::vector<CheckInPermission> copies;
    copies.reserve(list.size());
    for (const auto& p : list)
        if (p) copies.push_back(*p);
    return copies;
}

} // namespace

// The three lists start empty but not null, and the Set operations keep it so; commit_user and
// AddNewUser dereference m_users without a test.
kplGui3dTavCheckInProController::kplGui3dTavCheckInProController()
    : m_users(std::make_shared<CheckInUserList>()), m_zones(std::make_shared<CheckInZoneList>()),
      m_permissions(std::make_shared<CheckInPermissionList>()) {}

kplGui3dTavCheckInProController::~kplGui3dTavCheckInProController() = default;

void kplGui3dTavCheckInProController::onAwake(engine::Component* behaviour) {
    if (!behaviour || !behaviour->sceneObject()) return;
    m_base.onAwake(behaviour);
    kplIGui3dItem* body = m_base.item();
    if (!body) return;
    m_base.onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    // These callbacks are hooked up before the list exists. Each of them tests m_menu, so a
    // notification that comes during the rest of this method does no harm.
    kplGui3dPanelParts::Follow(*body, {.layout = [this] { update_presentation(); },
                                       .layer =
                                           [this](int layer) {
                                               if (kplIGui3dListProController* list = m_menu.get())
                                                   kplGui3dPanelParts::MoveToLayer(list->item(), layer);
                                           },
                                       .transparency =
                                           [this](float t) {
                                               if (kplIGui3dListProController* list = m_menu.get())
                                                   if (list->item()) list->item()->set_transparency(t);
                                           }});
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (kplIGui3dMesh* mesh = body->mesh(); mesh && skin) {
        mesh->set_texture(skin->tavBackgroundTexture());
        mesh->set_color(skin->tavBackgroundColorB());
        mesh->Update();
    }
    clear_message();
    const float depth = m_base.zHeight();

    m_menu = kpl::Stage::Gui::System::CreateListRef();
    if (kplIGui3dListProController* list = m_menu.get(); list && list->item()) {
        kplIGui3dItem* item = list->item();
        item->transform()->SetParent(body->transform(), false);
        item->set_layer(body->layer());
        if (kplIGui3dMesh* mesh = item->mesh()) {
            mesh->set_texture(nullptr);
            // An alpha of 0 hides the list's own face and lets the panel's striped background show
            // between and below the rows.
            mesh->set_color(engine::Color(0, 0, 0, 0));
            mesh->Update();
        }
        item->set_name("List");
        list->set_horizontal(false);
        if (kplIGui3dItem* bar = list->scrollBar() ? list->scrollBar()->item() : nullptr) bar->set_isActive(true);
        list->set_outline(false);
        list->set_centerItems(false);
        list->set_scrollable(true);
    }
    // Comes after the list is set up, because add_row drops its row while m_menu is empty.
    ShowFirstPage();
    // Takes in the 0.001 by which update_presentation shifts the list from the body: a base depth
    // of 0 is reported as -0.001.
    m_zHeight = depth - 0.001f;
}

void kplGui3dTavCheckInProController::onDestroy() {
    // Windows and rows go while the base is still there, since the list hangs under the base's
    // item.
    CloseAllWindows();
    if (kplIGui3dListProController* list = m_menu.get()) list->RemoveAllItems(true);
    m_base.onDestroy();
}

void kplGui3dTavCheckInProController::Update() {
    m_base.Update();
    update_presentation();
}

std::vector<kplIGui3dTavCustomRowProController*> kplGui3dTavCheckInProController::rows() const {
    std::vector<kplIGui3dTavCustomRowProController*> out;
    if (kplIGui3dListProController* list = m_menu.get())
        for (kplIGui3dBaseController* c : list->children())
            if (auto* row = dynamic_cast<kplIGui3dTavCustomRowProController*>(c)) out.push_back(row);
    return out;
}

// ---- layout

void kplGui3dTavCheckInProController::update_presentation() {
    // Lays out everything from the body inwards: background, list, rows, then whichever pop-ups
    // are open. It can be called at any time, as it returns before the list exists and each window
    // is tested for null.
    kplIGui3dItem* body = m_base.item();
    kplIGui3dListProController* list = m_menu.get();
    if (!body || !list || !list->item()) return;
    const float r = vnUtility::CalculateHeightRow(0);
    const Vector3 size = body->size();
    if (kplIGui3dMesh* mesh = body->mesh(); mesh && r > 0) {
        // The texture is scaled to one repeat per row height, so the background's stripes keep
        // step with the rows: a body 500 high with rows of 50 gives {1, 10}. The test of r above
        // keeps a zero row height out of the division.
        mesh->set_textureSize({1, size.y / r});
        mesh->Update();
    }
    kplIGui3dItem* menuItem = list->item();
    menuItem->set_size(size);
    // The size is read back because the position and the rows below must use what the list really
    // took, not what was asked for.
    const Vector3 m = menuItem->size();
    // Shifts the list by half of what it falls short of the body: 20 narrower gives x 10, 40 lower
    // gives y -20, and an equal size gives 0 for both.
    menuItem->transform()->set_localPosition({(size.x - m.x) * 0.5f, (size.y - m.y) * -0.5f, -0.001f});
    if (kplIGui3dMeshText* text = m_base.text()) {
        text->set_fontSize(vnUtility::CalculateFontSize({m.x, m.y}, vnUtility::EFontSize::small, 0.5f));
        text->Update();
    }
    std::size_t i = 0;
    for (kplIGui3dBaseController* row : list->children()) PlaceRow(row, {m.x, r, 0}, RowColor(i++));
    list->Reorder(false);
    list->Update();

    // The two scheduler pop-ups get different depths, -0.1 and -0.15, so that they do not share a
    // plane when both are open.
    layout_popup(m_schedulerPopUp.get(), -0.1f);
    layout_popup(m_schedulerZonePopUp.get(), -0.15f);
    if (kplIGui3dTavDateTimePickerProController* picker = m_dateTimePicker.get(); picker && picker->item()) {
        kplIGui3dItem* item = picker->item();
        item->set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
        // Aligning settles x and y, so it comes first; afterwards the position is read back and
        // only its depth replaced. The other way round, the alignment could overwrite the depth.
        item->AlignToScreen(vnScreen::AlignmentMode());
        const Vector3 p = item->transform()->localPosition();
        item->transform()->set_localPosition({p.x, p.y, -0.1f});
        picker->Update();
    }
    layout_popup(m_partecipantsPopUp.get(), -0.1f);
}

void kplGui3dTavCheckInProController::layout_popup(kplIGui3dTavPopUpProController* popUp, float depth) {
    kplIGui3dItem* item = popUp ? popUp->item() : nullptr;
    if (!item) return;
    const float r = vnUtility::CalculateHeightRow(0);
    // the rows take the pop-up's width from before it is sized again in this pass
    const float width = item->size().x;
    if (kplIGui3dListProController* list = popUp->list()) {
        std::size_t i = 0;
        // Pop-up rows are two row heights high, against one on the panel's own pages: with r at 50
        // they are 100 high.
        for (kplIGui3dBaseController* row : list->children()) PlaceRow(row, {width, 2 * r, 0}, RowColor(i++));
        // re-read the sizes: the rows were added one row height high
        list->Reorder(true);
        list->Update();
    }
    popUp->Update();
    item->set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
    item->AlignToScreen(vnScreen::AlignmentMode());
    const Vector3 p = item->transform()->localPosition();
    item->transform()->set_localPosition({p.x, p.y, depth});
    // The second Update works with the size and place just set, while the rows above were given
    // the earlier width. A pop-up that goes from 300 to 400 wide hands its rows 300 in this pass
    // and 400 in the next.
    popUp->Update();
}

void kplGui3dTavCheckInProController::show_message(const std::string& message) {
    kplIGui3dMeshText* text = m_base.text();
    if (!text) return;
    kplGui3dPanelParts::ShowPageMessage(*text, message);
}

void kplGui3dTavCheckInProController::clear_message() {
    if (kplIGui3dMeshText* text = m_base.text()) {
        text->set_text("");
        text->Update();
    }
}

kplIGui3dTavCustomRowProController* kplGui3dTavCheckInProController::make_row(const std::string& name,
                                                                              const std::string& label) {
    // Gives null when no row could be made, so a caller has to test the result before using it.
    return make_row_ref(name, label).get();
}

kplControllerRef<kplIGui3dTavCustomRowProController>
kplGui3dTavCheckInProController::make_row_ref(const std::string& name, const std::string& label) {
    kplControllerRef<kplIGui3dTavCustomRowProController> ref;
    // A failed creation is turned into a log line and null, so the page being built lacks one row
    // instead of being abandoned halfway.
    try {
        ref = vnFactory::CreateCustomRow(name);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("check-in panel: no row: ") + e.what());
        return nullptr;
    }
    kplIGui3dTavCustomRowProController* row = ref.get();
    if (!row || !row->item()) return nullptr;
    const kplIGui3dItem* body = m_base.item();
    row->item()->set_size({body ? body->size().x : vnScreen::AppWidth(), vnUtility::CalculateHeightRow(0), 0});
    // The label is only stored here; add_row has the text redrawn, so a caller can still change
    // the row between the two steps.
    if (kplIGui3dMeshText* text = row->text()) text->set_text(label);
    return ref;
}

void kplGui3dTavCheckInProController::add_row(kplIGui3dTavCustomRowProController* row) {
    kplIGui3dListProController* list = m_menu.get();
    if (!row || !list) return;
    // Text and row are brought up to date before the list takes the row in. The list itself is not
    // laid out here: the page calls update_presentation once after its last row.
    if (kplIGui3dMeshText* text = row->text()) text->Update();
    row->Update();
    list->AddItem(row, kpl::Value{}, false);
}

// ---- the first page and navigation

void kplGui3dTavCheckInProController::ShowFirstPage() {
    // Raised on every call, also when the first page is already showing and the method returns
    // early below.
    m_onDisableNewUserOption(this);
    CloseAllWindows();
    clear_message();
    // The current records are dropped without a commit. Edits reach the host only through Back,
    // which commits before it comes here.
    m_currentUser.reset();
    m_currentPermission.reset();
    // the first page's one row reads the lists only when it is tapped: a first page already
    // shown (a list that arrives while it is open) keeps its row
    kplIGui3dListProController* menu = m_menu.get();
    // The row count matters as much as the state: an empty menu is filled even if the state
    // already says FirstPage, as the call from onAwake may need.
    if (m_state == ECheckInState::FirstPage && menu && menu->children().size() == 1) {
        update_presentation();
        return;
    }
    if (menu) menu->RemoveAllItems(true);
    // the first page's row list holds the users only
    for (const ECheckInRow kind : {ECheckInRow::Users}) {
        kplIGui3dTavCustomRowProController* row = make_row(ToString(kind), vnUtility::Translate(ToString(kind)));
        if (!row) continue;
        row->set_isTextEditable(false);
        row->set_isPassword(false);
        row->set_isOnlyText(true);
        row->set_isArrowSubMenuVisible(true);
        // Only the kind is captured by value. The list is read from the member at the time of the
        // click, so a list set after the row was made is the one that opens.
        const auto open = [this, kind](kplIGui3dTavCustomRowProController*) {
            if (kind == ECheckInRow::Users)
                ShowUsersPage(m_users);
            else
                ShowPermissions(m_permissions);
        };
        // Both signals share one handler, so a hit on the row and a hit on its component lead to
        // the same page.
        row->onClickedRow() += open;
        row->onClickedComponent() += open;
        add_row(row);
    }
    update_presentation();
    m_state = ECheckInState::FirstPage;
}

void kplGui3dTavCheckInProController::Back() {
    // Each page names its own way back, as no history is kept. Only the two settings pages commit
    // when left; zones, gates and access codes return to the page above them, and their edits wait
    // in the record until that page is left in turn.
    switch (m_state) {
    case ECheckInState::FirstPage:
    // The panel does not end itself; it raises the event and leaves the closing to the host.
    case ECheckInState::Unknown: m_onClose(this); return;
    case ECheckInState::UsersPage:
    case ECheckInState::PermissionsPage: ShowFirstPage(); return;
    case ECheckInState::UserSettingsPage:
        commit_user();
        ShowFirstPage();
        return;
    case ECheckInState::ZonesPage:
    case ECheckInState::UserAccessCodes:
        // Without a current user there are no settings to return to, so the users list takes their
        // place.
        if (m_currentUser)
            ShowUserSettings(m_currentUser, false);
        else
            ShowUsersPage(m_users);
        return;
    case ECheckInState::PermissionSettingsPage:
        commit_permission();
        ShowPermissions(m_permissions);
        return;
    case ECheckInState::PermissionGatesPage: ShowPermissionSettings(m_currentPermission, false); return;
    case ECheckInState::UserGatesPage: ShowZones(m_zones); return;
    }
}

void kplGui3dTavCheckInProController::commit_user() {
    if (m_newUser) {
        // the page of a new user is left: whatever happens to it, the next settings page
        // starts afresh
        const std::shared_ptr<CheckInUser> user = std::exchange(m_newUser, nullptr);
        // Three outcomes for a new user: with both names the host gets a copy; with neither, the
        // blank record AddNewUser put in the list is taken out again; with just one, such as a
        // name and no surname, the record stays in the list and no event is raised.
        if (m_onAddNewUser && !user->name().empty() && !user->surname().empty()) {
            const CheckInUser copy = *user;
            m_onAddNewUser(this, copy);
        } else if (user->name().empty() && user->surname().empty()) {
            RemoveSame(*m_users, user);
        }
        return;
    }
    if (!m_currentUser) return;
    // The local pointer keeps the record alive across the events. A handler that answers with
    // SetUsers gets to ShowFirstPage, which resets m_currentUser, yet the user is still needed
    // below to collect the permissions.
    const std::shared_ptr<CheckInUser> user = m_currentUser;
    if (m_onUpdateUser) {
        const CheckInUser copy = *user;
        m_onUpdateUser(this, copy);
    }
    // Collected after the user event, so a list the handler has set in the meantime is the one
    // searched.
    const CheckInPermissionList mine = GetAllUserPermissions(user, m_permissions);
    if (m_onUpdatePermission && !mine.empty()) m_onUpdatePermission(this, Copies(mine));
    // Both queues are copied and emptied before either event goes out, so a handler that leads
    // back into a commit does not find the same records again. They are emptied whether or not a
    // handler is attached.
    const std::vector<CheckInPermission> removed = Copies(m_permissionsToRemove);
    const std::vector<CheckInPermission> added = Copies(m_newPermissions);
    m_permissionsToRemove.clear();
    m_newPermissions.clear();
    // Deletions are announced before additions, and an empty list raises no event.
    if (m_onDeletePermission && !removed.empty()) m_onDeletePermission(this, removed);
    if (m_onAddNewPermission && !added.empty()) m_onAddNewPermission(this, added);
}

void kplGui3dTavCheckInProController::commit_permission() {
    if (m_newPermission) {
        // The pointer is cleared before the event, so a second commit does not take the same
        // permission for new.
        const std::shared_ptr<CheckInPermission> permission = std::exchange(m_newPermission, nullptr);
        if (!m_onAddNewPermission) return; // kept for the next commit of a user
        // handed over here, so the next commit of a user does not hand it over again
        RemoveSame(m_newPermissions, permission);
        m_onAddNewPermission(this, std::vector<CheckInPermission>{*permission});
        return;
    }
    // An existing permission is sent as a list of one on each commit, whether or not it was
    // edited.
    if (m_onUpdatePermission && m_currentPermission)
        m_onUpdatePermission(this, std::vector<CheckInPermission>{*m_currentPermission});
}

// ---- the host's operations

void kplGui3dTavCheckInProController::AddNewUser() {
    if (m_state != ECheckInState::UsersPage) return;
    auto user = std::make_shared<CheckInUser>();
    // The blank record joins the list before it has a name, so commit_user has to take it out
    // again if the page is left with both names empty.
    m_users->push_back(user);
    ShowUserSettings(user, true);
}

void kplGui3dTavCheckInProController::AddNewPermission() {
    if (m_state != ECheckInState::PermissionsPage) return;
    auto permission = std::make_shared<CheckInPermission>();
    // A new permission starts as a span of one hour from now: made at 10:00, it ends at 11:00.
    permission->set_Start(platform::DateTime::Now());
    permission->set_End(platform::DateTime::Now().AddHours(1));
    // Queued here rather than put in m_permissions. Leaving its settings page through Back hands
    // it over and takes it off the queue; without a handler it waits for the next commit of an
    // existing user.
    m_newPermissions.push_back(permission);
    ShowPermissionSettings(permission, true);
}

void kplGui3dTavCheckInProController::AddNewAccessCode() {
    // A user who carries no list of codes at all is left alone, whereas an empty list gets its
    // first entry.
    if (m_state != ECheckInState::UserAccessCodes || !m_currentUser || !m_currentUser->accessCodes()) return;
    std::vector<std::string> codes = *m_currentUser->accessCodes();
    // Appends an empty code for the user to fill in, so two codes become three with the last one
    // blank; the page is then rebuilt to show it.
    codes.emplace_back();
    m_currentUser->set_accessCodes(std::move(codes));
    ShowAccessCodes(m_currentUser);
}

void kplGui3dTavCheckInProController::SetUsers(std::shared_ptr<CheckInUserList> users) {
    // The list is shared with the caller, not copied: a user added or dropped by the panel also
    // appears in or vanishes from the host's list. Null is replaced by an empty list, so the
    // member can be dereferenced.
    m_users = users ? std::move(users) : std::make_shared<CheckInUserList>();
    // Whatever page is open is left without a commit, so edits not yet handed over raise no event.
    ShowFirstPage();
}

void kplGui3dTavCheckInProController::SetZones(std::shared_ptr<CheckInZoneList> zones) {
    // Shared and guarded against null like the users, and it leads back to the first page too.
    m_zones = zones ? std::move(zones) : std::make_shared<CheckInZoneList>();
    ShowFirstPage();
}

void kplGui3dTavCheckInProController::SetPermissions(std::shared_ptr<CheckInPermissionList> permissions) {
    // Replaces only the known permissions; those queued for adding or removal are kept in lists of
    // their own.
    m_permissions = permissions ? std::move(permissions) : std::make_shared<CheckInPermissionList>();
    ShowFirstPage();
}

void kplGui3dTavCheckInProController::CloseAllWindows() {
    // a selector works on the pop-up under it: it goes first
    close_selector();
    kplGui3dPanelParts::DestroyObject(m_partecipantsPopUp.get());
    // Cleared together with the object, so a layout that follows finds no pop-up and skips it.
    m_partecipantsPopUp = nullptr;
    close_date_time_picker();
    close_scheduler();
}

// ---- the queries

CheckInPermissionList
kplGui3dTavCheckInProController::GetAllUserPermissions(const std::shared_ptr<CheckInUser>& user,
                                                       const std::shared_ptr<CheckInPermissionList>& permissions) {
    CheckInPermissionList out;
    if (!user || !permissions) return out;
    // One entry that is null or has no user empties the whole answer: three permissions of which
    // one lacks its user give none, and commit_user then raises no update for permissions. This
    // pass also lets the loop below do without null tests.
    for (const auto& p : *permissions)
        if (!p || !p->User()) return {};
    for (const auto& p : *permissions)
        if (p->User()->ID() == user->ID()) out.push_back(p);
    return out;
}

std::vector<CheckInGate> kplGui3dTavCheckInProController::GetAllGatesInUserPermissions(
    const std::shared_ptr<CheckInUser>& user, const std::shared_ptr<CheckInPermissionList>& permissions) {
    std::vector<CheckInGate> out;
    if (!user || !permissions) return out;
    for (const auto& p : *permissions)
        if (p && p->User() && p->User()->ID() == user->ID() && p->Gates())
            out.insert(out.end(), p->Gates()->begin(), p->Gates()->end());
    return out;
}

bool kplGui3dTavCheckInProController::isAllGatesEnabledInAZone(const CheckInZone& zone,
                                                               const std::vector<CheckInGate>& gates) {
    // A zone without gates counts as not enabled; the loop alone would have answered true for it.
    if (!zone.gates() || zone.gates()->empty()) return false;
    for (const CheckInGate& gate : *zone.gates()) {
        // Gates are matched by tav_id, so order, repeats and extra gates do not matter: a zone of
        // 1 and 2 is enabled by 2, 2, 3, 1 but not by 1 and 3.
        const bool found =
            std::any_of(gates.begin(), gates.end(), [&](const CheckInGate& g) { return g.tav_id() == gate.tav_id(); });
        if (!found) return false;
    }
    return true;
}
