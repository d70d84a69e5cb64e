#pragma once
// tav_main: the root script of the direct-connection test build. When its object is
// made it prepares the settings database, starts the GUI system and the classic GUI
// system and adds a session client (kpl::Stage::TavClient) to its own object; when it
// starts it connects at once to the fixed server account (a deployment setting, see
// TavMainAccount). It reports the session's progress in the log and, when a scene is
// ready, loads the scene's pictures as textures, writes the scene graph and the
// component keys to the log and asks the server for every value. It keeps how the
// session went (runOutcome), which the executable turns into its exit status. When a
// built-in resource is missing (engine::RequiredResources) it makes no session.
//
// process-wide: the account read at start, because the process runs one entry scene.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "extras/TavMainAccount.h"
#include "link/ITavClientController.h"
#include "toolkit/core/ResourcesManager.h"

#include <optional>
#include <string>

namespace kpl::Stage {
class TavClient;
} // namespace kpl::Stage

class tav_main : public engine::Component {
public:
    using EState = kpl::Ruvo::tcp_client::EState;

    // How the session went so far: a scene was ready (what the scene exists for); else
    // the server's project could not be used (even as a fresh download); else it logged
    // in but no scene became ready; else the server refused the login; else no login
    // answer came at all.
    enum class ERunOutcome { SceneReady, LoginRefused, Unreachable, NoScene, ProjectFailed };

    tav_main() = default;

    // The account the next tav_main connects with (set by the executable at start-up).
    static void set_account(TavMainAccount account);
    static const TavMainAccount& account();

    // Session handlers.
    void onInfo(kpl::Ruvo::ITavClientController& sender, EState eState, const std::string& strInfo);
    void onError(kpl::Ruvo::ITavClientController& sender, EState eState, const std::string& strInfo);
    void onSceneReady(kpl::Ruvo::ITavClientController& sender);
    void onProjectFailed(kpl::Ruvo::ITavClientController& sender, const std::string& why);
    void onSceneLoading(kpl::Ruvo::ITavClientController& sender,
                        const kpl::Ruvo::TcpClientTav::IDownloadConfiguration& iDonwload);

    // "Loading <n> %": n is the fraction times 100, cut towards zero.
    static std::string LoadingText(float percentage);

    ERunOutcome runOutcome() const;
    // One line saying why the run did not reach a ready scene (empty when it did).
    std::string runOutcomeText() const;

    // The session (none when the set-up failed) and the scene's textures.
    kpl::Ruvo::ITavClientController* session() const { return m_tav; }
    const kpl::Stage::ResourcesManager& resources() const { return m_resources; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void demo();

    // The session of the client component on this object. It is the concrete
    // controller: the scene and the value query are not on the interface yet.
    kpl::Ruvo::ITavClientController* m_tav = nullptr;
    engine::Handle<kpl::Stage::TavClient> m_client;
    kpl::Stage::ResourcesManager m_resources;

    // What the session reported, for runOutcome.
    bool m_noDataFolder = false; // the data folder cannot be used: no session
    bool m_sceneReady = false;
    std::optional<std::string> m_projectFailure; // why the project could not be used
    bool m_loggedIn = false;
    std::optional<EState> m_refusal;
    std::string m_lastError;
};

std::string ToString(tav_main::ERunOutcome e);
