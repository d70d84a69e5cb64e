// tav_model's information screens: the edit-mode chooser, the information pop-up with
// the system information and the logic ping, and the dunaLoft edition's privacy page.
#include "app/main/tav_model.h"

#include "app/main/vnLogicPing.h"
#include "core/Console.h"
#include "core/EPriorityLevel.h"
#include "core/kplException.h"
#include "engine/Application.h"
#include "engine/Color.h"
#include "engine/Preferences.h"
#include "engine/Rect.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "platform/Paths.h"
#include "services/WebPageManager.h"
#include "services/vnFactory.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/editing/kplIGui3dTavEditModeProController.h"
#include "widgets/entry/kplIGui3dTavSystemInfoProController.h"
#include "widgets/login/kplIGui3dTavLoginLoaderProController.h"
#include "widgets/login/kplIGui3dTavLoginProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoColorProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoColorTextProController.h"

#include <exception>
#include <utility>
#include <vector>

using kpl::Stage::Gui::System;

namespace {

std::function<void()>& quit_hook() {
    static std::function<void()> hook;
    return hook;
}

// The rows of the information pop-up, in their fixed order.
const std::vector<ETavSystemInfoEnum> kInfoRows = {
    ETavSystemInfoEnum::TavRemoteVersion, ETavSystemInfoEnum::TavServerVersion, ETavSystemInfoEnum::ConnectionName,
    ETavSystemInfoEnum::TavServerName,    ETavSystemInfoEnum::LicenseID,        ETavSystemInfoEnum::TimeStamp,
    ETavSystemInfoEnum::ClientPriority,   ETavSystemInfoEnum::HostAddress,      ETavSystemInfoEnum::LocalAddress,
    ETavSystemInfoEnum::RemoteAddress,    ETavSystemInfoEnum::CurrentAddress,   ETavSystemInfoEnum::ScreenWidth,
    ETavSystemInfoEnum::ScreenHeight,     ETavSystemInfoEnum::LogicVersion,     ETavSystemInfoEnum::LogicStatus,
};

} // namespace

const char* tav_model::RemoteVersionLabelKey(kplEGui3dSkinPro skin) {
    switch (skin) {
    case kplEGui3dSkinPro::Sorel: return "Sorel v.";
    case kplEGui3dSkinPro::Pendra: return "Corvane HUBDECK v.";
    case kplEGui3dSkinPro::Morlanda: return "ux.K Morlanda v.";
    case kplEGui3dSkinPro::Nabrisk: return "Nabrisk v.";
    case kplEGui3dSkinPro::KDA700: return "KDA700 v.";
    case kplEGui3dSkinPro::GoLARK: return "GoLARK v.";
    case kplEGui3dSkinPro::dunaLoft: return "dunaLoft v.";
    case kplEGui3dSkinPro::TidalArc: return "Tidal Arc v.";
    default: return "Tav Remote v.";
    }
}

vnMainGuards::Hooks tav_model::guard_hooks() {
    vnMainGuards::Hooks hooks;
    hooks.session = [this] { return m_tav; };
    hooks.unlocked = [this] { on_pin_unlocked(); };
    hooks.pinChangeClosed = [this] {
        if (kplIGui3dTavLoginProController* screen = m_login.get()) screen->ClosePinPopUp();
    };
    hooks.pinArea = vnMainGuards::PinArea::AppArea;
    hooks.editModeChosen = [this](EEditMode mode) { on_edit_mode_chosen(mode); };
    hooks.buildUnlocked = [this](Node* node) { Build(node, false, false, false, -1, -1); };
    hooks.infoRows = kInfoRows;
    hooks.infoItem = [this](ETavSystemInfoEnum info) { return TavSystemInfo(info); };
    hooks.ping = [this] { return m_logicPing.get(); };
    hooks.tunnelManager = [this] { return m_logicDataTunnelManager.get(); };
    hooks.loginLoader = [this] { return m_loginLoader.get(); };
    return hooks;
}

void tav_model::SetQuitHook(std::function<void()> hook) { quit_hook() = std::move(hook); }

vnLogicPing* tav_model::logicPing() const { return m_logicPing.get(); }
kplIGui3dTavEditModeProController* tav_model::editModeUI() const { return m_guards->editModeUI(); }
kplIGui3dTavPopUpProController* tav_model::infoPopUp() const { return m_guards->infoPopUp(); }

// ---- the edit-mode chooser

void tav_model::CreateEditMode() { m_guards->CreateEditMode(); }

void tav_model::on_edit_mode_chosen(EEditMode mode) {
    switch (mode) {
    case EEditMode::Timer:
    case EEditMode::Recording:
    case EEditMode::EditUI:
    case EEditMode::ForceTimer:
    case EEditMode::Favorites:
    case EEditMode::TimerCalendar: vnUtility::SetHomeState(mode); break;
    case EEditMode::Info: Info(); break;
    case EEditMode::Zwave: createZWaveInterface(); break;
    default: break;
    }
}

// ---- the information pop-up

void tav_model::Info() { m_guards->Info(); }

tav_model::SystemInfoItem tav_model::TavSystemInfo(ETavSystemInfoEnum info) const {
    return vnMainGuards::SystemInfo(m_tav, info, RemoteVersionLabelKey(m_skin), m_tav_classic_version);
}

// ---- the privacy page

void tav_model::load_privacy_page(const std::string& page) {
    WebPageManager* pages = webPageManager();
    if (!pages) return;
    const std::string url =
        "file://" + (platform::ResourcesDir() / "web" / (std::string(kPrivacyFolder) + page)).string();
    pages->Load(url, engine::Color32(52, 58, 64, 255), true);
}

void tav_model::ShowPrivacyDunaLoft() {
    WebPageManager* pages = webPageManager();
    if (!pages && sceneObject()) pages = sceneObject()->AddComponent<WebPageManager>();
    if (!pages) return;
    pages->SetInsets(
        engine::Rect(0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())));
    load_privacy_page("index.html");
    m_privacyConnection = pages->onMessageFromWeb().Connect(
        [this](const engine::WebViewMessage& message) { OnPrivacyMessage(message.path); });
    // This build has no web view: the app's message box asks the page's question, and
    // its two buttons send the page's two answers.
    auto buttons = vnUtility::showGfxMessage(
        vnUtility::Translate("Please accept the privacy policy to use the app"), vnUtility::EMessaggeBoxLogType::Alert,
        std::vector<std::string>{vnUtility::Translate("Accept"), vnUtility::Translate("Deny")},
        engine::TextAlignment::Center, true);
    if (!buttons) return;
    using Button = vnUtility::EMessaggeBoxButtonType;
    if (auto it = buttons->find(Button::Ok); it != buttons->end() && it->second)
        it->second->onClickedCallback() += [this](kplIGui3dButtonProController*) { OnPrivacyMessage("accept"); };
    if (auto it = buttons->find(Button::Cancel); it != buttons->end() && it->second)
        it->second->onClickedCallback() += [this](kplIGui3dButtonProController*) { OnPrivacyMessage("deny"); };
}

void tav_model::OnPrivacyMessage(const std::string& path) {
    if (path == "accept") {
        if (WebPageManager* pages = webPageManager()) pages->vnDestroy();
        m_privacyConnection.Reset();
        vnUtility::CloseMessageBox();
        engine::Preferences::SetString("show_privacy", "false");
        engine::Preferences::Save();
    } else if (path == "ask_deny") {
        load_privacy_page("ask_deny.html");
    } else if (path == "deny") {
        if (quit_hook())
            quit_hook()();
        else
            engine::Application::RequestQuit();
    } else if (path == "full_doc_1") {
        load_privacy_page("full_doc_1.html");
    } else if (path == "full_doc_2") {
        load_privacy_page("full_doc_2.html");
    } else if (path == "index") {
        load_privacy_page("index.html");
    }
}
