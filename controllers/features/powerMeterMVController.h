#pragma once
// powerMeterMVController: a PowerMeter node on the power-meter row: the active power (an Info or a
// Tuner sub-node) as a formatted text and as the gauge against maxPower, the energy as a text, and
// a button for each of its power and energy charts, each opening its own chart pop-up
// (vnChartPopUp, with its own timer, pulse and fields).
//
// The energy comes from the server's power-meter plug-in through the tunnel manager: a message
// for this app instance (or "TAV_Broadcast") from "TAV_Logic", of the plug-in "powermeter", for the
// node's reference, holding "energyValue" (Base64 of the reading's text). The text is shown through
// the text formats of an Info or Tuner activeEnergy node, else as received; any other message
// changes nothing.
//
// Timer-only edit mode, edit-only options, hidden and disabled with the node. A chart node without
// icons cannot be shown (std::out_of_range before anything is subscribed). The scene reload and
// Destroy close the open pop-ups with their close handlers' effects, set each chart's pulse to 0
// and return the orientation to Portrait and then Tav unless forced.
//
// Main thread only (the timers' ticks are carried to it).
#include "controllers/features/vnChartPopUp.h"
#include "controllers/features/vnDisplayMVController.h"
#include "link/LogicDataTunnelProtocol.h"

#include <memory>
#include <string>

class kplIGui3dTavPowerMeterProController;

class powerMeterMVController final : public vnDisplayMVController {
public:
    powerMeterMVController(Node* node, kpl::Ruvo::ITavClientController* tav,
                           kplIGui3dTavPowerMeterProController* baseGfx, kpl::Stage::ResourcesManager* resources,
                           vnISceneController* sceneController);
    ~powerMeterMVController() override;

    kpl::Ruvo::SceneGraph::PowerMeter* PowerMeterNode() const;
    kplIGui3dTavPowerMeterProController* BaseGfx() const { return m_row; }
    // The charts (none for a chart the node lacks).
    vnChartPopUp* powerChart() const { return m_power.get(); }
    vnChartPopUp* energyChart() const { return m_energy.get(); }

    void onActivePowerValueChangeCallback(Node* sender, EChanger changer);
    void onLogicDataMessage(const kpl::Ruvo::LogicDataTunnelProtocolPtr& message);

    // The power text and the gauge's value of an Info or Tuner node.
    static std::string PowerText(const Node& node);
    static float PowerValue(const Node& node);

private:
    void reload();
    void show_power(const Node& node);
    void set_timer_mode(bool on) override;
    void apply_behaviour(const Node& sender) override;
    void on_destroy() override;

    kplIGui3dTavPowerMeterProController* m_row = nullptr;
    std::unique_ptr<vnChartPopUp> m_power;
    std::unique_ptr<vnChartPopUp> m_energy;
    kpl::ScopedConnection m_powerConnection;
    kpl::ScopedConnection m_tunnelConnection;
    kpl::ScopedConnection m_powerClick;
    kpl::ScopedConnection m_energyClick;
};
