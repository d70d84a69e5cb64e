#pragma once
// The cheap Gaussian blur image effect of a camera that draws into a render
// texture: the picture is downsampled, blurred vertically and horizontally
// `blurIterations` times and written back. Uses the blur shader given with
// `set_shader` (three passes: downsample, vertical, horizontal). A change of a setting
// draws the next frame whole.
#include "engine/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

#include <memory>

namespace engine {

class BlurEffect : public Component, public IImageEffect {
public:
    enum class BlurType { StandardGauss = 0, SgxGauss = 1 };

    BlurEffect() = default;

    // 0..2: each step halves the picture before blurring.
    int downsample() const { return m_downsample; }
    void set_downsample(int d);
    // Spacing of the blur taps in texels, 0..10.
    float blurSize() const { return m_blurSize; }
    void set_blurSize(float s);
    // 1..4 rounds of vertical and horizontal blur.
    int blurIterations() const { return m_iterations; }
    void set_blurIterations(int n);
    BlurType blurType() const { return m_type; }
    void set_blurType(BlurType t);

    const std::shared_ptr<Shader>& shader() const { return m_shader; }
    void set_shader(std::shared_ptr<Shader> shader);

    void OnRenderImage(Camera& camera, RenderTexture& target) override;

private:
    std::shared_ptr<RenderTexture> scratch(int index, int w, int h);

    int m_downsample = 1;
    float m_blurSize = 3.0f;
    int m_iterations = 2;
    BlurType m_type = BlurType::StandardGauss;
    std::shared_ptr<Shader> m_shader;
    std::shared_ptr<Material> m_material;
    std::shared_ptr<RenderTexture> m_scratch[2];
    bool m_warned = false;
};

} // namespace engine
