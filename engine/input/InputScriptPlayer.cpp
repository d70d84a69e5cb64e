/*
 * Feeds the steps of a script into Input as frames go by, keeping its place between calls.
 * BeginFrame first posts the releases held over from earlier frames, then runs steps from m_next
 * on until one isn't due or a wait isn't met. A met wait moves m_base to the current frame. Steps
 * on an object look it up when they run and aim at its ScreenCentre. TakeScreenshots has to be
 * called before the next BeginFrame, which clears the list.
 */
#include "engine/input/InputScriptPlayer.h"

#include "engine/Application.h"
#include "engine/Bounds.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/TextMesh.h"

#include <algorithm>

namespace engine {

namespace {

// The box around the enabled components of type T of the object and its active
// children; false when there is none. `layer` is the layer of the first one's object.
template <class T>
bool BoxOf(const SceneObject& object, Bounds& box, int& layer) {
    // box and layer are first written at an enabled component, so a false result leaves the
    // caller's values alone; ScreenCentre relies on that to keep the object's own layer.
    bool any = false;
    for (T* c : object.GetComponentsInChildren<T>()) {
        if (!c->isActiveAndEnabled()) continue;
        const Bounds b = c->bounds();
        if (!any) {
            box = b;
            layer = c->sceneObject()->layer();
            any = true;
        } else {
            box.Encapsulate(b);
        }
    }
    return any;
}

// Whether an active object's enabled text mesh shows `text`.
bool Shows(const World& world, const std::string& text) {
    for (const SceneObject* object : world.objects()) {
        if (!object->activeInHierarchy() || object->isDestroyRequested()) continue;
        for (const TextMesh* mesh : object->GetComponents<TextMesh>())
            if (mesh->isActiveAndEnabled() && mesh->text() == text) return true;
    }
    return false;
}

} // namespace

InputScriptPlayer::InputScriptPlayer(std::shared_ptr<const InputScript> script) : m_script(std::move(script)) {}

std::optional<Vector2> InputScriptPlayer::ScreenCentre(const SceneObject& object) {
    Bounds box;
    int layer = object.layer();
    if (!BoxOf<BoxCollider>(object, box, layer) && !BoxOf<MeshRenderer>(object, box, layer))
        box = Bounds(object.transform().position(), Vector3::zero());
    const Camera* camera = nullptr;
    for (Camera* c : Camera::allCameras()) // by depth: the last one draws on top
        if (!c->targetTexture() && c->DrawsLayer(layer)) camera = c;
    if (!camera) return std::nullopt;
    const Vector3 p = camera->WorldToScreenPoint(box.center());
    return Vector2(p.x, p.y);
}

void InputScriptPlayer::Post(const InputEvent& e) {
    using K = InputEvent::Kind;
    // Finger and wheel events leave m_pointer alone, so a wheel step without a position that
    // follows a tap still turns where the last mouse event was.
    if (e.kind == K::MouseMove || e.kind == K::MouseDown || e.kind == K::MouseUp) m_pointer = e.position;
    Input::Post(e);
}

void InputScriptPlayer::BeginFrame(const World& world, long frame) {
    m_screenshots.clear();
    // Events held over from earlier frames (the second half of a tap), in order.
    for (auto it = m_later.begin(); it != m_later.end();) {
        // With `<=` a release due in frame 6 still goes out if the next call is for frame 8. It
        // goes before this frame's steps, so a tap on one object ends before the next begins.
        if (it->first <= frame) {
            Post(it->second);
            it = m_later.erase(it);
        } else {
            ++it;
        }
    }
    if (!m_script) return;
    const auto& steps = m_script->steps();
    using Kind = InputScript::Step::Kind;
    while (m_next < steps.size()) {
        const InputScript::Step& step = steps[m_next];
        // Steps are sorted between waits, so nothing behind the first one not yet due may run.
        // With m_base 40, a step numbered 3 runs in frame 43.
        if (m_base + step.frame > frame) break;
        if (step.kind == Kind::Wait) {
            m_waiting = true;
            // Leaving the loop without moving m_next makes the next call test this same wait
            // again.
            if (!world.Find(step.target)) break;
            m_waiting = false;
            m_base = frame;
            Log::Info("input script: '" + step.target + "' is active in frame " + std::to_string(frame));
        } else if (step.kind == Kind::WaitGone) {
            m_waiting = true;
            if (world.Find(step.target)) break;
            m_waiting = false;
            m_base = frame;
            Log::Info("input script: '" + step.target + "' is gone in frame " + std::to_string(frame));
        } else if (step.kind == Kind::WaitText) {
            m_waiting = true;
            if (!Shows(world, step.target)) break;
            m_waiting = false;
            m_base = frame;
            Log::Info("input script: '" + step.target + "' is shown in frame " + std::to_string(frame));
        } else if (step.kind == Kind::WaitStill) {
            // Forgets the place an earlier wait saw, so the first look can't pass and the wait
            // needs at least two frames. With x at 9, 10 and 10 in frames 30 to 32 it ends in 32.
            // A frame without the object clears m_lastPlace too, and the comparison starts over.
            if (!m_waiting) m_lastPlace.reset();
            m_waiting = true;
            const SceneObject* object = world.Find(step.target);
            const std::optional<Vector3> place =
                object ? std::optional<Vector3>(object->transform().position()) : std::nullopt;
            // exactly: the last frames of an easing move by less than Vector3's tolerance
            const bool still = place && m_lastPlace && place->x == m_lastPlace->x && place->y == m_lastPlace->y &&
                               place->z == m_lastPlace->z;
            m_lastPlace = place;
            if (!still) break;
            m_waiting = false;
            m_base = frame;
            Log::Info("input script: '" + step.target + "' is still in frame " + std::to_string(frame));
        } else if (step.kind == Kind::Quit) {
            Log::Info("input script: quit in frame " + std::to_string(frame));
            // The loop goes on, so steps after the quit that are due in this frame still run.
            Application::RequestQuit();
        } else if (step.kind == Kind::Event) {
            InputEvent e = step.event;
            if (step.atPointer) e.position = m_pointer;
            Post(e);
        } else if (step.kind == Kind::TapObject || step.kind == Kind::ClickObject || step.kind == Kind::PressObject ||
                   step.kind == Kind::ReleaseObject) {
            const bool tap = step.kind == Kind::TapObject;
            const char* what = tap                              ? "tap"
                               : step.kind == Kind::ClickObject ? "click"
                               : step.kind == Kind::PressObject ? "press"
                                                                : "release";
            const SceneObject* object = world.Find(step.target);
            const std::optional<Vector2> at = object ? ScreenCentre(*object) : std::nullopt;
            // The step isn't tried again: it is logged and passed over, so a script that needs the
            // object has to wait for it first.
            if (!at) {
                Log::Warning(std::string("input script: no ") + what + " in frame " + std::to_string(frame) + ": '" +
                             step.target + "' is " + (object ? "drawn by no screen camera" : "not active"));
            } else if (step.kind == Kind::PressObject || step.kind == Kind::ReleaseObject) {
                // Nothing is held over here. The release is a step of its own that looks the
                // object up again, so if it has moved meanwhile the pointer moves there with the
                // button down.
                InputEvent e;
                e.position = *at;
                e.kind = InputEvent::Kind::MouseMove;
                Post(e);
                e.kind = step.kind == Kind::PressObject ? InputEvent::Kind::MouseDown : InputEvent::Kind::MouseUp;
                Post(e);
            } else {
                InputEvent down;
                down.kind = tap ? InputEvent::Kind::FingerDown : InputEvent::Kind::MouseDown;
                down.position = *at;
                InputEvent up = down;
                up.kind = tap ? InputEvent::Kind::FingerUp : InputEvent::Kind::MouseUp;
                if (!tap) {
                    InputEvent move = down;
                    move.kind = InputEvent::Kind::MouseMove;
                    Post(move);
                }
                Post(down);
                // The release keeps the position of the press even if the object moves. That
                // position is known just now, so the release is held in m_later and not in the
                // script's steps.
                m_later.emplace_back(frame + 1, up);
            }
        } else {
            // Screenshot is the kind left over; a new Step::Kind without a branch above would land
            // here and have its target taken for a file.
            m_screenshots.push_back(step.target);
        }
        ++m_next;
    }
}

std::vector<std::string> InputScriptPlayer::TakeScreenshots() { return std::exchange(m_screenshots, {}); }

bool InputScriptPlayer::finished() const {
    // m_later counts too: a tap on an object as the last step, run in frame 5, leaves its release
    // for frame 6, and until then this is false.
    return m_later.empty() && (!m_script || m_next >= m_script->steps().size());
}

std::optional<std::string> InputScriptPlayer::waitingFor() const {
    if (!m_waiting || !m_script || m_next >= m_script->steps().size()) return std::nullopt;
    return m_script->steps()[m_next].target;
}

} // namespace engine
