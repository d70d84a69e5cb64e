#pragma once
// formMVController: a Form node on its launcher row. A tap on the row (outside the edit
// modes) opens the form: a pop-up centred on the screen with the node's first icon and
// title, holding a form panel with the node's three buttons and a row per child of a
// kind a form shows (the child table, formChildren). The rows start dimmed (the skin's
// text colour x 0.8); a child whose value changes while the form is open (from the server
// or the app) is marked changed once and drawn in the full text colour again. The change
// handlers exist only while the form is open.
//
// Messages to the server's form plug-in (tunnel plug-in Form, command Request, sender
// the app instance, receiver "TAV_Logic", the node's reference, one parameter "form"):
//   open       {"openForm":"true"}
//   button n   {"buttonPressed":"n","isResetButton":"false","componentList":[E,...]}
//   close      {"buttonPressed":"-1","isResetButton":"true","componentList":[E,...]}
// with one element E = { "id":"<id>","isChanged": "<true|false>"} per child of the
// node, the id JSON-escaped: the child's reference, for a TimerEditor the reference of
// the node it edits (its own when it edits none, with a log line). A button sends its
// message and closes the form, which sends the close message; the pop-up's back arrow,
// a scene reload and Destroy send the close message alone, once.
//
// A form with no children opens nothing and sends nothing; a tap while the form is open
// changes nothing. Timer-only edit mode, edit-only options; an app-side value change of
// the Form node goes to the server. A node without icons fails construction and leaves
// no handler behind. Main thread only.
#include "controllers/containers/vnContainerChildren.h"
#include "controllers/features/vnDisplayMVController.h"
#include "toolkit/core/kplControllerRef.h"

#include <memory>
#include <string>
#include <vector>

class kplIGui3dTavFormProController;
class kplIGui3dTavPopUpProController;
class kplIGui3dTavRowFormProController;

class formMVController final : public vnDisplayMVController {
public:
    using Resources = kpl::Stage::ResourcesManager;
    using Icon = kpl::Ruvo::SceneGraph::Icon;

    formMVController(kpl::Ruvo::SceneGraph::Form* formNode, kpl::Ruvo::ITavClientController* tav,
                     kplIGui3dTavRowFormProController* formGfx, Resources* resources,
                     vnISceneController* sceneController);
    ~formMVController() override;

    kpl::Ruvo::SceneGraph::Form* FormNode() const;
    kplIGui3dTavRowFormProController* FormGfx() const { return m_row; }

    // The kinds a form shows and how each is made.
    static const vnContainerChildren::Table& ChildTable();

    // The texts of the three messages for `form` and the nodes changed.
    static std::string OpenText();
    static std::string ButtonText(const kpl::Ruvo::SceneGraph::Form& form, int buttonPressed,
                                  const std::vector<Node*>& changed);
    static std::string CloseText(const kpl::Ruvo::SceneGraph::Form& form, const std::vector<Node*>& changed);

    // The open form's pop-up and panel; none while closed.
    kplIGui3dTavPopUpProController* popUp() const { return m_popUp.get(); }
    kplIGui3dTavFormProController* formPanel() const { return m_formPanel.get(); }
    const std::vector<std::unique_ptr<IBaseMVController>>& mvcList() const { return m_mvcList; }
    const std::vector<Node*>& changedNodes() const { return m_changedNode; }

    // The row's open request.
    void Open();
    void SendOpenMessage();
    // Sends the button message, then closes the form (which sends the close message).
    void SendMessage(int buttonPressed);
    void SendCloseMessage();
    // Ends the child controllers of the form and their change handlers.
    void Clean();
    // One child's row (none for a kind the form does not show); its controller goes to
    // mvcList.
    kplIGui3dBaseController* CreateGfxComponent(Node* node, Resources* resources);

private:
    static std::string elements(const kpl::Ruvo::SceneGraph::Form& form, const std::vector<Node*>& changed);
    void send(const std::string& text);
    void on_child_changed(IBaseMVController* controller, Node* node);
    void on_closed();
    // Closes an open form without the pop-up's close handler, sending the close message.
    void close();
    void release_form();
    void set_timer_mode(bool on) override;
    void apply_behaviour(const Node& sender) override;
    void on_destroy() override;

    kplIGui3dTavRowFormProController* m_row = nullptr;
    Resources* m_resources = nullptr;
    Icon m_iconPopUp;
    vnContainerChildren::Stripes m_stripes;
    std::vector<Node*> m_changedNode;
    std::vector<std::unique_ptr<IBaseMVController>> m_mvcList;
    std::vector<kpl::ScopedConnection> m_childConnections;
    kplControllerRef<kplIGui3dTavPopUpProController> m_popUp;
    kplControllerRef<kplIGui3dTavFormProController> m_formPanel;
    kpl::ScopedConnection m_openConnection;
};
