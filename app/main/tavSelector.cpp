#include "app/main/tavSelector.h"

#include "app/factory/vnFactoryCreators.h"
#include "app/main/multiTAV.h"
#include "app/main/tav_model.h"
#include "app/main/vnMainSceneSteps.h"
#include "engine/Device.h"
#include "engine/Preferences.h"
#include "engine/SceneObject.h"
#include "platform/StringCompare.h"
#include "services/CameraStreamingClient.h"
#include "services/WebPageManager.h"
#include "toolkit/panels/kplGui3dPanels.h"
#include "toolkit/time/kplGui3dTimeControls.h"

#include <algorithm>
#include <cctype>

namespace {
std::string& dev_id() {
    static std::string id;
    return id;
}
} // namespace

std::string ToString(AppVisualStyle style) {
    switch (style) {
    case AppVisualStyle::Normal: return "Normal";
    case AppVisualStyle::Dashboard: return "Dashboard";
    }
    return std::to_string(static_cast<int>(style));
}

tavSelector::tavSelector() = default;

const std::string& tavSelector::DevID() { return dev_id(); }

AppVisualStyle tavSelector::StyleOf(std::string_view stored) {
    return platform::EqualsOrdinalIgnoreCase(stored, ToString(AppVisualStyle::Dashboard)) ? AppVisualStyle::Dashboard
                                                                                          : AppVisualStyle::Normal;
}

void tavSelector::OnCreate() {
    // Numbers and dates are written in invariant form throughout the app, and the
    // engine draws one frame per refresh, so neither needs setting here.
    dev_id() = engine::Device::uniqueIdentifier();
    // The widgets the main controllers make come from the panels', the time controls' and
    // the app's creators.
    kplGui3dPanels::InstallCreators();
    kplGui3dTimeControls::InstallCreators();
    vnFactoryCreators::Install();
    vnMainSceneSteps::InstallKindParts();
    // The camera streams' picture clients.
    InstallCameraClients();
    // The app's web pages (a dynamic web page, a web row's page, the privacy page) go
    // through the web page manager on the main controller's object.
    sceneObject()->AddComponent<WebPageManager>();
    const std::string stored = engine::Preferences::GetString("AppVisualStyle", ToString(AppVisualStyle::Normal));
    if (StyleOf(stored) == AppVisualStyle::Dashboard)
        sceneObject()->AddComponent<multiTAV>();
    else
        sceneObject()->AddComponent<tav_model>();
}
