#include "engine/render/RenderPipeline.h"

#include "engine/Redraw.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Gl.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/HeadlessContext.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Font.h"
#include "platform/EngineLog.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <unordered_map>

namespace engine {
namespace {

RenderPipeline::FrameStats g_stats;
RenderPipeline::FrameStats g_current;
// Counts every RenderFrame; kept batches remember when they were last drawn.
std::uint64_t g_frameSerial = 0;

void setMatrix(Shader& shader, int pass, bool untextured, const char* name, const Matrix4x4& m) {
    const Shader::Uniform u = shader.uniform(pass, name, untextured);
    if (u.location >= 0) glUniformMatrix4fv(u.location, 1, GL_FALSE, &m.m[0][0]);
}

void clearTarget(const Camera& camera) {
    GLbitfield bits = 0;
    switch (camera.clearFlags()) {
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor: bits = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT; break;
    case CameraClearFlags::Depth: bits = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT; break;
    case CameraClearFlags::Nothing: break;
    }
    if (!bits) return;
    const Color bg = camera.backgroundColor();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xff);
    glClearColor(bg.r, bg.g, bg.b, bg.a);
    glClearDepthf(1.0f);
    glClearStencil(0);
    glClear(bits);
}

// Whether drawing with the material leaves every pixel as it was: its shader is batchable
// (its alpha is the main texture's x "_Color"'s x the vertex colour's x (1 -
// "_transparency")), the main colour's alpha is 0 or less or the transparency 1 or more,
// and its one pass blends by source alpha (which then takes nothing from the source and
// keeps the target, its alpha too) and writes no depth and no stencil.
bool drawsNothing(const Material& material) {
    const Shader* shader = material.shader().get();
    if (!shader || !shader->batchable()) return false;
    if (!(material.color().a <= 0.0f) && !(material.GetFloat("_transparency") >= 1.0f)) return false;
    const RenderState s = material.passState(0);
    if (s.blend != RenderState::Blend::Alpha && s.blend != RenderState::Blend::Additive) return false;
    using Op = RenderState::StencilOp;
    const bool writesStencil = s.stencil && s.stencilWriteMask != 0 &&
                               (s.stencilPass != Op::Keep || s.stencilFail != Op::Keep || s.stencilZFail != Op::Keep);
    return !s.zWrite && !writesStencil;
}

// ---- what changed --------------------------------------------------------------------

// A rectangle of pixels in GL window coordinates, [x0, x1) x [y0, y1); empty when
// x0 >= x1 or y0 >= y1.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x0 >= x1 || y0 >= y1; }
    void Add(const PixelBox& o) {
        if (o.empty()) return;
        if (empty()) {
            *this = o;
            return;
        }
        x0 = std::min(x0, o.x0);
        y0 = std::min(y0, o.y0);
        x1 = std::max(x1, o.x1);
        y1 = std::max(y1, o.y1);
    }
    PixelBox Intersect(const PixelBox& o) const {
        PixelBox r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
        return r.empty() ? PixelBox{} : r;
    }
    bool Overlaps(const PixelBox& o) const { return !Intersect(o).empty(); }
    long area() const { return empty() ? 0 : static_cast<long>(x1 - x0) * (y1 - y0); }
};

// The rectangles a partial frame draws again. Changes far apart (a bar at one row's left,
// a value at another row's right) keep rectangles of their own instead of one box around
// them all, which would draw everything between them again. No two rectangles overlap,
// so no pixel is drawn twice (a transparent item would blend over itself): two that
// overlap become the box around them, as do two whose box costs few more pixels than the
// pair (each rectangle walks the draw list and draws what lies in it once more), and past
// kMaxBoxes a new one goes into the box it adds the fewest pixels to.
class Damage {
public:
    static constexpr std::size_t kMaxBoxes = 8;
    static constexpr long kSlackPixels = 64 * 64;

    void Add(PixelBox box) {
        if (box.empty()) return;
        for (bool merged = true; merged;) {
            merged = false;
            for (std::size_t i = 0; i < m_boxes.size(); ++i) {
                if (!box.Overlaps(m_boxes[i]) && added(box, m_boxes[i]) > kSlackPixels) continue;
                box.Add(m_boxes[i]);
                m_boxes.erase(m_boxes.begin() + static_cast<std::ptrdiff_t>(i));
                merged = true;
                break;
            }
            if (!merged && m_boxes.size() >= kMaxBoxes) {
                std::size_t best = 0;
                for (std::size_t i = 1; i < m_boxes.size(); ++i)
                    if (added(box, m_boxes[i]) < added(box, m_boxes[best])) best = i;
                box.Add(m_boxes[best]);
                m_boxes.erase(m_boxes.begin() + static_cast<std::ptrdiff_t>(best));
                merged = true; // the larger box may overlap others now
            }
        }
        m_boxes.push_back(box);
    }
    // Every rectangle cut to `limit` (those outside it dropped): they still lie apart.
    void Intersect(const PixelBox& limit) {
        std::vector<PixelBox> cut;
        for (const PixelBox& b : m_boxes)
            if (const PixelBox c = b.Intersect(limit); !c.empty()) cut.push_back(c);
        m_boxes = std::move(cut);
    }
    void Set(const PixelBox& whole) {
        m_boxes.clear();
        Add(whole);
    }
    bool empty() const { return m_boxes.empty(); }
    const std::vector<PixelBox>& boxes() const { return m_boxes; }
    PixelBox bounds() const {
        PixelBox b;
        for (const PixelBox& r : m_boxes) b.Add(r);
        return b;
    }
    long area() const {
        long a = 0;
        for (const PixelBox& r : m_boxes) a += r.area();
        return a;
    }

private:
    // The pixels the box around the two holds beyond theirs.
    static long added(const PixelBox& a, const PixelBox& b) {
        PixelBox u = a;
        u.Add(b);
        return u.area() - a.area() - b.area();
    }
    std::vector<PixelBox> m_boxes;
};

// The pixels a camera draws into: its viewport.
PixelBox viewportBox(const Camera& camera) {
    const Rect r = camera.pixelRect();
    const int x = static_cast<int>(std::lround(r.x)), y = static_cast<int>(std::lround(r.y));
    const int w = static_cast<int>(std::lround(r.width)), h = static_cast<int>(std::lround(r.height));
    if (w <= 0 || h <= 0) return {};
    return {x, y, x + w, y + h};
}

// The pixels an item may touch: its world box projected through the camera, with two
// pixels to spare for rasterising rules, lines and smoothing, within the viewport. A
// box reaching behind a perspective camera may cover anything.
PixelBox itemBox(const RenderPipeline::DrawItem& item, const Matrix4x4& viewProjection, const PixelBox& viewport) {
    Vector3 c, e;
    WorldBox(item.objectToWorld, item.mesh->vertexBounds(), c, e);
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (int k = 0; k < 8; ++k) {
        const float p[3] = {c.x + (k & 1 ? e.x : -e.x), c.y + (k & 2 ? e.y : -e.y), c.z + (k & 4 ? e.z : -e.z)};
        float clip[4];
        for (int row = 0; row < 4; ++row)
            clip[row] = viewProjection(row, 0) * p[0] + viewProjection(row, 1) * p[1] + viewProjection(row, 2) * p[2] +
                        viewProjection(row, 3);
        if (!(clip[3] > 1e-6f)) return viewport;
        const float x = clip[0] / clip[3], y = clip[1] / clip[3];
        if (!std::isfinite(x) || !std::isfinite(y)) return viewport;
        if (k == 0 || x < minX) minX = x;
        if (k == 0 || x > maxX) maxX = x;
        if (k == 0 || y < minY) minY = y;
        if (k == 0 || y > maxY) maxY = y;
    }
    const float w = static_cast<float>(viewport.x1 - viewport.x0), h = static_cast<float>(viewport.y1 - viewport.y0);
    const auto px = [&](float ndc, float origin, float size) { return origin + (ndc + 1.0f) * 0.5f * size; };
    // Far outside the screen the figures no longer fit an int: clamp before converting.
    const auto clampTo = [](float v, int lo, int hi) {
        return static_cast<int>(std::clamp(v, static_cast<float>(lo), static_cast<float>(hi)));
    };
    constexpr float kSpare = 2.0f;
    const PixelBox box{
        clampTo(std::floor(px(minX, static_cast<float>(viewport.x0), w)) - kSpare, viewport.x0, viewport.x1),
        clampTo(std::floor(px(minY, static_cast<float>(viewport.y0), h)) - kSpare, viewport.y0, viewport.y1),
        clampTo(std::ceil(px(maxX, static_cast<float>(viewport.x0), w)) + kSpare, viewport.x0, viewport.x1),
        clampTo(std::ceil(px(maxY, static_cast<float>(viewport.y0), h)) + kSpare, viewport.y0, viewport.y1)};
    return box.empty() ? PixelBox{} : box;
}

// What one drawn item was, to tell next frame whether it draws the same.
struct ItemRecord {
    const MeshRenderer* renderer = nullptr;
    std::uint64_t meshUid = 0, meshVersion = 0;
    const Material* material = nullptr;
    std::uint64_t materialStamp = 0;
    Matrix4x4 objectToWorld;
    int queue = 0;
    PixelBox box;

    bool SameDrawing(const ItemRecord& o) const {
        return renderer == o.renderer && meshUid == o.meshUid && meshVersion == o.meshVersion &&
               material == o.material && materialStamp == o.materialStamp && queue == o.queue &&
               std::memcmp(objectToWorld.m, o.objectToWorld.m, sizeof objectToWorld.m) == 0;
    }
};

// A camera's items of one frame, in drawing order.
struct CameraRecord {
    std::vector<ItemRecord> items;
    std::unordered_map<const MeshRenderer*, std::size_t> index; // renderer -> position in items
};

void recordItems(const std::vector<RenderPipeline::DrawItem>& list, const Camera& camera, CameraRecord& out) {
    out.items.clear();
    out.index.clear();
    out.items.reserve(list.size());
    const PixelBox viewport = viewportBox(camera);
    const Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    for (const RenderPipeline::DrawItem& item : list) {
        ItemRecord r;
        r.renderer = item.renderer;
        r.meshUid = item.mesh->uid();
        r.meshVersion = item.mesh->version();
        r.material = item.material;
        r.materialStamp = item.material->contentStamp();
        r.objectToWorld = item.objectToWorld;
        r.queue = item.queue;
        r.box = itemBox(item, viewProjection, viewport);
        out.index.emplace(r.renderer, out.items.size());
        out.items.push_back(r);
    }
}

// Adds the pixels that differ between what a camera drew last and what it draws now: the
// old and new boxes of every item that came, went or changed (each within the viewport,
// as itemBox gives it), or the whole viewport when items that stayed the same were
// reordered.
void addChangedPixels(const CameraRecord& before, const CameraRecord& now, const PixelBox& viewport, Damage& damage) {
    std::vector<char> kept(before.items.size(), 0);
    std::size_t lastKept = 0;
    bool anyKept = false;
    for (const ItemRecord& item : now.items) {
        const auto it = before.index.find(item.renderer);
        if (it == before.index.end()) {
            damage.Add(item.box);
            continue;
        }
        const ItemRecord& old = before.items[it->second];
        kept[it->second] = 1;
        if (!item.SameDrawing(old)) {
            damage.Add(old.box);
            damage.Add(item.box);
            continue;
        }
        if (anyKept && it->second < lastKept) {
            damage.Add(viewport);
            return;
        }
        lastKept = it->second;
        anyKept = true;
    }
    for (std::size_t i = 0; i < before.items.size(); ++i)
        if (!kept[i]) damage.Add(before.items[i].box);
}

// Whether anything but the camera's renderers draws into its picture (effects, post
// handlers) or the picture goes elsewhere than the screen: such a camera is drawn whole.
bool drawsOnlyItsRenderers(Camera& camera) {
    if (camera.targetTexture()) return false;
    SceneObject* obj = camera.sceneObject();
    if (!obj) return false;
    for (std::size_t i = 0; i < obj->componentCount(); ++i) {
        Component* c = obj->componentAt(i);
        if (!c->isActiveAndEnabled() || c->isDestroyRequested()) continue;
        if (dynamic_cast<IPostRenderHandler*>(c) || dynamic_cast<IImageEffect*>(c)) return false;
    }
    return true;
}

// Whether two records hold the same drawings in the same order.
bool sameItems(const CameraRecord& a, const CameraRecord& b) {
    if (a.items.size() != b.items.size()) return false;
    for (std::size_t i = 0; i < a.items.size(); ++i)
        if (!a.items[i].SameDrawing(b.items[i])) return false;
    return true;
}

// What acts on a camera's finished picture (effects and post-render handlers), each with
// whether it is enabled.
std::vector<std::pair<const Component*, bool>> pictureEffects(Camera& camera) {
    std::vector<std::pair<const Component*, bool>> out;
    SceneObject* obj = camera.sceneObject();
    if (!obj) return out;
    for (std::size_t i = 0; i < obj->componentCount(); ++i) {
        const Component* c = obj->componentAt(i);
        if (dynamic_cast<const IPostRenderHandler*>(c) || dynamic_cast<const IImageEffect*>(c))
            out.emplace_back(c, c->isActiveAndEnabled() && !c->isDestroyRequested());
    }
    return out;
}

// ---- batches -----------------------------------------------------------------------

// Small meshes drawn with a batchable shader and equal materials are drawn together,
// from one vertex buffer holding their local geometry and, per vertex, the number of
// its object in the run; each object's transform and its material's main colour and
// transparency (the tint) go to the batch program's arrays.
constexpr int kMaxBatchMeshVertices = 256;
constexpr std::size_t kMaxBatchVertices = 65536;

bool batchable(const RenderPipeline::DrawItem& item, MeshTopology& topology) {
    if (!item.material->shader()->batchable()) return false;
    const Mesh& m = *item.mesh;
    const int n = m.vertexCount();
    if (n > kMaxBatchMeshVertices) return false;
    const bool tri = m.triangles().size() >= 3, lin = m.lines().size() >= 2;
    if (tri == lin) return false;
    const std::vector<int>& idx = tri ? m.triangles() : m.lines();
    for (int k : idx)
        if (k < 0 || k >= n) return false; // drawn (and reported) on its own
    topology = tri ? MeshTopology::Triangles : MeshTopology::Lines;
    return true;
}

struct BatchVertex {
    Vector3 position;
    Vector2 uv;
    Vector2 uv2;
    Color color;
    float instance;
};
static_assert(sizeof(BatchVertex) == 12 * sizeof(float));

// One run's geometry on the GPU, named by its meshes' contents in order.
struct Batch {
    std::vector<std::pair<std::uint64_t, std::uint64_t>> members; // mesh uid, version
    MeshTopology topology = MeshTopology::Triangles;
    std::uint64_t generation = 0;
    std::uint64_t lastDrawn = 0;
    GLuint vao = 0;
    GLuint buffers[2] = {0, 0}; // vertices, indices
    GLsizei indexCount = 0;

    Batch() = default;
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch() {
        if (vao && generation == GraphicsDevice::generation() && GraphicsDevice::isReady()) {
            glDeleteVertexArrays(1, &vao);
            glDeleteBuffers(2, buffers);
        }
    }
};

using BatchTable = std::unordered_multimap<std::uint64_t, std::unique_ptr<Batch>>;

BatchTable& batches() {
    static BatchTable table;
    return table;
}

std::uint64_t batchKey(const std::vector<RenderPipeline::DrawItem>& items, std::size_t from, std::size_t to,
                       MeshTopology topology) {
    std::uint64_t h = 1469598103934665603ull ^ static_cast<std::uint64_t>(topology);
    auto mix = [&h](std::uint64_t v) {
        h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        h *= 1099511628211ull;
    };
    for (std::size_t i = from; i < to; ++i) {
        mix(items[i].mesh->uid());
        mix(items[i].mesh->version());
    }
    return h;
}

bool sameMembers(const Batch& b, const std::vector<RenderPipeline::DrawItem>& items, std::size_t from, std::size_t to,
                 MeshTopology topology) {
    if (b.topology != topology || b.members.size() != to - from) return false;
    for (std::size_t i = from; i < to; ++i)
        if (b.members[i - from].first != items[i].mesh->uid() || b.members[i - from].second != items[i].mesh->version())
            return false;
    return true;
}

void buildBatch(Batch& b, const std::vector<RenderPipeline::DrawItem>& items, std::size_t from, std::size_t to,
                MeshTopology topology) {
    std::vector<BatchVertex> vertices;
    std::vector<std::uint32_t> indices;
    b.members.clear();
    b.topology = topology;
    for (std::size_t i = from; i < to; ++i) {
        const Mesh& m = *items[i].mesh;
        b.members.emplace_back(m.uid(), m.version());
        const std::size_t n = static_cast<std::size_t>(m.vertexCount());
        const std::uint32_t base = static_cast<std::uint32_t>(vertices.size());
        const bool hasUv = m.uv().size() == n, hasUv2 = m.uv2().size() == n, hasColors = m.colors().size() == n;
        const float instance = static_cast<float>(i - from);
        for (std::size_t k = 0; k < n; ++k)
            vertices.push_back({m.vertices()[k], hasUv ? m.uv()[k] : Vector2(), hasUv2 ? m.uv2()[k] : Vector2(),
                                hasColors ? m.colors()[k] : Color::white(), instance});
        const std::vector<int>& idx = m.GetIndices(topology);
        const std::size_t per = topology == MeshTopology::Triangles ? 3 : 2;
        const std::size_t usable = idx.size() - idx.size() % per;
        for (std::size_t k = 0; k < usable; ++k) indices.push_back(base + static_cast<std::uint32_t>(idx[k]));
    }
    if (!b.vao || b.generation != GraphicsDevice::generation()) {
        glGenVertexArrays(1, &b.vao);
        glGenBuffers(2, b.buffers);
        b.generation = GraphicsDevice::generation();
    }
    glBindVertexArray(b.vao);
    glBindBuffer(GL_ARRAY_BUFFER, b.buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(BatchVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    const auto attribute = [](unsigned location, int components, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(BatchVertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(Shader::kPosition, 3, offsetof(BatchVertex, position));
    attribute(Shader::kUv, 2, offsetof(BatchVertex, uv));
    attribute(Shader::kUv2, 2, offsetof(BatchVertex, uv2));
    attribute(Shader::kColor, 4, offsetof(BatchVertex, color));
    attribute(Shader::kInstance, 1, offsetof(BatchVertex, instance));
    glDisableVertexAttribArray(Shader::kNormal);
    glDisableVertexAttribArray(Shader::kTangent);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    b.indexCount = static_cast<GLsizei>(indices.size());
}

// The run's kept batch, or a new one made from its meshes.
Batch& batchFor(const std::vector<RenderPipeline::DrawItem>& items, std::size_t from, std::size_t to,
                MeshTopology topology) {
    BatchTable& table = batches();
    const std::uint64_t key = batchKey(items, from, to, topology);
    auto [first, last] = table.equal_range(key);
    for (auto it = first; it != last; ++it) {
        Batch& b = *it->second;
        if (b.generation == GraphicsDevice::generation() && sameMembers(b, items, from, to, topology)) {
            b.lastDrawn = g_frameSerial;
            ++g_current.batchesKept;
            return b;
        }
    }
    Batch& b = *table.emplace(key, std::make_unique<Batch>())->second;
    buildBatch(b, items, from, to, topology);
    b.lastDrawn = g_frameSerial;
    ++g_current.batchesBuilt;
    return b;
}

// Keeps the run's batch (if any) as if drawn: a run outside a partial frame's rectangle
// is not drawn but still shows.
void keepBatch(const std::vector<RenderPipeline::DrawItem>& items, std::size_t from, std::size_t to,
               MeshTopology topology) {
    BatchTable& table = batches();
    auto [first, last] = table.equal_range(batchKey(items, from, to, topology));
    for (auto it = first; it != last; ++it)
        if (sameMembers(*it->second, items, from, to, topology)) it->second->lastDrawn = g_frameSerial;
}

// Frees the batches no frame drew lately.
void dropOldBatches() {
    BatchTable& table = batches();
    for (auto it = table.begin(); it != table.end();) {
        if (it->second->lastDrawn + 2 < g_frameSerial || it->second->generation != GraphicsDevice::generation())
            it = table.erase(it);
        else
            ++it;
    }
}

void drawBatch(const std::vector<RenderPipeline::DrawItem>& items, std::size_t from, std::size_t to,
               MeshTopology topology, const Matrix4x4& view, const Matrix4x4& viewProjection) {
    Material& material = *items[from].material;
    Shader& shader = *material.shader();
    // The run's materials are equal but for colour and transparency (so they sample the
    // same texture or none); it is opaque when every member is.
    const bool untextured = material.drawsUntextured();
    bool opaque = true;
    for (std::size_t i = from; i < to && opaque; ++i)
        opaque = items[i].material->drawsOpaque() && items[i].mesh->colorsOpaque();
    if (!material.SetBatchPass(opaque)) return;
    Batch& b = batchFor(items, from, to, topology);
    if (b.indexCount == 0) return;
    float mvp[Shader::kBatchInstances][16];
    float tint[Shader::kBatchInstances][4];
    const std::size_t n = to - from;
    for (std::size_t i = 0; i < n; ++i) {
        const RenderPipeline::DrawItem& item = items[from + i];
        const Matrix4x4 m = viewProjection * item.objectToWorld;
        std::memcpy(mvp[i], &m.m[0][0], sizeof mvp[i]);
        Color c = item.material->color();
        c.a *= std::clamp(1.0f - item.material->GetFloat("_transparency"), 0.0f, 1.0f);
        tint[i][0] = c.r;
        tint[i][1] = c.g;
        tint[i][2] = c.b;
        tint[i][3] = c.a;
    }
    const auto uniform = [&](const char* name) { return shader.batchUniform(name, untextured); };
    if (const Shader::Uniform u = uniform("tav_InstanceMVP"); u.location >= 0)
        glUniformMatrix4fv(u.location, static_cast<GLsizei>(n), GL_FALSE, &mvp[0][0]);
    if (const Shader::Uniform u = uniform("tav_InstanceTint"); u.location >= 0)
        glUniform4fv(u.location, static_cast<GLsizei>(n), &tint[0][0]);
    if (const Shader::Uniform u = uniform("tav_WorldToView"); u.location >= 0)
        glUniformMatrix4fv(u.location, 1, GL_FALSE, &view.m[0][0]);
    // Colour and transparency come with each instance's tint.
    if (const Shader::Uniform u = uniform("_Color"); u.location >= 0) glUniform4f(u.location, 1, 1, 1, 1);
    if (const Shader::Uniform u = uniform("_transparency"); u.location >= 0) glUniform1f(u.location, 0);
    // Inputs without arrays read constants (context state): normal facing the camera,
    // tangent zero.
    static const float back[4] = {0, 0, -1, 0};
    static const float zero[4] = {0, 0, 0, 0};
    glVertexAttrib4fv(Shader::kNormal, back);
    glVertexAttrib4fv(Shader::kTangent, zero);
    glBindVertexArray(b.vao);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.buffers[1]);
    glDrawElements(topology == MeshTopology::Triangles ? GL_TRIANGLES : GL_LINES, b.indexCount, GL_UNSIGNED_INT,
                   nullptr);
    glBindVertexArray(0);
    ++g_current.drawCalls;
    if (untextured) ++g_current.untexturedDraws;
    if (opaque) ++g_current.opaqueDraws;
}

// ---- what the last drawn frame saw ---------------------------------------------------

struct CameraState {
    Camera* camera = nullptr;
    Matrix4x4 view, projection;
    Rect pixelRect;
    int cullingMask = 0;
    CameraClearFlags clearFlags = CameraClearFlags::Nothing;
    Color background;
    const Texture* target = nullptr;
    int targetWidth = 0, targetHeight = 0;

    bool operator==(const CameraState& o) const {
        return camera == o.camera && std::memcmp(view.m, o.view.m, sizeof view.m) == 0 &&
               std::memcmp(projection.m, o.projection.m, sizeof projection.m) == 0 && pixelRect.x == o.pixelRect.x &&
               pixelRect.y == o.pixelRect.y && pixelRect.width == o.pixelRect.width &&
               pixelRect.height == o.pixelRect.height && cullingMask == o.cullingMask && clearFlags == o.clearFlags &&
               background.r == o.background.r && background.g == o.background.g && background.b == o.background.b &&
               background.a == o.background.a && target == o.target && targetWidth == o.targetWidth &&
               targetHeight == o.targetHeight;
    }
};

// Where a frame's drawing is cut: before item `item` of screen camera `camera` (after
// that camera cleared its rectangle).
struct Cut {
    std::size_t camera = 0, item = 0;
    bool operator==(const Cut& o) const { return camera == o.camera && item == o.item; }
};

struct Drawn {
    bool any = false;
    std::uint64_t generation = 0;
    std::vector<CameraState> cameras;
    // What each camera drew (beside `cameras`); valid only where every camera drew into
    // a screen that keeps its picture.
    bool recorded = false;
    std::vector<CameraRecord> records;
    // What acted on each camera's picture (beside `cameras`).
    std::vector<std::vector<std::pair<const Component*, bool>>> effects;
    // Cameras drawing into a texture that nothing showed while what they draw changed:
    // their texture holds an older picture, so they draw when it is shown again.
    std::vector<char> stale;
    // Where the last partial frame's drawing first differed from the one before.
    bool cutFound = false;
    Cut cut;
};

// Each camera's draw list of the frame being drawn (kept between frames so a large
// scene does not allocate its lists every frame).
std::vector<std::vector<RenderPipeline::DrawItem>>& frameLists() {
    static std::vector<std::vector<RenderPipeline::DrawItem>> lists;
    return lists;
}

Drawn& drawn() {
    static Drawn d;
    return d;
}

// The cameras the current world draws, by depth, and what each shows.
std::vector<CameraState> cameraStates() {
    std::vector<CameraState> out;
    const World* world = World::hasCurrent() ? &World::current() : nullptr;
    for (Camera* camera : Camera::allCameras()) {
        if (world && &camera->sceneObject()->world() != world) continue;
        CameraState s;
        s.camera = camera;
        s.view = camera->worldToCameraMatrix();
        s.projection = camera->projectionMatrix();
        s.pixelRect = camera->pixelRect();
        s.cullingMask = camera->cullingMask();
        s.clearFlags = camera->clearFlags();
        s.background = camera->backgroundColor();
        s.target = camera->targetTexture().get();
        s.targetWidth = camera->targetWidth();
        s.targetHeight = camera->targetHeight();
        out.push_back(s);
    }
    return out;
}

// Undoes the renderer's drawing scope of Redraw however the frame ends.
struct DrawingScope {
    bool drew = true; // false: the frame found nothing to draw and counts as none
    DrawingScope() { Redraw::BeginFrame(); }
    ~DrawingScope() { Redraw::EndFrame(drew); }
    DrawingScope(const DrawingScope&) = delete;
    DrawingScope& operator=(const DrawingScope&) = delete;
};

// Items of one queue at one distance draw in the order their renderers were made (a
// row's label, bar and line, then the next row's): where an item may be drawn in one
// run with an earlier one of its group (see runEnd) and overlaps none of the items
// between them, it moves up to just after that one. The pixels of the items it passes
// lie apart from its own, so the picture is the same, and the rows' like parts draw in
// one call.
void gatherRuns(std::vector<RenderPipeline::DrawItem>& items, const Camera& camera) {
    constexpr std::size_t kReach = 64; // items looked back over
    const PixelBox viewport = viewportBox(camera);
    if (viewport.empty()) return;
    const Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    struct Facts {
        PixelBox box;
        int topology = -1; // -1: not batchable
    };
    std::vector<Facts> facts;
    for (std::size_t from = 0; from < items.size();) {
        std::size_t to = from + 1;
        while (to < items.size() && items[to].queue == items[from].queue && items[to].distance == items[from].distance)
            ++to;
        if (to - from < 3) {
            from = to;
            continue;
        }
        facts.clear();
        for (std::size_t i = from; i < to; ++i) {
            Facts f;
            MeshTopology topology = MeshTopology::Triangles;
            if (batchable(items[i], topology)) f.topology = static_cast<int>(topology);
            f.box = itemBox(items[i], viewProjection, viewport);
            facts.push_back(f);
        }
        for (std::size_t i = from + 2; i < to; ++i) {
            const Facts me = facts[i - from];
            if (me.topology < 0) continue;
            const std::size_t stop = i - from > kReach ? i - kReach : from;
            std::size_t k = i - 1;
            bool found = false;
            for (;; --k) {
                const Facts& other = facts[k - from];
                if (other.topology == me.topology && items[i].material->BatchEquals(*items[k].material)) {
                    found = true;
                    break;
                }
                // an empty box (nothing on screen) passes everything
                if (me.box.Overlaps(other.box) || k == stop) break;
            }
            if (!found || k + 1 == i) continue;
            const auto at = static_cast<std::ptrdiff_t>(k + 1), was = static_cast<std::ptrdiff_t>(i);
            std::rotate(items.begin() + at, items.begin() + was, items.begin() + was + 1);
            const auto base = static_cast<std::ptrdiff_t>(from);
            std::rotate(facts.begin() + at - base, facts.begin() + was - base, facts.begin() + was - base + 1);
        }
        from = to;
    }
}

} // namespace

kpl::DelegateToken RenderPipeline::Install(World& world) {
    return world.onFrameStage(EFrameStage::Render) += [] {
        if (GraphicsDevice::isReady()) RenderFrameIfChanged();
    };
}

RenderPipeline::FrameStats RenderPipeline::lastFrame() { return g_stats; }

void RenderPipeline::CollectDrawList(const Camera& camera, std::vector<DrawItem>& out) {
    out.clear();
    const World* world = &camera.sceneObject()->world();
    const Transform& ct = camera.sceneObject()->transform();
    const Vector3 camPos = ct.position();
    const Vector3 camFwd = ct.forward();
    const bool ortho = camera.orthographic();
    const Frustum frustum(camera.projectionMatrix() * camera.worldToCameraMatrix());
    // the renderers switched on alone: those of inactive objects (rows out of view,
    // hidden lists, closed pages) are never visited
    const auto& all = MeshRenderer::Shown();
    for (std::size_t i = 0; i < all.size(); ++i) {
        MeshRenderer* r = all[i];
        if (!r) continue;
        SceneObject* obj = r->sceneObject();
        if (!obj || &obj->world() != world || r->isDestroyRequested() || !r->isActiveAndEnabled()) continue;
        if (!camera.DrawsLayer(obj->layer())) continue;
        MeshFilter* filter = r->meshFilter();
        if (!filter || !filter->sharedMesh() || filter->sharedMesh()->vertexCount() == 0) continue;
        DrawItem item;
        item.mesh = filter->sharedMesh().get();
        item.objectToWorld = obj->transform().localToWorldMatrix();
        Vector3 boxCentre, boxExtents;
        WorldBox(item.objectToWorld, item.mesh->vertexBounds(), boxCentre, boxExtents);
        if (!frustum.Overlaps(boxCentre, boxExtents)) {
            ++g_current.culled;
            continue;
        }
        Material* mat = r->sharedMaterial().get();
        if (!mat || mat->isDestroyed() || !mat->shader()) continue;
        if (drawsNothing(*mat)) continue;
        item.renderer = r;
        item.material = mat;
        const Vector3 centre = item.objectToWorld.MultiplyPoint3x4(item.mesh->bounds().center());
        const Vector3 d = centre - camPos;
        item.distance = ortho ? Vector3::Dot(d, camFwd) : d.magnitude();
        item.queue = mat->renderQueue();
        item.order = static_cast<std::size_t>(r->serial());
        out.push_back(item);
    }
    std::stable_sort(out.begin(), out.end(), [](const DrawItem& a, const DrawItem& b) {
        const bool at = a.queue >= Material::kTransparentQueue, bt = b.queue >= Material::kTransparentQueue;
        if (at != bt) return !at;
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.distance != b.distance) return at ? a.distance > b.distance : a.distance < b.distance;
        return a.order < b.order; // the walk is in no order: ties keep creation order
    });
    gatherRuns(out, camera);
}

namespace {

// The end of the run of items drawn together from `i` (i + 1 for an item drawn alone),
// never past `to`.
std::size_t runEnd(const std::vector<RenderPipeline::DrawItem>& items, std::size_t i, std::size_t to,
                   MeshTopology& topology) {
    topology = MeshTopology::Triangles;
    if (!batchable(items[i], topology) ||
        !items[i].material->shader()->batchProgram(items[i].material->drawsUntextured()))
        return i + 1;
    std::size_t j = i + 1;
    std::size_t total = static_cast<std::size_t>(items[i].mesh->vertexCount());
    MeshTopology next = topology;
    while (j < to && j - i < static_cast<std::size_t>(Shader::kBatchInstances) && batchable(items[j], next) &&
           next == topology && total + static_cast<std::size_t>(items[j].mesh->vertexCount()) <= kMaxBatchVertices &&
           items[j].material->BatchEquals(*items[i].material)) {
        total += static_cast<std::size_t>(items[j].mesh->vertexCount());
        ++j;
    }
    return j - i >= 2 ? j : i + 1;
}

// The part of a camera's drawing that drawCamera does: its items [from, to), after
// clearing its rectangle (`clear`), and then what acts on its finished picture
// (`finish`). A split at the end of a run draws what the whole drawing draws.
struct CameraPart {
    std::size_t from = 0, to = static_cast<std::size_t>(-1);
    bool clear = true, finish = true;
};

// Draws one camera's list into its target; with `limit`, only within that rectangle
// (clearing it there alone), skipping the runs whose items' boxes (`boxes`, beside
// `items`) lie outside it.
void drawCamera(Camera& camera, const std::vector<RenderPipeline::DrawItem>& items, const PixelBox* limit,
                const std::vector<ItemRecord>* boxes, const CameraPart& part = {}) {
    unsigned fbo = 0;
    const auto& target = camera.targetTexture();
    if (target) {
        fbo = target->framebuffer();
        if (!fbo) return;
    }
    GraphicsDevice::BindFramebuffer(fbo);
    const PixelBox viewport = viewportBox(camera);
    if (viewport.empty()) return;
    const PixelBox scissor = limit ? viewport.Intersect(*limit) : viewport;
    if (scissor.empty()) return;
    glViewport(viewport.x0, viewport.y0, viewport.x1 - viewport.x0, viewport.y1 - viewport.y0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(scissor.x0, scissor.y0, scissor.x1 - scissor.x0, scissor.y1 - scissor.y0);
    if (part.clear) clearTarget(camera);

    const auto shows = [&](std::size_t from, std::size_t to) {
        if (!limit || !boxes) return true;
        for (std::size_t k = from; k < to; ++k)
            if ((*boxes)[k].box.Overlaps(scissor)) return true;
        return false;
    };
    const Matrix4x4 view = camera.worldToCameraMatrix();
    const Matrix4x4 viewProjection = camera.projectionMatrix() * view;
    const std::size_t to = std::min(part.to, items.size());
    for (std::size_t i = part.from; i < to;) {
        MeshTopology topology = MeshTopology::Triangles;
        const std::size_t j = runEnd(items, i, to, topology);
        if (j - i >= 2) {
            if (shows(i, j))
                drawBatch(items, i, j, topology, view, viewProjection);
            else
                keepBatch(items, i, j, topology);
            i = j;
            continue;
        }
        if (!shows(i, i + 1)) {
            ++i;
            continue;
        }
        const RenderPipeline::DrawItem& item = items[i];
        Shader& shader = *item.material->shader();
        const Matrix4x4 mvp = viewProjection * item.objectToWorld;
        const bool untextured = item.material->drawsUntextured();
        const bool opaque = item.material->drawsOpaque() && item.mesh->colorsOpaque();
        for (int pass = 0; pass < shader.passCount(); ++pass) {
            if (!item.material->SetPass(pass, opaque)) continue;
            setMatrix(shader, pass, untextured, "tav_MatrixMVP", mvp);
            setMatrix(shader, pass, untextured, "tav_ObjectToWorld", item.objectToWorld);
            setMatrix(shader, pass, untextured, "tav_WorldToView", view);
            if (item.mesh->Draw()) {
                ++g_current.drawCalls;
                if (untextured) ++g_current.untexturedDraws;
                if (opaque) ++g_current.opaqueDraws;
            }
        }
        ++i;
    }
    if (!part.finish) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    ++g_current.cameras;

    // What acts on the finished picture, still drawing into the camera's target.
    SceneObject* obj = camera.sceneObject();
    for (std::size_t i = 0; i < obj->componentCount(); ++i) {
        Component* c = obj->componentAt(i);
        if (auto* handler = dynamic_cast<IPostRenderHandler*>(c);
            handler && c->isActiveAndEnabled() && !c->isDestroyRequested()) {
            GraphicsDevice::BindFramebuffer(fbo);
            glViewport(viewport.x0, viewport.y0, viewport.x1 - viewport.x0, viewport.y1 - viewport.y0);
            handler->OnPostRender(camera);
        }
    }
    if (target) {
        for (std::size_t i = 0; i < obj->componentCount(); ++i) {
            Component* c = obj->componentAt(i);
            if (auto* e = dynamic_cast<IImageEffect*>(c); e && c->isActiveAndEnabled() && !c->isDestroyRequested())
                e->OnRenderImage(camera, *target);
        }
        // Whatever samples the texture now reads another picture.
        target->MarkChanged();
    }
    glDisable(GL_SCISSOR_TEST);
    GraphicsDevice::BindFramebuffer(0);
}

// Clears the screen (or the rectangle of it) to black: cameras clear their own
// rectangles as they choose.
void clearScreen(IGraphicsBackend& backend, const PixelBox* limit) {
    GraphicsDevice::BindFramebuffer(0);
    if (limit) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(limit->x0, limit->y0, limit->x1 - limit->x0, limit->y1 - limit->y0);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    glViewport(0, 0, backend.width(), backend.height());
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xff);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

// Whether a camera draws into a texture rather than onto the screen.
bool drawsIntoTexture(const CameraState& c) { return c.target != nullptr; }

// For each camera drawing into a texture, whether an item another camera draws this
// frame holds that texture.
std::vector<char> texturesShown(const std::vector<CameraState>& cameras,
                                const std::vector<std::vector<RenderPipeline::DrawItem>>& lists) {
    std::vector<char> shown(cameras.size(), 0);
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        if (!drawsIntoTexture(cameras[i])) continue;
        const Texture* target = cameras[i].target;
        for (std::size_t j = 0; j < cameras.size() && !shown[i]; ++j) {
            if (j == i) continue;
            const Material* last = nullptr;
            for (const RenderPipeline::DrawItem& item : lists[j]) {
                if (item.material == last) continue;
                last = item.material;
                if (item.material->HoldsTexture(target)) {
                    shown[i] = 1;
                    break;
                }
            }
        }
    }
    return shown;
}

// Whether this frame may draw only what changed: the screen keeps its picture, the
// last frame was drawn under this device at this size with the same cameras, and every
// camera drawing onto the screen draws only its renderers. (A camera drawing into a
// texture is drawn whole in every frame that draws.)
bool mayDrawPart(IGraphicsBackend& backend, const std::vector<CameraState>& cameras) {
    const Drawn& d = drawn();
    if (!backend.keepsPicture() || Redraw::wholeFrameDue() || !d.any || !d.recorded ||
        d.generation != GraphicsDevice::generation())
        return false;
    if (dynamic_cast<HeadlessContext*>(&backend) &&
        (backend.width() != Screen::width() || backend.height() != Screen::height()))
        return false;
    if (cameras != d.cameras || d.records.size() != cameras.size() || d.effects.size() != cameras.size()) return false;
    for (const CameraState& c : cameras)
        if (!drawsIntoTexture(c) && !drawsOnlyItsRenderers(*c.camera)) return false;
    return true;
}

void setRedrawn(const PixelBox& box) {
    g_current.redrawX = box.x0;
    g_current.redrawY = box.y0;
    g_current.redrawWidth = box.x1 - box.x0;
    g_current.redrawHeight = box.y1 - box.y0;
}

// ---- the kept picture under the first change -----------------------------------------
// Where frame after frame changes only what lies over the same unchanged items (rows
// dragged over a page's full-screen layers), the picture those items make (colour,
// depth and stencil, screen-sized) is kept and copied into the changed rectangle in
// place of drawing them again. The drawing is cut only where a whole drawing starts a
// run, so the items after the cut draw as they would in a whole drawing and the pixels
// come out the same.

struct Underlay {
    unsigned fbo = 0, colour = 0, depthStencil = 0;
    int width = 0, height = 0;
    std::uint64_t generation = 0;
    bool failed = false; // this device cannot copy the screen (this generation)
    bool valid = false;  // holds the picture of `items` drawn under `cameras`
    std::vector<CameraState> cameras;
    Cut cut;
    std::vector<std::vector<ItemRecord>> items; // per camera, what it drew before the cut
};

Underlay& underlay() {
    static Underlay u;
    return u;
}

// Frees the kept picture (its GL objects only while their device still runs).
void releaseUnderlay() {
    Underlay& u = underlay();
    if (u.fbo && u.generation == GraphicsDevice::generation()) {
        glDeleteFramebuffers(1, &u.fbo);
        const unsigned buffers[2] = {u.colour, u.depthStencil};
        glDeleteRenderbuffers(2, buffers);
    }
    const bool failed = u.failed && u.generation == GraphicsDevice::generation();
    u = Underlay{};
    u.failed = failed;
    u.generation = GraphicsDevice::generation();
}

// The kept picture's buffers at the screen's size, made when missing; false where the
// device cannot make them.
bool ensureUnderlay(IGraphicsBackend& backend) {
    Underlay& u = underlay();
    if (u.generation != GraphicsDevice::generation()) releaseUnderlay();
    if (u.failed) return false;
    if (u.fbo && u.width == backend.width() && u.height == backend.height()) return true;
    releaseUnderlay();
    u.width = backend.width();
    u.height = backend.height();
    glGenFramebuffers(1, &u.fbo);
    glGenRenderbuffers(1, &u.colour);
    glGenRenderbuffers(1, &u.depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, u.colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, u.width, u.height);
    glBindRenderbuffer(GL_RENDERBUFFER, u.depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, u.width, u.height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, u.fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, u.colour);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, u.depthStencil);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    GraphicsDevice::BindFramebuffer(0);
    if (gl::TakeError() != GL_NO_ERROR || !complete) {
        releaseUnderlay();
        u.failed = true;
        return false;
    }
    return true;
}

// Copies a rectangle of colour, depth and stencil between two framebuffers, pixel for
// pixel; false (and the kept picture given up on this device) where the device refuses.
bool copyPicture(unsigned from, unsigned to, const PixelBox& box) {
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xff);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(box.x0, box.y0, box.x1, box.y1, box.x0, box.y0, box.x1, box.y1,
                      GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, GL_NEAREST);
    GraphicsDevice::BindFramebuffer(0);
    if (gl::TakeError() == GL_NO_ERROR) return true;
    releaseUnderlay();
    underlay().failed = true;
    return false;
}

// Whether a whole drawing of the list starts a run at `at`.
bool runStartsAt(const std::vector<RenderPipeline::DrawItem>& items, std::size_t at) {
    std::size_t i = 0;
    MeshTopology topology = MeshTopology::Triangles;
    while (i < at && i < items.size()) i = runEnd(items, i, items.size(), topology);
    return i == at;
}

// The first place where what the screen cameras draw differs from the last frame, moved
// back to the start of its run; false when nothing differs.
bool firstChange(const std::vector<CameraState>& cameras, const std::vector<CameraRecord>& before,
                 const std::vector<CameraRecord>& now, const std::vector<std::vector<RenderPipeline::DrawItem>>& lists,
                 Cut& cut) {
    for (std::size_t c = 0; c < cameras.size(); ++c) {
        if (drawsIntoTexture(cameras[c])) continue;
        const auto& was = before[c].items;
        const auto& is = now[c].items;
        const std::size_t n = std::min(was.size(), is.size());
        std::size_t j = 0;
        while (j < n && is[j].SameDrawing(was[j])) ++j;
        if (j == n && was.size() == is.size()) continue;
        std::size_t start = 0;
        MeshTopology topology = MeshTopology::Triangles;
        const auto& list = lists[c];
        while (start < list.size()) {
            const std::size_t end = runEnd(list, start, list.size(), topology);
            if (end > j) break;
            start = end;
        }
        cut = {c, start};
        return true;
    }
    return false;
}

// Whether the kept picture shows what the cameras draw now before `cut` up to its own
// cut (which lies no later and where a whole drawing starts a run).
bool underlayServes(const IGraphicsBackend& backend, const std::vector<CameraState>& cameras,
                    const std::vector<CameraRecord>& now,
                    const std::vector<std::vector<RenderPipeline::DrawItem>>& lists, const Cut& cut) {
    const Underlay& u = underlay();
    if (!u.valid || u.generation != GraphicsDevice::generation() || u.cameras != cameras ||
        u.width != backend.width() || u.height != backend.height())
        return false;
    if (u.cut.camera > cut.camera || (u.cut.camera == cut.camera && u.cut.item > cut.item)) return false;
    for (std::size_t c = 0; c <= u.cut.camera; ++c) {
        if (drawsIntoTexture(cameras[c])) continue; // draws nothing onto the screen
        const auto& kept = u.items[c];
        const auto& is = now[c].items;
        if (c < u.cut.camera ? is.size() != kept.size() : is.size() < kept.size()) return false;
        for (std::size_t k = 0; k < kept.size(); ++k)
            if (!is[k].SameDrawing(kept[k])) return false;
    }
    return u.cut.camera < cut.camera || runStartsAt(lists[u.cut.camera], u.cut.item);
}

// Whether keeping a picture at `cut` pays: items lie before it, and the changed
// rectangles cover a good part of the screen (their copy then replaces much drawing).
bool underlayPays(const std::vector<CameraState>& cameras, const std::vector<CameraRecord>& now, const Cut& cut,
                  const Damage& damage, const IGraphicsBackend& backend) {
    std::size_t before = cut.item;
    for (std::size_t c = 0; c < cut.camera; ++c)
        if (!drawsIntoTexture(cameras[c])) before += now[c].items.size();
    return before > 0 && damage.area() * 4 >= static_cast<long>(backend.width()) * backend.height();
}

// Keeps the screen's picture as the items before `cut` leave it.
void takeUnderlay(IGraphicsBackend& backend, const std::vector<CameraState>& cameras,
                  const std::vector<CameraRecord>& now, const Cut& cut) {
    if (!ensureUnderlay(backend)) return;
    Underlay& u = underlay();
    if (!copyPicture(backend.screenFramebuffer(), u.fbo, {0, 0, u.width, u.height})) return;
    u.valid = true;
    u.cameras = cameras;
    u.cut = cut;
    u.items.assign(cut.camera + 1, {});
    for (std::size_t c = 0; c <= cut.camera; ++c) {
        if (drawsIntoTexture(cameras[c])) continue;
        const auto& is = now[c].items;
        u.items[c].assign(is.begin(), is.begin() + static_cast<std::ptrdiff_t>(c < cut.camera ? is.size() : cut.item));
    }
}

} // namespace

void RenderPipeline::RenderCamera(Camera& camera) {
    if (!GraphicsDevice::isReady() || !camera.sceneObject()) return;
    // Kept between calls so a large scene does not allocate its list every time.
    static std::vector<DrawItem> items;
    CollectDrawList(camera, items);
    Font::UpdateChangedTextures();
    drawCamera(camera, items, nullptr, nullptr);
}

bool RenderPipeline::FrameDue() {
    IGraphicsBackend* backend = GraphicsDevice::backend();
    if (!backend) return false;
    const Drawn& d = drawn();
    if (!d.any || Redraw::isDirty() || d.generation != GraphicsDevice::generation()) return true;
    if (dynamic_cast<HeadlessContext*>(backend) &&
        (backend->width() != Screen::width() || backend->height() != Screen::height()))
        return true;
    return cameraStates() != d.cameras;
}

bool RenderPipeline::RenderFrameIfChanged(bool present) {
    if (!FrameDue()) return false;
    IGraphicsBackend* backend = GraphicsDevice::backend();
    std::vector<CameraState> cameras = cameraStates();
    if (!mayDrawPart(*backend, cameras)) {
        RenderFrame(present);
        return true;
    }
    Drawn& d = drawn();
    auto& lists = frameLists();
    lists.resize(cameras.size());
    bool drew = false;
    {
        DrawingScope scope;
        g_current = {};
        ++g_frameSerial;
        std::vector<CameraRecord> records(cameras.size());
        for (std::size_t i = 0; i < cameras.size(); ++i) CollectDrawList(*cameras[i].camera, lists[i]);
        // Collecting lays out the texts whose layout was due: their new glyphs reach the
        // atlas textures before anything is drawn (or recorded).
        Font::UpdateChangedTextures();
        // The cameras drawing into textures draw again (whole) when what they draw or
        // what acts on their picture changed. Their textures then take a new revision
        // here, so what shows them differs from its record too (another such camera
        // as well, hence the rounds).
        // One whose texture no item of another camera holds is left as it is (its
        // picture is seen nowhere) and draws in the frame that shows it again.
        std::vector<char> textureDue(cameras.size(), 0);
        d.stale.resize(cameras.size(), 0);
        const std::vector<char> shown = texturesShown(cameras, lists);
        for (bool more = true; more;) {
            more = false;
            for (std::size_t i = 0; i < cameras.size(); ++i) {
                if (!drawsIntoTexture(cameras[i]) || textureDue[i]) continue;
                Camera& camera = *cameras[i].camera;
                recordItems(lists[i], camera, records[i]);
                const bool same = sameItems(d.records[i], records[i]) && d.effects[i] == pictureEffects(camera);
                if (!shown[i]) {
                    if (!same) d.stale[i] = 1;
                    continue;
                }
                if (same && !d.stale[i]) continue;
                textureDue[i] = 1;
                more = true;
                if (const auto& target = camera.targetTexture()) target->MarkChanged();
            }
        }
        // What differs on the screen.
        Damage damage;
        for (std::size_t i = 0; i < cameras.size(); ++i) {
            if (drawsIntoTexture(cameras[i])) continue;
            Camera& camera = *cameras[i].camera;
            recordItems(lists[i], camera, records[i]);
            addChangedPixels(d.records[i], records[i], viewportBox(camera), damage);
        }
        const PixelBox screen{0, 0, backend->width(), backend->height()};
        damage.Intersect(screen);
        // Where the unchanged items under the first change can come from a kept picture
        // (or should be kept, the second frame in a row cut at the same place).
        Cut cut;
        const bool cutFound = !damage.empty() && firstChange(cameras, d.records, records, lists, cut);
        bool fromUnderlay = cutFound && underlayServes(*backend, cameras, records, lists, cut);
        const bool keep = cutFound && !fromUnderlay && d.cutFound && d.cut == cut &&
                          underlayPays(cameras, records, cut, damage, *backend) && !underlay().failed;
        if (cutFound && !fromUnderlay && !keep && underlay().fbo) releaseUnderlay();
        // Keeping draws the whole screen once, so the picture holds every pixel.
        if (keep) damage.Set(screen);
        const Cut drawnFrom = fromUnderlay ? underlay().cut : cut;
        const std::vector<PixelBox>& boxes = damage.boxes();
        for (std::size_t b = 0; fromUnderlay && b < boxes.size(); ++b)
            fromUnderlay = copyPicture(underlay().fbo, backend->screenFramebuffer(), boxes[b]);
        // (a copy refused part way leaves the rest to the clearing and drawing below)
        if (!fromUnderlay)
            for (const PixelBox& box : boxes) clearScreen(*backend, &box);
        for (std::size_t i = 0; i < cameras.size(); ++i) {
            Camera& camera = *cameras[i].camera;
            if (drawsIntoTexture(cameras[i])) {
                if (textureDue[i]) {
                    drawCamera(camera, lists[i], nullptr, nullptr);
                    d.effects[i] = pictureEffects(camera);
                    d.stale[i] = 0;
                    drew = true;
                }
                continue;
            }
            // Each rectangle in turn; the camera counts as finished with the last.
            for (std::size_t b = 0; b < boxes.size(); ++b) {
                const PixelBox& box = boxes[b];
                const bool last = b + 1 == boxes.size();
                if ((fromUnderlay || keep) && i == drawnFrom.camera) {
                    CameraPart after;
                    after.from = drawnFrom.item;
                    after.clear = false;
                    after.finish = last;
                    if (keep) { // one rectangle: the screen
                        CameraPart before;
                        before.to = drawnFrom.item;
                        before.finish = false;
                        drawCamera(camera, lists[i], &box, &records[i].items, before);
                        takeUnderlay(*backend, cameras, records, cut);
                    }
                    drawCamera(camera, lists[i], &box, &records[i].items, after);
                } else if (!fromUnderlay || i > drawnFrom.camera) {
                    CameraPart whole;
                    whole.finish = last;
                    drawCamera(camera, lists[i], &box, &records[i].items, whole);
                }
            }
        }
        // A texture drawn into took one more revision when its camera finished: the
        // records take what the cameras show now.
        const bool texturesDrawn = std::find(textureDue.begin(), textureDue.end(), 1) != textureDue.end();
        for (std::size_t i = 0; i < cameras.size(); ++i) {
            if (texturesDrawn)
                recordItems(lists[i], *cameras[i].camera, d.records[i]);
            else
                d.records[i] = std::move(records[i]);
        }
        d.cutFound = cutFound;
        d.cut = cut;
        if (!damage.empty()) {
            g_current.partial = !keep;
            g_current.keptPicture = fromUnderlay;
            setRedrawn(damage.bounds());
            g_current.redrawRectangles = static_cast<int>(boxes.size());
            g_current.redrawPixels = damage.area();
            drew = true;
        }
        if (drew) {
            if (present) backend->Present();
            dropOldBatches();
        }
        g_stats = g_current;
        scope.drew = drew;
    }
    return drew;
}

void RenderPipeline::RenderFrame(bool present) {
    IGraphicsBackend* backend = GraphicsDevice::backend();
    if (!backend) return;
    // A change the engine cannot see may lie under a kept picture.
    if (Redraw::wholeFrameDue()) releaseUnderlay();
    const DrawingScope scope;
    g_current = {};
    ++g_frameSerial;
    // A headless screen follows engine::Screen (a test turning the device, say).
    if (auto* headless = dynamic_cast<HeadlessContext*>(backend);
        headless && (headless->width() != Screen::width() || headless->height() != Screen::height()))
        headless->Resize(Screen::width(), Screen::height());
    Drawn& d = drawn();
    d.any = true;
    d.generation = GraphicsDevice::generation();
    d.cameras = cameraStates();
    clearScreen(*backend, nullptr);
    auto& lists = frameLists();
    lists.resize(d.cameras.size());
    d.records.resize(d.cameras.size());
    d.effects.resize(d.cameras.size());
    d.stale.assign(d.cameras.size(), 0);
    // Records serve the next frame only if every camera drawing onto the screen drew
    // nothing but its renderers.
    d.recorded = true;
    for (const CameraState& c : d.cameras)
        if (!drawsIntoTexture(c) && !drawsOnlyItsRenderers(*c.camera)) d.recorded = false;
    for (std::size_t i = 0; i < d.cameras.size(); ++i) {
        Camera& camera = *d.cameras[i].camera;
        if (!camera.sceneObject()) continue;
        CollectDrawList(camera, lists[i]);
        // The glyphs of texts the collecting laid out, in the atlas textures before drawing.
        Font::UpdateChangedTextures();
        // Recorded before drawing: what it samples is as the drawing finds it.
        recordItems(lists[i], camera, d.records[i]);
        d.effects[i] = pictureEffects(camera);
        drawCamera(camera, lists[i], nullptr, nullptr);
    }
    setRedrawn({0, 0, backend->width(), backend->height()});
    g_current.redrawRectangles = 1;
    g_current.redrawPixels = static_cast<long>(backend->width()) * backend->height();
    if (present) backend->Present();
    dropOldBatches();
    g_stats = g_current;
}

} // namespace engine
