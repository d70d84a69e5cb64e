#pragma once
// Lines of a given width built from triangles: the GL ES renderer draws line primitives one
// pixel wide, which on a large panel reads as a hairline.
//
// A stroke is a band `width` wide centred on the line. A connected line meets at each inner
// point with a mitred corner (both segments share the corner's two vertices); where the
// corner is sharper than the miter limit, the segments end square and a bevel fills the
// wedge between them, so that the band has no gap at any bend and no long spike at a peak.
#include "engine/Vector2.h"

#include <vector>

namespace engine {

struct LineStroke {
    std::vector<Vector2> vertices;
    // For each vertex, the index of the line point it stands for (to give it that point's
    // colour).
    std::vector<int> source;
    // Three vertex indices per triangle.
    std::vector<int> triangles;

    // Corners turning by more than about 120 degrees get a bevel instead of a miter.
    static constexpr float kMiterLimit = 2.0f;

    // The band along the line through `points` in order. Consecutive equal points count
    // once; fewer than two distinct points, or a width that is not positive, give nothing.
    static LineStroke Polyline(const std::vector<Vector2>& points, float width);
    // Separate segments: points 0-1, 2-3, ... (a lone last point and zero-length
    // segments draw nothing).
    static LineStroke Segments(const std::vector<Vector2>& points, float width);
};

} // namespace engine
