#pragma once
// What the sources of remoteControlMVController share: the tokens of the open panel and
// the destruction of a widget's object.
#include "controllers/remote/remoteControlMVController.h"
#include "engine/SceneObject.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "toolkit/core/kplIGui3dItem.h"

#include <vector>

// The subscriptions of one opening: the value handlers on the button and key nodes, the
// handlers on the panel's events and the close handler on the pop-up.
struct remoteControlMVController::Subscriptions {
    std::vector<kpl::ScopedConnection> nodes;
    std::vector<kpl::ScopedConnection> panel;
    kpl::ScopedConnection close;

    void Reset() {
        nodes.clear();
        panel.clear();
        close.Reset();
    }
};

namespace remote_parts {

inline void DestroyObject(kplIGui3dBaseController* widget) {
    if (widget && widget->item() && widget->item()->gameObject()) widget->item()->gameObject()->Destroy();
}

} // namespace remote_parts
