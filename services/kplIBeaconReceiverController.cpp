/*
 * Passes each scanner call and each Start or Stop on to the matching event, with this controller
 * as the sender; an event without a subscriber is skipped.
 */
#include "services/kplIBeaconReceiverController.h"

#include "engine/Log.h"

void kplIBeaconReceiverController::Start() {
    if (m_onScanStart) m_onScanStart(this);
}

void kplIBeaconReceiverController::Stop() {
    if (m_onScanStop) m_onScanStop(this);
}

void kplIBeaconReceiverController::kpl_OnBeaconArrived(kplBeacon beacon) {
    if (m_onArrivedCallback) m_onArrivedCallback(this, beacon);
}

void kplIBeaconReceiverController::kpl_OnBeaconOutOfRange(kplBeacon beacon) {
    if (m_onOutOfRangeCallback) m_onOutOfRangeCallback(this, beacon);
}

// The list goes on by reference, so a subscriber that wants it after the call must copy it.
void kplIBeaconReceiverController::kpl_OnBeaconRangeChanged(const std::vector<kplBeacon>& beacons) {
    if (m_onRangeChangedCallback) m_onRangeChangedCallback(this, beacons);
}

void kplIBeaconReceiverController::onAwake() { engine::Log::Error("MUST BE IMPLEMENTED"); }
