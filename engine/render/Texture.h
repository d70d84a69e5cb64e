#pragma once
// The base of every texture a material can sample: its size, filter and wrap
// modes, and its GL texture under the current device. Textures are shared
// (std::shared_ptr); `Destroy` frees their pixels at once, after which materials
// that still hold one read it as none.
//
// process-wide: the live count and the revision counter, because the one drawing device holds every texture.
#include "engine/Vector4.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2 };
std::string ToString(FilterMode mode);
std::string ToString(TextureWrapMode mode);

class Texture {
public:
    enum class Kind { Texture2D, RenderTexture, DeviceCamera };

    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    virtual Kind kind() const = 0;

    const std::string& name() const { return m_name; }
    void set_name(std::string name) { m_name = std::move(name); }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // (1 / width, 1 / height, width, height); zero for an empty texture.
    Vector4 texelSize() const;

    FilterMode filterMode() const { return m_filter; }
    void set_filterMode(FilterMode mode);
    TextureWrapMode wrapMode() const { return m_wrap; }
    void set_wrapMode(TextureWrapMode mode);

    // Frees the pixels and the GL texture; the texture then has size 0 and
    // `isDestroyed` is true. Destroying twice is harmless.
    void Destroy();
    bool isDestroyed() const { return m_destroyed; }

    // The GL texture to sample, made or refreshed under the current device; 0
    // when there is nothing to sample (the renderer then uses plain white).
    virtual unsigned glTexture() = 0;

    // Texture objects of every kind alive in the process (made and not yet freed;
    // a destroyed texture still counts until its last owner lets go).
    static std::size_t liveCount();

    // Changes (to a number no other texture's change has) whenever what sampling it
    // gives may have changed: pixels applied, modes, destroyed, drawn into. The
    // renderer compares it to tell which parts of the screen to draw again.
    virtual std::uint64_t contentRevision() const { return m_revision; }
    // Records a change of the pixels made outside this class (a camera drawing into a
    // render texture).
    void MarkChanged();

protected:
    Texture();
    // Frees this kind's own pixels and GL objects (called by Destroy).
    virtual void onDestroy() = 0;
    // Writes filter and wrap modes into the bound GL texture.
    void applySampler(bool hasMipmaps) const;
    // True when `m_glName` belongs to the current device.
    bool glCurrent() const;
    void releaseGl();

    std::string m_name;
    int m_width = 0;
    int m_height = 0;
    FilterMode m_filter = FilterMode::Bilinear;
    TextureWrapMode m_wrap = TextureWrapMode::Repeat;
    bool m_samplerDirty = true;
    bool m_destroyed = false;
    unsigned m_glName = 0;
    std::uint64_t m_glGeneration = 0;
    std::uint64_t m_revision = 0;
};

} // namespace engine
