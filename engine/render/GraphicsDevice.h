#pragma once
// The process-wide drawing device: the backend whose context the renderer uses
// (a headless EGL context or an SDL window). Main thread only.
//
// process-wide: the device state, never freed, because textures and shaders freed at exit still ask for it.
#include "engine/render/GraphicsBackend.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GraphicsDevice {
public:
    // Starts a headless device of the given screen size (replacing any earlier
    // backend) and sets engine::Screen to that size; the framebuffer then follows
    // later changes of engine::Screen. False, with the reason in `error` and in the engine log, when EGL
    // cannot be initialised.
    static bool InitHeadless(int width, int height, std::string* error = nullptr);
    // InitHeadless in two steps, so that the caller goes on while the driver loads:
    // StartHeadless sets engine::Screen to the size and makes the context on a thread of
    // its own; until AwaitHeadless the device is not ready (textures, meshes and shaders
    // made meanwhile get their GL objects at their first use under it). AwaitHeadless
    // waits for that context and makes it the device, current on the calling thread;
    // false, with the reason in `error` and in the engine log, when EGL cannot be
    // initialised. Without a start pending it answers whether a device is ready.
    static void StartHeadless(int width, int height);
    static bool AwaitHeadless(std::string* error = nullptr);
    // A start is pending: StartHeadless without AwaitHeadless yet.
    static bool starting();
    // Installs a backend made elsewhere (the SDL window).
    static void SetBackend(std::unique_ptr<IGraphicsBackend> backend);
    // Ends the device; GL objects of textures and shaders are made again on their
    // next use under a later device.
    static void Shutdown();

    // The backend, or none before a device was started.
    static IGraphicsBackend* backend();
    static bool isReady() { return backend() != nullptr; }
    // Changes whenever a device starts, so GL objects made under an earlier one
    // are known to be stale.
    static std::uint64_t generation();

    // Waits until every drawing command issued so far has finished.
    static void WaitIdle();
    // Binds the screen framebuffer or a render texture's (0 = the screen).
    static void BindFramebuffer(unsigned framebuffer);

    // The screen framebuffer's pixels, RGBA 8 bits, rows from the top down.
    static bool ReadScreenPixels(std::vector<std::uint8_t>& rgba, int& width, int& height);
    // The same, written as a PNG file (opaque). False (and a log line) on failure.
    static bool WriteScreenshotPng(const std::string& path);
    // Writes RGBA pixels (rows from the top down) as an opaque PNG file.
    static bool WritePixelsPng(std::vector<std::uint8_t> rgba, int width, int height, const std::string& path);
};

} // namespace engine
