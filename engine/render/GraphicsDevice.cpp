/*
 * Keeps the one drawing device of the process and hands it to the renderer. A headless device is
 * made either at once by InitHeadless or in two steps, where StartHeadless leaves a future in the
 * shared state and AwaitHeadless collects it; both ways end in SetBackend, which makes the context
 * current. SetBackend and Shutdown collect a pending start before anything else, so a context
 * still being made is never left behind. Replacing or ending a backend raises the counter by which
 * GL objects recognise their device. The remaining functions read the screen framebuffer, turn its
 * rows top down and write them as a PNG.
 */
#include "engine/render/GraphicsDevice.h"

#include "engine/Redraw.h"
#include "engine/Screen.h"
#include "engine/render/Gl.h"
#include "engine/render/HeadlessContext.h"
#include "engine/render/ImageCodec.h"
#include "platform/EngineLog.h"

#include <cstring>
#include <fstream>
#include <future>
#include <string>

namespace engine {
namespace {

// What the thread of StartHeadless made.
struct Started {
    std::unique_ptr<HeadlessContext> context;
    std::string why;
};

// A backend and a pending start do not exist together: StartHeadless shuts the old device down
// first, and the future is emptied before a backend is installed.
struct DeviceState {
    std::unique_ptr<IGraphicsBackend> backend;
    std::uint64_t generation = 0;
    std::future<Started> pending; // a StartHeadless not awaited yet
};

void logNoContext(const std::string& why) {
    platform::EngineLog::Write("graphics: no headless OpenGL ES 3 context: " + why);
}

// Never destroyed, so textures and shaders released during static destruction
// can still ask which device they belong to.
DeviceState& state() {
    static DeviceState* s = new DeviceState();
    return *s;
}

} // namespace

bool GraphicsDevice::InitHeadless(int width, int height, std::string* error) {
    // The old device ends before the new one is tried, so after a failure there is no backend at
    // all.
    Shutdown();
    std::string why;
    auto ctx = HeadlessContext::Create(width, height, &why);
    if (!ctx) {
        logNoContext(why);
        if (error) *error = why;
        return false;
    }
    SetBackend(std::move(ctx));
    // The headless framebuffer is the screen.
    Screen::SetSize(width, height);
    return true;
}

void GraphicsDevice::StartHeadless(int width, int height) {
    Shutdown();
    // The environment is the main thread's to change: set before the driver reads it.
    HeadlessContext::PrepareEnvironment();
    Screen::SetSize(width, height);
    // The size is captured by value because this call returns while the thread may still be
    // running.
    state().pending = std::async(std::launch::async, [width, height] {
        Started started;
        started.context = HeadlessContext::CreatePrepared(width, height, &started.why);
        // A context can be current on only one thread at a time; if this thread kept it, the
        // awaiting thread could not make it current.
        if (started.context) started.context->ReleaseCurrent();
        return started;
    });
}

bool GraphicsDevice::AwaitHeadless(std::string* error) {
    DeviceState& s = state();
    if (!s.pending.valid()) return isReady();
    // get() blocks until the thread is done and leaves the future invalid, so a second call stops
    // at the check above.
    Started started = s.pending.get();
    if (!started.context) {
        logNoContext(started.why);
        if (error) *error = started.why;
        return false;
    }
    SetBackend(std::move(started.context));
    return true;
}

bool GraphicsDevice::starting() { return state().pending.valid(); }

void GraphicsDevice::SetBackend(std::unique_ptr<IGraphicsBackend> backend) {
    DeviceState& s = state();
    if (s.pending.valid()) s.pending.get(); // replaced before it was awaited
    // This destroys the earlier backend, and a headless one leaves the thread without a current
    // context, so MakeCurrent must come after it.
    s.backend = std::move(backend);
    ++s.generation;
    Redraw::MarkDirty(); // a new device has drawn nothing yet
    if (s.backend) {
        s.backend->MakeCurrent();
        platform::EngineLog::Write("graphics: " + s.backend->description());
    }
}

void GraphicsDevice::Shutdown() {
    DeviceState& s = state();
    if (s.pending.valid()) s.pending.get(); // a context nobody took is destroyed here
    // Without a backend the counter stays as it is: a first start gives 1, Shutdown 2, another
    // Shutdown still 2, the next start 3.
    if (!s.backend) return;
    s.backend.reset();
    ++s.generation;
}

IGraphicsBackend* GraphicsDevice::backend() { return state().backend.get(); }

std::uint64_t GraphicsDevice::generation() { return state().generation; }

void GraphicsDevice::WaitIdle() {
    if (backend()) glFinish();
}

void GraphicsDevice::BindFramebuffer(unsigned framebuffer) {
    IGraphicsBackend* b = backend();
    if (!b) return;
    // The screen can itself be a framebuffer object with a name other than 0, as the headless one
    // is, so 0 is translated here.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer ? framebuffer : b->screenFramebuffer());
}

bool GraphicsDevice::ReadScreenPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    IGraphicsBackend* b = backend();
    if (!b) return false;
    width = b->width();
    height = b->height();
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> bottomUp(stride * static_cast<std::size_t>(height));
    glBindFramebuffer(GL_FRAMEBUFFER, b->screenFramebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    if (gl::TakeError() != GL_NO_ERROR) return false;
    rgba.resize(bottomUp.size());
    // GL delivers the bottom row first. With height 3, row 0 comes from row 2, row 1 from row 1
    // and row 2 from row 0.
    for (int y = 0; y < height; ++y)
        std::memcpy(rgba.data() + static_cast<std::size_t>(y) * stride,
                    bottomUp.data() + static_cast<std::size_t>(height - 1 - y) * stride, stride);
    return true;
}

bool GraphicsDevice::WriteScreenshotPng(const std::string& path) {
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    if (!ReadScreenPixels(rgba, w, h)) {
        platform::EngineLog::Write("screenshot: the screen could not be read");
        return false;
    }
    return WritePixelsPng(std::move(rgba), w, h, path);
}

// Takes the pixels by value because it overwrites their alpha; a caller that still needs its own
// copy keeps it unchanged.
bool GraphicsDevice::WritePixelsPng(std::vector<std::uint8_t> rgba, int w, int h, const std::string& path) {
    if (w <= 0 || h <= 0 || rgba.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) {
        platform::EngineLog::Write("screenshot: no picture to write");
        return false;
    }
    // The screen is opaque as people see it, whatever alpha the scene left.
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    const std::vector<std::uint8_t> png = ImageCodec::EncodePng(rgba.data(), w, h, 4);
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (png.empty() || !f) {
        platform::EngineLog::Write("screenshot: " + path + " could not be written");
        return false;
    }
    f.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Buffered bytes may reach the disk only on closing, so the stream is checked after it and not
    // just after the write.
    f.close();
    if (!f) {
        platform::EngineLog::Write("screenshot: " + path + " could not be written");
        return false;
    }
    return true;
}

} // namespace engine
