#pragma once
// The irrigation zone row's interface: one entry of an irrigation programme. The user
// picks the zone, edits the watering duration and the days together in the date-time
// picker (minutes and seconds), switches the entry on or off, switches the chosen zone by
// hand and deletes the entry. The row only holds and shows the values: duration and days
// raise nothing, and the owner reads the entry back with GetData. The event-list
// widgets' library (widgets/events) implements it.
#include "platform/Delegate.h"
#include "scene/OrderedMap.h"
#include "services/GardenModel.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <string>

class kplIGui3dRowGardenProController;

using kplGui3dRowGardenProControllerEvent = kpl::Delegate<void(kplIGui3dRowGardenProController* sender)>;

// Zone reference -> zone name, walked in the order the references were first added; a
// repeated reference is kept once (add keeps the first).
using kplGui3dRowGardenZones = kpl::Ruvo::OrderedMap<std::string, std::string>;

class kplIGui3dRowGardenProController : public virtual kplIGui3dBaseController {
public:
    // A click on the manual button, after the state flipped.
    virtual kplGui3dRowGardenProControllerEvent& onManualStateStateChange() = 0;
    // Every change of the zone selection.
    virtual kplGui3dRowGardenProControllerEvent& onZoneChange() = 0;
    virtual kplGui3dRowGardenProControllerEvent& onDeleteClicked() = 0;
    // Writing refills the zone drop-down with the names in order and selects the first
    // (a non-empty map raises onZoneChange).
    virtual const kplGui3dRowGardenZones& zones() const = 0;
    virtual void set_zones(const kplGui3dRowGardenZones& zones) = 0;
    // The selected index into zones, -1 for none.
    virtual int selectedZone() const = 0;
    // Writing shows the state on the manual button and raises nothing.
    virtual bool manualState() const = 0;
    virtual void set_manualState(bool value) = 0;
    // (selected zone, days mask as stored, enabled, duration).
    virtual GardenModel GetData() const = 0;
    // Shows an entry; with `firstCreation` the duration shows the placeholder "hh:mm"
    // (`useMinutes`) or "mm:ss" instead of its minutes and seconds.
    virtual void SetData(const GardenModel& data, bool firstCreation, bool useMinutes) = 0;
};
