/*
 * Keeps one replaceable creator function per widget kind and calls it on demand. Start-up code
 * installs the creators; a later request looks up its slot, throws when the slot is empty and
 * otherwise returns what the creator made. The slots have no lock, so installation has to be
 * finished before other threads ask for widgets.
 */
#include "app/base/vnFactory.h"

#include "core/kplException.h"

#include <string>
#include <utility>

namespace {

[[noreturn]] void ThrowEmpty(const char* creator) {
    throw kpl::kplException(kpl::EError::InvalidPointer, std::string("vnFactory: no creator installed for ") + creator);
}

// A function-local static is built on first use, so a creator can be installed even while other
// files' globals are still being initialised.
vnFactory::ImageCreator& ImageSlot() {
    static vnFactory::ImageCreator slot;
    return slot;
}

vnFactory::NotificationViewerCreator& NotificationViewerSlot() {
    static vnFactory::NotificationViewerCreator slot;
    return slot;
}

vnFactory::TimingSchedulerCreator& TimingSchedulerSlot() {
    static vnFactory::TimingSchedulerCreator slot;
    return slot;
}

} // namespace

void vnFactory::InstallCreateImage(ImageCreator creator) { ImageSlot() = std::move(creator); }

kplIGui3dTavImageProController* vnFactory::CreateImage() { return CreateImageRef().get(); }

kplControllerRef<kplIGui3dTavImageProController> vnFactory::CreateImageRef() {
    // Tested here because calling an empty std::function would throw std::bad_function_call, which
    // does not name the creator.
    if (!ImageSlot()) ThrowEmpty("CreateImage");
    return ImageSlot()();
}

void vnFactory::InstallCreateNotificationViewer(NotificationViewerCreator creator) {
    NotificationViewerSlot() = std::move(creator);
}

kplIGui3dNotificationViewerProController* vnFactory::CreateNotificationViewer(const std::string& name) {
    return CreateNotificationViewerRef(name).get();
}

kplControllerRef<kplIGui3dNotificationViewerProController>
vnFactory::CreateNotificationViewerRef(const std::string& name) {
    if (!NotificationViewerSlot()) ThrowEmpty("CreateNotificationViewer");
    return NotificationViewerSlot()(name);
}

void vnFactory::InstallCreateTimingScheduler(TimingSchedulerCreator creator) {
    TimingSchedulerSlot() = std::move(creator);
}

kplIGui3dTimingSchedulerProController* vnFactory::CreateTimingScheduler(const std::string& name) {
    return CreateTimingSchedulerRef(name).get();
}

kplControllerRef<kplIGui3dTimingSchedulerProController> vnFactory::CreateTimingSchedulerRef(const std::string& name) {
    if (!TimingSchedulerSlot()) ThrowEmpty("CreateTimingScheduler");
    return TimingSchedulerSlot()(name);
}
