#pragma once
// Sets the scale factor of the canvas on its object at every layout: a constant factor,
// or one that follows the screen's size against a reference resolution (the width's
// and the height's ratios blended by matchWidthOrHeight, 0 the width, 1 the height,
// on a logarithmic scale, so that a screen twice as large draws pixel sizes twice as
// large).
#include "engine/Component.h"
#include "engine/Vector2.h"

#include <string>

namespace engine {

class Canvas;

class CanvasScaler final : public Component {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

    ScaleMode uiScaleMode() const { return m_mode; }
    void set_uiScaleMode(ScaleMode m) { m_mode = m; }
    // The factor of ConstantPixelSize.
    float scaleFactor() const { return m_scaleFactor; }
    void set_scaleFactor(float s) { m_scaleFactor = s; }
    Vector2 referenceResolution() const { return m_referenceResolution; }
    void set_referenceResolution(const Vector2& r) { m_referenceResolution = r; }
    float matchWidthOrHeight() const { return m_match; }
    void set_matchWidthOrHeight(float m) { m_match = m; }

    // The factor for a screen of width x height pixels.
    float ComputeScaleFactor(int width, int height) const;
    // Gives the canvas the factor for the current screen.
    void Apply(Canvas& canvas) const;

private:
    ScaleMode m_mode = ScaleMode::ConstantPixelSize;
    float m_scaleFactor = 1;
    Vector2 m_referenceResolution{800, 600};
    float m_match = 0;
};

std::string ToString(CanvasScaler::ScaleMode mode);

} // namespace engine
