#include "toolkit/core/kplGui3dBaseMesh.h"

#include "engine/SceneObject.h"
#include "toolkit/core/System.h"

void kplGui3dBaseMesh::Init() { Init(engine::SceneObject::Create("kpl.Stage.Mesh")); }

void kplGui3dBaseMesh::Init(engine::SceneObject* obj)
{
    _obj = obj;
    auto* skin = kpl::Stage::Gui::System::skin();
    m_surface.Init(obj, skin ? skin->rgbaUvMaterial() : nullptr);
}

void kplGui3dBaseMesh::Term() { m_surface.Term(); }

engine::SceneObject* kplGui3dBaseMesh::gameObject() const { return _obj.get(); }

engine::Transform* kplGui3dBaseMesh::transform() const
{
    auto* o = _obj.get();
    return o ? &o->transform() : nullptr;
}

void kplGui3dBaseMesh::Update()
{
    auto mesh = m_surface.mesh();
    if (!mesh) return;
    if (_isEmpty) {
        m_surface.ClearGeometry();
        return;
    }
    onMeshUpdate(mesh);
    if (_scale != engine::Vector3(1, 1, 1))
        m_surface.MoveVertices({(_size.x - _size.x * _scale.x) / 2, -(_size.y - _size.y * _scale.y) / 2, 0});
    if (_uvEulerRotation != 0) m_surface.RotateUVs(_uvEulerRotation);
}

void kplGui3dBaseMesh::RotateUV(float eulerAngle)
{
    if (_isEmpty) return;
    _uvEulerRotation += eulerAngle;
    m_surface.RotateUVs(eulerAngle);
}
