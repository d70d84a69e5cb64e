#pragma once
// The area of a graph between its line through the points and a baseline (0 the
// rectangle's bottom, 1 its top), one quad per segment, drawn with the chart area
// material. It takes the pointer between the line and the baseline; the hit's index
// is the segment's.
#include "engine/ui/GraphGraphic.h"

namespace engine {

class GraphArea final : public GraphGraphic {
public:
    float baseline() const { return m_baseline; }
    void set_baseline(float y);

protected:
    void OnPopulateMesh(Mesh& mesh, const Rect& rect, float unitsPerPixel) override;
    bool OnHitTest(const Vector2& localPoint, const Rect& rect, float unitsPerPixel, int& index) const override;
    const char* defaultMaterialPath() const override { return "kpl/materials/kpl_chart_inner"; }

private:
    float m_baseline = 0;
};

} // namespace engine
