// Values as the server sends them, to every node kind of the sample projects (which
// together make every kind, in both interface styles) through SetValue of the parsed
// scenes: texts (camera, web and broadcast XML, dates, the tunnel's JSON, lists), binary
// data and numbers of every width. Nothing may crash or hang, and every node stays
// readable.
//
// The input is a list of lines "<scene><parameter><type><payload>": <scene> and
// <parameter> pick by their byte a scene and one of its registered parameters, <type> the
// frame's value: 's' text, 'x' binary data, 'b' a byte, 'h' 16 bits, 'i' 32 bits, 'l' 64
// bits, 'f' a float, 'd' a double (numbers read from the payload's text), any other a
// text with scope Write (which nodes ignore).
#include "platform/EngineLog.h"
#include "protocol/Frame.h"
#include "scene/SceneGraphAll.h"
#include "tools/make-project/ProjectBuilder.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using SG = kpl::Ruvo::SceneGraph;
using Scope = kpl::EProtocolDataFrameScope;

struct Sample {
    const char* file;
    const char* user;
};
constexpr Sample kSamples[] = {{"devices.json", "dora"},      {"list-home.json", "family"}, {"list-home.json", "ben"},
                               {"map-office.json", "office"}, {"features.json", "eve"},     {"features.json", "max"}};

struct Parsed {
    std::unique_ptr<SG> graph;
    std::vector<std::uint32_t> ids;
};
std::vector<Parsed> g_scenes;

void Check(bool ok) {
    if (!ok) std::abort();
}

kpl::Ruvo::Frame MakeFrame(std::uint32_t id, char type, const std::string& payload) {
    kpl::Ruvo::Frame f;
    f.SetFrameScope(Scope::Response);
    f.SetParameterID(id);
    const long long n = std::strtoll(payload.c_str(), nullptr, 0);
    switch (type) {
    case 's': f.SetAsString(payload); break;
    case 'x':
        f.SetAsData(
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(payload.data()), payload.size()));
        break;
    case 'b': f.SetAsUChar(payload.empty() ? 0 : static_cast<std::uint8_t>(payload[0])); break;
    case 'h': f.SetAsShort(static_cast<std::int16_t>(n)); break;
    case 'i': f.SetAsInt(static_cast<std::int32_t>(n)); break;
    case 'l': f.SetAsLong(static_cast<std::int64_t>(n)); break;
    case 'f': f.SetAsFloat(std::strtof(payload.c_str(), nullptr)); break;
    case 'd': f.SetAsDouble(std::strtod(payload.c_str(), nullptr)); break;
    default:
        f.SetAsString(payload);
        f.SetFrameScope(Scope::Write);
        break;
    }
    return f;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!std::getenv("TAV_FUZZ_VERBOSE")) platform::EngineLog::SetQuiet(true);
    const char* dataDir = std::getenv("TAV_DATA_DIR");
    const fs::path dir = fs::path(dataDir ? dataDir : fs::temp_directory_path().string()) /
                         ("fuzz_scene_values_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const Sample& sample : kSamples) {
        std::ifstream in(fs::path(TAV_SOURCE_DIR) / "tests" / "fixtures" / "projects" / sample.file);
        std::stringstream description;
        description << in.rdbuf();
        tav::ProjectBuilder builder;
        std::string error;
        const std::string path = (dir / sample.file).string();
        if (!builder.LoadDescription(description.str(), &error) || !builder.Write(path, &error)) {
            std::fprintf(stderr, "%s could not be written: %s\n", sample.file, error.c_str());
            std::abort();
        }
        Parsed parsed;
        parsed.graph = std::make_unique<SG>();
        if (!parsed.graph->ParseFromDb(path, sample.user, "3.2.0") || !parsed.graph->scene()) std::abort();
        parsed.ids = parsed.graph->scene()->GetComponentsUIDs();
        Check(!parsed.ids.empty());
        g_scenes.push_back(std::move(parsed));
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view script(reinterpret_cast<const char*>(data), size);
    int steps = 0;
    while (script.size() >= 3 && steps++ < 64) {
        const auto end = script.find('\n');
        const std::string_view line = script.substr(0, end);
        script = end == std::string_view::npos ? std::string_view() : script.substr(end + 1);
        if (line.size() < 3) continue;
        Parsed& parsed = g_scenes[static_cast<unsigned char>(line[0]) % g_scenes.size()];
        const std::uint32_t id = parsed.ids[static_cast<unsigned char>(line[1]) % parsed.ids.size()];
        const kpl::Ruvo::Frame frame = MakeFrame(id, line[2], std::string(line.substr(3)));
        SG::Scene* scene = parsed.graph->scene();
        // As the connection controller hands a frame on: a kind that can not read the
        // value throws, and the controller logs it.
        try {
            scene->SetValue(frame);
        } catch (const std::exception&) {}
        if (const auto* nodes = scene->components.find(std::to_string(id))) {
            for (SG::Base* node : *nodes) {
                Check(node != nullptr);
                (void)node->GetFullName();
                (void)node->GuiBehaviourState();
            }
        }
    }
    return 0;
}
