#pragma once
// editUIMVController: the edit overlay of one widget in the EditUI edit mode. It opens
// the component edit panel (vnFactory::CreateEditUI) over the whole app area in front of
// the page (named "_editor_" + the node's name, local z -9, re-sized and re-aligned at
// every screen change), shows the node's name, and binds the panel's events:
//   - rename and icon change to the handlers of the node's kind (vnEditUIHandlers): they
//     write the change into the node and the widget and store the node's name through
//     Base::SetEditUI, which the scene graph writes into the local UI database;
//   - delete: onRemoveClicked is raised with the overlay as sender, then the overlay
//     closes. What removal means is the listener's (vnEditUI::RemoveNode).
// The overlay closes on delete, at every page clean (vnISceneController::onReloadScene)
// and when its panel goes by itself (a tap on the panel's background): closing releases
// the reload subscription and the panel. Destroy may be called again and does nothing
// more. onTextChange and onIconsChange are offered to listeners; the overlay never
// raises them.
//
// With an absent node or widget the overlay is inert: nothing is shown or subscribed.
// Main thread only.
#include "controllers/actuators/IBaseMVController.h"
#include "platform/Delegate.h"
#include "scene/SceneGraph.h"
#include "toolkit/core/kplControllerRef.h"

#include <memory>
#include <string>
#include <vector>

class editUIMVController;
class kplIGui3dBaseController;
class kplIGui3dTavEditUIProController;

using editorUIMVControllerActionEvent = kpl::Delegate<void(editUIMVController* sender)>;
using editorUIMVControllerTextEvent = kpl::Delegate<void(editUIMVController* sender, const std::string& text)>;
using editorUIMVControllerIconEvent =
    kpl::Delegate<void(editUIMVController* sender, const std::vector<kpl::Ruvo::SceneGraph::Icon>& newIcons)>;

class editUIMVController final : public IBaseMVController, public std::enable_shared_from_this<editUIMVController> {
public:
    using Node = kpl::Ruvo::SceneGraph::Base;

    editUIMVController(Node* node, kplIGui3dBaseController* itemGfx, bool isRemoveButtonActive);
    ~editUIMVController() override;
    editUIMVController(const editUIMVController&) = delete;
    editUIMVController& operator=(const editUIMVController&) = delete;

    void Destroy() override;
    void UpdatePresentation() override {}
    std::string referenceID() const override;
    // The panel, not the edited widget (none once closed).
    kplIGui3dBaseController* baseGfx() const override;
    Node* nodeBase() const override { return m_node; }

    // The open panel (none once closed).
    kplIGui3dTavEditUIProController* editUIGfx() const;
    kplIGui3dBaseController* itemGfx() const { return m_itemGfx; }
    // True from a successful opening until the overlay closes.
    bool isOpen() const { return m_open; }

    editorUIMVControllerTextEvent& onTextChange() { return m_onTextChange; }
    void set_onTextChange(editorUIMVControllerTextEvent e) { m_onTextChange = std::move(e); }
    editorUIMVControllerIconEvent& onIconsChange() { return m_onIconsChange; }
    void set_onIconsChange(editorUIMVControllerIconEvent e) { m_onIconsChange = std::move(e); }
    editorUIMVControllerActionEvent& onRemoveClicked() { return m_onRemoveClicked; }
    void set_onRemoveClicked(editorUIMVControllerActionEvent e) { m_onRemoveClicked = std::move(e); }
    // Raised once when the overlay closes, however it closes.
    editorUIMVControllerActionEvent& onClosed() { return m_onClosed; }

    // The page-clean handler: closes the overlay.
    void onSceneReload() { Destroy(); }

    // Stores the node's current name (Base::SetEditUI): the step every handler ends with.
    void StoreName();

private:
    void place_panel();
    void on_delete();
    void close(bool destroyPanel);

    Node* m_node = nullptr;
    kplIGui3dBaseController* m_itemGfx = nullptr;
    kplControllerRef<kplIGui3dTavEditUIProController> m_panel;
    bool m_open = false;
    kpl::ScopedConnection m_reload;
    kpl::ScopedConnection m_screenChanged;
    kpl::ScopedConnection m_panelGone;
    editorUIMVControllerTextEvent m_onTextChange;
    editorUIMVControllerIconEvent m_onIconsChange;
    editorUIMVControllerActionEvent m_onRemoveClicked;
    editorUIMVControllerActionEvent m_onClosed;
};
