/*
 * Works out a canvas's scale factor, either a fixed one or one from the screen size against a
 * reference resolution, and sets it on the canvas.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/Mathf.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"

#include <cmath>

namespace engine {

std::string ToString(CanvasScaler::ScaleMode mode) {
    switch (mode) {
    case CanvasScaler::ScaleMode::ConstantPixelSize: return "ConstantPixelSize";
    case CanvasScaler::ScaleMode::ScaleWithScreenSize: return "ScaleWithScreenSize";
    }
    return std::to_string(static_cast<int>(mode));
}

float CanvasScaler::ComputeScaleFactor(int width, int height) const {
    if (m_mode == ScaleMode::ConstantPixelSize) return m_scaleFactor;
    // log2 needs ratios above zero, so an empty screen or reference size leaves the scale at 1.
    if (width <= 0 || height <= 0 || m_referenceResolution.x <= 0 || m_referenceResolution.y <= 0) return 1;
    const float w = std::log2(static_cast<float>(width) / m_referenceResolution.x);
    const float h = std::log2(static_cast<float>(height) / m_referenceResolution.y);
    // Blending logarithms lets opposite ratios cancel: width ratio 2 and height ratio 0.5 give 1
    // and -1, so a match of 0.5 yields exp2(0) = 1, not 1.25.
    return std::exp2(Mathf::Lerp(w, h, Mathf::Clamp01(m_match)));
}

void CanvasScaler::Apply(Canvas& canvas) const {
    canvas.set_scaleFactor(ComputeScaleFactor(Screen::width(), Screen::height()));
}

} // namespace engine
