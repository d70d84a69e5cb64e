#pragma once
// kplRuvoSceneController: the root of the floor-plan client. It builds the classic
// saved-connection list from the settings database (favourites first, then the others,
// each group by name; the built-in "Live Demo" connection when nothing is stored), the
// connection status client with its session driver, and the floor-plan scene whenever
// the driver reports an up-to-date project database. Every change the user makes in the
// list is stored at once: LOGIN (its password in the protected form of the settings
// database), LOGINRESOURCES (colours as RRGGBBAA, the picture as PNG) and, once a
// connection brought its database up to date, LOGINRESOLVE {"serial", "ip"}. An edit
// keeps the row's LOGINRESOLVE row (a rename moves it) only when host and user stay as
// they were; a changed host or user drops it, as a removal does. A new row never takes
// over a LOGINRESOLVE row left under its name.
//
// Until the floor-plan scene is installed (set_scenePlantFactory), a database-ready
// report only writes one log line naming the file and the user, and the list stays.
// A scene whose build fails is dropped: the connection stops, the list comes back and
// the status label shows the failure's message in the error colour.
//
// Every handler catches what fails inside it and logs it.
//
// process-wide: the plant factory, because tests install it once for every controller.
#include "engine/Handle.h"
#include "floorplan/client/DriverTav.h"
#include "floorplan/client/kplIRuvoSceneController.h"
#include "floorplan/client/kplIRuvoScenePlantController.h"
#include "platform/Delegate.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine
class kplIGui3dLogin2ItemController;
class kplLogin2ItemProperties;
class kplRuvoClient;

class kplRuvoSceneController final : public kplIRuvoSceneController {
public:
    // Adds the floor-plan scene to its new object and returns its controller (none:
    // nothing was added). Process-wide; none installed: no scene is built.
    using ScenePlantFactory = std::function<kplIRuvoScenePlantController*(engine::SceneObject& object)>;
    static void set_scenePlantFactory(ScenePlantFactory factory);

    // The most the list is wide, in world units.
    static constexpr float kMaxListWidth = 1.5f;

    kplRuvoSceneController() = default;
    ~kplRuvoSceneController() override;
    kplRuvoSceneController(const kplRuvoSceneController&) = delete;
    kplRuvoSceneController& operator=(const kplRuvoSceneController&) = delete;

    void Init(engine::Transform* parent);
    void Term();

    kplIGui3dLogin2Controller* login() const override;
    kplIRuvoClientController* client() const override;
    bool autoConnect() const override { return m_bAutoConnect; }
    void set_autoConnect(bool v) override { m_bAutoConnect = v; }
    void ConnectFirstFavoriteLogin() override;
    void BuildDemoScene() override;

    // The row connected automatically: set only when exactly one favourite is stored.
    kplIGui3dLogin2ItemController* firstFavoriteLogin() const { return m_firstFavoriteLogin; }
    // The floor-plan scene shown, none while there is none.
    kplIRuvoScenePlantController* scene() const { return m_sceneObject ? m_scene : nullptr; }
    kplRuvoClient* clientComponent() const;

    // The LOGINRESOLVE text of the driver's present connection.
    static std::string ResolveData(const kpl::Ruvo::DriverTav& driver);

private:
    void fill_list();
    void place_list();
    void store_row(kplIGui3dLogin2ItemController* row);
    // list callbacks
    void onAdd(kplIGui3dLogin2Controller* sender, kplIGui3dLogin2ItemController* row);
    void onRemove(kplIGui3dLogin2Controller* sender, kplIGui3dLogin2ItemController* row);
    void onChanged(kplIGui3dLogin2Controller* sender, kplIGui3dLogin2ItemController* row,
                   const kplLogin2ItemProperties& oldProperties);
    void onFavorite(kplIGui3dLogin2Controller* sender, kplIGui3dLogin2ItemController* row);
    void onStartLogin(kplIGui3dLogin2Controller* sender, kplIGui3dLogin2ItemController* row);
    void onStopLogin(kplIGui3dLogin2Controller* sender, kplIGui3dLogin2ItemController* row);
    // driver callbacks
    void onStart(kpl::Ruvo::DriverTav& sender);
    void onDownloadingDb(kpl::Ruvo::DriverTav& sender, const kpl::Ruvo::DriverTav::IDownloadConfiguration& iDonwload);
    void onDbReady(kpl::Ruvo::DriverTav& sender, const std::string& strDbFile, const std::string& strUser);
    void onRefresh(kpl::Ruvo::DriverTav& sender);
    void onFrame(kpl::Ruvo::DriverTav& sender, const kpl::Ruvo::IFrame& iFrame);
    // the floor-plan scene
    void build_scene(const std::string& dbFile, const std::string& user);
    void destroy_scene();
    void onEndBuild(kplIRuvoScenePlantController& sender);
    void onLogout(kplIRuvoScenePlantController& sender);
    // A failed build: the scene goes, the connection stops, the list comes back and the
    // status label shows the failure in the error colour.
    void onBuildFailed(kplIRuvoScenePlantController& sender, const std::string& message);
    kplIGui3dLogin2ItemController* current_row() const;

    kplIGui3dLogin2ItemController* m_firstFavoriteLogin = nullptr;
    engine::Transform* m_parent = nullptr;
    engine::Handle<kplRuvoClient> m_client;
    engine::Handle<engine::SceneObject> m_clientObject;
    kplIRuvoScenePlantController* m_scene = nullptr;
    engine::Handle<engine::SceneObject> m_sceneObject;
    kplIGui3dLogin2Controller* m_loginView = nullptr;
    engine::Handle<engine::SceneObject> m_loginObject;
    bool m_bAutoConnect = false;
    kpl::ScopedConnection m_screenChanged;
    bool m_subscribed = false;
};
