#include "engine/render/MeshFilter.h"

namespace engine {

const std::shared_ptr<Mesh>& MeshFilter::mesh() {
    if (!m_mesh) m_mesh = Mesh::Create();
    return m_mesh;
}

} // namespace engine
