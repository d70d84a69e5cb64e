/*
 * Connects an application's run to a drawing device and an optional screenshot. Attach stores the
 * options in one process-wide state, registers the window factory, starts the device of a headless
 * run and adds a render-stage handler. When a screenshot is wanted, that handler copies each drawn
 * window frame into the state. takeScreenshot, called by the window host's callback and by Finish,
 * writes that copy, or reads the device when there is none.
 */
#include "engine/render/RenderHost.h"

#include "engine/Application.h"
#include "engine/RequiredResources.h"
#include "engine/Screen.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/HeadlessContext.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SdlWindowHost.h"
#include "engine/render/ShownLabels.h"
#include "platform/EngineLog.h"

#include <charconv>

namespace engine {
namespace {

struct HostState {
    RenderHost::Options options;
    bool screenshotDone = false;
    bool screenshotOk = true;
    // A window's frame, kept before it is shown (a shown buffer cannot be read).
    std::vector<std::uint8_t> frame;
    int frameWidth = 0;
    int frameHeight = 0;
};

HostState& host() {
    static HostState s;
    return s;
}

bool parseSize(const std::string& text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    int a = 0, b = 0;
    auto [p1, e1] = std::from_chars(text.data(), text.data() + x, a);
    auto [p2, e2] = std::from_chars(text.data() + x + 1, text.data() + text.size(), b);
    // Both numbers must end exactly at the x and at the end of the text, so "1280x720px" and
    // "12a0x720" are refused although from_chars reads their leading digits.
    if (e1 != std::errc() || e2 != std::errc() || p1 != text.data() + x || p2 != text.data() + text.size() || a <= 0 ||
        b <= 0 || a > 8192 || b > 8192)
        return false;
    // Written only once everything has passed, so a refused size leaves the caller's values as
    // they were.
    w = a;
    h = b;
    return true;
}

// Writes the screenshot of the last frame (once per run).
void takeScreenshot() {
    HostState& s = host();
    if (s.options.screenshotPath.empty() || s.screenshotDone) return;
    // Returns before the done flag is set, so a later call can still write the picture.
    if (s.frame.empty() && !GraphicsDevice::isReady()) return;
    // Set before the attempt: a failed write is not tried again, and the frame is moved away
    // below.
    s.screenshotDone = true;
    // the labels before the picture: a reader that waits for the whole picture finds them
    s.screenshotOk = ShownLabels::WriteBeside(s.options.screenshotPath) &&
                     (s.frame.empty() ? GraphicsDevice::WriteScreenshotPng(s.options.screenshotPath)
                                      : GraphicsDevice::WritePixelsPng(std::move(s.frame), s.frameWidth, s.frameHeight,
                                                                       s.options.screenshotPath));
    if (s.screenshotOk) platform::EngineLog::Write("screenshot written to " + s.options.screenshotPath);
}

} // namespace

bool RenderHost::ParseArguments(const std::vector<std::string>& args, Options& options, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--screenshot") {
            if (i + 1 >= args.size()) return fail("--screenshot needs a file name");
            const std::string& path = args[++i];
            // The length check comes first because size() - 4 would wrap round on a shorter name;
            // it also refuses a bare ".png".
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

bool RenderHost::Attach(Application& app, const Options& options, std::string* error) {
    HostState& s = host();
    s = HostState{};
    s.options = options;
    // Comes before the device is started, which takes its size from Screen.
    if (options.width > 0 && options.height > 0) Screen::SetSize(options.width, options.height);
    // The title is captured by value because the factory can run after the caller's options are
    // gone.
    Application::SetWindowHostFactory(
        [title = options.title] { return std::make_unique<SdlWindowHost>(title, [] { takeScreenshot(); }); });
    if (app.isHeadless()) {
        if (options.startDeviceAside)
            GraphicsDevice::StartHeadless(Screen::width(), Screen::height());
        else if (!GraphicsDevice::InitHeadless(Screen::width(), Screen::height(), error))
            return false;
    }
    // The application shows the frame (through the host) after drawing it; a frame in
    // which nothing changed is neither drawn nor shown.
    app.world().onFrameStage(EFrameStage::Render) += [] {
        if (GraphicsDevice::starting()) GraphicsDevice::AwaitHeadless();
        IGraphicsBackend* backend = GraphicsDevice::backend();
        if (!backend) return;
        // False leaves showing the frame to the application. When nothing changed, the copy kept
        // from an earlier frame still matches the window.
        if (!RenderPipeline::RenderFrameIfChanged(false)) return;
        HostState& state = host();
        // A headless picture needs no copy here, since takeScreenshot reads it from the device at
        // the end.
        if (!state.options.screenshotPath.empty() && !dynamic_cast<HeadlessContext*>(backend))
            GraphicsDevice::ReadScreenPixels(state.frame, state.frameWidth, state.frameHeight);
    };
    return true;
}

bool RenderHost::AwaitDevice(std::string* error) {
    return !GraphicsDevice::starting() || GraphicsDevice::AwaitHeadless(error);
}

bool RenderHost::Finish() {
    // A run stopped for a missing resource leaves no picture of what it could not draw.
    if (!RequiredResources::failed()) takeScreenshot();
    // Only after the screenshot, which may still have to read its pixels from the device.
    GraphicsDevice::Shutdown();
    return host().screenshotOk;
}

} // namespace engine
