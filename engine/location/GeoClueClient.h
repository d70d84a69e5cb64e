#pragma once
// engine::GeoClueClient: the location client of a desktop Linux, on GeoClue 2 (the
// org.freedesktop.GeoClue2 service of the system message bus, on a connection of the
// client's own). Every GLib call runs on a thread of the client's own, in a main context
// of its own; the listener is called there.
//
// Open answers Missing where there is no system bus or no GeoClue on it (neither running
// nor startable), Refused where GeoClue offers this app no accuracy (location turned off
// for it), else Available. Start asks GeoClue for a client with the accuracy level the
// wanted accuracy needs and the update distance: a refusal (access denied by GeoClue's
// agent) is answered Refused, any other error is a failure; each location GeoClue
// reports is a reading. Stop ends the client. Destruction ends the thread: no listener
// call comes after it.
//
// Main thread (its operations hand their work to the client's thread).
#include "engine/PlatformLocationService.h"

#include <memory>
#include <string>

namespace engine {

class GeoClueClient final : public ILocationClient {
public:
    // `desktopId`: the app's identifier, which GeoClue's agent and settings know it by.
    explicit GeoClueClient(std::string desktopId);
    ~GeoClueClient() override;
    GeoClueClient(const GeoClueClient&) = delete;
    GeoClueClient& operator=(const GeoClueClient&) = delete;

    void Open(Listener& listener) override;
    void Start(float desiredAccuracyInMeters, float updateDistanceInMeters) override;
    void Stop() override;

    struct Impl;

private:
    std::unique_ptr<Impl> m;
};

} // namespace engine
