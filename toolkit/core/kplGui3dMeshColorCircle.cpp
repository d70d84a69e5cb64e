/*
 * Makes a ring of coloured columns, each an inner and an outer vertex. Rebuilding sets the column
 * count and colours, while a mesh update only moves the existing vertices, so resizing keeps the
 * hues.
 */
#include "toolkit/core/kplGui3dMeshColorCircle.h"

#include "engine/render/Mesh.h"
#include "toolkit/core/HSBColor.h"
#include "toolkit/core/MeshFactory.h"

#include <cmath>
#include <numbers>

void kplGui3dMeshColorCircle::Init() {
    kplGui3dBaseMesh::Init();
    // The base Init must run first: without a surface mesh, rebuild returns without making a ring.
    rebuild(1, 1);
}

void kplGui3dMeshColorCircle::Init(engine::SceneObject* obj) {
    kplGui3dBaseMesh::Init(obj);
    rebuild(1, 1);
}

void kplGui3dMeshColorCircle::Rebuild() { rebuild(1, 1); }

void kplGui3dMeshColorCircle::rebuild(float w, float h) {
    auto mesh = m_surface.mesh();
    if (!mesh) return;
    // a ring needs at least one segment
    const int n = m_steps > 0 ? m_steps : 1;
    kpl::Stage::MeshFactory::CreateLine(w, h, n + 1, mesh);
    std::vector<engine::Color> colors(static_cast<std::size_t>(2 * (n + 1)));
    // Hue runs from 1 down to 0 over n + 1 columns; the last column lies on the first and closes
    // the ring. With 40 steps that is 41 columns and 82 colours, and column 10 has hue 0.75.
    for (int j = 0; j <= n; ++j) {
        const engine::Color c = HSBColor(1.0f - static_cast<float>(j) / static_cast<float>(n), 1, 1, 1).ToColor();
        colors[static_cast<std::size_t>(2 * j)] = c;
        colors[static_cast<std::size_t>(2 * j + 1)] = c;
    }
    mesh->set_colors(std::move(colors));
    place(*mesh, w, h);
}

void kplGui3dMeshColorCircle::onMeshUpdate(const std::shared_ptr<engine::Mesh>& mesh) {
    place(*mesh, m_size.x, m_size.y);
}

void kplGui3dMeshColorCircle::place(engine::Mesh& mesh, float w, float h) const {
    std::vector<engine::Vector3> vertices = mesh.vertices();
    const int n = static_cast<int>(vertices.size() / 2) - 1;
    if (n < 1) return;
    const float rx = w / 2, ry = h / 2;
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(n);
    const engine::Vector3 centre{rx, -ry, 0};
    for (int j = 0; j <= n; ++j) {
        const float theta = step * static_cast<float>(j);
        const engine::Vector3 outer{std::cos(theta) * rx, std::sin(theta) * ry, 0};
        // For a 100 x 60 box and thickness 0.1, column 0 has its outer vertex at (100, -30) and
        // its inner one at (95, -30), around the centre (50, -30).
        const engine::Vector3 inner = outer * (1 - m_thickness);
        vertices[static_cast<std::size_t>(2 * j)] = inner + centre;
        vertices[static_cast<std::size_t>(2 * j + 1)] = outer + centre;
    }
    mesh.set_vertices(std::move(vertices));
    mesh.RecalculateBounds();
}
