/*
 * Translates model input into chart objects that are ready to write. CreateAxis does most of the
 * work: it sets culture and colours, places the x labels for the visible window, then sets the
 * limits and refreshes the axis. Lines and bars are plain copies of their points and steps. The id
 * counter is the only state kept between calls.
 */
#include "widgets/charts/ChartExtension.h"

#include "core/kplException.h"
#include "platform/NumberFormat.h"
#include "platform/StringCompare.h"
#include "services/vnUtility.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "widgets/charts/ChartModel.h"

#include <array>
#include <cmath>

using ZUrereRodaza::libs::Charts::AxisChart;
using ZUrereRodaza::libs::Charts::BarChart;
using ZUrereRodaza::libs::Charts::LineChart;
using ZUrereRodaza::libs::Charts::textAnchor;
using ZUrereRodaza::libs::Charts::textStyle;

namespace Assets::vn::Extension {

namespace {

// Starts at -1 because GetID increments before it returns, which makes the first id 0.
int& Counter() {
    static int counter = -1;
    return counter;
}

// The grid colour of a daily hour line: the grid colour with a third of its alpha, as two lower-case
// hex digits.
std::string ThirdAlpha(const std::string& rgba) {
    std::uint64_t alpha = 0;
    // The length is tested first, as substr would throw its own exception on a text shorter than
    // six characters.
    if (rgba.size() < 8 || !platform::TryParseHex(rgba.substr(6, 2), alpha))
        throw kpl::kplException(kpl::EError::InvalidArgument, "The grid colour's alpha is not hexadecimal");
    // An alpha of 60 is 96, a third is 32, written "20". The largest result is 85, or "55", so two
    // digits are always enough.
    return rgba.substr(0, 6) + platform::FormatNumber(static_cast<int>(alpha / 3), "x2");
}

} // namespace

int ChartExtension::GetID() { return ++Counter(); }

double ChartExtension::GetMultiplyingFactor(EAxisXType eGType) { return eGType == EAxisXType::Daily ? 1440 : 1; }

const platform::Culture& ChartExtension::NamesCulture(const std::string& cultureName) {
    // An empty name and a name without a culture both end at the fallback.
    if (!cultureName.empty())
        if (const platform::Culture* c = platform::Culture::Get(cultureName)) return *c;
    return platform::Culture::GetOr("en-US");
}

std::shared_ptr<AxisChart> ChartExtension::CreateAxis(double minValue, double maxValue, const std::string& yText,
                                                      const std::string& colorAxis, const std::string& colorGrid,
                                                      const std::string& colorText, EAxisXType eGType, double zoomMin,
                                                      double zoomMax, double textFont, const platform::DateTime& date) {
    const platform::Culture& culture = NamesCulture(kplGui3dMeshText::localeName());
    auto axis = std::make_shared<AxisChart>();
    axis->Clear();
    axis->setLabelCulture(culture);
    axis->setAxisRGBAColor(colorAxis);
    axis->setGridRGBAColor(colorGrid);
    axis->setTextRGBAColor(colorText);
    axis->_textSize = 6;
    axis->_titleTextSize = 12;

    // Scales the window to width 1, so zoomMax must differ from zoomMin. For Daily, 360 to 1080
    // gives 1/720, which puts minute 720 at (720 - 360) / 720 = 0.5.
    const double b = 1 / (zoomMax - zoomMin);
    const double smallFont = static_cast<double>(0.03f * vnUtility::CalculateHeightRow(0));
    auto label = [&](double x, std::string text, double size) {
        axis->AddText(x, 0, std::move(text), 0, textAnchor::MiddleLeft, textStyle::Normal, size, colorText, false);
    };
    auto inWindow = [&](double p) { return zoomMin <= p && p <= zoomMax; };

    switch (eGType) {
    case EAxisXType::Daily: {
        // Computed only in this case, so the other kinds accept a grid alpha that is not
        // hexadecimal.
        const std::string hourColor = ThirdAlpha(colorGrid);
        for (int h = 0; h < 24; ++h) {
            const double m = 60.0 * h;
            if (!inWindow(m)) continue;
            const double x = (m - zoomMin) * b;
            label(x, std::to_string(h), textFont);
            // Added before Refresh, so the hour lines count as the caller's segments and survive
            // every later Refresh.
            axis->AddLine(x, 0, x, 1, hourColor, false);
        }
        break;
    }
    case EAxisXType::Weekly: {
        for (int j = 0; j < 7; ++j) {
            if (!(zoomMin * 7 <= j && j <= zoomMax * 7)) continue;
            // Day 0 takes name 1 and day 6 wraps round to name 0, so a table beginning with Sunday
            // yields a week beginning with Monday.
            const std::string& name = culture.abbreviatedDayNames[static_cast<std::size_t>((j + 1) % 7)];
            // The window is a fraction of the week. For 0.5 to 1, day 4 is the first inside (3.5
            // <= 4) and lands at 2 * (4 - 3.5) / 7, about 0.14.
            label(b * (j - zoomMin * 7) / 7, platform::ToUpper(name, culture), smallFont);
        }
        break;
    }
    case EAxisXType::Monthly: {
        const int days = platform::DateTime::DaysInMonth(date.Year(), date.Month());
        for (int f = 0; f < days && f < 31; ++f) {
            // Days are spaced by 31 whatever the month, so a date keeps its place from month to
            // month. In a 28-day month with the full window the last label stands at 27/31, about
            // 0.87.
            if (!(zoomMin * 31 <= f && f <= zoomMax * 31)) continue;
            label(b * (f - zoomMin * 31) / 31, std::to_string(f + 1), smallFont);
        }
        break;
    }
    case EAxisXType::Annual: {
        for (int i = 0; i < 12; ++i) {
            if (!(zoomMin * 12 <= i && i <= zoomMax * 12)) continue;
            const std::string& name = culture.abbreviatedMonthNames[static_cast<std::size_t>(i)];
            label(b * (i - zoomMin * 12) / 12, platform::ToUpper(name, culture), smallFont);
        }
        break;
    }
    case EAxisXType::Unknown: break;
    }

    // Limits and title have to be set before Refresh, which reads them to compute the steps and
    // the title text.
    axis->setMinMax(minValue, maxValue);
    axis->yText = yText;
    axis->Refresh();
    return axis;
}

std::shared_ptr<LineChart>
ChartExtension::CreateLineChart(const std::vector<Models::Chart::ChartModel::PointModel>& points, double min,
                                double max) {
    // The caller gets null here and has to test for it, as ChartModel::DrawGraphic does.
    if (points.size() < 2) return nullptr;
    auto line = std::make_shared<LineChart>();
    for (const auto& p : points) line->AddPoint(p.x, p.y);
    line->setMinMax(min, max);
    return line;
}

std::shared_ptr<BarChart>
ChartExtension::CreateBarChart(double minValue, double maxValue,
                               const std::vector<Models::Chart::ChartModel::BarContainerModel>& barItems) {
    auto chart = std::make_shared<BarChart>();
    chart->setMinMax(minValue, maxValue);
    for (const auto& container : barItems) {
        // Builds new bars and steps from the model's numbers instead of sharing the model's own
        // Bar, so later changes to the model do not reach this chart.
        auto bar = std::make_shared<ZUrereRodaza::libs::Charts::Bar>(container.x, container.width, container.textColor);
        // Without a step list the bar is still added, with no steps, and keeps its index.
        if (container.BarItems)
            for (const auto& item : *container.BarItems)
                bar->Add(std::make_shared<ZUrereRodaza::libs::Charts::BarItem>(item.value, item.color));
        chart->Add(std::move(bar));
    }
    return chart;
}

} // namespace Assets::vn::Extension
