#pragma once
// The receiver side of a beacon scanner: events for scan start and stop, the set of
// beacons in range changing, a beacon arriving and a beacon going out of range. The
// sender of every event is the receiver. A beacon is a handle of an engine object that
// stands for it; the receiver passes it on without looking into it.
#include "engine/Handle.h"
#include "engine/Object.h"
#include "platform/Delegate.h"

#include <vector>

class kplIIBeaconReceiverController;

using kplBeacon = engine::Handle<engine::Object>;
using kplOnBeaconScanStartCallback = kpl::Delegate<void(kplIIBeaconReceiverController* sender)>;
using kplOnBeaconScanStopCallback = kpl::Delegate<void(kplIIBeaconReceiverController* sender)>;
using kplOnBeaconRangeChangedCallback =
    kpl::Delegate<void(kplIIBeaconReceiverController* sender, const std::vector<kplBeacon>& beacons)>;
using kplOnBeaconArrivedCallback = kpl::Delegate<void(kplIIBeaconReceiverController* sender, kplBeacon beacon)>;
using kplOnBeaconOutOfRangeCallback = kpl::Delegate<void(kplIIBeaconReceiverController* sender, kplBeacon beacon)>;

class kplIIBeaconReceiverController {
public:
    virtual ~kplIIBeaconReceiverController() = default;
    virtual kplOnBeaconScanStartCallback& onScanStart() = 0;
    virtual void set_onScanStart(kplOnBeaconScanStartCallback callback) = 0;
    virtual kplOnBeaconScanStopCallback& onScanStop() = 0;
    virtual void set_onScanStop(kplOnBeaconScanStopCallback callback) = 0;
    virtual kplOnBeaconRangeChangedCallback& onRangeChangedCallback() = 0;
    virtual void set_onRangeChangedCallback(kplOnBeaconRangeChangedCallback callback) = 0;
    virtual kplOnBeaconArrivedCallback& onArrivedCallback() = 0;
    virtual void set_onArrivedCallback(kplOnBeaconArrivedCallback callback) = 0;
    virtual kplOnBeaconOutOfRangeCallback& onOutOfRangeCallback() = 0;
    virtual void set_onOutOfRangeCallback(kplOnBeaconOutOfRangeCallback callback) = 0;
    // Raise onScanStart / onScanStop; they start and stop nothing else.
    virtual void Start() = 0;
    virtual void Stop() = 0;
};
