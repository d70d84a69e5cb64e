#pragma once
// The floor-plan component factory: for each placed component a classic button named
// after its placement, the widget of the definition's "type" on the button's scene
// object, the widget's view settings from the placement, its parameter links set up and
// registered with the scene, and the placement's icons as numbered looks (look n is the
// look of the value n). The factory keeps no state. An error while a component is built
// is logged and ends that component: the button comes back as far as it was built, with
// what was registered before the error left registered.
//
// Safe forms kept here: a "UId" that is no whole unsigned 32-bit number registers no
// link (one line names the component) instead of writing to parameter 0; an unknown
// type's definition is logged with every "password" value shown as "***"; the "reversed"
// key of a switch or a lock is optional.
#include "floorplan/client/kplRuvoScenePlantController.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kpl {
class JsonObject;
class JsonValue;
} // namespace kpl

namespace kplRuvoComponentFactory {

using Request = kplRuvoScenePlantController::ComponentRequest;

// Builds one component (the build routine calls it once per placement whose reference
// the project defines); none when it fails before the button exists.
kplIGui3dButtonController* Create(kplRuvoScenePlantController& scene, const Request& request);

// A parameter id: a JSON number or a text holding a whole decimal number that fits in 32
// bits without sign; none for anything else.
std::optional<std::uint32_t> ParameterId(const kpl::JsonValue& value);
// The definition of a component as the log shows it: its JSON text, the value of every
// "password" key (at any depth) written as "***".
std::string LoggedDefinition(const kpl::JsonObject& definition);
// The colour of a colour text: every "#" removed, then six hexadecimal digits of red,
// green and blue; alpha 1. Throws on fewer digits or other characters.
engine::Color ColorText(const std::string& text);

} // namespace kplRuvoComponentFactory
