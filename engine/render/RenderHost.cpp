#include "engine/render/RenderHost.h"

#include "engine/Application.h"
#include "engine/Screen.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SdlWindowHost.h"
#include "platform/EngineLog.h"

#include <charconv>

namespace engine {
namespace {

struct HostState {
    RenderHost::Options options;
    bool screenshotDone = false;
    bool screenshotOk = true;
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
    int a = 0, b = 0;
    auto [p1, e1] = std::from_chars(text.data(), text.data() + x, a);
    auto [p2, e2] = std::from_chars(text.data() + x + 1, text.data() + text.size(), b);
    if (e1 != std::errc() || e2 != std::errc() || p1 != text.data() + x || p2 != text.data() + text.size() || a <= 0 ||
        b <= 0 || a > 8192 || b > 8192)
        return false;
    w = a;
    h = b;
    return true;
}

// Writes the screenshot of the frame the device shows now (once per run).
void takeScreenshot(bool redraw)
{
    HostState& s = host();
    if (s.options.screenshotPath.empty() || s.screenshotDone || !GraphicsDevice::isReady()) return;
    s.screenshotDone = true;
    // A window's shown buffer cannot be read back: draw the frame once more
    // without showing it.
    if (redraw) RenderPipeline::RenderFrame(false);
    s.screenshotOk = GraphicsDevice::WriteScreenshotPng(s.options.screenshotPath);
    if (s.screenshotOk) platform::EngineLog::Write("screenshot written to " + s.options.screenshotPath);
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
        if (a == "--screenshot") {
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

bool RenderHost::Attach(Application& app, const Options& options, std::string* error)
{
    HostState& s = host();
    s = HostState{};
    s.options = options;
    if (options.width > 0 && options.height > 0) Screen::SetSize(options.width, options.height);
    Application::SetWindowHostFactory(
        [title = options.title] { return std::make_unique<SdlWindowHost>(title, [] { takeScreenshot(true); }); });
    if (app.isHeadless() && !GraphicsDevice::InitHeadless(Screen::width(), Screen::height(), error)) return false;
    // A window shows its frame itself (the application presents after the frame).
    app.world().AddHook(EFrameStage::Render, [&app] {
        if (GraphicsDevice::isReady()) RenderPipeline::RenderFrame(app.isHeadless());
    });
    return true;
}

bool RenderHost::Finish()
{
    takeScreenshot(false);
    GraphicsDevice::Shutdown();
    return host().screenshotOk;
}

} // namespace engine
