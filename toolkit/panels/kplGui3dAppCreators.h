#pragma once
// kplGui3dAppCreators: the app's widget creators some panels make their parts with: the
// notification viewer its cards (CreateNotificationItem), the preset button matrix its
// cells (CreateButtonPreset), the camera snapshot view its buttons (CreateCustomButton). The app's widget factory
// installs them at start-up.
//
// process-wide: the installed creators, because the process runs one app.
#include "toolkit/core/kplControllerRef.h"

#include <functional>
#include <string>

class kplIGui3dNotificationItemProController;
class kplIGui3dTavButtonPresetProController;
class kplIGui3dTavCustomButtonProController;

class kplGui3dAppCreators {
public:
    kplGui3dAppCreators() = delete;

    using NotificationItemCreator =
        std::function<kplControllerRef<kplIGui3dNotificationItemProController>(const std::string& name)>;
    using ButtonPresetCreator = std::function<kplControllerRef<kplIGui3dTavButtonPresetProController>()>;
    using CustomButtonCreator =
        std::function<kplControllerRef<kplIGui3dTavCustomButtonProController>(const std::string& name)>;

    // Installs both creators (an empty one removes it).
    static void Install(NotificationItemCreator notificationItem, ButtonPresetCreator buttonPreset);
    // Installs the custom button's creator (an empty one removes it).
    static void InstallCustomButton(CustomButtonCreator customButton);

    // What the installed creator makes; none, with a log line, while none is installed.
    static kplControllerRef<kplIGui3dNotificationItemProController> CreateNotificationItem(const std::string& name);
    static kplControllerRef<kplIGui3dTavButtonPresetProController> CreateButtonPreset();
    static kplControllerRef<kplIGui3dTavCustomButtonProController> CreateCustomButton(const std::string& name);
};
