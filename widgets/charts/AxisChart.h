#pragma once
// The axes of a chart: the two axis lines, a horizontal grid line and a value label at each value step,
// the x labels the caller gives and the title, all in the unit square of the plot area. Refresh
// computes them from the value range; the segments are written as a mixed-line series and the labels
// as the text part.
#include "platform/Culture.h"
#include "widgets/charts/MixedLineChart.h"
#include "widgets/charts/Text.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace ZUrereRodaza::libs::Charts {

class AxisChart : public MixedLineChart {
public:
    // A pass of Refresh stops after this many value steps, so that a range far wider than its step
    // (a maximum just above zero under a minimum of -1e12, say) still ends.
    static constexpr std::size_t kMaxStepsPerPass = 1000;

    // Full colours; a text shorter than eight characters throws kpl::kplException (OutOfRange) and
    // stores nothing.
    void setTextRGBAColor(const std::string& rgba);
    void setGridRGBAColor(const std::string& rgba);
    void setAxisRGBAColor(const std::string& rgba);

    // Appends an x-axis label.
    void AddText(double x, double y, std::string text, double rotation, textAnchor anchor, textStyle style, double size,
                 std::string rgba, bool isYText);

    // Builds the text group from scratch (value labels, x labels, title) and the axis lines and grid
    // lines: those of an earlier Refresh are replaced, the segments the caller added stay. Value labels
    // are written in the label culture, else in the calling thread's culture, with "." as the decimal
    // separator. A range with max <= min (or one that is not finite) gets its axis lines, x labels and
    // title but no grid lines and no value labels.
    void Refresh();
    // The culture of the value labels (its decimal separator is replaced by ".").
    void setLabelCulture(const platform::Culture& culture);

    // Empties the x labels and the segments; the text group stays.
    void Clear() override;
    std::string toJSONText() const override { return texts.toJSONText(); }

    std::string yText;
    double _zero = 0.5;
    double _base = 0;
    double _XOffset = 0;
    double _stepValue = 1000;
    std::string _colorText = "FFFFFF";
    std::string _alphaText = "FF";
    std::string _colorGrid = "FFFFFF";
    std::string _alphaGrid = "FF";
    std::string _colorAxis = "FFFFFF";
    std::string _alphaAxis = "FF";
    double _textSize = 15;
    double _titleTextSize = 17;
    std::vector<Text> Xlabels;
    TextGroup texts;

private:
    std::optional<platform::Culture> _labelCulture;
    // The segments the last Refresh appended: [_ownStart, _ownStart + _ownCount) of lines.
    std::size_t _ownStart = 0;
    std::size_t _ownCount = 0;
};

} // namespace ZUrereRodaza::libs::Charts
