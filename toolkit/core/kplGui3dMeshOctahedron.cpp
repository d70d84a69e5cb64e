/*
 * Fills the given mesh with a sphere of the current subdivision level and radius.
 */
#include "toolkit/core/kplGui3dMeshOctahedron.h"

#include "toolkit/core/MeshFactory.h"

void kplGui3dMeshOctahedron::onMeshUpdate(const std::shared_ptr<engine::Mesh>& mesh) {
    (void)m_inverted;
    kpl::Stage::MeshFactory::CreateOctahedron(m_subdivisions, m_radius, mesh);
}
