#pragma once
// What the renderer needs of the place it draws into: a current OpenGL ES 3
// context and the framebuffer that stands for the screen.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class IGraphicsBackend {
public:
    virtual ~IGraphicsBackend() = default;

    // Size of the screen framebuffer in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
    // The GL framebuffer name that cameras without a target texture draw into.
    virtual unsigned screenFramebuffer() const = 0;
    // Makes the context current on the calling thread.
    virtual bool MakeCurrent() = 0;
    // Changes the size of the screen framebuffer (a window resize, a test).
    virtual void Resize(int width, int height) = 0;
    // Shows the finished frame (swaps a window's buffers; nothing headless).
    virtual void Present() = 0;
    // Whether the screen framebuffer keeps its pixels from one frame to the next, so
    // a frame may draw only what changed.
    virtual bool keepsPicture() const { return false; }
    // Short description for the log: "headless EGL, llvmpipe ...".
    virtual std::string description() const = 0;
};

} // namespace engine
