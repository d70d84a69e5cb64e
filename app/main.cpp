// tav: the app's executable.
//
//   tav --scene tav_main [--headless] [--frames N] [--size WxH] [--screenshot FILE.png]
//       [--input FILE] [--account FILE] [--host NAME] [--port N] [--user NAME]
//
// The app's main screens are not built yet, so an entry scene must be named. tav_main
// connects at once to one server with a fixed account: host, port, user and password
// come from the account file (--account FILE, else "tav_main.account" in the user data
// folder when it exists); --host, --port and --user override the file. The password is
// read from the file only.
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderHost.h"
#include "extras/TavMainAccount.h"
#include "extras/tav_main.h"
#include "platform/Paths.h"

#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace {

void Usage(std::ostream& out) {
    out << "usage: tav --scene NAME [--headless] [--frames N] [--size WxH] [--screenshot FILE.png]\n"
           "           [--input FILE] [--account FILE] [--host NAME] [--port N] [--user NAME]\n"
           "entry scenes:\n"
           "  tav_main   connects to one server with the account of the account file and logs\n"
           "             the download, the scene graph and the component keys\n";
}

struct EntryScene {
    const char* name;
    // Reads the scene's own options; false with the reason.
    std::function<bool(const std::vector<std::string>& args, std::string& error)> configure;
    std::function<void(engine::World& world)> create;
};

const std::vector<EntryScene>& EntryScenes() {
    static const std::vector<EntryScene> scenes = {
        {"tav_main",
         [](const std::vector<std::string>& args, std::string& error) {
             TavMainAccount account;
             const std::string defaultFile = (platform::UserDataDir() / TavMainAccount::kDefaultFileName).string();
             if (!account.ApplyArguments(args, defaultFile, &error)) return false;
             tav_main::set_account(std::move(account));
             return true;
         },
         [](engine::World& world) { world.CreateObject("tav_main")->AddComponent<tav_main>(); }},
    };
    return scenes;
}

} // namespace

int main(int argc, char** argv) {
    engine::ApplicationOptions options;
    std::string error;
    if (!engine::ApplicationOptions::Parse(argc, argv, options, &error)) {
        std::cerr << "tav: " << error << "\n";
        Usage(std::cerr);
        return 2;
    }
    std::string sceneName;
    for (std::size_t i = 0; i < options.rest.size(); ++i) {
        const std::string& a = options.rest[i];
        if (a == "--help" || a == "-h") {
            Usage(std::cout);
            return 0;
        }
        if (a == "--scene") {
            if (i + 1 >= options.rest.size()) {
                std::cerr << "tav: --scene needs the name of an entry scene\n";
                return 2;
            }
            sceneName = options.rest[++i];
        }
    }
    if (sceneName.empty()) {
        std::cerr << "tav: the app's main screens are not built yet; name an entry scene with --scene\n";
        Usage(std::cerr);
        return 2;
    }
    const EntryScene* scene = nullptr;
    for (const auto& s : EntryScenes())
        if (sceneName == s.name) scene = &s;
    if (!scene) {
        std::cerr << "tav: no entry scene '" << sceneName << "'\n";
        Usage(std::cerr);
        return 2;
    }
    if (!scene->configure(options.rest, error)) {
        std::cerr << "tav: " << error << "\n";
        return 2;
    }

    engine::Application app(options);
    engine::RenderHost::Options render;
    if (!engine::RenderHost::ParseArguments(options.rest, render, &error)) {
        std::cerr << "tav: " << error << "\n";
        return 2;
    }
    if (!engine::RenderHost::Attach(app, render, &error)) {
        std::cerr << "tav: " << error << "\n";
        return 1;
    }
    if (!engine::InputSystem::AttachToApplication(app, &error)) {
        std::cerr << "tav: " << error << "\n";
        engine::RenderHost::Finish();
        return 2;
    }
    scene->create(app.world());
    int rc = app.Run();
    if (!engine::RenderHost::Finish()) rc = 1;
    return rc;
}
