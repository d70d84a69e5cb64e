#pragma once
// A graph's points: a disc of `pointSize` pixels across at each point, drawn with the
// chart point material. A disc takes the pointer inside it; the hit's index is the
// point's (the nearest when discs overlap).
#include "engine/ui/GraphGraphic.h"

namespace engine {

class GraphPoints final : public GraphGraphic {
public:
    float pointSize() const { return m_pointSize; }
    void set_pointSize(float px);

protected:
    void OnPopulateMesh(Mesh& mesh, const Rect& rect, float unitsPerPixel) override;
    bool OnHitTest(const Vector2& localPoint, const Rect& rect, float unitsPerPixel, int& index) const override;
    const char* defaultMaterialPath() const override { return "kpl/materials/kpl_chart_point"; }

private:
    float m_pointSize = 8;
};

} // namespace engine
