#pragma once
// The device's local and push notification service as the app sees it: registration
// identifiers (device tokens) issued by the push provider, notifications received while
// the app runs and notifications the user clicked, the service's enabled switch, the
// badge number, cancelling the shown notifications and posting a local one.
//
// This build has no push service: Instance() is none unless a platform backend or a
// test installed one with Set. A service raises its events on the main thread.
//
// process-wide: the installed service, because the device has one.
#include "platform/Delegate.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// One notification as the service delivers it.
struct Notification {
    int id = 0;
    std::string title;
    std::string text;
    int badgeNumber = 0;
    std::string notificationProfile;
    // The sender's key-value data; none when the notification carries none.
    std::optional<std::map<std::string, std::string>> userData;
};

using NotificationRegistrationEvent =
    kpl::Delegate<void(const std::string& providerName, const std::string& registrationId)>;
using NotificationClickedEvent = kpl::Delegate<void(const Notification& notification)>;
using NotificationsReceivedEvent = kpl::Delegate<void(const std::vector<Notification>& notifications)>;

class INotificationService {
public:
    virtual ~INotificationService() = default;

    // A new registration identifier from the push provider.
    virtual NotificationRegistrationEvent& onRegistration() = 0;
    virtual NotificationClickedEvent& onNotificationClicked() = 0;
    virtual NotificationsReceivedEvent& onNotificationsReceived() = 0;

    // Starts the service: whether the app handles received notifications itself, the
    // first identifier of a local notification and whether identifiers increase. True
    // when the service runs.
    virtual bool Initialize(bool appHandlesReceived, int firstNotificationId, bool incrementalId) = 0;
    // The service's own enabled switch.
    virtual bool enabled() const = 0;
    virtual void set_enabled(bool enabled) = 0;
    virtual void SetBadgeNumber(int number) = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void PostLocalNotification(const std::string& title, const std::string& text, int id) = 0;
};

class NotificationService {
public:
    NotificationService() = delete;
    // The installed service; none on this build.
    static std::shared_ptr<INotificationService> Instance();
    // Installs a service (none removes it).
    static void Set(std::shared_ptr<INotificationService> service);
};

} // namespace platform
