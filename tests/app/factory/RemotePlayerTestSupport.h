#pragma once
// What the media player panel's tests share: the app's widget factory on the widgets'
// GUI system of a 1080 x 1920 screen, a panel made by the factory, a host that records
// the panel's 17 events, and scripted taps.
#include "tests/widgets/WidgetsTestSupport.h"

#include "app/factory/vnFactoryCreators.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "services/vnFactory.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "widgets/media/kplGui3dTavRemotePlayerProController.h"

#include <string>
#include <vector>

namespace remoteplayer_test {

// The media controller's part: every event the panel raises, as a line, with the state
// a handler reads.
struct RecordingHost {
    std::vector<std::string> events;
    void Attach(kplGui3dTavRemotePlayerProController& panel) {
        auto plain = [this](kplGui3dTavRemotePlayerProEvent& event, std::string name) {
            event += [this, name] { events.push_back(name); };
        };
        plain(panel.onPlayerButtonClicked(), "player");
        plain(panel.onNextButtonClicked(), "next");
        plain(panel.onPreviousButtonClicked(), "previous");
        plain(panel.onBrowseButtonClicked(), "browse");
        plain(panel.onBrowseBackButtonClicked(), "browseBack");
        plain(panel.onMediaControlButtonClicked(), "mediaControl");
        panel.onMediaControllerSelected() += [this](int id, bool selected) {
            events.push_back("selected " + std::to_string(id) + (selected ? " true" : " false"));
        };
        panel.onBrowseRowClicked() += [this](int id) { events.push_back("row " + std::to_string(id)); };
        panel.onVolumeSliderValueChange() +=
            [this, &panel] { events.push_back("volume " + std::to_string(static_cast<int>(panel.volumeSlider()))); };
        panel.onMuteValueChange() +=
            [this, &panel] { events.push_back(std::string("mute ") + (panel.muteValue() ? "true" : "false")); };
        panel.onPlayerChangeState() += [this, &panel] { events.push_back("state " + ToString(panel.playerState())); };
        panel.onPlayerChangeMode() += [this, &panel] { events.push_back("mode " + ToString(panel.playerMode())); };
        panel.onItemSelectedChange() +=
            [this, &panel] { events.push_back("item " + std::to_string(panel.itemSelected())); };
        plain(panel.onRefreshPlayerInfo(), "refresh");
        plain(panel.onRefreshPlayerSelectedChange(), "refreshSelected");
        plain(panel.onServicesButtonClicked(), "services");
    }
    std::vector<std::string> Take() { return std::exchange(events, {}); }
};

class RemotePlayerTest : public widgets_test::WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        vnFactoryCreators::Install();
        StartPanels(true, Fx());
        vnUtility::set_useFX(Fx() != 0);
        vnScreen::SetAppWidth(2.f * 1080 / 1920, false);
        vnScreen::SetAppHeight(2, false);
    }
    void TearDown() override {
        vnFactoryCreators::Uninstall();
        WidgetsTest::TearDown();
    }
    virtual int Fx() const { return 0; }
    // A panel made by the factory, with the recording host attached (after the panel's
    // first refresh, as the media controller is).
    kplGui3dTavRemotePlayerProController& NewPanel() {
        auto* panel =
            dynamic_cast<kplGui3dTavRemotePlayerProController*>(vnFactory::CreateRemotePlayer("player").get());
        host.Attach(*panel);
        return *panel;
    }
    std::string At(int n = 1) const { return std::to_string(static_cast<long>(world->time().frameCount) + n); }
    void TapAt(const engine::Vector3& p) {
        Frames(1);
        Script(At() + " click " + Px(p) + "\n");
        Frames(3);
    }
    void Tap(const kplIGui3dBaseController* part) {
        ASSERT_NE(part, nullptr);
        TapAt(part->item()->bounds().center());
    }

    RecordingHost host;
};

} // namespace remoteplayer_test
