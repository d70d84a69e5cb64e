/*
 * Builds the connection list's parts on one scene object and turns taps on them into callbacks for
 * the owner. onAwake creates the title bar, the list and the shared editor and connects their
 * events; update_presentation later lays them out again on size and screen changes. The rows are
 * kept only as the list's children, so rows() reads them afresh on each call. The row being edited
 * is known only to the editor, which the title bar handlers ask, while the mode decides what the
 * right button does. The title bar, list and editor may each be absent, so their pointers are
 * tested before use.
 */
#include "toolkit/login/kplGui3dLogin2Controller.h"

#include "core/Console.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "toolkit/classic/kplGui3dClassicParts.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/login/kplGui3dLoginParts.h"
#include "toolkit/login/kplIGui3dLogin2ItemController.h"
#include "toolkit/login/kplIGui3dLogin2ItemViewController.h"
#include "toolkit/login/kplLoginVersion.h"
#include "toolkit/panels/kplGui3dList.h"

#include <charconv>
#include <exception>
#include <vector>

using engine::Color;
using engine::Vector3;

namespace {

// Passed to kplGui3dLoginParts::Create for the title bar and the editor. The console messages
// below spell the same text out themselves, so a change here does not reach them.
constexpr const char* kOwner = "kplGui3dLogin2";

kplIGui3dItem* ItemOf(const kplIGui3dBaseController* c) { return kplGui3dClassicParts::ItemOf(c); }

// Accepts a null button and a button without a mesh; both leave everything as it is.
void SetMeshColor(kplIGui3dButtonController* b, const Color& c) {
    if (kplIGui3dMesh* mesh = b ? b->item()->mesh() : nullptr) mesh->set_color(c);
}

// A null button is skipped, so callers can pass a bar's button without testing it first.
void SetIconCell(kplIGui3dButtonController* b, const char* cell) {
    if (!b) return;
    kplGui3dLoginParts::UseIcon(*b, cell);
    b->Update();
}

// The port of a "host:port" text: a decimal number up to 65535, else the default.
std::uint16_t ReadPort(const std::string& text) {
    // from_chars takes no sign or leading space for an unsigned value and stops at the first
    // character that is not a digit. "514" gives 514; "80x" stops before the end, "70000" is above
    // 65535 and "99999999999" overflows, so these three give the default.
    unsigned value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value > 65535)
        return kplGui3dLogin2Controller::kDefaultForwardPort;
    return static_cast<std::uint16_t>(value);
}

} // namespace

// Constructor and destructor are defined here, not in the header, because the unique_ptr members
// point to classes that the header only forward-declares, and deleting them needs the complete
// types.
kplGui3dLogin2Controller::kplGui3dLogin2Controller() = default;
kplGui3dLogin2Controller::~kplGui3dLogin2Controller() = default;

// Must run before the list is of use: until then item(), text(), titleBar() and list() return
// null. A null object builds nothing. The base item comes first because the text, bar, list and
// editor are placed around it, and the mode and layout come last because they work on the finished
// parts.
void kplGui3dLogin2Controller::onAwake(engine::SceneObject* oObj) {
    if (!oObj) return;
    engine::SceneObject& obj = *oObj;
    m_baseItem = kplGui3dClassicParts::CreateItem(obj, this);
    if (kplIGui3dMesh* mesh = m_baseItem->mesh()) {
        mesh->set_isTrasparent(true);
        mesh->set_color(kplGui3dSystem::backgroundColorWidget());
        kplGui3dClassicParts::SetWidgetCorners(*mesh);
    }
    // These handlers are connected before the other parts exist, so one that fires during the
    // build finds null members; update_presentation and the layer handler test for each part.
    m_baseItem->onScreenChangedCallback() += [this](float, float) { update_presentation(); };
    m_baseItem->onSizeChangedCallback() += [this](kplIGui3dItem*, Vector3, Vector3) { update_presentation(); };
    // Hiding the list puts the stored name back on the current row's bar, whatever text the bar
    // shows at that moment.
    m_baseItem->onWillbeDeactivatedCallback() += [this](kplIGui3dItem*) { restore_current_name(); };
    // A layer change of the base item is passed on by hand to the editor, the list, the title bar
    // and the text, so that all parts stay on one layer.
    m_baseItem->onLayerChangedCallback() += [this](engine::SceneObject* o, int) {
        if (!o) return;
        kplGui3dClassicParts::MoveToLayer(ItemOf(m_loginItemView.get()), o->layer());
        if (kplGui3dList* list = m_loginList.get()) kplGui3dClassicParts::MoveToLayer(list->item(), o->layer());
        kplGui3dClassicParts::MoveToLayer(ItemOf(m_titleBar.get()), o->layer());
        if (m_textItem) kplGui3dClassicParts::MoveToLayer(m_textItem->gameObject(), o->layer());
    };

    m_textItem = kplGui3dClassicParts::CreateText(obj, -0.01f);
    if (engine::SceneObject* t = m_textItem->gameObject()) t->set_name("_txtItem");
    m_textItem->set_text("");
    m_textItem->set_fontSize(kplGui3dSystem::fontSize());
    m_textItem->set_anchor(engine::TextAnchor::UpperCenter);
    m_textItem->set_color(kplGui3dSystem::fontColor());

    m_titleBar = kplGui3dLoginParts::Create<kplIGui3dBarController>("Create3dBar", obj, "_titleBar", -0.2f, kOwner);
    if (kplIGui3dBarController* bar = m_titleBar.get()) {
        if (kplIGui3dMeshText* t = bar->text()) t->Update();
        // White is the resting colour of all three buttons; the up handlers below return to it.
        for (kplIGui3dButtonController* b : {bar->left(), bar->center(), bar->right()})
            if (b) SetMeshColor(b, Color(1, 1, 1, 1));
        if (kplIGui3dButtonController* left = bar->left()) {
            SetIconCell(left, "arrow_left");
            // Starts hidden, since Normal mode has nothing to save or go back from;
            // SetTitleBarMode shows it for Back and Edit.
            left->item()->set_isActive(false);
            left->set_selected(false);
            left->onDownCallback() += [](kplIGui3dButtonController* b) {
                SetMeshColor(b, kplGui3dLoginParts::SelectionColor());
                b->set_selected(true);
                b->Update();
            };
            left->onUpCallback() += [](kplIGui3dButtonController* b) {
                SetMeshColor(b, Color(1, 1, 1, 1));
                b->set_selected(false);
                b->Update();
            };
            left->onClickedCallback() += [this](kplIGui3dButtonController*) { onLeftClicked(); };
        }
        if (kplIGui3dButtonController* logo = bar->center()) {
            // the normal picture: the skin's selected sheet is dark and would vanish on the dark bar
            SetIconCell(logo, "logo");
            logo->set_selected(false);
            logo->Update();
            if (kplSelectionCallbacks* callbacks = logo->item()->selectionCallbacks()) {
                callbacks->set_enableLongDown(true);
                callbacks->set_lostClickIfDragged(true);
                callbacks->onLongDownCallback() +=
                    [this](const kplSelectionManager::SelectionDataPtr&) { ShowLogForwarding(); };
            }
            logo->onDownCallback() +=
                [](kplIGui3dButtonController* b) { SetMeshColor(b, kplGui3dLoginParts::SelectionColor()); };
            logo->onUpCallback() += [](kplIGui3dButtonController* b) { SetMeshColor(b, Color(1, 1, 1, 1)); };
            logo->onClickedCallback() += [this](kplIGui3dButtonController*) { ShowAppInformation(); };
        }
        if (kplIGui3dButtonController* right = bar->right()) {
            SetIconCell(right, "add");
            right->set_selected(false);
            right->onDownCallback() += [this](kplIGui3dButtonController* b) {
                // The mode is read at the moment of the press, not when the handler is connected,
                // because the same button adds in one mode and deletes in another. Red marks the
                // press that deletes.
                SetMeshColor(b, m_eTitleBarMode == ELogin2TitelBarMode::Edit ? Color(1, 0, 0, 1)
                                                                             : kplGui3dLoginParts::SelectionColor());
                b->set_selected(true);
                b->Update();
            };
            right->onUpCallback() += [](kplIGui3dButtonController* b) {
                SetMeshColor(b, Color(1, 1, 1, 1));
                b->set_selected(false);
                b->Update();
            };
            right->onClickedCallback() += [this](kplIGui3dButtonController*) { onRightClicked(); };
        }
    }

    // A list that cannot be created is not fatal: the failure goes to the console, m_loginList
    // stays null, list() returns null and rows() is empty, and the title bar and editor are still
    // set up.
    try {
        const kplGui3dSystem::Widget w = kplGui3dSystem::Create3dList(false);
        auto* list = w.component ? dynamic_cast<kplGui3dList*>(w.component) : nullptr;
        if (list) {
            engine::SceneObject* listObj = list->sceneObject();
            listObj->set_name("_loginList");
            listObj->transform().SetParent(&obj.transform(), false);
            // Only the start position: update_presentation later moves y below the title bar and
            // keeps this x and z.
            listObj->transform().set_localPosition({0, 0, -0.01f});
            if (kplIGui3dItem* item = list->item()) {
                item->set_layer(obj.layer());
                if (kplIGui3dSkinPro* skin = kplGui3dSystem::skin())
                    if (kplIGui3dMesh* mesh = item->mesh()) mesh->set_color(skin->itemBackgroundColor());
            }
            list->kplController()->set_outline(false);
            list->listController()->set_scrollVertical(true);
            list->listController()->set_cursorEnabled(false);
            m_loginList = list;
        } else if (w.component) {
            kpl::Console::WriteLine("kplGui3dLogin2: going without the list: the list is not a kplGui3dList");
            // The widget of the wrong kind is already in the scene, so it is destroyed here
            // instead of being left behind without an owner.
            w.component->sceneObject()->Destroy();
        }
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("kplGui3dLogin2: going without the list: ") + e.what());
    }

    m_loginItemView = kplGui3dLoginParts::Create<kplIGui3dLogin2ItemViewController>("Create3dLogin2ItemView", obj,
                                                                                    "_sharedLoginItemView", -1, kOwner);
    if (kplIGui3dItem* view = ItemOf(m_loginItemView.get())) {
        if (kplIGui3dMesh* mesh = view->mesh()) {
            kplGui3dClassicParts::SetWidgetCorners(*mesh);
            mesh->Update();
        }
        // The one editor is built in advance and stays inactive until it is shown for a row.
        view->set_isActive(false);
    }
    // Comes after the bar is built, because with no bar the call would only store the mode and set
    // no icon.
    SetTitleBarMode(ELogin2TitelBarMode::Normal);
    update_presentation();
}

void kplGui3dLogin2Controller::onDestroy() {
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dLogin2Controller::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dLogin2Controller::text() const { return m_textItem.get(); }

kplIGui3dLogin2ItemViewController* kplGui3dLogin2Controller::sharedItemView() const { return m_loginItemView.get(); }

// Null before onAwake, and when no list could be created; callers test for it.
kplIGui3dListController* kplGui3dLogin2Controller::list() const {
    kplGui3dList* list = m_loginList.get();
    return list ? list->listController() : nullptr;
}

// Refreshes the list only; sizes and positions are the work of update_presentation.
void kplGui3dLogin2Controller::Update() {
    if (kplIGui3dListController* l = list()) l->ForceUpdate();
}

// Returns a fresh copy, so a caller may add or remove rows while walking it, but the pointers in
// it are not owning and end with their rows. Children of another type are left out.
std::vector<kplIGui3dLogin2ItemController*> kplGui3dLogin2Controller::rows() const {
    std::vector<kplIGui3dLogin2ItemController*> out;
    if (kplIGui3dListController* l = list())
        for (kplIGui3dBaseController* child : l->children())
            if (auto* row = dynamic_cast<kplIGui3dLogin2ItemController*>(child)) out.push_back(row);
    return out;
}

void kplGui3dLogin2Controller::update_presentation() {
    if (!m_baseItem) return;
    const Vector3 size = m_baseItem->size();
    kplIGui3dMesh* mesh = m_baseItem->mesh();
    if (mesh) mesh->Update();
    if (m_textItem) {
        // The text is moved in by the corner radius, right and down, to keep it clear of the
        // rounded corner.
        const float r = mesh ? mesh->cornerRadius() : 0;
        m_textItem->set_containerSize(size);
        m_textItem->set_offset({r, -r, 0});
        m_textItem->Update();
    }
    // Stays 0 without a title bar, and the list then fills the whole height.
    float barHeight = 0;
    if (kplIGui3dItem* bar = ItemOf(m_titleBar.get())) {
        bar->set_size({size.x, kTitleBarHeight, size.z});
        // The height is read back from the bar, so the list follows the size the bar really has.
        barHeight = bar->size().y;
    }
    kplGui3dList* list = m_loginList.get();
    if (!list) return;
    if (kplIGui3dItem* item = list->item()) {
        const Vector3 p = item->transform()->localPosition();
        item->transform()->set_localPosition({p.x, -barHeight, p.z});
    }
    list->listController()->set_size({size.x, size.y - barHeight, size.z});
    // Rows take the new width but keep their own height. The list is refreshed after this loop so
    // that it works with the new row sizes.
    for (kplIGui3dLogin2ItemController* row : rows())
        if (kplIGui3dItem* item = row->item()) item->set_size({size.x, item->size().y, 0});
    list->listController()->ForceUpdate();
}

// The mode is stored before the bar is looked up, so clicks and titleBarMode() follow it even if
// there is no bar to show it.
void kplGui3dLogin2Controller::SetTitleBarMode(ELogin2TitelBarMode eMode) {
    m_eTitleBarMode = eMode;
    kplIGui3dBarController* bar = m_titleBar.get();
    if (!bar) return;
    const char* cell = nullptr;
    bool leftActive = false;
    switch (eMode) {
    case ELogin2TitelBarMode::Normal: cell = "add"; break;
    case ELogin2TitelBarMode::Back:
        cell = "arrow_up";
        leftActive = true;
        break;
    case ELogin2TitelBarMode::Edit:
        cell = "delete";
        leftActive = true;
        break;
    // An undeclared value is stored, but the buttons keep their last look.
    default: return;
    }
    if (kplIGui3dButtonController* left = bar->left()) left->item()->set_isActive(leftActive);
    SetIconCell(bar->right(), cell);
}

// Keeps no favourite state of its own: the request goes to the owner with the row exactly as it
// was passed in.
void kplGui3dLogin2Controller::SetLoginFavorite(kplIGui3dLogin2ItemController* oItem) {
    m_onFavoriteCallback(this, oItem);
}

// `item` is the row that may keep the name; null means that every row counts as a rival.
std::string kplGui3dLogin2Controller::ensure_no_duplicate_name(const kplIGui3dLogin2ItemController* item,
                                                               std::string name) const {
    const std::vector<kplIGui3dLogin2ItemController*> all = rows();
    // Each "*" restarts the scan, because the longer name may equal a row already passed. With
    // rows "A*" and "A", the name "A" passes the first, meets the second and becomes "A*", then
    // meets the first and ends as "A**". The loop ends because the name grows each time and the
    // rows are finite.
    for (bool again = true; again;) {
        again = false;
        for (const kplIGui3dLogin2ItemController* row : all) {
            if (row == item || row->properties()->name != name) continue;
            name += "*";
            again = true;
            break;
        }
    }
    return name;
}

// Returns the new row, or null when the row widget cannot be created. No callback is raised, so a
// caller learns of the row only from the return value.
kplIGui3dLogin2ItemController*
kplGui3dLogin2Controller::AddLogin(std::shared_ptr<kplLogin2ItemProperties> itemProperties) {
    if (!itemProperties) itemProperties = std::make_shared<kplLogin2ItemProperties>();
    std::shared_ptr<kplLogin2ItemProperties> record = itemProperties;
    // An empty name is filled in on a copy, so the caller's record stays unnamed. A record that
    // has a name is shared with the row, and a "*" added below shows in the caller's object too.
    if (record->name.empty()) {
        record = std::make_shared<kplLogin2ItemProperties>(*itemProperties);
        record->name = kDefaultName;
    }
    // The new row is not in the list yet, so there is no row to exclude.
    record->name = ensure_no_duplicate_name(nullptr, record->name);

    kplGui3dSystem::Widget w;
    try {
        w = kplGui3dSystem::Create3d("Create3dLogin2Item");
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("kplGui3dLogin2: no row added: ") + e.what());
        return nullptr;
    }
    auto* row = dynamic_cast<kplIGui3dLogin2ItemController*>(w.controller);
    if (!row) {
        if (w.component) w.component->sceneObject()->Destroy();
        return nullptr;
    }
    // Uses a width of 1 when the list has not been built yet.
    const float width = m_baseItem ? m_baseItem->size().x : 1;
    row->item()->set_size({width, kRowHeight, 0});
    for (kplIGui3dButtonController* b : {row->slideItem(), row->editItem()})
        if (kplIGui3dMesh* mesh = b ? b->item()->mesh() : nullptr) {
            mesh->set_scale({1, 0.95f, 0});
            mesh->Update();
        }
    if (kplIGui3dMesh* mesh = row->item()->mesh()) mesh->Update();
    row->set_properties(record);
    row->set_loginItem(this);
    row->onLoginCallback() += [this](kplIGui3dLogin2ItemController* r) { onRowLogin(r); };
    row->Update();
    if (kplIGui3dListController* l = list()) {
        // Counted before the row is added, so it lands just under the last one: with two rows
        // present, y = -(0.4 x 2) = -0.8.
        const float y = -(kRowHeight * static_cast<float>(l->children().size()));
        l->AddGui3dItem(row, {0, y, 0}, row->item()->size(), false);
        l->ForceUpdate();
    }
    return row;
}

// Both members are plain pointers that do not notice a row's end, so this must run for every row
// before it is destroyed.
void kplGui3dLogin2Controller::forget(kplIGui3dLogin2ItemController* row) {
    if (m_currentLogin == row) m_currentLogin = nullptr;
    if (m_previousLogin == row) m_previousLogin = nullptr;
}

// Returns false, with nothing changed or reported, when no row has the name.
bool kplGui3dLogin2Controller::RemoveLogin(const std::string& name) {
    kplIGui3dLogin2ItemController* found = nullptr;
    for (kplIGui3dLogin2ItemController* row : rows())
        if (row->properties()->name == name) {
            found = row;
            break;
        }
    if (!found) return false;
    // an editor open on the row lets go of it first
    if (kplIGui3dLogin2ItemViewController* view = m_loginItemView.get(); view && view->currentItem() == found) {
        view->Hide();
        SetTitleBarMode(ELogin2TitelBarMode::Normal);
    }
    if (kplIGui3dListController* l = list()) {
        l->RemoveGui3dItem(found);
        l->ForceUpdate();
    }
    // Forgetting comes before the callback, so a handler that asks for currentLogin() no longer
    // gets this row. Destroying comes after it, so the handler can still read the row, but must
    // not keep the pointer.
    forget(found);
    m_onRemoveCallback(this, found);
    if (kplIGui3dItem* item = found->item())
        if (engine::SceneObject* obj = item->gameObject()) obj->Destroy();
    return true;
}

// During the stop callback currentLogin() and previousLogin() both give the old row; the tapped
// row becomes current only before start. The first tap raises stop with null, and a second tap on
// the same row raises stop and then start for that row.
void kplGui3dLogin2Controller::onRowLogin(kplIGui3dLogin2ItemController* row) {
    m_previousLogin = m_currentLogin;
    m_onStopLoginCallback(this, m_previousLogin);
    m_currentLogin = row;
    if (row) m_onStartLoginCallback(this, row);
}

void kplGui3dLogin2Controller::onLeftClicked() {
    kplIGui3dLogin2ItemViewController* view = m_loginItemView.get();
    kplIGui3dLogin2ItemController* row = view ? view->currentItem() : nullptr;
    if (!row) return;
    // A copy by value, taken before Hide, so that changes made to the record while the editor
    // closes cannot alter it.
    const kplLogin2ItemProperties old = *row->properties();
    view->Hide();
    SetTitleBarMode(ELogin2TitelBarMode::Normal);
    if (old.name.empty()) {
        m_onAddCallback(this, row);
        return;
    }
    // Read again after Hide, to work on the record as the closed editor leaves it.
    std::shared_ptr<kplLogin2ItemProperties> record = row->properties();
    if (record->name.empty()) record->name = old.name;
    // The row itself is excluded; otherwise it would meet its own name and gain a "*" at each
    // save.
    record->name = ensure_no_duplicate_name(row, record->name);
    row->set_properties(record);
    m_onChangedCallback(this, row, old);
}

void kplGui3dLogin2Controller::onRightClicked() {
    if (m_eTitleBarMode == ELogin2TitelBarMode::Edit) {
        kplIGui3dLogin2ItemViewController* view = m_loginItemView.get();
        kplIGui3dLogin2ItemController* row = view ? view->currentItem() : nullptr;
        if (!row) {
            // the owner closed the editor itself: nothing left to delete
            SetTitleBarMode(ELogin2TitelBarMode::Normal);
            return;
        }
        // the delete discards the edits: the owner learns of the record as it was stored
        const kplLogin2ItemProperties old = *row->properties();
        view->Hide();
        SetTitleBarMode(ELogin2TitelBarMode::Normal);
        // The old values are written into the existing record, not into a new one, so everyone who
        // shares it sees the edits undone.
        std::shared_ptr<kplLogin2ItemProperties> record = row->properties();
        *record = old;
        row->set_properties(record);
        if (kplIGui3dListController* l = list()) {
            l->RemoveGui3dItem(row);
            l->ForceUpdate();
        }
        forget(row);
        m_onRemoveCallback(this, row);
        if (kplIGui3dItem* item = row->item())
            if (engine::SceneObject* obj = item->gameObject()) obj->Destroy();
    } else if (m_eTitleBarMode == ELogin2TitelBarMode::Normal) {
        // The name stays empty for AddLogin to fill in. The texture has to be set first, because
        // AddLogin then copies the record and later changes to this one would not reach the row.
        auto record = std::make_shared<kplLogin2ItemProperties>();
        if (kplIGui3dSkinPro* skin = kplGui3dSystem::skin()) record->texture = skin->tavBackgroundgButtonLogin();
        kplIGui3dLogin2ItemController* row = AddLogin(record);
        // Without a new row there is nothing to edit, so the editor stays closed.
        if (kplIGui3dLogin2ItemViewController* view = m_loginItemView.get(); view && row) view->Show(row);
    }
}

// Does nothing while no row is current, or when its bar has no text.
void kplGui3dLogin2Controller::restore_current_name() {
    kplIGui3dLogin2ItemController* row = m_currentLogin;
    kplIGui3dButtonController* bar = row ? row->slideItem() : nullptr;
    if (!bar || !bar->text()) return;
    bar->text()->set_text(row->properties()->name);
    bar->text()->Update();
}

// Without a web address in the settings its line stays empty.
std::string kplGui3dLogin2Controller::AppInformationText() {
    return std::string("TAV Remote v.") + kplLoginVersion::VERSION + "\n\nby dravio\n\n" +
           kplGui3dSkinPro::MakerWebAddressFromSettings().value_or("") + "\n";
}

void kplGui3dLogin2Controller::ShowAppInformation() {
    kplGui3dSystem::Widget w;
    try {
        w = kplGui3dSystem::Create3d("Create3dButtonPro");
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("kplGui3dLogin2: no app information: ") + e.what());
        return;
    }
    auto* info = dynamic_cast<kplIGui3dButtonProController*>(w.controller);
    if (!info) {
        if (w.component) w.component->sceneObject()->Destroy();
        return;
    }
    m_infoView = kplControllerRef<kplIGui3dButtonProController>(info, w.component);
    kplIGui3dItem* item = info->item();
    item->set_name("info_view");
    item->set_isInteractive(false);
    if (kplIGui3dMesh* mesh = item->mesh()) mesh->set_isTrasparent(true);
    info->set_label(AppInformationText());
    // Handlers already on the button are dropped, leaving only the one below to set the label's
    // colour. It asks for the skin on each call instead of keeping a pointer to it.
    info->onGfxStateCallback().Clear();
    info->onGfxStateCallback() += [](kplIGui3dButtonProController* sender, kplGui3dButtonProControllerEGfxState) {
        kplIGui3dSkinPro* skin = kplGui3dSystem::skin();
        if (skin && sender->text()) sender->text()->set_color(skin->textColor());
    };
    item->AlignToScreen(kplAlignUtility::EMode::Center);
    info->Update();
    item->Show(true, true, 0, true);
    // Only z is replaced, after aligning and showing, so the centred x and y are kept.
    const Vector3 p = item->transform()->position();
    item->transform()->set_position({p.x, p.y, m_zHeight});
    engine::Handle<engine::SceneObject> panel(item->gameObject());
    kplGui3dSystem::ShowModalRegionUnder(*item, true, false, [panel] {
        if (engine::SceneObject* obj = panel.get()) obj->Destroy();
    });
}

// Fills the field with the present target in the "host:port" form that apply_log_forwarding reads
// back. If the field cannot be created, the forwarding stays as it is.
void kplGui3dLogin2Controller::ShowLogForwarding() {
    kplGui3dSystem::Widget w;
    try {
        w = kplGui3dSystem::Create3dText();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("kplGui3dLogin2: no log forwarding field: ") + e.what());
        return;
    }
    auto* field = dynamic_cast<kplIGui3dTextController*>(w.controller);
    if (!field || !field->text()) {
        if (w.component) w.component->sceneObject()->Destroy();
        return;
    }
    m_forwardField = kplControllerRef<kplIGui3dTextController>(field, w.component);
    kplIGui3dMeshText* t = field->text();
    t->set_editable(true);
    t->set_anchor(engine::TextAnchor::MiddleCenter);
    t->set_text(kpl::Console::udpHost() + ":" + std::to_string(kpl::Console::udpPort()));
    t->set_fontSize(t->fontSize() * 2);
    field->Update();
    kplIGui3dItem* item = field->item();
    // The height is taken from the text's bounds, so the doubled font size and an Update have to
    // come first; the second Update follows the new size.
    item->set_size({kplGui3dSystem::viewDelta().x, t->textBounds().size().y + 0.01f, 0});
    field->Update();
    item->AlignToScreen(kplAlignUtility::EMode::Center);
    item->Show(true, true, 0, true);
    // both replace every handler the field had
    field->onEditCancelCallback().Clear();
    field->onEditEndCallback().Clear();
    field->onEditCancelCallback() += [this](kplIGui3dTextController* f) { apply_log_forwarding(f); };
    field->onEditEndCallback() += [this](kplIGui3dTextController* f) { apply_log_forwarding(f); };
    const Vector3 p = item->transform()->position();
    item->transform()->set_position({p.x, p.y, m_zHeight});
    // A handle is captured and tested because the object may be gone by then: apply_log_forwarding
    // destroys the same field.
    engine::Handle<engine::SceneObject> obj(item->gameObject());
    kplGui3dSystem::ShowModalRegionUnder(*item, true, false, [obj] {
        if (engine::SceneObject* o = obj.get()) o->Destroy();
    });
}

void kplGui3dLogin2Controller::apply_log_forwarding(kplIGui3dTextController* field) {
    kplGui3dSystem::HideModalRegion();
    if (!field || !field->text()) return;
    // Copied before the field is destroyed, since the parsing below still needs it.
    const std::string text = field->text()->text();
    // the field goes whatever the text says, and a second report finds nothing to apply
    field->onEditCancelCallback().Clear();
    field->onEditEndCallback().Clear();
    if (kplIGui3dItem* item = field->item())
        if (engine::SceneObject* obj = item->gameObject()) obj->Destroy();
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) {
        kpl::Console::ForwardTo(text, kDefaultForwardPort);
        return;
    }
    // Anything after a second colon is ignored. In "myhost:514:x" the colons are at 6 and 10, so
    // the port is the 3 characters from 7, "514". "myhost:" gives an empty port and so the
    // default.
    const std::size_t next = text.find(':', colon + 1);
    const std::string port = text.substr(colon + 1, next == std::string::npos ? std::string::npos : next - colon - 1);
    kpl::Console::ForwardTo(text.substr(0, colon), ReadPort(port));
}
