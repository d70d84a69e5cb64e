#pragma once
// kplIBeaconReceiverController: the receiver's events and the entry points a beacon
// scanner calls. No scanner is built in: at creation the controller logs "MUST BE
// IMPLEMENTED" to the engine's error log, and its events fire only through the entry
// points and Start / Stop, each only when its event has subscribers.
#include "services/kplIIBeaconReceiverController.h"

#include <vector>

class kplIBeaconReceiverController final : public kplIIBeaconReceiverController {
public:
    kplOnBeaconScanStartCallback& onScanStart() override { return m_onScanStart; }
    void set_onScanStart(kplOnBeaconScanStartCallback callback) override { m_onScanStart = std::move(callback); }
    kplOnBeaconScanStopCallback& onScanStop() override { return m_onScanStop; }
    void set_onScanStop(kplOnBeaconScanStopCallback callback) override { m_onScanStop = std::move(callback); }
    kplOnBeaconRangeChangedCallback& onRangeChangedCallback() override { return m_onRangeChangedCallback; }
    void set_onRangeChangedCallback(kplOnBeaconRangeChangedCallback callback) override {
        m_onRangeChangedCallback = std::move(callback);
    }
    kplOnBeaconArrivedCallback& onArrivedCallback() override { return m_onArrivedCallback; }
    void set_onArrivedCallback(kplOnBeaconArrivedCallback callback) override {
        m_onArrivedCallback = std::move(callback);
    }
    kplOnBeaconOutOfRangeCallback& onOutOfRangeCallback() override { return m_onOutOfRangeCallback; }
    void set_onOutOfRangeCallback(kplOnBeaconOutOfRangeCallback callback) override {
        m_onOutOfRangeCallback = std::move(callback);
    }
    void Start() override;
    void Stop() override;

    // Entry points of the scanner.
    void kpl_OnBeaconArrived(kplBeacon beacon);
    void kpl_OnBeaconOutOfRange(kplBeacon beacon);
    void kpl_OnBeaconRangeChanged(const std::vector<kplBeacon>& beacons);

    void onAwake();
    void onDestroy() {}

private:
    kplOnBeaconScanStartCallback m_onScanStart;
    kplOnBeaconScanStopCallback m_onScanStop;
    kplOnBeaconRangeChangedCallback m_onRangeChangedCallback;
    kplOnBeaconArrivedCallback m_onArrivedCallback;
    kplOnBeaconOutOfRangeCallback m_onOutOfRangeCallback;
};
