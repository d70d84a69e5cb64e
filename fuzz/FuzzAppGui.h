#pragma once
// The app's GUI for a fuzz target of the controllers: the engine log quiet, the source
// tree's built-in resources unless TAV_RESOURCES names others, an upright 1080 x 1920
// screen, the toolkit's panel creators and hooks, the app factory's creators, and the GUI
// system started on a new object "host". Call it in the fixture once its world exists.
// Web requests an input makes (a picture address in an answer, say) go to a proxy on
// loopback that is not there, so no input sends anything off this machine.
#include "app/factory/vnFactoryCreators.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "platform/EngineLog.h"
#include "platform/Paths.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplEGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanels.h"

#include <cstdlib>
#include <string>

namespace fuzz_support {

class FuzzHost final : public engine::Component {};

inline void KeepRequestsOnLoopback() {
    for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"})
        setenv(name, "http://127.0.0.1:9", 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
}

inline void StartAppGui() {
    KeepRequestsOnLoopback();
    platform::EngineLog::SetQuiet(true);
    if (!std::getenv("TAV_RESOURCES")) platform::SetResourcesDir(std::string(TAV_SOURCE_DIR) + "/resources");
    engine::Screen::SetSize(1080, 1920);
    kplGui3dPanels::InstallCreators();
    vnUtility::InstallToolkitHooks();
    vnFactoryCreators::Install();
    auto* host = engine::SceneObject::Create("host")->AddComponent<FuzzHost>();
    kpl::Stage::Gui::System::Init(host, 60, true, kplEGui3dSkinPro::Tav, 0);
}

} // namespace fuzz_support
