#pragma once
// chartMVController: a Chart node, whose text value (a chart document the server computes) goes
// unchanged to a chart panel. Two forms:
//   row form (a chart row; the panel none): a tap on the row outside timer mode opens the chart
//     pop-up (vnChartPopUp), full screen, with the node's icon and name in its title; the refresh
//     timer runs while it is open. Timer-only edit mode, edit-only options, hidden and disabled
//     with the node.
//   panel form (no row; the panel placed on the page): bound at once for the controller's whole
//     life, its timer running and the pulse set from the start; it pans and zooms only inside a
//     tab bar whose gestures are off.
// The server is steered through the node's pulse, view selector and date selector (see
// vnChartPopUp); the controller sends no tunnel message.
//
// A node without icons cannot be shown (std::out_of_range before anything is subscribed). The
// scene reload, and Destroy, close an open pop-up with its close handler's effects (pulse 0,
// timer stopped, orientation back to Portrait then Tav unless forced) and set the pulse to 0.
//
// Main thread only (the timer's tick is carried to it).
#include "controllers/features/vnChartPopUp.h"
#include "controllers/features/vnDisplayMVController.h"

#include <memory>

class kplIGui3dTavChartProController;
class kplIGui3dTavRowChartProController;

class chartMVController final : public vnDisplayMVController {
public:
    chartMVController(Node* chartNode, kpl::Ruvo::ITavClientController* tav,
                      kplIGui3dTavRowChartProController* chartGfx, kpl::Stage::ResourcesManager* resources,
                      kplIGui3dTavChartProController* chartPopUp, vnISceneController* sceneController);
    ~chartMVController() override;

    kpl::Ruvo::SceneGraph::Chart* ChartNode() const;
    kplIGui3dTavRowChartProController* ChartGfx() const { return m_row; }
    // The panel form's panel, or the open pop-up's.
    kplIGui3dTavChartProController* ChartPopUp() const;
    kplIGui3dTavPopUpProController* popupGfx() const;
    vnChartPopUp* chart() const { return m_chart.get(); }

    void UpdatePresentation() override;
    // The row's tap: the chart pop-up.
    void OpenPopUp();

private:
    void reload();
    void set_timer_mode(bool on) override;
    void apply_behaviour(const Node& sender) override;
    void on_destroy() override;

    kplIGui3dTavRowChartProController* m_row = nullptr;
    std::unique_ptr<vnChartPopUp> m_chart;
    kpl::ScopedConnection m_openConnection;
};
