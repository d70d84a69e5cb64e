/*
 * Puts a scripted search in the place of the real one and builds the app's login screen around it,
 * so that tests decide what is found and when. A test queues answers on the fake, and the code
 * under test takes them out one poll at a time once it has started the search. Callbacks of the
 * screen are written to one shared event log, which lets a test check their order as well as their
 * number. The row helpers go from the screen to its open editor or settings page and give nothing
 * when none is open. Setup installs process-wide hooks, and teardown must take them out again.
 */
#pragma once
// Pieces of the connection editor, settings page and debug window tests: the login
// screen made by the app's factory with its real panels, over a settings database and
// preferences in a temporary user data folder, and a fake server search whose answers
// the test queues.
#include "tests/support/testing/LogCapture.h"
#include "tests/widgets/login/LoginTestSupport.h"

#include "app/factory/vnFactoryCreators.h"
#include "engine/Preferences.h"
#include "protocol/TavEvent.h"
#include "services/LoginDataModel.h"
#include "toolkit/core/kplIGui3dDropDownProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/login/kplGui3dTavLoginProController.h"
#include "widgets/login/kplGui3dTavLoginProPanels.h"
#include "widgets/login/kplGui3dTavServerSearch.h"
#include "widgets/login/kplIGui3dTavEditLoginProController.h"
#include "widgets/login/kplIGui3dTavLoginRowProController.h"
#include "widgets/rows/kplIGui3dTavCustomRowProController.h"

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace connection_test {

// A server search whose answers the test queues; it counts its starts and stops.
class FakeSearch final : public kplGui3dTavServerSearch::Source {
public:
    // Starting empties the queue, so an answer queued before the start is lost.
    void Start() override {
        ++starts;
        running = true;
        queue.clear();
    }
    // Waiting answers stay in the queue, but DequeueEvent hands out none of them until the search
    // runs, and a new Start drops them.
    void Stop() override {
        ++stops;
        running = false;
    }
    kpl::Ruvo::ITavEventPtr DequeueEvent() override {
        // Checked before the running state, so a failing search throws even when stopped or empty.
        // The queue is left as it was.
        if (failing) throw std::runtime_error("socket gone");
        if (!running || queue.empty()) return nullptr;
        auto e = queue.front();
        queue.pop_front();
        return e;
    }
    // Only the address varies between answers; the other fields are fixed because the tests tell
    // servers apart by address.
    void Answer(const std::string& address) {
        queue.push_back(std::make_shared<kpl::Ruvo::TavEventFound>(address, "TAV", "L1", "server"));
    }
    int starts = 0, stops = 0;
    bool running = false, failing = false;
    std::deque<kpl::Ruvo::ITavEventPtr> queue;
};

using Strings = std::vector<std::string>;

class ConnectionTest : public widgets_test::WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        connections = std::make_unique<login_test::SavedConnections>();
        engine::Preferences::Reset();
        // The fixture shares ownership of the fake, so its counters can still be read after the
        // panel that used it is gone.
        search = std::make_shared<FakeSearch>();
        kplGui3dTavServerSearch::Install(search);
        // The search gets a bare pointer to the fixture's clock, which is why TearDown has to
        // clear it before the fixture ends.
        kplGui3dTavServerSearch::set_clock(&clock);
        StartPanels();
        login_test::UseCameraAppArea();
        vnFactoryCreators::Install();
    }
    void TearDown() override {
        // The screen is let go first, while the creators, the search and the saved connections it
        // was built on are still in place.
        screenRef = nullptr;
        vnFactoryCreators::Uninstall();
        WidgetsTest::TearDown();
        kplGui3dTavServerSearch::Install(nullptr);
        kplGui3dTavServerSearch::set_clock(nullptr);
        engine::Preferences::Reset();
        // Last, so the settings database outlives the widgets that read it.
        connections.reset();
    }

    // Leaves the test with a new fake whose counts begin at zero; screens and rows from before
    // must not be used again. The event log is cleared by hand because neither SetUp nor TearDown
    // touches it.
    void Restart() {
        TearDown();
        SetUp();
        events.clear();
    }
    // A second call replaces the screen held by the fixture. The handlers write to the fixture's
    // log, so events of successive screens end up in the same list.
    kplGui3dTavLoginProController& NewScreen() {
        screenRef = vnFactory::CreateTavLogin();
        auto* screen = dynamic_cast<kplGui3dTavLoginProController*>(screenRef.get());
        EXPECT_NE(nullptr, screen);
        screen->onSaveAccount() += [this](kplIGui3dTavLoginProController*) { events.push_back("save"); };
        screen->onRemoveLogin() += [this](kplIGui3dTavLoginProController*) { events.push_back("remove"); };
        screen->onEditSetting() += [this](kplIGui3dTavLoginProController*) { events.push_back("edit setting"); };
        return *screen;
    }
    static kplGui3dTavLoginProPanels& Panels(const kplGui3dTavLoginProController& screen) {
        return dynamic_cast<kplGui3dTavLoginProPanels&>(*screen.panels());
    }
    // The rows of the open editor or settings page.
    static std::vector<kplIGui3dTavCustomRowProController*> Rows(const kplGui3dTavLoginProController& screen) {
        std::vector<kplIGui3dTavCustomRowProController*> out;
        // Children of other types are skipped, so an index into the result counts custom rows
        // only.
        if (kplIGui3dTavEditLoginProController* panel = Panels(screen).editLogin())
            for (kplIGui3dBaseController* c : panel->children())
                if (auto* row = dynamic_cast<kplIGui3dTavCustomRowProController*>(c)) out.push_back(row);
        return out;
    }
    static Strings Kinds(const kplGui3dTavLoginProController& screen) {
        Strings out;
        for (auto* row : Rows(screen)) out.push_back(ToString(row->rowType()));
        return out;
    }
    static Strings Names(const kplGui3dTavLoginProController& screen) {
        Strings out;
        for (auto* row : Rows(screen)) out.push_back(row->item()->name());
        return out;
    }
    // Gives the first row with that item name, or null when there is none or no page is open.
    static kplIGui3dTavCustomRowProController* RowOf(const kplGui3dTavLoginProController& screen,
                                                     const std::string& name) {
        for (auto* row : Rows(screen))
            if (row->item()->name() == name) return row;
        return nullptr;
    }
    // The pop-up's back arrow: raises its back event and closes it at the end of the frame.
    void Back(const kplGui3dTavLoginProController& screen) {
        // Without an open pop-up only the frames run. The second frame lets the caller see the
        // screen after the closing is complete.
        if (kplIGui3dTavPopUpProController* popUp = Panels(screen).popUpEdit()) popUp->ClosePopUp(true);
        Frames(2);
    }

    std::unique_ptr<login_test::SavedConnections> connections;
    std::shared_ptr<FakeSearch> search;
    kplControllerRef<kplIGui3dTavLoginProController> screenRef;
    Strings events;
};

} // namespace connection_test
