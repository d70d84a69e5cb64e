#pragma once
// Holds the geometry a mesh renderer on the same scene object draws.
#include "engine/Component.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace engine {

class MeshFilter : public Component {
public:
    MeshFilter() = default;

    // The geometry; an empty one is made on first read when none was given.
    const std::shared_ptr<Mesh>& mesh();
    void set_mesh(std::shared_ptr<Mesh> mesh);
    // The geometry without making one (none when there is none).
    const std::shared_ptr<Mesh>& sharedMesh() const { return m_mesh; }

private:
    std::shared_ptr<Mesh> m_mesh;
};

} // namespace engine
