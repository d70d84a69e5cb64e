#pragma once
// The notification viewer's controller: a full-screen overlay holding a scrollable stack
// of notification cards and a trash button. It raises onReadNotification for every
// dismissal (cancelAll true for the trash button, false for one swiped card) and hides
// itself when no card is left.
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <optional>
#include <string>

class IconModel;
class kplIGui3dNotificationViewerProController;

using kplGui3dNotificationViewerProEvent =
    kpl::Delegate<void(kplIGui3dNotificationViewerProController* sender, bool cancelAll)>;

class kplIGui3dNotificationViewerProController : public virtual kplIGui3dBaseController {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Adds a card at the bottom of the stack and shows the viewer. Ignored when the
    // title or the message is missing or longer than 10000 characters, or when 201
    // cards are shown.
    virtual void AddNotificationItem(const std::optional<std::string>& title, const std::optional<std::string>& message,
                                     const IconModel* icon) = 0;
    virtual kplGui3dNotificationViewerProEvent& onReadNotification() = 0;
};
