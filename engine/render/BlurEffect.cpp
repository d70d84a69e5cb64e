/*
 * Blurs a camera's finished picture in place. OnRenderImage shrinks the target into one of two
 * scratch textures, bounces it between them for each round of vertical and horizontal blur, then
 * copies the result back over the target. Setters clamp first and then compare, so an out-of-range
 * value that clamps to the current one causes no redraw.
 */
#include "engine/render/BlurEffect.h"

#include "engine/Redraw.h"
#include "engine/render/Graphics.h"
#include "platform/EngineLog.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Sets a setting; a new value draws the next frame whole (the renderer draws a camera
// into its texture again only when something it can see changed).
template <class T>
void setSetting(T& setting, T value) {
    if (setting == value) return;
    setting = value;
    Redraw::MarkDirty();
}

} // namespace

void BlurEffect::set_downsample(int d) { setSetting(m_downsample, std::clamp(d, 0, 2)); }
void BlurEffect::set_blurSize(float s) { setSetting(m_blurSize, std::clamp(s, 0.0f, 10.0f)); }
void BlurEffect::set_blurIterations(int n) { setSetting(m_iterations, std::clamp(n, 1, 4)); }
void BlurEffect::set_blurType(BlurType t) { setSetting(m_type, t); }

// Clearing m_warned lets a replacement shader with too few passes be logged once again.
void BlurEffect::set_shader(std::shared_ptr<Shader> shader) {
    m_shader = std::move(shader);
    m_material = m_shader ? std::make_shared<Material>(m_shader) : nullptr;
    m_warned = false;
    Redraw::MarkDirty();
}

std::shared_ptr<RenderTexture> BlurEffect::scratch(int index, int w, int h) {
    auto& rt = m_scratch[index];
    if (!rt || rt->width() != w || rt->height() != h) {
        rt = RenderTexture::Create(w, h, 0);
        rt->set_filterMode(FilterMode::Bilinear);
        rt->set_wrapMode(TextureWrapMode::Clamp);
    }
    return rt;
}

void BlurEffect::OnRenderImage(Camera& camera, RenderTexture& target) {
    if (!m_material || m_shader->passCount() < 3) {
        if (!m_warned) {
            platform::EngineLog::Write("blur effect: no usable blur shader; the picture stays sharp");
            m_warned = true;
        }
        return;
    }
    const float widthMod = 1.0f / static_cast<float>(1 << m_downsample);
    // At downsample 1 a 1280 x 720 target gives 640 x 360; the floor of 1 keeps a very small
    // target from shifting down to zero.
    const int w = std::max(1, target.width() >> m_downsample), h = std::max(1, target.height() >> m_downsample);
    auto a = scratch(0, w, h);
    auto b = scratch(1, w, h);
    // The target is shared by its owner; wrap it without taking ownership.
    std::shared_ptr<Texture> source(std::shared_ptr<Texture>{}, &target);
    m_material->SetVector("_Parameter", {m_blurSize * widthMod, -m_blurSize * widthMod, 0, 0});
    m_material->SetTexture("_MainTex", source);
    Graphics::Blit(source, a.get(), m_material.get(), 0);
    for (int i = 0; i < m_iterations; ++i) {
        const float offset = static_cast<float>(i);
        // Later rounds reach further: with blur size 3 and downsample 1 the spacing is 1.5 in
        // round 0 and 2.5 in round 1.
        m_material->SetVector("_Parameter", {m_blurSize * widthMod + offset, -m_blurSize * widthMod - offset, 0, 0});
        Graphics::Blit(a, b.get(), m_material.get(), 1);
        Graphics::Blit(b, a.get(), m_material.get(), 2);
    }
    Graphics::Blit(a, &target, nullptr, -1);
    // The material outlives this call but `source` does not keep the target alive, so the
    // reference must go.
    m_material->SetTexture("_MainTex", nullptr);
}

} // namespace engine
