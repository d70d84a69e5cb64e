#pragma once
// kplRuvoChart: a display widget of the floor-plan map ("chart"): a classic chart in the
// place of the icon, drawn from the chart document its parameter's text holds (a text
// that is no chart document leaves one empty chart; the chart logs it). Once the link no
// longer waits, the host mesh takes its saved state 0 and the host item (and the chart
// with it) is active exactly when the view mode is not Hidden and the look is not
// hidden. A press on the chart that turns into a drag gives no click; the selection data
// of the chart and of the host reach the children-notify handler of the object that
// holds the host (the map), so a drag over the chart still pans the map.
#include "floorplan/widgets/kplRuvoWidgetFrame.h"
#include "toolkit/charts/kplIGui3dChartController.h"

class kplRuvoChart final : public kplRuvoWidgetFrame {
public:
    kplRuvoChart();

    ::kplIRuvoParameterController* kplIRuvoParameterController() { return &_ruvoController; }
    ::kplIGui3dChartController* kplIGui3dChartController() const { return _chart.get(); }

protected:
    void on_created() override;
    void kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) override;
    void on_first_frame() override {}
    void refresh_status() override;
    void waiting_state() override {}
    void refresh_gui() override;

private:
    kplRuvoParameterController _ruvoController;
    kplControllerRef<::kplIGui3dChartController> _chart;
    std::vector<kpl::ScopedConnection> m_handlers;
};
