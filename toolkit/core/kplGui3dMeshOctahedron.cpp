#include "toolkit/core/kplGui3dMeshOctahedron.h"

#include "toolkit/core/MeshFactory.h"

void kplGui3dMeshOctahedron::onMeshUpdate(const std::shared_ptr<engine::Mesh>& mesh)
{
    (void)_inverted;
    kpl::Stage::MeshFactory::CreateOctahedron(_subdivisions, _radius, mesh);
}
