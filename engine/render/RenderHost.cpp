#include "engine/render/RenderHost.h"

#include "engine/World.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/WindowContext.h"
#include "platform/EngineLog.h"

#include <charconv>

namespace engine {
namespace {

struct HostState {
    RenderHost::Options options;
    WindowContext* window = nullptr;  // owned by the graphics device
    bool started = false;
};

HostState& host()
{
    static HostState s;
    return s;
}

bool parseSize(const std::string& text, int& w, int& h)
{
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    auto [p1, e1] = std::from_chars(text.data(), text.data() + x, w);
    auto [p2, e2] = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
    return e1 == std::errc() && e2 == std::errc() && p1 == text.data() + x && p2 == text.data() + text.size() &&
           w > 0 && h > 0 && w <= 8192 && h <= 8192;
}

} // namespace

bool RenderHost::ParseArguments(const std::vector<std::string>& args, Options& options, std::string* error)
{
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--headless") {
            options.headless = true;
        } else if (a == "--screenshot") {
            if (i + 1 >= args.size()) return fail("--screenshot needs a file name");
            const std::string& path = args[++i];
            if (path.size() < 5 || path.substr(path.size() - 4) != ".png")
                return fail("--screenshot needs a file name ending in .png");
            options.screenshotPath = path;
        } else if (a == "--size") {
            if (i + 1 >= args.size() || !parseSize(args[i + 1], options.width, options.height))
                return fail("--size needs WIDTHxHEIGHT, e.g. 1280x720");
            ++i;
        }
    }
    return true;
}

bool RenderHost::Start(const Options& options, World& world, std::string* error)
{
    HostState& s = host();
    s = HostState{};
    s.options = options;
    bool ok = false;
    if (!options.headless) {
        std::string why;
        auto window = WindowContext::Create(options.title, options.width, options.height, &why);
        if (window) {
            s.window = window.get();
            GraphicsDevice::SetBackend(std::move(window));
            ok = true;
        } else {
            platform::EngineLog::Write("no window (" + why + "); drawing headless");
        }
    }
    if (!ok) {
        ok = GraphicsDevice::InitHeadless(options.width, options.height, error);
        s.options.headless = true;
    }
    if (!ok) return false;
    RenderPipeline::Install(world);
    s.started = true;
    return true;
}

bool RenderHost::PumpEvents()
{
    HostState& s = host();
    if (!s.started || !s.window) return true;
    return s.window->PumpEvents();
}

bool RenderHost::isHeadless()
{
    return host().options.headless;
}

bool RenderHost::Finish()
{
    HostState& s = host();
    bool ok = true;
    if (s.started && !s.options.screenshotPath.empty()) {
        // A window's shown buffer cannot be read back: draw the frame once more
        // without showing it.
        if (s.window) RenderPipeline::RenderFrame(false);
        ok = GraphicsDevice::WriteScreenshotPng(s.options.screenshotPath);
        if (ok) platform::EngineLog::Write("screenshot written to " + s.options.screenshotPath);
    }
    s.window = nullptr;
    s.started = false;
    GraphicsDevice::Shutdown();
    return ok;
}

} // namespace engine
