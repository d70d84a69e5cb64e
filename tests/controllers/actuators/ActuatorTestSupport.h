#pragma once
// Pieces of the actuator controller tests: the widgets' GUI system with the factory's
// creators and the stand-in editor panels installed, a scene with a logic data tunnel
// node and its real manager, a recording server client, and a scene controller that
// only holds the favourites being filled.
#include "tests/controllers/actuators/FakeEditorPanels.h"
#include "tests/scene/SceneTestSupport.h"
#include "tests/support/RecordingTavClientController.h"
#include "tests/support/TunnelResponder.h"
#include "tests/widgets/rows/CommandRowTestSupport.h"

#include "app/factory/vnFactoryCreators.h"
#include "link/LogicDataTunnelManager.h"
#include "services/vnFactory.h"
#include "services/vnIMainController.h"
#include "services/vnISceneController.h"
#include "services/vnUtility.h"
#include "toolkit/core/Factory.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplGui3dTavRowSwitchPro.h"
#include "widgets/rows/kplIGui3dTavRowSwitchProController.h"

#include <memory>
#include <string>
#include <vector>

namespace controllers_test {

using SG = kpl::Ruvo::SceneGraph;
using Scope = kpl::EProtocolDataFrameScope;

class FakeMainController final : public vnIMainController {
public:
    std::string randomAppID() const override { return appID; }
    kpl::Ruvo::LogicDataTunnelManager* logicDataTunnelManager() const override { return tunnel; }
    kpl::Stage::ResourcesManager* resources() const override { return nullptr; }
    engine::Color32 homeButtonColorA() const override { return {}; }
    void set_homeButtonColorA(engine::Color32) override {}
    engine::Color32 homeButtonColorB() const override { return homeColorB; }
    void set_homeButtonColorB(engine::Color32 c) override { homeColorB = c; }
    void coManagerHomeButton(bool on, float) override { homeBlinking = on; }
    WebPageManager* webPageManager() const override { return manager; }

    std::string appID = "app-1";
    kpl::Ruvo::LogicDataTunnelManager* tunnel = nullptr;
    // the app's web page manager, where a test gives one
    WebPageManager* manager = nullptr;
    // the home button's state as SetHomeState leaves it
    engine::Color32 homeColorB{};
    bool homeBlinking = false;
};

class FakeSceneController final : public vnISceneController {
public:
    SG::Favorites* currentFavoriteNode() const override { return favorites; }
    void set_currentFavoriteNode(SG::Favorites* node) override { favorites = node; }
    void AddFavoriteToCurrentNode(SG::Base* node) override { added.push_back(node); }
    void RefreshCurrentNode() override { ++refreshes; }

    SG::Favorites* favorites = nullptr;
    std::vector<SG::Base*> added;
    int refreshes = 0;
};

class ActuatorTest : public widgets_test::CommandRowFixture<widgets_test::WidgetsTest> {
protected:
    static constexpr std::uint32_t kTunnelId = 900;

    void SetUp() override {
        CommandRowFixture::SetUp();
        StartPanels();
        vnFactoryCreators::Install();
        vnFactory::InstallCreateTimer(CreateFake<FakeTimerPanel, kplIGui3dTavTimerProController>);
        vnFactory::InstallCreateForceTimer(CreateFake<FakeForceTimerPanel, kplIGui3dTavForceTimerProController>);
        kpl::Stage::Factory::InstallCreator("CreateEvent", AddFakeEventEditor);
        scene.logicDataTunnel = &tunnel;
        tunnel.reference = std::to_string(kTunnelId);
        manager = std::make_unique<kpl::Ruvo::LogicDataTunnelManager>(&tunnel, main.appID);
        main.tunnel = manager.get();
        vnUtility::set_tav_model(&main);
        sent = tunnel.onValueChangeCallback().Connect([this](SG::Base*, SG::EChanger changer) {
            if (changer == SG::EChanger::Model) written.push_back(tavtest::TunnelResponder::Read(tunnel.value()));
        });
        tav.sceneRoot = &scene;
    }
    void TearDown() override {
        sent.Reset();
        vnUtility::set_tav_model(nullptr);
        manager.reset();
        kpl::Stage::Factory::InstallCreator("CreateEvent", {});
        vnFactory::InstallCreateTimer({});
        vnFactory::InstallCreateForceTimer({});
        vnFactoryCreators::Uninstall();
        CommandRowFixture::TearDown();
    }

    // A switch row one unit wide and one row high at the top left of the view.
    kplIGui3dTavRowSwitchProController* NewSwitchRow() {
        kplIGui3dTavRowSwitchProController* row =
            MakeRow<kplGui3dTavRowSwitchPro>("switch", 1.0f, RowH(), kplGui3dItemEVisualStyle::RowStyle)
                .kplController();
        row->baseItemRow()->set_label("Hall light");
        row->Update();
        Frames(1);
        return row;
    }
    // A row of shell `Shell` one unit wide and one row high at the top left of the view,
    // labelled "Hall light".
    template <class Shell>
    auto* NewRowOf(const char* name) {
        auto* row = MakeRow<Shell>(name, 1.0f, RowH(), kplGui3dItemEVisualStyle::RowStyle).kplController();
        row->baseItemRow()->set_label("Hall light");
        row->Update();
        Frames(1);
        return row;
    }
    // A click on `item` through the input system.
    void Click(const kplIGui3dItem& item) {
        Frames(1);
        Script(std::to_string(static_cast<long>(world->time().frameCount) + 1) + " click " + Px(item) + "\n");
        Frames(3);
    }
    // A tap on the row's switch element, through the input system.
    void Tap(kplIGui3dTavRowSwitchProController& row) {
        Frames(1);
        Script(std::to_string(static_cast<long>(world->time().frameCount) + 1) + " click " +
               Px(*row.component()->item()) + "\n");
        Frames(3);
    }
    // A reply of the logic engine written by the server to the tunnel node.
    void Reply(const std::string& plugin, const std::string& reference, const tavtest::TunnelResponder::Parameters& p,
               const std::string& receiver = "app-1") {
        Server(tavtest::TunnelResponder::ResponseText(plugin, receiver, reference, "03/15/2024 08:00:00", p));
    }
    void Server(const std::string& text) {
        tunnel.SetValue(scene_test::MakeTextFrame(kTunnelId, Scope::Response, text));
    }

    SG::Scene scene;
    SG::LogicDataTunnel tunnel{&scene};
    std::unique_ptr<kpl::Ruvo::LogicDataTunnelManager> manager;
    FakeMainController main;
    FakeSceneController sceneController;
    tavtest::RecordingTavClientController tav;
    std::vector<tavtest::TunnelResponder::Message> written;
    kpl::ScopedConnection sent;
};

} // namespace controllers_test
