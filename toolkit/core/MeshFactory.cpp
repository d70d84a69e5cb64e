/*
 * Builds the toolkit's flat shapes and its sphere as vertex, UV and index lists, then loads them
 * into a mesh. The rounded shapes get their points from AppendCorner, which walks the corners
 * clockwise; the fill joins those points as a fan, the border as a band between two rings. The
 * sphere runs through a fixed chain of octahedron_ steps that share one vertex numbering: four
 * bottom pole vertices, rows from bottom to top, four top pole vertices. Nothing is kept between
 * calls, and a mesh passed in is overwritten and handed back.
 */
#include "toolkit/core/MeshFactory.h"

#include "core/Console.h"

#include <cmath>
#include <numbers>

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace kpl::Stage {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const Vector3 kFacing{0, 0, -1};

// Gives the mesh to fill: the caller's own object, emptied, or a new one. The emptying matters
// because the flat shapes set no normals and mostly no colours, so those of an earlier shape could
// otherwise stay beside the new vertices.
MeshFactory::MeshPtr Prepare(MeshFactory::MeshPtr mesh) {
    if (!mesh) mesh = engine::Mesh::Create();
    mesh->Clear();
    return mesh;
}

// u or v of a coordinate inside a side of `length`; a side of length 0 maps to 0
// instead of dividing by zero.
float Fraction(float value, float length) { return length != 0 ? value / length : 0.0f; }

// Points of one corner of a ring: `steps` points on the arc of radius `radius` about
// (cx, cy) from angle `base` over a quarter turn, or the sharp corner point when the
// corner is not rounded. A rounded corner needs at least two points (one straight
// cut); fewer than two draw the sharp corner.
void AppendCorner(std::vector<Vector3>& out, bool rounded, int steps, float cx, float cy, float radius, float base,
                  const Vector3& sharp) {
    // This test also keeps steps - 1 below from being zero. A ring therefore gets 1 point for a
    // sharp corner and `steps` points for a rounded one.
    if (!rounded || steps < 2) {
        out.push_back(sharp);
        return;
    }
    // Both ends of the quarter turn are included, so `steps` points leave steps - 1 gaps: 3 points
    // lie 45 degrees apart.
    const float d = (kPi / 2) / static_cast<float>(steps - 1);
    for (int i = 0; i < steps; ++i) {
        const float t = base + static_cast<float>(i) * d;
        // The angle is measured from straight up and grows clockwise, hence sin for x and cos for
        // y. With centre (2, -2), radius 2, base 270 degrees and 3 steps the points are (0, -2),
        // about (0.59, -0.59), and (2, 0).
        out.push_back({cx + radius * std::sin(t), cy + radius * std::cos(t), 0});
    }
}

// The rectangle's outline, clockwise as the camera sees it, from the top-left corner.
std::vector<Vector3> Outline(float w, float h, float r, int steps, int corners) {
    // The base angles rise by a quarter turn from corner to corner, so the end of one arc joins
    // the start of the next by a straight side. The fan and the line outline both rely on this
    // order.
    std::vector<Vector3> pts;
    AppendCorner(pts, corners & 1, steps, r, -r, r, 3 * kPi / 2, {0, 0, 0});
    AppendCorner(pts, corners & 2, steps, w - r, -r, r, 2 * kPi, {w, 0, 0});
    AppendCorner(pts, corners & 4, steps, w - r, -(h - r), r, 5 * kPi / 2, {w, -h, 0});
    AppendCorner(pts, corners & 8, steps, r, -(h - r), r, 3 * kPi, {0, -h, 0});
    return pts;
}

} // namespace

// A strip with two columns is a single quad, so the vertices come in the strip's order: top-left,
// bottom-left, top-right, bottom-right. CreateQuad numbers its corners differently.
MeshFactory::MeshPtr MeshFactory::Rectangle(float w, float h, MeshPtr refMesh) {
    return CreateLine(w, h, 2, std::move(refMesh));
}

void MeshFactory::CreateRectangle(float w, float h, float radius, int steps, int corners,
                                  std::vector<Vector3>& vertices, std::vector<Vector3>& normals,
                                  std::vector<Vector2>& uv, std::vector<Color>& colors) {
    vertices = Outline(w, h, radius, steps, corners);
    const std::size_t n = vertices.size();
    normals.assign(n, kFacing);
    colors.assign(n, Color::white());
    uv.resize(n);
    // y runs from 0 down to -h, so v is 1 at the top edge and 0 at the bottom. In a 10 x 4 box the
    // point (5, -1) gets (0.5, 0.75).
    for (std::size_t i = 0; i < n; ++i) uv[i] = {Fraction(vertices[i].x, w), 1 + Fraction(vertices[i].y, h)};
}

MeshFactory::MeshPtr MeshFactory::CreateRectangle(float w, float h, float radius, int steps, int corners,
                                                  MeshPtr refMesh) {
    // Without rounding the four-vertex quad covers the same area, so the outline is skipped.
    if (steps < 2 || radius == 0 || corners == 0) return Rectangle(w, h, std::move(refMesh));
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    CreateRectangle(w, h, radius, steps, corners, vertices, normals, uv, colors);
    const int n = static_cast<int>(vertices.size());
    std::vector<int> triangles;
    if (n >= 3) {
        triangles.reserve(static_cast<std::size_t>(3 * n - 6));
        // A fan around vertex 0: n points give n - 2 triangles, or 3n - 6 indices. It fills the
        // shape properly as long as the outline is convex, as it is while the radius is at most
        // half the shorter side. {k, 0, k - 1} turns the same way as {0, 1, 2}.
        triangles.insert(triangles.end(), {0, 1, 2});
        for (int k = 3; k < n; ++k) triangles.insert(triangles.end(), {k, 0, k - 1});
    }
    auto mesh = Prepare(std::move(refMesh));
    mesh->set_vertices(std::move(vertices));
    mesh->set_uv(std::move(uv));
    mesh->set_triangles(std::move(triangles));
    mesh->RecalculateBounds();
    return mesh;
}

void MeshFactory::CreateLineRectangle(float w, float h, float radius, int steps, int corners,
                                      std::vector<Vector3>& vertices, std::vector<Color>& colors) {
    vertices = Outline(w, h, radius, steps, corners);
    // n outline points become n + 1, so four sharp corners give five points; the colours are sized
    // after this step to match.
    vertices.push_back(vertices.front());
    colors.assign(vertices.size(), Color::white());
}

MeshFactory::MeshPtr MeshFactory::CreateBorder(float w, float h, float t, bool bInner, float r, int steps, int corners,
                                               int fade, MeshPtr refMesh) {
    // edge ring, on the rectangle
    const float r1 = bInner ? r + t : r;
    // Both rings go into this one vector, the edge ring at 0..n-1 and the offset ring at n..2n-1.
    // They use the same corner bits and steps, so point k always has its partner at n + k; a
    // change to one ring's point count must be made to the other too.
    std::vector<Vector3> ring;
    AppendCorner(ring, corners & 1, steps, r1, -r1, r1, -kPi / 2, {0, 0, 0});
    AppendCorner(ring, corners & 2, steps, w - r1, -r1, r1, 0, {w, 0, 0});
    AppendCorner(ring, corners & 4, steps, w - r1, -(h - r1), r1, kPi / 2, {w, -h, 0});
    AppendCorner(ring, corners & 8, steps, r1, -(h - r1), r1, kPi, {0, -h, 0});
    const int n = static_cast<int>(ring.size());

    // offset ring, moved inwards or outwards by t
    const float d = bInner ? t : -t;
    const float r2 = bInner ? t : r + t;
    const float w2 = bInner ? w - 2 * t : w + 2 * t;
    const float h2 = bInner ? h - 2 * t : h + 2 * t;
    // For an outer band this comes to -t + (r + t) = r, the centre of the edge ring's arc. Both
    // arcs then share a centre and the band keeps its thickness round the corner.
    const float e = d + r2;
    const float right = d + w2 - r2, bottom = -(d + h2 - r2);
    AppendCorner(ring, corners & 1, steps, e, -e, r2, -kPi / 2, {d, -d, 0});
    AppendCorner(ring, corners & 2, steps, right, -e, r2, 0, {d + w2, -d, 0});
    AppendCorner(ring, corners & 4, steps, right, bottom, r2, kPi / 2, {d + w2, -(d + h2), 0});
    AppendCorner(ring, corners & 8, steps, e, bottom, r2, kPi, {d, -(d + h2), 0});

    std::vector<Color> colors(ring.size(), Color::white());
    if (fade == 1)
        for (int k = 0; k < n; ++k) colors[static_cast<std::size_t>(k)].a = 0;
    if (fade == 2)
        for (int k = n; k < 2 * n; ++k) colors[static_cast<std::size_t>(k)].a = 0;

    std::vector<Vector2> uv(ring.size());
    for (int k = 0; k < n; ++k) {
        // u swings between 0 and 1 from point to point, while v goes from 0 on the edge ring to 1
        // on the offset ring, so a texture spans the band across its thickness.
        const float u = (k % 2 == 0) ? 0.0f : 1.0f;
        uv[static_cast<std::size_t>(k)] = {u, 0};
        uv[static_cast<std::size_t>(n + k)] = {u, 1};
    }

    std::vector<int> triangles;
    triangles.reserve(static_cast<std::size_t>(6 * n));
    for (int k = 0; k < n; ++k) {
        // The wrap to 0 joins the last point to the first and closes the band.
        const int k1 = (k + 1) % n;
        // The offset ring lies on the other side of the edge ring in the two cases, so the index
        // order is swapped to keep the triangles clockwise for the camera.
        if (bInner)
            triangles.insert(triangles.end(), {k, k1, n + k, k1, n + k1, n + k});
        else
            triangles.insert(triangles.end(), {n + k, n + k1, k, k1, k, n + k1});
    }

    auto mesh = Prepare(std::move(refMesh));
    mesh->set_vertices(std::move(ring));
    if (fade == 1 || fade == 2) mesh->set_colors(std::move(colors));
    mesh->set_uv(std::move(uv));
    mesh->set_triangles(std::move(triangles));
    mesh->RecalculateBounds();
    return mesh;
}

MeshFactory::MeshPtr MeshFactory::CreateQuad(float width, float height, MeshPtr refMesh) {
    auto mesh = Prepare(std::move(refMesh));
    // Bottom-left, bottom-right, top-left, top-right; the triangles and UVs below follow this
    // numbering.
    mesh->set_vertices({{0, -height, 0}, {width, -height, 0}, {0, 0, 0}, {width, 0, 0}});
    mesh->set_triangles({0, 2, 1, 2, 3, 1});
    mesh->set_uv({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    mesh->RecalculateBounds();
    return mesh;
}

MeshFactory::MeshPtr MeshFactory::CreateLine(float length, float thickness, int steps, MeshPtr refMesh) {
    // Two columns are the least that make a quad, and the divisions by steps - 1 depend on it.
    if (steps < 3) steps = 2;
    const std::size_t count = static_cast<std::size_t>(steps) * 2;
    std::vector<Vector3> vertices(count);
    std::vector<Vector2> uv(count);
    for (int a = 0; a < steps; ++a) {
        // Length 10 with 5 steps puts the columns at 0, 2.5, 5, 7.5 and 10.
        const float x = length / static_cast<float>(steps - 1) * static_cast<float>(a);
        // a strip of length 0 spreads its UVs by column instead of dividing by zero
        const float u = length != 0 ? x / length : static_cast<float>(a) / static_cast<float>(steps - 1);
        vertices[2 * a] = {x, 0, 0};
        vertices[2 * a + 1] = {x, -thickness, 0};
        uv[2 * a] = {u, 1};
        uv[2 * a + 1] = {u, 0};
    }
    std::vector<int> triangles;
    triangles.reserve(static_cast<std::size_t>(steps - 1) * 6);
    for (int k = 0; k < steps - 1; ++k) {
        const int c = 2 * k;
        // Even indices lie on the top edge and odd ones on the bottom; both triangles run
        // clockwise, and neighbouring cells share a column.
        triangles.insert(triangles.end(), {c, c + 2, c + 1, c + 3, c + 1, c + 2});
    }
    auto mesh = Prepare(std::move(refMesh));
    mesh->set_vertices(std::move(vertices));
    mesh->set_uv(std::move(uv));
    mesh->set_triangles(std::move(triangles));
    mesh->RecalculateBounds();
    return mesh;
}

MeshFactory::MeshPtr MeshFactory::CreateOctahedron(int subdivisions, float radius, MeshPtr refMesh) {
    if (subdivisions < 0) {
        subdivisions = 0;
        kpl::Console::WriteLine("Octahedron Sphere subdivisions increased to minimum, which is 0.");
    } else if (subdivisions > 6) {
        subdivisions = 6;
        kpl::Console::WriteLine("Octahedron Sphere subdivisions decreased to maximum, which is 6.");
    }
    const int r = 1 << subdivisions;
    // Subdivision 0 gives r = 1 and 13 vertices: 4 + 5 + 4. At the limit of 6, r = 64 gives 16519
    // vertices; one level more would need 65799.
    const int count = 4 * (r + 1) * (r + 1) - 3 * (2 * r - 1);
    std::vector<Vector3> vertices(static_cast<std::size_t>(count));
    std::vector<int> triangles(static_cast<std::size_t>(24 * r * r));
    octahedron_create(vertices, triangles, r);
    std::vector<Vector3> normals;
    // Normalizing must come before the UVs, whose asin needs y on the unit sphere, and the radius
    // is applied last so that the normals keep length 1.
    octahedron_normalize(vertices, normals);
    std::vector<Vector2> uv;
    octahedron_create_uv(vertices, uv);
    std::vector<Vector4> tangents;
    octahedron_create_tangents(vertices, tangents);
    if (radius != 1)
        for (auto& v : vertices) v = v * radius;
    auto mesh = Prepare(std::move(refMesh));
    mesh->set_vertices(std::move(vertices));
    mesh->set_normals(std::move(normals));
    mesh->set_uv(std::move(uv));
    mesh->set_tangents(std::move(tangents));
    mesh->set_triangles(std::move(triangles));
    mesh->RecalculateBounds();
    return mesh;
}

void MeshFactory::octahedron_create(std::vector<Vector3>& vertices, std::vector<int>& triangles, int r) {
    const Vector3 directions[4] = {{-1, 0, 0}, {0, 0, -1}, {1, 0, 0}, {0, 0, 1}};
    const Vector3 down{0, -1, 0}, up{0, 1, 0}, forward{0, 0, 1};
    // The vectors are only ever enlarged here. The UV and tangent steps take the last four entries
    // for the top pole, so a caller should pass vectors no longer than needed.
    const std::size_t needV = static_cast<std::size_t>(4 * (r + 1) * (r + 1) - 3 * (2 * r - 1));
    if (vertices.size() < needV) vertices.resize(needV);
    if (triangles.size() < static_cast<std::size_t>(24 * r * r)) triangles.resize(static_cast<std::size_t>(24 * r * r));

    int v = 0, t = 0, vBottom = 0;
    // The pole is stored four times, once for each side face, so that each copy can have its own u
    // and tangent.
    for (; v < 4; ++v) vertices[static_cast<std::size_t>(v)] = down;

    // Row i holds 4i + 1 vertices: i for each of the four faces plus the starting one, whose
    // position the last vertex repeats. That doubled seam lets u end at 1 and start again at 0.
    for (int i = 1; i <= r; ++i) {
        const float p = static_cast<float>(i) / static_cast<float>(r);
        Vector3 from = vertices[static_cast<std::size_t>(v++)] = Vector3::LerpUnclamped(down, forward, p);
        for (const auto& d : directions) {
            const Vector3 to = Vector3::LerpUnclamped(down, d, p);
            // The strip is built before its upper vertices exist; it needs just their numbers, and
            // v is still the first of them here.
            t = octahedron_create_lower_strip(i, v, vBottom, t, triangles);
            v = octahedron_create_vertex_line(from, to, i, v, vertices);
            // The row below has i - 1 steps per face, except under row 1, where the faces move
            // along the four pole copies one by one.
            vBottom += i > 1 ? i - 1 : 1;
            from = to;
        }
        // Back to the first vertex of the row just written. With r = 2, row 1 fills 4..8, v is 9
        // and this gives 9 - 1 - 4 = 4.
        vBottom = v - 1 - i * 4;
    }
    // The equator, row r, is already written, so this half starts one row above it. With r = 1 the
    // loop does not run and the cap below sits directly on the equator.
    for (int i = r - 1; i >= 1; --i) {
        const float p = static_cast<float>(i) / static_cast<float>(r);
        Vector3 from = vertices[static_cast<std::size_t>(v++)] = Vector3::LerpUnclamped(up, forward, p);
        for (const auto& d : directions) {
            const Vector3 to = Vector3::LerpUnclamped(up, d, p);
            t = octahedron_create_upper_strip(i, v, vBottom, t, triangles);
            v = octahedron_create_vertex_line(from, to, i, v, vertices);
            vBottom += i + 1;
            from = to;
        }
        vBottom = v - 1 - i * 4;
    }
    // The cap: four triangles from the last row to the four copies of the top pole, which fill the
    // remaining vertex slots.
    for (int j = 0; j < 4; ++j) {
        triangles[static_cast<std::size_t>(t++)] = vBottom + j;
        triangles[static_cast<std::size_t>(t++)] = v + j;
        triangles[static_cast<std::size_t>(t++)] = vBottom + j + 1;
        vertices[static_cast<std::size_t>(v + j)] = up;
    }
}

int MeshFactory::octahedron_create_vertex_line(const Vector3& from, const Vector3& to, int steps, int v,
                                               std::vector<Vector3>& vertices) {
    // Starts at 1 because `from` is already stored, as the row's first vertex or as the end of the
    // previous face's line.
    for (int k = 1; k <= steps; ++k)
        vertices[static_cast<std::size_t>(v + k - 1)] =
            Vector3::LerpUnclamped(from, to, static_cast<float>(k) / static_cast<float>(steps));
    return v + steps;
}

int MeshFactory::octahedron_create_lower_strip(int steps, int vTop, int vBottom, int t, std::vector<int>& triangles) {
    auto put = [&](int a, int b, int c) {
        triangles[static_cast<std::size_t>(t++)] = a;
        triangles[static_cast<std::size_t>(t++)] = b;
        triangles[static_cast<std::size_t>(t++)] = c;
    };
    // The upper edge has one step more than the lower, which gives 2 x steps - 1 triangles. For
    // steps 2, vTop 10 and vBottom 4 they are (4, 9, 10), (4, 10, 5) and (5, 10, 11).
    for (int k = 1; k < steps; ++k) {
        put(vBottom, vTop - 1, vTop);
        put(vBottom, vTop, vBottom + 1);
        ++vBottom;
        ++vTop;
    }
    put(vBottom, vTop - 1, vTop);
    return t;
}

int MeshFactory::octahedron_create_upper_strip(int steps, int vTop, int vBottom, int t, std::vector<int>& triangles) {
    auto put = [&](int a, int b, int c) {
        triangles[static_cast<std::size_t>(t++)] = a;
        triangles[static_cast<std::size_t>(t++)] = b;
        triangles[static_cast<std::size_t>(t++)] = c;
    };
    // Here the lower edge is the longer one, so an extra triangle comes first and the total is 2 x
    // steps + 1. For steps 1, vTop 19 and vBottom 9 they are (9, 18, 10), (18, 19, 10) and (10,
    // 19, 11).
    put(vBottom, vTop - 1, vBottom + 1);
    ++vBottom;
    for (int k = 1; k <= steps; ++k) {
        put(vTop - 1, vTop, vBottom);
        put(vBottom, vTop, vBottom + 1);
        ++vTop;
        ++vBottom;
    }
    return t;
}

void MeshFactory::octahedron_normalize(std::vector<Vector3>& vertices, std::vector<Vector3>& normals) {
    normals.resize(vertices.size());
    // On the unit sphere a point is its own normal. The octahedron's surface never passes through
    // the origin, so there is no zero length to divide by.
    for (std::size_t i = 0; i < vertices.size(); ++i) normals[i] = vertices[i] = vertices[i].normalized();
}

void MeshFactory::octahedron_create_uv(const std::vector<Vector3>& vertices, std::vector<Vector2>& uv) {
    uv.resize(vertices.size());
    float previousX = 1;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vector3& v = vertices[i];
        // A row ends and the next begins at x = 0, the one place where neighbouring vertices share
        // an x. The row's last vertex is then moved from u 0 to 1; without this the last face
        // would run the texture backwards.
        if (v.x == previousX && i > 0) uv[i - 1].x = 1;
        previousX = v.x;
        // u follows the order in which the rows are laid: +z gives 0, -x 0.25, -z 0.5 and +x 0.75,
        // the last from -0.25 + 1.
        float u = std::atan2(v.x, v.z) / (-2 * kPi);
        if (u < 0) u += 1;
        uv[i] = {u, std::asin(v.y) / kPi + 0.5f};
    }
    const std::size_t n = uv.size();
    if (n < 8) return;
    // At a pole the angle has no meaning, so each copy takes the middle of its face's quarter.
    // This must follow the loop, whose seam test also hits the pole copies.
    const float poles[4] = {0.125f, 0.375f, 0.625f, 0.875f};
    for (std::size_t j = 0; j < 4; ++j) {
        uv[j].x = poles[j];
        uv[n - 4 + j].x = poles[j];
    }
}

void MeshFactory::octahedron_create_tangents(const std::vector<Vector3>& vertices, std::vector<Vector4>& tangents) {
    tangents.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vector3 flat = Vector3(vertices[i].x, 0, vertices[i].z).normalized();
        // The horizontal direction turned by a quarter about y: it is at right angles to the
        // normal and points towards growing u.
        tangents[i] = {-flat.z, 0, flat.x, -1};
    }
    const std::size_t n = tangents.size();
    if (n < 8) return;
    // A pole has no horizontal direction to turn, so its copies take the tangent at the middle of
    // their faces; the first face, from +z to -x, gets (-1, 0, -1) normalized.
    const Vector3 poles[4] = {Vector3(-1, 0, -1).normalized(), Vector3(1, 0, -1).normalized(),
                              Vector3(1, 0, 1).normalized(), Vector3(-1, 0, 1).normalized()};
    for (std::size_t j = 0; j < 4; ++j) {
        tangents[j] = {poles[j].x, poles[j].y, poles[j].z, -1};
        tangents[n - 4 + j] = tangents[j];
    }
}

} // namespace kpl::Stage
