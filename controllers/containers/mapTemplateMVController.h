#pragma once
// mapTemplateMVController: a MapTemplate node on its canvas, on its launcher row, or in
// the centred pop-up that either opens. The canvas (kplIGui3dTavMapTemplateProController)
// gets the template's design size and position (100 x 100 at (0, 0) where the node has
// none) and one widget per child node from the child table (mapTemplateChildren), placed
// at the child's position less the container's position, design size the child's first
// icon, child i at depth (i + 1) x -0.005 (children that got no widget count too).
// Each child is built and placed in one guard: one that cannot be placed (no icons) is
// left out with one log line and whatever was made for it goes.
//
// Map style: a trigger (a template some other template shows on) stays visible and
// read-only, and a tap on it opens its dependants (MapTemplate::OpenMapTemplate); any
// other template starts hidden. A template with a show component listens to it: a
// server value 1 of a pulse, or an open request, shows the canvas (view mode Center:
// opens the centred pop-up instead), a tap on the canvas hides it again, and a value
// the app set is sent to the server. List style: the canvas is always shown, square,
// its margins in the border colour (black without one), as tall as its design height
// in screen pixels, on every screen change too.
//
// Row presentation: no children until the row's template button opens the pop-up.
// The pop-up (centre mode, one at a time) holds a second canvas with its own children
// (mvcPopupList); a tap on its canvas, a scene reload or Destroy closes it and destroys
// those controllers. Destroy also destroys the canvas's child controllers and removes
// every handler it added (the reload and show-component handlers included).
//
// Main thread only.
#include "controllers/containers/vnContainerChildren.h"
#include "controllers/features/vnDisplayMVController.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "toolkit/core/kplControllerRef.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class kplIGui3dTavMapTemplateProController;
class kplIGui3dTavPopUpProController;
class kplIGui3dTavRowMapTemplateProController;

class mapTemplateMVController final : public vnDisplayMVController {
public:
    using Resources = kpl::Stage::ResourcesManager;
    using Icon = kpl::Ruvo::SceneGraph::Icon;
    using MapTemplate = kpl::Ruvo::SceneGraph::MapTemplate;
    using Controllers = std::vector<std::unique_ptr<IBaseMVController>>;

    // Exactly one of `canvas` and `row` is given. Throws (leaving nothing behind) for a
    // node without icons.
    mapTemplateMVController(MapTemplate* node, kpl::Ruvo::ITavClientController* tav,
                            kplIGui3dTavMapTemplateProController* canvas, kplIGui3dTavRowMapTemplateProController* row,
                            Resources* resources, vnISceneController* sceneController);
    ~mapTemplateMVController() override;

    // The kinds a map template shows and how each is made.
    static const vnContainerChildren::Table& ChildTable();

    // ---- placement (a missing size counts as 100 x 100, a missing position as (0, 0))
    static engine::Vector2 DesignSize(const MapTemplate& node);
    static engine::Vector2 DesignPosition(const MapTemplate& node);
    // The child's offset from the container's top-left corner (y down), at the depth of
    // child `index`.
    static engine::Vector3 ChildPlace(const MapTemplate& node, const Node& child, std::size_t index);

    MapTemplate* MapTemplateNode() const;
    // The canvas; none in the row presentation.
    kplIGui3dTavMapTemplateProController* BaseGfx() const { return m_canvas; }
    kplIGui3dTavRowMapTemplateProController* BaseRowGfx() const { return m_row; }
    // The open pop-up and its canvas; none while closed.
    kplIGui3dTavPopUpProController* popupGfx() const { return m_popup.get(); }
    kplIGui3dTavMapTemplateProController* popupCanvas() const { return m_popupCanvas.get(); }
    const std::optional<Icon>& tmpIcon() const { return m_tmpIcon; }
    // Canvas, client and node set.
    bool isValid() const { return m_canvas && m_tav && m_node; }
    const Controllers& mvcList() const { return m_mvcList; }
    const Controllers& mvcPopupList() const { return m_mvcPopupList; }

    // Destroys the canvas's child controllers, in order.
    void Clean();
    // The node's open request.
    void OpenMapTemplateFromDelegate();
    void onShowComponentValueChangeCallback(Node* sender, EChanger changer);
    // Opens (once) or closes the centred pop-up.
    void OpenCenterMode(bool open);
    // One child's widget (none for a kind the template does not show); its controller
    // goes to mvcPopupList with `usePopup`, else to mvcList.
    kplIGui3dBaseController* CreateGfxComponent(Node* node, Resources* resources, bool usePopup);

private:
    void build_children(kplIGui3dTavMapTemplateProController& canvas, bool usePopup);
    void place_child(kplIGui3dTavMapTemplateProController& canvas, Node& child, std::size_t index, bool usePopup);
    void set_canvas_height();
    void on_popup_closed();
    void apply_behaviour(const Node&) override {}
    void on_destroy() override;

    kplIGui3dTavMapTemplateProController* m_canvas = nullptr;
    kplIGui3dTavRowMapTemplateProController* m_row = nullptr;
    Resources* m_resources = nullptr;
    std::optional<Icon> m_tmpIcon;
    Controllers m_mvcList;
    Controllers m_mvcPopupList;
    kplControllerRef<kplIGui3dTavPopUpProController> m_popup;
    kplControllerRef<kplIGui3dTavMapTemplateProController> m_popupCanvas;
    // The text-scale steps of the children of one canvas: run on each size change of
    // the child and each screen change of the canvas.
    struct TextScales {
        std::vector<std::function<void()>> apply;
        std::vector<kpl::ScopedConnection> connections;
        void Apply() const;
    };
    TextScales m_textScale;
    TextScales m_popupTextScale;
    kpl::ScopedConnection m_showConnection;
    kpl::ScopedConnection m_openConnection;
    kpl::ScopedConnection m_closeConnection;
    kpl::ScopedConnection m_overlayConnection;
    kpl::ScopedConnection m_screenConnection;
    kpl::ScopedConnection m_rowConnection;
    kpl::ScopedConnection m_popupCloseConnection;
    kpl::ScopedConnection m_popupClosedConnection;
    kpl::ScopedConnection m_popupScreenConnection;
};
