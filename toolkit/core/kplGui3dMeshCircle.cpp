/*
 * Fills the mesh it is given with a quad of the current size.
 */
#include "toolkit/core/kplGui3dMeshCircle.h"

#include "toolkit/core/MeshFactory.h"

void kplGui3dMeshCircle::onMeshUpdate(const std::shared_ptr<engine::Mesh>& mesh) {
    kpl::Stage::MeshFactory::CreateQuad(m_size.x, m_size.y, mesh);
}
