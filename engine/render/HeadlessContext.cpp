/*
 * Builds an OpenGL ES 3 context through EGL without a window and gives it a framebuffer object
 * that plays the screen. CreatePrepared opens a display, picks a config, creates the context, adds
 * a small pbuffer where the display needs one, makes the context current and only then creates the
 * framebuffer, since GL calls need a current context. Each handle is stored in the object as soon
 * as it exists, so a failure halfway is cleaned up by the destructor. PrepareEnvironment has to
 * run before the driver is first used. Resize replaces the framebuffer within the same context.
 */
#include "engine/render/HeadlessContext.h"

#include "engine/render/Gl.h"
#include "engine/render/RasteriserThreads.h"
#include "platform/EngineLog.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

// Largest width or height that CreatePrepared and Resize accept: 16384 passes, 16385 is refused.
constexpr int kMaxScreenSide = 16384;

// eglGetError reports on the latest EGL call of this thread and resets the error, so this has to
// be called right after the failure, before any cleanup makes further EGL calls.
std::string eglErrorText(const char* what) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%s failed (EGL error 0x%04x)", what, static_cast<unsigned>(eglGetError()));
    return buf;
}

// Matches whole names in a list separated by spaces. A plain substring search would find
// "EGL_EXT_device" inside "EGL_EXT_device_enumeration"; here the character after the match is '_',
// so it does not count. A null list, which EGL may return for a query it does not support, holds
// nothing.
bool hasExtension(const char* list, const char* name) {
    if (!list) return false;
    const std::size_t n = std::strlen(name);
    for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += n) {
        if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
    }
    return false;
}

// Whether the software renderer is asked for (the default set in Create).
bool softwareChosen() {
    const char* v = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    return v && *v && std::strcmp(v, "0") != 0 && std::strcmp(v, "false") != 0;
}

// Passes the display through only if it can be used, so callers have a single value to test.
// Initialising a display that is already initialised is allowed in EGL, which matters because the
// destructor leaves displays that way.
EGLDisplay initialised(EGLDisplay d) {
    if (d == EGL_NO_DISPLAY) return EGL_NO_DISPLAY;
    EGLint major = 0, minor = 0;
    return eglInitialize(d, &major, &minor) ? d : EGL_NO_DISPLAY;
}

// The software rasteriser's own EGL device: a display no other library in the process
// asks for. The surfaceless display is one per process, and a library that probes it
// (the web engine does, once) and terminates it afterwards takes the renderer's
// context with it.
EGLDisplay openSoftwareDevice(const char* clientExt) {
    // The extension names are tested before the functions are looked up, because eglGetProcAddress
    // may return a pointer even for a function the implementation does not support.
    if (!hasExtension(clientExt, "EGL_EXT_platform_device") || !hasExtension(clientExt, "EGL_EXT_device_enumeration"))
        return EGL_NO_DISPLAY;
    auto queryDevices = reinterpret_cast<PFNEGLQUERYDEVICESEXTPROC>(eglGetProcAddress("eglQueryDevicesEXT"));
    auto queryDeviceString =
        reinterpret_cast<PFNEGLQUERYDEVICESTRINGEXTPROC>(eglGetProcAddress("eglQueryDeviceStringEXT"));
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!queryDevices || !queryDeviceString || !getPlatformDisplay) return EGL_NO_DISPLAY;
    EGLDeviceEXT devices[16];
    EGLint count = 0;
    if (!queryDevices(16, devices, &count)) return EGL_NO_DISPLAY;
    // Takes the first software device whose display initialises; one that fails is passed over and
    // the search goes on.
    for (EGLint i = 0; i < count; ++i) {
        if (!hasExtension(queryDeviceString(devices[i], EGL_EXTENSIONS), "EGL_MESA_device_software")) continue;
        EGLDisplay d = initialised(getPlatformDisplay(EGL_PLATFORM_DEVICE_EXT, devices[i], nullptr));
        if (d != EGL_NO_DISPLAY) return d;
    }
    return EGL_NO_DISPLAY;
}

// With the software renderer: its own device first. Then surfaceless Mesa (no
// display, no window system), then the default display with a pbuffer.
EGLDisplay openDisplay(bool* surfaceless, const char** platform) {
    *surfaceless = false;
    const char* clientExt = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    // If another renderer was chosen, the software device is skipped, as it would override that
    // choice.
    if (softwareChosen()) {
        EGLDisplay d = openSoftwareDevice(clientExt);
        if (d != EGL_NO_DISPLAY) {
            *surfaceless = true; // a device display has no surfaces of a window system either
            *platform = "software device";
            return d;
        }
    }
    if (hasExtension(clientExt, "EGL_MESA_platform_surfaceless")) {
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay) {
            EGLDisplay d = initialised(getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr));
            if (d != EGL_NO_DISPLAY) {
                *surfaceless = true;
                *platform = "surfaceless";
                return d;
            }
        }
    }
    *platform = "pbuffer";
    // Here surfaceless is still false, which makes CreatePrepared create a pbuffer.
    return initialised(eglGetDisplay(EGL_DEFAULT_DISPLAY));
}

} // namespace

void HeadlessContext::PrepareEnvironment() {
    // The same pixels on every machine: Mesa's software rasteriser unless the
    // caller chose otherwise.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    render_detail::ChooseRasteriserThreads();
}

std::unique_ptr<HeadlessContext> HeadlessContext::Create(int width, int height, std::string* error) {
    PrepareEnvironment();
    return CreatePrepared(width, height, error);
}

std::unique_ptr<HeadlessContext> HeadlessContext::CreatePrepared(int width, int height, std::string* error) {
    auto fail = [&](std::string text) -> std::unique_ptr<HeadlessContext> {
        if (error) *error = std::move(text);
        return nullptr;
    };
    if (width <= 0 || height <= 0 || width > kMaxScreenSide || height > kMaxScreenSide)
        return fail("screen size out of range");

    // From here on every early return destroys this object, and its destructor releases whatever
    // has been stored in it so far.
    std::unique_ptr<HeadlessContext> self(new HeadlessContext());
    bool surfaceless = false;
    const char* platform = "";
    EGLDisplay display = openDisplay(&surfaceless, &platform);
    if (display == EGL_NO_DISPLAY) return fail(eglErrorText("eglInitialize"));
    // Stored before anything else is created, because the destructor does nothing without a
    // display.
    self->m_display = display;

    const char* displayExt = eglQueryString(display, EGL_EXTENSIONS);
    const bool configless = hasExtension(displayExt, "EGL_KHR_no_config_context") ||
                            hasExtension(displayExt, "EGL_MESA_configless_context");
    // A context can be made current without a surface only if the display offers the surfaceless
    // extension; otherwise even a surfaceless or device display gets a pbuffer.
    const bool needSurface = !surfaceless || !hasExtension(displayExt, "EGL_KHR_surfaceless_context");

    EGLConfig config = nullptr;
    {
        // The surface type is given even when it is 0: left out, EGL would ask for configs that
        // support windows, which a display without a window system may not have.
        const EGLint attrs[] = {EGL_RENDERABLE_TYPE,
                                EGL_OPENGL_ES3_BIT,
                                EGL_SURFACE_TYPE,
                                needSurface ? EGL_PBUFFER_BIT : 0,
                                EGL_RED_SIZE,
                                8,
                                EGL_GREEN_SIZE,
                                8,
                                EGL_BLUE_SIZE,
                                8,
                                EGL_ALPHA_SIZE,
                                8,
                                EGL_NONE};
        EGLint count = 0;
        if (!eglChooseConfig(display, attrs, &config, 1, &count) || count < 1) {
            config = nullptr;
            // Going on without a config works only if no pbuffer has to be made from it and the
            // display allows contexts without one.
            if (needSurface || !configless) return fail(eglErrorText("eglChooseConfig"));
        }
    }
    if (!eglBindAPI(EGL_OPENGL_ES_API)) return fail(eglErrorText("eglBindAPI"));
    const EGLint contextAttrs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    EGLContext context = eglCreateContext(display, config ? config : EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, contextAttrs);
    if (context == EGL_NO_CONTEXT) return fail(eglErrorText("eglCreateContext"));
    self->m_context = context;

    if (needSurface) {
        // The size hardly matters: the pbuffer is there so that the context can be made current,
        // while drawing goes to the framebuffer object.
        const EGLint pbufferAttrs[] = {EGL_WIDTH, 16, EGL_HEIGHT, 16, EGL_NONE};
        EGLSurface surface = eglCreatePbufferSurface(display, config, pbufferAttrs);
        if (surface == EGL_NO_SURFACE) return fail(eglErrorText("eglCreatePbufferSurface"));
        self->m_surface = surface;
    }
    // The framebuffer and the strings below are GL calls and need the context current on this
    // thread.
    if (!self->MakeCurrent()) return fail(eglErrorText("eglMakeCurrent"));
    if (!self->create_framebuffer(width, height)) return fail("the screen framebuffer could not be created");

    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    self->m_description = std::string("headless EGL (") + platform + "), " + (renderer ? renderer : "?") + ", " +
                          (version ? version : "?");
    return self;
}

HeadlessContext::~HeadlessContext() {
    EGLDisplay display = static_cast<EGLDisplay>(m_display);
    if (display == EGL_NO_DISPLAY) return;
    // The GL names belong to this context, so it is made current before they are deleted; if that
    // fails, they go with the context.
    if (m_context && MakeCurrent()) destroy_framebuffer();
    // EGL puts off destroying a context or surface that is still current, so both are let go
    // first.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (m_surface) eglDestroySurface(display, static_cast<EGLSurface>(m_surface));
    if (m_context) eglDestroyContext(display, static_cast<EGLContext>(m_context));
    // The display stays initialised: EGL hands the same display to the next
    // context, and terminating it would unload the driver, whose few bookkeeping
    // allocations would then show as leaks of an unknown module.
    eglReleaseThread();
}

// Has to run on the thread where the context is current, since both calls affect only the calling
// thread. The context and its framebuffer live on.
void HeadlessContext::ReleaseCurrent() {
    eglMakeCurrent(static_cast<EGLDisplay>(m_display), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglReleaseThread();
}

bool HeadlessContext::MakeCurrent() {
    // Without a pbuffer both surfaces are EGL_NO_SURFACE, which CreatePrepared allows only with
    // the surfaceless extension.
    EGLSurface s = m_surface ? static_cast<EGLSurface>(m_surface) : EGL_NO_SURFACE;
    return eglMakeCurrent(static_cast<EGLDisplay>(m_display), s, s, static_cast<EGLContext>(m_context)) == EGL_TRUE;
}

bool HeadlessContext::create_framebuffer(int width, int height) {
    // Takes an error left by earlier calls, so that the check below answers for this setup alone.
    gl::TakeError();
    glGenFramebuffers(1, &m_fbo);
    glGenRenderbuffers(1, &m_colour);
    glGenRenderbuffers(1, &m_depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, m_colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, m_depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_colour);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_depthStencil);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    if (!complete || gl::TakeError() != GL_NO_ERROR) {
        // Deletes what was made and zeroes the names. The stored size is not touched, as it is set
        // only on success.
        destroy_framebuffer();
        return false;
    }
    m_width = width;
    m_height = height;
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    return true;
}

// Needs the context current. Names that are 0 are skipped and all end as 0, so it also suits a
// half-made framebuffer or a second call.
void HeadlessContext::destroy_framebuffer() {
    if (m_fbo) glDeleteFramebuffers(1, &m_fbo);
    if (m_colour) glDeleteRenderbuffers(1, &m_colour);
    if (m_depthStencil) glDeleteRenderbuffers(1, &m_depthStencil);
    m_fbo = m_colour = m_depthStencil = 0;
}

void HeadlessContext::Resize(int width, int height) {
    if (width == m_width && height == m_height) return;
    if (width <= 0 || height <= 0 || width > kMaxScreenSide || height > kMaxScreenSide) {
        platform::EngineLog::Write("headless screen: size out of range, kept " + std::to_string(m_width) + " x " +
                                   std::to_string(m_height));
        return;
    }
    if (!MakeCurrent()) return;
    const int oldW = m_width, oldH = m_height;
    // The old picture is not carried over: the new framebuffer starts cleared to opaque black. Its
    // name may differ, so screenFramebuffer() has to be asked again after a resize. If the new
    // size fails, one of the old size is made instead.
    destroy_framebuffer();
    if (!create_framebuffer(width, height) && !create_framebuffer(oldW, oldH))
        platform::EngineLog::Write("headless screen: the framebuffer could not be created");
}

// There are no buffers to swap; this hands the queued commands to the driver without waiting for
// them to finish.
void HeadlessContext::Present() { glFlush(); }

} // namespace engine
