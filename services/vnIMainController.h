#pragma once
// vnIMainController: what the app's utilities read of the running main controller (the
// single-server one or the dashboard): its random instance identifier, its logic data
// tunnel manager, resources manager and web page manager, and its home button, which
// blinks between two colours while an edit mode is active. The main controllers
// implement it.
#include "engine/Color32.h"

#include <string>

namespace kpl::Ruvo {
class LogicDataTunnelManager;
}
namespace kpl::Stage {
class ResourcesManager;
}
class WebPageManager;
class vnNotificationManager;

class vnIMainController {
public:
    virtual ~vnIMainController() = default;

    // The random identifier of this app instance.
    virtual std::string randomAppID() const = 0;
    // The manager of the logic data tunnel (none without a session); its class belongs
    // to the server link, so it is handed on as it is.
    virtual kpl::Ruvo::LogicDataTunnelManager* logicDataTunnelManager() const = 0;
    // The cache of the scene's textures (none before it is made).
    virtual kpl::Stage::ResourcesManager* resources() const = 0;
    // The web page manager on the controller's scene object (none by default).
    virtual WebPageManager* webPageManager() const { return nullptr; }
    // The push-notification manager of the running controller, or none.
    virtual vnNotificationManager* notificationManager() const { return nullptr; }

    // The two colours the home button blinks between.
    virtual engine::Color32 homeButtonColorA() const = 0;
    virtual void set_homeButtonColorA(engine::Color32 color) = 0;
    virtual engine::Color32 homeButtonColorB() const = 0;
    virtual void set_homeButtonColorB(engine::Color32 color) = 0;
    // With `isAnimate`, blinks the home button between colour A and colour B with a
    // period of `duration` seconds; without, stops the blinking and gives the home
    // button the skin's home-button colour.
    virtual void coManagerHomeButton(bool isAnimate, float duration) = 0;
};
