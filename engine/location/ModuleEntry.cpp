// The entry point of the location module (engine/LocationService.cpp loads it).
#include "engine/location/GeoClueClient.h"

extern "C" __attribute__((visibility("default"))) engine::ILocationClient* tav_location_client(const char* desktopId) {
    return new engine::GeoClueClient(desktopId ? desktopId : "");
}
