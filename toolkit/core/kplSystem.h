#pragma once
// kpl::Stage::kplSystem: the screen and device watcher. Here only its static part that
// the items use: the screen size and the global screen-changed event. The watcher
// component that raises the event each frame the screen changes builds on this.
#include "core/Delegate.h"
#include "engine/Component.h"

namespace kpl::Stage {

class kplSystem : public engine::Component {
public:
    using PtrOnScreenChanged = kpl::Delegate<void()>;

    // Screen size in pixels.
    static int width();
    static int height();
    // The global screen-changed event.
    static PtrOnScreenChanged& onScreenChangedCallback();
};

} // namespace kpl::Stage
