#include "toolkit/core/kplGui3dMeshBorder.h"

#include "toolkit/core/MeshFactory.h"
#include "toolkit/core/System.h"

kplGui3dMeshBorder::kplGui3dMeshBorder(int stencil) : _stencil(stencil) {}

void kplGui3dMeshBorder::Init(engine::SceneObject* obj)
{
    std::shared_ptr<engine::Material> material;
    if (auto* skin = kpl::Stage::Gui::System::skin())
        material = _stencil == 1 ? skin->rgbaUvStencil1Material() : skin->rgbaUvMaterial();
    m_surface.Init(obj, material);
}

void kplGui3dMeshBorder::Term() { m_surface.Term(); }

void kplGui3dMeshBorder::set_isEmpty(bool value)
{
    if (value == _isEmpty) return;
    _isEmpty = value;
    Update();
}

void kplGui3dMeshBorder::Update()
{
    auto mesh = m_surface.mesh();
    if (!mesh) return;
    if (_isEmpty) {
        m_surface.ClearGeometry();
        return;
    }
    kpl::Stage::MeshFactory::CreateBorder(_size.x, _size.y, _thickness, _isInner, _cornerRadius, _cornerResolution,
                                          _cornersMask, _fade, mesh);
    if (_scale != engine::Vector3(1, 1, 1)) {
        m_surface.MoveVertices({(_size.x - _size.x * _scale.x) / 2, -(_size.y - _size.y * _scale.y) / 2, 0});
        mesh->RecalculateBounds();
    }
}
