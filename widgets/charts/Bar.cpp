/*
 * Builds a stacked bar step by step and writes it as one JSON object. The steps are shared
 * pointers, so a step changed elsewhere changes the bar's sum and output too.
 */
#include "widgets/charts/Bar.h"

#include "widgets/charts/ChartWriterFormat.h"

#include <random>

namespace ZUrereRodaza::libs::Charts {

BarItem::BarItem(std::string color) : _color(std::move(color)) {
    // Seeded once per thread, so threads share no generator state and need no lock.
    thread_local std::minstd_rand generator{std::random_device{}()};
    _value = static_cast<double>(std::uniform_int_distribution<int>(0, 999)(generator));
}

Bar::Bar() : _width(static_cast<double>(0.1f)), _xpos(0.1) {}

double Bar::Value() const {
    double sum = 0;
    for (const auto& item : items) sum += item->_value;
    return sum;
}

// Position and width belong to the whole bar, so the last call decides them for the earlier steps
// as well.
void Bar::Add(double x, double width, double value, const std::string& color) {
    _xpos = x;
    _width = width;
    items.push_back(std::make_shared<BarItem>(value, color));
}

void Bar::Add(double x, double width, const std::string& color) { Add(x, width, width, color); }

std::string Bar::toJSONString(double scale) const {
    if (items.empty()) return {};
    std::string steps, colors;
    // The two arrays run in parallel: the colour at index i belongs to the step at index i.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            steps += ",";
            colors += ",";
        }
        steps += "\"" + detail::Num(items[i]->_value * scale) + "\"";
        colors += "\"" + detail::Escape(items[i]->_color) + "\"";
    }
    return "{" + detail::Pair("w", detail::Num(_width)) + ", " + detail::Pair("x", detail::Num(_xpos)) +
           " ,\"steps\": [" + steps + "], \"rgba\":[" + colors + "]}";
}

// Appends to the steps already there; a second call stacks three more on top.
void EnergyBar::AddEnergy(double e1, double e2, double e3) {
    items.push_back(std::make_shared<BarItem>(e1, "FF0000FF"));
    items.push_back(std::make_shared<BarItem>(e2, "ff7e00FF"));
    items.push_back(std::make_shared<BarItem>(e3, "ffde00FF"));
}

} // namespace ZUrereRodaza::libs::Charts
