#pragma once
// pinPadMVController: a PinPad node on its launcher row. A tap sends the text of the
// node's ValueFrom information node when it has one, else opens the scene's PIN pad, for
// a code of the node's Digits, full screen in a pop-up on the pop-up layer; save (which
// the pad allows with exactly that many digits) sends the typed digits as the node's value
// (every time, also the same code again), closes the pop-up and hides the layer. The
// feedback bar shows from the send until the next server value. The row never enters
// timer mode, so a tap opens the pad in every edit mode; no options; hidden and disabled
// with the node, no blinking. The controller checks no code and logs none: the server
// decides, and the keypad goes with its pop-up once the code was sent or the pop-up
// closed. Destroy (and a scene reload) closes an open pop-up without sending.
//
// Main thread only.
#include "controllers/features/vnDisplayMVController.h"
#include "toolkit/core/kplControllerRef.h"

#include <optional>

class kplIGui3dTavRowPinPadProController;
class kplIGui3dTavPopUpProController;
class kplIGui3dTavPinPadProController;
namespace kpl::Stage {
class ResourcesManager;
}

class pinPadMVController final : public vnDisplayMVController {
public:
    pinPadMVController(Node* node, kpl::Ruvo::ITavClientController* tav, kplIGui3dTavRowPinPadProController* baseGfx,
                       std::optional<kpl::Ruvo::SceneGraph::Icon> tmpIcon,
                       const kpl::Stage::ResourcesManager* resourcesManager, vnISceneController* sceneController);
    ~pinPadMVController() override;

    kplIGui3dTavRowPinPadProController* BaseGfx() const { return m_row; }
    kpl::Ruvo::SceneGraph::PinPad* PinPadNode() const;
    // The open pop-up and its keypad (none while closed).
    kplIGui3dTavPopUpProController* popUp() const;
    kplIGui3dTavPinPadProController* pinPad() const;

    // The node's value handler: a server value hides the feedback bar, the app's value
    // is sent and shows it.
    void onComponentValueChangeCallback(Node* sender, EChanger changer);

private:
    void open();
    void on_save(kplIGui3dTavPinPadProController* sender);
    void on_closed();
    // Closes an open pop-up without raising its close handler, and hides the layer.
    void close();
    void set_feedback_bar(bool on) override;
    void apply_behaviour(const Node& sender) override;
    void on_destroy() override;

    kplIGui3dTavRowPinPadProController* m_row = nullptr;
    std::optional<kpl::Ruvo::SceneGraph::Icon> m_icon;
    const kpl::Stage::ResourcesManager* m_resources = nullptr;
    kplControllerRef<kplIGui3dTavPopUpProController> m_popUp;
    kplControllerRef<kplIGui3dTavPinPadProController> m_pad;
    kpl::ScopedConnection m_valueConnection;
    kpl::ScopedConnection m_openConnection;
    kpl::ScopedConnection m_saveConnection;
};
