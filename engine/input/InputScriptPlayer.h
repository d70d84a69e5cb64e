#pragma once
// Plays an input script (engine/input/InputScript.h) frame by frame: at the start of
// each frame it posts the events that are due to engine::Input, holds at a wait until
// its object is active, finds the object a tap names and collects the screenshots the
// frame asks for. InputSystem drives it from the world's frame loop.
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/input/InputScript.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class SceneObject;
class World;

class InputScriptPlayer {
public:
    explicit InputScriptPlayer(std::shared_ptr<const InputScript> script);

    // Call at the start of `frame` (before Input::NewFrame of that frame).
    void BeginFrame(const World& world, long frame);
    // The files the screenshot steps of the frame begun last asked for (taken once).
    std::vector<std::string> TakeScreenshots();

    // Every step has run and every event is posted.
    bool finished() const;
    // The object a wait holds for, or none.
    std::optional<std::string> waitingFor() const;

    // Where a tap on the object lands: the centre of its colliders' boxes (of the
    // object and its active children), else of its renderers' boxes, else its
    // position, seen by the last-drawing screen camera that draws its layer. None
    // when no such camera exists.
    static std::optional<Vector2> ScreenCentre(const SceneObject& object);

private:
    // Posts the event to the input, and keeps where a mouse event leaves the pointer.
    void Post(const InputEvent& e);

    std::shared_ptr<const InputScript> m_script;
    std::size_t m_next = 0;                           // the next step to run
    long m_base = 0;                                  // the frame the steps' numbers count from
    bool m_waiting = false;                           // the wait at m_next has begun
    std::optional<Vector3> m_lastPlace;               // a still-wait's object's place a frame ago
    std::vector<std::pair<long, InputEvent>> m_later; // events due in a later frame
    Vector2 m_pointer;                                // where the mouse events posted left the pointer
    std::vector<std::string> m_screenshots;
};

} // namespace engine
