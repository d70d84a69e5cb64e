#include "toolkit/core/kplGui3dMesh.h"

#include "toolkit/core/MeshFactory.h"
#include "toolkit/core/System.h"

using kpl::Stage::MeshFactory;

kplGui3dMesh::kplGui3dMesh(int stencil) : _stencil(stencil) {}

void kplGui3dMesh::Init(engine::SceneObject* obj)
{
    std::shared_ptr<engine::Material> material;
    if (auto* skin = kpl::Stage::Gui::System::skin()) {
        if (_stencil == 1)
            material = skin->rgbaUvStencil1Material();
        else if (_stencil == -1)
            material = skin->maskStencil1Material();
        else
            material = skin->rgbaUvMaterial();
    }
    m_surface.Init(obj, material);
}

void kplGui3dMesh::Term()
{
    _mapStates.reset();
    m_surface.Term();
}

engine::Bounds kplGui3dMesh::bounds() const
{
    auto* r = m_surface.renderer();
    return r ? r->bounds() : engine::Bounds{};
}

void kplGui3dMesh::set_isEmpty(bool value)
{
    if (value == _isEmpty) return;
    _isEmpty = value;
    Update();
}

void kplGui3dMesh::Update()
{
    auto mesh = m_surface.mesh();
    if (!mesh) return;
    if (_isEmpty) {
        m_surface.ClearGeometry();
        return;
    }
    const float w = _size.x * _scale.x;
    const float h = _size.y * _scale.y;
    if (_cornerRadius > 0 && _cornerResolution >= 1)
        MeshFactory::CreateRectangle(w, h, _cornerRadius, _cornerResolution, _cornersMask, mesh);
    else
        MeshFactory::Rectangle(w, h, mesh);
    if (_scale != engine::Vector3(1, 1, 1)) {
        m_surface.MoveVertices({(_size.x - w) / 2, -(_size.y - h) / 2, 0});
        mesh->RecalculateBounds();
    }
    if (_uvEulerRotation != 0) m_surface.RotateUVs(_uvEulerRotation);
}

void kplGui3dMesh::RotateUV(float eulerAngle)
{
    if (_isEmpty) return;
    _uvEulerRotation += eulerAngle;
    m_surface.RotateUVs(eulerAngle);
}

void kplGui3dMesh::SaveCurrentGraphicStateAs(int id)
{
    if (!_mapStates) _mapStates = std::make_unique<std::map<int, kplGui3dMeshGraphicState>>();
    kplGui3dMeshGraphicState s;
    s.isColored = _isColored;
    s.color = color();
    s.alphaColor = alphaColor();
    s.maskColor = maskColor();
    s.maskColorWeight = maskColorWeight();
    s.texture = texture();
    s.textureWebCam = textureWebCam();
    s.textureRender = textureRender();
    s.textureOffset = textureOffset();
    s.textureSize = textureSize();
    (*_mapStates)[id] = std::move(s);
    _onGraphicStateSaved(this, id);
}

void kplGui3dMesh::SetGraphicState(int id)
{
    if (!_mapStates) return;
    auto it = _mapStates->find(id);
    if (it == _mapStates->end()) return;
    const kplGui3dMeshGraphicState s = it->second;  // a copy: a handler may save again
    _isColored = s.isColored;
    set_color(s.color);
    set_alphaColor(s.alphaColor);
    set_maskColor(s.maskColor);
    set_maskColorWeight(s.maskColorWeight);
    set_texture(s.texture);
    if (s.textureWebCam) set_textureWebCam(s.textureWebCam);
    if (s.textureRender) set_textureRender(s.textureRender);
    set_textureOffset(s.textureOffset);
    set_textureSize(s.textureSize);
    Update();
}

const kplGui3dMeshGraphicState* kplGui3dMesh::GetGraphicState(int id) const
{
    if (!_mapStates) return nullptr;
    auto it = _mapStates->find(id);
    return it == _mapStates->end() ? nullptr : &it->second;
}
