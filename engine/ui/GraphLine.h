#pragma once
// A graph's line: a band of `lineWidth` pixels through its points, one quad per
// segment, drawn with the chart line material. A segment takes the pointer within
// half the width of it; the hit's index is the segment's (from point i to i + 1).
#include "engine/ui/GraphGraphic.h"

namespace engine {

class GraphLine final : public GraphGraphic {
public:
    float lineWidth() const { return m_lineWidth; }
    void set_lineWidth(float px);

protected:
    void OnPopulateMesh(Mesh& mesh, const Rect& rect, float unitsPerPixel) override;
    bool OnHitTest(const Vector2& localPoint, const Rect& rect, float unitsPerPixel, int& index) const override;
    const char* defaultMaterialPath() const override { return "kpl/materials/kpl_chart_line"; }

private:
    float m_lineWidth = 2;
};

} // namespace engine
