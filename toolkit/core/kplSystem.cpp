#include "toolkit/core/kplSystem.h"

#include "engine/Screen.h"

namespace kpl::Stage {

int kplSystem::width() { return engine::Screen::width(); }
int kplSystem::height() { return engine::Screen::height(); }

kplSystem::PtrOnScreenChanged& kplSystem::onScreenChangedCallback()
{
    static PtrOnScreenChanged event;
    return event;
}

} // namespace kpl::Stage
