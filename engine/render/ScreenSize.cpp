/*
 * Passes the engine's current screen width and height on to the renderer.
 */
#include "engine/render/ScreenSize.h"

#include "engine/Screen.h"

namespace engine::render_detail {

int ScreenWidth() { return Screen::width(); }

int ScreenHeight() { return Screen::height(); }

} // namespace engine::render_detail
