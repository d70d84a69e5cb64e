/*
 * Holds one drawable's filter, renderer and private material, and decides when its geometry may be
 * shared. ShareGeometry makes the surface draw a mesh that others draw too, and writableMesh swaps
 * that for a private copy before the first write. Once mesh() has given a pointer to a caller,
 * sharing is refused from then on. Material properties go through material(), so without a live
 * material the getters return defaults and the setters do nothing.
 */
#include "toolkit/core/kplGui3dMeshSurface.h"

#include "engine/SceneObject.h"

#include <cmath>
#include <numbers>

using engine::Color;
using engine::Vector2;

void kplGui3dMeshSurface::Init(engine::SceneObject* obj, const std::shared_ptr<engine::Material>& material) {
    if (!obj) return;
    m_filter = obj->AddComponent<engine::MeshFilter>();
    auto* r = obj->AddComponent<engine::MeshRenderer>();
    m_renderer = r;
    r->set_enabled(true);
    // A copy, so that colours and textures set on this surface do not show up on others using the
    // same skin material.
    m_material = material ? engine::Material::Copy(*material) : nullptr;
    r->set_material(m_material);
    if (m_material) m_material->set_mainTexture(nullptr);
}

void kplGui3dMeshSurface::Term() {
    if (auto* f = m_filter.get()) {
        // Shared geometry is only let go, because clearing it would blank the other surfaces that
        // draw it.
        if (const auto& mesh = f->sharedMesh(); mesh && !m_drawsShared) {
            mesh->Clear();
            mesh->RecalculateBounds();
        }
        f->set_mesh(nullptr);
    }
    m_drawsShared = false;
    m_filter.reset();
    // This destroys the surface's own copy; the skin's material is untouched.
    if (m_material) m_material->Destroy();
    m_material.reset();
    if (auto* r = m_renderer.get()) r->set_material(nullptr);
}

engine::SceneObject* kplGui3dMeshSurface::gameObject() const {
    auto* f = m_filter.get();
    return f ? f->sceneObject() : nullptr;
}

namespace {

// Copies each vertex stream, both index lists and the bounds. A stream that a shape builder starts
// to fill must be added here too, or a surface would lose it on its first private write.
std::shared_ptr<engine::Mesh> CopyOf(const engine::Mesh& m) {
    auto copy = engine::Mesh::Create();
    copy->set_vertices(m.vertices());
    copy->set_normals(m.normals());
    copy->set_uv(m.uv());
    copy->set_uv2(m.uv2());
    copy->set_colors(m.colors());
    copy->set_tangents(m.tangents());
    copy->set_triangles(m.triangles());
    copy->SetIndices(m.lines(), engine::MeshTopology::Lines);
    copy->set_bounds(m.bounds());
    return copy;
}

} // namespace

std::shared_ptr<engine::Mesh> kplGui3dMeshSurface::mesh() const {
    auto m = writableMesh();
    // The caller may keep the pointer and write through it at any time, so from here on the
    // surface must not go back to shared geometry: such writes would reach other meshes or a mesh
    // no longer drawn.
    if (m) m_handedOut = true;
    return m;
}

std::shared_ptr<engine::Mesh> kplGui3dMeshSurface::writableMesh() const {
    auto* f = m_filter.get();
    if (!f) return nullptr;
    // Copy on first write: the flag is dropped and the filter gets a private copy, so later calls
    // write to that copy without copying again.
    if (m_drawsShared) {
        m_drawsShared = false;
        const auto& shared = f->sharedMesh();
        f->set_mesh(shared ? CopyOf(*shared) : nullptr);
    }
    return f->mesh();
}

bool kplGui3dMeshSurface::ShareGeometry(std::shared_ptr<engine::Mesh> geometry) {
    auto* f = m_filter.get();
    // On false nothing has changed, and the caller is expected to build into writableMesh()
    // instead, as kplGui3dMesh::Update does.
    if (!f || m_handedOut || !geometry) return false;
    f->set_mesh(std::move(geometry));
    m_drawsShared = true;
    return true;
}

// Reading or reshaping geometry that was never made makes none: most surfaces of a row out of view never get any.
std::shared_ptr<engine::Mesh> kplGui3dMeshSurface::existingMesh() const {
    // The result may be shared geometry, so treat it as read-only unless m_drawsShared is known to
    // be false, as in ClearGeometry.
    auto* f = m_filter.get();
    return f ? f->sharedMesh() : nullptr;
}

void kplGui3dMeshSurface::ClearGeometry() const {
    if (m_drawsShared) {
        // the others keep drawing it: this surface takes an empty geometry of its own
        m_drawsShared = false;
        if (auto* f = m_filter.get()) f->set_mesh(engine::Mesh::Create());
        return;
    }
    // Own geometry is emptied in place, not replaced, so a pointer given out by mesh() still leads
    // to the mesh being drawn.
    if (auto m = existingMesh()) {
        m->Clear();
        m->RecalculateBounds();
    }
}

engine::Material* kplGui3dMeshSurface::material() const {
    // The material can be destroyed while this pointer still holds it, so both conditions are
    // tested.
    return m_material && !m_material->isDestroyed() ? m_material.get() : nullptr;
}

// True when the renderer is switched off, and false when there is no renderer. It is unrelated to
// transparency(), which is a material value.
bool kplGui3dMeshSurface::isTrasparent() const {
    auto* r = m_renderer.get();
    return r && !r->enabled();
}
void kplGui3dMeshSurface::set_isTrasparent(bool value) {
    if (auto* r = m_renderer.get()) r->set_enabled(!value);
}

Color kplGui3dMeshSurface::color() const { return material() ? material()->color() : Color::clear(); }
void kplGui3dMeshSurface::set_color(const Color& c) {
    if (auto* m = material()) m->set_color(c);
}
Color kplGui3dMeshSurface::alphaColor() const {
    return material() ? material()->GetColor("_alphaColor") : Color::clear();
}
void kplGui3dMeshSurface::set_alphaColor(const Color& c) {
    if (auto* m = material()) m->SetColor("_alphaColor", c);
}
Color kplGui3dMeshSurface::maskColor() const {
    return material() ? material()->GetColor("_maskColor") : Color::clear();
}
void kplGui3dMeshSurface::set_maskColor(const Color& c) {
    if (auto* m = material()) m->SetColor("_maskColor", c);
}
float kplGui3dMeshSurface::maskColorWeight() const { return material() ? material()->GetFloat("_maskColorWeight") : 0; }
void kplGui3dMeshSurface::set_maskColorWeight(float w) {
    if (auto* m = material()) m->SetFloat("_maskColorWeight", w);
}
float kplGui3dMeshSurface::transparency() const { return material() ? material()->GetFloat("_transparency") : 0; }
void kplGui3dMeshSurface::set_transparency(float t) {
    if (auto* m = material()) m->SetFloat("_transparency", t);
}

std::shared_ptr<engine::Texture2D> kplGui3dMeshSurface::texture() const {
    // Texture, camera texture and render texture are three typed views of the one main texture:
    // setting any of them replaces the others, and a getter of another type returns null.
    return material() ? std::dynamic_pointer_cast<engine::Texture2D>(material()->mainTexture()) : nullptr;
}
void kplGui3dMeshSurface::set_texture(std::shared_ptr<engine::Texture2D> t) {
    if (auto* m = material()) m->set_mainTexture(std::move(t));
}
std::shared_ptr<engine::DeviceCameraTexture> kplGui3dMeshSurface::textureWebCam() const {
    return material() ? std::dynamic_pointer_cast<engine::DeviceCameraTexture>(material()->mainTexture()) : nullptr;
}
void kplGui3dMeshSurface::set_textureWebCam(std::shared_ptr<engine::DeviceCameraTexture> t) {
    if (auto* m = material()) m->set_mainTexture(std::move(t));
}
std::shared_ptr<engine::RenderTexture> kplGui3dMeshSurface::textureRender() const {
    return material() ? std::dynamic_pointer_cast<engine::RenderTexture>(material()->mainTexture()) : nullptr;
}
void kplGui3dMeshSurface::set_textureRender(std::shared_ptr<engine::RenderTexture> t) {
    if (auto* m = material()) m->set_mainTexture(std::move(t));
}
// This is a scale factor for the texture coordinates, not a size in pixels, so the default is 1 by
// 1.
Vector2 kplGui3dMeshSurface::textureSize() const { return material() ? material()->mainTextureScale() : Vector2{1, 1}; }
void kplGui3dMeshSurface::set_textureSize(const Vector2& s) {
    if (auto* m = material()) m->set_mainTextureScale(s);
}
Vector2 kplGui3dMeshSurface::textureOffset() const { return material() ? material()->mainTextureOffset() : Vector2{}; }
void kplGui3dMeshSurface::set_textureOffset(const Vector2& o) {
    if (auto* m = material()) m->set_mainTextureOffset(o);
}

std::vector<Vector2> kplGui3dMeshSurface::uv() const {
    auto m = existingMesh();
    return m ? m->uv() : std::vector<Vector2>{};
}
void kplGui3dMeshSurface::set_uv(std::vector<Vector2> uv) {
    // Writing here does not mark the geometry as handed out, so the next kplGui3dMesh::Update may
    // return to the shared rectangle and drop these UVs; set them again after it.
    if (auto m = writableMesh()) m->set_uv(std::move(uv));
}
std::vector<Vector2> kplGui3dMeshSurface::uv1() const {
    auto m = existingMesh();
    // uv1 here is the engine's uv2, the second coordinate set.
    return m ? m->uv2() : std::vector<Vector2>{};
}
void kplGui3dMeshSurface::set_uv1(std::vector<Vector2> uv) {
    if (auto m = writableMesh()) m->set_uv2(std::move(uv));
}

void kplGui3dMeshSurface::RotateUVs(float degrees) const {
    // Checked first because writableMesh can make a geometry where there was none, and there would
    // be no UVs to turn.
    if (!existingMesh()) return;
    if (auto m = writableMesh()) RotateUVs(*m, degrees);
}

void kplGui3dMeshSurface::RotateUVs(engine::Mesh& m, float degrees) {
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(a), s = std::sin(a);
    std::vector<Vector2> uv = m.uv();
    for (auto& p : uv) {
        // Turns about the texture's middle (0.5, 0.5), not the origin. At 90 degrees the cosine is
        // 0 and the sine 1, so (1, 0.5) goes to (0.5, 1) and (0, 0) to (1, 0).
        const float u = p.x - 0.5f, v = p.y - 0.5f;
        p = {0.5f + u * c - v * s, 0.5f + u * s + v * c};
    }
    m.set_uv(std::move(uv));
}

void kplGui3dMeshSurface::MoveVertices(const engine::Vector3& delta) const {
    if (!existingMesh()) return;
    if (auto m = writableMesh()) MoveVertices(*m, delta);
}

// Leaves the bounds as they were; a caller that needs them current calls RecalculateBounds
// afterwards, as Build does.
void kplGui3dMeshSurface::MoveVertices(engine::Mesh& m, const engine::Vector3& delta) {
    std::vector<engine::Vector3> v = m.vertices();
    for (auto& p : v) p = p + delta;
    m.set_vertices(std::move(v));
}
