/*
 * Pointer input becomes selection records here. OnUpdate feeds frame_step either the queued events
 * or, when none wait, the polled pointer; frame_step finds the object with hit_test, captures it
 * on a press and passes each state on to deliver. In polled frames on a touch screen
 * finger_presses_step runs first and tracks further fingers in m_fingerPresses, sending their
 * records through deliver_to. Captured, previous and hovered objects are held by handles, because
 * a receiver may destroy them during a delivery, so code that runs after a callback has to ask the
 * handle again.
 */
#include "toolkit/core/kplSelectionManager.h"

#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "toolkit/core/kplGuiViewport.h"
#include "toolkit/core/kplHIDManager.h"
#include "toolkit/core/kplSelectable.h"
#include "toolkit/core/kplSystem.h"

#include <algorithm>

namespace {

// Built on the first call, so a library may install its test during static initialisation whatever
// the order. It starts empty, and calling an empty std::function throws, so hit_test checks it
// before the call.
kplSelectionManager::SceneCameraTest& SceneTest() {
    static kplSelectionManager::SceneCameraTest test;
    return test;
}

// A camera without an object, or with an inactive one, counts as a miss, and hit is left as it
// was.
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
    // The sort is stable, so cameras of equal depth stay in the order they were registered: depths
    // 2, 5, 2 become 5, 2, 2. A camera destroyed meanwhile sorts as depth 0. Depths are read only
    // here, so a later change of depth reorders the walk at the next registration.
    std::stable_sort(m_listViewport.begin(), m_listViewport.end(), [](const auto& a, const auto& b) {
        const float da = a ? a->depth() : 0.0f, db = b ? b->depth() : 0.0f;
        return da > db;
    });
}

void kplSelectionManager::kplRegisterViewport(kplGuiViewport* viewport) {
    if (viewport) kplRegisterViewport(viewport->kplCamera());
}

void kplSelectionManager::kplUnRegisterViewport(engine::Camera* camera) {
    // Removes one entry only: a camera registered twice needs two calls to leave the walk.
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
    // A miss clears the caller's hit, so no result of an earlier query stays in it.
    hitInfo = {};
    return false;
}

bool kplSelectionManager::hit_test(const engine::Vector2& pixel, engine::RaycastHit& hit) const {
    engine::Camera* own = ownCamera();
    // The first camera with a hit decides, so the depth order of the list is the picking order.
    // Destroyed cameras stay in the list as empty handles and are skipped.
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
    // The own camera need not be registered: it is tried last, when no registered camera hit
    // anything.
    if (own && CastThrough(*own, pixel, hit)) return true;
    return false;
}

void kplSelectionManager::OnUpdate() {
    if (m_queueEvents.empty()) {
        // This has to come before frame_step: a lifted primary finger must end its press before
        // the merged pointer is read, and held_by_finger_press must already know this frame's
        // fingers.
        if (kpl::Stage::kplSystem::isTouch()) finger_presses_step();
        frame_step(kplHIDManager::touchCount(), static_cast<int>(kplHIDManager::phase()), kplHIDManager::position(),
                   true);
        return;
    }
    while (!m_queueEvents.empty()) {
        // The event is copied and popped before its step, so a receiver may queue another one
        // meanwhile; the loop then handles that one in this same frame.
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
        // The first polled frame casts because m_polled is still false. Queued events bypass this
        // memory, so they do not affect what the next polled frame compares with.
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
        // Changes only on a hit, so a press dragged over empty space keeps reporting the last
        // object hit as objectOver.
        m_overObject = hit.sceneObject();
    }

    if (!m_currObject) {
        if (m_captured) {
            // The captured object was destroyed during the press: the press is over.
            m_captured = false;
            m_userInteracting = false;
        }
        // The phase is not asked, so a pointer pressed over nothing that slides onto a selectable
        // starts its press there. After a captured object was destroyed, a pointer still held can
        // likewise capture the next one at once.
        if (!pressed || !hitSomething) return;
        const bool touch = polled && kpl::Stage::kplSystem::isTouch();
        const int finger = touch ? kplHIDManager::touchIDs()[0] : -1;
        // a finger held by its own press (it went down beside another) starts no second one
        if (touch && held_by_finger_press(finger)) return;
        engine::SceneObject* obj = hit.sceneObject();
        if (!obj || !obj->GetComponent<kplSelectable>()) return;
        m_currObject = obj;
        m_captured = true;
        m_primaryFinger = finger;
        m_userInteracting = true;
        // The capture is stored before the delivery, so receivers of Down already see the object
        // in kplCurrentObject.
        deliver(EState::Down);
        return;
    }

    if (!pressed) {
        // Up goes out before the capture is cleared, since deliver takes its target from
        // m_currObject.
        deliver(EState::Up);
        m_userInteracting = false;
        m_currObject = nullptr;
        m_captured = false;
        m_primaryFinger = -1;
    } else if (phase == 1) {
        // Drag is 40, which is Down 8 plus Move 32, so HasFlag(state, Down) holds during a drag
        // too. A press held with a phase other than 1 or 2 delivers nothing in that step.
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
    // A copy of the handle: a receiver may change m_currObject or destroy the object, so the
    // target is fixed here and asked again before its own delivery.
    engine::Handle<engine::SceneObject> target = m_currObject;
    if (!target) return;
    SelectionDataPtr record = make(state);
    // The previous object outlives its release. Press A, release, press B: A gets LostFocus, then
    // B gets Down. Pressing A again instead sends no LostFocus, and a destroyed A is passed over.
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

bool kplSelectionManager::held_by_finger_press(int finger) const {
    return std::any_of(m_fingerPresses.begin(), m_fingerPresses.end(),
                       [finger](const FingerPress& f) { return f.finger == finger; });
}

void kplSelectionManager::finger_presses_step() {
    const std::vector<engine::Touch>& touches = engine::Input::touches();
    const auto find = [&touches](int finger) -> const engine::Touch* {
        for (const engine::Touch& t : touches)
            if (t.fingerId == finger) return &t;
        return nullptr;
    };

    // The manager's own press ends when its finger is lifted, also while others stay down
    // (the merged pointer then follows another finger). With no finger left the frame's
    // own step releases it, as for the mouse.
    if (m_captured && m_primaryFinger >= 0 && !touches.empty() && !find(m_primaryFinger)) {
        if (m_currObject) deliver(EState::Up);
        m_userInteracting = false;
        m_currObject = nullptr;
        m_captured = false;
        m_primaryFinger = -1;
    }

    // the presses of lifted fingers end where the finger was last seen
    for (std::size_t i = 0; i < m_fingerPresses.size();) {
        if (const engine::Touch* t = find(m_fingerPresses[i].finger)) {
            m_fingerPresses[i].pixel = t->position;
            ++i;
            continue;
        }
        // Copied and erased first, so the press is no longer listed when its receivers run. If its
        // object is gone, no Up is sent.
        const FingerPress ended = m_fingerPresses[i];
        m_fingerPresses.erase(m_fingerPresses.begin() + static_cast<std::ptrdiff_t>(i));
        if (engine::SceneObject* obj = ended.object.get()) {
            engine::RaycastHit hit;
            deliver_to(obj, EState::Up, hit_test(ended.pixel, hit) ? hit.sceneObject() : nullptr);
        }
    }

    // a further finger going down presses what is under it (the first touch is the
    // merged pointer's)
    for (std::size_t i = 1; i < touches.size(); ++i) {
        const engine::Touch t = touches[i];
        if (t.phase != engine::TouchPhase::Began) continue;
        // One finger holds at most one press, either the manager's own or an entry in the list.
        if ((m_captured && t.fingerId == m_primaryFinger) || held_by_finger_press(t.fingerId)) continue;
        engine::RaycastHit hit;
        if (!hit_test(t.position, hit)) continue;
        engine::SceneObject* obj = hit.sceneObject();
        if (!obj || !obj->GetComponent<kplSelectable>()) continue;
        m_fingerPresses.push_back(FingerPress{t.fingerId, obj, t.position});
        deliver_to(obj, EState::Down, obj);
    }
}

// Works beside deliver without touching the current, previous or hovered object, so a further
// finger's press causes no LostFocus. The receiver finds its object in pressedObject instead.
void kplSelectionManager::deliver_to(engine::SceneObject* target, EState state, engine::SceneObject* over) {
    auto d = std::make_shared<SelectionData>();
    d->selectionManager = this;
    d->camera = ownCamera();
    d->eState = state;
    d->objectOver = over;
    d->pressedObject = target;
    const SelectionDataPtr record(std::move(d));
    engine::Handle<engine::SceneObject> handle(target);
    if (auto* obj = handle.get())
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
    // Combined flags without a name of their own come out as a number: Up and Down together give
    // "12".
    return std::to_string(static_cast<int>(state));
}
