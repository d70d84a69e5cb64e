/*
 * Draws full-screen passes with a material. Blit chooses the framebuffer and viewport, lends the
 * source to the material as its main texture, and leaves the drawing to DrawFullScreenQuad, which
 * draws one shared quad per pass.
 */
#include "engine/render/Graphics.h"

#include "engine/Matrix4x4.h"
#include "engine/render/Gl.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Mesh.h"
#include "platform/EngineLog.h"

namespace engine {
namespace {

// Built once at first use; the 0..1 corners match the projection in DrawFullScreenQuad, so the two
// must change together.
Mesh& unitQuad() {
    static const std::unique_ptr<Mesh> quad = [] {
        auto m = std::make_unique<Mesh>();
        m->set_name("unit quad");
        m->set_vertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
        m->set_uv({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        m->set_triangles({0, 1, 2, 0, 2, 3});
        m->RecalculateBounds();
        return m;
    }();
    return *quad;
}

Material* copyMaterial() {
    // The lookup runs only once: if the shader is not found then, the null stays and Blit without
    // a material keeps returning false.
    static std::shared_ptr<Material> m = [] {
        auto shader = Shader::Find("shaders/unlit_texture");
        return shader ? std::make_shared<Material>(shader) : nullptr;
    }();
    return m.get();
}

} // namespace

bool Graphics::DrawFullScreenQuad(Material& material, int pass) {
    if (!GraphicsDevice::isReady() || !material.shader()) return false;
    const Matrix4x4 mvp = Matrix4x4::Ortho(0, 1, 0, 1, -1, 1);
    bool drawn = false;
    // A negative pass means every pass in order: with three passes, 0 to 2.
    const int first = pass < 0 ? 0 : pass;
    const int last = pass < 0 ? material.passCount() - 1 : pass;
    for (int p = first; p <= last; ++p) {
        if (!material.SetPass(p)) continue;
        const Shader::Uniform u = material.shader()->uniform(p, "tav_MatrixMVP", material.drawsUntextured());
        // The location is negative when the pass does not use this matrix.
        if (u.location >= 0) glUniformMatrix4fv(u.location, 1, GL_FALSE, &mvp.m[0][0]);
        // Draw() stands first so that an earlier success does not short-circuit it and skip later
        // passes.
        drawn = unitQuad().Draw() || drawn;
    }
    return drawn;
}

bool Graphics::Blit(const std::shared_ptr<Texture>& source, RenderTexture* destination, Material* material, int pass) {
    IGraphicsBackend* b = GraphicsDevice::backend();
    if (!b) return false;
    if (!material) material = copyMaterial();
    if (!material) return false;
    unsigned fbo = 0;
    int w = b->width(), h = b->height();
    if (destination) {
        fbo = destination->framebuffer();
        if (!fbo) return false;
        w = destination->width();
        h = destination->height();
    }
    // The framebuffer, viewport and disabled scissor test stay set after the call, so later
    // drawing must set its own.
    GraphicsDevice::BindFramebuffer(fbo);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, w, h);
    const std::shared_ptr<Texture> previous = material->mainTexture();
    material->set_mainTexture(source);
    const bool ok = DrawFullScreenQuad(*material, pass);
    // The material may be shared, as the copy material is; restoring its texture keeps it from
    // holding on to the source.
    material->set_mainTexture(previous);
    if (destination) destination->MarkChanged();
    return ok;
}

} // namespace engine
