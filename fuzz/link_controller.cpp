// Plays a script of server messages and app actions against a connection controller
// with a small scene and no session: logic commands, returns and acknowledgements for
// the recorded scenarios and week timers, parameter-ready notices, value frames for the
// favourites and the entries of list views, filters, the app's scenario states and
// saved step lists, and the resolver file and interface data of the address-family
// probe. Nothing may crash, hang or leak, and what the nodes hold must stay coherent.
//
// The script is a list of lines "<op><target><payload>":
//   c / r  logic text on the logic target, as a command (write) / an answer (response);
//          "$F" and "$M" stand for the frame and message numbers of the last "m" message
//   p      parameter-ready notice with the payload as its text
//   v / b  value frame for the value target: the payload as text / its first byte
//   m      the app sends "<command> <args>" on the logic target (odd target: wants a return)
//   s      the app sets scenario <target> to the state its payload's first byte picks
//   l      the app saves the step list scenario <target> last received
//   x      list view <target> gets the payload as its filter
//   F      the app sets the favourites text
//   h      a server's "host:port" text, split and joined again
//   n      (takes the rest of the input) a resolver file: name servers and the decision
//   i      (takes the rest of the input) interface files and a resolver file, read back
#include "core/kplJson.h"
#include "link/TavClientController.h"
#include "link/dravio_native.h"
#include "platform/EngineLog.h"
#include "platform/Paths.h"
#include "protocol/ETavCommand.h"
#include "protocol/Frame.h"
#include "protocol/TcpClient.h"
#include "scene/SceneGraphAll.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using SG = kpl::Ruvo::SceneGraph;
using kpl::Ruvo::ESceneRecorderState;

constexpr const char* kRecords = R"([
 {"UId":"100","type":"remoteScenario"},
 {"UId":"101","type":"remoteScenario"},
 {"UId":"11","type":"switch","reversed":"false"},
 {"UId":"12","type":"slider","reversed":"false","min":"0","max":"50","step":"1"},
 {"UId":"13","type":"rgb-light","reversed":"false"},
 {"UId":"14","type":"shutter"},
 {"UId":"15","type":"thermostat"},
 {"UId":"16","type":"scenario","gateway":"knx"},
 {"UId":"17","type":"pulse","reversed":"false"},
 {"UId":"20","type":"favorites"},
 {"UId":"30","type":"listview","gui/filtervalue":"1",
  "gui/linkedComponents":[{"UId":"11"},{"UId":"12"},{"UId":"20"},{"UId":"16"},{"UId":"30"}]},
 {"UId":"31","type":"listview","gui/linkedComponents":[{"UId":"30"},{"UId":"13"},{"UId":"100"}]},
 {"UId":"40","type":"weektimer"},
 {"UId":"41","type":"weektimer"}
])";

const std::uint32_t kLogicTargets[] = {100, 101, 40, 41, 11, 999999, 77};
const std::uint32_t kValueTargets[] = {11, 12, 13, 14, 15, 16, 17, 20, 30, 31, 100, 40};

fs::path g_dir;
// The scene's component records, read once (the parse only reads them).
std::vector<std::pair<std::string, kpl::JsonObjectPtr>> g_records;
// The last arguments of each recorded scenario of this input found to be JSON: the same
// text need not be parsed again after every step.
std::unordered_map<const SG::RemoteScenario*, std::string> g_parsedArgs;
// Whether the controller's scene is as built, no step of an input having touched it or
// the controller since. An input of host texts, resolver and interface files and unknown
// steps only leaves it so, and the next input takes it as it stands: building it again
// would cost more than most such inputs.
bool g_pristine = false;

// The steps that reach the controller or the scene's nodes.
bool TouchesController(char op) { return std::string_view("crpvbmslxF").find(op) != std::string_view::npos; }

void Check(bool ok) {
    if (!ok) std::abort();
}

// A digit picks by its value, another byte by its code.
std::size_t Index(char c) {
    return c >= '0' && c <= '9' ? static_cast<std::size_t>(c - '0') : static_cast<unsigned char>(c);
}

template <class T, std::size_t N>
T Pick(const T (&list)[N], char c) {
    return list[Index(c) % N];
}

void WriteFile(const fs::path& p, std::string_view text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

std::shared_ptr<kpl::Ruvo::Frame> TextFrame(std::uint32_t id, kpl::EProtocolDataFrameScope scope,
                                            std::string_view text) {
    auto f = std::make_shared<kpl::Ruvo::Frame>();
    f->SetAsString(text);
    f->SetFrameScope(scope);
    f->SetParameterID(id);
    return f;
}

// The resolver file's name servers and the decision over interfaces holding them.
void NameServers(std::string_view text) {
    const auto servers = dravio_native::NameServers(std::string(text));
    for (const auto& s : servers) {
        Check(!s.empty());
        (void)dravio_native::IsIPv6Address(s);
    }
    (void)dravio_native::IsIPv6Address(std::string(text));
    std::vector<dravio_native::NetworkInterface> list(2);
    list[0].ethernetOrWireless = true;
    list[0].up = !servers.empty() && servers.size() % 2 == 0;
    list[0].dnsServers = servers;
    list[1].ethernetOrWireless = true;
    list[1].up = true;
    list[1].dnsServers = servers;
    const bool v6 = dravio_native::IsIPv6(list);
    Check(v6 == (!servers.empty() && dravio_native::IsIPv6Address(servers.front())));
}

// "<ifindex>|<type>|<operstate>|<name>|<resolver text>": one interface folder and the
// resolver file below the data folder, read back.
void Interfaces(std::string_view text) {
    std::string field[5];
    std::size_t i = 0;
    for (; i < 4; ++i) {
        const auto bar = text.find('|');
        if (bar == std::string_view::npos) break;
        field[i] = std::string(text.substr(0, bar));
        text.remove_prefix(bar + 1);
    }
    field[i] = std::string(text);
    // The loopback interface stays as the start wrote it; the other one is the input's.
    const fs::path net = g_dir / "net";
    std::error_code ec;
    std::string name = field[3];
    if (!platform::IsSafeFileNameComponent(name) || name == "lo") name = "eth0";
    static std::string last;
    if (!last.empty() && last != name) fs::remove_all(net / last, ec);
    last = name;
    fs::create_directories(net / name, ec);
    WriteFile(net / name / "ifindex", field[0]);
    WriteFile(net / name / "type", field[1]);
    WriteFile(net / name / "operstate", field[2]);
    const fs::path resolv = g_dir / "resolv.conf";
    WriteFile(resolv, field[4]);
    const auto list = dravio_native::Interfaces(net.string(), resolv.string());
    Check(list.size() == 2);
    (void)dravio_native::IsIPv6(list);
}

// An address the cloud lookup or the race hands on: whatever names a port reads back
// from what JoinHost writes.
void HostAndPort(const std::string& text) {
    using kpl::Ruvo::TcpClient;
    std::string host;
    std::uint16_t port = 1;
    TcpClient::SplitHost(text, host, port);
    if (port == 1 || host.find_first_of("[]") != std::string::npos) return;
    std::string again;
    std::uint16_t againPort = 1;
    TcpClient::SplitHost(TcpClient::JoinHost(host, port), again, againPort);
    Check(again == host && againPort == port);
}

// What the nodes hold after every step. The kinds are told by their number: a
// dynamic_cast compares type names, which under the fuzzer's hooks costs more than the
// checks themselves. No kind derives from the three looked at.
void CheckNodes(SG::Scene& scene) {
    for (const auto& [key, nodes] : scene.components) {
        for (SG::Base* node : nodes) {
            Check(node != nullptr);
            switch (node->eType()) {
            case SG::EType::Favorites:
                for (SG::Base* entry : static_cast<SG::Favorites*>(node)->favoriteList) Check(entry != nullptr);
                break;
            case SG::EType::ListView: {
                auto* list = static_cast<SG::ListView*>(node);
                Check(list->components().size() <= static_cast<std::size_t>(list->totalComponents()));
                for (SG::Base* entry : list->components()) Check(entry != nullptr);
                break;
            }
            case SG::EType::RemoteScenario: {
                auto* scenario = static_cast<SG::RemoteScenario*>(node);
                for (const auto& step : scenario->components) Check(step && (step->component() || step->isKept()));
                const auto& command = scenario->logicCommand();
                // A prepared command always carries JSON arguments.
                if (!command.command.empty()) {
                    std::string& parsed = g_parsedArgs[scenario];
                    if (parsed != command.args) {
                        Check(kpl::kplJson::Parse(command.args) != nullptr);
                        parsed = command.args;
                    }
                }
                break;
            }
            default: break;
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // TAV_FUZZ_VERBOSE shows the log while a script is looked at.
    if (!std::getenv("TAV_FUZZ_VERBOSE")) platform::EngineLog::SetQuiet(true);
    const char* dataDir = std::getenv("TAV_DATA_DIR");
    // One folder a process: parallel fuzzing jobs must not share the interface files.
    g_dir = fs::path(dataDir ? dataDir : fs::temp_directory_path().string()) /
            ("fuzz_link_controller_" + std::to_string(::getpid()));
    fs::create_directories(g_dir / "net" / "lo");
    WriteFile(g_dir / "net" / "lo" / "ifindex", "1\n");
    WriteFile(g_dir / "net" / "lo" / "type", "772\n");
    WriteFile(g_dir / "net" / "lo" / "operstate", "unknown\n");
    const auto records = kpl::kplJson::ParseAsArray(kRecords);
    Check(records != nullptr);
    for (const auto& entry : *records) {
        auto record = std::make_shared<kpl::JsonObject>(*entry.asObject());
        const std::string uid = *(*record)["UId"].TextForm();
        record->set("name", "n" + uid);
        record->set("icons", kpl::JsonValue(std::make_shared<kpl::JsonArray>()));
        g_records.emplace_back(uid, std::move(record));
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view script(reinterpret_cast<const char*>(data), size);

    // One controller for every input (made and torn down for each, it would cost more than
    // most scripts); each input gets a scene as built and finds nothing of the last one.
    static kpl::Stage::TavClientController& controller = []() -> kpl::Stage::TavClientController& {
        auto* made = new kpl::Stage::TavClientController();
        made->Init(nullptr);
        return *made;
    }();
    auto* logic = dynamic_cast<kpl::Ruvo::RuvoLogic*>(controller.logic());
    Check(logic != nullptr);
    SG& graph = controller.sceneGraph();
    if (!g_pristine) {
        g_parsedArgs.clear();
        graph.InitWithoutParse();
        for (const auto& [uid, record] : g_records) graph.AddComponentRecord(uid, record);
        for (const auto& [uid, record] : g_records) {
            if (!graph.parse_global_component(uid)) {
                std::fprintf(stderr, "the fixed scene has no node %s\n", uid.c_str());
                std::abort();
            }
        }
        SG::Scene* built = graph.scene();
        Check(built != nullptr);
        // The week timers as a calendar's timers, the way the project parse wires them.
        for (const char* uid : {"40", "41"}) {
            auto* timer = dynamic_cast<SG::WeekTimer*>(built->GetComponentByReference(uid));
            Check(timer && built->weekTimers.add(uid, timer));
        }
        controller.RegisterLogicReferences();
        g_pristine = true;
    }
    SG::Scene* scene = graph.scene();
    Check(scene != nullptr);

    SG::RemoteScenario* scenarios[2] = {dynamic_cast<SG::RemoteScenario*>(scene->GetComponentByReference("100")),
                                        dynamic_cast<SG::RemoteScenario*>(scene->GetComponentByReference("101"))};
    SG::ListView* lists[2] = {dynamic_cast<SG::ListView*>(scene->GetComponentByReference("30")),
                              dynamic_cast<SG::ListView*>(scene->GetComponentByReference("31"))};
    auto* favorites = dynamic_cast<SG::Favorites*>(scene->GetComponentByReference("20"));
    Check(scenarios[0] && scenarios[1] && lists[0] && lists[1] && favorites);

    using Scope = kpl::EProtocolDataFrameScope;
    std::string lastFid = "0", lastMid = "0";
    auto numbers = [&](std::string text) {
        for (const auto& [mark, value] : {std::pair{"$F", &lastFid}, std::pair{"$M", &lastMid}}) {
            for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value->size()))
                text.replace(at, 2, *value);
        }
        return text;
    };
    int steps = 0;
    while (!script.empty() && steps++ < 64) {
        const char op = script[0];
        const char target = script.size() > 1 ? script[1] : '0';
        if (op == 'n' || op == 'i') {
            const std::string_view rest = script.substr(std::min<std::size_t>(2, script.size()));
            if (op == 'n')
                NameServers(rest);
            else
                Interfaces(rest);
            break;
        }
        const auto end = script.find('\n');
        const std::string_view line = script.substr(0, end);
        script = end == std::string_view::npos ? std::string_view() : script.substr(end + 1);
        const std::string payload(line.substr(std::min<std::size_t>(2, line.size())));
        if (TouchesController(op)) g_pristine = false;
        SG::RemoteScenario* scenario = scenarios[Index(target) % 2];
        switch (op) {
        case 'c':
        case 'r':
            controller.ReceiveFrame(
                TextFrame(Pick(kLogicTargets, target), op == 'c' ? Scope::Write : Scope::Response, numbers(payload)));
            break;
        case 'p':
            controller.ReceiveFrame(
                TextFrame(static_cast<std::uint32_t>(kpl::ETavCommand::CmdQueryParameterReady), Scope::Write, payload));
            break;
        case 'v': controller.ReceiveFrame(TextFrame(Pick(kValueTargets, target), Scope::Response, payload)); break;
        case 'b': {
            auto f = std::make_shared<kpl::Ruvo::Frame>();
            f->SetAsUChar(payload.empty() ? 0 : static_cast<std::uint8_t>(payload[0]));
            f->SetFrameScope(Scope::Response);
            f->SetParameterID(Pick(kValueTargets, target));
            controller.ReceiveFrame(f);
            break;
        }
        case 'm': {
            const auto space = payload.find(' ');
            const std::string command = payload.substr(0, space);
            const std::string args = space == std::string::npos ? "{}" : payload.substr(space + 1);
            if (const auto sent =
                    logic->SendMessage(Pick(kLogicTargets, target), command, args, Index(target) % 2 == 1, "", 0)) {
                lastFid = std::to_string(sent->fid());
                lastMid = std::to_string(sent->mid());
            }
            break;
        }
        case 's': {
            // "0" Stop, "1" Play, "2" Recording, "3" StopAndSave, "4" Unknown
            const int pick = payload.empty() ? 4 : static_cast<int>(Index(payload[0]) % 5);
            const int state = pick == 4 ? -1 : pick;
            scenario->SetValue(static_cast<ESceneRecorderState>(state));
            controller.DispatchNodeValue(scenario);
            break;
        }
        case 'l': {
            const auto recorded = scenario->components; // the list may be replaced meanwhile
            scenario->UpdateRecordedList(recorded);
            controller.DispatchNodeValue(scenario);
            break;
        }
        case 'x': lists[Index(target) % 2]->set_filterValue(payload); break;
        case 'h': HostAndPort(payload); break;
        case 'F':
            favorites->SetValue(payload);
            controller.DispatchNodeValue(favorites);
            break;
        default: break;
        }
        CheckNodes(*scene);
    }
    (void)scenarios[0]->logicCommand().ToString();
    // Nothing touched the scene or the controller: the next input takes them as built.
    if (g_pristine) return 0;
    // What Term would undo, but for the controller itself: the session's queues and
    // events, the scene, the fields a login set, and the logic's references and messages.
    controller.Stop();
    logic->ClearAllParameters();
    logic->ClearAllMessages();
    return 0;
}
