#pragma once
// Pieces of the thermostat widgets' tests: what the fake session was asked to write,
// the tap beside an open editor (on the modal region), and a recorder that notes.
#include "tests/floorplan/WidgetTestSupport.h"

#include "engine/Transform.h"
#include "scene/kplIRecorder.h"

#include <string>
#include <utility>
#include <vector>

namespace floorplan_test {

class ThermostatTest : public WidgetTest {
protected:
    using Sent = tavtest::RecordingTavCommands::Sent;
    const std::vector<Sent>& Writes() const { return client.session->commands.sent; }
    // The modal region under an open editor is tapped: it hides and calls its owner.
    static void TapBeside() {
        kplIGui3dItem* region = kplGui3dSystem::modalRegion()->item();
        ASSERT_TRUE(region->gameObject()->active()) << "no editor is open";
        region->selectionCallbacks()->onClickedCallback()(nullptr);
    }
    static bool RegionShown() { return kplGui3dSystem::modalRegion()->item()->gameObject()->active(); }
    // Show, then three hosts to a row, so that every host is on the upright screen.
    template <class W>
    W& Put(const Placement& p) {
        W& w = Show<W>(p);
        const int n = m_put++;
        Item(w).transform()->set_localPosition({-0.4f + 0.35f * (n % 3), 0.8f - 0.35f * (n / 3), 0});
        return w;
    }

private:
    int m_put = 0;
};

} // namespace floorplan_test
