#include "extras/tav_main.h"

#include "app/factory/vnFactoryCreators.h"
#include "core/Console.h"
#include "core/Globals.h"
#include "core/Profiler.h"
#include "core/Tree.h"
#include "core/storage/DataFolder.h"
#include "core/storage/Setting.h"
#include "engine/Application.h"
#include "engine/RequiredResources.h"
#include "engine/SceneObject.h"
#include "link/TavClient.h"
#include "link/TavClientController.h"
#include "platform/LogText.h"
#include "scene/SceneGraph.h"
#include "scene/SceneGraphScene.h"
#include "services/CameraStreamingClient.h"
#include "services/vnUtility.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplEGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanels.h"
#include "toolkit/time/kplGui3dTimeControls.h"

#include <cmath>
#include <exception>
#include <span>

namespace {

TavMainAccount& Account() {
    static TavMainAccount account;
    return account;
}

constexpr int kFrameRate = 60;

} // namespace

void tav_main::set_account(TavMainAccount account) { Account() = std::move(account); }

const TavMainAccount& tav_main::account() { return Account(); }

std::string tav_main::LoadingText(float percentage) {
    // A fraction from 0 to 1; anything else from a confused download is held to that
    // range rather than cast out of the integers' range.
    float n = percentage * 100.0f;
    if (!std::isfinite(n) || n < 0.0f) n = 0.0f;
    if (n > 100.0f) n = 100.0f;
    return "Loading " + std::to_string(static_cast<int>(n)) + " %";
}

void tav_main::OnCreate() {
    try {
        // The data folder and the settings database first: without a usable folder nothing
        // can be stored, so no session starts and the run ends (with its status).
        kpl::Storage::DataFolder::Prepare();
        if (kpl::Storage::Data::Setting::pathDb().empty()) {
            m_noDataFolder = true;
            return;
        }
        // The panel and time controls fill the widget slots the GUI system's start-up
        // and the classic system's shared editors draw on.
        kplGui3dPanels::InstallCreators();
        kplGui3dTimeControls::InstallCreators();
        // The app's widget factory fills its own slots and the GUI system's caret hook.
        vnFactoryCreators::Install();
        // The camera streams' picture clients.
        InstallCameraClients();
        // The panels size themselves by the app's rows and fonts.
        vnUtility::InstallToolkitHooks();
        // Tav edition, forced desktop input off, no effects.
        kpl::Stage::Gui::System::Init(this, kFrameRate, false, kplEGui3dSkinPro::Tav, 0);
        // A missing built-in resource (reported by the skin) stops the program: no
        // session is made.
        if (engine::RequiredResources::failed()) return;
        kplGui3dSystem::Init(this);
        auto* client = sceneObject()->AddComponent<kpl::Stage::TavClient>();
        m_client = client;
        m_tav = &client->controller();
        m_tav->set_syncDb(true);
        m_tav->onInfoCallback() += kpl::Bind(this, &tav_main::onInfo);
        m_tav->onErrorCallback() += kpl::Bind(this, &tav_main::onError);
        m_tav->onSceneReadyCallback() += kpl::Bind(this, &tav_main::onSceneReady);
        m_tav->onSceneLoadingCallback() += kpl::Bind(this, &tav_main::onSceneLoading);
        m_tav->onProjectFailedCallback() += kpl::Bind(this, &tav_main::onProjectFailed);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void tav_main::OnStart() {
    try {
        if (m_noDataFolder) {
            engine::Application::RequestQuit(); // the run's status says why
            return;
        }
        if (!m_tav) return;
        const TavMainAccount& a = Account();
        if (a.host.empty()) {
            kpl::Console::WriteLine("tav_main: no server host is set (--host, or host in the account file)");
            return;
        }
        m_tav->Start(a.host, a.port, a.user, a.password.value_or(""), "Connection Name");
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void tav_main::OnDestroy() {
    try {
        if (m_client && m_tav) {
            m_tav->onInfoCallback() -= kpl::Bind(this, &tav_main::onInfo);
            m_tav->onErrorCallback() -= kpl::Bind(this, &tav_main::onError);
            m_tav->onSceneReadyCallback() -= kpl::Bind(this, &tav_main::onSceneReady);
            m_tav->onSceneLoadingCallback() -= kpl::Bind(this, &tav_main::onSceneLoading);
            m_tav->onProjectFailedCallback() -= kpl::Bind(this, &tav_main::onProjectFailed);
        }
        m_tav = nullptr;
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
    try {
        m_resources.DestroyAllResources();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void tav_main::onInfo(kpl::Ruvo::ITavClientController&, EState eState, const std::string& strInfo) {
    if (eState == EState::Opened) m_loggedIn = true;
    kpl::Console::WriteLine("Info:" + platform::BoundLogText(strInfo));
}

void tav_main::onError(kpl::Ruvo::ITavClientController&, EState eState, const std::string& strInfo) {
    if (eState == EState::AuthenticationFailed || eState == EState::MaxClientsReached) m_refusal = eState;
    if (!m_loggedIn) m_lastError = strInfo;
    // The wait for the server's digest is no failure: the session's controller has said
    // what happens in words.
    if (strInfo.find(kpl::Stage::TavClientController::TextNoServerDigest) == std::string::npos)
        kpl::Console::WriteLine("Error:" + platform::BoundLogText(strInfo));
}

void tav_main::onSceneLoading(kpl::Ruvo::ITavClientController&,
                              const kpl::Ruvo::TcpClientTav::IDownloadConfiguration& iDonwload) {
    kpl::Console::WriteLine(LoadingText(iDonwload.percentage()));
}

void tav_main::onSceneReady(kpl::Ruvo::ITavClientController&) {
    m_sceneReady = true;
    kpl::Profiler::Begin("Build Scene", true);
    try {
        m_resources.DestroyAllResources();
        demo();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
    kpl::Profiler::End(true);
}

void tav_main::onProjectFailed(kpl::Ruvo::ITavClientController&, const std::string& why) {
    m_projectFailure = why;
    kpl::Console::WriteLine("Error:the server's project cannot be used: " + platform::BoundLogText(why));
}

tav_main::ERunOutcome tav_main::runOutcome() const {
    if (m_sceneReady) return ERunOutcome::SceneReady;
    if (m_projectFailure) return ERunOutcome::ProjectFailed;
    if (m_loggedIn) return ERunOutcome::NoScene;
    if (m_refusal) return ERunOutcome::LoginRefused;
    return ERunOutcome::Unreachable;
}

std::string tav_main::runOutcomeText() const {
    const TavMainAccount& a = Account();
    const std::string server = platform::BoundLogText(a.host) + ":" + std::to_string(a.port);
    switch (runOutcome()) {
    case ERunOutcome::SceneReady: return {};
    case ERunOutcome::NoScene: return "logged in to " + server + ", but no scene was ready when the run ended";
    case ERunOutcome::ProjectFailed:
        return "logged in to " + server + ", but the server's project cannot be used, even as a fresh download (" +
               platform::BoundLogText(m_projectFailure.value_or(std::string())) + ")";
    case ERunOutcome::LoginRefused:
        if (m_refusal == EState::MaxClientsReached)
            return "the server " + server + " refused the login: it serves no further client (MaxClientsReached)";
        return "the server " + server + " refused the login of user '" + platform::BoundLogText(a.user) +
               "' (AuthenticationFailed); check user and password in the account file";
    case ERunOutcome::Unreachable:
        return "no connection to the server " + server + " during the run" +
               (m_lastError.empty() ? std::string() : " (" + platform::BoundLogText(m_lastError) + ")");
    }
    return {};
}

std::string ToString(tav_main::ERunOutcome e) {
    switch (e) {
    case tav_main::ERunOutcome::SceneReady: return "SceneReady";
    case tav_main::ERunOutcome::LoginRefused: return "LoginRefused";
    case tav_main::ERunOutcome::Unreachable: return "Unreachable";
    case tav_main::ERunOutcome::NoScene: return "NoScene";
    case tav_main::ERunOutcome::ProjectFailed: return "ProjectFailed";
    }
    return std::to_string(static_cast<int>(e));
}

void tav_main::demo() {
    try {
        kpl::Ruvo::SceneGraph::Scene* scene = m_tav ? m_tav->scene() : nullptr;
        if (!scene) {
            kpl::Console::WriteLine("tav_main: the session has no scene");
            return;
        }
        kpl::Console::WriteLine(scene->isGuiMapStyle ? "Map Interface" : "List Interface");
        for (const auto& [key, image] : scene->images) {
            if (!image) continue;
            if (image->data) m_resources.CreateTexture2D(image->id, std::span<const std::uint8_t>(*image->data));
            if (image->dataSelected)
                m_resources.CreateTexture2D(image->id + "_selected",
                                            std::span<const std::uint8_t>(*image->dataSelected));
        }
        kpl::Tree::Traverse(scene, 0);
        for (const auto& [key, nodes] : scene->components) kpl::Console::WriteLine(key);
        m_tav->QueryAllParametersValue();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}
