#pragma once
// The screen's size in pixels as the renderer sees it.
namespace engine::render_detail {

int ScreenWidth();
int ScreenHeight();

} // namespace engine::render_detail
