#pragma once
// kpl::Stage::TavSceneController: the direct-connection scene's controller. Init adds a
// session client (kpl::Stage::TavClient, through kpl::Stage::Factory::CreateTavClient) to
// the host's object and joins its session's progress (logged as tav_main logs it). It
// starts no session: it serves whatever session is started on that client. When a scene
// is ready it empties its texture cache, makes textures from the scene's pictures and
// builds a menu "tAv" (the classic menu, top left) with one button per top-level node
// showing the node's first icon; the menu of the scene before is destroyed first. A
// node without icons ends the menu there with one log line (the buttons before it
// stay). Term empties the texture cache. Main thread only.
#include "engine/Handle.h"
#include "extras/ITavSceneController.h"
#include "link/ITavClientController.h"
#include "toolkit/core/ResourcesManager.h"

#include <string>

namespace engine {
class Component;
class SceneObject;
} // namespace engine

class kplIGui3dMenuProController;

namespace kpl::Stage {

class TavSceneController final : public ITavSceneController {
public:
    using EState = kpl::Ruvo::tcp_client::EState;

    TavSceneController() = default;
    ~TavSceneController() override;
    TavSceneController(const TavSceneController&) = delete;
    TavSceneController& operator=(const TavSceneController&) = delete;

    void Init(engine::Component* host);
    void Term();

    // Session handlers.
    void onInfo(kpl::Ruvo::ITavClientController& sender, EState eState, const std::string& strInfo);
    void onError(kpl::Ruvo::ITavClientController& sender, EState eState, const std::string& strInfo);
    void onSceneReady(kpl::Ruvo::ITavClientController& sender);
    void onSceneLoading(kpl::Ruvo::ITavClientController& sender,
                        const kpl::Ruvo::TcpClientTav::IDownloadConfiguration& iDonwload);

    // The session (none before Init or once the client is gone), the texture cache and
    // the current menu (none before the first ready scene).
    kpl::Ruvo::ITavClientController* session() const;
    const ResourcesManager& resources() const { return m_resources; }
    kplIGui3dMenuProController* menu() const;

private:
    void demo();
    void release_session();

    engine::Component* m_mono = nullptr;
    kpl::Ruvo::ITavClientController* m_tav = nullptr;
    ResourcesManager m_resources;
    engine::Handle<engine::Component> m_client;
    kplIGui3dMenuProController* m_menu = nullptr;
    engine::Handle<engine::SceneObject> m_menuObject;
};

} // namespace kpl::Stage
