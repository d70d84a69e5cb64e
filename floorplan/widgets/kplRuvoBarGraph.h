#pragma once
// kplRuvoBarGraph: a display widget of the floor-plan map ("bargraph"): a classic bar
// graph in the place of the icon showing its parameter's number between min and max.
// The value is the frame's text without its outer blanks, cut at the first inner blank
// (so "75 %" reads 75), read as a float in the current culture; a text that does not
// read stands at 0. Once the link no longer waits, the host text's saved look 0 gives
// both texts their colour and, in the view modes from Hidden on (Widget counted as the
// largest), the host mesh takes its saved state 0. The host item (and the bar with it)
// is active exactly when the view mode is not Hidden and the look is not hidden. No
// taps, no circle, no waiting look.
#include "floorplan/widgets/kplRuvoWidgetFrame.h"
#include "toolkit/classic/kplIGui3dBarGraphController.h"

class kplRuvoBarGraph final : public kplRuvoWidgetFrame {
public:
    kplRuvoBarGraph();

    ::kplIRuvoParameterController* kplIRuvoParameterController() { return &_ruvoController; }
    ::kplIGui3dBarGraphController* kplIGui3dBarGraphController() const { return _bar.get(); }

    // The number a received text stands for (see above).
    static float ReadValue(const std::string& text);

protected:
    void on_created() override;
    void kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) override;
    void on_first_frame() override {}
    void refresh_status() override;
    void waiting_state() override {}
    void refresh_gui() override {}

private:
    kplRuvoParameterController _ruvoController;
    kplControllerRef<::kplIGui3dBarGraphController> _bar;
    std::vector<kpl::ScopedConnection> m_handlers;
};
