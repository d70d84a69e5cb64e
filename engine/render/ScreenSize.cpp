#include "engine/render/ScreenSize.h"

#include "engine/render/GraphicsDevice.h"

namespace engine::render_detail {

int ScreenWidth()
{
    IGraphicsBackend* b = GraphicsDevice::backend();
    return b ? b->width() : 0;
}

int ScreenHeight()
{
    IGraphicsBackend* b = GraphicsDevice::backend();
    return b ? b->height() : 0;
}

} // namespace engine::render_detail
