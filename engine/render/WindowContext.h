#pragma once
// A desktop window (SDL2) with an OpenGL ES 3 context: the same renderer as the
// headless context. Frames are drawn into a framebuffer of the window's drawable size
// that keeps its picture (so a frame may draw only what changed) and copied into the
// window's back buffer when shown; where that framebuffer cannot be made, frames are
// drawn straight into the window's own and always whole.
#include "engine/render/GraphicsBackend.h"
#include "platform/Delegate.h"

#include <memory>
#include <string>

namespace engine {

class WindowContext final : public IGraphicsBackend {
public:
    // Opens a resizable window of width x height. None, with the reason in `error`,
    // when there is no display or no OpenGL ES 3.
    static std::unique_ptr<WindowContext> Create(const std::string& title, int width, int height,
                                                 std::string* error = nullptr);
    ~WindowContext() override;
    WindowContext(const WindowContext&) = delete;
    WindowContext& operator=(const WindowContext&) = delete;

    int width() const override;
    int height() const override;
    unsigned screenFramebuffer() const override;
    bool keepsPicture() const override;
    bool MakeCurrent() override;
    // Changes the window's size (the framebuffer follows).
    void Resize(int width, int height) override;
    void Present() override;
    // Switches between full screen (the desktop's size) and the window.
    void SetFullScreen(bool on);
    std::string description() const override { return m_description; }

    // Handles the window's pending events; false once the user closed the window.
    // Every event is also raised on onEvent (as an SDL_Event pointer).
    bool PumpEvents();
    kpl::Delegate<void(const void* sdlEvent)>& onEvent() { return m_onEvent; }
    bool closeRequested() const { return m_closed; }

private:
    WindowContext() = default;

    void* m_window = nullptr;  // SDL_Window*
    void* m_context = nullptr; // SDL_GLContext
    bool m_closed = false;
    std::string m_description;
    kpl::Delegate<void(const void*)> m_onEvent;
    // The kept picture: made (again) for the drawable's size when first asked for.
    bool ensure_picture() const;
    void release_picture() const;
    mutable unsigned m_fbo = 0, m_colour = 0, m_depthStencil = 0;
    mutable int m_fboWidth = 0, m_fboHeight = 0;
    mutable bool m_fboFailed = false;
    // Set when the kept picture was made again: its pixels are not the last frame's.
    mutable bool m_fboFresh = true;
};

} // namespace engine
