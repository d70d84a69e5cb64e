#pragma once
// OpenGL ES 3 without any display: an EGL context on the software rasteriser's own EGL
// device (a display no other library of the process shares, so that one that probes and
// terminates the shared surfaceless display leaves it alone), else on Mesa's surfaceless
// platform (also where another renderer is chosen), else a small pbuffer, drawing into
// an offscreen framebuffer that stands for the screen. Used by tests, screenshots and
// `--headless`.
#include "engine/render/GraphicsBackend.h"

#include <memory>
#include <string>

namespace engine {

class HeadlessContext final : public IGraphicsBackend {
public:
    // Creates the context and a screen framebuffer of width x height (RGBA 8 bits,
    // depth 24, stencil 8). Returns none and fills `error` when EGL cannot be
    // initialised. Unless the environment says otherwise, Mesa's software renderer
    // is used, so pictures are the same on every machine.
    static std::unique_ptr<HeadlessContext> Create(int width, int height, std::string* error = nullptr);
    // Create in two steps, for a context made on a thread of its own: PrepareEnvironment
    // sets what the driver reads from the environment (on the main thread, before any
    // other thread starts the driver), CreatePrepared makes the context on the calling
    // thread, where it is current; ReleaseCurrent lets go of it there so that another
    // thread can make it current.
    static void PrepareEnvironment();
    static std::unique_ptr<HeadlessContext> CreatePrepared(int width, int height, std::string* error = nullptr);
    void ReleaseCurrent();
    ~HeadlessContext() override;

    HeadlessContext(const HeadlessContext&) = delete;
    HeadlessContext& operator=(const HeadlessContext&) = delete;

    int width() const override { return m_width; }
    int height() const override { return m_height; }
    unsigned screenFramebuffer() const override { return m_fbo; }
    bool MakeCurrent() override;
    void Resize(int width, int height) override;
    void Present() override;
    bool keepsPicture() const override { return true; }
    std::string description() const override { return m_description; }

private:
    HeadlessContext() = default;
    bool create_framebuffer(int width, int height);
    void destroy_framebuffer();

    void* m_display = nullptr; // EGLDisplay
    void* m_context = nullptr; // EGLContext
    void* m_surface = nullptr; // EGLSurface (pbuffer fallback only)
    unsigned m_fbo = 0;
    unsigned m_colour = 0;
    unsigned m_depthStencil = 0;
    int m_width = 0;
    int m_height = 0;
    std::string m_description;
};

} // namespace engine
