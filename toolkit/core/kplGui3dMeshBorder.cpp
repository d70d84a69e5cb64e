/*
 * Builds the border band into geometry that belongs to this surface alone. Update asks for it
 * through mesh(), which marks it as handed out, so unlike the plain mesh a border does not take
 * part in sharing. Before Init there is no mesh and Update does nothing.
 */
#include "toolkit/core/kplGui3dMeshBorder.h"

#include "toolkit/core/MeshFactory.h"
#include "toolkit/core/System.h"

kplGui3dMeshBorder::kplGui3dMeshBorder(int stencil) : m_stencil(stencil) {}

void kplGui3dMeshBorder::Init(engine::SceneObject* obj) {
    std::shared_ptr<engine::Material> material;
    if (auto* skin = kpl::Stage::Gui::System::skin())
        material = m_stencil == 1 ? skin->rgbaUvStencil1Material() : skin->rgbaUvMaterial();
    m_surface.Init(obj, material);
}

void kplGui3dMeshBorder::Term() { m_surface.Term(); }

void kplGui3dMeshBorder::set_isEmpty(bool value) {
    if (value == m_isEmpty) return;
    m_isEmpty = value;
    Update();
}

void kplGui3dMeshBorder::Update() {
    auto mesh = m_surface.mesh();
    if (!mesh) return;
    if (m_isEmpty) {
        // Empties the geometry in place; the next Update with m_isEmpty false fills it again.
        m_surface.ClearGeometry();
        return;
    }
    kpl::Stage::MeshFactory::CreateBorder(m_size.x, m_size.y, m_thickness, m_isInner, m_cornerRadius,
                                          m_cornerResolution, m_cornersMask, m_fade, mesh);
    if (m_scale != engine::Vector3(1, 1, 1)) {
        m_surface.MoveVertices({(m_size.x - m_size.x * m_scale.x) / 2, -(m_size.y - m_size.y * m_scale.y) / 2, 0});
        mesh->RecalculateBounds();
    }
}
