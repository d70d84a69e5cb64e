#include "toolkit/core/kplGui3dMesh.h"

#include "toolkit/core/MeshFactory.h"
#include "toolkit/core/System.h"

using kpl::Stage::MeshFactory;

kplGui3dMesh::kplGui3dMesh(int stencil) : m_stencil(stencil) {}

void kplGui3dMesh::Init(engine::SceneObject* obj) {
    std::shared_ptr<engine::Material> material;
    if (auto* skin = kpl::Stage::Gui::System::skin()) {
        if (m_stencil == 1)
            material = skin->rgbaUvStencil1Material();
        else if (m_stencil == -1)
            material = skin->maskStencil1Material();
        else
            material = skin->rgbaUvMaterial();
    }
    m_surface.Init(obj, material);
}

void kplGui3dMesh::Term() {
    m_mapStates.reset();
    m_surface.Term();
}

engine::Bounds kplGui3dMesh::bounds() const {
    auto* r = m_surface.renderer();
    return r ? r->bounds() : engine::Bounds{};
}

void kplGui3dMesh::set_isEmpty(bool value) {
    if (value == m_isEmpty) return;
    m_isEmpty = value;
    Update();
}

void kplGui3dMesh::Update() {
    auto mesh = m_surface.mesh();
    if (!mesh) return;
    if (m_isEmpty) {
        m_surface.ClearGeometry();
        return;
    }
    const float w = m_size.x * m_scale.x;
    const float h = m_size.y * m_scale.y;
    if (m_cornerRadius > 0 && m_cornerResolution >= 1)
        MeshFactory::CreateRectangle(w, h, m_cornerRadius, m_cornerResolution, m_cornersMask, mesh);
    else
        MeshFactory::Rectangle(w, h, mesh);
    if (m_scale != engine::Vector3(1, 1, 1)) {
        m_surface.MoveVertices({(m_size.x - w) / 2, -(m_size.y - h) / 2, 0});
        mesh->RecalculateBounds();
    }
    if (m_uvEulerRotation != 0) m_surface.RotateUVs(m_uvEulerRotation);
}

void kplGui3dMesh::RotateUV(float eulerAngle) {
    if (m_isEmpty) return;
    m_uvEulerRotation += eulerAngle;
    m_surface.RotateUVs(eulerAngle);
}

void kplGui3dMesh::SaveCurrentGraphicStateAs(int id) {
    if (!m_mapStates) m_mapStates = std::make_unique<std::map<int, kplGui3dMeshGraphicState>>();
    kplGui3dMeshGraphicState s;
    s.isColored = m_isColored;
    s.color = color();
    s.alphaColor = alphaColor();
    s.maskColor = maskColor();
    s.maskColorWeight = maskColorWeight();
    s.texture = texture();
    s.textureWebCam = textureWebCam();
    s.textureRender = textureRender();
    s.textureOffset = textureOffset();
    s.textureSize = textureSize();
    (*m_mapStates)[id] = std::move(s);
    m_onGraphicStateSaved(this, id);
}

void kplGui3dMesh::SetGraphicState(int id) {
    if (!m_mapStates) return;
    auto it = m_mapStates->find(id);
    if (it == m_mapStates->end()) return;
    const kplGui3dMeshGraphicState s = it->second; // a copy: a handler may save again
    m_isColored = s.isColored;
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

const kplGui3dMeshGraphicState* kplGui3dMesh::GetGraphicState(int id) const {
    if (!m_mapStates) return nullptr;
    auto it = m_mapStates->find(id);
    return it == m_mapStates->end() ? nullptr : &it->second;
}
