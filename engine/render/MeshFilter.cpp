/*
 * Serves a renderer's geometry, laying out any due text before a read.
 */
#include "engine/render/MeshFilter.h"

#include "engine/Redraw.h"
#include "engine/text/TextMesh.h"

#include <utility>

namespace engine {

const std::shared_ptr<Mesh>& MeshFilter::mesh() {
    if (m_dueText) lay_out_due_text();
    if (!m_mesh) m_mesh = Mesh::Create();
    return m_mesh;
}

void MeshFilter::lay_out_due_text() const {
    // The pointer is cleared before Rebuild runs, so a read from inside the layout does not start
    // it again.
    if (TextMesh* text = std::exchange(m_dueText, nullptr)) text->Rebuild();
}

void MeshFilter::set_mesh(std::shared_ptr<Mesh> mesh) {
    if (mesh == m_mesh) return;
    m_mesh = std::move(mesh);
    Redraw::MarkSceneChanged();
}

} // namespace engine
