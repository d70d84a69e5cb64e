/*
 * Returns two complete HTML pages as fixed text; nothing is read, filled in or computed at run
 * time. The two functions are independent of each other and keep no state. Both pages use the same
 * frame: a full-height flex column with its overflow hidden, so content that does not fit is cut
 * off instead of scrolled. Lengths are largely in vmin, one hundredth of the frame's shorter side.
 */
#include "tests/support/SampleWebPages.h"

namespace tavtest {

// The max() sizes keep text readable in a small box: the heading is 6vmin but at least 18px, so a
// frame 200px on its shorter side, where 6vmin is 12px, gets 18px. The min() of the temperature is
// for narrow frames: at 400 by 800, 16vmin is 64px but 11vw is 44px, and 44px is used. The cloud
// follows the sun in the markup, so it is painted over it.
std::string WeatherStationPage() {
    // The raw string ends at the first closing parenthesis directly followed by a double quote, so
    // an inline style ending in a function call would cut the page short.
    return R"(<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>Weather station</title>
<style>
html, body { margin: 0; height: 100%; overflow: hidden; }
body { display: flex; flex-direction: column; box-sizing: border-box; padding: 4vmin 5vmin; gap: 3vmin;
       background: linear-gradient(#3f7fcf, #8dc2f0); color: #ffffff; font-family: "DejaVu Sans", sans-serif; }
h1 { margin: 0; font-size: max(6vmin, 18px); font-weight: bold; }
.now { display: flex; align-items: center; gap: 5vmin; flex: 1; min-height: 0; }
.sky { position: relative; width: 34vmin; height: 26vmin; flex: none; }
.sun { position: absolute; left: 12vmin; top: 0; width: 18vmin; height: 18vmin; border-radius: 50%;
       background: #ffc629; box-shadow: 0 0 0 2vmin #ffe49a; }
.cloud { position: absolute; left: 0; top: 11vmin; width: 30vmin; height: 11vmin; border-radius: 6vmin;
         background: #f4f7fb; }
.cloud::before { content: ""; position: absolute; left: 5vmin; top: -6vmin; width: 13vmin; height: 13vmin;
                 border-radius: 50%; background: #f4f7fb; }
.temp { font-size: min(16vmin, 11vw); font-weight: bold; line-height: 1; }
.values { font-size: max(4.5vmin, 15px); line-height: 1.45; }
.week { display: flex; gap: 1.5vmin; }
.day { flex: 1; padding: 1.5vmin 0; border-radius: 1.5vmin; background: rgba(16, 48, 96, 0.35);
       text-align: center; font-size: max(3.6vmin, 13px); line-height: 1.4; }
.day b { display: block; }
</style></head>
<body>
<h1>Garden house weather station</h1>
<div class="now">
  <div class="sky"><div class="sun"></div><div class="cloud"></div></div>
  <div><div class="temp">21.4&nbsp;&deg;C</div>
  <div class="values">Humidity 48&nbsp;%<br>Wind 12&nbsp;km/h W<br>Rain 0.2&nbsp;mm today</div></div>
</div>
<div class="week">
  <div class="day"><b>Mon</b>22&deg;</div><div class="day"><b>Tue</b>19&deg;</div>
  <div class="day"><b>Wed</b>17&deg;</div><div class="day"><b>Thu</b>18&deg;</div>
  <div class="day"><b>Fri</b>21&deg;</div><div class="day"><b>Sat</b>24&deg;</div>
  <div class="day"><b>Sun</b>23&deg;</div>
</div>
</body></html>
)";
}

// Bar heights are half the figure in percent, so a full bar would stand for 200 kWh: 142 gives
// 71%, and 151 gives 76%, rounded up from 75.5. A changed figure needs its height changed too. The
// last bar repeats the 128 kWh of the energy tile.
std::string BuildingDashboardPage() {
    // The tile grid takes its column count from the width: a square frame leaves 90vmin between
    // the paddings, enough for two 38vmin columns and their gap (79vmin) but not for three
    // (120vmin).
    return R"(<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>Building overview</title>
<style>
html, body { margin: 0; height: 100%; overflow: hidden; }
body { display: flex; flex-direction: column; box-sizing: border-box; padding: 4vmin 5vmin; gap: 3vmin;
       background: #17263a; color: #ffffff; font-family: "DejaVu Sans", sans-serif; }
h1 { margin: 0; font-size: 6vmin; font-weight: bold; }
h1 small { display: block; margin-top: 1vmin; font-size: 3.6vmin; font-weight: normal; color: #a9bed6; }
.tiles { display: grid; grid-template-columns: repeat(auto-fit, minmax(38vmin, 1fr)); gap: 3vmin; }
.tile { padding: 3vmin 3vmin 3vmin 4.5vmin; border-radius: 2vmin; background: #24395a;
        box-shadow: inset 1.5vmin 0 0 #f0b400; }
.tile.ok { box-shadow: inset 1.5vmin 0 0 #3cc47c; }
.tile.heat { box-shadow: inset 1.5vmin 0 0 #ff7a45; }
.tile span { display: block; font-size: 3.6vmin; color: #c8d6e8; }
.tile b { display: block; margin-top: 1vmin; font-size: 6vmin; white-space: nowrap; }
h2 { margin: 0; font-size: 4.2vmin; font-weight: normal; color: #c8d6e8; }
.chart { flex: 1; min-height: 20vmin; display: flex; align-items: flex-end; gap: 2.5vmin;
         padding: 2vmin 2vmin 0; border-bottom: 0.5vmin solid #a9bed6; }
.bar { flex: 1; display: flex; flex-direction: column; justify-content: flex-end; height: 100%;
       font-size: 3.2vmin; text-align: center; }
.bar i { display: block; border-radius: 1vmin 1vmin 0 0; background: #f0b400; }
.days { display: flex; gap: 2.5vmin; padding: 0 2vmin; font-size: 3.4vmin; color: #c8d6e8; }
.days span { flex: 1; text-align: center; }
</style></head>
<body>
<h1>Building overview<small>Main office, all floors</small></h1>
<div class="tiles">
  <div class="tile"><span>Energy today</span><b>128&nbsp;kWh</b></div>
  <div class="tile heat"><span>Heating</span><b>21.5&nbsp;&deg;C</b></div>
  <div class="tile ok"><span>Ventilation</span><b>2 of 3 on</b></div>
  <div class="tile ok"><span>Doors</span><b>All closed</b></div>
</div>
<h2>Energy of the last seven days (kWh)</h2>
<div class="chart">
  <div class="bar">142<i style="height:71%"></i></div><div class="bar">151<i style="height:76%"></i></div>
  <div class="bar">138<i style="height:69%"></i></div><div class="bar">160<i style="height:80%"></i></div>
  <div class="bar">147<i style="height:74%"></i></div><div class="bar">96<i style="height:48%"></i></div>
  <div class="bar">128<i style="height:64%"></i></div>
</div>
<div class="days"><span>Mon</span><span>Tue</span><span>Wed</span><span>Thu</span><span>Fri</span><span>Sat</span><span>Sun</span></div>
</body></html>
)";
}

} // namespace tavtest
