#include "toolkit/core/kplSelectionManager.h"

#include "engine/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "toolkit/core/kplGuiViewport.h"
#include "toolkit/core/kplHIDManager.h"
#include "toolkit/core/kplSelectable.h"

#include <algorithm>

namespace {

kplSelectionManager::SceneCameraTest& SceneTest() {
    static kplSelectionManager::SceneCameraTest test;
    return test;
}

bool CastThrough(const engine::Camera& camera, const engine::Vector2& pixel, engine::RaycastHit& hit) {
    engine::SceneObject* obj = camera.sceneObject();
    if (!obj || !obj->active()) return false;
    return engine::Physics::RaycastFromCamera(camera, pixel, hit);
}

} // namespace

void kplSelectionManager::SetSceneCameraTest(SceneCameraTest test) { SceneTest() = std::move(test); }

engine::Camera* kplSelectionManager::ownCamera() const { return GetComponent<engine::Camera>(); }

void kplSelectionManager::kplRegisterViewport(engine::Camera* camera) {
    if (!camera) return;
    m_listViewport.emplace_back(camera);
    std::stable_sort(m_listViewport.begin(), m_listViewport.end(), [](const auto& a, const auto& b) {
        const float da = a ? a->depth() : 0.0f, db = b ? b->depth() : 0.0f;
        return da > db;
    });
}

void kplSelectionManager::kplRegisterViewport(kplGuiViewport* viewport) {
    if (viewport) kplRegisterViewport(viewport->kplCamera());
}

void kplSelectionManager::kplUnRegisterViewport(engine::Camera* camera) {
    auto it = std::find_if(m_listViewport.begin(), m_listViewport.end(),
                           [camera](const auto& h) { return h.get() == camera; });
    if (it != m_listViewport.end()) m_listViewport.erase(it);
}

void kplSelectionManager::kplUnRegisterViewport(kplGuiViewport* viewport) {
    if (viewport) kplUnRegisterViewport(viewport->kplCamera());
}

std::vector<engine::Camera*> kplSelectionManager::registeredViewports() const {
    std::vector<engine::Camera*> out;
    for (const auto& h : m_listViewport)
        if (auto* c = h.get()) out.push_back(c);
    return out;
}

void kplSelectionManager::kplDispacthStatus(int touchCount, int phase, const engine::Vector2& pixelPosition) {
    m_queueEvents.push_back(DispatchData{touchCount, phase, pixelPosition});
}

bool kplSelectionManager::kplGetFirstObjectUnderScreen(const engine::Vector2& pixelPosition,
                                                       engine::RaycastHit& hitInfo) const {
    engine::RaycastHit hit;
    if (hit_test(pixelPosition, hit)) {
        hitInfo = hit;
        return true;
    }
    hitInfo = {};
    return false;
}

bool kplSelectionManager::hit_test(const engine::Vector2& pixel, engine::RaycastHit& hit) const {
    engine::Camera* own = ownCamera();
    for (const auto& h : m_listViewport) {
        engine::Camera* cam = h.get();
        if (!cam) continue;
        engine::RaycastHit found;
        if (!CastThrough(*cam, pixel, found)) continue;
        // GUI objects of this manager's camera drawn over the 3D scene win over the
        // scene objects behind them.
        if (own && own != cam && SceneTest() && SceneTest()(*cam) && cam->depth() < own->depth()) {
            engine::RaycastHit front;
            if (CastThrough(*own, pixel, front)) found = front;
        }
        hit = found;
        return true;
    }
    if (own && CastThrough(*own, pixel, hit)) return true;
    return false;
}

void kplSelectionManager::OnUpdate() {
    if (m_queueEvents.empty()) {
        frame_step(kplHIDManager::touchCount(), static_cast<int>(kplHIDManager::phase()), kplHIDManager::position(),
                   true);
        return;
    }
    while (!m_queueEvents.empty()) {
        const DispatchData d = m_queueEvents.front();
        m_queueEvents.pop_front();
        frame_step(d.touchCount, d.phase, d.pixelPosition, false);
    }
}

void kplSelectionManager::frame_step(int touchCount, int phase, const engine::Vector2& pixel, bool polled) {
    const bool pressed = touchCount > 0;
    // A pointer that neither moved nor changed and is not pressed finds what it found
    // before: no ray is cast (what it is over stays as the last cast saw it).
    bool cast = !polled || pressed;
    if (polled) {
        cast = cast || !m_polled || touchCount != m_lastTouchCount || phase != m_lastPhase || !(pixel == m_lastPixel);
        m_polled = true;
        m_lastTouchCount = touchCount;
        m_lastPhase = phase;
        m_lastPixel = pixel;
    }
    engine::RaycastHit hit;
    const bool hitSomething = cast && hit_test(pixel, hit);
    if (hitSomething) {
        m_hitInfo = hit;
        m_onHitCallback(hit);
        m_overObject = hit.sceneObject();
    }

    if (!m_currObject) {
        if (m_captured) {
            // The captured object was destroyed during the press: the press is over.
            m_captured = false;
            m_userInteracting = false;
        }
        if (!pressed || !hitSomething) return;
        engine::SceneObject* obj = hit.sceneObject();
        if (!obj || !obj->GetComponent<kplSelectable>()) return;
        m_currObject = obj;
        m_captured = true;
        m_userInteracting = true;
        deliver(EState::Down);
        return;
    }

    if (!pressed) {
        deliver(EState::Up);
        m_userInteracting = false;
        m_currObject = nullptr;
        m_captured = false;
    } else if (phase == 1) {
        deliver(EState::Drag);
    } else if (phase == 2) {
        deliver(EState::DragIdle);
    }
}

void kplSelectionManager::deliver(EState state) {
    auto make = [this](EState s) {
        auto d = std::make_shared<SelectionData>();
        d->selectionManager = this;
        d->camera = ownCamera();
        d->eState = s;
        d->objectOver = m_overObject.get();
        return SelectionDataPtr(std::move(d));
    };
    engine::Handle<engine::SceneObject> target = m_currObject;
    if (!target) return;
    SelectionDataPtr record = make(state);
    if (state != EState::Up && m_previousObject.get() != target.get()) {
        if (auto* prev = m_previousObject.get()) {
            SelectionDataPtr lost = make(EState::LostFocus);
            if (auto* sel = prev->GetComponent<kplSelectable>()) sel->kplOnSelctionManager(lost);
            m_onSelectionManageCallBack(lost);
        }
        m_previousObject = target;
    }
    if (auto* obj = target.get())
        if (auto* sel = obj->GetComponent<kplSelectable>()) sel->kplOnSelctionManager(record);
    m_onSelectionManageCallBack(record);
}

std::string ToString(kplSelectionManager::EState state) {
    using E = kplSelectionManager::EState;
    switch (state) {
    case E::Init: return "Init";
    case E::Up: return "Up";
    case E::Down: return "Down";
    case E::Over: return "Over";
    case E::Move: return "Move";
    case E::Stationary: return "Stationary";
    case E::LostFocus: return "LostFocus";
    case E::Drag: return "Drag";
    case E::DragIdle: return "DragIdle";
    }
    return std::to_string(static_cast<int>(state));
}
