/*
 * Holds the one installed notification service behind a mutex. Instance hands out a shared
 * pointer, so a caller's service outlives a later Set.
 */
#include "platform/NotificationService.h"

#include <mutex>

namespace platform {
namespace {
std::mutex g_mutex;
std::shared_ptr<INotificationService> g_service;
} // namespace

std::shared_ptr<INotificationService> NotificationService::Instance() {
    std::lock_guard lock(g_mutex);
    return g_service;
}

void NotificationService::Set(std::shared_ptr<INotificationService> service) {
    std::lock_guard lock(g_mutex);
    g_service = std::move(service);
}

} // namespace platform
