/*
 * Computes everything an axis draws, in the unit square of the plot. Setters, AddText and AddLine
 * only store input; Refresh turns it into segments in lines and labels in texts, so a change shows
 * up only after the next Refresh. Refresh appends its own segments behind the caller's and
 * remembers where they lie, which lets it run repeatedly without piling up lines.
 */
#include "widgets/charts/AxisChart.h"

#include "platform/NumberFormat.h"
#include "widgets/charts/ChartWriterFormat.h"

#include <cmath>

namespace ZUrereRodaza::libs::Charts {

void AxisChart::setTextRGBAColor(const std::string& rgba) { detail::SplitColor(rgba, _colorText, _alphaText); }
void AxisChart::setGridRGBAColor(const std::string& rgba) { detail::SplitColor(rgba, _colorGrid, _alphaGrid); }
void AxisChart::setAxisRGBAColor(const std::string& rgba) { detail::SplitColor(rgba, _colorAxis, _alphaAxis); }

void AxisChart::AddText(double x, double y, std::string text, double rotation, textAnchor anchor, textStyle style,
                        double size, std::string rgba, bool isYText) {
    Xlabels.emplace_back(x, y, std::move(text), rotation, anchor, style, size, std::move(rgba), isYText, false);
}

// The remembered range must go with the segments: left standing, it would make the next Refresh
// erase segments the caller added after this call.
void AxisChart::Clear() {
    Xlabels.clear();
    lines.clear();
    _ownStart = _ownCount = 0;
}

void AxisChart::setLabelCulture(const platform::Culture& culture) { _labelCulture = detail::WithDotDecimal(culture); }

void AxisChart::Refresh() {
    const platform::Culture& labelCulture = _labelCulture ? *_labelCulture : detail::CurrentWithDot();
    texts.Clear();
    // Callers can add segments after a Refresh, so the old range may sit in the middle of lines.
    // The bounds check skips the erase when lines has become shorter than the remembered range.
    if (_ownCount > 0 && _ownStart + _ownCount <= lines.size())
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(_ownStart),
                    lines.begin() + static_cast<std::ptrdiff_t>(_ownStart + _ownCount));
    _ownStart = lines.size();
    const double range = _max - _min;
    // The range is tested as well, because two finite limits can still overflow when subtracted.
    const bool usable = std::isfinite(_min) && std::isfinite(_max) && std::isfinite(range) && range > 0;
    // Height of the value 0: limits -50 and 150 give 50 / 200 = 0.25.
    _zero = usable ? std::fabs(_min) * (1 / range) : 0.5;

    const std::string axisColor = _colorAxis + _alphaAxis;
    AddLine(_XOffset, _base, _XOffset, 1, axisColor, true);
    AddLine(_XOffset, 0, 1, 0, axisColor, true);

    if (usable) {
        // p is the power of ten of the range's leading digit: 200 has three digits, so p = 100.
        // The step then depends on the maximum: 150 is below 2.5 * 100, giving a step of 20. The
        // float limits lie slightly above their decimal values, so a maximum of exactly 0.05 still
        // takes the first branch.
        const std::size_t digits = platform::FormatNumber(range, "0", platform::Culture::Invariant()).size();
        const double p = std::pow(10.0, static_cast<double>(digits) - 1);
        if (_max < static_cast<double>(0.05f))
            _stepValue = static_cast<double>(0.01f);
        else if (_max < static_cast<double>(0.1f))
            _stepValue = static_cast<double>(0.02f);
        else if (_max < 0.5)
            _stepValue = static_cast<double>(0.1f);
        else if (_max < 1)
            _stepValue = static_cast<double>(0.2f);
        else if (_max < 2.5 * p)
            _stepValue = p / 5;
        else
            _stepValue = p;
        const int decimals = _max < 0.5 ? 2 : (_max < 3 ? 1 : 0);
        const std::string format = "N" + std::to_string(decimals);
        // One step as a share of the height: 20 in a range of 200 gives 0.1.
        const double d = 1 / (range / _stepValue);
        const std::string gridColor = _colorGrid + _alphaGrid;
        const std::string textColor = _colorText + _alphaText;

        auto step = [&](double y, int k) {
            // The horizontal axis line already lies at height 0, so only the label is added there.
            if (y != 0) AddLine(_XOffset, y, 1, y, gridColor, false);
            texts.Add(Text(-0.05, y, platform::FormatNumber(_stepValue * k, format, labelCulture), 0,
                           textAnchor::MiddleRight, textStyle::Normal, _textSize, textColor, true, false));
        };
        if (d > 0 && std::isfinite(d)) {
            if (_zero < 1) {
                double y = _zero;
                int k = 0;
                std::size_t n = 0;
                // Upwards from zero: with limits -50 and 150 the labels run from 0 at 0.25 to 140
                // at 0.95.
                do {
                    step(y, k);
                    y += d;
                    ++k;
                } while (y < 1 && ++n < kMaxStepsPerPass);
            }
            if (_zero > 0) {
                double y = _zero;
                int k = 0;
                std::size_t n = 0;
                // Downwards from zero, with negative k: 0 at 0.25, -20 at 0.15, -40 at 0.05.
                do {
                    step(y, k);
                    y -= d;
                    --k;
                } while (y > 0 && ++n < kMaxStepsPerPass);
            }
        }
    }

    _ownCount = lines.size() - _ownStart;

    // Copied from Xlabels, since texts was emptied above and is rebuilt by each Refresh.
    for (const Text& label : Xlabels) texts.Add(label);
    texts.Add(Text(0, 1.05, yText, 0, textAnchor::MiddleLeft, textStyle::Normal, _titleTextSize,
                   _colorText + _alphaText, false, true));
}

} // namespace ZUrereRodaza::libs::Charts
