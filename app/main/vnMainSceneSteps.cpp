#include "app/main/vnMainSceneSteps.h"

#include "app/base/vnUtility.h"
#include "app/main/DravioSettingData.h"
#include "core/Console.h"
#include "core/kplJson.h"
#include "engine/Device.h"
#include "engine/Preferences.h"
#include "engine/text/TextTypes.h"
#include "link/LogicDataTunnelProtocol.h"
#include "scene/SceneGraphAll.h"
#include "toolkit/core/kplGui3dMeshText.h"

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
    kpl::Console::WriteLine("Sender: " + sender->name);
    if (eChanger == SG::EChanger::Model) {
        if (session) session->DispatchNodeValue(sender);
        kpl::Console::WriteLine("DispatchNodeValue: " + sender->name);
    } else if (eChanger == SG::EChanger::Tav) {
        kpl::Console::WriteLine("TAV Change: " + sender->name);
    }
}
