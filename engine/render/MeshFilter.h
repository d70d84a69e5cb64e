#pragma once
// Holds the geometry a mesh renderer on the same scene object draws.
#include "engine/Component.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace engine {

class TextMesh;

class MeshFilter : public Component {
public:
    MeshFilter() = default;

    // The geometry; an empty one is made on first read when none was given. A text
    // whose layout is due writes it first (see TextMesh), so a read sees the text as set.
    const std::shared_ptr<Mesh>& mesh();
    void set_mesh(std::shared_ptr<Mesh> mesh);
    // The geometry without making one (none when there is none).
    const std::shared_ptr<Mesh>& sharedMesh() const {
        if (m_dueText) lay_out_due_text();
        return m_mesh;
    }

private:
    friend class TextMesh;
    void lay_out_due_text() const;

    std::shared_ptr<Mesh> m_mesh;
    // The text that writes this geometry and has a layout due (none: up to date).
    mutable TextMesh* m_dueText = nullptr;
};

} // namespace engine
