#pragma once
// Pages the screen tests serve on loopback to the web view: what a building's screens
// show, drawn by the page itself (shapes in CSS, no pictures, no fonts or anything else
// fetched, no script, no animation, no text field), sized by the frame it is shown in so
// that one page fills a large frame and a small box alike.
#include <string>

namespace tavtest {

// A weather station's page: its name, a sun half behind a cloud, the temperature now,
// humidity, wind and rain, and the week's forecast day by day.
std::string WeatherStationPage();

// A building's overview: its name, four tiles (energy today, heating, ventilation, doors)
// and the energy of the last seven days as bars.
std::string BuildingDashboardPage();

} // namespace tavtest
