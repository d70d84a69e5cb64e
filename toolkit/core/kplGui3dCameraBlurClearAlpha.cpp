#include "toolkit/core/kplGui3dCameraBlurClearAlpha.h"

#include "engine/render/Graphics.h"

void kplGui3dCameraBlurClearAlpha::OnStart() {
    if (!m_material) m_material = engine::Material::Load(kMaterial);
}

void kplGui3dCameraBlurClearAlpha::OnPostRender(engine::Camera&) {
    // A picture drawn before the first frame (a screenshot) still gets its alpha.
    if (!m_material) m_material = engine::Material::Load(kMaterial);
    if (!m_material) return;
    m_material->SetFloat("_Alpha", alpha);
    engine::Graphics::DrawFullScreenQuad(*m_material, 0);
}
