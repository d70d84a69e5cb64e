#include "app/main/vnMainSceneSteps.h"

#include "app/main/DravioSettingData.h"
#include "app/scene/vnSceneController.h"
#include "controllers/containers/mapTemplateMVController.h"
#include "controllers/features/chartMVController.h"
#include "controllers/features/customWidgetMVController.h"
#include "controllers/features/imageMVController.h"
#include "controllers/features/ipCameraImageMVController.h"
#include "controllers/features/ipCameraMVController.h"
#include "controllers/features/seatMVController.h"
#include "core/Console.h"
#include "core/kplJson.h"
#include "engine/Device.h"
#include "engine/Preferences.h"
#include "engine/Screen.h"
#include "engine/text/TextTypes.h"
#include "link/LogicDataTunnelProtocol.h"
#include "platform/Crypto.h"
#include "platform/LogText.h"
#include "scene/SceneGraphAll.h"
#include "services/kplIGui3dTavIPCameraProController.h"
#include "services/vnFactory.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dSliderProController.h"
#include "widgets/charts/kplIGui3dTavChartProController.h"
#include "widgets/containers/kplIGui3dTavMapTemplateProController.h"
#include "widgets/entry/kplIGui3dTavSeatProController.h"
#include "widgets/login/kplIGui3dTavLoginLoaderProController.h"
#include "widgets/page/kplIGui3dTavImageProController.h"
#include "widgets/rows/kplIGui3dTavRowChartProController.h"
#include "widgets/rows/kplIGui3dTavRowMapTemplateProController.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

namespace {

using kpl::Ruvo::ELogicDataTunnelCommandType;
using kpl::Ruvo::ELogicDataTunnelPluginType;
using kpl::Ruvo::LogicDataTunnelProtocol;
using SG = kpl::Ruvo::SceneGraph;

// A whole number in a JSON value's text form; anything else counts as 0.
int WholeNumber(const kpl::JsonValue& v) {
    auto text = v.TextForm();
    if (!text) return 0;
    try {
        std::size_t used = 0;
        const int n = std::stoi(*text, &used);
        return used == text->size() ? n : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

std::string vnMainSceneSteps::NewInstanceID() {
    const platform::Bytes bytes = platform::RandomBytes(16);
    return platform::ToHexLower(bytes.data(), bytes.size());
}

void vnMainSceneSteps::LogStepFailure(std::string_view owner, const char* what, const std::exception& e) {
    kpl::Console::WriteLine(fmt::format("{}: scene ready, {} failed: {}", owner, what, e.what()));
}

std::optional<vnMainSceneSteps::Edition> vnMainSceneSteps::ReadEdition(std::string_view owner) {
    try {
        auto data = DravioSettingData::Load();
        auto selected = data ? data->selected() : std::nullopt;
        if (!selected) {
            kpl::Console::WriteLine(std::string(owner) + ": the edition settings are missing or unreadable");
            return std::nullopt;
        }
        return Edition{selected->skin, selected->forceInput,
                       engine::Device::isMobilePlatform() && selected->useAndroidNotification};
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
        return std::nullopt;
    }
}

void vnMainSceneSteps::ApplyEdition(std::string_view owner, kplEGui3dSkinPro& skin, bool& forceInput,
                                    bool& useNotification) {
    if (auto edition = ReadEdition(owner)) {
        skin = edition->skin;
        forceInput = edition->forceInput;
        useNotification = edition->useNotification;
    }
}

void vnMainSceneSteps::RunCreation(const std::function<void()>& creationStep) {
    try {
        creationStep();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

std::optional<std::int32_t> vnMainSceneSteps::PowerFrameRate(const customAppSettings& custom) {
    switch (PreferenceOrCustom("powerconsumption", 0, custom.powerConsumption())) {
    case 0: return 60;
    case 1: return 30;
    case 2: return 15;
    default: return std::nullopt;
    }
}

std::string vnMainSceneSteps::PagePassword(SG::Base& node) {
    using Node = SG::Base;
    SG::Scene* scene = node.eType() == SG::EType::Scene ? static_cast<SG::Scene*>(&node) : node.scene();
    const bool mapStyle = scene && scene->isGuiMapStyle;
    if (node.eType() == SG::EType::Scene && scene->defaultLocaltion.x > 0 && scene->defaultLocaltion.y > 0) {
        auto* main = dynamic_cast<Node*>(scene->GetChildByIndex(scene->defaultLocaltion.x - 1));
        auto* tab = main ? dynamic_cast<Node*>(main->GetChildByIndex(scene->defaultLocaltion.y - 1)) : nullptr;
        return tab ? tab->accessPassword : std::string();
    }
    if (node.eType() == SG::EType::MainBar && node.ChildCount() > 0 && mapStyle) {
        auto* first = dynamic_cast<Node*>(node.GetChildByIndex(0));
        return first ? first->accessPassword : std::string();
    }
    return node.accessPassword;
}

int vnMainSceneSteps::PreferenceOrCustom(std::string_view key, int defaultValue, const std::string& custom) {
    if (custom.empty()) return engine::Preferences::GetInt(key, defaultValue);
    try {
        std::size_t used = 0;
        const int v = std::stoi(custom, &used);
        return used == custom.size() ? v : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

void vnMainSceneSteps::ReadDisplayPreferences(const customAppSettings& c, bool& isArabic, std::int32_t& FX,
                                              bool& useVibration) {
    switch (PreferenceOrCustom("displayscale", 1, c.displaySize())) {
    case 0: vnUtility::set_scaleFactor(1.2f); break;
    case 1: vnUtility::set_scaleFactor(1.0f); break;
    case 2: vnUtility::set_scaleFactor(0.7f); break;
    default: break;
    }
    switch (PreferenceOrCustom("isarabic", -1, c.arabic())) {
    case -1:
    case 0: isArabic = false; break;
    case 1: isArabic = true; break;
    default: break;
    }
    kplGui3dMeshText::set_isArabic(isArabic);
    switch (PreferenceOrCustom("useFX", -1, c.useEffect())) {
    case 0:
        FX = 0;
        vnUtility::set_useFX(false);
        useVibration = false;
        break;
    case 1:
    case -1:
        FX |= 1;
        vnUtility::set_useFX(true);
        useVibration = true;
        break;
    default: break;
    }
}

namespace {
// engine::Screen::sleepTimeout values: negative never sleeps; the system's own time-out
// is asked for with kSleepSystemSetting.
constexpr int kSleepNever = -1;
constexpr int kSleepSystemSetting = -2;
} // namespace

void vnMainSceneSteps::ApplyAlwaysOnScreen(int value) {
    switch (value) {
    case -1:
    case 0: engine::Screen::set_sleepTimeout(kSleepSystemSetting); break;
    case 1: engine::Screen::set_sleepTimeout(kSleepNever); break;
    default: break;
    }
}

void vnMainSceneSteps::ReleaseScreenSleep() { engine::Screen::set_sleepTimeout(kSleepSystemSetting); }

void vnMainSceneSteps::ReadSleepAndLogoutPreferences(const customAppSettings& c, bool& autoLogoutOnReload) {
    ApplyAlwaysOnScreen(PreferenceOrCustom("alwaysOnScreen", -1, c.forceScreenAlwayson()));
    switch (PreferenceOrCustom("autoLogout", -1, c.logoutWhenInBackground())) {
    case -1:
    case 0: autoLogoutOnReload = false; break;
    case 1: autoLogoutOnReload = true; break;
    default: break;
    }
}

void vnMainSceneSteps::InitScreenOrientation(const std::string& displayOrientation) {
    const int screenOverride = engine::Preferences::GetInt("screenOverride", -1);
    if (!displayOrientation.empty()) {
        kpl::Console::WriteLine("displayOrientation --> " + displayOrientation);
        vnScreen::Init(vnScreen::ToEVnScreenOrientation(displayOrientation), true, true);
    } else if (screenOverride != -1 && screenOverride != 0) {
        vnScreen::Init(vnScreen::ToEVnScreenOrientation(engine::Preferences::GetString("defaultOrientation", "")), true,
                       true);
    } else {
        vnScreen::Init(EVnScreenOrientation::Tav, false, true);
    }
}

void vnMainSceneSteps::OnTunnelValueChange(kpl::Ruvo::ITavClientController* session, const std::string& appID,
                                           SG::Base* node, SG::EChanger eChanger,
                                           const std::function<void(int x, int y)>& goTo) {
    try {
        if (eChanger == SG::EChanger::Model) {
            if (session) session->DispatchNodeValue(node);
            return;
        }
        if (eChanger != SG::EChanger::Tav || !node || node->eType() != SG::EType::LogicDataTunnel) return;
        const auto& json = static_cast<SG::LogicDataTunnel*>(node)->json();
        if (!json) return;
        auto message = LogicDataTunnelProtocol::ToLogicDataTunnelProtocol(json, appID);
        if (message) DispatchTunnelMessage(session, *message, goTo);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("Error on BuildAtIndex: ") + e.what());
    }
}

void vnMainSceneSteps::DispatchTunnelMessage(kpl::Ruvo::ITavClientController* session,
                                             const LogicDataTunnelProtocol& message,
                                             const std::function<void(int x, int y)>& goTo) {
    // Messages and go-to commands come from the server's logic engine only.
    if (message.senderID() != LogicDataTunnelProtocol::TAV_LOGIC_ID) return;
    if (message.plugin() == ELogicDataTunnelPluginType::Message) {
        const std::string* text = message.FindParameter("message");
        if (!text || text->empty()) return;
        vnUtility::showGfxMessage(LogicDataTunnelProtocol::DecodeBase64(*text), vnUtility::EMessaggeBoxLogType::Normal,
                                  std::nullopt, engine::TextAlignment::Center, false);
        return;
    }
    if (message.plugin() != ELogicDataTunnelPluginType::GoTo) return;
    const std::string* response = message.FindParameter("response");
    if (!response) return;
    auto root = kpl::kplJson::Parse(LogicDataTunnelProtocol::DecodeBase64(*response));
    if (!root) return;
    const kpl::JsonValue* x = root->find("x");
    const kpl::JsonValue* y = root->find("y");
    const kpl::JsonValue* users = root->find("users");
    auto list = users ? users->asArray() : nullptr;
    if (!x || !y || !list || !session || !session->scene()) return;
    const std::string user = session->userName();
    bool listed = false;
    for (const auto& item : *list) {
        auto text = item.TextForm();
        if (text && *text == user) listed = true;
    }
    if (listed && goTo) goTo(WholeNumber(*x), WholeNumber(*y));
}

void vnMainSceneSteps::ReportPosition(SG::Scene& scene, kpl::Ruvo::ITavClientController* session,
                                      const std::string& appID) {
    if (!scene.logicDataTunnel) return;
    auto parameters = std::make_shared<LogicDataTunnelProtocol::Parameters>();
    parameters->emplace_back("actualPosition", "[" + std::to_string(scene.defaultLocaltion.x) + "," +
                                                   std::to_string(scene.defaultLocaltion.y) + "]");
    parameters->emplace_back("user", session ? session->userName() : std::string());
    const LogicDataTunnelProtocol message(ELogicDataTunnelPluginType::GoTo, ELogicDataTunnelCommandType::Response,
                                          appID, "TAVLogic", "TAVBroadcastMessage", std::move(parameters));
    scene.logicDataTunnel->SetValue(message.ToString());
}

void vnMainSceneSteps::OnIBeaconValueChange(kpl::Ruvo::ITavClientController* session, SG::Base* sender,
                                            SG::EChanger eChanger) {
    if (!sender) return;
    kpl::Console::WriteLine("Sender: " + platform::EscapeLogText(sender->name));
    if (eChanger == SG::EChanger::Model) {
        if (session) session->DispatchNodeValue(sender);
        kpl::Console::WriteLine("DispatchNodeValue: " + platform::EscapeLogText(sender->name));
    } else if (eChanger == SG::EChanger::Tav) {
        kpl::Console::WriteLine("TAV Change: " + platform::EscapeLogText(sender->name));
    }
}

void vnMainSceneSteps::PrepareScene(std::string_view owner, SG::Scene& scene, bool uiEditable,
                                    kpl::ScopedConnection& tunnel,
                                    std::function<void(SG::Base*, SG::EChanger)> onTunnel,
                                    std::vector<std::string>& beaconIDs, kpl::Stage::ResourcesManager& resources,
                                    kpl::Ruvo::ITavClientController* session) {
    vnMainSceneSteps::Guarded(owner, "the week timers", [&] {
        if (scene.weekTimers.empty()) {
            vnUtility::set_isTimed(false);
            vnUtility::set_timers({});
        } else {
            std::vector<std::string> names;
            for (const auto& [key, node] : scene.weekTimers)
                if (node) names.push_back(node->name);
            vnUtility::set_timers(std::move(names));
            vnUtility::set_isTimed(true);
            vnUtility::set_isSunriseSunsetPresent(scene.isSunriseSunsetPresent);
        }
        vnUtility::set_isZWave(false);
        vnUtility::set_isUIEditable(uiEditable);
    });
    vnMainSceneSteps::Guarded(owner, "the tunnel handler", [&] {
        tunnel.Reset();
        if (scene.logicDataTunnel) tunnel = scene.logicDataTunnel->onValueChangeCallback().Connect(std::move(onTunnel));
    });
    vnMainSceneSteps::Guarded(owner, "the text direction", [&] {
        kplGui3dMeshText::set_isArabic(scene.isArabic);
        kplGui3dMeshText::set_locale(scene.locale);
    });
    vnMainSceneSteps::Guarded(owner, "the beacons", [&] {
        beaconIDs.clear();
        for (const auto* beacon : scene.iBeacons) {
            if (!beacon) continue;
            if (std::find(beaconIDs.begin(), beaconIDs.end(), beacon->UUID()) == beaconIDs.end())
                beaconIDs.push_back(beacon->UUID());
        }
    });
    // One picture that fails is skipped; the others still load.
    for (const auto& entry : scene.images) {
        const std::shared_ptr<SG::SourceImage> image = entry.second;
        if (!image || !image->isIcons) continue;
        vnMainSceneSteps::Guarded(owner, "an icon texture", [&] {
            if (image->data) resources.CreateTexture2D(image->id, *image->data);
            if (image->dataSelected) resources.CreateTexture2D(image->id + "_selected", *image->dataSelected);
        });
    }
    vnMainSceneSteps::Guarded(owner, "the value query", [&] {
        if (session) session->QueryAllParametersValue();
    });
}

void vnMainSceneSteps::ShowLoginProblem(kplIGui3dTavLoginLoaderProController* loader, const std::string& text) {
    if (!loader) return;
    loader->setInfo(text);
    if (loader->item() && !loader->item()->isActive()) loader->item()->set_isActive(true);
    if (kplIGui3dSliderProController* slider = loader->Slider()) slider->SetValue(1);
}

std::string vnMainSceneSteps::TextDownloadFailed(const std::string& why) {
    return "Project error : the project of this server can not be downloaded : " + why;
}

engine::Color vnMainSceneSteps::ErrorTint() { return engine::Color32(255, 79, 0, 100); }

void vnMainSceneSteps::ShowDownloadFailure(kplIGui3dTavLoginLoaderProController* loader, const std::string& text) {
    ShowLoginProblem(loader, text);
    if (kplIGui3dSliderProController* slider = loader ? loader->Slider() : nullptr)
        slider->set_filledAreaColor(ErrorTint());
}

void vnMainSceneSteps::ShowDownloadProgress(kplIGui3dTavLoginLoaderProController* loader, float percentage) {
    if (loader) loader->setInfo("Optimizing your experience ...");
    vnUtility::SetHomeState(EEditMode::Normal);
    if (!loader) return;
    const kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
    const engine::Color selection = skin ? skin->tavSelectionColor() : engine::Color::white();
    kplIGui3dSliderProController* slider = loader->Slider();
    if (loader->item() && !loader->item()->isActive()) {
        loader->item()->set_isActive(true);
        if (slider) slider->set_filledAreaColor(selection);
    }
    if (!slider) return;
    if (slider->filledAreaColor() != selection) slider->set_filledAreaColor(selection);
    slider->SetValue(percentage);
}

void vnMainSceneSteps::InstallKindParts() {
    using EType = kpl::Ruvo::SceneGraph::EType;
    vnSceneController::KindParts image;
    image.controller = [](vnSceneController& sceneController, const vnSceneController::KindArgs& args) {
        return std::make_unique<imageMVController>(args.node, sceneController.TavController(),
                                                   dynamic_cast<kplIGui3dTavImageProController*>(args.widget),
                                                   args.resources, &sceneController);
    };
    vnSceneController::InstallKindParts(EType::Image, std::move(image));
    vnSceneController::KindParts custom;
    custom.controller = [](vnSceneController& sceneController, const vnSceneController::KindArgs& args) {
        return std::make_unique<customWidgetMVController>(args.node, sceneController.TavController(),
                                                          dynamic_cast<kplIGui3dTavImageProController*>(args.widget),
                                                          &sceneController);
    };
    vnSceneController::InstallKindParts(EType::CustomWidget, std::move(custom));
    const auto tile = [](const std::string& name) -> kplIGui3dBaseController* {
        return vnFactory::CreateIPCamera(name).get();
    };
    vnSceneController::KindParts camera;
    camera.widget = tile;
    camera.controller = [](vnSceneController& sceneController, const vnSceneController::KindArgs& args) {
        return std::make_unique<ipCameraMVController>(args.node, sceneController.TavController(),
                                                      dynamic_cast<kplIGui3dTavIPCameraProController*>(args.widget),
                                                      args.resources, &sceneController);
    };
    vnSceneController::InstallKindParts(EType::IPCamera, std::move(camera));
    vnSceneController::KindParts cameraImage;
    cameraImage.widget = tile;
    cameraImage.controller = [](vnSceneController& sceneController, const vnSceneController::KindArgs& args) {
        return std::make_unique<ipCameraImageMVController>(
            args.node, sceneController.TavController(), dynamic_cast<kplIGui3dTavIPCameraProController*>(args.widget),
            args.resources, &sceneController);
    };
    vnSceneController::InstallKindParts(EType::IPCameraImage, std::move(cameraImage));
    vnSceneController::KindParts seat;
    seat.widget = [](const std::string& name) -> kplIGui3dBaseController* { return vnFactory::CreateSeat(name).get(); };
    seat.baseRow = [](kplIGui3dBaseController& row) -> kplGui3dTavRowProController* {
        auto* seatRow = dynamic_cast<kplIGui3dTavSeatProController*>(&row);
        return seatRow ? seatRow->baseItemRow() : nullptr;
    };
    seat.controller = [](vnSceneController& sceneController, const vnSceneController::KindArgs& args) {
        return std::make_unique<seatMVController>(args.node, sceneController.TavController(),
                                                  dynamic_cast<kplIGui3dTavSeatProController*>(args.widget),
                                                  args.resources, &sceneController);
    };
    vnSceneController::InstallKindParts(EType::Seat, std::move(seat));
    vnSceneController::KindParts chart;
    chart.widget = [](const std::string&) -> kplIGui3dBaseController* { return vnFactory::CreateChart().get(); };
    chart.controller = [](vnSceneController& sceneController, const vnSceneController::KindArgs& args) {
        return std::make_unique<chartMVController>(
            args.node, sceneController.TavController(), dynamic_cast<kplIGui3dTavRowChartProController*>(args.row),
            args.resources, dynamic_cast<kplIGui3dTavChartProController*>(args.widget), &sceneController);
    };
    vnSceneController::InstallKindParts(EType::Chart, std::move(chart));
    vnSceneController::KindParts mapTemplate;
    mapTemplate.controller = [](vnSceneController& sceneController, const vnSceneController::KindArgs& args) {
        return std::make_unique<mapTemplateMVController>(
            dynamic_cast<kpl::Ruvo::SceneGraph::MapTemplate*>(args.node), sceneController.TavController(),
            dynamic_cast<kplIGui3dTavMapTemplateProController*>(args.widget),
            dynamic_cast<kplIGui3dTavRowMapTemplateProController*>(args.row), args.resources, &sceneController);
    };
    vnSceneController::InstallKindParts(EType::MapTemplate, std::move(mapTemplate));
}
