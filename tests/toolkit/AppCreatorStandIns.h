#pragma once
// Stand-ins for the app's widget creators that the toolkit calls up through its hooks
// (the GUI system's shared caret, the panels' preset buttons and notification cards),
// for the toolkit's own tests, which run without the app's widget factory: each adds the
// panel's own shell to a new object under the GUI host on the main layer, sizes it by
// the row height, centres it, names it as the factory does and lays it out.
#include "engine/SceneObject.h"
#include "toolkit/core/Factory.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/panels/kplGui3dAppCreators.h"
#include "toolkit/panels/kplGui3dNotificationItemPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/panels/kplGui3dTavButtonPresetPro.h"
#include "toolkit/panels/kplGui3dTavCursorPro.h"
#include "toolkit/panels/kplGui3dTavCustomButtonPro.h"

#include <string>

namespace toolkit_test {

// A new object under `parent` with the shell, its item on the main layer, centred and
// sized `size`, named `name`.
template <class Shell>
Shell* MakeAppWidget(engine::Transform* parent, const engine::Vector3& size, const std::string& name) {
    const int layer = kpl::Stage::Gui::System::mainLayerID();
    engine::SceneObject* obj = kpl::Stage::Factory::CreateObject(parent, layer);
    auto* shell = obj->AddComponent<Shell>();
    if (kplIGui3dItem* item = shell->kplController()->item()) {
        item->set_layer(layer);
        item->set_size(size);
        item->AlignToScreen(kplAlignUtility::EMode::Center);
        item->set_name(name);
    }
    return shell;
}

// The caret: 0.03 row heights wide, one high, named "_cursor".
inline kpl::Stage::Factory::Widget StandInCursor(engine::Transform* parent) {
    const float row = kplGui3dPanelParts::RowHeight();
    auto* shell = MakeAppWidget<kplGui3dTavCursorPro>(parent, {0.03f * row, row, 0}, "_cursor");
    shell->kplController()->Update();
    return {shell, shell->kplController()};
}

// The preset button: one row height square, named "TavPresetButton".
inline kplControllerRef<kplIGui3dTavButtonPresetProController> StandInButtonPreset() {
    const float row = kplGui3dPanelParts::RowHeight();
    auto* shell = MakeAppWidget<kplGui3dTavButtonPresetPro>(kpl::Stage::Gui::System::transform(), {row, row, 0},
                                                            "TavPresetButton");
    kplIGui3dTavButtonPresetProController* button = shell->kplController();
    button->Update();
    return {button, shell};
}

// The notification card: half the main camera's view wide and high, with the row text.
inline kplControllerRef<kplIGui3dNotificationItemProController> StandInNotificationItem(const std::string& name) {
    engine::Vector3 view{2, 2, 0};
    if (kplIGui3dOrthogonalCameraProController* camera = kpl::Stage::Gui::System::mainCamera())
        view = camera->worldViewDelta();
    auto* shell = MakeAppWidget<kplGui3dNotificationItemPro>(kpl::Stage::Gui::System::transform(),
                                                             {view.x / 2, view.y / 2, 0}, name);
    kplIGui3dNotificationItemProController* card = shell->kplController();
    const float row = kplGui3dPanelParts::RowHeight();
    if (kplIGui3dMeshText* label = card->text()) {
        label->set_fontSize(0.3f * row);
        label->set_offset({0.25f * row, 0, 0});
    }
    card->Update();
    return {card, shell};
}

// The custom button: the app's width and one row high, font 0.3 row heights, text
// offset a quarter row, named `name`.
inline kplControllerRef<kplIGui3dTavCustomButtonProController> StandInCustomButton(const std::string& name) {
    const float row = kplGui3dPanelParts::RowHeight();
    auto* shell = MakeAppWidget<kplGui3dTavCustomButtonPro>(kpl::Stage::Gui::System::transform(),
                                                            {kplGui3dPanelParts::AppSize().x, row, 0}, name);
    kplIGui3dTavCustomButtonProController* button = shell->kplController();
    if (kplIGui3dMeshText* label = button->text()) {
        label->set_fontSize(0.3f * row);
        label->set_offset({0.25f * row, 0, 0});
    }
    button->Update();
    return {button, shell};
}

// Installs the four stand-ins into the toolkit's hooks; Uninstall empties them.
inline void InstallAppCreatorStandIns() {
    kpl::Stage::Gui::System::InstallCursorCreator(&StandInCursor);
    kplGui3dAppCreators::Install(&StandInNotificationItem, &StandInButtonPreset);
    kplGui3dAppCreators::InstallCustomButton(&StandInCustomButton);
}

inline void UninstallAppCreatorStandIns() {
    kpl::Stage::Gui::System::InstallCursorCreator({});
    kplGui3dAppCreators::Install({}, {});
    kplGui3dAppCreators::InstallCustomButton({});
}

} // namespace toolkit_test
