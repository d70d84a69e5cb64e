#include "engine/render/RenderPipeline.h"

#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/HeadlessContext.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "platform/EngineLog.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace engine {
namespace {

RenderPipeline::FrameStats g_stats;
RenderPipeline::FrameStats g_current;

void setMatrix(Shader& shader, int pass, const char* name, const Matrix4x4& m) {
    const Shader::Uniform u = shader.uniform(pass, name);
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

// Small meshes drawn with a batchable shader and equal materials are drawn together:
// their vertices go to world space and the main colour and transparency into the
// vertex colours, which gives the same picture with one draw.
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

Mesh& batchMesh(std::size_t index) {
    static std::vector<std::unique_ptr<Mesh>> pool;
    while (pool.size() <= index) {
        pool.push_back(std::make_unique<Mesh>());
        pool.back()->set_name("batch");
    }
    return *pool[index];
}

void drawBatch(const std::vector<RenderPipeline::DrawItem>& items, std::size_t from, std::size_t to,
               MeshTopology topology, std::size_t batchIndex, const Matrix4x4& view, const Matrix4x4& viewProjection) {
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv, uv2;
    std::vector<Color> colors;
    std::vector<int> indices;
    for (std::size_t i = from; i < to; ++i) {
        const RenderPipeline::DrawItem& item = items[i];
        const Mesh& m = *item.mesh;
        const std::size_t n = static_cast<std::size_t>(m.vertexCount());
        const int base = static_cast<int>(vertices.size());
        Color tint = item.material->color();
        tint.a *= std::clamp(1.0f - item.material->GetFloat("_transparency"), 0.0f, 1.0f);
        const bool hasNormals = m.normals().size() == n, hasUv = m.uv().size() == n, hasUv2 = m.uv2().size() == n,
                   hasColors = m.colors().size() == n;
        for (std::size_t k = 0; k < n; ++k) {
            vertices.push_back(item.objectToWorld.MultiplyPoint3x4(m.vertices()[k]));
            normals.push_back(hasNormals ? item.objectToWorld.MultiplyVector(m.normals()[k]).normalized()
                                         : Vector3(0, 0, -1));
            uv.push_back(hasUv ? m.uv()[k] : Vector2());
            uv2.push_back(hasUv2 ? m.uv2()[k] : Vector2());
            colors.push_back(hasColors ? m.colors()[k] * tint : tint);
        }
        const std::vector<int>& idx = m.GetIndices(topology);
        const std::size_t per = topology == MeshTopology::Triangles ? 3 : 2;
        const std::size_t usable = idx.size() - idx.size() % per;
        for (std::size_t k = 0; k < usable; ++k) indices.push_back(base + idx[k]);
    }
    Mesh& mesh = batchMesh(batchIndex);
    mesh.set_vertices(std::move(vertices));
    mesh.set_normals(std::move(normals));
    mesh.set_uv(std::move(uv));
    mesh.set_uv2(std::move(uv2));
    mesh.set_colors(std::move(colors));
    mesh.SetIndices({}, topology == MeshTopology::Triangles ? MeshTopology::Lines : MeshTopology::Triangles);
    mesh.SetIndices(std::move(indices), topology);

    Material& material = *items[from].material;
    Shader& shader = *material.shader();
    if (!material.SetPass(0)) return;
    setMatrix(shader, 0, "tav_MatrixMVP", viewProjection);
    setMatrix(shader, 0, "tav_ObjectToWorld", Matrix4x4::identity());
    setMatrix(shader, 0, "tav_WorldToView", view);
    // Colour and transparency are in the vertices now.
    if (const Shader::Uniform u = shader.uniform(0, "_Color"); u.location >= 0) glUniform4f(u.location, 1, 1, 1, 1);
    if (const Shader::Uniform u = shader.uniform(0, "_transparency"); u.location >= 0) glUniform1f(u.location, 0);
    if (mesh.Draw()) ++g_current.drawCalls;
}

} // namespace

kpl::DelegateToken RenderPipeline::Install(World& world) {
    return world.onFrameStage(EFrameStage::Render) += [] {
        if (GraphicsDevice::isReady()) RenderFrame();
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
    const auto& all = MeshRenderer::All();
    for (std::size_t i = 0; i < all.size(); ++i) {
        MeshRenderer* r = all[i];
        SceneObject* obj = r->sceneObject();
        if (!obj || &obj->world() != world || r->isDestroyRequested() || !r->isActiveAndEnabled()) continue;
        if (!camera.DrawsLayer(obj->layer())) continue;
        Material* mat = r->sharedMaterial().get();
        if (!mat || mat->isDestroyed() || !mat->shader()) continue;
        MeshFilter* filter = obj->GetComponent<MeshFilter>();
        if (!filter || !filter->sharedMesh() || filter->sharedMesh()->vertexCount() == 0) continue;
        DrawItem item;
        item.renderer = r;
        item.mesh = filter->sharedMesh().get();
        item.material = mat;
        item.objectToWorld = obj->transform().localToWorldMatrix();
        const Vector3 centre = item.objectToWorld.MultiplyPoint3x4(item.mesh->bounds().center());
        const Vector3 d = centre - camPos;
        item.distance = ortho ? Vector3::Dot(d, camFwd) : d.magnitude();
        item.queue = mat->renderQueue();
        item.order = i;
        out.push_back(item);
    }
    std::stable_sort(out.begin(), out.end(), [](const DrawItem& a, const DrawItem& b) {
        const bool at = a.queue >= Material::kTransparentQueue, bt = b.queue >= Material::kTransparentQueue;
        if (at != bt) return !at;
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.distance != b.distance) return at ? a.distance > b.distance : a.distance < b.distance;
        return false;
    });
}

void RenderPipeline::RenderCamera(Camera& camera) {
    if (!GraphicsDevice::isReady() || !camera.sceneObject()) return;
    unsigned fbo = 0;
    if (const auto& target = camera.targetTexture()) {
        fbo = target->framebuffer();
        if (!fbo) return;
    }
    GraphicsDevice::BindFramebuffer(fbo);
    const Rect r = camera.pixelRect();
    const GLint x = static_cast<GLint>(std::lround(r.x)), y = static_cast<GLint>(std::lround(r.y));
    const GLsizei w = static_cast<GLsizei>(std::lround(r.width)), h = static_cast<GLsizei>(std::lround(r.height));
    if (w <= 0 || h <= 0) return;
    glViewport(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    clearTarget(camera);

    // Kept between frames so a large scene does not allocate its list every frame.
    static std::vector<DrawItem> items;
    CollectDrawList(camera, items);
    const Matrix4x4 view = camera.worldToCameraMatrix();
    const Matrix4x4 viewProjection = camera.projectionMatrix() * view;
    std::size_t batchIndex = 0;
    for (std::size_t i = 0; i < items.size();) {
        MeshTopology topology = MeshTopology::Triangles;
        if (batchable(items[i], topology)) {
            std::size_t j = i + 1;
            std::size_t total = static_cast<std::size_t>(items[i].mesh->vertexCount());
            MeshTopology next = topology;
            while (j < items.size() && batchable(items[j], next) && next == topology &&
                   total + static_cast<std::size_t>(items[j].mesh->vertexCount()) <= kMaxBatchVertices &&
                   items[j].material->BatchEquals(*items[i].material)) {
                total += static_cast<std::size_t>(items[j].mesh->vertexCount());
                ++j;
            }
            if (j - i >= 2) {
                drawBatch(items, i, j, topology, batchIndex++, view, viewProjection);
                i = j;
                continue;
            }
        }
        const DrawItem& item = items[i];
        Shader& shader = *item.material->shader();
        const Matrix4x4 mvp = viewProjection * item.objectToWorld;
        for (int pass = 0; pass < shader.passCount(); ++pass) {
            if (!item.material->SetPass(pass)) continue;
            setMatrix(shader, pass, "tav_MatrixMVP", mvp);
            setMatrix(shader, pass, "tav_ObjectToWorld", item.objectToWorld);
            setMatrix(shader, pass, "tav_WorldToView", view);
            if (item.mesh->Draw()) ++g_current.drawCalls;
        }
        ++i;
    }
    ++g_current.cameras;

    // What acts on the finished picture, still drawing into the camera's target.
    SceneObject* obj = camera.sceneObject();
    for (std::size_t i = 0; i < obj->componentCount(); ++i) {
        Component* c = obj->componentAt(i);
        if (auto* handler = dynamic_cast<IPostRenderHandler*>(c);
            handler && c->isActiveAndEnabled() && !c->isDestroyRequested()) {
            GraphicsDevice::BindFramebuffer(fbo);
            glViewport(x, y, w, h);
            handler->OnPostRender(camera);
        }
    }
    if (const auto& target = camera.targetTexture()) {
        for (std::size_t i = 0; i < obj->componentCount(); ++i) {
            Component* c = obj->componentAt(i);
            if (auto* e = dynamic_cast<IImageEffect*>(c); e && c->isActiveAndEnabled() && !c->isDestroyRequested())
                e->OnRenderImage(camera, *target);
        }
    }
    glDisable(GL_SCISSOR_TEST);
    GraphicsDevice::BindFramebuffer(0);
}

void RenderPipeline::RenderFrame(bool present) {
    IGraphicsBackend* backend = GraphicsDevice::backend();
    if (!backend) return;
    g_current = {};
    // A headless screen follows engine::Screen (a test turning the device, say).
    if (auto* headless = dynamic_cast<HeadlessContext*>(backend);
        headless && (headless->width() != Screen::width() || headless->height() != Screen::height()))
        headless->Resize(Screen::width(), Screen::height());
    // The screen starts black; cameras clear their own rectangles as they choose.
    GraphicsDevice::BindFramebuffer(0);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, backend->width(), backend->height());
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xff);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    const World* world = World::hasCurrent() ? &World::current() : nullptr;
    for (Camera* camera : Camera::allCameras())
        if (!world || &camera->sceneObject()->world() == world) RenderCamera(*camera);
    if (present) backend->Present();
    g_stats = g_current;
}

} // namespace engine
