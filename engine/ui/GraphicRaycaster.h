#pragma once
// Finds the graphics of the canvas on its object under a screen pixel, through the
// canvas's event camera: the ray through the pixel meets each graphic's plane, and the
// graphic is hit where its shape lies there. Graphics that are no raycast target,
// disabled or on an inactive object, being destroyed, fully transparent, not drawn by
// the camera (their layer), facing away from it (unless switched off), or hit outside
// their canvas's rectangle are passed over. Hits come nearest first; on one plane the
// graphic later in the hierarchy (drawn over the others) comes first.
//
// Each frame in which a press starts (the first touch, else the left mouse button) the
// top graphic under it hears onPointerDown, and so does the ray-caster.
#include "engine/Component.h"
#include "engine/Vector2.h"
#include "engine/ui/Graphic.h"

#include <vector>

namespace engine {

class Camera;
class Canvas;

class GraphicRaycaster final : public Component {
public:
    bool ignoreReversedGraphics() const { return m_ignoreReversedGraphics; }
    void set_ignoreReversedGraphics(bool on) { m_ignoreReversedGraphics = on; }

    Canvas* canvas() const;
    // The canvas's event camera.
    Camera* eventCamera() const;

    // The graphics under `pixel` (origin bottom-left), the top one first; none when the
    // pixel lies outside the camera's rectangle.
    std::vector<GraphicHit> Raycast(const Vector2& pixel) const;

    Graphic::PointerEvent& onPointerDown() { return m_onPointerDown; }

protected:
    void OnUpdate() override;

private:
    bool m_ignoreReversedGraphics = true;
    Graphic::PointerEvent m_onPointerDown;
};

} // namespace engine
