#pragma once
// kpl::Stage::MeshFactory: the stateless generators of the toolkit's geometry.
//
// Coordinates: x to the right, y up; a w x h box spans x 0..w and y 0..-h, z = 0;
// every vertex faces the camera (normal (0, 0, -1)). Generators that take a geometry
// clear it and write into it (a new one when none is given) and return it. The flat
// shapes (rectangles, border, quad, strip) write no normals and no colours where every
// vertex would be white: the renderer reads those inputs as the same constants, so a
// row's quads keep only positions, UVs and indices.
#include "engine/Color.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/Vector4.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <vector>

namespace kpl::Stage {

class MeshFactory {
public:
    using MeshPtr = std::shared_ptr<engine::Mesh>;

    MeshFactory() = delete;

    // ---- rectangles
    // The plain quad (0, 0)-(w, -h).
    static MeshPtr Rectangle(float w, float h, MeshPtr refMesh);
    // The filled rectangle whose corners named in `corners` (bit 1 top-left, 2
    // top-right, 4 bottom-right, 8 bottom-left) are rounded with `steps` points.
    static MeshPtr CreateRectangle(float w, float h, float radius, int steps, int corners, MeshPtr refMesh);
    // The outline points of that rectangle with their normals, UVs and colours.
    static void CreateRectangle(float w, float h, float radius, int steps, int corners,
                                std::vector<engine::Vector3>& vertices, std::vector<engine::Vector3>& normals,
                                std::vector<engine::Vector2>& uv, std::vector<engine::Color>& colors);
    // The closed outline for line drawing: the outline points and a copy of the first.
    static void CreateLineRectangle(float w, float h, float radius, int steps, int corners,
                                    std::vector<engine::Vector3>& vertices, std::vector<engine::Color>& colors);

    // ---- border
    // A band of `thickness` along the rectangle's edge, inside it (bInner) or outside.
    // fade 1: transparent at the rectangle's edge; 2: at the band's other edge.
    static MeshPtr CreateBorder(float w, float h, float thickness, bool bInner, float radius, int steps, int corners,
                                int fade, MeshPtr refMesh);

    // ---- quad, strip, sphere
    static MeshPtr CreateQuad(float width, float height, MeshPtr refMesh);
    // A strip of quads along x, subdivided into steps - 1 cells (at least one).
    static MeshPtr CreateLine(float length, float thickness, int steps, MeshPtr refMesh);
    // A sphere made from an octahedron subdivided `subdivisions` times (0..6).
    static MeshPtr CreateOctahedron(int subdivisions, float radius, MeshPtr refMesh);

    // ---- charts (see kplGui3dMeshChart for the chart coordinates)
    // Stacked columns: column k starts at bars_position[k] along the category axis and
    // is width_for_each_bar[k] wide; its steps (numbered over all columns in order)
    // stack from the value 0, a negative height growing the other way.
    static MeshPtr CreateChartColumn2(int countBars, const std::vector<float>& bars_position,
                                      const std::vector<float>& width_for_each_bar,
                                      const std::vector<int>& steps_for_each_bar,
                                      const std::vector<float>& height_for_each_step_for_each_bar,
                                      const std::vector<engine::Color>& color_for_each_step_for_each_bar,
                                      const engine::Vector3& canvasSize, MeshPtr refMesh);
    // The area between the line through `points` and the value 0, in one colour.
    static MeshPtr CreateChartAreaLine(const std::vector<engine::Vector3>& points, const engine::Color& color,
                                       const engine::Vector3& canvasSize, MeshPtr refMesh);
    // A connected line through `points` (line topology), one colour per point.
    static MeshPtr CreateChartLine(const std::vector<engine::Vector3>& points, const std::vector<engine::Color>& colors,
                                   const engine::Vector3& canvasSize, MeshPtr refMesh);
    // Separate segments: points 0-1, 2-3, ... (a lone last point draws nothing).
    static MeshPtr CreateChartMixedLine(const std::vector<engine::Vector3>& points,
                                        const std::vector<engine::Color>& colors, const engine::Vector3& canvasSize,
                                        MeshPtr refMesh);
    // The older column generator: no canvas multipliers, columns laid out from 0
    // downwards with the space after each column; matchHeight joins each column's
    // last step to the previous quad.
    static MeshPtr CreateChartColumn(int countBars, const std::vector<float>& space_between_each_bar,
                                     const std::vector<float>& width_for_each_bar,
                                     const std::vector<int>& steps_for_each_bar,
                                     const std::vector<float>& height_for_each_step_for_each_bar,
                                     const std::vector<engine::Color>& color_for_each_step_for_each_bar,
                                     bool matchHeight, MeshPtr refMesh);

    // ---- bar graph
    // barCount bars side by side over w x h with `space` between them (the last bar
    // ends at x = w); a geometry that already holds 4 x barCount colours keeps them.
    static MeshPtr CreateBarGraph(float w, float h, int barCount, float space, MeshPtr refMesh);

    static void octahedron_create(std::vector<engine::Vector3>& vertices, std::vector<int>& triangles, int resolution);
    static int octahedron_create_vertex_line(const engine::Vector3& from, const engine::Vector3& to, int steps, int v,
                                             std::vector<engine::Vector3>& vertices);
    static int octahedron_create_lower_strip(int steps, int vTop, int vBottom, int t, std::vector<int>& triangles);
    static int octahedron_create_upper_strip(int steps, int vTop, int vBottom, int t, std::vector<int>& triangles);
    static void octahedron_normalize(std::vector<engine::Vector3>& vertices, std::vector<engine::Vector3>& normals);
    static void octahedron_create_uv(const std::vector<engine::Vector3>& vertices, std::vector<engine::Vector2>& uv);
    static void octahedron_create_tangents(const std::vector<engine::Vector3>& vertices,
                                           std::vector<engine::Vector4>& tangents);
};

} // namespace kpl::Stage
