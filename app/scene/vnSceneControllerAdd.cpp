// vnSceneController: adding entries from the page lists while the interface is edited.
// The option button of the main list, the tab list and the row list opens the "Edit"
// menu: "Add component" opens a chooser of the scene's component folder, whose chosen
// component moves into the scene tree; "Add icon" (main and tab list only) adds a new
// empty main bar or tab bar. Every handler reads its node and resources from the page
// context of the population that made the list, and holds the pop-ups weakly.
#include "app/scene/vnSceneController.h"

#include "app/scene/vnScenePageContext.h"
#include "core/Console.h"
#include "engine/Transform.h"
#include "link/ITavClientController.h"
#include "scene/SceneGraphAll.h"
#include "services/IconModelScene.h"
#include "services/vnFactory.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplMathUtility.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/containers/kplIGui3dTavMainListProController.h"
#include "widgets/containers/kplIGui3dTavRowListProController.h"
#include "widgets/containers/kplIGui3dTavTabListProController.h"
#include "widgets/containers/kplIGui3dTavTreeNavigatorProController.h"
#include "widgets/rows/kplIGui3dTavCustomRowProController.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

using Node = vnSceneController::Node;
using EType = vnSceneController::EType;
using EAddList = vnSceneController::EAddList;
using SceneGraph = kpl::Ruvo::SceneGraph;

// The references a new main bar draws from: 1000 up to but not including 5000.
constexpr int kFirstReference = 1000;
constexpr int kEndReference = 5000;
// Random draws before the free references are searched in order.
constexpr int kReferenceDraws = 64;

// The navigator takes this layer with each tree it is given, on opening and on every step back, so
// both calls derive it here from the same list. The default branch serves the row list.
vnUtility::EInterfaceLayer LayerOf(EAddList list) {
    switch (list) {
    case EAddList::MainList: return vnUtility::EInterfaceLayer::MainBar;
    case EAddList::TabList: return vnUtility::EInterfaceLayer::TabBar;
    default: return vnUtility::EInterfaceLayer::Row;
    }
}

// Without a skin the menu rows turn white rather than failing on a null pointer, so the menu still
// opens.
engine::Color SkinColor(bool a) {
    const kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
    if (!skin) return engine::Color::white();
    return a ? skin->tavBackgroundColorA() : skin->tavBackgroundColorB();
}

// The app area, aligned, at local depth `z`.
void PlaceOverApp(kplIGui3dBaseController& popup, float z) {
    kplIGui3dItem* item = popup.item();
    if (!item) return;
    item->set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
    item->AlignToScreen(vnScreen::AlignmentMode());
    // The position is read back after the alignment, so x and y stay as the alignment left them
    // and just the depth is replaced.
    const engine::Vector3 p = item->transform()->localPosition();
    item->transform()->set_localPosition({p.x, p.y, z});
}

// The handler keeps the reference instead of the raw pointer and asks it again at each screen
// change, since the pop-up may be gone by then. The depth is captured too, because the whole
// placement is repeated; the two sizes passed in are ignored, as PlaceOverApp reads the app area
// itself.
void FollowScreen(const kplControllerRef<kplIGui3dTavPopUpProController>& popup, float z) {
    kplIGui3dTavPopUpProController* p = popup.get();
    if (!p || !p->item()) return;
    p->item()->onScreenChangedCallback() += [popup, z](float, float) {
        if (kplIGui3dTavPopUpProController* shown = popup.get()) PlaceOverApp(*shown, z);
    };
}

// The references of the nodes of the tree under `tree`.
void CollectReferences(const kpl::Tree* tree, std::unordered_set<std::string>& references) {
    // Null ends the recursion and also covers a scene that has no component folder. A tree element
    // that is no Node adds nothing itself, but its children are still visited.
    if (!tree) return;
    if (const auto* node = dynamic_cast<const Node*>(tree)) references.insert(node->reference);
    for (const kpl::Tree* child : tree->children()) CollectReferences(child, references);
}

// A reference from the range that no node of the scene (its tree, its component folder,
// its registry of references) uses: random draws first, then the free ones in order;
// none when every reference of the range is taken.
std::optional<std::string> FreeReference(SceneGraph::Scene& scene) {
    std::unordered_set<std::string> used;
    CollectReferences(&scene, used);
    CollectReferences(scene.componentsFolder, used);
    // The registry is asked per candidate, while the tree and the folder were gathered once into
    // the set. An empty list in the registry counts as free, just like no list at all.
    const auto free = [&](const std::string& reference) {
        if (used.count(reference)) return false;
        const SceneGraph::Scene::NodeList* registered = scene.GetComponentsByReference(reference);
        return !registered || registered->empty();
    };
    // The draws are bounded, so a nearly full range cannot keep this loop going. With 400 of the
    // 4000 references taken, an even draw would miss about once in ten, so the search below is
    // seldom reached.
    for (int i = 0; i < kReferenceDraws; ++i) {
        std::string reference = std::to_string(kplMathUtility::CreateRandom(kFirstReference, kEndReference));
        if (free(reference)) return reference;
    }
    // This pass settles the matter: it finds a free reference if there is one. With 1000 and 1001
    // taken it returns "1002".
    for (int r = kFirstReference; r < kEndReference; ++r)
        if (free(std::to_string(r))) return std::to_string(r);
    return std::nullopt;
}

// Null is accepted, so callers can pass what a reference gives without testing it first.
void ClosePopUp(kplIGui3dTavPopUpProController* popup) {
    if (popup) popup->ClosePopUp(false);
}

// A handler bound weakly to its context: nothing once the page is gone.
template <class F>
auto Weak(const std::shared_ptr<vnScenePageContext>& context, F f) {
    // Only a weak pointer is stored in the widget's event, so the handler does not keep the page
    // context alive. The locked pointer holds the context until `f` returns, even if `f` closes
    // the pop-ups. `f` gets the context first, then the event's own arguments.
    return [weak = std::weak_ptr<vnScenePageContext>(context), f](auto&&... args) {
        if (std::shared_ptr<vnScenePageContext> c = weak.lock()) f(c, args...);
    };
}

} // namespace

// A tab bar chosen for the main list is refused, while a group or a scenario fits either bar list.
// The row list takes all kinds but images and go-to links. A refusal shows no message:
// on_component_chosen just closes the pop-ups.
bool vnSceneController::AcceptsChosen(EAddList list, EType kind) {
    switch (list) {
    case EAddList::MainList: return kind == EType::Group || kind == EType::MainBar || kind == EType::Scenario;
    case EAddList::TabList: return kind == EType::Group || kind == EType::TabBar || kind == EType::Scenario;
    default: return kind != EType::Image && kind != EType::GoTo;
    }
}

void vnSceneController::open_edit_menu(const std::shared_ptr<vnScenePageContext>& context, EAddList list) {
    kplControllerRef<kplIGui3dTavPopUpProController> menu = vnFactory::CreatePopUp();
    kplIGui3dTavPopUpProController* popup = menu.get();
    if (!popup || !popup->item()) return;
    // Kept as a member so that add_icon and close_edit_pop_ups can close the menu later. It is set
    // after the checks, so a failed creation leaves the former value in place.
    m_editUIPopUp = menu;
    popup->item()->set_name("editUIPopUp");
    popup->set_iconTexture(nullptr);
    popup->set_iconColor({0, 0, 0, 0});
    popup->set_title(vnUtility::Translate("Edit"));
    // The menu stays open while the chooser is shown, and the chooser uses another depth, -0.02,
    // so the two do not lie in one plane. FollowScreen must get the same value as this call, or
    // the menu would change depth at the first screen change.
    PlaceOverApp(*popup, -0.005f);
    FollowScreen(menu, -0.005f);
    popup->set_oneItem(false);

    std::vector<EEditLoginRow> rows{EEditLoginRow::AddComponent};
    if (list != EAddList::RowList) rows.push_back(EEditLoginRow::AddIcon);
    bool colourA = true;
    for (EEditLoginRow type : rows) {
        kplIGui3dTavCustomRowProController* row = vnFactory::CreateCustomRow(ToString(type)).get();
        // A row that could not be made is skipped before the colour flips, so the rows that do
        // appear still alternate.
        if (!row || !row->item()) continue;
        row->set_rowType(type);
        row->item()->set_size({popup->item()->size().x, vnUtility::CalculateHeightRow(0), 0});
        if (kplIGui3dMesh* mesh = row->item()->mesh()) mesh->set_color(SkinColor(colourA));
        colourA = !colourA;
        if (kplIGui3dMeshText* text = row->text())
            text->set_text(type == EEditLoginRow::AddComponent ? vnUtility::Translate("Add component")
                                                               : vnUtility::Translate("Add icon"));
        row->set_isTextEditable(false);
        row->set_isPassword(false);
        row->set_isArrowSubMenuVisible(true);
        row->set_isComponentClickable(false);
        if (type == EEditLoginRow::AddComponent)
            row->onClickedRow() += Weak(context, [this, list](const std::shared_ptr<vnScenePageContext>& c, auto&&...) {
                open_component_chooser(c, list);
            });
        else
            row->onClickedRow() += Weak(
                context, [this, list](const std::shared_ptr<vnScenePageContext>& c, auto&&...) { add_icon(c, list); });
        // The menu rows carry no picture: a null texture with a fully transparent colour takes the
        // place of the component icon.
        IconModel empty;
        empty.set_Icon(nullptr);
        empty.set_IconTextureColor({0, 0, 0, 0});
        empty.set_IconTextureSize({1, 1, 0});
        empty.set_IconTextureOffset({0, 0, 0});
        row->setComponentIcon(empty, 0.75f);
        if (kplIGui3dMeshText* text = row->text()) text->Update();
        row->Update();
        if (kplIGui3dListProController* content = popup->list()) content->AddItem(row, kpl::Value{}, false);
    }
    kpl::Stage::Gui::System::ShowLayerPopUp(popup);
    // The layer shown above is hidden when the menu reports its closing. The chooser goes onto the
    // same layer without such a handler, so stepping out of the chooser leaves the layer up for
    // the menu.
    popup->onClosePopUp().Set([](kplIGui3dTavPopUpProController*) { kpl::Stage::Gui::System::HideLayerPopUp(); });
}

void vnSceneController::open_component_chooser(const std::shared_ptr<vnScenePageContext>& context, EAddList list) {
    kplControllerRef<kplIGui3dTavPopUpProController> chooser = vnFactory::CreatePopUp();
    kplIGui3dTavPopUpProController* popup = chooser.get();
    if (!popup || !popup->item()) return;
    m_editUISubPopUp = chooser;
    popup->item()->set_name("editUISubPopUp");
    popup->set_iconTexture(nullptr);
    popup->set_iconColor({0, 0, 0, 0});
    popup->set_title(vnUtility::Translate("Add component"));
    PlaceOverApp(*popup, -0.02f);
    FollowScreen(chooser, -0.02f);
    popup->set_oneItem(true);
    popup->Update();
    // Clicks inside the chooser also walk through folders, so a click must not close it;
    // on_chooser_back and on_component_chosen do that.
    popup->set_closeOnClick(false);

    kplControllerRef<kplIGui3dTavTreeNavigatorProController> navigator = vnFactory::CreateTreeNavigator();
    kplIGui3dTavTreeNavigatorProController* tree = navigator.get();
    if (tree && tree->item()) tree->item()->set_name("_navigator");
    // Without a client or a scene the chooser still opens, with a navigator that has neither a
    // tree nor a click handler.
    SceneGraph::Scene* scene = m_tav ? m_tav->scene() : nullptr;
    if (tree && scene) {
        tree->setTree(scene->componentsFolder, context->resources(), LayerOf(list));
        tree->onElementClicked().Set(Weak(context, [this, list](const std::shared_ptr<vnScenePageContext>& c,
                                                                kplIGui3dTavTreeNavigatorProController*,
                                                                Node* node) { on_component_chosen(c, list, node); }));
    }
    popup->onClickBack() +=
        Weak(context, [this, list, navigator, chooser](const std::shared_ptr<vnScenePageContext>& c, auto&&...) {
            on_chooser_back(c, list, navigator, chooser);
        });
    if (tree) {
        tree->Update();
        if (kplIGui3dListProController* content = popup->list()) content->AddItem(tree, kpl::Value{}, false);
    }
    popup->Update();
    kpl::Stage::Gui::System::ShowLayerPopUp(popup);
    // Opening the chooser switches the bar list to editable; the row list has no such step here.
    if (list == EAddList::MainList) {
        if (kplIGui3dTavMainListProController* main = m_mainList.get()) main->set_isEditable(true);
    } else if (list == EAddList::TabList) {
        if (kplIGui3dTavTabListProController* tabs = m_tabList.get()) tabs->set_isEditable(true);
    }
}

// Goes up one level per click and closes the chooser at the top. From a folder two levels below a
// parentless root, the first two clicks show the parent and then the root, and the third closes.
// The "Edit" menu beneath stays open.
void vnSceneController::on_chooser_back(const std::shared_ptr<vnScenePageContext>& context, EAddList list,
                                        const kplControllerRef<kplIGui3dTavTreeNavigatorProController>& navigator,
                                        const kplControllerRef<kplIGui3dTavPopUpProController>& chooser) {
    kplIGui3dTavTreeNavigatorProController* tree = navigator.get();
    kpl::Tree* current = tree ? tree->currentNode() : nullptr;
    if (current && current->parent()) {
        tree->setTree(current->parent(), context->resources(), LayerOf(list));
        return;
    }
    if (kplIGui3dTavPopUpProController* popup = chooser.get()) {
        // Cleared before closing, so a further back click during the closing no longer reaches
        // this handler.
        popup->onClickBack().Clear();
        popup->ClosePopUp(false);
    }
}

// Empties the list, moves the node under its new parent and rebuilds the list from there. A null
// or refused node skips all of that, and the pop-ups close in either case.
void vnSceneController::on_component_chosen(const std::shared_ptr<vnScenePageContext>& context, EAddList list,
                                            Node* node) {
    Resources* resources = context->resources();
    if (node && AcceptsChosen(list, node->eType())) {
        kplIGui3dListProController* content = nullptr;
        switch (list) {
        case EAddList::MainList: content = m_mainList ? m_mainList->list() : nullptr; break;
        case EAddList::TabList: content = m_tabList ? m_tabList->list() : nullptr; break;
        case EAddList::RowList: content = m_rowList ? m_rowList->list() : nullptr; break;
        }
        // The list is rebuilt from its first row, so the stripes must start again with colour A.
        if (list == EAddList::RowList) m_rowBkgColorA = true;
        if (content) {
            // A copy of the children is walked, because the removals below can change the list's
            // own container during the loop.
            const std::vector<kplIGui3dBaseController*> widgets = content->children();
            for (kplIGui3dBaseController* widget : widgets) {
                if (list == EAddList::MainList) {
                    RemoveItemFromMVCListMainBar(widget);
                } else {
                    RemoveItemFromMVCRowList(widget);
                }
            }
            // Takes out whatever the removal by controller left behind, so the rebuilt entries do
            // not mix with old ones.
            if (!content->children().empty()) content->RemoveAllItems(true);
        }
        // These two values steer create_scenario: a scenario still styled as a row could become a
        // row widget inside a bar. Level 0 gives a main-list icon, level 1 a tab icon.
        if (list != EAddList::RowList) {
            node->eGfxStyle = SceneGraph::EGfxStyle::Icon;
            node->uiLevel = list == EAddList::MainList ? 0 : 1;
        }
        kpl::Tree* parent = nullptr;
        // Main-list entries belong directly under the root, whereas tabs and rows go under the
        // node now shown.
        if (m_glnode) parent = list == EAddList::MainList ? m_glnode->GetRoot() : m_glnode;
        // The cast picks the overload for a node that already exists in a tree; add_icon hands
        // over a new node as a unique_ptr instead.
        if (parent) parent->AddChild(static_cast<kpl::Tree*>(node));
        if (auto* target = dynamic_cast<Node*>(parent)) {
            switch (list) {
            case EAddList::MainList: buildMainList(target, resources); break;
            case EAddList::TabList: buildTabList(target, resources); break;
            case EAddList::RowList: buildRowList(target, resources); break;
            }
        }
    }
    close_edit_pop_ups();
}

void vnSceneController::add_icon(const std::shared_ptr<vnScenePageContext>& context, EAddList list) {
    Node* owner = context->node();
    SceneGraph::Scene* scene = owner ? owner->scene() : nullptr;
    if (scene && m_glnode) {
        std::unique_ptr<Node> entry;
        if (list == EAddList::MainList) {
            // Only a new main bar draws a reference here. If the range is used up, `entry` stays
            // null, the console gets a line, and the menu still closes below.
            if (std::optional<std::string> reference = FreeReference(*scene)) {
                entry = std::make_unique<SceneGraph::MainBar>(scene);
                entry->reference = *reference;
            } else {
                kpl::Console::WriteLine("Add icon: every main-bar reference from 1000 to 4999 is taken");
            }
        } else {
            entry = std::make_unique<SceneGraph::TabBar>(scene);
        }
        if (entry) {
            entry->name = "Untitled";
            entry->icons = {IconModelScene::defaultIcon()};
            if (list == EAddList::MainList) {
                kpl::Tree* root = m_glnode->GetRoot();
                root->AddChild(std::move(entry));
                // The root becomes the current node, because the new main bar hangs there; the
                // refresh below then starts from the level that holds it. A new tab leaves the
                // current node as it is.
                if (auto* rootNode = dynamic_cast<Node*>(root)) m_glnode = rootNode;
            } else {
                m_glnode->AddChild(std::move(entry));
            }
            RefreshCurrentNode();
        }
    }
    ClosePopUp(m_editUIPopUp.get());
    m_editUIPopUp = nullptr;
    DestroySafeButton();
}

// The chooser goes first, then the menu under it, whose close handler hides the shared layer. Both
// references are dropped afterwards, so a second call finds nothing to close.
void vnSceneController::close_edit_pop_ups() {
    ClosePopUp(m_editUISubPopUp.get());
    ClosePopUp(m_editUIPopUp.get());
    m_editUISubPopUp = nullptr;
    m_editUIPopUp = nullptr;
    DestroySafeButton();
}
