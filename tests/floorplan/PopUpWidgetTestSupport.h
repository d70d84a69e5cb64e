#pragma once
// The floor-plan widgets that open a classic control: taps, presses and drags on the
// opened control, the writes the fake connection received and a recorder that notes
// what it is given.
#include "tests/floorplan/WidgetTestSupport.h"

#include "scene/kplIRecorder.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <string>
#include <utility>
#include <vector>

namespace floorplan_test {

using Note = std::pair<std::uint32_t, std::string>;

class PopUpWidgetTest : public WidgetTest {
protected:
    const std::vector<tavtest::RecordingTavCommands::Sent>& Sent() const { return client.session->commands.sent; }
    std::size_t Writes() const { return Sent().size(); }
    void Tap(kplRuvoWidgetFrame& w) { Click(Item(w)); }
    // The pixel at fraction `f` of an item's width, on its middle line.
    static std::string Along(const kplIGui3dItem& item, float f) {
        const engine::Bounds b = item.bounds();
        return Px(engine::Vector3{b.min().x + f * b.size().x, b.center().y, b.center().z});
    }
    // A press at fraction `from` of the item, moves to `to` and a release there.
    void Drag(const kplIGui3dItem& item, float from, float to) {
        const std::string a = Along(item, from), m = Along(item, (from + to) / 2), b = Along(item, to);
        Play("1 mouse move " + a + "\n2 mouse down 0 " + a + "\n3 mouse move " + m + "\n4 mouse move " + b +
                 "\n5 mouse up 0 " + b + "\n",
             7);
    }
    static bool RegionShown() {
        kplIGui3dBaseController* region = kplGui3dSystem::modalRegion();
        return region && region->item() && region->item()->isActiveInHierarchy();
    }
    // A click on the modal region, away from every control (the lower left corner).
    void TapRegion() { Play("1 click 4 4\n", 4); }
};

} // namespace floorplan_test
