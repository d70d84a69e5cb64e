#include "engine/render/MeshRenderer.h"

#include "engine/Redraw.h"
#include "engine/SceneObject.h"
#include "engine/render/MeshFilter.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<MeshRenderer*>& registry() {
    static std::vector<MeshRenderer*> all;
    return all;
}

// The gaps in registry().
std::size_t& gaps() {
    static std::size_t n = 0;
    return n;
}

} // namespace

MeshRenderer::MeshRenderer() {
    m_allIndex = registry().size();
    registry().push_back(this);
    Redraw::MarkSceneChanged();
}

MeshRenderer::~MeshRenderer() {
    auto& all = registry();
    if (m_allIndex < all.size() && all[m_allIndex] == this) {
        all[m_allIndex] = nullptr;
        ++gaps();
    }
    if (gaps() * 2 <= all.size()) return;
    // Half of it are gaps: closed in one pass, the order kept.
    std::size_t w = 0;
    for (MeshRenderer* r : all) {
        if (!r) continue;
        r->m_allIndex = w;
        all[w++] = r;
    }
    all.resize(w);
    gaps() = 0;
}

const std::vector<MeshRenderer*>& MeshRenderer::All() { return registry(); }

std::shared_ptr<Material> MeshRenderer::material() {
    if (m_material && !m_ownMaterial) {
        m_material = Material::Copy(*m_material);
        m_ownMaterial = true;
    }
    return m_material;
}

void MeshRenderer::set_material(std::shared_ptr<Material> m) {
    Redraw::MarkSceneChanged();
    m_material = std::move(m);
    m_ownMaterial = true;
}

void MeshRenderer::set_sharedMaterial(std::shared_ptr<Material> m) {
    Redraw::MarkSceneChanged();
    m_material = std::move(m);
    m_ownMaterial = false;
}

MeshFilter* MeshRenderer::meshFilter() const {
    const SceneObject* obj = sceneObject();
    if (!obj) return nullptr;
    if (m_filterRevision != obj->componentsRevision()) {
        m_filter = obj->GetComponent<MeshFilter>();
        m_filterRevision = obj->componentsRevision();
    }
    return m_filter;
}

Bounds MeshRenderer::bounds() const {
    const Transform& t = sceneObject()->transform();
    const MeshFilter* filter = sceneObject()->GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh() || filter->sharedMesh()->vertexCount() == 0) return Bounds(t.position(), {});
    return t.TransformBounds(filter->sharedMesh()->bounds());
}

} // namespace engine
