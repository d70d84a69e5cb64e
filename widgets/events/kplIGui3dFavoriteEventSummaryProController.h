#pragma once
// The favourite entry row's interface: one entry of a favourites list, holding the
// favourite node's own device row as a live child widget (bound to the node by that
// kind's model-view controller), with the favourite's id (the node's reference). The
// event-list widgets' library (widgets/events) implements it.
#include "platform/Delegate.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <optional>
#include <string>

class kplIGui3dFavoriteEventSummaryProController;

using kplGui3dFavoriteEventSummaryProControllerEvent =
    kpl::Delegate<void(kplIGui3dFavoriteEventSummaryProController* sender)>;

class kplIGui3dFavoriteEventSummaryProController : public virtual kplIGui3dBaseController {
public:
    // Held for the owner; the row never raises them.
    virtual kplGui3dFavoriteEventSummaryProControllerEvent& onOptionClicked() = 0;
    virtual kplGui3dFavoriteEventSummaryProControllerEvent& onEditValueCallback() = 0;
    // With an icon the row is laid out again (the icon is neither kept nor shown); none:
    // nothing.
    virtual void setOptionIcon(std::optional<IconModel> icon) = 0;
    // Makes `widget` the held child: under the row's item, of its size at depth -0.001,
    // on its layer and transparency, its own background undrawn; it stays interactive.
    // An earlier held widget stays a child that is no longer sized.
    virtual void AddComponent(kplIGui3dBaseController* widget) = 0;
    virtual std::string id() const = 0;
    virtual void set_id(const std::string& id) = 0;
};
