#pragma once
// kplRuvoSlider: the floor-plan widget of a fraction ("slider"): a float parameter from
// 0 to 1, shown by default as a percentage. A tap opens a classic slider on the icon
// (Classic, Hidden) or in the middle of the screen (Modal), drawn at world scale 1
// either way; Widget, TextOnly, KeepOpened and ClassicWithText open nothing. A release
// writes the slider's normalised position when it differs from the value last set or
// received, and every release is recorded while the scene records; a drag writes
// nothing. A tap on the modal region closes it.
// The icon is the saved state of the range the slider's position lies in (`kplRanges`,
// pairs from, to: from <= f < to; no pair: the last one, or 0 without any). The
// slider's min, max and step only change what it shows: what goes on the wire is the
// fraction. A received value outside 0..1 puts the slider at its end and is kept in
// `value()`, so a release there writes the end.
#include "floorplan/widgets/kplRuvoWidgetFrame.h"
#include "toolkit/classic/kplIGui3dSliderController.h"

#include <algorithm>
#include <vector>

class kplRuvoSlider final : public kplRuvoWidgetFrame {
public:
    kplRuvoSlider();

    ::kplIRuvoParameterController* kplIRuvoParameterController() { return &_ruvoController; }
    ::kplIGui3dSliderController* kplIGui3dSliderController() const { return _slider.get(); }
    const std::vector<float>& kplRanges() const { return _ranges; }
    void set_kplRanges(std::vector<float> ranges) { _ranges = std::move(ranges); }
    float value() const { return _value; }

    // The label formats: the value times 100 with no decimals (the default); the value
    // with `digits` decimals and one blank; the empty text. The slider adds its suffix.
    static kplSliderFormatInfoCallback PercentLabel();
    static kplSliderFormatInfoCallback DigitsLabel(int digits);
    static kplSliderFormatInfoCallback NoLabel();
    // The ranges of a list of upper bounds in per cent ("to" 30, 70, 100: 0, 0.3, 0.3,
    // 0.7, 0.7, 1).
    static std::vector<float> RangesUpTo(const std::vector<float>& percents);

protected:
    void on_created() override;
    void kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) override;
    void kpl_OnClicked(const kplSelectionManager::SelectionDataPtr& data) override;
    int state_index() const override;

private:
    void kpl_OnUp();
    void kpl_OnLostFocus();
    void set_value(float v) { set_value_changed(_ruvoController, _value, v); }

    kplRuvoParameterController _ruvoController;
    std::vector<float> _ranges;
    kplControllerRef<::kplIGui3dSliderController> _slider;
    float _value = 0;
    kpl::ScopedConnection m_up;
};
