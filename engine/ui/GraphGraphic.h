#pragma once
// The data of a graph's graphic: points in its rectangle's own terms, (0, 0) its
// lower-left and (1, 1) its upper-right corner (a chart maps its values there), in
// the order they are drawn.
#include "engine/Rect.h"
#include "engine/Vector2.h"
#include "engine/ui/Graphic.h"

#include <vector>

namespace engine {

class GraphGraphic : public Graphic {
public:
    const std::vector<Vector2>& points() const { return m_points; }
    void set_points(std::vector<Vector2> points);

    // Point i in local units of a rectangle.
    static Vector2 Place(const Vector2& point, const Rect& rect) {
        return {rect.x + point.x * rect.width, rect.y + point.y * rect.height};
    }

private:
    std::vector<Vector2> m_points;
};

} // namespace engine
