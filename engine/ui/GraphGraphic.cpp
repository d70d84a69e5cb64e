/*
 * Takes over the new points and asks for a rebuild.
 */
#include "engine/ui/GraphGraphic.h"

namespace engine {

void GraphGraphic::set_points(std::vector<Vector2> points) {
    m_points = std::move(points);
    SetDirty();
}

} // namespace engine
