// tav: the app's executable.
//
//   tav [--scene
//   tav_main|kpl.Stage.TavScene|ruvo_main|sorel_main|monitor_main|web_page_main|vnFactory|iBeaconMain|kpl_gui_demo|
//   morla_main|ip_cameras_test|testChart|testKeyboard]
//       [--headless] [--frames N] [--size WxH] [--screenshot FILE.png] [--input FILE]
//       [--account FILE] [--host NAME] [--port N] [--user NAME] [--fake-camera]
//       [--fake-camera-picture FILE.png] [--clock TIME] [--page NAME ...]
//       [--discovery-target ADDRESS[:PORT]] [--test-camera-file FILE] [--overlay NAME ...]
//       [--gateway HOST] [--cameras-file FILE] [--url URL] [--web-view]
//
// Without --scene the app starts: the entry component tavSelector on the first scene
// object attaches the main controller, which shows the login screen. tav_main
// connects at once to one server with a fixed account: host, port, user and password
// come from the account file (--account FILE, else "tav_main.account" in the user data
// folder when it exists); --host, --port and --user override the file. The password is
// read from the file only. kpl.Stage.TavScene starts its session with the same account
// and shows a menu of the scene's top-level nodes; vnFactory shows the widget factory's
// gallery. kpl_gui_demo shows the toolkit's demonstration pages: its start page, or the
// pages named by --page (--page list prints their names and ends). monitor_main logs in
// from the saved connections (--account NAME: the one of that name, at once) and shows a
// line for every frame received; a headless run also prints each line. web_page_main is
// the web-page kiosk (--url URL: the page it shows). morla_main is the remote track-pad
// (--gateway HOST: the gateway shown until one is stored), ip_cameras_test plays four
// camera streams and forwards the log (--cameras-file FILE: the stream and collector
// addresses), testChart and testKeyboard are the chart and keyboard test scenes.
// --overlay FramerateDebugger and --overlay frameLogger put those overlays on the root
// object of whatever scene runs.
//
// Web pages are shown through the web view in a window run; a headless run keeps the
// null view ("Web pages cannot be shown on this device") unless --web-view starts the web
// view there too (for test runs under an X server of their own: the web engine needs an
// X display).
//
// An option the table below does not know, or one without its value, is refused with
// the usage and exit status 2; so is a configuration that can never work (no host, no
// password, an account file other users can reach) and a window run without a display.
// Otherwise the entry scene's outcome decides the exit status (tav --help lists them).
//
// --clock is for headless test runs only (refused without --headless): the wall clock
// stands at that local time for the whole run, so that screens showing today's date or
// the time of day can be compared with reviewed pictures; frames and time-outs keep the
// real monotonic time.
//
// --discovery-target is for test runs: the server search (started by the connection
// editor or the toolkit demo) asks that address instead of the network's broadcast
// address, so that a test's run sends nothing off the machine.
//
// The built-in resources are found by platform::LocateResources; when the folder or a
// resource the scene cannot go without is missing, tav stops with one line naming it
// and exit status 1 (engine::RequiredResources).
#include "app/factory/vnFactoryComponent.h"
#include "app/factory/vnFactoryCreators.h"
#include "app/factory/vnFactoryGallery.h"
#include "app/main/tavSelector.h"
#include "core/storage/DataFolder.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/RequiredResources.h"
#include "engine/SceneObject.h"
#include "engine/WebViewModule.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderHost.h"
#include "engine/render/SdlWindowHost.h"
#include "engine/render/Texture2D.h"
#include "engine/video/DeviceCamera.h"
#include "engine/video/FakeDeviceCamera.h"
#include "extras/TavMainAccount.h"
#include "extras/TavSceneHost.h"
#include "extras/debug_overlays.h"
#include "extras/ip_cameras_test.h"
#include "extras/kpl_gui_demo.h"
#include "extras/monitor_main.h"
#include "extras/morla_main.h"
#include "extras/ruvo_main.h"
#include "extras/tav_main.h"
#include "extras/test_scenes.h"
#include "extras/web_page_main.h"
#include "link/CloudLookupSettings.h"
#include "platform/Clock.h"
#include "platform/DateTime.h"
#include "platform/Paths.h"
#include "services/WebPageManager.h"
#include "services/iBeaconMain.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kExitUsage = 2;
constexpr int kExitStorage = 7;

struct OptionSpec {
    const char* name;
    const char* value; // the value's placeholder; null for an option without a value
    const char* help;  // one line; null for an option that is only refused with its reason
    // Checks the value; false with the reason. Null: any value.
    std::function<bool(const std::string& value, std::string& error)> check;
};

struct EntryScene {
    const char* name;
    const char* description; // one line
    std::vector<OptionSpec> options;
    // Reads the scene's own options; false with the reason.
    std::function<bool(const std::vector<std::string>& args, std::string& error)> configure;
    std::function<void(engine::World& world)> create;
    // After the run: the exit status, and the line saying why when it is not 0.
    std::function<int(engine::World& world, std::string& why)> outcome;
    // Answers the command line without a run (writes the answer and returns true: tav
    // ends with 0); null, or false: the scene runs.
    std::function<bool(const std::vector<std::string>& args, std::ostream& out)> answer = {};
};

constexpr const char* kClockFormat = "yyyy-MM-dd'T'HH:mm:ss";

// The wall time of a --clock value (a local date and time); none when it does not read.
std::optional<std::chrono::system_clock::time_point> ReadClock(const std::string& value) {
    const auto read = platform::DateTime::ParseExact(value, kClockFormat, platform::Culture::Invariant());
    if (!read) return std::nullopt;
    const platform::DateTime local(read->Ticks(), platform::DateTime::Kind::Local);
    return std::chrono::system_clock::time_point(std::chrono::milliseconds(local.ToUnixMs()));
}

// "ADDRESS[:PORT]" of --discovery-target into the search's settings; a loopback target
// is asked from any free loopback port (a local responder answers to it), any other from
// the network's own port. False when it does not read.
bool ReadDiscoveryTarget(const std::string& value, kpl::Ruvo::TavSearch::Settings& settings) {
    std::string address = value;
    std::uint16_t port = kpl::Ruvo::TavSearch::kServerPort;
    if (const auto colon = value.rfind(':'); colon != std::string::npos) {
        address = value.substr(0, colon);
        if (!TavMainAccount::ParsePort(value.substr(colon + 1), port)) return false;
    }
    in_addr ip{};
    if (inet_pton(AF_INET, address.c_str(), &ip) != 1) return false;
    settings.targetAddress = address;
    settings.targetPort = port;
    if ((ntohl(ip.s_addr) >> 24) == 127) {
        settings.localAddress = "127.0.0.1";
        settings.localPort = 0;
    }
    return true;
}

const std::vector<OptionSpec>& CommonOptions() {
    static const std::vector<OptionSpec> options = {
        {"--scene", "NAME", "an entry scene to start instead of the app", {}},
        {"--headless", nullptr, "draw off-screen and open no window", {}},
        {"--frames", "N", "end after N frames (without it: until the window closes or tav is stopped)", {}},
        {"--size", "WxH", "the screen size in pixels, for example 1280x720", {}},
        {"--screenshot", "FILE.png", "write what the last frame showed to FILE.png as the run ends", {}},
        {"--input", "FILE", "play the input events of a script file", {}},
        {"--fake-camera", nullptr, "use the built-in test camera (moving colour bars) instead of the device's", {}},
        {"--fake-camera-picture", "FILE.png", "the test camera shows this picture (implies --fake-camera)", {}},
        {"--clock", "TIME",
         "tests only, with --headless: the wall clock stands at TIME (local, yyyy-MM-ddTHH:mm:ss) all the run",
         [](const std::string& value, std::string& error) {
             if (ReadClock(value)) return true;
             error = "--clock needs a local date and time as yyyy-MM-ddTHH:mm:ss, not '" + value + "'";
             return false;
         }},
        {"--overlay", "NAME", "FramerateDebugger or frameLogger on the root object of the scene that runs (repeatable)",
         [](const std::string& value, std::string& error) {
             if (value == "FramerateDebugger" || value == "frameLogger") return true;
             error = "--overlay needs FramerateDebugger or frameLogger, not '" + value + "'";
             return false;
         }},
        {"--discovery-target", "ADDRESS[:PORT]",
         "for test runs: the server search asks there instead of the broadcast address (a loopback address: from "
         "a free loopback port)",
         [](const std::string& value, std::string& error) {
             kpl::Ruvo::TavSearch::Settings settings;
             if (ReadDiscoveryTarget(value, settings)) return true;
             error = "--discovery-target needs an IPv4 address with an optional port 1 to 65535, not '" + value + "'";
             return false;
         }},
        {"--web-view",
         nullptr,
         "with --headless: start the web view as a window run does (its web engine needs an X display)",
         {}},
        {"--help", nullptr, "show this help (also -h)", {}},
    };
    return options;
}

// The overlays of --overlay, on the scene's root object.
void AddOverlays(const std::vector<std::string>& args, engine::SceneObject& root) {
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] != "--overlay") continue;
        if (args[i + 1] == "FramerateDebugger") root.AddComponent<FramerateDebugger>();
        if (args[i + 1] == "frameLogger") root.AddComponent<frameLogger>();
    }
}

// The fixed account options of the direct-connection scenes.
const std::vector<OptionSpec>& AccountOptions() {
    static const std::vector<OptionSpec> options = {
        {"--account",
         "FILE",
         "host, port, user and password lines, chmod 600 (default: tav_main.account in the data folder)",
         {}},
        {"--host", "NAME", "the server's host name or address (overrides the file)", {}},
        {"--port", "N", "the server's port, 1 to 65535 (overrides the file; default 18000)",
         [](const std::string& value, std::string& error) {
             std::uint16_t port = 0;
             if (TavMainAccount::ParsePort(value, port)) return true;
             error = "--port needs a number from 1 to 65535, not '" + value + "'";
             return false;
         }},
        {"--user", "NAME", "the user name (overrides the file; default admin)", {}},
        {"--password", nullptr, nullptr,
         [](const std::string&, std::string& error) {
             error = "the password is read from the account file only (password = ... in --account FILE)";
             return false;
         }},
    };
    return options;
}

// Reads the fixed account from the options and the account file; false with the reason.
bool ConfigureAccount(const std::vector<std::string>& args, std::string& error) {
    TavMainAccount account;
    const std::string defaultFile = (platform::UserDataDir() / TavMainAccount::kDefaultFileName).string();
    if (!account.ApplyArguments(args, defaultFile, &error)) return false;
    if (!account.CheckComplete(defaultFile, &error)) return false;
    tav_main::set_account(std::move(account));
    return true;
}

// The fixed account of the Sorel floor-plan build: the same options, its own default file.
bool ConfigureSorelAccount(const std::vector<std::string>& args, std::string& error) {
    TavMainAccount account;
    const std::string defaultFile = (platform::UserDataDir() / sorel_main::kAccountFileName).string();
    if (!account.ApplyArguments(args, defaultFile, &error)) return false;
    if (!account.CheckComplete(defaultFile, &error)) return false;
    sorel_main::set_account(std::move(account));
    return true;
}

// --fake-camera and --fake-camera-picture: the engine's test camera, showing the picture
// when one is given; false with the reason when the picture cannot be read.
bool ConfigureFakeCamera(const std::vector<std::string>& args, std::string& error) {
    std::string picture;
    bool fake = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--fake-camera") fake = true;
        if (args[i] == "--fake-camera-picture" && i + 1 < args.size()) {
            fake = true;
            picture = args[i + 1];
        }
    }
    if (!fake) return true;
    engine::DeviceCamera::set_useFakeCamera(true);
    if (picture.empty()) return true;
    std::string why = "it cannot be opened";
    std::shared_ptr<engine::Texture2D> texture;
    if (std::ifstream in(picture, std::ios::binary); in) {
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        texture = engine::Texture2D::Decode(bytes, &why);
    }
    if (!texture) {
        error = "--fake-camera-picture: cannot read '" + picture + "': " + why;
        return false;
    }
    // the texture's rows come bottom first, the camera's top first
    const int w = texture->width(), h = texture->height();
    const auto px = texture->GetPixels32();
    engine::FakeDeviceCamera::Settings& s = engine::FakeDeviceCamera::settings();
    s.picture.resize(px.size());
    for (int y = 0; y < h; ++y)
        std::copy_n(px.begin() + static_cast<std::ptrdiff_t>(h - 1 - y) * w, w,
                    s.picture.begin() + static_cast<std::ptrdiff_t>(y) * w);
    s.pictureWidth = w;
    s.pictureHeight = h;
    return true;
}

// The options of the toolkit demo scene.
const std::vector<OptionSpec>& DemoOptions() {
    static const std::vector<OptionSpec> options = {
        {"--page",
         "NAME",
         "kpl_gui_demo: build this page instead of the start page (repeatable, in order; list: the names)",
         {}},
        {"--test-camera-file",
         "FILE",
         "kpl_gui_demo: the video page streams the MJPEG URL on the file's one line (it may hold a password: "
         "chmod 600)",
         {}},
    };
    return options;
}

bool ConfigureDemo(const std::vector<std::string>& args, std::string& error) {
    kpl_gui_demo::Settings settings;
    settings.discovery = kpl::Ruvo::TavSearch::settings(); // --discovery-target, read for every scene
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "--page") settings.pages.push_back(args[i + 1]);
        if (args[i] == "--test-camera-file" &&
            !kpl_gui_demo::ReadTestCameraFile(args[i + 1], settings.testCameraUrl, error))
            return false;
    }
    kpl_gui_demo::Configure(std::move(settings));
    return true;
}

// Whether the run draws off-screen (the monitor then also writes its lines to standard output).
bool g_headless = false;

// The options of the protocol monitor.
const std::vector<OptionSpec>& MonitorOptions() {
    static const std::vector<OptionSpec> options = {
        {"--account",
         "NAME",
         "monitor_main: log in at start to the saved connection of that name (its password comes from the store)",
         {}},
    };
    return options;
}

bool ConfigureMonitor(const std::vector<std::string>& args, std::string&) {
    monitor_main::Settings settings;
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--account") settings.account = args[i + 1];
    if (g_headless) settings.echo = &std::cout;
    monitor_main::Configure(std::move(settings));
    return true;
}

// The options of the remote track-pad.
const std::vector<OptionSpec>& MorlaOptions() {
    static const std::vector<OptionSpec> options = {
        {"--gateway",
         "HOST",
         "morla_main: the gateway host shown and used until one is stored (default 127.0.0.1)",
         {}},
    };
    return options;
}

bool ConfigureMorla(const std::vector<std::string>& args, std::string&) {
    morla_main::Settings settings;
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--gateway") settings.defaultGateway = args[i + 1];
    morla_main::Configure(std::move(settings));
    return true;
}

// The options of the camera test scene.
const std::vector<OptionSpec>& CamerasOptions() {
    static const std::vector<OptionSpec> options = {
        {"--cameras-file",
         "FILE",
         "ip_cameras_test: link1 .. link4 = stream URL and collector = IPv4 address lines (URLs may hold a "
         "password: chmod 600)",
         {}},
    };
    return options;
}

bool ConfigureCameras(const std::vector<std::string>& args, std::string& error) {
    ip_cameras_test::Settings settings;
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--cameras-file" && !ip_cameras_test::ReadSettingsFile(args[i + 1], settings, error))
            return false;
    ip_cameras_test::Configure(std::move(settings));
    return true;
}

// Whether a kiosk page address is one the web view loads: http, https or file.
bool IsKioskAddress(const std::string& url) {
    std::string scheme = url.substr(0, url.find("://"));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    return url.find("://") != std::string::npos && (scheme == "http" || scheme == "https" || scheme == "file");
}

// The options of the web-page kiosk.
const std::vector<OptionSpec>& KioskOptions() {
    static const std::vector<OptionSpec> options = {
        {"--url", "URL", "web_page_main: the page shown (http, https or file; without it nothing is shown)",
         [](const std::string& value, std::string& error) {
             if (IsKioskAddress(value)) return true;
             error = "--url needs an http, https or file address, not '" + value + "'";
             return false;
         }},
    };
    return options;
}

bool ConfigureKiosk(const std::vector<std::string>& args, std::string&) {
    web_page_main::Settings settings;
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--url") settings.url = args[i + 1];
    web_page_main::Configure(std::move(settings));
    return true;
}

tav_main* FindTavMain(engine::World& world) {
    engine::SceneObject* object = world.Find("tav_main");
    return object ? object->GetComponent<tav_main>() : nullptr;
}

const std::vector<EntryScene>& EntryScenes() {
    static const std::vector<EntryScene> scenes = {
        {"tav_main", "connects to one server and logs the download, the scene graph and the component keys",
         AccountOptions(), ConfigureAccount,
         [](engine::World& world) { world.CreateObject("tav_main")->AddComponent<tav_main>(); },
         [](engine::World& world, std::string& why) {
             const tav_main* scene = FindTavMain(world);
             if (!scene) {
                 why = "tav_main was not made";
                 return 1;
             }
             why = scene->runOutcomeText();
             switch (scene->runOutcome()) {
             case tav_main::ERunOutcome::SceneReady: return 0;
             case tav_main::ERunOutcome::LoginRefused: return 3;
             case tav_main::ERunOutcome::Unreachable: return 4;
             case tav_main::ERunOutcome::NoScene: return 5;
             case tav_main::ERunOutcome::ProjectFailed: return 6;
             }
             return 1;
         }},
        {"kpl.Stage.TavScene",
         "connects to one server with the account of tav_main and shows a menu of the scene's top-level nodes",
         AccountOptions(), ConfigureAccount,
         [](engine::World& world) { world.CreateObject("TavSceneHost")->AddComponent<TavSceneHost>(); },
         [](engine::World& world, std::string& why) {
             engine::SceneObject* object = world.Find("TavSceneHost");
             const auto* host = object ? object->GetComponent<TavSceneHost>() : nullptr;
             if (host && host->menuBuilt()) return 0;
             why = "no scene was ready when the run ended (the log says why)";
             return 5;
         }},
        {"ruvo_main",
         "the floor-plan client: the saved connections, connecting the single favourite by itself",
         {},
         [](const std::vector<std::string>&, std::string&) { return true; },
         [](engine::World& world) { world.CreateObject("ruvo_main")->AddComponent<ruvo_main>(); },
         {}},
        {"sorel_main",
         "the floor-plan client of the Sorel edition: logs in with a fixed account (default file sorel_main.account)",
         AccountOptions(),
         ConfigureSorelAccount,
         [](engine::World& world) { world.CreateObject("sorel_main")->AddComponent<sorel_main>(); },
         {}},
        {"monitor_main",
         "the protocol monitor: logs in from the saved connections and shows a line for every frame received",
         MonitorOptions(),
         ConfigureMonitor,
         [](engine::World& world) {
             monitor_main::InstallCreators();
             world.CreateObject("monitor_main")->AddComponent<monitor_main>();
         },
         {}},
        {"web_page_main",
         "the web-page kiosk: the app's start-up settings, then one web page full screen, loaded again every minute",
         KioskOptions(),
         ConfigureKiosk,
         [](engine::World& world) {
             vnFactoryCreators::Install();
             engine::SceneObject* object = world.CreateObject("web_page_main");
             object->AddComponent<WebPageManager>();
             object->AddComponent<web_page_main>();
         },
         {}},
        {"vnFactory",
         "the widget factory's gallery: one widget of each size class on a pop-up over the app area",
         {},
         [](const std::vector<std::string>&, std::string&) { return true; },
         [](engine::World& world) {
             engine::SceneObject* object = world.CreateObject("vnFactory");
             object->AddComponent<WebPageManager>(); // the web-page frame's page
             if (object->AddComponent<vnFactoryComponent>()->booted()) object->AddComponent<vnFactoryGallery>();
         },
         [](engine::World& world, std::string& why) {
             engine::SceneObject* object = world.Find("vnFactory");
             const auto* factory = object ? object->GetComponent<vnFactoryComponent>() : nullptr;
             const auto* gallery = object ? object->GetComponent<vnFactoryGallery>() : nullptr;
             if (factory && factory->booted() && gallery && gallery->popUp()) return 0;
             why = factory && factory->booted() ? "the gallery was not made (the log says why)"
                                                : "the widget factory did not start (the log says why)";
             return 1;
         }},
        {"iBeaconMain",
         "the beacon test scene: the GUI system and an empty full-screen list meant for beacons",
         {},
         [](const std::vector<std::string>&, std::string&) { return true; },
         [](engine::World& world) {
             // The app's widgets the GUI system's start-up makes (the shared caret) come
             // from the app's widget factory.
             vnFactoryCreators::Install();
             world.CreateObject("iBeaconMain")->AddComponent<iBeaconMain>();
         },
         {}},
        {"morla_main",
         "the remote track-pad: touches and typed keys go as mouse and keyboard frames to a gateway",
         MorlaOptions(),
         ConfigureMorla,
         [](engine::World& world) { world.CreateObject("morla_main")->AddComponent<morla_main>(); },
         {}},
        {"ip_cameras_test",
         "the camera test: four streams with reload buttons, every log message forwarded over UDP",
         CamerasOptions(),
         ConfigureCameras,
         [](engine::World& world) { world.CreateObject("ip_cameras_test")->AddComponent<ip_cameras_test>(); },
         {}},
        {"testChart",
         "the chart test scene: the GUI system and an empty engine canvas \"Chart\" for chart experiments",
         {},
         [](const std::vector<std::string>&, std::string&) { return true; },
         [](engine::World& world) { world.CreateObject("testChart")->AddComponent<testChart>(); },
         {}},
        {"testKeyboard",
         "the keyboard test scene: three buttons whose labels are edited through the on-screen keyboard",
         {},
         [](const std::vector<std::string>&, std::string&) { return true; },
         [](engine::World& world) { world.CreateObject("testKeyboard")->AddComponent<testKeyboard>(); },
         {}},
        {"kpl_gui_demo",
         "the toolkit demo: a text field with a resize handle, or the pages of --page; logs the servers found",
         DemoOptions(), ConfigureDemo,
         [](engine::World& world) { world.CreateObject("kpl_gui_demo")->AddComponent<kpl_gui_demo>(); },
         [](engine::World& world, std::string& why) {
             engine::SceneObject* object = world.Find("kpl_gui_demo");
             const auto* demo = object ? object->GetComponent<kpl_gui_demo>() : nullptr;
             if (!demo) {
                 why = "kpl_gui_demo was not made";
                 return 1;
             }
             if (!demo->unknownPage().empty()) {
                 why = "no page '" + demo->unknownPage() + "' (tav --scene kpl_gui_demo --page list names them)";
                 return kExitUsage;
             }
             if (demo->setUpFailed()) {
                 why = "the demo's set-up failed (the log says why)";
                 return 1;
             }
             return 0;
         },
         [](const std::vector<std::string>& args, std::ostream& out) {
             for (std::size_t i = 0; i + 1 < args.size(); ++i)
                 if (args[i] == "--page" && args[i + 1] == "list") {
                     out << kpl_gui_demo::PageList();
                     return true;
                 }
             return false;
         }},
    };
    return scenes;
}

// The app itself: the entry component picks the main controller.
const EntryScene& AppScene() {
    static const EntryScene scene = {
        "",
        "the app: the login screen, then the pages of the chosen server",
        {},
        [](const std::vector<std::string>& args, std::string& error) {
            for (const auto& a : args)
                if (a == "--account" || a == "--host" || a == "--port" || a == "--user") {
                    error = a + " belongs to --scene tav_main and kpl.Stage.TavScene; the app logs in from its login "
                                "screen";
                    return false;
                }
            return true;
        },
        [](engine::World& world) { world.CreateObject("tavSelector")->AddComponent<tavSelector>(); },
        {}};
    return scene;
}

void Usage(std::ostream& out, bool hint = true) {
    out << "usage: tav [--scene NAME] [--headless] [--frames N] [--size WxH] [--screenshot FILE.png]\n"
           "           [--input FILE] [--account FILE] [--host NAME] [--port N] [--user NAME]\n"
           "           [--fake-camera] [--fake-camera-picture FILE.png] [--clock TIME]\n"
           "           [--page NAME ...] [--discovery-target ADDRESS[:PORT]] [--test-camera-file FILE]\n"
           "           [--overlay NAME ...] [--gateway HOST] [--cameras-file FILE] [--url URL]\n"
           "           [--web-view]\n";
    if (hint) out << "(tav --help lists every option)\n";
}

// An option as the help lists it: its name and, after a space, its value.
std::string OptionColumn(const OptionSpec& o) {
    return std::string(o.name) + (o.value ? std::string(" ") + o.value : "");
}

// The width of the help's first column: the longest listed option or entry scene's name.
std::size_t HelpColumnWidth() {
    std::size_t width = 0;
    const auto widen = [&width](const std::vector<OptionSpec>& options) {
        for (const auto& o : options)
            if (o.help) width = std::max(width, OptionColumn(o).size());
    };
    widen(CommonOptions());
    for (const EntryScene& scene : EntryScenes()) {
        widen(scene.options);
        width = std::max(width, std::string(scene.name).size());
    }
    return width;
}

void ListOptions(std::ostream& out, const std::vector<OptionSpec>& options, std::size_t width) {
    for (const auto& o : options) {
        if (!o.help) continue;
        out << "  " << std::left << std::setw(static_cast<int>(width)) << OptionColumn(o) << "  " << o.help << "\n";
    }
}

void Help(std::ostream& out) {
    Usage(out, false);
    const std::size_t width = HelpColumnWidth();
    out << "\noptions:\n";
    ListOptions(out, CommonOptions(), width);
    const auto& scenes = EntryScenes();
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        const EntryScene& scene = scenes[i];
        if (scene.options.empty()) continue;
        out << "options of " << scene.name << ":\n";
        // a scene with the options of one listed before names that one
        const EntryScene* same = nullptr;
        for (std::size_t j = 0; j < i && !same; ++j)
            if (scenes[j].options.size() == scene.options.size() && !scenes[j].options.empty() &&
                scenes[j].options.front().name == scene.options.front().name)
                same = &scenes[j];
        if (same)
            out << "  the same as " << same->name << "\n";
        else
            ListOptions(out, scene.options, width);
    }
    out << "\nentry scenes:\n";
    for (const auto& scene : EntryScenes())
        out << "  " << std::left << std::setw(static_cast<int>(width)) << scene.name << "  " << scene.description
            << "\n";
    out << "\nenvironment:\n"
           "  TAV_DATA_DIR              the user data folder (settings, keys, downloaded projects, tav_main.account)\n"
           "  XDG_DATA_HOME, HOME       without TAV_DATA_DIR: $XDG_DATA_HOME/tav, else $HOME/.local/share/tav\n"
           "  TAV_RESOURCES             the folder of the built-in resources, where they are not found by themselves\n"
           "  DISPLAY, WAYLAND_DISPLAY  the display server a window opens on\n"
           "  SDL_VIDEODRIVER           the video driver a window uses; when set, it is used as it stands\n"
           "\nexit status:\n"
           "  0  the entry scene reached its goal (tav_main: a scene was loaded)\n"
           "  1  drawing could not start, or a built-in resource is missing (the line before names it); vnFactory:\n"
           "     the factory did not start or made no gallery; kpl_gui_demo: its set-up failed\n"
           "  2  a refused option or configuration, or a window run without a display; kpl_gui_demo: an unknown\n"
           "     page\n"
           "  3  tav_main: the server refused the login\n"
           "  4  tav_main: no connection to the server during the run\n"
           "  5  tav_main: logged in, but no scene was ready when the run ended; kpl.Stage.TavScene: no menu was\n"
           "     built (no ready scene)\n"
           "  6  tav_main: the server's project cannot be opened or read, even as a fresh download\n"
           "  7  the data folder cannot be used, or the settings database in it could not be opened or was damaged\n"
           "     (then it is kept as setting.ruvo.damaged-<time> and the run goes on with fresh settings)\n";
}

const OptionSpec* FindOption(std::string_view name) {
    for (const auto& o : CommonOptions())
        if (name == o.name) return &o;
    for (const auto& scene : EntryScenes())
        for (const auto& o : scene.options)
            if (name == o.name) return &o;
    return nullptr;
}

// "--name=value" of an option with a value becomes "--name" "value", as the readers of
// the options take them.
std::vector<std::string> SplitValues(const std::vector<std::string>& args) {
    std::vector<std::string> out;
    for (const auto& a : args) {
        const auto eq = a.find('=');
        const OptionSpec* spec =
            a.rfind("--", 0) == 0 && eq != std::string::npos ? FindOption(a.substr(0, eq)) : nullptr;
        if (spec && spec->value) {
            out.push_back(a.substr(0, eq));
            out.push_back(a.substr(eq + 1));
        } else {
            out.push_back(a);
        }
    }
    return out;
}

// Every argument the engine left must be a known option with its value.
bool CheckArguments(const std::vector<std::string>& args, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const OptionSpec* spec = a.rfind("--", 0) == 0 ? FindOption(a) : nullptr;
        if (a.rfind("--password=", 0) == 0) spec = FindOption("--password");
        if (!spec) {
            error = !a.empty() && a.front() == '-' ? "unknown option '" + a + "'" : "unexpected argument '" + a + "'";
            return false;
        }
        if (!spec->help) { // known, and refused with its reason
            spec->check(a, error);
            return false;
        }
        if (!spec->value) continue;
        if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
            error = a + " needs a value (" + spec->value + ")";
            return false;
        }
        const std::string& value = args[++i];
        if (spec->check && !spec->check(value, error)) return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i] ? argv[i] : "";
        if (a == "--help" || a == "-h") {
            Help(std::cout);
            return 0;
        }
    }
    auto refuse = [](const std::string& why, bool usage) {
        std::cerr << "tav: " << why << "\n";
        if (usage) Usage(std::cerr);
        return kExitUsage;
    };

    engine::ApplicationOptions options;
    std::string error;
    if (!engine::ApplicationOptions::Parse(argc, argv, options, &error)) return refuse(error, true);
    options.rest = SplitValues(options.rest);
    if (!CheckArguments(options.rest, error)) return refuse(error, true);
    std::string sceneName;
    for (std::size_t i = 0; i + 1 < options.rest.size(); ++i)
        if (options.rest[i] == "--scene") sceneName = options.rest[i + 1];
    const EntryScene* scene = sceneName.empty() ? &AppScene() : nullptr;
    for (const auto& s : EntryScenes())
        if (sceneName == s.name) scene = &s;
    if (!scene) return refuse("no entry scene '" + sceneName + "'", true);
    if (scene->answer && scene->answer(options.rest, std::cout)) return 0;
    engine::RenderHost::Options render;
    if (!engine::RenderHost::ParseArguments(options.rest, render, &error)) return refuse(error, true);
    std::string inputFile;
    if (!engine::InputSystem::ParseInputOption(options.rest, inputFile, &error)) return refuse(error, true);

    if (!ConfigureFakeCamera(options.rest, error)) return refuse(error, false);

    // Where the server search asks (any scene may start it: the connection editor does).
    for (std::size_t i = 0; i + 1 < options.rest.size(); ++i)
        if (options.rest[i] == "--discovery-target") {
            kpl::Ruvo::TavSearch::Settings discovery;
            ReadDiscoveryTarget(options.rest[i + 1], discovery); // checked with the arguments
            kpl::Ruvo::TavSearch::Configure(discovery);
        }

    // A fixed wall clock, for headless test runs only; installed before anything reads it.
    static std::optional<platform::FixedWallClock> fixedClock;
    for (std::size_t i = 0; i + 1 < options.rest.size(); ++i)
        if (options.rest[i] == "--clock") {
            if (!options.headless) return refuse("--clock is for headless test runs only (add --headless)", false);
            fixedClock.emplace(*ReadClock(options.rest[i + 1]));
            platform::SetDefaultClock(&*fixedClock);
        }

    // Refused before anything starts: a configuration that can never work, then a window
    // run without a display.
    g_headless = options.headless;
    if (!scene->configure(options.rest, error)) return refuse(error, false);
    if (!options.headless && !engine::SdlWindowHost::DisplayAvailable(&error))
        return refuse("no display available; run with --headless (" + error + ")", false);
    if (!engine::RequiredResources::CheckFolder()) return engine::RequiredResources::kExitCode;
    // The deployment's cloud lookup service, before any connection can ask it.
    kpl::Ruvo::CloudLookupSettings::Load().Apply();

    int rc = 0;
    std::string why;
    {
        engine::Application app(options);
        // A headless run's context is made aside while the scene is made (loading the
        // driver takes as long as making the scene); the web view starts its own, so a run
        // with it takes the device first.
        const bool webView = !options.headless ||
                             std::find(options.rest.begin(), options.rest.end(), "--web-view") != options.rest.end();
        render.startDeviceAside = !webView;
        if (!engine::RenderHost::Attach(app, render, &error)) {
            std::cerr << "tav: " << error << "\n";
            return 1;
        }
        if (!engine::InputSystem::AttachToApplication(app, &error)) {
            std::cerr << "tav: " << error << "\n";
            engine::RenderHost::Finish();
            return kExitUsage;
        }
        // Web pages inside the app: the web view on the web engine in a window run and
        // in a headless one with --web-view; other headless runs, and a run where the
        // engine cannot start (no X display for it, a build without it), keep the null
        // view.
        if (webView) {
            std::string webWhy;
            if (!engine::WebViewModule::Install(&webWhy))
                engine::Log::Info("web view: the web engine did not start (" + webWhy + "); pages are not shown");
        }
        const std::size_t rootsBefore = app.world().rootObjects().size();
        scene->create(app.world());
        // the scene's root object is the first one its creation made
        if (const auto roots = app.world().rootObjects(); roots.size() > rootsBefore)
            AddOverlays(options.rest, *roots[rootsBefore]);
        if (engine::RequiredResources::failed()) {
            engine::RenderHost::Finish();
            return engine::RequiredResources::kExitCode;
        }
        if (!engine::RenderHost::AwaitDevice(&error)) {
            std::cerr << "tav: " << error << "\n";
            engine::RenderHost::Finish();
            return 1;
        }
        // A stop asked for by the system (kill, Ctrl-C) ends the run like a closed window.
        engine::Application::StopOnSignals();
        rc = app.Run();
        if (!engine::RenderHost::Finish()) rc = 1;
        if (engine::RequiredResources::failed()) return engine::RequiredResources::kExitCode;
        if (rc == 0 && scene->outcome) rc = scene->outcome(app.world(), why);
        // A data folder or settings database that could not be used as it was ends any
        // run that could draw with its own status, whatever the scene reached.
        if (rc != 1)
            if (const auto problem = kpl::Storage::DataFolder::problem()) {
                rc = kExitStorage;
                why = problem->detail;
            }
    }
    // Last, after the scene and its connections have gone.
    if (rc != 0 && !why.empty()) std::cerr << "tav: " << why << "\n";
    return rc;
}
