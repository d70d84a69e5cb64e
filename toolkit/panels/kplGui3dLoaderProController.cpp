#include "toolkit/panels/kplGui3dLoaderProController.h"

#include "engine/Component.h"
#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <cmath>

using engine::Vector3;

namespace {
constexpr const char* kClip = "co_clip";
constexpr const char* kTimeout = "co_timeout";
// The pulse repeats every two turns, so the angle is kept within them.
constexpr float kPulsePeriod = 720;
} // namespace

kplGui3dLoaderProController::kplGui3dLoaderProController() = default;
kplGui3dLoaderProController::~kplGui3dLoaderProController() = default;

void kplGui3dLoaderProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;

    m_baseItem = kplGui3dPanelParts::CreateItem(
        *obj, this,
        {.label = &m_textItem,
         .layout = [this] { update_presentation(); },
         .layer = [this](int layer) { kplGui3dPanelParts::MoveToLayer(picture(), layer); },
         .transparency =
             [this](float t) {
                 if (kplIGui3dItem* p = picture()) p->set_transparency(t);
             }});
    m_baseItem->onActiveCallback() += [this](kplIGui3dItem*) { co_Start(); };
    m_baseItem->onWillbeDeactivatedCallback() += [this](kplIGui3dItem*) { co_Stop(); };

    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (kplIGui3dMesh* mesh = m_baseItem->mesh()) {
        if (skin) mesh->set_color(skin->backgroundColor());
        mesh->set_isTrasparent(true);
    }

    m_textItem = kplGui3dPanelParts::CreateLabel(*obj, "", -0.003f);
    m_zHeight = -0.003f;

    m_loader = kplGui3dPanelParts::CreatePicture(*obj, "_loader", -0.001f);
    if (kplIGui3dMesh* mesh = picture() ? picture()->mesh() : nullptr) {
        if (skin) {
            mesh->set_texture(skin->loaderTexture());
            mesh->set_color(skin->alertColor());
        }
    }
}

void kplGui3dLoaderProController::onDestroy() {
    co_Stop();
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dLoaderProController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dLoaderProController::text() const { return m_textItem.get(); }

kplIGui3dItem* kplGui3dLoaderProController::picture() const {
    kplIGui3dButtonProController* p = m_loader.get();
    return p ? p->item() : nullptr;
}

engine::Color kplGui3dLoaderProController::color() const {
    kplIGui3dItem* p = picture();
    return p && p->mesh() ? p->mesh()->color() : engine::Color{0, 0, 0, 0};
}

void kplGui3dLoaderProController::set_color(const engine::Color& color) {
    if (kplIGui3dItem* p = picture(); p && p->mesh()) p->mesh()->set_color(color);
}

std::string kplGui3dLoaderProController::message() const { return m_textItem ? m_textItem->text() : std::string(); }

void kplGui3dLoaderProController::set_message(const std::string& message) {
    if (!m_textItem) return;
    m_textItem->set_text(message);
    m_textItem->Update();
}

// ---- layout

void kplGui3dLoaderProController::update_presentation() {
    if (!m_baseItem) return;
    const Vector3 size = m_baseItem->size();
    if (m_textItem) {
        m_textItem->set_containerSize(size);
        m_textItem->Update();
    }
    kplIGui3dItem* p = picture();
    if (!p) return;
    // a square of the smaller side in the middle (a loader without an area keeps the
    // picture unscaled)
    Vector3 scale{1, 1, 1};
    if (size.x > 0 && size.y > 0) {
        const float a = size.x / size.y;
        scale = a >= 1 ? Vector3{1 / a, 1, 1} : Vector3{1, a, 1};
    }
    if (kplIGui3dMesh* mesh = p->mesh()) mesh->set_scale(scale);
    p->set_size(size);
    if (kplIGui3dMesh* mesh = p->mesh()) mesh->Update();
    engine::Transform* t = p->transform();
    t->set_localRotation(engine::Quaternion::identity());
    t->set_localPosition({0, 0, t->localPosition().z});
    m_axis = t->forward();
}

// ---- turning

void kplGui3dLoaderProController::co_Start() {
    engine::Component* shell = m_behaviour.get();
    if (!shell) return;
    shell->StopRoutine(kClip);
    if (shell->sceneObject() && shell->sceneObject()->activeInHierarchy()) shell->StartRoutine(kClip, co_clip());
}

void kplGui3dLoaderProController::co_Stop() {
    if (engine::Component* shell = m_behaviour.get()) shell->StopRoutine(kClip);
}

engine::Routine kplGui3dLoaderProController::co_clip() {
    co_ResetLoader();
    co_UpdateLoader();
    for (;;) {
        co_await engine::NextFrame{};
        co_UpdateLoader();
    }
}

void kplGui3dLoaderProController::co_ResetLoader() {
    kplIGui3dItem* p = picture();
    if (!p) return;
    engine::Transform* t = p->transform();
    t->set_localRotation(engine::Quaternion::identity());
    t->set_localPosition({0, 0, t->localPosition().z});
    m_axis = t->forward();
    m_angleStep = 0;
    if (kplIGui3dMesh* mesh = p->mesh()) {
        engine::Color c = mesh->color();
        c.a = 1;
        mesh->set_color(c);
    }
}

void kplGui3dLoaderProController::co_UpdateLoader() {
    kplIGui3dItem* p = picture();
    if (!p || !m_baseItem) return;
    engine::Transform* t = p->transform();
    t->set_localPosition({0, 0, t->localPosition().z});
    t->set_localRotation(engine::Quaternion::identity());
    m_axis = t->forward();
    // the frame's time rather than the measured frame rate, which is 0 for a frame
    // longer than a second
    m_angleStep = std::fmod(m_angleStep + m_speed * engine::Time::unscaledDeltaTime(), kPulsePeriod);
    t->RotateAround(m_baseItem->bounds().center(), m_axis, -m_angleStep);
    if (kplIGui3dMesh* mesh = p->mesh()) {
        const float q = t->localRotation().z;
        const float blend = (q + 1) * 0.5f;
        engine::Color c = mesh->color();
        c.a = 1 + (0.25f - 1) * blend;
        mesh->set_color(c);
    }
}

// ---- time-out

void kplGui3dLoaderProController::SetTimeout(float seconds) {
    co_StopTimeout();
    if (engine::Component* shell = m_behaviour.get()) shell->StartRoutine(kTimeout, co_timeout(seconds));
}

void kplGui3dLoaderProController::co_StopTimeout() {
    if (engine::Component* shell = m_behaviour.get()) shell->StopRoutine(kTimeout);
}

engine::Routine kplGui3dLoaderProController::co_timeout(float seconds) {
    co_await engine::WaitSeconds{seconds};
    m_onTimeoutCallback(this);
}
