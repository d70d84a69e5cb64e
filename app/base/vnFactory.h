#pragma once
// vnFactory: the app's widget factory as the libraries see it. Each creator is a slot
// that the library owning the widget fills at start-up, so every widget has exactly one
// creator; calling a creator whose slot is empty throws kpl::kplException
// (InvalidPointer), which the caller catches and logs.
//
// process-wide: the creator slots, because each widget kind has exactly one creator, filled at start-up.
#include "toolkit/core/kplControllerRef.h"

#include <functional>
#include <string>

class kplIGui3dTavImageProController;
class kplIGui3dNotificationViewerProController;
class kplIGui3dTimingSchedulerProController;

class vnFactory {
public:
    vnFactory() = delete;

    // ---- image widget: a new object with a 1 x 1 box collider under the toolkit's root,
    // on the main layer.
    using ImageCreator = std::function<kplControllerRef<kplIGui3dTavImageProController>()>;
    static void InstallCreateImage(ImageCreator creator);
    static kplIGui3dTavImageProController* CreateImage();
    // The same, with the component that owns the widget (reads none once it is gone).
    static kplControllerRef<kplIGui3dTavImageProController> CreateImageRef();

    // ---- notification viewer: over the whole app area (app width by app height), on the
    // main layer, aligned by the app alignment mode, text size 0.3 row heights, text
    // offset a quarter row height to the right, laid out and named `name`.
    using NotificationViewerCreator =
        std::function<kplControllerRef<kplIGui3dNotificationViewerProController>(const std::string& name)>;
    static void InstallCreateNotificationViewer(NotificationViewerCreator creator);
    static kplIGui3dNotificationViewerProController* CreateNotificationViewer(const std::string& name);
    static kplControllerRef<kplIGui3dNotificationViewerProController>
    CreateNotificationViewerRef(const std::string& name);

    // ---- timing scheduler panel: a new object, its item (app width x 2) named `name`,
    // aligned to the screen's centre, on the main layer, laid out once.
    using TimingSchedulerCreator =
        std::function<kplControllerRef<kplIGui3dTimingSchedulerProController>(const std::string& name)>;
    static void InstallCreateTimingScheduler(TimingSchedulerCreator creator);
    static kplIGui3dTimingSchedulerProController* CreateTimingScheduler(const std::string& name);
    static kplControllerRef<kplIGui3dTimingSchedulerProController> CreateTimingSchedulerRef(const std::string& name);
};
