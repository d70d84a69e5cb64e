/*
 * Holds a series of bars and writes it twice: toJSONString gives the bars themselves, toJSONText a
 * value label for each. Both read the bars and limits at the time of the call, so setMinMax has to
 * come before writing. Bar values go out unscaled, while label positions are converted to the unit
 * square here.
 */
#include "widgets/charts/BarChart.h"

#include "widgets/charts/ChartWriterFormat.h"
#include "widgets/charts/Text.h"

namespace ZUrereRodaza::libs::Charts {

void BarChart::Remove(std::size_t pos) {
    if (pos < bars.size()) bars.erase(bars.begin() + static_cast<std::ptrdiff_t>(pos));
}

void BarChart::makeDistribution(const std::vector<double>& values, double /*width*/, double /*space*/) {
    bars.clear();
    if (values.empty()) return;
    // The empty case has returned above, so the divisor is at least 1. Four values give a step of
    // 0.25 and bars at 0, 0.25, 0.5 and 0.75. The limits are not adapted to the values.
    const float step = 1.0f / static_cast<float>(values.size());
    float x = 0;
    for (const double v : values) {
        auto bar = std::make_shared<Bar>(static_cast<double>(x), 0.1);
        bar->Add(std::make_shared<BarItem>(v, "FFFF00FF"));
        bars.push_back(std::move(bar));
        x += step;
    }
}

std::string BarChart::toJSONString() const {
    try {
        std::string out = "{\t" + detail::Pair("name", "Random Column");
        out += ",\t" + detail::Pair("type", "column");
        out += ",\t" + detail::Pair("min", detail::Num(_min));
        out += ",\t" + detail::Pair("max", detail::Num(_max));
        out += ",\t" + detail::Pair("bg_rgba", _backgroundColor + _backgroundAlpha);
        out += ",\t\"bars\":[";
        for (std::size_t i = 0; i < bars.size(); ++i) {
            if (i > 0) out += ",";
            out += bars[i]->toJSONString(1);
        }
        out += "\t]}";
        return out;
    } catch (const std::exception&) {
        return "{}";
    }
}

std::string BarChart::toJSONText() const {
    try {
        const platform::Culture& culture = detail::CurrentWithDot();
        const double range = _max - _min;
        std::string out;
        for (std::size_t i = 0; i < bars.size(); ++i) {
            const Bar& bar = *bars[i];
            const double v = bar.Value();
            std::string number = detail::FormatComposite(textFormatOfValue, v, culture);
            // A value shown as "0" loses its number, but the space and the unit are still written.
            if (number == "0") number.clear();
            // Slightly right of the bar's centre: position 0.1 and width 0.1 give 0.156.
            const double x = bar._xpos + bar._width * 0.5 + 0.006;
            // A positive bar has its label just under the zero line, any other just under the
            // bar's lower end. With limits -50 and 150, the value 100 gives 0.25 - 0.018 = 0.232
            // and -20 gives 0.15 - 0.03 = 0.12.
            const double y = v > 0 ? (0 - _min) / range - 0.018 : (v - _min) / range - 0.03;
            if (i > 0) out += ",";
            out += Text(x, y, number + " " + unitMeasure, 45, textAnchor::MiddleRight, textStyle::Normal,
                        _textSizeOfBars, bar._textColor, false, false)
                       .toJSONText();
        }
        return out;
    } catch (const std::exception&) {
        return {};
    }
}

// Two separate bars rather than two steps of one, so F1 and F2 are not summed and each gets its
// own label.
void ZuruBarChart::AddFasciaBar(double x, double F1, double F2) {
    auto first = std::make_shared<Bar>(x, 0.1);
    first->Add(std::make_shared<BarItem>(F1, ""));
    auto second = std::make_shared<Bar>(x, 0.1);
    second->Add(std::make_shared<BarItem>(F2, ""));
    bars.push_back(std::move(first));
    bars.push_back(std::move(second));
}

void ZuruBarChart::AddFasciaBar(double, double, double, double) {}

} // namespace ZUrereRodaza::libs::Charts
