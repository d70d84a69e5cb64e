// The chart and bar-graph generators of kpl::Stage::MeshFactory.
#include "toolkit/core/MeshFactory.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

using engine::Color;
using engine::Vector2;
using engine::Vector3;

namespace kpl::Stage {

namespace {

// Shared by the area, column and bar graph meshes as the normal of every vertex. The line meshes
// are given no normals.
const Vector3 kFacing{0, 0, -1};

// Reuses the mesh handed in, or creates one when it is null. Clearing first keeps vertices and
// indices of an earlier, larger chart from surviving into the new one.
MeshFactory::MeshPtr Prepare(MeshFactory::MeshPtr mesh) {
    if (!mesh) mesh = engine::Mesh::Create();
    mesh->Clear();
    return mesh;
}

// Lets callers pass arrays shorter than the bar or step count: an index past the end reads as the
// fallback, not out of bounds.
template <class T>
T At(const std::vector<T>& v, std::size_t i, T fallback) {
    return i < v.size() ? v[i] : fallback;
}

// A zero length gives 0, so a chart that is flat in one direction gets finite UVs.
float Fraction(float value, float length) { return length != 0 ? value / length : 0.0f; }

// Chart point -> mesh vertex.
Vector3 ChartVertex(const Vector3& p, const Vector3& canvas) {
    // The axes swap here: a point's x (its place) runs down the mesh and its y (its value) runs
    // along mesh x. With canvas {2, 10, 0}, point (0.5, 3, 0) becomes (6, -5, 0).
    return {canvas.x * p.y, -canvas.y * p.x, canvas.z * p.z};
}

// UVs of a chart from the bounds of its vertices: (-y / sy, |x / sx|).
std::vector<Vector2> ChartUvs(const std::vector<Vector3>& vertices, const Vector3& boundsSize) {
    std::vector<Vector2> uv;
    uv.reserve(vertices.size());
    // Both coordinates are measured from the origin, not from the edge of the bounds. For mesh x
    // from -1 to 3 the width is 4, so the ends get 0.25 and 0.75 and the zero line gets 0.
    for (const auto& v : vertices) uv.push_back({Fraction(-v.y, boundsSize.y), std::fabs(Fraction(v.x, boundsSize.x))});
    return uv;
}

// One colour per vertex: the given ones, white for vertices the array leaves out.
std::vector<Color> PerVertexColors(const std::vector<Color>& colors, std::size_t n) {
    std::vector<Color> out(n, Color::white());
    // The smaller count bounds the copy, so surplus colours are dropped and missing ones keep the
    // white set above.
    std::copy_n(colors.begin(), std::min(n, colors.size()), out.begin());
    return out;
}

// Builds both line charts from the same vertices and differs only in the indices: `connected`
// joins each point to the next, otherwise every two points form a segment of their own.
MeshFactory::MeshPtr ChartLine(const std::vector<Vector3>& points, const std::vector<Color>& colors,
                               const Vector3& canvasSize, MeshFactory::MeshPtr refMesh, bool connected) {
    auto mesh = Prepare(std::move(refMesh));
    const std::size_t n = points.size();
    // One point makes no segment. The mesh comes back empty with its bounds recomputed, and the
    // early return also keeps 2 * n - 2 below from wrapping round when n is 0.
    if (n < 2) {
        mesh->RecalculateBounds();
        return mesh;
    }
    std::vector<Vector3> vertices;
    vertices.reserve(n);
    for (const auto& p : points) vertices.push_back(ChartVertex(p, canvasSize));
    std::vector<int> indices;
    if (connected) {
        // n points give n - 1 segments of two indices each: four points produce 0,1, 1,2, 2,3.
        indices.reserve(2 * n - 2);
        for (std::size_t i = 1; i < n; ++i) {
            indices.push_back(static_cast<int>(i - 1));
            indices.push_back(static_cast<int>(i));
        }
    } else {
        // Line topology needs an even number of indices, so an odd last point is left undrawn
        // although its vertex is still stored. Five points give the segments 0-1 and 2-3.
        const std::size_t paired = n - n % 2;
        for (std::size_t i = 0; i < paired; ++i) indices.push_back(static_cast<int>(i));
    }
    mesh->set_vertices(std::move(vertices));
    mesh->set_colors(PerVertexColors(colors, n));
    mesh->SetIndices(std::move(indices), engine::MeshTopology::Lines);
    mesh->RecalculateBounds();
    return mesh;
}

// The four vertices and two triangles of one stacked step; `from`/`to` are the value
// ends, `top`/`bottom` the position ends (already in mesh units).
void AppendStep(std::vector<Vector3>& v, std::vector<int>& t, float left, float right, float top, float bottom) {
    // Taken before the pushes, so the indices below refer to this step's own vertices however many
    // steps are already in the arrays.
    const int l = static_cast<int>(v.size());
    v.push_back({left, top, 0});
    v.push_back({left, bottom, 0});
    v.push_back({right, top, 0});
    v.push_back({right, bottom, 0});
    // Both triangles turn the same way (top left, top right, bottom left, then bottom right,
    // bottom left, top right). That holds only while left <= right, which is why callers sort the
    // value ends first.
    t.insert(t.end(), {l, l + 2, l + 1, l + 3, l + 1, l + 2});
}

void WriteColumns(const MeshFactory::MeshPtr& mesh, std::vector<Vector3> vertices, std::vector<Color> colors,
                  std::vector<int> triangles) {
    // The count has to be read before the vertices are moved into the mesh.
    const std::size_t n = vertices.size();
    mesh->set_vertices(std::move(vertices));
    mesh->set_normals(std::vector<Vector3>(n, kFacing));
    mesh->set_colors(std::move(colors));
    mesh->set_triangles(std::move(triangles));
    // The bounds must be up to date before the UVs are made, because these divide by the size of
    // the bounds.
    mesh->RecalculateBounds();
    mesh->set_uv(ChartUvs(mesh->vertices(), mesh->bounds().size()));
}

} // namespace

MeshFactory::MeshPtr MeshFactory::CreateChartLine(const std::vector<Vector3>& points, const std::vector<Color>& colors,
                                                  const Vector3& canvasSize, MeshPtr refMesh) {
    return ChartLine(points, colors, canvasSize, std::move(refMesh), true);
}

MeshFactory::MeshPtr MeshFactory::CreateChartMixedLine(const std::vector<Vector3>& points,
                                                       const std::vector<Color>& colors, const Vector3& canvasSize,
                                                       MeshPtr refMesh) {
    return ChartLine(points, colors, canvasSize, std::move(refMesh), false);
}

// Fills the area between the zero line (mesh x = 0) and the chart line. Each pair of neighbouring
// points gets six vertices of its own, shared with no other segment, so the two triangles can be
// chosen separately for each case. The z of points and canvas is not used.
MeshFactory::MeshPtr MeshFactory::CreateChartAreaLine(const std::vector<Vector3>& points, const Color& color,
                                                      const Vector3& canvasSize, MeshPtr refMesh) {
    auto mesh = Prepare(std::move(refMesh));
    const std::size_t n = points.size();
    if (n < 2) {
        mesh->RecalculateBounds();
        return mesh;
    }
    std::vector<Vector3> v;
    std::vector<int> t;
    v.reserve(6 * (n - 1));
    t.reserve(6 * (n - 1));
    for (std::size_t k = 1; k < n; ++k) {
        const Vector3& prev = points[k - 1];
        const Vector3& cur = points[k];
        // Index of this segment's last vertex: 5 for the first segment, 11 for the second. The six
        // vertices are therefore i - 5 to i.
        const int i = static_cast<int>(6 * k - 1);
        // P and C are the mesh heights of the previous and current point; u and c are how far
        // their values reach from the zero line.
        const float P = -canvasSize.y * prev.x, C = -canvasSize.y * cur.x;
        const float u = canvasSize.x * prev.y, c = canvasSize.x * cur.y;
        // Zero counts as the positive side, so a segment that starts or ends on the axis is not
        // split against a positive neighbour.
        if ((prev.y >= 0) == (cur.y >= 0)) {
            v.insert(v.end(), {{0, P, 0}, {u, P, 0}, {0, C, 0}, {u, P, 0}, {c, C, 0}, {0, C, 0}});
            // Negative values mirror the shape across the zero line, which would flip its
            // triangles, so their indices are listed in reverse to keep the same facing.
            if (prev.y >= 0)
                t.insert(t.end(), {i - 5, i - 4, i - 3, i - 2, i - 1, i});
            else
                t.insert(t.end(), {i - 3, i - 4, i - 5, i, i - 1, i - 2});
        } else {
            // split where the line crosses zero, so the fill follows the line to it
            const float cross = prev.y / (prev.y - cur.y);
            // M is the mesh height of the crossing. The two values lie on different sides of zero,
            // so the divisor above is not 0. Going from (0, 3) to (1, -1) gives cross = 3 / 4, so
            // M is -0.75 times the canvas height.
            const float M = -canvasSize.y * (prev.x + (cur.x - prev.x) * cross);
            v.insert(v.end(), {{0, P, 0}, {u, P, 0}, {0, M, 0}, {0, M, 0}, {c, C, 0}, {0, C, 0}});
            // The two triangles meet at (0, M) on opposite sides of the axis, so one of them is
            // always listed in reverse, and which one depends on the side the segment starts on.
            if (prev.y >= 0)
                t.insert(t.end(), {i - 5, i - 4, i - 3, i, i - 1, i - 2});
            else
                t.insert(t.end(), {i - 3, i - 4, i - 5, i - 2, i - 1, i});
        }
    }
    // Copied rather than moved, since the vertices are still needed below for the count and the
    // UVs.
    mesh->set_vertices(v);
    mesh->set_triangles(std::move(t));
    mesh->RecalculateBounds();
    const std::size_t count = v.size();
    mesh->set_normals(std::vector<Vector3>(count, kFacing));
    mesh->set_colors(std::vector<Color>(count, color));
    mesh->set_uv(ChartUvs(v, mesh->bounds().size()));
    return mesh;
}

// Places each bar at its own position and stacks its steps along mesh x. Heights and colours are
// flat lists over all bars, read through the running index g: with steps {2, 1} and heights {3, 2,
// 4}, the first bar takes 3 and 2, the second takes 4.
MeshFactory::MeshPtr MeshFactory::CreateChartColumn2(int countBars, const std::vector<float>& bars_position,
                                                     const std::vector<float>& width_for_each_bar,
                                                     const std::vector<int>& steps_for_each_bar,
                                                     const std::vector<float>& height_for_each_step_for_each_bar,
                                                     const std::vector<Color>& color_for_each_step_for_each_bar,
                                                     const Vector3& canvasSize, MeshPtr refMesh) {
    auto mesh = Prepare(std::move(refMesh));
    std::vector<Vector3> v;
    std::vector<Color> colors;
    std::vector<int> t;
    std::size_t g = 0;
    for (int k = 0; k < countBars; ++k) {
        // A negative or missing step count is treated as no steps, so the bar draws nothing and g
        // stays where it is.
        const int steps = std::max(0, At(steps_for_each_bar, k, 0));
        const float position = At(bars_position, k, 0.0f);
        const float width = At(width_for_each_bar, k, 0.0f);
        const float top = -canvasSize.y * position;
        const float bottom = -canvasSize.y * (position + width);
        // The running end of the stack, restarted at zero for each bar. A negative step folds back
        // over the one before: heights 3 and -1 cover 0 to 3 and then 2 to 3.
        float d = 0;
        for (int s = 0; s < steps; ++s, ++g) {
            const float h = At(height_for_each_step_for_each_bar, g, 0.0f);
            const float a = d, b = d + h;
            d += h;
            AppendStep(v, t, canvasSize.x * std::min(a, b), canvasSize.x * std::max(a, b), top, bottom);
            const Color c = At(color_for_each_step_for_each_bar, g, Color::white());
            // One colour for each of the four vertices AppendStep has just added; the two arrays
            // must grow together.
            colors.insert(colors.end(), 4, c);
        }
    }
    WriteColumns(mesh, std::move(v), std::move(colors), std::move(t));
    return mesh;
}

// Lays the bars one after another down the mesh, in the units of the widths and heights themselves
// with no canvas scaling. The step lists are flat over all bars, as in CreateChartColumn2.
MeshFactory::MeshPtr MeshFactory::CreateChartColumn(int countBars, const std::vector<float>& space_between_each_bar,
                                                    const std::vector<float>& width_for_each_bar,
                                                    const std::vector<int>& steps_for_each_bar,
                                                    const std::vector<float>& height_for_each_step_for_each_bar,
                                                    const std::vector<Color>& color_for_each_step_for_each_bar,
                                                    bool matchHeight, MeshPtr refMesh) {
    auto mesh = Prepare(std::move(refMesh));
    std::vector<Vector3> v;
    std::vector<Color> colors;
    std::vector<int> t;
    std::size_t g = 0;
    float top = 0;
    float previousLastHeight = 0;
    bool hasPrevious = false;
    for (int k = 0; k < countBars; ++k) {
        const int steps = std::max(0, At(steps_for_each_bar, k, 0));
        const float width = At(width_for_each_bar, k, 0.0f);
        float d = 0, lastHeight = 0;
        for (int s = 0; s < steps; ++s, ++g) {
            const float h = At(height_for_each_step_for_each_bar, g, 0.0f);
            const float a = d, b = d + h;
            d += h;
            lastHeight = h;
            AppendStep(v, t, std::min(a, b), std::max(a, b), top, top - width);
            colors.insert(colors.end(), 4, At(color_for_each_step_for_each_bar, g, Color::white()));
        }
        const std::size_t l = v.size();
        // With one step per bar, l - 5 and l - 7 are the lower right and lower left corners of the
        // previous bar. Its value end is pulled to this bar's, so heights 3 and 5 give the first
        // bar an edge sloping from 3 to 5. Negative bars have their value end on the left, hence
        // the other corner.
        if (matchHeight && hasPrevious && steps > 0 && l >= 8) {
            if (previousLastHeight >= 0)
                v[l - 5].x = v[l - 1].x;
            else
                v[l - 7].x = v[l - 3].x;
        }
        // A bar without steps has no vertices to match, so the last bar that had some stays the
        // previous one.
        if (steps > 0) {
            hasPrevious = true;
            previousLastHeight = lastHeight;
        }
        // Advances even for a bar without steps, which leaves its slot empty. Widths of 2 with
        // spaces of 1 put the tops at 0, -3 and -6.
        top -= At(space_between_each_bar, k, 0.0f) + width;
    }
    WriteColumns(mesh, std::move(v), std::move(colors), std::move(t));
    return mesh;
}

MeshFactory::MeshPtr MeshFactory::CreateBarGraph(float w, float h, int barCount, float space, MeshPtr refMesh) {
    const int n = std::max(0, barCount);
    std::vector<Color> kept;
    // Colours already on the mesh survive a rebuild when there are exactly four per bar. They must
    // be copied here, before Prepare clears the mesh.
    if (refMesh && refMesh->colors().size() == static_cast<std::size_t>(4 * n)) kept = refMesh->colors();
    auto mesh = Prepare(std::move(refMesh));
    if (n == 0) {
        mesh->RecalculateBounds();
        return mesh;
    }
    // n bars with n - 1 gaps fill w exactly. For w = 11, space = 1 and n = 4 the pitch p is 3 and
    // the bar width b is 2, so bars start at 0, 3, 6 and 9 and the last ends at 11.
    const float p = w / static_cast<float>(n) + space / static_cast<float>(n);
    const float b = p - space;
    std::vector<Vector3> v;
    std::vector<Vector2> uv;
    std::vector<int> t;
    v.reserve(4 * n);
    uv.reserve(4 * n);
    t.reserve(6 * n);
    for (int k = 0; k < n; ++k) {
        const float x0 = p * static_cast<float>(k);
        for (const Vector3& q :
             {Vector3{x0, 0, 0}, Vector3{x0 + b, 0, 0}, Vector3{x0, -h, 0}, Vector3{x0 + b, -h, 0}}) {
            v.push_back(q);
            // U runs from 0 to 1 over the whole graph, not per bar, while V runs from 0 at the top
            // to -1 at the bottom.
            uv.push_back({Fraction(q.x, w), Fraction(q.y, h)});
        }
        const int l = 4 * k;
        // The vertices here go across and then down, unlike the order in AppendStep, so the index
        // pattern differs too.
        t.insert(t.end(), {l, l + 1, l + 2, l + 2, l + 1, l + 3});
    }
    if (kept.empty()) kept.assign(v.size(), Color::white());
    const std::size_t count = v.size();
    mesh->set_vertices(std::move(v));
    mesh->set_normals(std::vector<Vector3>(count, kFacing));
    mesh->set_uv(std::move(uv));
    mesh->set_colors(std::move(kept));
    mesh->set_triangles(std::move(t));
    mesh->RecalculateBounds();
    return mesh;
}

} // namespace kpl::Stage
