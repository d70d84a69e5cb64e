/*
 * Wraps the component factory in a callback that a plant scene can call for each placement, and
 * records the widget found on each button's scene object. Tests pass Creator() to the scene and
 * afterwards search the list by type or name. The callback and the tests share one WidgetCreator,
 * so it has to outlive the scene's use of the callback.
 */
#pragma once
// The component factory as the widget screens use it: each placement through
// kplRuvoComponentFactory, the widgets it made kept in order, a time widget given the
// test's clock. (It includes the widgets, which the screens name.)
#include "engine/SceneObject.h"
#include "floorplan/client/kplRuvoComponentFactory.h"
#include "floorplan/client/kplRuvoScenePlantController.h"
#include "floorplan/widgets/kplRuvoBarGraph.h"
#include "floorplan/widgets/kplRuvoChart.h"
#include "floorplan/widgets/kplRuvoColor.h"
#include "floorplan/widgets/kplRuvoCombo.h"
#include "floorplan/widgets/kplRuvoDatePicker.h"
#include "floorplan/widgets/kplRuvoDummy.h"
#include "floorplan/widgets/kplRuvoDynamic.h"
#include "floorplan/widgets/kplRuvoGoTo.h"
#include "floorplan/widgets/kplRuvoHDScenario.h"
#include "floorplan/widgets/kplRuvoInfoColor.h"
#include "floorplan/widgets/kplRuvoInfoText.h"
#include "floorplan/widgets/kplRuvoInfoTextColor.h"
#include "floorplan/widgets/kplRuvoLabel.h"
#include "floorplan/widgets/kplRuvoLock.h"
#include "floorplan/widgets/kplRuvoOpenBrowser.h"
#include "floorplan/widgets/kplRuvoPulse.h"
#include "floorplan/widgets/kplRuvoRemoteScenario.h"
#include "floorplan/widgets/kplRuvoSeat.h"
#include "floorplan/widgets/kplRuvoSeeker.h"
#include "floorplan/widgets/kplRuvoShutter.h"
#include "floorplan/widgets/kplRuvoSlider.h"
#include "floorplan/widgets/kplRuvoSwitch.h"
#include "floorplan/widgets/kplRuvoThermoWeek.h"
#include "floorplan/widgets/kplRuvoThermostat.h"
#include "floorplan/widgets/kplRuvoTime.h"
#include "floorplan/widgets/kplRuvoTuner.h"
#include "floorplan/widgets/kplRuvoVRScenario.h"
#include "floorplan/widgets/kplRuvoVideoStream.h"
#include "floorplan/widgets/kplRuvoWThermostat.h"
#include "floorplan/widgets/kplRuvoWidgetDimmer.h"
#include "floorplan/widgets/kplRuvoWidgetFrame.h"
#include "floorplan/widgets/kplRuvoYearTimer.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/kplIGui3dItem.h"

#include <vector>

namespace floorplan_test {

struct WidgetCreator {
    // Plain pointers that own nothing: they are good only while the scene's objects live, and
    // nothing here removes an entry.
    std::vector<kplRuvoWidgetFrame*> widgets;
    // Optional; when null, a time widget keeps the clock it has.
    const platform::IClock* clock = nullptr;

    kplRuvoScenePlantController::ComponentCreator Creator() {
        // Captures this, so the object must not be moved or copied away, and the clock is read
        // when a component is made, not when Creator is called.
        return [this](kplRuvoScenePlantController& scene,
                      const kplRuvoScenePlantController::ComponentRequest& r) -> kplIGui3dButtonController* {
            kplIGui3dButtonController* b = kplRuvoComponentFactory::Create(scene, r);
            // A null button, item or object ends in a null widget below, so nothing is recorded.
            engine::SceneObject* object = b && b->item() ? b->item()->gameObject() : nullptr;
            if (kplRuvoWidgetFrame* w = object ? object->GetComponent<kplRuvoWidgetFrame>() : nullptr) {
                if (auto* time = dynamic_cast<kplRuvoTime*>(w); time && clock) time->set_clock(clock);
                widgets.push_back(w);
            }
            // The factory's result goes back unchanged, null included.
            return b;
        };
    }
};

} // namespace floorplan_test
