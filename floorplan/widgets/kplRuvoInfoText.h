#pragma once
// kplRuvoInfoText: a display widget of the floor-plan map ("info") that shows its
// parameter's value as the host text, a number through the look's text formats: the
// first format whose range of integer digits holds the value's magnitude divides it by
// its divisor and shows it grouped with its decimals, a blank and its suffix, in the
// culture of the text mesh's locale ("en-us" when that one is unknown). A text that is
// no number, or a number no format holds, is shown as received. The text sits below the
// icon; TextOnly shows the text alone from the upper left. It takes no taps; Hidden or a
// hiding rule deactivates the host; a look that is not interactive is drawn disabled.
#include "floorplan/widgets/kplRuvoWidgetFrame.h"

class kplRuvoInfoText final : public kplRuvoWidgetFrame {
public:
    kplRuvoInfoText();

    ::kplIRuvoParameterController* kplIRuvoParameterController() { return &_ruvoController; }

    // The shown form of a received text (see above).
    static std::string FormatText(const std::string& text, const std::vector<kplRuvoConponentGuiTextFormat>& formats,
                                  const std::string& locale);

protected:
    void kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) override;
    void refresh_gui() override;

private:
    kplRuvoParameterController _ruvoController;
};
