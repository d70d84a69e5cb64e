#pragma once
// A texture cameras draw into: RGBA 8 bits with an optional depth buffer (0 = none,
// 16, 24 or 32 bits; every depth buffer carries 8 stencil bits). Its GL objects
// are made by `Create` or on first use; `Release` frees them and keeps the
// settings, so the texture can be made again.
//
// process-wide: the active render texture (held weakly), because the one drawing device has one target.
#include "engine/render/Texture.h"

#include <memory>

namespace engine {

class RenderTexture final : public Texture {
public:
    static constexpr int kMaxSide = 8192;

    RenderTexture(int width, int height, int depth = 24);
    static std::shared_ptr<RenderTexture> Create(int width, int height, int depth = 24);
    ~RenderTexture() override;

    Kind kind() const override { return Kind::RenderTexture; }
    int depth() const { return m_depth; }

    // Makes the GL objects now; false when no device runs or GL refuses.
    bool Create();
    bool IsCreated() const;
    // Frees the GL objects (the settings stay).
    void Release();

    // The GL framebuffer (creating it when needed); 0 when it cannot be made.
    unsigned framebuffer();
    unsigned glTexture() override;

    // The render texture that `Texture2D::ReadPixels` reads (none = the screen);
    // held weakly, so it is the active one only while its owners keep it.
    static std::shared_ptr<RenderTexture> active();
    static void set_active(std::shared_ptr<RenderTexture> texture);

private:
    void onDestroy() override;

    int m_depth;
    unsigned m_fbo = 0;
    unsigned m_depthBuffer = 0;
};

} // namespace engine
