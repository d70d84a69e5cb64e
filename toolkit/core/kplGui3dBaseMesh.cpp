/*
 * Ties a scene object to a drawing surface and rebuilds its geometry on Update, which lets the
 * subclass write the mesh and then applies centring and UV rotation to the result.
 */
#include "toolkit/core/kplGui3dBaseMesh.h"

#include "engine/SceneObject.h"
#include "toolkit/core/System.h"

void kplGui3dBaseMesh::Init() { Init(engine::SceneObject::Create("kpl.Stage.Mesh")); }

void kplGui3dBaseMesh::Init(engine::SceneObject* obj) {
    m_obj = obj;
    auto* skin = kpl::Stage::Gui::System::skin();
    m_surface.Init(obj, skin ? skin->rgbaUvMaterial() : nullptr);
}

void kplGui3dBaseMesh::Term() { m_surface.Term(); }

engine::SceneObject* kplGui3dBaseMesh::gameObject() const { return m_obj.get(); }

engine::Transform* kplGui3dBaseMesh::transform() const {
    auto* o = m_obj.get();
    return o ? &o->transform() : nullptr;
}

void kplGui3dBaseMesh::Update() {
    auto mesh = m_surface.mesh();
    if (!mesh) return;
    if (m_isEmpty) {
        m_surface.ClearGeometry();
        return;
    }
    onMeshUpdate(mesh);
    // Moves the mesh by half the size lost to scaling: size 10 at scale 0.5 shifts x by 2.5 and y
    // by -2.5.
    if (m_scale != engine::Vector3(1, 1, 1))
        m_surface.MoveVertices({(m_size.x - m_size.x * m_scale.x) / 2, -(m_size.y - m_size.y * m_scale.y) / 2, 0});
    // Applies the whole accumulated angle, whereas RotateUV turns the present UVs by its new
    // amount only.
    if (m_uvEulerRotation != 0) m_surface.RotateUVs(m_uvEulerRotation);
}

void kplGui3dBaseMesh::RotateUV(float eulerAngle) {
    if (m_isEmpty) return;
    m_uvEulerRotation += eulerAngle;
    m_surface.RotateUVs(eulerAngle);
}
