/*
 * Opens a list node as a pop-up filled with live rows, and keeps that pop-up, its rows and their
 * controllers in step with the node. A tap leads to Open, which builds the list view, fills it
 * through build_children and the child table, then shows the pop-up; a change of the components
 * may rebuild the rows in place. Closing has two paths: the pop-up's own close handler runs
 * on_closed, while a reload runs close, which removes that handler first. Both references, m_popUp
 * and m_listView, must be null again before another tap can open anything.
 */
#include "controllers/containers/listViewMVController.h"

#include "core/Console.h"
#include "core/kplException.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "scene/SceneGraphAll.h"
#include "services/vnFactory.h"
#include "services/vnScreen.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/containers/kplIGui3dTavListViewProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowListViewProController.h"

#include <exception>
#include <utility>

namespace {

using SG = kpl::Ruvo::SceneGraph;

// A namespace constant rather than a member, because the base class is constructed from it before
// any member of this class exists.
constexpr vnDisplayMVController::Variant kVariant{vnDisplayMVController::EEditModeVariant::TimerOnly,
                                                  vnDisplayMVController::EOptionsVariant::EditOnly};

// Each link from widget to scene object is checked, so callers may pass a null reference straight
// in. It does not reset the caller's reference; that is done separately after the call.
void DestroyObject(kplIGui3dBaseController* widget) {
    if (widget && widget->item() && widget->item()->gameObject()) widget->item()->gameObject()->Destroy();
}

// The empty-list rule applies when the node's hide rule names the node itself.
bool HidesWhenEmpty(const SG::Base& node) { return node.hideIcon == node.reference; }

} // namespace

listViewMVController::listViewMVController(SG::ListView* listViewNode, kpl::Ruvo::ITavClientController* tav,
                                           kplIGui3dTavRowListViewProController* listViewGfx, Resources* resources,
                                           std::optional<Icon> iconPopUp, vnISceneController* sceneController)
    : vnDisplayMVController(kVariant, listViewNode, tav, listViewGfx, sceneController), m_row(listViewGfx),
      m_resources(resources), m_iconPopUp(std::move(iconPopUp)) {
    // the node's first icon, before any handler is added
    if (listViewNode) {
        // If a constructor throws, the destructor of this class does not run, and with it neither
        // does Destroy. The check therefore comes before the first handler that captures this is
        // added.
        if (listViewNode->icons.empty()) throw kpl::kplException(kpl::EError::OutOfRange, "the list view has no icon");
        m_tmpIcon = listViewNode->icons.front();
    }
    // Edit mode and reload are followed even without a node or widget, as they precede the early
    // return. What comes after it uses m_row and the node unchecked.
    follow_edit_mode();
    follow_reload([this] { close(); });
    if (!has_node_and_widget()) return;
    if (kplGui3dTavRowProController* base = m_row->baseItemRow()) base->set_boldText(listViewNode->boldText);
    follow_behaviour();
    m_componentsConnection = listViewNode->onComponentsChangeCallback().Connect(
        [this](SG::ListView* sender) { onComponentsChangeCallback(sender); });
    m_openConnection = m_row->onListViewPopUpClick().Connect([this](kplIGui3dTavRowListViewProController*) { Open(); });
    follow_options(m_row->onClickComponentCallback());
    compute_behaviour();
    // The components handler only reports later changes, so the rule is applied once by hand for
    // the list as it stands now.
    apply_empty_rule(*listViewNode);
}

// Destroy is called here, while this class is still whole, so that its on_destroy override can be
// reached; from a base destructor a virtual call would no longer arrive here.
listViewMVController::~listViewMVController() { Destroy(); }

// The cast is unchecked and relies on the constructor, which accepts nothing but a ListView as the
// node. A null node gives null.
SG::ListView* listViewMVController::ListViewNode() const { return static_cast<SG::ListView*>(m_node); }

// The context is new for each child, but stripes points at the member, so the row colour carries
// on from one child to the next instead of starting over.
kplIGui3dBaseController* listViewMVController::CreateGfxComponent(Node* node, Resources* resources) {
    vnContainerChildren::Context context;
    context.tav = m_tav;
    context.sceneController = m_sceneController;
    context.ownResources = m_resources;
    context.tmpIcon = m_tmpIcon;
    context.stripes = &m_stripes;
    // The callback takes ownership of the child controller and appends it, which makes the order
    // of m_mvcList the creation order that Clean relies on. A child without a controller leaves no
    // empty entry.
    context.list = [this](std::unique_ptr<IBaseMVController> controller) {
        if (controller) m_mvcList.push_back(std::move(controller));
    };
    return vnContainerChildren::Create(ChildTable(), node, resources, context);
}

void listViewMVController::build_children(const std::vector<Node*>& components) {
    kplIGui3dTavListViewProController* listView = m_listView.get();
    // Reset before the loop, or a rebuild would start with whichever colour the previous list
    // ended on.
    m_stripes.bkgColorA = true;
    for (Node* component : components)
        if (kplIGui3dBaseController* row = CreateGfxComponent(component, m_resources))
            if (listView) listView->addItemToList(row);
}

void listViewMVController::Open() {
    SG::ListView* node = m_node ? ListViewNode() : nullptr;
    // m_row is null once on_destroy has run, so a late request ends here.
    if (!node || !m_row) return;
    // one pop-up at a time: a second request while it is open changes nothing
    if (m_popUp.get() || m_listView.get()) return;
    // The test counts the whole list, not the filtered one. With five components and a filter that
    // matches none, the pop-up still opens, empty, and a later filter change can fill it.
    if (node->totalComponents() < 1) return;
    try {
        m_listView = vnFactory::CreateListView(node->name);
        kplIGui3dTavListViewProController* listView = m_listView.get();
        if (!listView || !listView->item()) throw kpl::kplException(kpl::EError::InvalidPointer, "no list view");
        listView->item()->set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
        // The rows are built before there is a pop-up, so a failure here leaves only the list view
        // and the child controllers to undo.
        build_children(node->components());

        m_popUp = vnFactory::CreatePopUp();
        kplIGui3dTavPopUpProController* popUp = m_popUp.get();
        if (!popUp || !popUp->item())
            throw kpl::kplException(kpl::EError::InvalidPointer, "CreatePopUp gave no pop-up");
        if (m_iconPopUp) {
            const Icon& icon = *m_iconPopUp;
            popUp->set_iconTexture(m_resources ? m_resources->GetTexture2D(icon.srcId) : nullptr);
            popUp->set_iconColor(icon.enableColors
                                     ? engine::Color32(icon.color.r, icon.color.g, icon.color.b, icon.color.a)
                                     : engine::Color32(255, 255, 255, 255));
            popUp->set_iconTextureOffset({icon.textureTransform.offset[0], icon.textureTransform.offset[1]});
            popUp->set_iconTextureSize({icon.textureTransform.size[0], icon.textureTransform.size[1]});
        }
        popUp->set_title(node->name);
        engine::Transform* t = popUp->item()->transform();
        // Only the depth is changed; x and y stay as the pop-up was created.
        const engine::Vector3 at = t->localPosition();
        t->set_localPosition({at.x, at.y, -1.0f});
        if (kplIGui3dListProController* list = popUp->list()) list->AddItem(listView, kpl::Value{}, false);
        // From here on a close by the user ends in on_closed. Code that takes the pop-up down
        // itself must clear this handler first, or the teardown would run twice.
        popUp->onClosePopUp().Set([this](kplIGui3dTavPopUpProController*) { on_closed(); });
        kpl::Stage::Gui::System::ShowLayerPopUp(popUp);
        popUp->Update();
        listView->Update();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("list view: the list could not be opened: ") + e.what());
        // A failure can come at any step, so whatever exists is undone: controllers first, then
        // the close handler, then the widgets. Setting both references to null matters most, since
        // the guard at the top of Open would otherwise refuse every later tap.
        Clean();
        if (kplIGui3dTavPopUpProController* popUp = m_popUp.get()) {
            popUp->onClosePopUp().Clear();
            DestroyObject(popUp);
        }
        DestroyObject(m_listView.get());
        m_popUp = nullptr;
        m_listView = nullptr;
        kpl::Stage::Gui::System::HideLayerPopUp();
    }
}

void listViewMVController::onComponentsChangeCallback(SG::ListView* sender) {
    if (!sender) return;
    if (kplIGui3dTavListViewProController* listView = m_listView.get(); listView && !sender->filterValue().empty()) {
        // The change that rebuilds the list is still being raised to the old children's
        // handlers: they are destroyed now (and do nothing more) but freed at the next
        // rebuild, once that raise is over.
        m_retired.clear();
        // Destroy runs on the old controllers before their rows are removed from the list, so none
        // is left acting on a row that is gone.
        for (auto& controller : m_mvcList)
            if (controller) controller->Destroy();
        m_retired = std::move(m_mvcList);
        // A vector that has been moved from by assignment has no guaranteed content, and
        // build_children appends to this one, so it is emptied explicitly.
        m_mvcList.clear();
        listView->removeAllItemToList();
        build_children(sender->components());
        if (kplIGui3dTavPopUpProController* popUp = m_popUp.get()) popUp->Update();
        listView->Update();
    }
    // Applied whether or not a list is open: the launcher row must hide or reappear even when
    // nobody is looking at the list.
    apply_empty_rule(*sender);
}

// The controllers are moved to a local first, so a call that comes back here during Destroy finds
// an empty list and does nothing. They are freed when the function ends, after each one has been
// destroyed.
void listViewMVController::Clean() {
    std::vector<std::unique_ptr<IBaseMVController>> controllers = std::move(m_mvcList);
    m_mvcList.clear();
    for (auto& controller : controllers)
        if (controller) controller->Destroy();
}

// Runs from the pop-up's own close handler, so the pop-up is only let go, not destroyed or closed
// again. The list view is destroyed here, after the controllers that drive its rows.
void listViewMVController::on_closed() {
    Clean();
    m_retired.clear();
    DestroyObject(m_listView.get());
    m_listView = nullptr;
    m_popUp = nullptr;
    kpl::Stage::Gui::System::HideLayerPopUp();
}

void listViewMVController::close() {
    kplIGui3dTavPopUpProController* popUp = m_popUp.get();
    Clean();
    // Without a pop-up there is no layer to hide; at most a list view is left over, and with
    // neither the call has no effect.
    if (!popUp) {
        DestroyObject(m_listView.get());
        m_listView = nullptr;
        return;
    }
    // Cleared before ClosePopUp so that on_closed cannot run in the middle of this function and
    // repeat the steps that follow.
    popUp->onClosePopUp().Clear();
    popUp->ClosePopUp(false);
    m_popUp = nullptr;
    m_listView = nullptr;
    kpl::Stage::Gui::System::HideLayerPopUp();
}

// Acts only for nodes under the empty-list rule; for others the hide state is left to
// apply_behaviour, so the two do not overwrite each other.
void listViewMVController::apply_empty_rule(const SG::ListView& sender) {
    if (m_row && HidesWhenEmpty(sender)) m_row->set_IsHide(sender.components().empty());
}

void listViewMVController::set_timer_mode(bool on) {
    if (m_row) m_row->set_isTimerMode(on);
}

void listViewMVController::apply_behaviour(const Node& sender) {
    if (!m_row) return;
    const auto* node = m_node ? ListViewNode() : nullptr;
    // Under the empty-list rule isHide is ignored. With hideIcon equal to the reference, two
    // components show the row even if isHide is true, and none hide it even if isHide is false.
    // The components come from the own node because the sender arrives as a plain Node.
    m_row->set_IsHide(HidesWhenEmpty(sender) ? (node && node->components().empty()) : sender.isHide);
    m_row->set_IsDisable(sender.isDisable);
}

void listViewMVController::on_destroy() {
    Clean();
    m_retired.clear();
    // Dropping both connections stops callbacks that captured this. With m_row null afterwards,
    // Open, set_timer_mode and the hide rules turn into no-ops.
    m_componentsConnection.Reset();
    m_openConnection.Reset();
    m_row = nullptr;
}
