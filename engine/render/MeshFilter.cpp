#include "engine/render/MeshFilter.h"

#include "engine/Redraw.h"

namespace engine {

const std::shared_ptr<Mesh>& MeshFilter::mesh() {
    if (!m_mesh) m_mesh = Mesh::Create();
    return m_mesh;
}

void MeshFilter::set_mesh(std::shared_ptr<Mesh> mesh) {
    if (mesh == m_mesh) return;
    m_mesh = std::move(mesh);
    Redraw::MarkDirty();
}

} // namespace engine
