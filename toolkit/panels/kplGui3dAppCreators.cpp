#include "toolkit/panels/kplGui3dAppCreators.h"

#include "core/Console.h"

namespace {

struct Creators {
    kplGui3dAppCreators::NotificationItemCreator notificationItem;
    kplGui3dAppCreators::ButtonPresetCreator buttonPreset;
    kplGui3dAppCreators::CustomButtonCreator customButton;
};

Creators& S() {
    static Creators creators;
    return creators;
}

} // namespace

void kplGui3dAppCreators::Install(NotificationItemCreator notificationItem, ButtonPresetCreator buttonPreset) {
    S().notificationItem = std::move(notificationItem);
    S().buttonPreset = std::move(buttonPreset);
}

kplControllerRef<kplIGui3dNotificationItemProController>
kplGui3dAppCreators::CreateNotificationItem(const std::string& name) {
    if (!S().notificationItem) {
        kpl::Console::WriteLine("CreateNotificationItem: no creator installed");
        return {};
    }
    return S().notificationItem(name);
}

kplControllerRef<kplIGui3dTavButtonPresetProController> kplGui3dAppCreators::CreateButtonPreset() {
    if (!S().buttonPreset) {
        kpl::Console::WriteLine("CreateButtonPreset: no creator installed");
        return {};
    }
    return S().buttonPreset();
}

void kplGui3dAppCreators::InstallCustomButton(CustomButtonCreator customButton) {
    S().customButton = std::move(customButton);
}

kplControllerRef<kplIGui3dTavCustomButtonProController>
kplGui3dAppCreators::CreateCustomButton(const std::string& name) {
    if (!S().customButton) {
        kpl::Console::WriteLine("CreateCustomButton: no creator installed");
        return {};
    }
    return S().customButton(name);
}
