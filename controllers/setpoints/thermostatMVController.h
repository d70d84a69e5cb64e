#pragma once
// thermostatMVController: the tuner controller for a Thermostat node (a temperature
// set-point); what differs from a tuner is tabled in tunerMVController.h.
#include "controllers/setpoints/tunerMVController.h"

class thermostatMVController final : public tunerMVController {
public:
    thermostatMVController(kpl::Ruvo::SceneGraph::Thermostat* thermostatNode, kpl::Ruvo::ITavClientController* tav,
                           kplIGui3dTavRowTunerProController* thermostatGfx, vnISceneController* sceneController);

    kpl::Ruvo::SceneGraph::Thermostat* ThermostatNode() const;
    kplIGui3dTavRowTunerProController* ThermostatGfx() const { return TunerGfx(); }
};
