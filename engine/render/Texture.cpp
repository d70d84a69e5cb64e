/*
 * Keeps what all kinds of texture share: the sampler modes, the GL name with the device generation
 * it was made under, and a revision that tells when sampling may give something else. Setters only
 * record a change and raise the revision; the derived class sends it to GL later through
 * applySampler. Two process-wide atomic counters number the revisions and count the live objects.
 */
#include "engine/render/Texture.h"

#include "engine/Redraw.h"
#include "engine/render/Gl.h"
#include "engine/render/GraphicsDevice.h"

#include <atomic>

namespace engine {

std::string ToString(FilterMode mode) {
    switch (mode) {
    case FilterMode::Point: return "Point";
    case FilterMode::Bilinear: return "Bilinear";
    case FilterMode::Trilinear: return "Trilinear";
    }
    // A value cast from outside the enumerators is printed as its number.
    return std::to_string(static_cast<int>(mode));
}

std::string ToString(TextureWrapMode mode) {
    switch (mode) {
    case TextureWrapMode::Repeat: return "Repeat";
    case TextureWrapMode::Clamp: return "Clamp";
    case TextureWrapMode::Mirror: return "Mirror";
    }
    return std::to_string(static_cast<int>(mode));
}

namespace {
std::atomic<std::size_t> g_liveTextures{0};
// Numbers every texture's content: a new texture or a change takes the next one.
std::atomic<std::uint64_t> g_textureRevisions{0};
} // namespace

// fetch_add returns the old value, so the first texture gets revision 1 and a revision of 0 means
// none was given yet.
Texture::Texture() : m_revision(g_textureRevisions.fetch_add(1, std::memory_order_relaxed) + 1) {
    g_liveTextures.fetch_add(1, std::memory_order_relaxed);
}

// onDestroy is not called here: the derived part is already gone when a base destructor runs, so
// its members free themselves.
Texture::~Texture() {
    releaseGl();
    g_liveTextures.fetch_sub(1, std::memory_order_relaxed);
}

std::size_t Texture::liveCount() { return g_liveTextures.load(std::memory_order_relaxed); }

void Texture::MarkChanged() {
    m_revision = g_textureRevisions.fetch_add(1, std::memory_order_relaxed) + 1;
    Redraw::MarkSceneChanged();
}

Vector4 Texture::texelSize() const {
    if (m_width <= 0 || m_height <= 0) return {0, 0, 0, 0};
    return {1.0f / static_cast<float>(m_width), 1.0f / static_cast<float>(m_height), static_cast<float>(m_width),
            static_cast<float>(m_height)};
}

void Texture::set_filterMode(FilterMode mode) {
    // Setting the same mode again must not raise the revision, or unchanged parts of the screen
    // would be drawn again.
    if (mode == m_filter) return;
    m_filter = mode;
    m_samplerDirty = true;
    MarkChanged();
}

void Texture::set_wrapMode(TextureWrapMode mode) {
    if (mode == m_wrap) return;
    m_wrap = mode;
    m_samplerDirty = true;
    MarkChanged();
}

void Texture::Destroy() {
    if (m_destroyed) return;
    onDestroy();
    releaseGl();
    m_width = m_height = 0;
    m_destroyed = true;
    MarkChanged();
}

bool Texture::glCurrent() const {
    // A new device may hand out the same name for another texture, so a nonzero name alone proves
    // nothing; the generation must match too.
    return m_glName != 0 && m_glGeneration == GraphicsDevice::generation() && GraphicsDevice::isReady();
}

void Texture::releaseGl() {
    // A name from an earlier device is only forgotten, since deleting it could hit a texture of
    // the current one.
    if (glCurrent()) glDeleteTextures(1, &m_glName);
    m_glName = 0;
    m_glGeneration = 0;
}

void Texture::applySampler(bool hasMipmaps) const {
    GLint minFilter = GL_LINEAR, magFilter = GL_LINEAR;
    switch (m_filter) {
    case FilterMode::Point:
        // A mipmap filter on a texture without mipmaps would leave it incomplete in GL, so each
        // mode has a plain variant. The magnifying filter has no mipmap variants.
        minFilter = hasMipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
        magFilter = GL_NEAREST;
        break;
    case FilterMode::Bilinear: minFilter = hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR; break;
    case FilterMode::Trilinear: minFilter = hasMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR; break;
    }
    GLint wrap = GL_REPEAT;
    if (m_wrap == TextureWrapMode::Clamp)
        wrap = GL_CLAMP_TO_EDGE;
    else if (m_wrap == TextureWrapMode::Mirror)
        wrap = GL_MIRRORED_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

} // namespace engine
