/*
 * Renders a camera into a small texture shaped to the screen, and adds a blur and an alpha
 * component to the camera's object. onAwake builds the whole chain, Update swaps the texture for a
 * new one when the screen changes, and onDestroy takes the texture off the camera before freeing
 * it. The texture is handed out as a shared pointer, so whoever shows it must ask for it again
 * after an Update.
 */
#include "toolkit/core/kplGui3dCameraBlurProController.h"

#include "core/Console.h"
#include "engine/SceneObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dCameraBlurClearAlpha.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplSystem.h"

#include <exception>

using engine::Vector2;

// The item's window into a picture of the main GUI camera's view.
void kplGui3dCameraBlurProController::TextureBoundsOf(const kplIGui3dItem* item, Vector2& offset, Vector2& size) {
    // The whole picture is the answer set first, so a null item or a missing main camera still
    // leaves filled outputs.
    offset = Vector2(0, 0);
    size = Vector2(1, 1);
    auto* main = kpl::Stage::Gui::System::mainCamera();
    engine::Camera* cam = main ? main->camera() : nullptr;
    if (!item || !cam) return;
    const engine::Bounds b = item->bounds();
    const engine::Vector3 lo = cam->WorldToViewportPoint(b.min());
    const engine::Vector3 hi = cam->WorldToViewportPoint(b.max());
    // With corners at 0.25 and 0.75 in x, offset.x is 0.25 and size.x is 0.5. Nothing is clamped,
    // so an item partly outside the view gives a window that reaches outside the picture.
    offset = Vector2(lo.x, lo.y);
    size = Vector2(hi.x - lo.x, hi.y - lo.y);
}

kplGui3dCameraBlurProController::~kplGui3dCameraBlurProController() { detach(); }

Vector2 kplGui3dCameraBlurProController::TextureSize(int sampleSize) {
    const int w = kpl::Stage::kplSystem::width(), h = kpl::Stage::kplSystem::height();
    // Without a screen the picture is square rather than divided by zero.
    int height = sampleSize;
    if (w > 0 && h > 0) {
        const float aspect = static_cast<float>(w) / static_cast<float>(h);
        // A width of 128 on a 1366 x 768 screen: the aspect is about 1.779, the quotient about
        // 71.97, and the cast truncates it to 71.
        height = static_cast<int>(static_cast<float>(sampleSize) / aspect);
    }
    if (height < 1) height = 1;
    if (height > engine::RenderTexture::kMaxSide) height = engine::RenderTexture::kMaxSide;
    return Vector2(static_cast<float>(sampleSize), static_cast<float>(height));
}

void kplGui3dCameraBlurProController::MatchScreen(engine::Camera& camera) {
    const int w = kpl::Stage::kplSystem::width(), h = kpl::Stage::kplSystem::height();
    if (w > 0 && h > 0)
        camera.set_aspect(static_cast<float>(w) / static_cast<float>(h));
    else
        camera.ResetAspect();
}

kplGui3dCameraBlurClearAlpha* kplGui3dCameraBlurProController::clearAlpha() const {
    // The handle holds a base Component, as the header only forward-declares this type; the cast
    // is valid because onAwake stores nothing else in it.
    return static_cast<kplGui3dCameraBlurClearAlpha*>(m_clearAlpha.get());
}

void kplGui3dCameraBlurProController::ComputeTextureBounds(const kplIGui3dItem* item, Vector2& offset,
                                                           Vector2& size) const {
    TextureBoundsOf(item, offset, size);
}

void kplGui3dCameraBlurProController::onAwake(engine::Component* behaviour) {
    try {
        m_behaviour = behaviour;
        engine::SceneObject* obj = behaviour->sceneObject();
        m_camera = obj->GetComponent<engine::Camera>();
        engine::Camera* cam = m_camera.get();
        // Thrown before a texture or component is made, so a missing camera leaves only a log line
        // and an empty controller.
        if (!cam) throw std::runtime_error("kplGui3dCameraBlurPro needs a camera on its object");
        const Vector2 s = TextureSize(m_sampleSize);
        m_renderTexture = engine::RenderTexture::Create(static_cast<int>(s.x), static_cast<int>(s.y), 24);
        cam->set_targetTexture(m_renderTexture);
        MatchScreen(*cam);

        auto* blur = obj->AddComponent<engine::BlurEffect>();
        m_blur = blur;
        blur->set_enabled(false);
        blur->set_shader(engine::Shader::Find(kBlurShader));
        blur->set_enabled(true);
        blur->set_downsample(1);
        blur->set_blurSize(2.0f);
        blur->set_blurIterations(1);
        blur->set_blurType(engine::BlurEffect::BlurType::StandardGauss);

        // The handler captures this, so the connection must be reset before the controller goes;
        // detach does that from both onDestroy and the destructor.
        m_screenConnection = kpl::Stage::kplSystem::onScreenChangedCallback().Connect([this] { onScreenChange(); });

        auto* clear = obj->AddComponent<kplGui3dCameraBlurClearAlpha>();
        clear->alpha = 1;
        m_clearAlpha = clear;
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("kplGui3dCameraBlurPro: ") + e.what());
    }
}

void kplGui3dCameraBlurProController::onScreenChange() { Update(); }

void kplGui3dCameraBlurProController::drop_texture() {
    if (!m_renderTexture) return;
    // Destroys the texture itself and not just this reference, so others who still hold the shared
    // pointer are left with a destroyed texture.
    m_renderTexture->Release();
    m_renderTexture->Destroy();
    m_renderTexture.reset();
}

void kplGui3dCameraBlurProController::Update() {
    try {
        engine::Camera* cam = m_camera.get();
        if (!cam) return;
        // The camera is off and has no target before the old texture goes, so it never points at a
        // destroyed one.
        cam->set_enabled(false);
        cam->set_targetTexture(nullptr);
        drop_texture();
        const Vector2 s = TextureSize(m_sampleSize);
        m_renderTexture = engine::RenderTexture::Create(static_cast<int>(s.x), static_cast<int>(s.y), 24);
        m_renderTexture->Create();
        cam->set_targetTexture(m_renderTexture);
        MatchScreen(*cam);
        cam->set_enabled(true);
    } catch (...) {
        // a failed rebuild leaves the camera as it is
    }
}

void kplGui3dCameraBlurProController::detach() { m_screenConnection.Reset(); }

void kplGui3dCameraBlurProController::onDestroy() {
    // Disconnecting first means no screen change can build a new texture during the teardown.
    detach();
    if (engine::Camera* cam = m_camera.get()) {
        cam->set_enabled(false);
        cam->set_targetTexture(nullptr);
    }
    if (engine::BlurEffect* blur = m_blur.get()) blur->set_enabled(false);
    drop_texture();
}
