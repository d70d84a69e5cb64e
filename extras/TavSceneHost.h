#pragma once
// TavSceneHost: the root of the run of the direct-connection scene (tav --scene
// kpl.Stage.TavScene). kpl::Stage::TavScene starts neither the GUI system nor a session,
// so when its object is made this host prepares the settings database, installs the
// panels' and the widget factory's creators and the scene's factory hooks, starts the GUI
// system (Tav edition, no effects) and makes the scene under its own object
// (kpl::Stage::Factory::CreateTavScene); when it starts it starts the scene's session on
// the scene's client with tav_main's account (tav_main::account()). An error is logged
// and ends the step there. When a built-in resource is missing it makes no scene.
#include "engine/Component.h"
#include "engine/Handle.h"

namespace kpl::Stage {
class TavScene;
}

class TavSceneHost : public engine::Component {
public:
    // The scene (none when the set-up failed or it is gone).
    kpl::Stage::TavScene* scene() const;
    // True once a ready scene gave a menu.
    bool menuBuilt() const;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    engine::Handle<kpl::Stage::TavScene> m_scene;
};
