#include "engine/input/InputSystem.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Redraw.h"
#include "engine/World.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/input/ScreenEvents.h"
#include "engine/input/SdlInput.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ShownLabels.h"
#include "engine/render/WindowContext.h"
#include "platform/Delegate.h"

#include <map>

namespace engine {

namespace {
// The hooks of an attached world.
struct Attachment {
    kpl::ScopedConnection beforeUpdate;
    kpl::ScopedConnection endOfFrame;
};
std::map<World*, Attachment>& Hooks() {
    static std::map<World*, Attachment> h;
    return h;
}

// Writes what the frame shows to each file; draws it first when the frame drew nothing
// (a window's back buffer holds no picture then). The shown labels go first (ShownLabels).
void WriteScreenshots(const std::vector<std::string>& paths, std::uint64_t framesDrawnAtStart) {
    if (!GraphicsDevice::isReady()) {
        for (const auto& path : paths) Log::Warning("input script: no screenshot " + path + ": nothing draws");
        return;
    }
    if (Redraw::framesDrawn() == framesDrawnAtStart) RenderPipeline::RenderFrame(false);
    for (const auto& path : paths)
        if (ShownLabels::WriteBeside(path) && GraphicsDevice::WriteScreenshotPng(path))
            Log::Info("input script: screenshot written to " + path);
}
// A window that the rendering library opened hands its SDL events to the input.
void WireWindow() {
    static std::uint64_t wired = 0;
    if (!GraphicsDevice::isReady() || GraphicsDevice::generation() == wired) return;
    wired = GraphicsDevice::generation();
    if (auto* window = dynamic_cast<WindowContext*>(GraphicsDevice::backend())) {
        // A window host already feeds its events to the input (and hears focus and
        // minimising itself); a window without one gets the input's handler.
        if (window->onEvent().Empty()) window->onEvent() += &SdlInput::HandleEvent;
        SdlInput::UseSystemClipboard();
        Input::set_mousePresent(true);
    }
}

} // namespace

void InputSystem::Attach(World& world, std::shared_ptr<const InputScript> script) {
    Detach(world);
    World* w = &world;
    Attachment& a = Hooks()[w];
    auto player = script ? std::make_shared<InputScriptPlayer>(script) : nullptr;
    // Redraw::framesDrawn() as the frame began
    auto drawnAtStart = std::make_shared<std::uint64_t>(0);
    a.beforeUpdate = world.onFrameStage(EFrameStage::BeforeUpdate).Connect([w, player, drawnAtStart] {
        WireWindow();
        if (player) {
            player->BeginFrame(*w, static_cast<long>(w->time().frameCount));
            *drawnAtStart = Redraw::framesDrawn();
        }
        Input::NewFrame(static_cast<double>(w->time().unscaledTimeNs) / 1e9);
        ScreenEvents::Poll();
    });
    if (player)
        a.endOfFrame = world.onFrameStage(EFrameStage::EndOfFrame).Connect([player, drawnAtStart] {
            const std::vector<std::string> paths = player->TakeScreenshots();
            if (!paths.empty()) WriteScreenshots(paths, *drawnAtStart);
        });
}

void InputSystem::Detach(World& world) {
    auto it = Hooks().find(&world);
    if (it == Hooks().end()) return;
    Hooks().erase(it); // its connections remove the hooks
}

bool InputSystem::ParseInputOption(const std::vector<std::string>& args, std::string& path, std::string* error) {
    path.clear();
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--input") {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                if (error) *error = "--input needs a file";
                return false;
            }
            path = args[++i];
        } else if (args[i].rfind("--input=", 0) == 0) {
            path = args[i].substr(8);
            if (path.empty()) {
                if (error) *error = "--input needs a file";
                return false;
            }
        }
    }
    return true;
}

bool InputSystem::AttachToApplication(Application& app, std::string* error) {
    std::string path;
    if (!ParseInputOption(app.options().rest, path, error)) return false;
    std::shared_ptr<InputScript> script;
    if (!path.empty()) {
        script = std::make_shared<InputScript>();
        if (!InputScript::Load(path, *script)) {
            if (error) *error = "cannot read the input script " + path;
            return false;
        }
        for (auto& e : script->errors()) Log::Warning("input script " + path + ", " + e);
    }
    Attach(app.world(), script);
    return true;
}

} // namespace engine
