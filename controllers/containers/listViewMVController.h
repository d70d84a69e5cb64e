#pragma once
// listViewMVController: a ListView node on its launcher row. A tap on the row (outside
// the edit modes) opens a pop-up over the app area, on the pop-up layer, titled with the
// node's name and showing the scene controller's pop-up icon (its texture from the cache,
// none when missing), whose one item is a list view with a live row per listed component
// of a kind the list shows (the child table, listViewChildren). The child controllers
// live while the pop-up is open and are destroyed, in creation order, when it closes.
//
// While the pop-up is open and the node has a filter value, every recomputation of the
// node's filtered list rebuilds the list whole: all child controllers and rows new, the
// first row colour A again. Without a filter an open list stays as it is. The row hides
// while the list is empty when the node's hideIcon names the node itself (two empty texts
// count as equal). A tap while a pop-up is open changes nothing; a node whose whole list
// is empty opens nothing.
//
// Timer-only edit mode, edit-only options (EditUI: the interface editor, whose remove
// takes the node out of the page). A node without icons fails construction and leaves no
// handler behind. Destroy and a scene reload close an open pop-up (destroying the child
// controllers) and remove every handler. Main thread only.
#include "controllers/containers/vnContainerChildren.h"
#include "controllers/features/vnDisplayMVController.h"
#include "toolkit/core/kplControllerRef.h"

#include <memory>
#include <optional>
#include <vector>

class kplIGui3dTavListViewProController;
class kplIGui3dTavPopUpProController;
class kplIGui3dTavRowListViewProController;

class listViewMVController final : public vnDisplayMVController {
public:
    using Resources = kpl::Stage::ResourcesManager;
    using Icon = kpl::Ruvo::SceneGraph::Icon;

    listViewMVController(kpl::Ruvo::SceneGraph::ListView* listViewNode, kpl::Ruvo::ITavClientController* tav,
                         kplIGui3dTavRowListViewProController* listViewGfx, Resources* resources,
                         std::optional<Icon> iconPopUp, vnISceneController* sceneController);
    ~listViewMVController() override;

    kpl::Ruvo::SceneGraph::ListView* ListViewNode() const;
    kplIGui3dTavRowListViewProController* ListViewGfx() const { return m_row; }

    // The kinds a list view shows and how each is made.
    static const vnContainerChildren::Table& ChildTable();

    // The open pop-up and its list view; none while closed.
    kplIGui3dTavPopUpProController* popUp() const { return m_popUp.get(); }
    kplIGui3dTavListViewProController* listView() const { return m_listView.get(); }
    // The child controllers of the open list, in creation order.
    const std::vector<std::unique_ptr<IBaseMVController>>& mvcList() const { return m_mvcList; }
    bool bkgColorA() const { return m_stripes.bkgColorA; }

    // The row's open request.
    void Open();
    void onComponentsChangeCallback(kpl::Ruvo::SceneGraph::ListView* sender);
    // Destroys the child controllers, in creation order.
    void Clean();
    // One child's row (none for a kind the list does not show); its controller goes to
    // mvcList.
    kplIGui3dBaseController* CreateGfxComponent(Node* node, Resources* resources);

private:
    void build_children(const std::vector<Node*>& components);
    void on_closed();
    // Closes an open pop-up without its close handler.
    void close();
    void apply_empty_rule(const kpl::Ruvo::SceneGraph::ListView& sender);
    void set_timer_mode(bool on) override;
    void apply_behaviour(const Node& sender) override;
    void on_destroy() override;

    kplIGui3dTavRowListViewProController* m_row = nullptr;
    Resources* m_resources = nullptr;
    Icon m_tmpIcon;
    std::optional<Icon> m_iconPopUp;
    vnContainerChildren::Stripes m_stripes;
    std::vector<std::unique_ptr<IBaseMVController>> m_mvcList;
    // The children of the list before the last rebuild: destroyed, freed at the next one.
    std::vector<std::unique_ptr<IBaseMVController>> m_retired;
    kplControllerRef<kplIGui3dTavListViewProController> m_listView;
    kplControllerRef<kplIGui3dTavPopUpProController> m_popUp;
    kpl::ScopedConnection m_componentsConnection;
    kpl::ScopedConnection m_openConnection;
};
