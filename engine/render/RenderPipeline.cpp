#include "engine/render/RenderPipeline.h"

#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "platform/EngineLog.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

RenderPipeline::FrameStats g_stats;
RenderPipeline::FrameStats g_current;

void setMatrix(Shader& shader, int pass, const char* name, const Matrix4x4& m)
{
    const Shader::Uniform u = shader.uniform(pass, name);
    if (u.location >= 0) glUniformMatrix4fv(u.location, 1, GL_FALSE, &m.m[0][0]);
}

void clearTarget(const Camera& camera)
{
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

} // namespace

World::HookId RenderPipeline::Install(World& world)
{
    return world.AddHook(EFrameStage::Render, [] {
        if (GraphicsDevice::isReady()) RenderFrame();
    });
}

RenderPipeline::FrameStats RenderPipeline::lastFrame()
{
    return g_stats;
}

void RenderPipeline::CollectDrawList(const Camera& camera, std::vector<DrawItem>& out)
{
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

void RenderPipeline::RenderCamera(Camera& camera)
{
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
    for (const DrawItem& item : items) {
        Shader& shader = *item.material->shader();
        const Matrix4x4 mvp = viewProjection * item.objectToWorld;
        for (int pass = 0; pass < shader.passCount(); ++pass) {
            if (!item.material->SetPass(pass)) continue;
            setMatrix(shader, pass, "tav_MatrixMVP", mvp);
            setMatrix(shader, pass, "tav_ObjectToWorld", item.objectToWorld);
            setMatrix(shader, pass, "tav_WorldToView", view);
            if (item.mesh->Draw()) ++g_current.drawCalls;
        }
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

void RenderPipeline::RenderFrame(bool present)
{
    IGraphicsBackend* backend = GraphicsDevice::backend();
    if (!backend) return;
    g_current = {};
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
