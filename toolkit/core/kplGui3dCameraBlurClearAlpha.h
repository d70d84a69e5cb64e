#pragma once
// kplGui3dCameraBlurClearAlpha: after its object's camera has drawn, writes `alpha`
// into the alpha channel of the whole picture (colour untouched), so the blurred
// picture is opaque where the scene left it transparent.
#include "engine/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

#include <memory>

class kplGui3dCameraBlurClearAlpha : public engine::Component, public engine::IPostRenderHandler {
public:
    static constexpr const char* kMaterial = "kpl/materials/kpl_clear_alpha";

    float alpha = 1.0f;

    void OnPostRender(engine::Camera& camera) override;

protected:
    void OnStart() override;

private:
    std::shared_ptr<engine::Material> m_material;
};
