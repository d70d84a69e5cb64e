#pragma once
// Drives engine::Input from a world's frame loop: at the start of every frame it
// plays the script's steps that are due (when a script is given: InputScriptPlayer),
// applies the posted events (Input::NewFrame) and checks the screen for changes
// (ScreenEvents::Poll); at the end of a frame it writes the screenshots the script's
// steps asked for in it.
// When the graphics device is a window, its SDL events are routed to the input
// (events of the first frame after the window opened are read from the next one).
//
// process-wide: the hooks on each world, because one input system feeds every world.
#include "engine/input/InputScript.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Application;
class World;

class InputSystem {
public:
    // Replaces an earlier attachment to the same world.
    static void Attach(World& world, std::shared_ptr<const InputScript> script = nullptr);
    static void Detach(World& world);
    // Reads "--input FILE" (or --input=FILE) from the arguments the engine left for
    // the app and attaches to its world with that script. False, with the reason in
    // `error`, when the option has no value or the file cannot be read; a script's bad
    // lines are logged and skipped.
    static bool AttachToApplication(Application& app, std::string* error = nullptr);
    static bool ParseInputOption(const std::vector<std::string>& args, std::string& path, std::string* error);
};

} // namespace engine
