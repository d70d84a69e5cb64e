/*
 * Gives a graphic its rectangle, mesh and renderer, and rebuilds the mesh on request. NeedsRebuild
 * compares the current state with what the last Rebuild recorded; Rebuild lets the derived kind
 * fill the mesh, then adds colours and bounds. HitTest works from the recorded rectangle and pixel
 * scale, so it answers for the geometry last built even if the rectangle has changed since.
 */
#include "engine/ui/Graphic.h"

#include "engine/Mathf.h"
#include "engine/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace engine {

void Graphic::OnCreate() {
    RectTransform* r = GetComponent<RectTransform>();
    // Components already on the object are reused and only absent ones are added; the mesh is new
    // and replaces the one the filter had.
    if (!r) r = sceneObject()->AddComponent<RectTransform>();
    m_rect = r;
    m_mesh = Mesh::Create();
    m_mesh->set_name("Graphic");
    auto* filter = GetComponent<MeshFilter>();
    if (!filter) filter = sceneObject()->AddComponent<MeshFilter>();
    filter->set_mesh(m_mesh);
    auto* renderer = GetComponent<MeshRenderer>();
    if (!renderer) renderer = sceneObject()->AddComponent<MeshRenderer>();
    m_renderer = renderer;
    // A material already set on the renderer is kept. Otherwise the graphic gets a copy of the
    // default, so that changing it leaves the loaded material alone.
    if (!renderer->sharedMaterial())
        if (auto m = Material::Load(defaultMaterialPath())) renderer->set_material(Material::Copy(*m));
}

void Graphic::set_color(const Color& c) {
    // Setting the same colour again costs no rebuild.
    if (c == m_color) return;
    m_color = c;
    m_dirty = true;
}

std::shared_ptr<Material> Graphic::material() const {
    MeshRenderer* r = m_renderer.get();
    return r ? r->sharedMaterial() : nullptr;
}

void Graphic::set_material(std::shared_ptr<Material> m) {
    if (MeshRenderer* r = m_renderer.get()) r->set_material(std::move(m));
}

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

float Graphic::visibleAlpha() const {
    float a = m_color.a;
    // A colour alpha of 0.8, a material alpha of 0.5 and a transparency of 0.25 give 0.8 * 0.5 *
    // 0.75 = 0.3. Without a material the colour's alpha stands alone.
    if (auto m = material()) a *= m->color().a * Mathf::Clamp01(1.0f - m->GetFloat("_transparency"));
    return a;
}

bool Graphic::NeedsRebuild(float unitsPerPixel) const {
    // The pixel scale matters because sizes given in pixels are baked into the vertices as local
    // units.
    if (m_dirty || !m_built || unitsPerPixel != m_builtUnitsPerPixel) return true;
    const RectTransform* r = m_rect.get();
    return r && !(r->rect() == m_builtRect);
}

void Graphic::Rebuild(float unitsPerPixel) {
    const RectTransform* r = m_rect.get();
    if (!r || !m_mesh) return;
    m_builtRect = r->rect();
    m_builtUnitsPerPixel = unitsPerPixel;
    m_mesh->Clear();
    OnPopulateMesh(*m_mesh, m_builtRect, unitsPerPixel);
    // every vertex in the graphic's colour
    std::vector<Color> colors(static_cast<std::size_t>(m_mesh->vertexCount()), m_color);
    // When the kind supplied one colour per vertex, those are tinted by the graphic's colour; with
    // any other count they are replaced by it.
    if (m_mesh->colors().size() == colors.size()) {
        colors = m_mesh->colors();
        for (Color& c : colors) c = c * m_color;
    }
    m_mesh->set_colors(std::move(colors));
    m_mesh->RecalculateBounds();
    // Cleared only after building, so the early return above leaves the request standing.
    m_dirty = false;
    m_built = true;
}

bool Graphic::HitTest(const Vector2& localPoint, int& index) const {
    index = -1;
    if (!m_built) return false;
    return OnHitTest(localPoint, m_builtRect, m_builtUnitsPerPixel, index);
}

bool Graphic::OnHitTest(const Vector2& localPoint, const Rect& rect, float, int& index) const {
    index = -1;
    return rect.Contains(localPoint);
}

} // namespace engine
