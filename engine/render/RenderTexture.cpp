/*
 * Lazily builds a colour texture, a framebuffer and, when a depth was asked for, a depth-stencil
 * renderbuffer on the current GL device. framebuffer() and glTexture() both go through Create(),
 * which returns at once when the objects exist and rebuilds them when they do not. Release()
 * forgets the GL names but keeps size and depth, so a later use can build again, except once the
 * texture is destroyed.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/Gl.h"
#include "engine/render/GraphicsDevice.h"
#include "platform/EngineLog.h"

#include <algorithm>

namespace engine {
namespace {

// Held weakly: the active texture is the one its owners still keep.
std::weak_ptr<RenderTexture>& activeSlot() {
    static std::weak_ptr<RenderTexture> slot;
    return slot;
}

} // namespace

RenderTexture::RenderTexture(int width, int height, int depth) {
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        platform::EngineLog::Write("render texture: size " + std::to_string(width) + " x " + std::to_string(height) +
                                   " out of range");
    m_width = std::clamp(width, 1, kMaxSide);
    m_height = std::clamp(height, 1, kMaxSide);
    // Rounds up to the next supported depth and caps at 32: 1 becomes 16, 20 becomes 24, 40
    // becomes 32, and a negative depth means none.
    m_depth = depth <= 0 ? 0 : (depth <= 16 ? 16 : (depth <= 24 ? 24 : 32));
    m_wrap = TextureWrapMode::Clamp;
}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, int depth) {
    return std::make_shared<RenderTexture>(width, height, depth);
}

RenderTexture::~RenderTexture() { Release(); }

bool RenderTexture::IsCreated() const { return glCurrent() && m_fbo != 0; }

bool RenderTexture::Create() {
    if (m_destroyed || !GraphicsDevice::isReady()) return false;
    if (IsCreated()) return true;
    // Drops names left from an earlier device before new ones overwrite them.
    Release();
    gl::TakeError();
    glGenTextures(1, &m_glName);
    m_glGeneration = GraphicsDevice::generation();
    glBindTexture(GL_TEXTURE_2D, m_glName);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_width, m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    applySampler(false);
    m_samplerDirty = false;
    glGenFramebuffers(1, &m_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_glName, 0);
    if (m_depth > 0) {
        glGenRenderbuffers(1, &m_depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, m_depthBuffer);
        // A depth of 16 gets the same 24-bit storage as 24, since only 32 picks the float format.
        glRenderbufferStorage(GL_RENDERBUFFER, m_depth == 32 ? GL_DEPTH32F_STENCIL8 : GL_DEPTH24_STENCIL8, m_width,
                              m_height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
    }
    const bool ok =
        glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE && gl::TakeError() == GL_NO_ERROR;
    if (ok) {
        // Storage allocated from a null pointer has undefined contents, so a new target is cleared
        // before use.
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | (m_depth > 0 ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
    }
    GraphicsDevice::BindFramebuffer(0);
    if (!ok) {
        platform::EngineLog::Write("render texture: the framebuffer could not be made");
        Release();
        return false;
    }
    return true;
}

// Deletes only while the names belong to the current device, because a later device may have given
// the same numbers to other objects. Zeroing them makes repeated calls harmless.
void RenderTexture::Release() {
    if (glCurrent()) {
        if (m_fbo) glDeleteFramebuffers(1, &m_fbo);
        if (m_depthBuffer) glDeleteRenderbuffers(1, &m_depthBuffer);
    }
    m_fbo = 0;
    m_depthBuffer = 0;
    releaseGl();
}

unsigned RenderTexture::framebuffer() { return Create() ? m_fbo : 0; }

unsigned RenderTexture::glTexture() {
    if (!Create()) return 0;
    if (m_samplerDirty) {
        glBindTexture(GL_TEXTURE_2D, m_glName);
        applySampler(false);
        m_samplerDirty = false;
    }
    return m_glName;
}

std::shared_ptr<RenderTexture> RenderTexture::active() {
    auto texture = activeSlot().lock();
    // A destroyed texture may still have owners, so a successful lock is not enough.
    if (texture && texture->isDestroyed()) return nullptr;
    return texture;
}

void RenderTexture::set_active(std::shared_ptr<RenderTexture> texture) { activeSlot() = texture; }

void RenderTexture::onDestroy() { Release(); }

} // namespace engine
