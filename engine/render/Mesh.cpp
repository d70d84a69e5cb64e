/*
 * Keeps a mesh's arrays in main memory and sends them to OpenGL only when the mesh is drawn. A
 * setter compares the new array with the held one, and only a real change reaches touch(), which
 * raises the version, marks the GPU copy stale and asks for a redraw. Draw() then calls upload(),
 * which refills the buffers if they are stale or belong to an earlier device generation, and
 * issues the draw calls. Derived answers, such as the vertex box, are cached against the same
 * version, so code that changes an array must go through touch().
 */
#include "engine/render/Mesh.h"

#include "engine/Redraw.h"
#include "engine/render/Gl.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Shader.h"
#include "platform/EngineLog.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <type_traits>

namespace engine {

// A value outside the enum falls past the switch and comes out as its number, so a cast 5 gives
// "5".
std::string ToString(MeshTopology topology) {
    switch (topology) {
    case MeshTopology::Triangles: return "Triangles";
    case MeshTopology::Lines: return "Lines";
    }
    return std::to_string(static_cast<int>(topology));
}

namespace {
// Starts at 1, so no mesh gets uid 0. Relaxed order is enough because only the uniqueness of the
// number matters.
constinit std::atomic<std::uint64_t> g_nextUid{1};

// Both corners start at the first vertex rather than at zero, which would pull the origin into the
// box: (2,0,0) and (4,1,0) give exactly those two as min and max.
Bounds BoxAround(const std::vector<Vector3>& vertices) {
    if (vertices.empty()) return Bounds();
    Vector3 mn = vertices.front(), mx = vertices.front();
    for (const Vector3& v : vertices) {
        mn = Vector3::Min(mn, v);
        mx = Vector3::Max(mx, v);
    }
    Bounds b;
    b.SetMinMax(mn, mx);
    return b;
}
} // namespace

namespace {
// Exactly the same contents (a write of what is there already changes nothing). The
// element types are plain floats and ints without padding.
template <class T>
bool SameArray(const std::vector<T>& a, const std::vector<T>& b) {
    // The comparison is by bits, so 0.0 and -0.0 count as a change while identical NaNs do not.
    // The empty test keeps a possibly null data() away from memcmp.
    static_assert(std::is_trivially_copyable_v<T>);
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

bool SameBounds(const Bounds& a, const Bounds& b) {
    const Vector3 ac = a.center(), bc = b.center(), ae = a.extents(), be = b.extents();
    return ac.x == bc.x && ac.y == bc.y && ac.z == bc.z && ae.x == be.x && ae.y == be.y && ae.z == be.z;
}
} // namespace

Mesh::Mesh() : m_uid(g_nextUid.fetch_add(1, std::memory_order_relaxed)) {}

Mesh::~Mesh() { releaseGl(); }

// Meshes without rare data share one empty static, so readers need no null check. A reference
// taken from it does not follow the mesh once writableRare() gives it its own.
const Mesh::Rare& Mesh::rare() const {
    static const Rare none;
    return m_rare ? *m_rare : none;
}

Mesh::Rare& Mesh::writableRare() {
    if (!m_rare) m_rare = std::make_unique<Rare>();
    return *m_rare;
}

void Mesh::set_name(std::string name) {
    // Clearing a name that was never set would otherwise allocate a Rare for nothing. A name is
    // not drawn, so no path here calls touch().
    if (!m_rare && name.empty()) return;
    writableRare().name = std::move(name);
}

const Bounds& Mesh::vertexBounds() const {
    // The stored version starts at all ones and m_version at 0, so the first call always computes.
    if (m_vertexBoundsVersion != m_version) {
        m_vertexBounds = BoxAround(m_vertices);
        m_vertexBoundsVersion = m_version;
    }
    return m_vertexBounds;
}

// With 4 vertices and 3 colours this is true whatever the alphas are, matching upload(), which
// skips an array of the wrong length.
bool Mesh::colorsOpaque() const {
    if (m_colorsOpaqueVersion != m_version) {
        // An array that is not one colour a vertex is not drawn (the input reads white).
        m_colorsOpaque = m_colors.size() != m_vertices.size() ||
                         std::all_of(m_colors.begin(), m_colors.end(), [](const Color& c) { return c.a == 1.0f; });
        m_colorsOpaqueVersion = m_version;
    }
    return m_colorsOpaque;
}

void Mesh::touch() {
    ++m_version;
    m_gpuDirty = true;
    Redraw::MarkSceneChanged();
}

// Bounds are not part of the GPU data, so this asks for a redraw but leaves the version and the
// buffers alone.
void Mesh::set_bounds(const Bounds& b) {
    if (SameBounds(b, m_bounds)) return;
    m_bounds = b;
    Redraw::MarkSceneChanged();
}

void Mesh::set_vertices(std::vector<Vector3> v) {
    if (SameArray(v, m_vertices)) return;
    m_vertices = std::move(v);
    touch();
}
void Mesh::set_normals(std::vector<Vector3> v) {
    if (SameArray(v, m_normals)) return;
    m_normals = std::move(v);
    touch();
}
void Mesh::set_uv(std::vector<Vector2> v) {
    if (SameArray(v, m_uv)) return;
    m_uv = std::move(v);
    touch();
}
void Mesh::set_uv2(std::vector<Vector2> v) {
    // Compares through rare(), not writableRare(), so giving an empty array to a mesh that has
    // none allocates nothing.
    if (SameArray(v, rare().uv2)) return;
    writableRare().uv2 = std::move(v);
    touch();
}
void Mesh::set_colors(std::vector<Color> v) {
    if (SameArray(v, m_colors)) return;
    m_colors = std::move(v);
    touch();
}
void Mesh::set_tangents(std::vector<Vector4> v) {
    if (SameArray(v, rare().tangents)) return;
    writableRare().tangents = std::move(v);
    touch();
}
void Mesh::set_triangles(std::vector<int> v) {
    if (SameArray(v, m_triangles)) return;
    m_triangles = std::move(v);
    touch();
}

// Any topology other than Lines lands in the triangle list, and GetIndices() chooses the same way.
void Mesh::SetIndices(std::vector<int> indices, MeshTopology topology) {
    const bool lines = topology == MeshTopology::Lines;
    if (SameArray(indices, lines ? rare().lines : m_triangles)) return;
    (lines ? writableRare().lines : m_triangles) = std::move(indices);
    touch();
}

const std::vector<int>& Mesh::GetIndices(MeshTopology topology) const {
    return topology == MeshTopology::Lines ? rare().lines : m_triangles;
}

// The name survives, and clearing an already empty mesh raises no version.
void Mesh::Clear() {
    const Rare& r = rare();
    if (m_vertices.empty() && m_normals.empty() && m_uv.empty() && r.uv2.empty() && m_colors.empty() &&
        r.tangents.empty() && m_triangles.empty() && r.lines.empty())
        return;
    m_vertices.clear();
    m_normals.clear();
    m_uv.clear();
    m_colors.clear();
    m_triangles.clear();
    if (m_rare) {
        m_rare->uv2.clear();
        m_rare->tangents.clear();
        m_rare->lines.clear();
    }
    touch();
}

void Mesh::RecalculateBounds() { set_bounds(vertexBounds()); }

void Mesh::releaseGl() {
    // GL names are deleted only under the generation that made them. After a change of generation
    // the same numbers could belong to other objects, so they are just forgotten.
    if (m_vao && m_glGeneration == GraphicsDevice::generation() && GraphicsDevice::isReady()) {
        glDeleteVertexArrays(1, &m_vao);
        glDeleteBuffers(8, m_buffers);
    }
    m_vao = 0;
    std::fill(std::begin(m_buffers), std::end(m_buffers), 0u);
    m_glGeneration = 0;
}

// One dirty flag covers the whole mesh, so a change to any array resends all of them.
bool Mesh::upload() {
    const bool current = m_vao && m_glGeneration == GraphicsDevice::generation();
    if (current && !m_gpuDirty) return true;
    if (!current) {
        m_vao = 0;
        std::fill(std::begin(m_buffers), std::end(m_buffers), 0u);
        glGenVertexArrays(1, &m_vao);
        glGenBuffers(8, m_buffers);
        m_glGeneration = GraphicsDevice::generation();
    }
    m_gpuDirty = false;
    m_attribMask = 0;
    // Must come before the attribute calls below, since the bound vertex array records the enabled
    // inputs, their pointers and the element buffer.
    glBindVertexArray(m_vao);
    const std::size_t n = m_vertices.size();

    auto attribute = [&](unsigned location, unsigned buffer, const void* data, std::size_t count, int components,
                         const float*) {
        // Only a full array is sent: 4 vertices with 4 colours make 4 x 4 floats, 64 bytes. A
        // shorter one would let the GPU read past its end.
        if (count == n && n > 0) {
            glBindBuffer(GL_ARRAY_BUFFER, buffer);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * components * sizeof(float)), data,
                         GL_DYNAMIC_DRAW);
            glEnableVertexAttribArray(location);
            // The pointer call captures whichever buffer is bound to GL_ARRAY_BUFFER, so the bind
            // has to precede it.
            glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, 0, nullptr);
            m_attribMask |= 1u << location;
        } else {
            // The vertex array is reused between uploads, so an input enabled last time must be
            // switched off when its array is gone.
            glDisableVertexAttribArray(location);
        }
    };
    static const float zero[4] = {0, 0, 0, 0};
    static const float white[4] = {1, 1, 1, 1};
    static const float back[4] = {0, 0, -1, 0};
    // The vectors are handed to GL as raw floats with stride 0, which only works if the element
    // types have no padding.
    static_assert(sizeof(Vector3) == 3 * sizeof(float) && sizeof(Vector2) == 2 * sizeof(float) &&
                  sizeof(Vector4) == 4 * sizeof(float) && sizeof(Color) == 4 * sizeof(float));
    attribute(Shader::kPosition, m_buffers[0], m_vertices.data(), m_vertices.size(), 3, zero);
    attribute(Shader::kNormal, m_buffers[1], m_normals.data(), m_normals.size(), 3, back);
    attribute(Shader::kUv, m_buffers[2], m_uv.data(), m_uv.size(), 2, zero);
    const Rare& extra = rare();
    attribute(Shader::kUv2, m_buffers[3], extra.uv2.data(), extra.uv2.size(), 2, zero);
    attribute(Shader::kColor, m_buffers[4], m_colors.data(), m_colors.size(), 4, white);
    attribute(Shader::kTangent, m_buffers[5], extra.tangents.data(), extra.tangents.size(), 4, zero);

    auto indices = [&](unsigned buffer, const std::vector<int>& idx, int per, const char* what) -> int {
        // Drops an incomplete last primitive: 7 triangle indices leave 7 - 1 = 6 usable.
        const std::size_t usable = idx.size() - idx.size() % static_cast<std::size_t>(per);
        for (std::size_t i = 0; i < usable; ++i) {
            // A single bad index rejects its whole list, while the other topology can still draw.
            // The sign is tested before the cast, which would turn a negative into a huge number.
            if (idx[i] < 0 || static_cast<std::size_t>(idx[i]) >= n) {
                if (!m_warned) {
                    platform::EngineLog::Write((name().empty() ? std::string("mesh") : "mesh " + name()) + ": " + what +
                                               " index " + std::to_string(idx[i]) + " outside " + std::to_string(n) +
                                               " vertices; not drawn");
                    m_warned = true;
                }
                return 0;
            }
        }
        if (usable == 0) return 0;
        std::vector<std::uint32_t> u(idx.begin(), idx.begin() + static_cast<std::ptrdiff_t>(usable));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(u.size() * sizeof(std::uint32_t)), u.data(),
                     GL_DYNAMIC_DRAW);
        return static_cast<int>(usable);
    };
    // Reset once for both lists, so an upload logs at most one bad index.
    m_warned = false;
    m_triangleCount = indices(m_buffers[6], m_triangles, 3, "triangle");
    m_lineCount = indices(m_buffers[7], extra.lines, 2, "line");
    // Unbinding keeps later element buffer binds elsewhere from changing this mesh's vertex array.
    glBindVertexArray(0);
    return true;
}

bool Mesh::Draw() {
    if (!GraphicsDevice::isReady() || m_vertices.empty()) return false;
    if (!upload()) return false;
    if (m_triangleCount == 0 && m_lineCount == 0) return false;
    // Missing attributes read constants, which are context state (not part of
    // the vertex array): position and uv zero, normal facing the camera, colour white.
    static const float zero[4] = {0, 0, 0, 0};
    static const float white[4] = {1, 1, 1, 1};
    static const float back[4] = {0, 0, -1, 0};
    // Indexed by attribute location, so the order must follow the location numbers in Shader.
    const float* constants[6] = {zero, back, zero, zero, white, zero};
    // Repeated on every draw, as another mesh may have left different constants. A mask of binary
    // 000101 sets locations 1, 3, 4 and 5.
    for (unsigned loc = 0; loc < 6; ++loc)
        if (!(m_attribMask & (1u << loc))) glVertexAttrib4fv(loc, constants[loc]);
    glBindVertexArray(m_vao);
    // The element buffer is part of the vertex array's state: bind the one used.
    if (m_triangleCount > 0) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_buffers[6]);
        glDrawElements(GL_TRIANGLES, m_triangleCount, GL_UNSIGNED_INT, nullptr);
    }
    if (m_lineCount > 0) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_buffers[7]);
        glDrawElements(GL_LINES, m_lineCount, GL_UNSIGNED_INT, nullptr);
    }
    glBindVertexArray(0);
    return true;
}

} // namespace engine
