#pragma once
// The notification card's controller: one received notification (an optional icon, a
// bold title line, the message) that the user swipes sideways to dismiss. A card let go
// at most half its width from its resting place slides back; further, it slides out on
// that side and then raises onDeleteItem for its owner to delete it.
#include "engine/Vector3.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <string>

class IconModel;
class kplIGui3dNotificationItemProController;

using kplGui3dNotificationItemProEvent = kpl::Delegate<void(kplIGui3dNotificationItemProController* sender)>;

class kplIGui3dNotificationItemProController : public virtual kplIGui3dBaseController {
public:
    // The title line's and the message's text (plain text); writing lays the card out.
    virtual std::string title() const = 0;
    virtual void set_title(const std::string& title) = 0;
    virtual std::string message() const = 0;
    virtual void set_message(const std::string& message) = 0;
    // The card's resting local position in its owner's list; writing only stores it.
    virtual engine::Vector3 initPosition() const = 0;
    virtual void set_initPosition(const engine::Vector3& position) = 0;
    // Raised when a slide out of the list has ended.
    virtual kplGui3dNotificationItemProEvent& onDeleteItem() = 0;
    // Kept for users; the card never raises it.
    virtual kplGui3dNotificationItemProEvent& onStartMoveItem() = 0;
    // Raised when the user lets the card go.
    virtual kplGui3dNotificationItemProEvent& onEndMoveItem() = 0;
    // Shows the icon on the left fifth (none keeps an earlier icon) and lays out.
    virtual void setIcon(const IconModel* icon) = 0;
};
