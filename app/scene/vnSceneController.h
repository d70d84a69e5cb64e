#pragma once
// vnSceneController: turns the scene graph into the interface on the screen and keeps
// the bookkeeping of what is shown: the containers of a list-style page (main list, tab
// list, sliding row list), one model-view controller per widget made for a scene node
// (two lists: main-bar controllers and all others), the node whose content is shown,
// the safe button, the favourites node being filled and the navigation request through
// which a tapped widget asks the owner to show another node.
//
// A plain object owned by a main controller. The main controller reaches in through the
// public operations and answers the navigation request (onClickedCallback); the scene
// controller reaches the main controller only through the hooks it installs
// (set_tav_model). The model-view controllers reach it through vnISceneController.
//
// Every PopulateList call makes one page context (vnScenePageContext) holding the node
// and the resources manager of that call; the handlers it installs on the containers
// are bound to that context and hold the containers weakly. The page owns the contexts.
//
// User levels filter what the interface shows on this client only; the server enforces
// what a user may do.
//
// Main thread only.
#include "app/scene/vnScenePageContext.h"
#include "platform/Delegate.h"
#include "scene/SceneGraph.h"
#include "services/vnISceneController.h"
#include "toolkit/core/EEditMode.h"
#include "toolkit/core/kplControllerRef.h"
#include "widgets/containers/ESafeButtonMode.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kpl::Ruvo {
class ITavClientController;
}
namespace kpl::Stage {
class ResourcesManager;
}
class IBaseMVController;
class kplIGui3dBaseController;
class kplIGui3dButtonProController;
class kplIGui3dTavMainListProController;
class kplIGui3dTavTabListProController;
class kplIGui3dTavRowListProController;
class kplIGui3dTavSafeButtonProController;
class kplIGui3dTavPopUpProController;
class kplIGui3dTavMapNavigatorProController;
class kplIGui3dTavRowProController;
class kplIGui3dTavIconProController;
class kplIGui3dTavTreeNavigatorProController;
class kplGui3dTavRowProController;

// The navigation request: the node to show, whether a user tapped, whether a go-to
// widget asked, whether the node's access password is to be asked, and in map style the
// 1-based main-bar and tab positions (-1: not given).
using vnButtonProEvent = kpl::Delegate<void(kpl::Ruvo::SceneGraph::Base* node, bool isUserClick, bool isGoToCallback,
                                            bool usePassword, std::int32_t pos_x, std::int32_t pos_y)>;

class vnSceneController : public vnISceneController {
public:
    using Node = kpl::Ruvo::SceneGraph::Base;
    using EType = kpl::Ruvo::SceneGraph::EType;
    using Resources = kpl::Stage::ResourcesManager;

    // What the scene controller needs of the single-server main controller; the main
    // controller installs it (an unset hook does nothing).
    struct MainControllerHooks {
        std::function<void()> Logout;
        // Map style: the logout icon shown over the main view, hidden when it is left;
        // the edit-mode menu opened by a long press on the home button.
        std::function<void()> ShowLogoutIcon;
        std::function<void()> HideLogoutIcon;
        std::function<void()> CreateEditMode;
    };

    // The page lists that offer the "Edit" menu while the interface is edited.
    enum class EAddList { MainList, TabList, RowList };

    vnSceneController();
    ~vnSceneController() override;
    vnSceneController(const vnSceneController&) = delete;
    vnSceneController& operator=(const vnSceneController&) = delete;

    // ---- properties
    kpl::Ruvo::ITavClientController* TavController() const { return m_tav; }
    void set_TavController(kpl::Ruvo::ITavClientController* tav) { m_tav = tav; }
    kplIGui3dTavMainListProController* MainList() const;
    kplIGui3dTavTabListProController* TabList() const;
    kplIGui3dTavRowListProController* RowList() const;
    // The navigator of a map-style page (none until the first map-style population and
    // after Clean).
    kplIGui3dTavMapNavigatorProController* MapNavigator() const;
    kplIGui3dTavPopUpProController* PopUp() const;
    void set_PopUp(kplControllerRef<kplIGui3dTavPopUpProController> popup) { m_popup = std::move(popup); }
    kplIGui3dTavPopUpProController* EditUIPopUp() const;
    void set_EditUIPopUp(kplControllerRef<kplIGui3dTavPopUpProController> popup) { m_editUIPopUp = std::move(popup); }
    kplIGui3dTavPopUpProController* EditUISubPopUp() const;
    void set_EditUISubPopUp(kplControllerRef<kplIGui3dTavPopUpProController> popup) {
        m_editUISubPopUp = std::move(popup);
    }
    Node* PreviousNode() const { return m_prevModel; }
    Node* CurrentNode() const { return m_glnode; }
    const MainControllerHooks* tav_model() const { return m_tav_model ? &*m_tav_model : nullptr; }
    void set_tav_model(std::optional<MainControllerHooks> hooks) { m_tav_model = std::move(hooks); }
    mSceneControllerEvent& onCreateEditMode() { return m_onCreateEditMode; }
    void set_onCreateEditMode(mSceneControllerEvent e) { m_onCreateEditMode = std::move(e); }
    vnButtonProEvent& onClickedCallback() { return m_onClickedCallback; }
    void set_onClickedCallback(vnButtonProEvent e) { m_onClickedCallback = std::move(e); }

    // ---- vnISceneController
    kpl::Ruvo::SceneGraph::Favorites* currentFavoriteNode() const override { return m_currentFavoriteNode; }
    void set_currentFavoriteNode(kpl::Ruvo::SceneGraph::Favorites* node) override { m_currentFavoriteNode = node; }
    // Appends the node to the favourites node being filled; nothing for none, without a
    // favourites node or for a node already listed.
    void AddFavoriteToCurrentNode(Node* node) override;
    // Rebuilds the container of the shown node after the tree under it changed.
    void RefreshCurrentNode() override;
    bool isMainListHidden() const override;

    // ---- pages
    // Shows the page of `model` in list or map style. A failure is logged and leaves the
    // page as far as it was built.
    void PopulateList(Node* model, Resources* m_resources, bool isMapStyle, bool isGoToCallback, std::int32_t pos_x,
                      std::int32_t pos_y);
    // The widget and controller of one node; none for a node that is not shown, for the
    // kinds without a widget and when the creation fails without an error row.
    kplIGui3dBaseController* CreateGfxComponent(Node* node, Resources* m_resources);
    void buildMainList(Node* node, Resources* resources);
    void buildTabList(Node* node, Resources* resources);
    void buildRowList(Node* node, Resources* resources);
    void CreateSafeButton(ESafeButtonMode eMode);
    void DestroySafeButton();
    kplIGui3dTavSafeButtonProController* SafeButton() const;
    void RemoveItemFromMVCRowList(kplIGui3dBaseController* itemToRemove);
    void RemoveItemFromMVCListMainBar(kplIGui3dBaseController* itemToRemove);

    // ---- bookkeeping
    // Tears the page down: controllers first, then the containers; raises onReloadScene.
    void Clean();
    void UpdateAllComponent();
    // Asks the server again for the values of the row controllers, then for all.
    void RefreshParameters();
    // Leaves interface editing in the containers when the mode becomes Normal.
    void SetMode(EEditMode mode);
    // The tap of a go-to icon: asks for the tab bar at the node's 1-based position
    // (x: main bar among the scene root's children, y: tab bar among its children) as a
    // go-to request and highlights both on the map navigator; (0, 0) logs out. Nothing
    // in timer mode, for another pair or when no such main bar and tab bar exist.
    void GoToClicked(kplIGui3dTavIconProController* icon, kpl::Ruvo::SceneGraph::GoTo* node);
    void ShowConnectingUI() { CreateSafeButton(ESafeButtonMode::Reload); }
    void HideConnectingUI() { DestroySafeButton(); }
    void LoadResources(const std::string&) {}
    void DestroyResources(const std::string&) {}

    // ---- kinds whose controllers (and some widgets) come from libraries built later:
    // MapTemplate, IPCamera, IPCameraImage, CustomWidget, Image, Chart and Seat. Each
    // runs its own steps once its parts are installed and takes the default branch
    // until then (and again after empty parts are installed).
    //
    // process-wide: the installed parts, because each kind has one controller, installed at start-up.
    struct KindArgs {
        Node* node = nullptr;
        // The canvas, camera tile, image, chart panel or seat row; none for a launcher row.
        kplIGui3dBaseController* widget = nullptr;
        // The launcher row of a map template or a chart; none otherwise.
        kplIGui3dBaseController* row = nullptr;
        Resources* resources = nullptr;
    };
    struct KindParts {
        // The kind's widget where the factory has no creator for it: the camera tile,
        // the chart panel and the seat row, named after the node.
        std::function<kplIGui3dBaseController*(const std::string& name)> widget;
        // The seat row's base row.
        std::function<kplGui3dTavRowProController*(kplIGui3dBaseController& row)> baseRow;
        // The kind's model-view controller.
        std::function<std::unique_ptr<IBaseMVController>(vnSceneController& sceneController, const KindArgs& args)>
            controller;
    };
    static void InstallKindParts(EType kind, KindParts parts);
    // Whether the parts of `kind` are installed, and whether the kind is one that takes them.
    static bool HasKindParts(EType kind);
    static bool TakesKindParts(EType kind);
    // Whether the kind has a row or widget of its own (the others take installed parts or
    // the plain row).
    static bool HasOwnRow(EType kind);

    // ---- the registry from a widget to its node (nothing registers into it)
    static void Add(kplIGui3dButtonProController* key, Node* node);
    static Node* Get(kplIGui3dBaseController* sender);
    static void InitDictionary();

    // Whether the scene's user may see `node`: refused only when the scene has a user,
    // both level lists hold levels, the node is not the scene root and no level occurs
    // in both lists (compared exactly). A node without a scene is not refused here.
    static bool PassesUserLevels(const Node& node);
    // The name the failure handling writes for a node kind ("Switch", "Input", ...).
    static std::string LogName(EType kind);
    // The kinds a page's main list and tab list show (the others' widgets are made and
    // not listed), and those the "Add component" chooser takes for each list.
    static bool OnMainList(EType kind);
    static bool OnTabList(EType kind);
    static bool AcceptsChosen(EAddList list, EType kind);
    // The map navigator's levels: the scene's root, a main bar's entries, a tab bar's page,
    // and the page of any other node.
    enum class EMapLevel { Root, Entry, Tab, Page };
    static EMapLevel MapLevelOf(EType kind);

    // Read by the tests and the controllers of this page.
    const std::vector<std::unique_ptr<IBaseMVController>>& mvcListRowList() const { return m_mvcListRowList; }
    const std::vector<std::unique_ptr<IBaseMVController>>& mvcListMainBar() const { return m_mvcListMainBar; }
    bool rowBkgColorA() const { return m_rowBkgColorA; }
    void set_rowBkgColorA(bool v) { m_rowBkgColorA = v; }
    std::int32_t iconIDMainList() const { return m_iconIDMainList; }
    std::int32_t iconIDTabList() const { return m_iconIDTabList; }
    Resources* resourceManager() const { return m_resourceManager; }
    const kpl::Ruvo::SceneGraph::Icon* tmpIcon() const { return m_tmpIcon ? &*m_tmpIcon : nullptr; }

private:
    friend class vnScenePageContext;
    friend struct vnSceneControllerTestAccess;
    struct Build;
    // The variants of the row frame: all steps; without the width and label steps; the
    // launcher rows (map style preset on the base row, no width step, the page pop-up
    // cleared, the label set without refresh); all steps, but the label only refreshed
    // (its controller sets it).
    enum class EFrame { Full, NoWidthNoText, Launcher, RefreshText };

    // The row of the node's kind: its own creator, else its installed parts, else the plain row.
    kplIGui3dBaseController* create_kind(Build& b);
    using Creator = kplIGui3dBaseController* (vnSceneController::*)(Build& b);
    static const std::map<EType, Creator>& KindCreators();
    // Dimmer: the widget dimmer's row, or the plain row when the node has none.
    kplIGui3dBaseController* create_dimmer_or_plain(Build& b);
    kplIGui3dBaseController* create_switch(Build& b);
    kplIGui3dBaseController* create_shutter(Build& b);
    kplIGui3dBaseController* create_slider(Build& b);
    kplIGui3dBaseController* create_tuner(Build& b);
    kplIGui3dBaseController* create_thermostat(Build& b);
    kplIGui3dBaseController* create_timer_editor(Build& b);
    kplIGui3dBaseController* create_pulse(Build& b);
    kplIGui3dBaseController* create_lock(Build& b);
    kplIGui3dBaseController* create_seeker(Build& b);
    kplIGui3dBaseController* create_combo(Build& b);
    // Scenario: a scenario row (row style, a view mode up to Classic), else an icon on
    // the main level or among the tabs; none on any other level.
    kplIGui3dBaseController* create_scenario(Build& b);
    // RGBLight, HUELight and HUEGroup: their colour-light rows, keeping the creator's
    // width and text, with the page's first icon on their colour pop-ups.
    kplIGui3dBaseController* create_chronothermostat(Build& b);
    kplIGui3dBaseController* create_clima(Build& b);
    kplIGui3dBaseController* create_rgb_light(Build& b);
    kplIGui3dBaseController* create_hue_light(Build& b);
    // ---- page extras (vnSceneControllerExtras.cpp)
    kplIGui3dBaseController* create_label(Build& b);
    kplIGui3dBaseController* create_info(Build& b);
    kplIGui3dBaseController* create_info_color(Build& b);
    kplIGui3dBaseController* create_info_text(Build& b);
    kplIGui3dBaseController* create_bar_graph(Build& b);
    // None for a dimmer without power switch or intensity slider (a plain row then).
    kplIGui3dBaseController* create_dimmer(Build& b);
    // The default branch: a plain row on unknownMVController (none in map style).
    kplIGui3dBaseController* create_plain_row(Build& b);
    kplIGui3dBaseController* create_go_to(Build& b);
    // ---- feature launchers
    kplIGui3dBaseController* create_week_timer_calendar(Build& b);
    kplIGui3dBaseController* create_remote_scenario(Build& b);
    kplIGui3dBaseController* create_remote_control(Build& b);
    kplIGui3dBaseController* create_pin_pad(Build& b);
    kplIGui3dBaseController* create_media_controller(Build& b);
    kplIGui3dBaseController* create_check_in(Build& b);
    kplIGui3dBaseController* create_date_picker(Build& b);
    kplIGui3dBaseController* create_time_interval(Build& b);
    kplIGui3dBaseController* create_input_text(Build& b);
    kplIGui3dBaseController* create_dynamic(Build& b);
    kplIGui3dBaseController* create_power_meter(Build& b);
    kplIGui3dBaseController* create_event_list(Build& b);
    kplIGui3dBaseController* create_list_view(Build& b);
    kplIGui3dBaseController* create_form(Build& b);
    kplIGui3dBaseController* create_irrigation(Build& b);
    kplIGui3dBaseController* create_favorites(Build& b);
    // ---- web pages (vnSceneControllerWeb.cpp)
    // Web and Browser: a browser row with the width rule of the web rows.
    kplIGui3dBaseController* create_web_row(Build& b);
    // DynamicWebPage: a plain row on its controller.
    kplIGui3dBaseController* create_dynamic_web_page(Build& b);
    // The list-only frame: the background; in list style the row list's width and the
    // name; the forward (without arrow) when the node has a child.
    void list_only_frame(Build& b, kplIGui3dBaseController& row, kplIGui3dTavRowProController& base);
    // The kinds of KindParts; none when the kind has no parts installed.
    kplIGui3dBaseController* create_later_kind(Build& b);
    using PartsCreator = kplIGui3dBaseController* (vnSceneController::*)(Build& b, const KindParts& parts);
    static const std::map<EType, PartsCreator>& LaterKindCreators();
    kplIGui3dBaseController* create_map_template(Build& b, const KindParts& parts);
    kplIGui3dBaseController* create_tile(Build& b, const KindParts& parts);
    kplIGui3dBaseController* create_image(Build& b, const KindParts& parts);
    kplIGui3dBaseController* create_chart(Build& b, const KindParts& parts);
    kplIGui3dBaseController* create_seat(Build& b, const KindParts& parts);
    void append_kind_controller(Build& b, const KindParts& parts, const KindArgs& args);
    // Takes back the visibility handlers the labels put on their nodes.
    void release_label_handlers();

    // ---- adding entries from the page lists (vnSceneControllerAdd.cpp)
    // The "Edit" menu of a list's option button.
    void open_edit_menu(const std::shared_ptr<vnScenePageContext>& context, EAddList list);
    // "Add component": the chooser of the scene's component folder.
    void open_component_chooser(const std::shared_ptr<vnScenePageContext>& context, EAddList list);
    void on_chooser_back(const std::shared_ptr<vnScenePageContext>& context, EAddList list,
                         const kplControllerRef<kplIGui3dTavTreeNavigatorProController>& navigator,
                         const kplControllerRef<kplIGui3dTavPopUpProController>& chooser);
    void on_component_chosen(const std::shared_ptr<vnScenePageContext>& context, EAddList list, Node* node);
    // "Add icon": a new empty main bar or tab bar.
    void add_icon(const std::shared_ptr<vnScenePageContext>& context, EAddList list);
    // Closes the menu and the chooser and removes the safe button.
    void close_edit_pop_ups();
    kplIGui3dBaseController* create_main_bar(Node& node, Resources* resources);
    kplIGui3dBaseController* create_tab_bar(Node& node, Resources* resources);
    // The row frame around a kind's own steps: background and style, width, label,
    // sub-menu arrow and navigation forward. `showArrow` shows the row's arrow.
    void row_frame(Build& b, kplIGui3dBaseController& row, kplIGui3dTavRowProController& base,
                   const std::function<void()>& showArrow, EFrame variant);
    void on_main_bar_click(kplControllerRef<kplIGui3dTavIconProController> icon, Node* node);
    void on_tab_click(kplControllerRef<kplIGui3dTavIconProController> icon, Node* node);
    void on_main_bar_scenario_click(kplControllerRef<kplIGui3dTavIconProController> icon, Node* node);

    // The background step of a row: list rows alternate the skin's colours A and B from
    // the toggle, map rows take colour B and set it.
    void stripe(kplIGui3dBaseController& widget, bool isMapStyle);
    void append_row_controller(std::unique_ptr<IBaseMVController> controller);
    void append_main_bar_controller(std::unique_ptr<IBaseMVController> controller);
    void raise_navigation(Node* node);
    void on_safe_button_logout();
    void on_safe_button_resize();
    void place_safe_button();
    void destroy_controllers(std::vector<std::unique_ptr<IBaseMVController>>& list);
    void remove_item(std::vector<std::unique_ptr<IBaseMVController>>& list, kplIGui3dBaseController* itemToRemove);
    void populate_list_style(const std::shared_ptr<vnScenePageContext>& context);

    // ---- map style (vnSceneControllerMap.cpp)
    void populate_map_style(const std::shared_ptr<vnScenePageContext>& context, bool isGoToCallback, std::int32_t pos_x,
                            std::int32_t pos_y);
    void create_map_navigator(const std::shared_ptr<vnScenePageContext>& context);
    void map_scene_root(Node& root, Resources* resources);
    void map_entry(Node& entry, Resources* resources);
    void map_tab(Node& tab, Resources* resources, bool isGoToCallback, std::int32_t pos_x, std::int32_t pos_y);
    // Fills the tab bar with the widgets of `entry`'s children.
    void map_fill_tabs(Node& entry, Resources* resources);
    // Marks the tab `tab` and its entry as the current ones in the bars, from the tab's own
    // place in the scene; the tab bar is filled with its entry's tabs when it holds another's.
    void map_mark(Node& tab, Resources* resources);
    // The navigator's handlers.
    void map_end_animation(vnScenePageContext& context, kplIGui3dTavMapNavigatorProController* sender, bool show);
    void map_build_plan(kplIGui3dTavMapNavigatorProController& navigator, Resources* resources);
    void map_long_down_home();
    void map_hide_logout_icon(bool show);
    void map_clean(kplIGui3dTavMapNavigatorProController* sender, int part);
    void map_relayout();
    // Empties the map, the main bar and the tab bar, in that order, and destroys the
    // navigator.
    void destroy_map_navigator();

    kpl::Ruvo::ITavClientController* m_tav = nullptr;
    kplControllerRef<kplIGui3dTavMainListProController> m_mainList;
    kplControllerRef<kplIGui3dTavTabListProController> m_tabList;
    kplControllerRef<kplIGui3dTavRowListProController> m_rowList;
    kplControllerRef<kplIGui3dTavMapNavigatorProController> m_mapNavigator;
    // The entry whose tabs fill the map navigator's tab bar (none before the first fill).
    Node* m_mapTabsOf = nullptr;
    kplControllerRef<kplIGui3dTavPopUpProController> m_popup;
    kplControllerRef<kplIGui3dTavSafeButtonProController> m_safeButton;
    kplControllerRef<kplIGui3dTavPopUpProController> m_editUIPopUp;
    kplControllerRef<kplIGui3dTavPopUpProController> m_editUISubPopUp;
    std::int32_t m_iconIDMainList = 0;
    std::int32_t m_iconIDTabList = 0;
    bool m_animationIsDone = true;
    std::vector<std::unique_ptr<IBaseMVController>> m_mvcListRowList;
    std::vector<std::unique_ptr<IBaseMVController>> m_mvcListMainBar;
    Node* m_prevModel = nullptr;
    std::optional<kpl::Ruvo::SceneGraph::Icon> m_tmpIcon;
    kpl::Ruvo::SceneGraph::Favorites* m_currentFavoriteNode = nullptr;
    std::optional<MainControllerHooks> m_tav_model;
    mSceneControllerEvent m_onCreateEditMode;
    bool m_rowBkgColorA = true;
    vnButtonProEvent m_onClickedCallback;
    Node* m_glnode = nullptr;
    Resources* m_resourceManager = nullptr;
    // The contexts of the page's populations; they live until Clean (the handlers on
    // the containers hold them weakly).
    std::vector<std::shared_ptr<vnScenePageContext>> m_contexts;
    // The labels' visibility handlers on their nodes, until Clean.
    std::vector<std::pair<Node*, kpl::DelegateToken>> m_labelHandlers;
};
