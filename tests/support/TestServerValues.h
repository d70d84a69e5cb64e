#pragma once
// The values the test server holds for the parameters of the project it serves, as a
// real server holds a current value for every parameter: each component of the
// project's JSON gets a plausible value for its kind, in the value type the app reads
// for that kind. Also the byte form of a chronothermostat's week programme and the hex
// text that carries binary values on the tool's command line.
#include "protocol/Frame.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavtest {

// One set-point per hour of the week, index day x 24 + hour, Monday first.
using WeekSetPoints = std::array<float, 168>;

// A lived-in heating week: `comfort` from 06:00 to 08:59 and from 17:00 to 22:59 on
// weekdays and from 08:00 to 22:59 at the weekend, `eco` the other hours.
WeekSetPoints ComfortWeek(float comfort = 21.0f, float eco = 17.0f);

// A chronothermostat's value: the mode byte, then the 168 set-points as little-endian
// IEEE single-precision numbers (673 bytes).
std::vector<std::uint8_t> WeekProgrammeBytes(std::uint8_t mode, const WeekSetPoints& setPoints);

// Upper-case hex, two digits a byte.
std::string ToHex(std::span<const std::uint8_t> bytes);
// Hex digits (either case) in pairs; false for an odd length or another character.
bool FromHex(std::string_view text, std::vector<std::uint8_t>& bytes);

// The plausible value of every parameter of a project (its JSON text, as the project
// database's "objects" row holds it), by component kind:
//   switch, pulse, lock, scenario, seeker, combo, info-color, info-text, clima,
//   multimediadevice, remotecontrol                 a byte 0 (off, idle, the first entry)
//   shutter                                          a byte 2 (still)
//   slider                                           a float 0.5: half its range, as the
//                                                    app reads a slider's value as a
//                                                    fraction of its "min" to "max"
//   thermostat, tuner                                a float 21 (a temperature) within the
//                                                    component's min and max
//   timed-thermostat                                 mode 1 and ComfortWeek() within its
//                                                    min and max (673 bytes)
//   rgb-light                                        an unsigned 32-bit colour: orange
//                                                    (0xBBGGRR), a light blue where the
//                                                    light takes hue, saturation, lightness
//   info                                             a text: 21.5 with a degree suffix,
//                                                    50 with a percent suffix, else 0
//   datepicker                                       the text "01/10/2030 08:00:00"
//   time_interval                                    15 minutes as the interval document
//   favorites, irrigation, eventlist                 an empty JSON list "[]"
//   listview, pinpad                                 an empty text
//   weektimer, remoteScenario, logicdatatunnel       none: their parameters carry the
//                                                    logic engine's messages, answered by
//                                                    its plug-ins (LogicResponder,
//                                                    TunnelResponder)
//   every other kind (a label, a link, a container, a chart, a camera, a page: no value
//   of its own)                                      a byte 0, the answer that clears
//                                                    the app's waiting look
// Frames are Responses of their parameter. An unreadable text gives an empty map.
std::map<std::uint32_t, kpl::Ruvo::Frame> PlausibleValues(const std::string& projectJson);

// The plausible values of the parameters that every project has besides its components:
// the server's twelve scene-wide colour presets, numbered from 900001 by a server of
// version 3.2 or later and from 10001 by an older one (the app numbers them the same way),
// each an unsigned 32-bit opaque colour (R + 256 G + 65536 B + 16777216 A): orange,
// yellow, green, red, sky, blue, violet, pink, white, warm white, aqua and coral, as
// ./run serves them. Responses of their parameter.
std::map<std::uint32_t, kpl::Ruvo::Frame> SceneWideValues(std::string_view serverVersion);

// The project JSON text of a project database file; none when the file holds none.
std::optional<std::string> ReadProjectJson(const std::string& databaseFile);

} // namespace tavtest
