#pragma once
// kplIRuvoSceneController: the floor-plan client's entry scene (see
// kplRuvoSceneController): the saved-connection list, the status client, the automatic
// connection of the single favourite, and the demo scene.
class kplIGui3dLogin2Controller;
class kplIRuvoClientController;

class kplIRuvoSceneController {
public:
    virtual ~kplIRuvoSceneController() = default;

    virtual kplIGui3dLogin2Controller* login() const = 0;
    virtual kplIRuvoClientController* client() const = 0;
    virtual bool autoConnect() const = 0;
    virtual void set_autoConnect(bool v) = 0;
    virtual void ConnectFirstFavoriteLogin() = 0;
    virtual void BuildDemoScene() = 0;
};
