/*
 * Opens an SDL window with an OpenGL ES 3 context and shows frames by way of an offscreen
 * framebuffer, the kept picture. A frame asks screenFramebuffer() where to draw; Present() copies
 * the picture to the back buffer and swaps. Both, like keepsPicture(), go through
 * ensure_picture(), which compares the picture with the drawable's present size, so a resize needs
 * no event handling here. These paths issue GL calls and need this window's context current.
 */
#include "engine/render/WindowContext.h"

#include "engine/render/Gl.h"
#include "engine/render/RasteriserThreads.h"

#include <SDL.h>

namespace engine {

std::unique_ptr<WindowContext> WindowContext::Create(const std::string& title, int width, int height,
                                                     std::string* error) {
    auto fail = [&](std::string why) -> std::unique_ptr<WindowContext> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return fail("window size out of range");
    // A display without a GPU draws with the software rasteriser too.
    render_detail::ChooseRasteriserThreads();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(std::string("no display: ") + SDL_GetError());
    // Owned from here on, so each later failure return runs the destructor, which skips the
    // handles that are still null.
    std::unique_ptr<WindowContext> self(new WindowContext());
    // SDL reads these attributes when the window and context are created, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // One extra hold on the GL library for the process (after the attributes,
    // which choose the ES library), so closing the last window does not unload
    // the driver either.
    static const bool glLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
    // The library load is tried once per process; if it failed the first time, later calls end
    // here too.
    if (!glLoaded) return fail(std::string("no OpenGL library: ") + SDL_GetError());
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        return fail(std::string("the window could not be opened: ") + SDL_GetError());
    }
    self->m_window = window;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) return fail(std::string("no OpenGL ES 3 context: ") + SDL_GetError());
    self->m_context = context;
    SDL_GL_SetSwapInterval(1);
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    self->m_description = std::string("window (") + SDL_GetCurrentVideoDriver() + "), " + (renderer ? renderer : "?") +
                          ", " + (version ? version : "?");
    return self;
}

WindowContext::~WindowContext() {
    // The framebuffer and renderbuffers belong to the context, so they go first, with it current;
    // the context goes before its window.
    if (m_context && MakeCurrent()) release_picture();
    if (m_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_context));
    // SDL's video stays initialised for the process (like the headless EGL
    // display): quitting it would unload the GL driver.
    if (m_window) SDL_DestroyWindow(static_cast<SDL_Window*>(m_window));
}

int WindowContext::width() const {
    // Pixels, not window units: on a display scaled by 2, a window 800 wide can report 1600.
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(m_window), &w, &h);
    return w;
}

int WindowContext::height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(m_window), &w, &h);
    return h;
}

bool WindowContext::MakeCurrent() {
    return SDL_GL_MakeCurrent(static_cast<SDL_Window*>(m_window), static_cast<SDL_GLContext>(m_context)) == 0;
}

void WindowContext::Resize(int width, int height) {
    if (width > 0 && height > 0 && width <= 16384 && height <= 16384)
        SDL_SetWindowSize(static_cast<SDL_Window*>(m_window), width, height);
}

void WindowContext::release_picture() const {
    if (m_fbo) glDeleteFramebuffers(1, &m_fbo);
    if (m_colour) glDeleteRenderbuffers(1, &m_colour);
    if (m_depthStencil) glDeleteRenderbuffers(1, &m_depthStencil);
    // Zero marks each name as gone, so a second call deletes nothing and ensure_picture() starts
    // afresh.
    m_fbo = m_colour = m_depthStencil = 0;
    m_fboWidth = m_fboHeight = 0;
}

bool WindowContext::ensure_picture() const {
    if (m_fboFailed) return false;
    const int w = width(), h = height();
    // A drawable without area gives no picture for now, but does not count as a failure: the next
    // call tries again.
    if (w <= 0 || h <= 0) return false;
    if (m_fbo && m_fboWidth == w && m_fboHeight == h) return true;
    release_picture();
    // Drops an error left by earlier GL calls, so the check below judges this allocation alone.
    gl::TakeError();
    glGenFramebuffers(1, &m_fbo);
    glGenRenderbuffers(1, &m_colour);
    glGenRenderbuffers(1, &m_depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, m_colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, m_depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_colour);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_depthStencil);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // A rebuild leaves framebuffer 0 bound, so a caller binds the returned name after asking for
    // it, not before.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete || gl::TakeError() != GL_NO_ERROR) {
        release_picture();
        m_fboFailed = true; // draw into the window's own framebuffer from now on
        return false;
    }
    m_fboWidth = w;
    m_fboHeight = h;
    m_fboFresh = true;
    return true;
}

unsigned WindowContext::screenFramebuffer() const { return ensure_picture() ? m_fbo : 0; }

// False from a rebuild until the next Present(); until then a frame has to draw everything. For
// example, after a resize from 800x600 to 1024x768 the first frame is whole and the one after may
// be partial.
bool WindowContext::keepsPicture() const { return ensure_picture() && !m_fboFresh; }

void WindowContext::Present() {
    if (ensure_picture()) {
        // Copies the kept picture into the back buffer; the next frame may build on it.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // The scissor would clip the blit and leave part of the back buffer unwritten.
        glDisable(GL_SCISSOR_TEST);
        glBlitFramebuffer(0, 0, m_fboWidth, m_fboHeight, 0, 0, m_fboWidth, m_fboHeight, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        m_fboFresh = false;
    }
    SDL_GL_SwapWindow(static_cast<SDL_Window*>(m_window));
}

void WindowContext::SetFullScreen(bool on) {
    SDL_SetWindowFullscreen(static_cast<SDL_Window*>(m_window), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool WindowContext::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // A close request counts only for this window, a quit for any. m_closed stays set, and the
        // window itself stays open until the destructor.
        if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE &&
                                   e.window.windowID == SDL_GetWindowID(static_cast<SDL_Window*>(m_window))))
            m_closed = true;
        // Every event is passed on, including those of other windows; the pointer is to a local
        // and holds only during the call.
        m_onEvent(&e);
    }
    return !m_closed;
}

} // namespace engine
