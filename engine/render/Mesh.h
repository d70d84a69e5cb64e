#pragma once
// Geometry: vertices with normals, two UV sets, float RGBA colours and tangents,
// drawn as triangles and/or line segments. Arrays are read and written whole
// (copies); an attribute array whose length is not the vertex count is not drawn.
#include "engine/Bounds.h"
#include "engine/Color.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/Vector4.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class MeshTopology { Triangles = 0, Lines = 3 };
std::string ToString(MeshTopology topology);

class Mesh {
public:
    Mesh();
    static std::shared_ptr<Mesh> Create() { return std::make_shared<Mesh>(); }
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    const std::string& name() const { return rare().name; }
    void set_name(std::string name);

    const std::vector<Vector3>& vertices() const { return m_vertices; }
    void set_vertices(std::vector<Vector3> v);
    const std::vector<Vector3>& normals() const { return m_normals; }
    void set_normals(std::vector<Vector3> v);
    const std::vector<Vector2>& uv() const { return m_uv; }
    void set_uv(std::vector<Vector2> v);
    const std::vector<Vector2>& uv2() const { return rare().uv2; }
    void set_uv2(std::vector<Vector2> v);
    const std::vector<Color>& colors() const { return m_colors; }
    void set_colors(std::vector<Color> v);
    const std::vector<Vector4>& tangents() const { return rare().tangents; }
    void set_tangents(std::vector<Vector4> v);

    // Triangle indices (three per triangle).
    const std::vector<int>& triangles() const { return m_triangles; }
    void set_triangles(std::vector<int> v);
    // Line-segment indices (two per segment).
    const std::vector<int>& lines() const { return rare().lines; }
    // Sets the indices of one topology; the other keeps its own.
    void SetIndices(std::vector<int> indices, MeshTopology topology);
    const std::vector<int>& GetIndices(MeshTopology topology) const;

    int vertexCount() const { return static_cast<int>(m_vertices.size()); }
    // Removes every vertex, attribute and index (the bounds stay until
    // RecalculateBounds).
    void Clear();
    const Bounds& bounds() const { return m_bounds; }
    void set_bounds(const Bounds& b);
    // The box around the vertices (empty at the origin when there are none).
    void RecalculateBounds();

    // Draws the mesh with the current GL program (renderer use). Returns false
    // when there is nothing valid to draw.
    bool Draw();

    // Change counter, raised by every write that changes the mesh (writing what it holds
    // already changes nothing; renderer caches use it).
    std::uint64_t version() const { return m_version; }
    // A number no other mesh of the process has, so (uid, version) names one content.
    std::uint64_t uid() const { return m_uid; }
    // The box around the vertices as they are now (worked out once per version;
    // `bounds` is what was last set or recalculated). The renderer culls with it.
    const Bounds& vertexBounds() const;
    // Whether every vertex colour it draws with has alpha 1 (also when it has no colours
    // to draw: the colour input then reads white). Worked out once per version.
    bool colorsOpaque() const;

private:
    // What most meshes never have (a name, the second UV set, tangents, line indices),
    // kept apart so a page of thousands of quads and texts does not carry it.
    struct Rare {
        std::string name;
        std::vector<Vector2> uv2;
        std::vector<Vector4> tangents;
        std::vector<int> lines;
    };
    const Rare& rare() const;
    Rare& writableRare();

    void touch();
    bool upload();
    void releaseGl();

    std::vector<Vector3> m_vertices;
    std::vector<Vector3> m_normals;
    std::vector<Vector2> m_uv;
    std::vector<Color> m_colors;
    std::vector<int> m_triangles;
    std::unique_ptr<Rare> m_rare;
    Bounds m_bounds;
    std::uint64_t m_version = 0;
    std::uint64_t m_uid;
    mutable Bounds m_vertexBounds;
    mutable std::uint64_t m_vertexBoundsVersion = ~std::uint64_t(0);
    mutable std::uint64_t m_colorsOpaqueVersion = ~std::uint64_t(0);

    std::uint64_t m_glGeneration = 0;
    unsigned m_vao = 0;
    unsigned m_buffers[8] = {};
    unsigned m_attribMask = 0; // vertex inputs fed from arrays
    int m_triangleCount = 0;   // indices valid for drawing
    int m_lineCount = 0;
    mutable bool m_colorsOpaque = true;
    bool m_gpuDirty = true;
    bool m_warned = false;
};

} // namespace engine
